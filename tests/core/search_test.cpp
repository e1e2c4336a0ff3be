// The search: from a typed text to the next row that begins with it, in the order the text
// asks for, hostile texts and rows included.

#include "core/enterstep.h"
#include "core/search.h"
#include "reference.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace kalvoro {
namespace {

using test::Session;

// In name order, as the data file has it.
const std::vector<std::string> places = {
    "2970    's Gravenwezel",     // 0
    "9420    Aaigem",             // 1
    "3800    Aalst",              // 2
    "9300    Aalst",              // 3
    "2630    Aartselaar",         // 4
    "2000    Antwerpen",          // 5
    "1000    Brussel",            // 6
    "4000    Li\xE8ge",           // 7
    "4000    Luik",               // 8
    "1640    Sint-Genesius-Rode", // 9
};
// The same rows in postcode order.
const std::vector<std::string> placesByPostcode = {
    "1000    Brussel",            // 0
    "1640    Sint-Genesius-Rode", // 1
    "2000    Antwerpen",          // 2
    "2630    Aartselaar",         // 3
    "2970    's Gravenwezel",     // 4
    "3800    Aalst",              // 5
    "4000    Li\xE8ge",           // 6
    "4000    Luik",               // 7
    "9300    Aalst",              // 8
    "9420    Aaigem",             // 9
};

struct Step {
    std::string key;
    int row;     // the current row after the search
    bool sorted; // the order after it: true for postcode order
    bool found;  // what searchNext() reports
};

struct WalkCase {
    const char* name;
    std::vector<std::string> rows;
    bool startSorted;            // switch to postcode order before the first step
    std::optional<int> startRow; // the current row before the first step (row 0 after a load)
    std::vector<Step> steps;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.name;
}

class Walk : public testing::TestWithParam<WalkCase> {};

TEST_P(Walk, StopsAtTheExpectedRows) {
    const WalkCase& c = GetParam();
    Session session(c.rows);
    if (c.startSorted) {
        session.show(SortOrder::Postcode);
    }
    if (c.startRow) {
        session.current = *c.startRow;
    }
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        SCOPED_TRACE("step " + std::to_string(i) + ", key '" + step.key + "'");
        EXPECT_EQ(session.enter(step.key), step.found);
        EXPECT_EQ(session.shown == SortOrder::Postcode, step.sorted);
        ASSERT_EQ(session.current, step.row);
    }
}

const std::vector<std::string> withCapitalAccent = {
    "4000    Li\xE8ge", // Liège
    "4000    LI\xC8GE", // LIÈGE
    "4000    LIEGE",
};

const std::vector<std::string> shortRows = {
    "", "1000", "1000    ", "1000    A", "1000    Aalst",
};

const std::vector<std::string> digitName = {
    "2970    's Gravenwezel",
    "9999    10000 Dorp",
    "9300    Aalst",
};

const WalkCase walkCases[] = {
    {"WrapsRound",
     places,
     false,
     {},
     {{"aa", 1, false, true},
      {"aa", 2, false, true},
      {"aa", 3, false, true},
      {"aa", 4, false, true},
      {"aa", 1, false, true}}},
    {"WrapsFromTheLastRowToRowZero", places, false, 9, {{"'s", 0, false, true}}},
    {"TheOnlyMatchStaysPut",
     places,
     false,
     {},
     {{"bru", 6, false, true}, {"bru", 6, false, false}, {"BRU", 6, false, false}}},
    {"OneRowListNeverMoves",
     {"1000    Brussel"},
     false,
     {},
     {{"bru", 0, false, false},
      {"1000", 0, true, false},
      {"1000", 0, true, false},
      {"x", 0, false, false}}},
    {"RowZeroIsNotTestedRightAfterAChangeOfOrder",
     places,
     false,
     3,
     {{"1000", 0, true, false}, {"'s g", 0, false, false}}},
    {"RowZeroIsPassedOverForTheNextMatch",
     places,
     false,
     3,
     {{"1", 1, true, true}, {"1", 0, true, true}, {"1", 1, true, true}}},
    {"NumericKeySwitchesToPostcodeOrderAndWalksCodes",
     places,
     false,
     {},
     {{"4000", 6, true, true}, {"4000", 7, true, true}, {"4000", 6, true, true}}},
    {"NameKeySwitchesBackToFileOrder", places, true, 5, {{"luik", 8, false, true}}},
    {"PrefixOnlyForNames",
     places,
     false,
     {},
     {{"alst", 0, false, false}, {"russel", 0, false, false}, {"sint-gen", 9, false, true}}},
    {"LaterWordWhenNoNameBeginsWithTheKey",
     places,
     false,
     {},
     {{"rode", 9, false, true}, {"GENESIUS", 9, false, false}, {"gravenwezel", 0, false, true}}},
    {"KeyThatBeginsANameKeepsTheUsualRule",
     {"1000    Aalst", "2000    Oud-Aalst", "3000    Brussel"},
     false,
     {},
     {{"aalst", 0, false, false}, {"oud", 1, false, true}, {"aalst", 0, false, true}}},
    {"PrefixOnlyForPostcodes",
     places,
     false,
     {},
     {{"00", 0, true, false}, {"640", 0, true, false}, {"164", 1, true, true}}},
    {"BlanksAroundTheTextCountAsNothing",
     places,
     true,
     4,
     {{" 1000", 0, true, true},
      {"9300 ", 8, true, true},
      {" aalst ", 2, false, true},
      {"   ", 2, false, false}}},
    {"FiveDigitKeyIsANameKey",
     places,
     true,
     5,
     {{"10000", 0, false, false}, {"12345", 0, false, false}}},
    {"FiveDigitKeyIsComparedWithTheNames", digitName, true, 2, {{"10000", 1, false, true}}},
    {"CaseAndAccentsFold",
     places,
     false,
     {},
     {{"LI\xC9GE", 7, false, true},
      {"li\xE9GE", 7, false, false},
      {"LUIK", 8, false, true},
      {"Li\xEAgE", 7, false, true}}},
    {"CapitalsWithAccentsFoldToo",
     withCapitalAccent,
     false,
     {},
     {{"LI\xC8GE", 1, false, true},
      {"LI\xC8GE", 2, false, true},
      {"LiEgE", 0, false, true},
      {"liege", 1, false, true},
      {"Li\xE8ge", 2, false, true}}},
    {"ShortRowsNeverMatchAKeyLongerThanThem",
     shortRows,
     false,
     {},
     {{"a", 3, false, true},
      {"a", 4, false, true},
      {"a", 3, false, true},
      {"aalsts", 3, false, false},
      {"a a", 3, false, false}}},
    {"NoCurrentRowTestsRowZero", places, false, -1, {{"'s", 0, false, true}}},
    {"NoCurrentRowStartsAtRowZero", places, false, -1, {{"aa", 1, false, true}}},
    {"NoCurrentRowReachesTheLastRow", places, false, -1, {{"sint", 9, false, true}}},
    {"NoCurrentRowAndNoMatchStaysWithout", places, false, -1, {{"xyz", -1, false, false}}},
};

INSTANTIATE_TEST_SUITE_P(Table, Walk, testing::ValuesIn(walkCases),
                         [](const testing::TestParamInfo<WalkCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Search, Key100StopsInTurnAtEveryCodeFrom1000To1009) {
    // Codes that hold "100" elsewhere (0100, 1100, 2100) or begin with "10" only (1010) are
    // passed over; the file is not in any useful order, which must not matter.
    std::vector<std::string> rows = {"2100    Deurne", "1100    Elders", "1010    Tien",
                                     "0100    Nul"};
    for (int code = 1009; code >= 1000; --code) {
        rows.push_back(std::to_string(code) + "    Plaats");
    }
    Session session(rows);
    std::vector<std::string> codes;
    for (int i = 0; i < 11; ++i) {
        ASSERT_TRUE(session.enter("100"));
        codes.push_back(session.currentRow().substr(0, 4));
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"1000", "1001", "1002", "1003", "1004", "1005",
                                               "1006", "1007", "1008", "1009", "1000"}));
}

struct MatchCase {
    const char* name;
    std::string row;
    SortOrder shown;
    std::string typed;
    bool matches;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.name;
}

class RowMatches : public testing::TestWithParam<MatchCase> {};

TEST_P(RowMatches, ByTheCodeOrTheNameAsTheOrderShown) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(rowMatches(c.row, c.shown, searchKeyFor(c.typed)), c.matches);
}

const MatchCase matchCases[] = {
    {"NameBeginsWithTheKey", "4000    Li\xE8ge", SortOrder::Name, "li", true},
    {"NameFoldedAsTheSearchFolds", "4000    Li\xE8ge", SortOrder::Name, "LIEGE", true},
    {"NameDoesNotBeginWithTheKey", "4000    Li\xE8ge", SortOrder::Name, "luik", false},
    {"KeyLongerThanTheName", "1000    Brussel", SortOrder::Name, "brussels", false},
    {"CodeInPostcodeOrder", "1000    Brussel", SortOrder::Postcode, "1000", true},
    {"CodeBeginning", "1640    Sint-Genesius-Rode", SortOrder::Postcode, "16", true},
    {"OtherCode", "1000    Brussel", SortOrder::Postcode, "1640", false},
    // The order shown decides what is compared: a code in name order compares the name.
    {"CodeKeyInNameOrderComparesTheName", "1000    Brussel", SortOrder::Name, "1000", false},
    {"NameKeyInPostcodeOrderComparesTheCode", "1000    Brussel", SortOrder::Postcode, "brussel",
     false},
    {"RowShorterThanTheNameColumn", "1000", SortOrder::Name, "", false},
    {"EmptyKeyAfterTheNameColumn", "1000    ", SortOrder::Name, "", true},
};

INSTANTIATE_TEST_SUITE_P(Table, RowMatches, testing::ValuesIn(matchCases),
                         [](const testing::TestParamInfo<MatchCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- The walk against the tests' model, on rows of every kind ----------------------------------

// Enter as the program works it out against the tests' model of the rules.
void expectSameOutcome(const PostcodeList& list, const std::vector<std::string>& byName,
                       const std::vector<std::string>& byCode, SortOrder shown, int current,
                       const std::string& typed, bool offered) {
    const EnterOutcome got = enterStep(list, shown, current, typed, offered);
    const reference::Outcome expected =
        reference::enter(byName, byCode, shown == SortOrder::Postcode, current, typed, offered);
    const std::string where = "text '" + typed + "' from " + std::to_string(current) + " in " +
                              (shown == SortOrder::Postcode ? "postcode" : "name") + " order" +
                              (offered ? ", nearest offered" : "");
    EXPECT_EQ(got.searched, expected.searched) << where;
    EXPECT_EQ(got.order == SortOrder::Postcode, expected.postcodeOrder) << where;
    EXPECT_EQ(got.current, expected.current) << where;
    EXPECT_EQ(static_cast<int>(got.foundBy), static_cast<int>(expected.found)) << where;
    EXPECT_EQ(got.nearest.row, expected.nearest) << where;
}

TEST(Search, FollowsTheModelOnMixedRows) {
    // Rows and keys drawn from bytes that the fold joins or keeps apart, codes and names, short
    // and empty rows, names whose first byte is not their first letter: every search, in both
    // orders, from every current row.
    const std::vector<std::string> rows = {"1000    Aalst",
                                           "1000    aalst",
                                           "1000    \xC0"
                                           "alst",
                                           "1001    Li\xE8ge",
                                           "1001    LIEGE",
                                           "1001    Li\xC8ge",
                                           "10",
                                           "",
                                           "1000",
                                           "1000    ",
                                           "100     A",
                                           "2000    \xE9\xE9",
                                           "2000    EE",
                                           "abc",
                                           "9999    z",
                                           "0000    A-B",
                                           " 1000   A",
                                           "1348    Louvain-la-Neuve",
                                           "3798    's-Gravenvoeren",
                                           "7350    Montr\x9Cul - sur",
                                           "4780    St. Vith",
                                           "9300    Oud-Aalst",
                                           "1000  - X",
                                           "5000    -Xen",
                                           "5000    .'Xen",
                                           "5000    \xC6on",
                                           "4760    B\xFCllingen",
                                           "4782    Hof-Sch\xF6nberg",
                                           "9000    Gent",
                                           "9000    Gentbrugge",
                                           "9100    Sint-Niklaas",
                                           "6680    Sainte-Ode",
                                           "6000    Charleroi",
                                           "1000    Brussel",
                                           "1080    Brussegem",
                                           "1000\tTab\xA0Row"};
    const std::vector<std::string> keys = {"a",
                                           "A",
                                           "\xE0",
                                           "aa",
                                           "aal",
                                           "li",
                                           "lie",
                                           "LI\xC8",
                                           "li\xE8ge",
                                           "1",
                                           "10",
                                           "100",
                                           "1000",
                                           "10000",
                                           "2",
                                           "e",
                                           "ee",
                                           "\xC9",
                                           " ",
                                           "z",
                                           "a-",
                                           "",
                                           "0",
                                           "9999",
                                           "abc",
                                           "neuve",
                                           "la",
                                           "s g",
                                           "gravenvoeren",
                                           "oe",
                                           "montroeul",
                                           "MONTR\x8C",
                                           "st vith",
                                           "vith",
                                           "aalst",
                                           "oud aalst",
                                           "'",
                                           "-",
                                           ".",
                                           " x",
                                           "-x",
                                           "sur",
                                           "ul",
                                           "xen",
                                           " xen",
                                           "ae",
                                           "aeon",
                                           "buellingen",
                                           "bue",
                                           "schoenb",
                                           "schoenberg",
                                           "gent\t",
                                           "\xA0gent\r\n",
                                           "9000 gent",
                                           "9000    Gent",
                                           "9000-gen",
                                           "9000 gnet",
                                           "1000 tab",
                                           "st niklaas",
                                           "st.-niklaas",
                                           "ste ode",
                                           "st",
                                           "st ",
                                           "sint niklaas",
                                           "gnet",
                                           "charelr",
                                           "chralroi",
                                           "brussle",
                                           "bruseel",
                                           "nikolaas",
                                           "sainte oed",
                                           "zzzz",
                                           "12345",
                                           "tab row",
                                           "gent 9000",
                                           "Gent\t9000",
                                           "kerkstraat 1, 9000 gent",
                                           "9000 gent, belgie",
                                           "aalst 1000",
                                           "1000 1000 aalst",
                                           "A B 0000",
                                           "(0000) a-b",
                                           "st niklaas 9100",
                                           "buellingen 4760",
                                           "schoenberg 4782",
                                           "hof schoenberg 4782",
                                           "tab row 1000",
                                           "gen 9000",
                                           "9000 a gent"};
    Session session(rows);
    std::vector<std::string> byCode;
    for (const std::uint32_t row : session.list.order(SortOrder::Postcode)) {
        byCode.emplace_back(session.list.rows()[row]);
    }
    for (const SortOrder order : {SortOrder::Name, SortOrder::Postcode}) {
        for (const std::string& typed : keys) {
            const std::string key = searchKeyFor(typed);
            ASSERT_EQ(key, reference::keyFor(typed));
            ASSERT_EQ(orderFor(key) == SortOrder::Postcode, reference::asksForPostcodeOrder(key));
            for (int current = -1; current < static_cast<int>(rows.size()); ++current) {
                for (const bool offered : {false, true}) {
                    expectSameOutcome(session.list, rows, byCode, order, current, typed, offered);
                }
            }
        }
    }
}

// ---- An empty list ----------------------------------------------------------------------------

TEST(Search, AnEmptyListFindsNothingWhateverTheText) {
    Session session({});
    for (const std::string& typed :
         {std::string("liege"), std::string("1000"), std::string(1u << 16, ' '),
          std::string("\xFF\x81"), std::string("\0", 1), std::string("12345")}) {
        EXPECT_FALSE(session.enter(typed));
        EXPECT_EQ(session.current, -1);
    }
}

// ---- Row bounds -------------------------------------------------------------------------------
// A compare that ran past the end of a row would read the line break and the next row. These
// files put exactly the bytes that would complete a match right after a row that is too short.

TEST(RowBounds, NameKeyDoesNotRunIntoTheNextRow) {
    Session session({"1000    Li", "ege    x", "9000    Gent"}); // "Li" + "ege" reads "Liege"
    EXPECT_EQ(session.rowsVisited("liege"), std::vector<std::string>{});
    EXPECT_EQ(session.rowsVisited("li"), std::vector<std::string>{"1000    Li"});
    // Shorter than the name column: the row has no name, not even an empty one to compare.
    EXPECT_EQ(session.rowsVisited("ege"), std::vector<std::string>{});
}

TEST(RowBounds, PostcodeKeyDoesNotRunIntoTheNextRow) {
    // Postcode order puts "0" first, right before "00    Z": together "000    Z".
    Session session({"00    Z", "9999    Eind", "0"});
    EXPECT_EQ(session.rowsVisited("000"), std::vector<std::string>{});
    EXPECT_EQ(session.rowsVisited("0"), (std::vector<std::string>{"0", "00    Z"}));
}

TEST(RowBounds, KeyLongerThanEveryRowFindsNothingAndMovesNothing) {
    Session session({"1000    Aa", "2000    Aaa", "3000    A"});
    ASSERT_TRUE(session.enter("aaa"));
    const int row = session.current;
    EXPECT_FALSE(session.enter(std::string(1u << 20, 'a'))); // a megabyte
    EXPECT_EQ(session.current, row);
    EXPECT_FALSE(session.enter("aaaa"));
    EXPECT_EQ(session.current, row);
}

TEST(RowBounds, NulInTheKeyNeverMatchesTheEndOfARow) {
    Session session({"1000    Li", "2000    Li"});
    EXPECT_EQ(session.rowsVisited(std::string("li\0", 3)), std::vector<std::string>{});
    EXPECT_EQ(session.rowsVisited(std::string("\0", 1)), std::vector<std::string>{});
}

// ---- Long, blank and foreign texts --------------------------------------------------------------

TEST(HostileKeys, NameOfAHundredThousandBytesIsFoundWholeAndNotOneByteMore) {
    const std::string name(100'000, 'e');
    Session session({"1000    Aalst", "2000    " + name, "3000    " + name.substr(1)});
    // Upper case and é in the key fold to the e of the row.
    std::string key(100'000, 'E');
    key[50'000] = '\xE9';
    EXPECT_EQ(session.rowsVisited(key), std::vector<std::string>{"2000    " + name});
    EXPECT_EQ(session.rowsVisited(key + "e"), std::vector<std::string>{});
    EXPECT_EQ(session.rowsVisited(key.substr(1)).size(), 2u);
}

// A long paste of postcodes holds its row apart all the same, and its words are read a
// bounded number of times, not once for every pair of them.
TEST(HostileKeys, PasteOfFiveThousandPostcodesFindsItsRow) {
    std::string key;
    for (int i = 0; i < 5'000; ++i) {
        key += "1000 ";
    }
    Session session({"1000    Aalst", "1000    Brussel", "2000    Brussel"});
    EXPECT_EQ(session.rowsVisited(key + "brussel"), std::vector<std::string>{"1000    Brussel"});
    EXPECT_EQ(session.rowsVisited(key + "gent"), std::vector<std::string>{});
}

struct KeyCase {
    const char* name;
    std::string key;
    std::vector<std::string> found;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class Separators : public testing::TestWithParam<KeyCase> {};

// A hyphen and a blank count alike, and a run of them as one; blanks around the text count as
// nothing, so blanks alone look for nothing.
TEST_P(Separators, CountAsOneBlank) {
    Session session({"1000    Sint Truiden", "1000    Sint-Truiden", "1000    Sint  - Truiden",
                     "1000    SintTruiden", "1000    \tTab", "1000    "});
    EXPECT_EQ(session.rowsVisited(GetParam().key), GetParam().found);
    EXPECT_EQ(session.shown, SortOrder::Name);
}

const std::vector<std::string> sintTruiden = {"1000    Sint Truiden", "1000    Sint-Truiden",
                                              "1000    Sint  - Truiden"};

INSTANTIATE_TEST_SUITE_P(
    Table, Separators,
    testing::Values(KeyCase{"Blank", "sint truiden", sintTruiden},
                    KeyCase{"Hyphen", "sint-truiden", sintTruiden},
                    KeyCase{"Run", "sint - -truiden", sintTruiden},
                    KeyCase{"AroundTheText", "   sint truiden ", sintTruiden},
                    KeyCase{"NoSeparator", "sinttruiden", {"1000    SintTruiden"}},
                    KeyCase{"OnlyBlanks", "    ", {}},
                    // What a paste brings along: a tab, a line break, a no-break space.
                    KeyCase{"PastedAround", "\tsint truiden\xA0\r\n", sintTruiden},
                    KeyCase{"TabInside", "sint\ttruiden", sintTruiden},
                    KeyCase{"NoBreakSpaceInside", "sint\xA0truiden", sintTruiden},
                    KeyCase{"TabAlone", "\t", {}}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

class ForeignKeys : public testing::TestWithParam<KeyCase> {};

// Texts in the wrong encoding or with bytes that Windows-1252 leaves unassigned match byte for
// byte only.
TEST_P(ForeignKeys, MatchByteForByteOnly) {
    Session session({"4000    Li\xE8ge", "4000    Li\xC3\xA8ge", "1000    \x81\x8D\x8F\x90\x9D",
                     "1000    \xEF\xBB\xBF"
                     "Brussel"});
    EXPECT_EQ(session.rowsVisited(GetParam().key), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ForeignKeys,
    testing::Values(
        // "Liège" typed as UTF-8 finds only the row that holds those same bytes.
        KeyCase{"Utf8", "Li\xC3\xA8ge", {"4000    Li\xC3\xA8ge"}},
        KeyCase{"Windows1252", "li\xE8ge", {"4000    Li\xE8ge"}},
        KeyCase{"Unassigned", "\x81\x8D\x8F\x90\x9D", {"1000    \x81\x8D\x8F\x90\x9D"}},
        KeyCase{"UnassignedPart", "\x81\x8F\x9D", {}},
        KeyCase{"ByteOrderMark",
                "\xEF\xBB\xBF",
                {"1000    \xEF\xBB\xBF"
                 "Brussel"}},
        KeyCase{"Utf16", std::string("L\0i\0", 4), {}}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// ---- Every byte as a key ----------------------------------------------------------------------

// The bytes b whose row "1000    <b>\x01" a key of byte k and \x01 must find: the bytes that
// count as the same letter as k (A to Z, the letters with accents, diaeresis, cedilla, tilde,
// ring or caron, the ligatures and ß spelt out), for a hyphen the hyphen and the blank, for
// what counts as nothing (and the blank, which is left out around the text) the rows whose
// name begins with \x01 once that is gone; any other byte only itself.
std::set<unsigned char> bytesFoundBy(unsigned char key) {
    static const std::vector<std::string> letters = {
        "aA\xC0\xC1\xC2\xC3\xC4\xC5\xE0\xE1\xE2\xE3\xE4\xE5",
        "cC\xC7\xE7",
        "eE\xC8\xC9\xCA\xCB\xE8\xE9\xEA\xEB",
        "iI\xCC\xCD\xCE\xCF\xEC\xED\xEE\xEF",
        "nN\xD1\xF1",
        "oO\xD2\xD3\xD4\xD5\xD6\xF2\xF3\xF4\xF5\xF6",
        "uU\xD9\xDA\xDB\xDC\xF9\xFA\xFB\xFC",
        "yY\xDD\xFD\xFF\x9F",
        "sS\x8A\x9A",
        "zZ\x8E\x9E",
        "\x8C\x9C\xD6\xF6", // œ: oe, as ö may be typed
        "\xC6\xE6\xC4\xE4", // æ: ae, as ä may be typed
    };
    const std::string_view nothing = "'.\x92";
    const std::string_view blanks = " \t\r\n\xA0"; // left out around a typed text
    if (blanks.find(static_cast<char>(key)) != std::string_view::npos ||
        nothing.find(static_cast<char>(key)) != std::string_view::npos) {
        return {'\'', '.', 0x92, 0x01};
    }
    if (key == '-') {
        return {'-', ' ', '\t', 0xA0};
    }
    for (const std::string& c : letters) {
        if (c.find(static_cast<char>(key)) != std::string::npos) {
            return std::set<unsigned char>(c.begin(), c.end());
        }
    }
    if ((key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z')) {
        return {static_cast<unsigned char>(key | 0x20), static_cast<unsigned char>(key & ~0x20)};
    }
    return {key};
}

TEST(EveryByteKey, FindsExactlyTheRowsThatFoldToIt) {
    // One row "1000    <b>\x01" for each byte b that a row can hold.
    std::vector<std::string> rows;
    for (int b = 0x01; b <= 0xFF; ++b) {
        if (b != '\r' && b != '\n') {
            rows.push_back(std::string("1000    ") + static_cast<char>(b) + "\x01");
        }
    }
    Session session(rows);
    for (int k = 0x01; k <= 0xFF; ++k) {
        const auto key = static_cast<unsigned char>(k);
        SCOPED_TRACE(testing::Message() << "key byte 0x" << std::hex << k);
        std::set<unsigned char> found;
        for (const std::string& row :
             session.rowsVisited(std::string(1, static_cast<char>(key)) + "\x01")) {
            ASSERT_EQ(row.size(), 10u);
            found.insert(static_cast<unsigned char>(row[8]));
        }
        EXPECT_EQ(found, bytesFoundBy(key));
    }
    // Plain examples of the table above, so that a slip in it cannot hide one in the search.
    EXPECT_EQ(bytesFoundBy('e'),
              (std::set<unsigned char>{'E', 'e', 0xC8, 0xC9, 0xCA, 0xCB, 0xE8, 0xE9, 0xEA, 0xEB}));
    EXPECT_EQ(bytesFoundBy(0xC9), bytesFoundBy('e'));                                 // É
    EXPECT_EQ(bytesFoundBy(0x9C), (std::set<unsigned char>{0x8C, 0x9C, 0xD6, 0xF6})); // œ, ö
    EXPECT_EQ(bytesFoundBy('Q'), (std::set<unsigned char>{'q', 'Q'}));
    EXPECT_EQ(bytesFoundBy(0xDF), (std::set<unsigned char>{0xDF})); // ß
    EXPECT_EQ(bytesFoundBy(0xF8), (std::set<unsigned char>{0xF8})); // ø has no accent
}

} // namespace
} // namespace kalvoro
