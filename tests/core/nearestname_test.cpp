// The name nearest to a text that finds nothing, and Enter on it: the kinds of slip, the limit,
// texts that stop early, ties, and what has no nearest name; then the same on the shipped list
// and the places people mistype, and against the tests' model on slipped names.

#include "core/datafile.h"
#include "core/enterstep.h"
#include "core/nearestname.h"
#include "core/placedetails.h"
#include "core/rowlayout.h"
#include "core/search.h"
#include "reference.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace kalvoro {
namespace {

// In name order, as the data file has it.
const std::vector<std::string> towns = {
    "1000    Brussegem",          // 0
    "1000    Brussel",            // 1
    "6000    Charleroi",          // 2
    "3500    Hasselt",            // 3
    "1348    Louvain-la-Neuve",   // 4
    "2800    Mechelen",           // 5
    "9100    Sint-Niklaas",       // 6
    "3800    Sint-Truiden",       // 7
    "5600    Sart-en-Fagne",      // 8
    "5600    Villers-en-Fagne",   // 9
    "1210    Sint-Joost-ten-Node" // 10
};

struct SlipCase {
    const char* name;
    std::string typed;
    int row; // the nearest name's row, -1 for none
};

void PrintTo(const SlipCase& c, std::ostream* os) {
    *os << c.name;
}

class Slipped : public testing::TestWithParam<SlipCase> {};

TEST_P(Slipped, NamesTheNearestRow) {
    const test::Session session(towns);
    const std::string key = searchKeyFor(GetParam().typed);
    EXPECT_EQ(nearestName(session.list, key).row, GetParam().row);
    EXPECT_EQ(reference::nearestName(towns, key), GetParam().row);
}

const SlipCase slipCases[] = {
    // Each kind of slip.
    {"Swapped", "hasslet", 3},
    {"Missing", "mechlen", 5},
    {"OneTooMany", "hasselkt", 3},
    {"Wrong", "hasxelt", 3},
    // The text may stop before the name does.
    {"StopsEarly", "charelr", 2},
    {"StopsEarlyInALaterWord", "nueve", 4},
    // One slip for every four characters: four to seven characters, one; eight to eleven, two.
    {"FourCharactersOneSlip", "hsas", 3},
    {"SevenCharactersOneSlip", "mchelen", 5},
    {"SevenCharactersNotTwo", "mchlen", -1},
    {"EightCharactersTwoSlips", "charelori", 2},
    {"ElevenCharactersNotThree", "chralreoix", -1},
    {"TwentyCharactersFive", "sint-joost-ten-noode", 10},
    // A slip in the first character counts as two: wrong, missing, one too many before it, or
    // the first two swapped. Seven characters allow one slip, so none of these is near enough;
    // eight allow two.
    {"FirstLetterWrong", "gasselt", -1},
    {"FirstLetterMissing", "asselt", -1},
    {"OneTooManyBeforeTheFirst", "xhasselt", 3},
    {"OneTooManyBeforeTheFirstAndAnother", "xhasseltt", -1},
    {"FirstTwoSwapped", "ahsselt", -1},
    {"SecondLetterWrongIsOne", "hesselt", 3},
    {"FirstLetterOfALaterWordWrong", "meuve", -1},
    {"FirstLetterWrongInEightCharacters", "nechelen", 5},
    // Ties: the nearest whole name, then a name before a later word, then name order.
    {"WholeNameBreaksTheTie", "brussle", 1},
    // Texts that have no nearest name.
    {"ThreeCharacters", "hsa", -1},
    {"Postcode", "3501", -1},
    {"FiveDigits", "35000", -1},
    {"FarFromEveryName", "zzzz", -1},
    {"Blanks", "   ", -1},
    {"LongerThanAnyName", std::string(65, 'a'), -1},
    // Abbreviations count as their spellings.
    {"Abbreviated", "st-niklaaz", 6},
};

INSTANTIATE_TEST_SUITE_P(Table, Slipped, testing::ValuesIn(slipCases),
                         [](const testing::TestParamInfo<SlipCase>& info) {
                             return std::string(info.param.name);
                         });

// An ä, ö or ü of a name reads as its letter or as its letter and "e", as the search reads it,
// and a slip may fall on either reading: the core's measure and the model's agree on each.
TEST(NearestName, AnUmlautReadsAsItsLetterOrWithAnE) {
    const struct {
        std::string key;
        std::string name;
        int toStart;
        int toWhole; // -1: none within the limit (one slip)
    } cases[] = {
        {"koln", "K\xF6ln", 0, 0},
        {"koeln", "K\xF6ln", 0, 0},
        {"koe", "K\xF6ln", 0, 2},   // stops within the name
        {"kolen", "K\xF6ln", 1, 1}, // "e" and "l" swapped
        {"klon", "K\xF6ln", 1, 1},  // "o" and "l" swapped, the "e" left out
        {"keoln", "K\xF6ln", 1, 1}, // the umlaut's letter and "e" swapped
        {"koelm", "K\xF6ln", 1, 1}, // a wrong last letter
        {"ueb",
         "\xDC"
         "bach",
         0, 3}, // an umlaut first
        {"ubeach",
         "\xDC"
         "bach",
         1, 1}, // the umlaut's "e" swapped with the next letter
        {"buetgenbach", "B\xFCtgenbach", 0, 0},
        {"muenchnegladbach", "M\xFCnchengladbach", 1, 1},
        {"koln", "Olne", -1, -1}, // the first letter's slip counts two
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + " / " + c.name);
        const std::string key = searchKeyFor(c.key);
        const std::optional<Slips> slips = slipsFrom(key, c.name, 1);
        const auto [toStart, toWhole] = reference::slipsOf(key, c.name);
        if (c.toWhole < 0) {
            EXPECT_FALSE(slips.has_value());
            EXPECT_GT(toStart, 1);
            continue;
        }
        ASSERT_TRUE(slips.has_value());
        EXPECT_EQ(slips->toStart, c.toStart);
        EXPECT_EQ(slips->toWhole, c.toWhole);
        EXPECT_EQ(toStart, c.toStart);
        EXPECT_EQ(toWhole, c.toWhole);
    }
}

// Equally near: a name before a later word, then the first in name order.
TEST(NearestName, TiesGoToANameThenToTheFirst) {
    const std::vector<std::string> rows = {"1000    Bois-Vagne", "2000    Vagne", "3000    Vagne"};
    const test::Session session(rows);
    EXPECT_EQ(nearestName(session.list, "vagme").row, 1);
    EXPECT_EQ(reference::nearestName(rows, "vagme"), 1);
    const std::vector<std::string> words = {"1000    Bois-Vagne", "2000    Haut-Vagne"};
    EXPECT_EQ(nearestName(test::Session(words).list, "vagme").row, 0);
    EXPECT_TRUE(nearestName(session.list, "vagme").laterWord == false);
}

// Among names equally near, the name a reader means: a main municipality's name in the
// reader's language (rank 0), then in another language (1), then the rest (2); only then the
// nearest whole name, a name before a later word, and name order. A nearer name still wins.
TEST(NearestName, TiesGoToTheNameTheReaderMeans) {
    struct Row {
        std::string row;
        std::uint8_t rank;
    };
    const struct {
        const char* why;
        std::vector<Row> rows; // in name order
        std::string typed;
        int row;
    } cases[] = {
        {"a village before the town, nl: kortijk",
         {{"3890    Kortijs", 2}, {"8500    Kortrijk", 0}},
         "kortijk",
         1},
        {"the other language's name first, nl: brugee",
         {{"8000    Bruges", 1}, {"8000    Brugge", 0}},
         "brugee",
         1},
        {"the same in French names Bruges",
         {{"8000    Bruges", 0}, {"8000    Brugge", 1}},
         "brugee",
         0},
        {"a whole name nearer, fr: molenbek",
         {{"1080    Molenbeek-Saint-Jean", 0},
          {"3461    Molenbeek-Wersbeek", 2},
          {"1080    Sint-Jans-Molenbeek", 1}},
         "molenbek",
         0},
        {"the same in Dutch names Sint-Jans-Molenbeek by its later word",
         {{"1080    Molenbeek-Saint-Jean", 1},
          {"3461    Molenbeek-Wersbeek", 2},
          {"1080    Sint-Jans-Molenbeek", 0}},
         "molenbek",
         2},
        {"another language's municipality before a place",
         {{"1000    Aaxen", 2}, {"1000    Aaxon", 1}},
         "aaxin",
         1},
        {"the whole name before a municipality the text only begins: laen",
         {{"1020    Laken", 2}, {"3400    Landen", 0}},
         "laen",
         0},
        {"the whole name before a municipality it begins: ottinies",
         {{"1340    Ottignies", 2}, {"1340    Ottignies-Louvain-la-Neuve", 0}},
         "ottinies",
         0},
        {"the whole name before a later word: tily",
         {{"6110    Montigny-le-Tilleul", 0}, {"1495    Tilly", 2}},
         "tily",
         1},
        {"alike ranks: the present order",
         {{"1000    Aaxen", 2}, {"1000    Aaxon", 2}},
         "aaxin",
         0},
        {"no rank outweighs a slip",
         {{"3000    Louvain", 0}, {"3001    Louvainx", 2}},
         "louvainx",
         1},
        {"the first letter is two slips, fr: louvin",
         {{"5660    Couvin", 2}, {"3000    Louvain", 0}},
         "louvin",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::string> rows;
        ReaderRanks ranks;
        for (const Row& row : c.rows) {
            rows.push_back(row.row);
            ranks.push_back(row.rank);
        }
        test::Session session(rows);
        session.list.setReaderRanks(ranks);
        EXPECT_EQ(nearestName(session.list, c.typed).row, c.row);
        EXPECT_EQ(reference::nearestName(rows, c.typed, ranks), c.row);
    }
}

// The nearest name keeps its slips, for weighing against other answers to the same miss.
TEST(NearestName, SaysHowManySlipsAway) {
    const test::Session session(towns);
    EXPECT_EQ(nearestName(session.list, "hasslet").slips.toStart, 1);
    EXPECT_EQ(nearestName(session.list, "hasselt").slips.toStart, 0);
    EXPECT_EQ(nearestName(session.list, "xhasselt").slips.toStart, 2);
    EXPECT_EQ(nearestName(session.list, "charelori").slips.toStart, 2);
}

// Enter once names the nearest row and leaves the list where it was; Enter again with the same
// text goes there, and again stays there.
TEST(NearestName, SecondEnterGoesThere) {
    test::Session session(towns);
    session.current = 7;
    EXPECT_FALSE(session.enter("hasslet"));
    EXPECT_EQ(session.outcome.foundBy, FoundBy::Nothing);
    EXPECT_EQ(session.outcome.nearest.row, 3);
    EXPECT_EQ(session.current, 7);
    EXPECT_TRUE(session.enter("hasslet"));
    EXPECT_EQ(session.outcome.foundBy, FoundBy::NearestName);
    EXPECT_EQ(session.current, 3);
    EXPECT_FALSE(session.enter("hasslet"));
    EXPECT_EQ(session.outcome.foundBy, FoundBy::NearestName);
    EXPECT_EQ(session.current, 3);
    // Another text starts again: its miss only names.
    EXPECT_FALSE(session.enter("mechlen"));
    EXPECT_EQ(session.current, 3);
    // A text with no nearest name leaves the list where it was, every time.
    EXPECT_FALSE(session.enter("zzzz"));
    EXPECT_FALSE(session.enter("zzzz"));
    EXPECT_EQ(session.outcome.nearest.row, -1);
    EXPECT_EQ(session.current, 3);
}

// What Enter says it found by, for each rule.
TEST(EnterStep, SaysHowItFoundTheRow) {
    const std::vector<std::string> rows = {"9000    Gand",
                                           "9000    Gent",
                                           "9050    Gentbrugge",
                                           "1348    Louvain-la-Neuve",
                                           "4760    B\xFC"
                                           "llingen",
                                           "9100    Sint-Niklaas"};
    const test::Session session(rows);
    const struct {
        std::string typed;
        FoundBy foundBy;
        int current; // in the order shown afterwards
    } cases[] = {
        {"9000", FoundBy::Postcode, 2}, // postcode order: after 1348, 4760
        {"gent", FoundBy::NameStart, 1},
        {"neuve", FoundBy::LaterWord, 3},
        {"9000 gent", FoundBy::PostcodeAndName, 1},
        {"9000    Gent", FoundBy::PostcodeAndName, 1},
        {"9000 gentbrugge", FoundBy::Nothing, 0},
        {"buellingen", FoundBy::NameStart, 4},
        {"st niklaas", FoundBy::NameStart, 5},
        {"gent\t", FoundBy::NameStart, 1},
        {"gnet", FoundBy::Nothing, 0},
        {" \t ", FoundBy::Nothing, 0},
        // A postcode and a whole name apart, where nothing else finds a row.
        {"gent 9000", FoundBy::PostcodeAndNameApart, 1},
        {"Gent\t9000", FoundBy::PostcodeAndNameApart, 1},
        {"Kerkstraat 1, 9000 Gent", FoundBy::PostcodeAndNameApart, 1},
        {"9000 Gent, Belgi\xEB", FoundBy::PostcodeAndNameApart, 1},
        {"(9000) Gand", FoundBy::PostcodeAndNameApart, 0},
        {"St-Niklaas 9100", FoundBy::PostcodeAndNameApart, 5},
        {"Buellingen 4760", FoundBy::PostcodeAndNameApart, 4},
        {"Louvain la Neuve 1348", FoundBy::PostcodeAndNameApart, 3},
        {"gen 9000", FoundBy::Nothing, 0},        // the whole name only
        {"gentbrugge 9000", FoundBy::Nothing, 0}, // not under that code
        {"gent 90000", FoundBy::Nothing, 0},      // no postcode
        {"gent 9000 brugge", FoundBy::PostcodeAndNameApart, 1},
        {"gent9000", FoundBy::Nothing, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const EnterOutcome outcome = enterStep(session.list, SortOrder::Name, 0, c.typed, false);
        EXPECT_EQ(outcome.foundBy, c.foundBy);
        EXPECT_EQ(outcome.current, c.current);
    }
    EXPECT_EQ(enterStep(session.list, SortOrder::Name, 0, "gnet", false).nearest.row, 1);
    EXPECT_FALSE(enterStep(session.list, SortOrder::Name, 0, " \t ", false).searched);
}

// A miss says why where there is more to say: five digits or more are no Belgian postcode, and
// an empty list has nothing to search.
TEST(EnterStep, SaysWhyItFoundNothing) {
    const test::Session session({"9000    Gent", "1000    12345"});
    const test::Session empty(std::vector<std::string>{});
    const struct {
        const test::Session& in;
        std::string typed;
        MissReason miss;
    } cases[] = {
        {session, "zzzz", MissReason::NoMatch},
        {session, "9999", MissReason::NoMatch}, // four digits: a postcode that is not there
        {session, "90000", MissReason::TooManyDigits},
        {session, " 900000 ", MissReason::TooManyDigits},
        {session, "90000 gent", MissReason::NoMatch}, // not digits alone
        {empty, "gent", MissReason::NoRows},
        {empty, "9000", MissReason::NoRows},
        {empty, "90000", MissReason::NoRows},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const EnterOutcome outcome = enterStep(c.in.list, SortOrder::Name, -1, c.typed, false);
        EXPECT_TRUE(outcome.searched);
        EXPECT_EQ(outcome.foundBy, FoundBy::Nothing);
        EXPECT_EQ(outcome.miss, c.miss);
    }
    // A name of digits alone is still found as a name.
    EXPECT_EQ(enterStep(session.list, SortOrder::Name, -1, "12345", false).foundBy,
              FoundBy::NameStart);
}

// ---- The shipped list ------------------------------------------------------------------------

std::vector<std::string> shippedRows() {
    const std::optional<RowStore> rows =
        loadDataFile(std::filesystem::path(KALVORO_TEST_DATA_FILE));
    EXPECT_TRUE(rows.has_value());
    return rows ? test::rowsOf(*rows) : std::vector<std::string>();
}

// Slips and spellings that people make, each reaching its place: at the first Enter where the
// rules find it, else at the second, by the nearest name.
TEST(ShippedList, MistypedPlacesAreReached) {
    const struct {
        std::string typed;
        std::string row;
        FoundBy foundBy;
    } cases[] = {
        {"hasslet", "3500    Hasselt", FoundBy::NearestName},
        {"mechlen", "2800    Mechelen", FoundBy::NearestName},
        {"kortrrijk", "8500    Kortrijk", FoundBy::NearestName},
        {"charelroi", "6000    Charleroi", FoundBy::NearestName},
        {"sint-trudien", "3800    Sint-Truiden", FoundBy::NearestName},
        {"lavaux-saint-anne", "5580    Lavaux-Sainte-Anne", FoundBy::NearestName},
        {"thy-le-baudouin", "5621    Thy-le-Bauduin", FoundBy::NearestName},
        {"Sint-Joost-Ten-Noode", "1210    Sint-Joost-ten-Node", FoundBy::NearestName},
        {"brussle", "1000    Brussel", FoundBy::NearestName},
        {"buellingen", "4760    B\xFCllingen", FoundBy::NameStart},
        {"schoenberg", "4782    Sch\xF6nberg", FoundBy::NameStart},
        {"gent\t", "9000    Gent", FoundBy::NameStart},
        {"gent\xA0", "9000    Gent", FoundBy::NameStart},
        {"9000 Gent", "9000    Gent", FoundBy::PostcodeAndName},
        {"st-niklaas", "9100    Sint-Niklaas", FoundBy::NameStart},
        {"st niklaas", "9100    Sint-Niklaas", FoundBy::NameStart},
        {"st-truiden", "3800    Sint-Truiden", FoundBy::NameStart},
        {"st ghislain", "7330    Saint-Ghislain", FoundBy::NameStart},
        {"ste-ode", "6680    Sainte-Ode", FoundBy::NameStart},
        {"st vith", "4780    Saint-Vith", FoundBy::NameStart},
    };
    const std::vector<std::string> rows = shippedRows();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        test::Session session(rows);
        session.enter(c.typed);
        if (c.foundBy == FoundBy::NearestName) {
            ASSERT_EQ(session.outcome.foundBy, FoundBy::Nothing);
            ASSERT_GE(session.outcome.nearest.row, 0);
            EXPECT_EQ(session.list.rows()[static_cast<std::size_t>(session.outcome.nearest.row)],
                      c.row);
            session.enter(c.typed);
        }
        EXPECT_EQ(session.outcome.foundBy, c.foundBy);
        EXPECT_EQ(session.currentRow(), c.row);
    }
}

// The shipped list as a window in a language holds it: with the readers' ranks of its details.
PostcodeList shippedList(Language language) {
    const std::filesystem::path file(KALVORO_TEST_DATA_FILE);
    PostcodeList list(loadDataFile(file).value_or(RowStore()));
    list.setReaderRanks(
        readerRanks(list.rows(), loadDetailsFile(detailsFilePath(file.parent_path())), language));
    return list;
}

// A slip names the place a reader of the window's language means, where several are equally
// near: the town before a village, the municipality's name in the reader's language first.
TEST(ShippedList, NearestNameIsThePlaceTheReaderMeans) {
    const struct {
        Language language;
        std::string typed;
        std::string row; // empty: none
    } cases[] = {
        {Language::Dutch, "kortijk", "8500    Kortrijk"},
        {Language::Dutch, "brugee", "8000    Brugge"},
        {Language::French, "brugee", "8000    Bruges"},
        {Language::German, "brugee", "8000    Brugge"}, // Brügge, which the search reads alike
        {Language::French, "louvin", "3000    Louvain"},
        {Language::Dutch, "leuvne", "3000    Leuven"},
        {Language::French, "molenbek", "1080    Molenbeek-Saint-Jean"},
        {Language::Dutch, "molenbek", "1080    Sint-Jans-Molenbeek"},
        {Language::Dutch, "hasslet", "3500    Hasselt"},
        {Language::French, "anderleht", "1070    Anderlecht"},
    };
    for (const Language language : {Language::Dutch, Language::French, Language::German}) {
        const PostcodeList list = shippedList(language);
        for (const auto& c : cases) {
            if (c.language != language) {
                continue;
            }
            SCOPED_TRACE(c.typed);
            const NearestName nearest = nearestName(list, searchKeyFor(c.typed));
            ASSERT_GE(nearest.row, 0);
            EXPECT_EQ(list.rows()[static_cast<std::size_t>(nearest.row)], c.row);
        }
    }
}

// A first letter dropped or changed is two slips: "koln" no longer names 4877 Olne.
TEST(ShippedList, AFirstLetterSlipIsNoLongerNear) {
    const PostcodeList list = shippedList(Language::German);
    for (const std::string typed : {"k\xF6ln", "koeln", "louvin"}) {
        SCOPED_TRACE(typed);
        const NearestName nearest = nearestName(list, searchKeyFor(typed));
        if (nearest.row >= 0) {
            const std::string_view row = list.rows()[static_cast<std::size_t>(nearest.row)];
            EXPECT_NE(row, "4877    Olne");
            EXPECT_NE(row, "5660    Couvin");
        }
    }
}

// Rows of one name: the municipality that bears it first, so that "aalst" from the top lands on
// the city; and rows pasted the other way round or within an address land on their place.
TEST(ShippedList, TheTownFirstAndPastedRowsFound) {
    const struct {
        std::string typed;
        std::string row;
        FoundBy foundBy;
    } cases[] = {
        {"aalst", "9300    Aalst", FoundBy::NameStart},
        {"Kortrijk\t8500", "8500    Kortrijk", FoundBy::PostcodeAndNameApart},
        {"Kortrijk 8500", "8500    Kortrijk", FoundBy::PostcodeAndNameApart},
        {"Rue de la Loi 16\t1000 Bruxelles", "1000    Bruxelles", FoundBy::PostcodeAndNameApart},
        {"Kerkstraat 1, 9000 Gent", "9000    Gent", FoundBy::PostcodeAndNameApart},
        {"9000 Gent", "9000    Gent", FoundBy::PostcodeAndName},
    };
    const std::vector<std::string> rows = shippedRows();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        test::Session session(rows);
        session.enter(c.typed);
        EXPECT_EQ(session.outcome.foundBy, c.foundBy);
        EXPECT_EQ(session.currentRow(), c.row);
    }
}

// Names typed with one slip of each kind, on a sample of the shipped places: the program names
// what the tests' model names.
TEST(ShippedList, SlippedNamesFollowTheModel) {
    const std::vector<std::string> rows = shippedRows();
    const test::Session session(rows);
    std::mt19937 random(31);
    for (int n = 0; n < 60; ++n) {
        std::string name = reference::fold(rows[random() % rows.size()].substr(8));
        if (name.size() < 5) {
            continue;
        }
        const std::size_t at = 1 + random() % (name.size() - 2);
        switch (n % 4) {
        case 0:
            name.erase(at, 1);
            break;
        case 1:
            name.insert(at, 1, 'x');
            break;
        case 2:
            name[at] = name[at] == 'q' ? 'z' : 'q';
            break;
        default:
            std::swap(name[at], name[at + 1]);
            break;
        }
        SCOPED_TRACE(name);
        const std::string key = searchKeyFor(name);
        EXPECT_EQ(nearestName(session.list, key).row, reference::nearestName(rows, key));
    }
}

} // namespace
} // namespace kalvoro
