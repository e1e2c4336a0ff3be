#include "core/datafile.h"
#include "core/normalize.h"
#include "core/postcodelookup.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kalvoro {
namespace {

// A lookup loaded from a data file written for the test, with a sort indicator that counts
// its starts and can be made to fail as a missing animation clip does.
class Lookup {
public:
    explicit Lookup(const std::vector<std::string>& rows)
        : lookup_([this] {
              if (indicatorFails) {
                  throw AppError("Cannot open AVI");
              }
              ++indicatorStarts;
          }) {
        lookup_.load(dir_.write("postc.dat", test::fileText(rows)));
    }

    PostcodeLookup* operator->() { return &lookup_; }
    DisplayedList& list() { return lookup_.list(); }
    std::vector<std::string> shown() const { return test::rowsOf(lookup_.list().rows()); }

    bool indicatorFails = false;
    int indicatorStarts = 0;

private:
    test::TempDir dir_;
    PostcodeLookup lookup_;
};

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
    Lookup lookup(c.rows);
    if (c.startSorted) {
        lookup->sortOnPostcode();
    }
    if (c.startRow) {
        lookup.list().setCurrentRow(*c.startRow);
    }
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        SCOPED_TRACE("step " + std::to_string(i) + ", key '" + step.key + "'");
        EXPECT_EQ(lookup->searchNext(step.key), step.found);
        EXPECT_EQ(lookup.list().sorted(), step.sorted);
        ASSERT_EQ(lookup.list().currentRow(), step.row);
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
     {{"1000", 0, true, false}, {"'s", 0, false, false}}},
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
     {{"rode", 0, false, false},
      {"genesius", 0, false, false},
      {"alst", 0, false, false},
      {"sint-gen", 9, false, true}}},
    {"PrefixOnlyForPostcodes",
     places,
     false,
     {},
     {{"00", 0, true, false}, {"640", 0, true, false}, {"164", 1, true, true}}},
    {"LeadingBlankFindsNothing",
     places,
     true,
     4,
     {{" 1000", 0, false, false}, {" aalst", 0, false, false}, {" ", 0, false, false}}},
    {"FiveDigitKeyIsANameKey",
     places,
     true,
     5,
     {{"10000", 0, false, false}, {"12345", 0, false, false}}},
    {"FiveDigitKeyIsComparedWithTheNames", digitName, true, 2, {{"10000", 1, false, true}}},
    {"CaseAndTheNineAccentsFold",
     places,
     false,
     {},
     {{"LI\xC9GE", 0, false, false},
      {"li\xE9GE", 7, false, true},
      {"LUIK", 8, false, true},
      {"Li\xEAgE", 7, false, true}}},
    {"CapitalAccentsMatchOnlyThemselves",
     withCapitalAccent,
     false,
     {},
     {{"LI\xC8GE", 1, false, true},
      {"LI\xC8GE", 1, false, false},
      {"LiEgE", 2, false, true},
      {"liege", 0, false, true},
      {"Li\xE8ge", 2, false, true}}},
    {"ShortRowsNeverMatchAKeyLongerThanThem",
     shortRows,
     false,
     {},
     {{"a", 3, false, true},
      {"a", 4, false, true},
      {"a", 3, false, true},
      {"aalst ", 3, false, false},
      {"1000 ", 3, false, false}}},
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
    Lookup lookup(rows);
    std::vector<std::string> codes;
    for (int i = 0; i < 11; ++i) {
        ASSERT_TRUE(lookup->searchNext("100"));
        codes.push_back(std::string(lookup.list().item(lookup.list().currentRow()).substr(0, 4)));
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"1000", "1001", "1002", "1003", "1004", "1005",
                                               "1006", "1007", "1008", "1009", "1000"}));
}

TEST(Search, TheIndicatorStartsOnlyWhenTheOrderChanges) {
    Lookup lookup(places);
    lookup->searchNext("aa");
    EXPECT_EQ(lookup.indicatorStarts, 0);
    lookup->searchNext("1000");
    lookup->searchNext("4000");
    EXPECT_EQ(lookup.indicatorStarts, 1);
    lookup->searchNext("luik");
    lookup->searchNext("aa");
    EXPECT_EQ(lookup.indicatorStarts, 2);
}

// ---- Empty list ---------------------------------------------------------------------------

class EmptyList : public testing::TestWithParam<const char*> {};

TEST_P(EmptyList, SearchFindsNothingAndRaisesNothingButStillChangesOrder) {
    Lookup lookup(std::vector<std::string>{});
    ASSERT_EQ(lookup.list().count(), 0);
    const std::string key = GetParam();
    bool found = true;
    EXPECT_NO_THROW(found = lookup->searchNext(key));
    EXPECT_FALSE(found);
    EXPECT_EQ(lookup.list().sorted(), isNumericKey(normalize(key)));
    EXPECT_EQ(lookup.list().currentRow(), -1);
    EXPECT_EQ(lookup.indicatorStarts, lookup.list().sorted() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, EmptyList, testing::Values("1000", "liege", "12345", " "));

// ---- The current row against a key ---------------------------------------------------------

struct CurrentRowCase {
    const char* name;
    std::vector<std::string> rows;
    bool sorted;    // postcode order when asked
    int currentRow; // -1: none
    std::string key;
    bool matches;
};

void PrintTo(const CurrentRowCase& c, std::ostream* os) {
    *os << c.name;
}

class CurrentRow : public testing::TestWithParam<CurrentRowCase> {};

TEST_P(CurrentRow, MatchesAsTheSearchComparesAndChangesNothing) {
    const CurrentRowCase& c = GetParam();
    Lookup lookup(c.rows);
    if (c.sorted) {
        lookup->sortOnPostcode();
    }
    lookup.list().setCurrentRow(c.currentRow);
    const std::vector<std::string> before = lookup.shown();
    EXPECT_EQ(lookup->currentRowMatches(c.key), c.matches);
    EXPECT_EQ(lookup.shown(), before);
    EXPECT_EQ(lookup.list().currentRow(), c.currentRow);
    EXPECT_EQ(lookup.list().sorted(), c.sorted);
    EXPECT_EQ(lookup.indicatorStarts, c.sorted ? 1 : 0);
}

const CurrentRowCase currentRowCases[] = {
    {"NameBeginsWithTheKey", places, false, 7, "li", true},
    {"NameFoldedAsTheSearchFolds", places, false, 7, "LIEGE", true},
    {"NameDoesNotBeginWithTheKey", places, false, 7, "luik", false},
    {"KeyLongerThanTheName", places, false, 6, "brussels", false},
    {"CodeInPostcodeOrder", places, true, 0, "1000", true},
    {"CodeBeginning", places, true, 1, "16", true},
    {"OtherCodeInPostcodeOrder", places, true, 0, "1640", false},
    // The order is the list's own: a code in name order compares the names.
    {"CodeKeyInNameOrderComparesTheName", places, false, 6, "1000", false},
    {"NameKeyInPostcodeOrderComparesTheCode", placesByPostcode, true, 0, "brussel", false},
    {"NoCurrentRow", places, false, -1, "'s", false},
    {"EmptyList", {}, false, -1, "aa", false},
};

INSTANTIATE_TEST_SUITE_P(Table, CurrentRow, testing::ValuesIn(currentRowCases),
                         [](const testing::TestParamInfo<CurrentRowCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Search, AStayingSearchOnTheOnlyMatchIsToldFromAMiss) {
    Lookup lookup(places);
    ASSERT_TRUE(lookup->searchNext("brussel"));
    ASSERT_EQ(lookup.list().currentRow(), 6);
    // The only match is where the search starts, and the start row is never tested.
    EXPECT_FALSE(lookup->searchNext("brussel"));
    EXPECT_EQ(lookup.list().currentRow(), 6);
    EXPECT_TRUE(lookup->currentRowMatches("brussel"));
    EXPECT_FALSE(lookup->searchNext("zzzz"));
    EXPECT_FALSE(lookup->currentRowMatches("zzzz"));
}

TEST(Search, MissingFileLeavesAListThatSearchesQuietly) {
    test::TempDir dir;
    PostcodeLookup lookup;
    EXPECT_THROW(lookup.load(dataFilePath(dir.path())), AppError);
    EXPECT_NO_THROW(EXPECT_FALSE(lookup.searchNext("1000")));
    EXPECT_TRUE(lookup.list().sorted());
    EXPECT_NO_THROW(EXPECT_FALSE(lookup.searchNext("gent")));
    EXPECT_FALSE(lookup.list().sorted());
    EXPECT_EQ(lookup.list().currentRow(), -1);
}

// ---- A failing sort indicator -------------------------------------------------------------

struct FailCase {
    const char* name;
    bool startSorted;
    const char* key; // asks for the other order
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const FailCase& c, std::ostream* os) {
    *os << c.name;
}

class FailingIndicator : public testing::TestWithParam<FailCase> {};

TEST_P(FailingIndicator, LeavesOrderAndCurrentRowAlone) {
    const FailCase& c = GetParam();
    Lookup lookup(places);
    if (c.startSorted) {
        lookup->sortOnPostcode();
    }
    lookup.list().setCurrentRow(5);
    const std::vector<std::string> before = lookup.shown();
    lookup.indicatorFails = true;

    EXPECT_EQ(test::appErrorOf([&] { lookup->searchNext(c.key); }), "Cannot open AVI");
    EXPECT_EQ(lookup.list().sorted(), c.startSorted);
    EXPECT_EQ(lookup.list().currentRow(), 5);
    EXPECT_EQ(lookup.shown(), before);

    // Once the clip opens again, the same search goes ahead.
    lookup.indicatorFails = false;
    lookup->searchNext(c.key);
    EXPECT_EQ(lookup.list().sorted(), !c.startSorted);
}

INSTANTIATE_TEST_SUITE_P(Table, FailingIndicator,
                         testing::Values(FailCase{"ToPostcodeOrder", false, "4000"},
                                         FailCase{"ToNameOrder", true, "luik"}),
                         [](const testing::TestParamInfo<FailCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Search, FailingIndicatorDoesNotStopASearchThatKeepsTheOrder) {
    Lookup lookup(places);
    lookup.indicatorFails = true;
    EXPECT_TRUE(lookup->searchNext("luik"));
    EXPECT_EQ(lookup.list().currentRow(), 8);
}

// ---- The two orders -----------------------------------------------------------------------

TEST(Orders, PostcodeOrderGroupsCodesWithNamesAlphabeticalAndEmptyRowsFirst) {
    Lookup lookup({
        "",
        "9300    Aalst",
        "3800    Aalst",
        "4000    Glain",
        "3800    Gingelom",
        "",
        "4000    LIEGE",
        "4000    Li\xE8ge",
        "9300    Erembodegem",
        "4000    luik",
        "1000    Brussel",
        "9300    \xC9ghez\xE9"
        "e",
        "4000    Rocourt",
    });
    lookup->sortOnPostcode();
    EXPECT_EQ(lookup.shown(), (std::vector<std::string>{
                                  "",
                                  "",
                                  "1000    Brussel",
                                  "3800    Aalst",
                                  "3800    Gingelom",
                                  "4000    Glain",
                                  "4000    LIEGE",
                                  "4000    Li\xE8ge",
                                  "4000    luik",
                                  "4000    Rocourt",
                                  "9300    Aalst",
                                  "9300    \xC9ghez\xE9"
                                  "e",
                                  "9300    Erembodegem",
                              }));
    EXPECT_EQ(lookup.list().currentRow(), 0);
}

TEST(Orders, PostcodeThenNameOrderGivesBackTheFileExactly) {
    // Not in name order, with duplicates, empty rows and rows that follow no layout: name
    // order is the file's order, whatever it is.
    const std::vector<std::string> rows = {
        "9000    Gent", "1000    Brussel", "", "9000    Gent", "\t odd \xFF",
        "4000",         "1000    Brussel", "", "0000    ",     "9000    gent",
    };
    Lookup lookup(rows);
    lookup->sortOnPostcode();
    lookup.list().setCurrentRow(6);
    lookup->sortOnName();
    EXPECT_EQ(lookup.shown(), rows);
    EXPECT_FALSE(lookup.list().sorted());
    EXPECT_EQ(lookup.list().currentRow(), 0);
    EXPECT_EQ(test::rowsOf(*lookup->fullList()), rows);

    // The same through the search, and a second round trip.
    for (int round = 0; round < 2; ++round) {
        lookup->searchNext("9000");
        EXPECT_TRUE(lookup.list().sorted());
        lookup->searchNext("gent");
        EXPECT_EQ(lookup.shown(), rows);
    }
}

TEST(Orders, SortOnPostcodeMakesRowZeroCurrent) {
    Lookup lookup(places);
    lookup.list().setCurrentRow(7);
    lookup->sortOnPostcode();
    EXPECT_EQ(lookup.shown(), placesByPostcode);
    EXPECT_EQ(lookup.list().currentRow(), 0);
}

} // namespace
} // namespace kalvoro
