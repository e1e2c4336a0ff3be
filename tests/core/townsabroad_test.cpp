// Towns abroad: how the list reads, which texts name a town and how near, when a town abroad
// is named instead of the nearest Belgian name, and the shipped list against the shipped rows.

#include "core/datafile.h"
#include "core/enterstep.h"
#include "core/search.h"
#include "core/townsabroad.h"
#include "core/windows1252.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace kalvoro {
namespace {

// Windows-1252, as the window hands the list over.
const TownsAbroad abroad = TownsAbroad::parse("# a comment\r\n"
                                              "DE\tAken\tAix-la-Chapelle\tAachen\r\n"
                                              "DE\tKeulen\tCologne\tK\xF6ln\r\n"
                                              "\r\n"
                                              "FR\tRijsel\tLille\tLille\tRyssel\r\n"
                                              "NL\tBreda\tBreda\tBreda\r\n"
                                              "LU\tLuxemburg\tLuxembourg\tLuxemburg\r\n"
                                              "FR\tHem\tHem\tHem\r\n"
                                              "FR\tEindhoven\r\n"        // too few names
                                              "BE\tGent\tGand\tGent\r\n" // not abroad
                                              "NL\tVenlo\t\tVenlo\r\n"   // a name missing
                                              "NL\tVaals\tVaals\tVaals\n"
                                              "DE\tGenthin\tGenthin\tGenthin"); // no line end
// Indexes into abroad.towns(), in the order of the lines that are kept. A rejected line takes no
// index: vaals is 6 although three such lines stand between it and hem.
enum { aachen, koln, lille, breda, luxembourg, hem, vaals, genthin };

// In name order, as the data file has it.
const std::vector<std::string> belgium = {
    "5590    Ach\xEAne", // 0
    "8450    Bredene",   // 1
    "9000    Gent",      // 2
    "2275    Lille",     // 3
    "2040    Lillo",     // 4
    "4877    Olne",      // 5
};

TEST(TownsAbroad, ReadsOneTownALineAndLeavesOutWhatDoesNotRead) {
    // Stops the test on a wrong count, since the indexes below could run past the end of a shorter
    // list. The comment, the blank line, the BE line and the lines with too few or missing names
    // do not count.
    ASSERT_EQ(abroad.towns().size(), 8u);
    const TownAbroad& town = abroad.towns()[aachen];
    EXPECT_EQ(town.country, Country::Germany);
    EXPECT_EQ(town.nameIn(Language::Dutch), "Aken");
    EXPECT_EQ(town.nameIn(Language::French), "Aix-la-Chapelle");
    // The last name on a line ending in carriage return and line feed, so a carriage return left
    // on would show here.
    EXPECT_EQ(town.nameIn(Language::German), "Aachen");
    // Names after the third go to alsoWritten; the first three are Dutch, French and German, in
    // that order.
    EXPECT_EQ(abroad.towns()[lille].alsoWritten, std::vector<std::string>{"Ryssel"});
    EXPECT_EQ(abroad.towns()[luxembourg].country, Country::Luxembourg);
    EXPECT_EQ(abroad.towns()[vaals].nameIn(Language::German), "Vaals");
    EXPECT_EQ(abroad.towns()[genthin].nameIn(Language::Dutch), "Genthin");
    EXPECT_TRUE(TownsAbroad::parse("").empty());
}

struct NamedCase {
    const char* what;
    std::string typed;
    int town; // -1: none
    // Slips between the typed text and the start of a name; compared only when a town is found.
    int toStart = 0;
};

void PrintTo(const NamedCase& c, std::ostream* os) {
    *os << c.what;
}

class Named : public testing::TestWithParam<NamedCase> {};

TEST_P(Named, ByAnyOfItsNames) {
    const AbroadMatch match = townAbroad(abroad, searchKeyFor(GetParam().typed));
    EXPECT_EQ(match.town, GetParam().town);
    if (match.town >= 0) {
        EXPECT_EQ(match.slips.toStart, GetParam().toStart);
    }
}

// Two neighbouring letters swapped count as one slip: aahcen passes with 1, while aahcne has two
// swaps and names no town. Luxenb is one letter off luxemb, and the untyped rest of the name adds
// nothing to toStart. Short texts are held to more: hem fits as a whole name, but aix as a mere
// beginning does not.
const NamedCase namedCases[] = {
    {"Dutch", "aken", aachen},
    {"French", "Aix-la-Chapelle", aachen},
    {"German", "AACHEN", aachen},
    {"umlaut", "k\xF6ln", koln},
    {"umlaut folded", "koln", koln},
    {"umlaut written out", "koeln", koln},
    {"also written", "ryssel", lille},
    {"a blank for a hyphen, no accent", "aix la chapelle", aachen},
    {"the beginning of a name", "luxemb", luxembourg},
    {"a slip", "aahcen", aachen, 1},
    {"a slip at the end of the beginning", "luxenb", luxembourg, 1},
    {"two slips in a long text", "aix-la-chapele", aachen, 1},
    {"a slip in the first letter counts two", "oachen", -1},
    {"the first letter dropped counts two", "eulen", -1},
    {"a letter dropped after the first", "achen", aachen, 1},
    {"too many slips", "aahcne", -1},
    {"a short text, whole", "hem", hem},
    {"a short text, the beginning of a name", "aix", -1},
    {"a short text with a slip", "hen", -1},
    {"a postcode", "1000", -1},
    {"nothing like it", "zzzz", -1},
};

INSTANTIATE_TEST_SUITE_P(TownsAbroad, Named, testing::ValuesIn(namedCases),
                         [](const testing::TestParamInfo<NamedCase>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.what)) {
                                 // Test names may hold only letters, digits and underscores, so
                                 // two descriptions that differ in other signs alone would clash.
                                 // The cast is needed because isalnum is undefined for most
                                 // negative values, which a plain char can have.
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// Enter with a text: a Belgian place that it finds, else the town abroad where it is as near as
// the nearest Belgian name.
struct EnterCase {
    const char* what;
    std::string typed;
    FoundBy foundBy;
    // At most one of town and nearest is set in a row; both are -1 when a Belgian place is found
    // outright.
    int town;    // -1: none
    int nearest; // the nearest Belgian name's row, -1: none
};

void PrintTo(const EnterCase& c, std::ostream* os) {
    *os << c.what;
}

class EnterAbroad : public testing::TestWithParam<EnterCase> {};

TEST_P(EnterAbroad, NamesTheTownWhereNoBelgianNameIsNearer) {
    const test::Session session(belgium);
    const EnterCase& c = GetParam();
    const EnterOutcome outcome =
        enterStep(session.list, SortOrder::Name, 0, c.typed, false, abroad);
    EXPECT_EQ(outcome.foundBy, c.foundBy);
    EXPECT_EQ(outcome.abroad.town, c.town);
    EXPECT_EQ(outcome.nearest.row, c.nearest);
}

// Lile is one slip from Lille on both sides of the border, and the tie goes to Belgian row 3.
// Gentt is one slip from Gent and from genth, the beginning of Genthin, but Gent is nearer as a
// whole name. Bredq is likewise one slip from Breda and from the beginning of Bredene, and there
// the whole name favours Breda.
const EnterCase enterCases[] = {
    {"a Belgian place is found as always", "lille", FoundBy::NameStart, -1, -1},
    {"and its beginning", "lil", FoundBy::NameStart, -1, -1},
    {"a town abroad before a Belgian name a slip away", "aachen", FoundBy::Nothing, aachen, -1},
    {"or its first letter changed", "k\xF6ln", FoundBy::Nothing, koln, -1},
    {"as near as a Belgian name", "bredq", FoundBy::Nothing, breda, -1},
    {"the Belgian place of that name wins a tie", "lile", FoundBy::Nothing, -1, 3},
    {"a Belgian name whose whole is nearer", "gentt", FoundBy::Nothing, -1, 2},
    {"abroad only", "rijsel", FoundBy::Nothing, lille, -1},
};

INSTANTIATE_TEST_SUITE_P(TownsAbroad, EnterAbroad, testing::ValuesIn(enterCases),
                         [](const testing::TestParamInfo<EnterCase>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.what)) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(TownsAbroad, EnterAgainAfterATownAbroadSaysItAgain) {
    const test::Session session(belgium);
    // The fifth argument is true here and false in the table above; the town is named all the same
    // and the current row stays 0.
    const EnterOutcome outcome =
        enterStep(session.list, SortOrder::Name, 0, "aachen", true, abroad);
    EXPECT_EQ(outcome.foundBy, FoundBy::Nothing);
    EXPECT_EQ(outcome.current, 0);
    EXPECT_EQ(outcome.abroad.town, aachen);
}

// The shipped list, read as the window reads it: UTF-8 made Windows-1252.
TownsAbroad shippedTowns(std::size_t& lines) {
    // Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives
    // an empty text, which the caller's size check catches.
    std::ifstream file(std::filesystem::path(KALVORO_TEST_DATA_FILE).parent_path() /
                           "towns-abroad.tsv",
                       std::ios::binary);
    const std::string utf8((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    std::string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Keeps the payload bits of the lead byte: the mask is 0x1F for length 2, 0x0F for 3 and
        // 0x07 for 4. For 0xC3 0xB6 that leaves 3, and the loop makes it 3 * 64 + 0x36 = 0xF6.
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        // The range is tested before the cast, which would cut a character above 0xFFFF down to a
        // different one.
        const auto byte =
            c < 0x10000 ? windows1252::fromUnicode(static_cast<char16_t>(c)) : std::nullopt;
        // EXPECT and not ASSERT, as this function returns a value; the walk goes on with a zero
        // byte in the character's place.
        EXPECT_TRUE(byte) << "a character outside Windows-1252 at byte " << i;
        text += static_cast<char>(byte.value_or(0));
        i += length;
    }
    lines = 0;
    for (std::size_t at = 0; at < text.size();) {
        // Lines are counted apart from parse, so the caller can tell if parse dropped one. A last
        // line without a line end runs to the end of the text and is counted too.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (end > at && text[at] != '#' && text[at] != '\r') {
            ++lines;
        }
        at = end + 1;
    }
    return TownsAbroad::parse(text);
}

// Every line of the shipped list is a town; every name of every town is either found in
// Belgium, as always, or names that town and none other; and the names the issue of slips
// brought up read as meant.
TEST(ShippedTownsAbroad, EveryNameFindsBelgiumOrItsTown) {
    std::size_t lines = 0;
    const TownsAbroad towns = shippedTowns(lines);
    ASSERT_GT(towns.towns().size(), 250u);
    EXPECT_EQ(towns.towns().size(), lines);
    std::set<Country> countries;
    std::optional<RowStore> rows =
        loadDataFile(dataFilePath(std::filesystem::path(KALVORO_TEST_DATA_FILE).parent_path()));
    ASSERT_TRUE(rows);
    const test::Session session(test::rowsOf(*rows));
    for (std::size_t t = 0; t < towns.towns().size(); ++t) {
        const TownAbroad& town = towns.towns()[t];
        countries.insert(town.country);
        std::vector<std::string> names(town.names.begin(), town.names.end());
        names.insert(names.end(), town.alsoWritten.begin(), town.alsoWritten.end());
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            const EnterOutcome outcome =
                enterStep(session.list, SortOrder::Name, 0, name, false, towns);
            // A name that finds a Belgian place is left at that. For the others the index must be
            // this very town, so a name standing under two towns would fail for one of them.
            if (outcome.foundBy == FoundBy::Nothing) {
                EXPECT_EQ(outcome.abroad.town, static_cast<int>(t));
            }
        }
    }
    EXPECT_EQ(countries.size(), 4u);

    // Gives the German name whatever language was typed, so dunkerque comes back as D\xFCnkirchen;
    // an empty string means no town abroad was named. The sign is tested first, since -1 cast to
    // an unsigned index would lie far outside the list.
    const auto townNamed = [&](std::string_view typed) {
        const EnterOutcome outcome =
            enterStep(session.list, SortOrder::Name, 0, typed, false, towns);
        return outcome.abroad.town < 0
                   ? std::string()
                   : towns.towns()[static_cast<std::size_t>(outcome.abroad.town)].nameIn(
                         Language::German);
    };
    EXPECT_EQ(townNamed("k\xF6ln"), "K\xF6ln");
    EXPECT_EQ(townNamed("Aachen"), "Aachen");
    EXPECT_EQ(townNamed("maastricht"), "Maastricht");
    EXPECT_EQ(townNamed("eindhovne"), "Eindhoven");
    EXPECT_EQ(townNamed("breda"), "Breda");
    EXPECT_EQ(townNamed("roubaix"), "Roubaix");
    EXPECT_EQ(townNamed("dunkerque"), "D\xFCnkirchen");
    EXPECT_EQ(townNamed("luxembourg"), "Luxemburg");
    EXPECT_EQ(townNamed("trier"), "Trier");
    EXPECT_EQ(townNamed("lille"), ""); // 2275 Lille
}

} // namespace
} // namespace kalvoro
