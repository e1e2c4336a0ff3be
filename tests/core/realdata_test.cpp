#include "core/collation.h"
#include "core/datafile.h"
#include "core/placedetails.h"
#include "core/rowlayout.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kalvoro {
namespace {

// The shipped data file, found the way the program finds it: postc.dat in a folder.
std::filesystem::path shippedFile() {
    return dataFilePath(std::filesystem::path(KALVORO_TEST_DATA_FILE).parent_path());
}

RowStore shippedRows() {
    std::optional<RowStore> rows = loadDataFile(shippedFile());
    EXPECT_TRUE(rows.has_value());
    return rows ? std::move(*rows) : RowStore();
}

// The shipped rows, as a search session on them sees them.
test::Session shippedSession() {
    return test::Session(test::rowsOf(shippedRows()));
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

TEST(ShippedData, LoadsWellFormedRows) {
    const RowStore rows = shippedRows();
    ASSERT_GT(rows.size(), 2500u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string_view row = rows[i];
        SCOPED_TRACE("row " + std::to_string(i) + ": " + std::string(row));
        ASSERT_GT(row.size(), 8u);
        ASSERT_LT(row.size(), 4096u);
        ASSERT_TRUE(isDigit(row[0]) && isDigit(row[1]) && isDigit(row[2]) && isDigit(row[3]));
        ASSERT_EQ(row.substr(4, 4), "    ");
        ASSERT_NE(row[8], ' ');
    }
}

// By name; among rows of one name, those of the municipality that bears it (in one of its
// languages) first, then by postcode: 9300 Aalst, the city, before 3800 Aalst, a village of
// Sint-Truiden.
TEST(ShippedData, IsInNameOrderTheMunicipalityFirstAmongOneName) {
    const RowStore rows = shippedRows();
    const DetailsTable details = loadDetailsFile(detailsFilePath(shippedFile().parent_path()));
    const auto bearsItsName = [&](std::string_view row) {
        const PlaceDetails* found = details.find(row);
        EXPECT_NE(found, nullptr) << row;
        return found &&
               std::any_of(found->municipality.begin(), found->municipality.end(),
                           [&](const std::string& name) {
                               return collation::compareLetters(rowlayout::nameOf(row), name) == 0;
                           });
    };
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::string_view a = rows[i - 1];
        const std::string_view b = rows[i];
        SCOPED_TRACE("rows " + std::to_string(i - 1) + " and " + std::to_string(i) + ": '" +
                     std::string(a) + "', '" + std::string(b) + "'");
        const int byName = collation::compareLetters(rowlayout::nameOf(a), rowlayout::nameOf(b));
        ASSERT_LE(byName, 0);
        if (byName == 0 && bearsItsName(a) == bearsItsName(b)) {
            EXPECT_LT(compareNameOrder(a, b), 0);
        } else if (byName == 0) {
            EXPECT_TRUE(bearsItsName(a));
        }
    }
    // Aalst: the city's four codes, then the village.
    std::vector<std::string> aalst;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rowlayout::nameOf(rows[i]) == "Aalst") {
            aalst.emplace_back(rows[i]);
        }
    }
    EXPECT_EQ(aalst, (std::vector<std::string>{"9300    Aalst", "9308    Aalst", "9310    Aalst",
                                               "9320    Aalst", "3800    Aalst"}));
}

// The blemishes that the old table had: control characters, stray quotes, names doubled.
TEST(ShippedData, NamesAreClean) {
    const RowStore rows = shippedRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string_view name = rowlayout::nameOf(rows[i]);
        SCOPED_TRACE("row " + std::to_string(i) + ": " + std::string(rows[i]));
        for (std::size_t at = 0; at < name.size(); ++at) {
            const auto byte = static_cast<unsigned char>(name[at]);
            // Controls, and the five bytes that Windows-1252 leaves undefined.
            EXPECT_FALSE(byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D ||
                         byte == 0x8F || byte == 0x90 || byte == 0x9D);
            EXPECT_NE(byte, '"');
            // An apostrophe stands before a letter: 's Gravenwezel, in-'t-Goor, l'Écluse.
            if (byte == '\'') {
                EXPECT_TRUE(at + 1 < name.size() &&
                            collation::lettersOf(name.substr(at + 1, 1)).size() == 1);
            }
        }
        EXPECT_NE(name.back(), ' ');
        EXPECT_EQ(name.find("  "), std::string_view::npos);
        // "Braine-l'Alleud Braine-l'Alleud": the name twice.
        const std::size_t half = name.size() / 2;
        EXPECT_FALSE(name.size() % 2 == 1 && name[half] == ' ' &&
                     name.substr(0, half) == name.substr(half + 1));
    }
}

// No code has two names that differ only in case, accents or punctuation
// ("Butgenbach" and "Bütgenbach", "Woluwe-" and "Woluwé-Saint-Lambert").
TEST(ShippedData, NoNearDuplicatesUnderOneCode) {
    const RowStore rows = shippedRows();
    std::map<std::string, std::string> seen; // code and letters -> row
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string key = std::string(rowlayout::codeOf(rows[i])) +
                                collation::lettersOf(rowlayout::nameOf(rows[i]));
        const auto [at, isNew] = seen.emplace(key, std::string(rows[i]));
        EXPECT_TRUE(isNew) << "'" << at->second << "' and '" << rows[i] << "'";
    }
}

// Brussels' municipalities by their Dutch and their French names, each under its code.
TEST(ShippedData, BrusselsInDutchAndFrench) {
    const RowStore rows = shippedRows();
    std::set<std::string, std::less<>> all;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        all.emplace(rows[i]);
    }
    const std::vector<std::pair<std::string, std::string>> municipalities{
        {"1000    Brussel", "1000    Bruxelles"},
        {"1030    Schaarbeek", "1030    Schaerbeek"},
        {"1040    Etterbeek", "1040    Etterbeek"},
        {"1050    Elsene", "1050    Ixelles"},
        {"1060    Sint-Gillis", "1060    Saint-Gilles"},
        {"1070    Anderlecht", "1070    Anderlecht"},
        {"1080    Sint-Jans-Molenbeek", "1080    Molenbeek-Saint-Jean"},
        {"1081    Koekelberg", "1081    Koekelberg"},
        {"1082    Sint-Agatha-Berchem", "1082    Berchem-Sainte-Agathe"},
        {"1083    Ganshoren", "1083    Ganshoren"},
        {"1090    Jette", "1090    Jette"},
        {"1140    Evere", "1140    Evere"},
        {"1150    Sint-Pieters-Woluwe", "1150    Woluwe-Saint-Pierre"},
        {"1160    Oudergem", "1160    Auderghem"},
        {"1170    Watermaal-Bosvoorde", "1170    Watermael-Boitsfort"},
        {"1180    Ukkel", "1180    Uccle"},
        {"1190    Vorst", "1190    Forest"},
        {"1200    Sint-Lambrechts-Woluwe", "1200    Woluwe-Saint-Lambert"},
        {"1210    Sint-Joost-ten-Node", "1210    Saint-Josse-ten-Noode"},
    };
    for (const auto& [dutch, french] : municipalities) {
        EXPECT_TRUE(all.count(dutch)) << dutch;
        EXPECT_TRUE(all.count(french)) << french;
    }
}

// The rows that pressing Enter again and again with one key visits, from the top, in order.
std::vector<std::string> visits(test::Session& session, std::string_view key) {
    std::vector<std::string> rows;
    while (session.enter(key)) {
        const std::string row = session.currentRow();
        if (!rows.empty() && row == rows.front()) {
            break;
        }
        rows.push_back(row);
    }
    return rows;
}

// What a user finds by typing a key and pressing Enter: the first row, or any of the rows
// Enter goes on to.
TEST(ShippedData, EverydaySearches) {
    struct Case {
        const char* key;
        std::vector<std::string> first; // the first rows Enter lands on, in order
        const char* among;              // a row that Enter comes to, or nullptr
    };
    const std::vector<Case> cases{
        {"pajottegem", {"1540    Pajottegem", "1541    Pajottegem"}, nullptr},
        {"pelt", {"3900    Pelt"}, nullptr},
        {"bruxelles", {"1000    Bruxelles"}, nullptr},
        {"4020", {}, "4020    Li\xE8ge"},
        {"9130", {}, "9130    Kallo"},
        {"2040", {}, "2040    Antwerpen"},
        {"3381", {}, "3381    Kapellen"},
        {"anthisnes", {"4160    Anthisnes"}, nullptr},
        {"dalhem", {}, "4607    Dalhem"},
        {"casteau", {"7061    Casteau"}, nullptr},
        {"nazareth-de pinte", {"9810    Nazareth-De Pinte", "9840    Nazareth-De Pinte"}, nullptr},
        {"luik", {"4000    Luik"}, nullptr},
        {"l\xFCttich", {"4000    L\xFCttich"}, nullptr},
        // As people type them, without accents, ligatures, hyphens or apostrophes.
        {"ecaussinnes",
         {"7190    \xC9"
          "caussinnes"},
         nullptr},
        {"bullingen", {"4760    B\xFCllingen"}, nullptr},
        {"montroeul-sur",
         {"7350    Montr\x9C"
          "ul-sur-Haine"},
         nullptr},
        {"s gravenvoeren", {"3798    's-Gravenvoeren"}, nullptr},
        {"sint truiden", {"3800    Sint-Truiden"}, nullptr},
        {"meeuwen-gruitrode", {"3670    Meeuwen-Gruitrode"}, nullptr},
        {"ham", {}, "3945    Ham"},
        {"neuve", {}, "1348    Louvain-la-Neuve"},
        {"gravenvoeren", {"3798    's-Gravenvoeren"}, nullptr},
        {"gent", {"9000    Gent"}, nullptr},
        {"4020", {}, "4020    Li\xE8ge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        test::Session session = shippedSession();
        const std::vector<std::string> rows = visits(session, c.key);
        ASSERT_GE(rows.size(), c.first.size());
        EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + c.first.size()), c.first);
        if (c.among) {
            EXPECT_NE(std::find(rows.begin(), rows.end(), c.among), rows.end());
        }
    }
}

TEST(ShippedData, PostcodeOrderHasTheCodesAscending) {
    const PostcodeList list(shippedRows());
    const RowOrder& order = list.order(SortOrder::Postcode);
    for (std::size_t i = 1; i < order.size(); ++i) {
        ASSERT_LE(list.rows()[order[i - 1]].substr(0, 4), list.rows()[order[i]].substr(0, 4));
    }
}

const char* const liege = "4000    Li\xE8ge";

class FindsLiege : public testing::TestWithParam<const char*> {};

// Keys as the search box hands them over: Windows-1252 bytes.
TEST_P(FindsLiege, FromTheTopOfTheList) {
    test::Session session = shippedSession();
    ASSERT_TRUE(session.enter(GetParam()));
    EXPECT_EQ(session.currentRow(), liege);
}

INSTANTIATE_TEST_SUITE_P(Keys, FindsLiege,
                         testing::Values("liege", "LIEGE", "Li\xE8ge", "li\xE9Ge", "Li\xEAgE",
                                         "LI\xC8GE", " liege "));

TEST(ShippedData, PostcodeKeyFindsTheRowsOfThatCode) {
    test::Session session = shippedSession();
    ASSERT_TRUE(session.enter("4000"));
    EXPECT_EQ(session.shown, SortOrder::Postcode);
    EXPECT_EQ(session.currentRow().substr(0, 4), "4000");
}

} // namespace
} // namespace kalvoro
