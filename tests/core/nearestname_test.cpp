// The name nearest to a text that finds nothing, and Enter on it: the kinds of slip, the limit,
// texts that stop early, ties, and what has no nearest name; then the same on the shipped list
// and the places people mistype, and against the tests' model on slipped names.

#include "core/datafile.h"
#include "core/enterstep.h"
#include "core/nearestname.h"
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
