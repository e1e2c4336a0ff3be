/*
 * Tests how the bytes of a details file become a table that is looked up by row, how that table
 * ranks rows for a language, and how the file is located and read. A table of cases feeds whole
 * file contents to the parser and checks source, edition and single rows. The ranking tests pair a
 * small row store with details parsed from text, so they depend on the parser too. The last tests
 * go through real paths on disk and end at the same lookup. The tests share only constants, so
 * they can run in any order.
 */
#include "core/placedetails.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace std::string_literals;
namespace fs = std::filesystem;

namespace kalvoro {
namespace {

// ---- Reading the bytes ----------------------------------------------------------------------

struct Expected {
    // The exact text to look up, which may also be a row that the bytes don't hold, such as a
    // shortened one.
    std::string row;
    std::optional<PlaceDetails> details; // nothing: the row has no details
};

// One whole file content and what must come out of it. Source and edition are empty where the
// header is rejected, cut short or doesn't name them.
struct ParseCase {
    const char* name;
    std::string bytes;
    std::string source;
    std::string edition;
    std::vector<Expected> rows;
};

// GoogleTest finds this overload through the namespace of ParseCase, so a failure shows the case's
// name and not its raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

// A municipality with one name in every language.
PlaceDetails named(const std::string& municipality, Province province) {
    // The three names are in the order Dutch, French, German. A version 1 line has a single
    // municipality column, and the parser is expected to put it in all three places.
    return {{municipality, municipality, municipality}, province};
}

// Version 1 lines are row, municipality and province key, separated by tabs. Both headers must
// stay above parseCases: objects at namespace scope in one file are initialized from top to
// bottom, and the table builds its strings from them.
const std::string head = "kalvoro-details 1\tbpost\t2025\r\n";
// Version 2 lines have three municipality columns, Dutch, French and German, between the row and
// the province key.
const std::string head2 = "kalvoro-details 2\tbpost\t2025\r\n";
const PlaceDetails kallo = named("Beveren-Kruibeke-Zwijndrecht", Province::EastFlanders);
// A hex escape takes in every hex digit that follows it. Here the g ends it, but a letter from a
// to f after the escape would need the literal to be split.
const PlaceDetails liege = named("Li\xE8ge", Province::Liege);
const PlaceDetails elsene{{"Elsene", "Ixelles", "Ixelles"}, Province::Brussels};
const PlaceDetails lierLierre{{"Lier", "Lierre", "Lier"}, Province::Antwerp};

// A line counts only once its line break is there: in CutBeforeTheLastLineBreak the line for 4000
// ends in the valid key LIE and is still dropped, since a cut can't be told from an end. Fields
// are taken from the right, so "1000, tab, X, tab, Brussel, tab, BRU" gives the row "1000, tab,
// X". A bad line costs only itself, while a bad header costs the whole file.
const ParseCase parseCases[] = {
    {"CrLf",
     head +
         "9130    Kallo\tBeveren-Kruibeke-Zwijndrecht\tOVL\r\n4000    Li\xE8ge\tLi\xE8ge\tLIE\r\n",
     "bpost",
     "2025",
     {{"9130    Kallo", kallo}, {"4000    Li\xE8ge", liege}, {"9130    Kall", {}}}},
    {"Lf",
     "kalvoro-details 1\tbpost\t2025\n9130    Kallo\tBeveren-Kruibeke-Zwijndrecht\tOVL\n"
     "4000    Li\xE8ge\tLi\xE8ge\tLIE\n",
     "bpost",
     "2025",
     {{"9130    Kallo", kallo}, {"4000    Li\xE8ge", liege}}},
    {"CutInALine",
     head + "9130    Kallo\tBeveren-Kruibeke-Zwijndrecht\tOVL\r\n4000    Li\xE8ge\tLi\xE8ge\tLI",
     "bpost",
     "2025",
     {{"9130    Kallo", kallo}, {"4000    Li\xE8ge", {}}}},
    {"CutBeforeTheLastLineBreak",
     head + "9130    Kallo\tBeveren-Kruibeke-Zwijndrecht\tOVL\r\n4000    Li\xE8ge\tLi\xE8ge\tLIE",
     "bpost",
     "2025",
     {{"9130    Kallo", kallo}, {"4000    Li\xE8ge", {}}}},
    {"CutInTheFirstLine", "kalvoro-details 1\tbp", "", "", {{"9130    Kallo", {}}}},
    {"BrokenLinesLeftOutTheOthersKept",
     head + "9000    Gent\tGent\r\n"               // no province
         + "9000    Gent\r\n"                      // no fields
         + "1000    Brussel\tBrussel\tBXL\r\n"     // unknown key
         + "2000    Antwerpen\tAntwerpen\tant\r\n" // keys are capitals
         + "3000    Leuven\t\tVBR\r\n"             // a place needs its municipality
         + "\tGent\tOVL\r\n"                       // no row
         + "9130    Kallo\tBeveren-Kruibeke-Zwijndrecht\tOVL\r\n",
     "bpost",
     "2025",
     {{"9000    Gent", {}},
      {"1000    Brussel", {}},
      {"2000    Antwerpen", {}},
      {"3000    Leuven", {}},
      {"", {}},
      {"9130    Kallo", kallo}}},
    {"OrganisationWithOrWithoutMunicipality",
     head + "0612    Sinterklaas\t\tORG\r\n1043    VRT\tVRT\tORG\r\n",
     "bpost",
     "2025",
     {{"0612    Sinterklaas", named("", Province::Organisation)},
      {"1043    VRT", named("VRT", Province::Organisation)}}},
    {"TheRowIsWhatStandsBeforeTheLastTwoTabs",
     head + "1000\tX\tBrussel\tBRU\r\n",
     "bpost",
     "2025",
     {{"1000\tX", named("Brussel", Province::Brussels)}, {"1000", {}}}},
    {"Version2NamesTheMunicipalityInDutchFrenchAndGerman",
     head2 + "1050    Ixelles\tElsene\tIxelles\tIxelles\tBRU\r\n"
             "2500    Lier\tLier\tLierre\tLier\tANT\r\n"
             "0612    Sinterklaas\t\t\t\tORG\r\n",
     "bpost",
     "2025",
     {{"1050    Ixelles", elsene},
      {"2500    Lier", lierLierre},
      {"0612    Sinterklaas", named("", Province::Organisation)}}},
    {"Version2LeavesOutAPlaceWithoutItsNames",
     head2 + "1050    Ixelles\tElsene\t\tIxelles\tBRU\r\n" // no French name
         + "1050    Elsene\tElsene\tIxelles\tBRU\r\n"      // no German column
         + "1000\tX\tBrussel\tBruxelles\tBr\xFCssel\tBRU\r\n" +
         "2500    Lier\tLier\tLierre\tLier\tANT\r\n",
     "bpost",
     "2025",
     {{"1050    Ixelles", {}},
      {"1050    Elsene", {}},
      {"1000\tX", PlaceDetails{{"Brussel", "Bruxelles", "Br\xFCssel"}, Province::Brussels}},
      {"2500    Lier", lierLierre}}},
    {"FirstOfTwoLinesForOneRowCounts",
     head + "4000    Li\xE8ge\tLi\xE8ge\tLIE\r\n4000    Li\xE8ge\tLuik\tNAM\r\n",
     "bpost",
     "2025",
     {{"4000    Li\xE8ge", liege}}},
    {"HeaderWithoutSourceAndEdition",
     "kalvoro-details 1\r\n4000    Li\xE8ge\tLi\xE8ge\tLIE\r\n",
     "",
     "",
     {{"4000    Li\xE8ge", liege}}},
    {"AnotherVersionIsNotRead",
     "kalvoro-details 3\tbpost\t2026\r\n4000    Li\xE8ge\tLi\xE8ge\tLIE\r\n",
     "",
     "",
     {{"4000    Li\xE8ge", {}}}},
    {"TheDataFileIsNoDetailsFile",
     "4000    Li\xE8ge\r\n4000    Li\xE8ge\tLi\xE8ge\tLIE\r\n",
     "",
     "",
     {{"4000    Li\xE8ge", {}}}},
    {"Empty", "", "", "", {{"4000    Li\xE8ge", {}}}},
};

// Has no state of its own; it only ties the cases to the test body.
class ParseDetails : public testing::TestWithParam<ParseCase> {};

// The final check on empty() relies on the case lists: a case whose bytes leave any details in the
// table must list at least one such row, or the test fails although the parser is right.
TEST_P(ParseDetails, KeepsWhatParsesAndLeavesOutTheRest) {
    const ParseCase& c = GetParam();
    const DetailsTable table = DetailsTable::parse(c.bytes);
    EXPECT_EQ(table.source(), c.source);
    EXPECT_EQ(table.edition(), c.edition);
    bool any = false;
    for (const Expected& expected : c.rows) {
        const PlaceDetails* found = table.find(expected.row);
        any = any || found;
        // Must be an ASSERT: the checks below read expected.details, which is only allowed when it
        // holds a value, and this line makes sure it does whenever a row was found.
        ASSERT_EQ(found != nullptr, expected.details.has_value()) << expected.row;
        if (found) {
            EXPECT_EQ(found->municipality, expected.details->municipality) << expected.row;
            EXPECT_EQ(found->province, expected.details->province) << expected.row;
        }
    }
    // Catches a table that kept a line none of the lookups asked for, such as one with an empty
    // row.
    EXPECT_EQ(table.empty(), !any);
}

INSTANTIATE_TEST_SUITE_P(Table, ParseDetails, testing::ValuesIn(parseCases),
                         [](const testing::TestParamInfo<ParseCase>& info) {
                             // The name becomes part of the test's name, so each case name must be
                             // unique and made of letters and digits, without blanks or hyphens.
                             return std::string(info.param.name);
                         });

// ---- The main place first under its postcode ------------------------------------------------

// In each language the rows of 1000 and 4020 rank the municipality as the language names it
// first, its official name next, and the rest alike; a row without details, or an
// organisation's, ranks with the rest.
TEST(MainPlaceRanks, MunicipalityInTheLanguageFirstThenTheOfficialName) {
    // Ranks come back in the order of these rows, one for each, so adding or moving a row shifts
    // every expected list below.
    const RowStore rows = RowStore::fromText("1000    Bruxelles\n"
                                             "1000    Brussel\n"
                                             "1000    Br\xFCssel\n"
                                             "1020    Laken\n"
                                             "4020    Bressoux\n"
                                             "4020    Li\xE8ge\n"
                                             "4020    L\xFCttich\n"
                                             "4020    Luik\n"
                                             "9000    Gent\n"
                                             "1005    Brussel\n");
    // Luik stands in none of the columns, so it ranks 2 in all three languages. 1020 Laken has
    // Brussel as its municipality but another name, and 1005 Brussel bears the name but is an
    // organisation; both rank 2 as well.
    const DetailsTable details =
        DetailsTable::parse(head2 + "1000    Bruxelles\tBrussel\tBruxelles\tBr\xFCssel\tBRU\r\n"
                                    "1000    Brussel\tBrussel\tBruxelles\tBr\xFCssel\tBRU\r\n"
                                    "1020    Laken\tBrussel\tBruxelles\tBr\xFCssel\tBRU\r\n"
                                    "4020    Bressoux\tLi\xE8ge\tLi\xE8ge\tL\xFCttich\tLIE\r\n"
                                    "4020    Li\xE8ge\tLi\xE8ge\tLi\xE8ge\tL\xFCttich\tLIE\r\n"
                                    "4020    L\xFCttich\tLi\xE8ge\tLi\xE8ge\tL\xFCttich\tLIE\r\n"
                                    "4020    Luik\tLi\xE8ge\tLi\xE8ge\tL\xFCttich\tLIE\r\n"
                                    "1005    Brussel\tBrussel\tBrussel\tBrussel\tORG\r\n");
    using Ranks = std::vector<std::uint8_t>;
    //                         Bxl Brs Brü Lak Bre Liè Lüt Lui Gnt org
    EXPECT_EQ(mainPlaceRanks(rows, details, Language::Dutch),
              (Ranks{2, 0, 2, 2, 2, 0, 2, 2, 2, 2}));
    // Bruxelles is the French name and gets 0; Brussel, the name in the first column, gets 1 as
    // the official one. Liège is both at once and takes the better rank, 0.
    EXPECT_EQ(mainPlaceRanks(rows, details, Language::French),
              (Ranks{0, 1, 2, 2, 2, 0, 2, 2, 2, 2}));
    // Accents count in this comparison: Brussel is not taken for Brüssel, so it gets 1 as the
    // official name and not 0. Bruxelles, neither German nor official, falls to 2.
    EXPECT_EQ(mainPlaceRanks(rows, details, Language::German),
              (Ranks{2, 1, 2, 2, 2, 1, 0, 2, 2, 2})); // Brüssel has no details
    // Without any details the result is an empty list, not ten times 2, so a caller must not index
    // it by row before checking its size.
    EXPECT_EQ(mainPlaceRanks(rows, DetailsTable(), Language::French), Ranks());
}

// For the nearest name: a municipality's name in the reader's language 0, in another language
// 1, the rest 2, names compared as the search reads them (Brügge is Brugge's German name).
TEST(ReaderRanks, TheReadersMunicipalityThenAnotherLanguagesThenTheRest) {
    // Postcodes play no part in these ranks: 8310 Brugge ranks like 8000 Brugge.
    const RowStore rows = RowStore::fromText("8000    Bruges\n"
                                             "8000    Brugge\n"
                                             "8310    Assebroek\n"
                                             "8310    Brugge\n"
                                             "3800    Aalst\n"
                                             "1047    Europees Parlement\n"
                                             "9000    Gent\n");
    // 3800 Aalst belongs to Sint-Truiden and so bears no municipality's name. Europees Parlement
    // equals its municipality column in every language, yet ranks 2 because its key is ORG.
    const DetailsTable details = DetailsTable::parse(
        head2 + "8000    Bruges\tBrugge\tBruges\tBr\xFCgge\tWVL\r\n"
                "8000    Brugge\tBrugge\tBruges\tBr\xFCgge\tWVL\r\n"
                "8310    Assebroek\tBrugge\tBruges\tBr\xFCgge\tWVL\r\n"
                "8310    Brugge\tBrugge\tBruges\tBr\xFCgge\tWVL\r\n"
                "3800    Aalst\tSint-Truiden\tSaint-Trond\tSint-Truiden\tLIM\r\n"
                "1047    Europees Parlement\tEuropees Parlement\tEuropees "
                "Parlement\tEuropees Parlement\tORG\r\n");
    using Ranks = std::vector<std::uint8_t>;
    //                      Bgs Bge Ass Bge Aal org Gnt
    EXPECT_EQ(readerRanks(rows, details, Language::Dutch), (Ranks{1, 0, 2, 0, 2, 2, 2}));
    EXPECT_EQ(readerRanks(rows, details, Language::French), (Ranks{0, 1, 2, 1, 2, 2, 2}));
    // Brugge gets 0 because it compares equal to Brügge. A comparison byte by byte would find it
    // only in the Dutch column and give 1.
    EXPECT_EQ(readerRanks(rows, details, Language::German), (Ranks{1, 0, 2, 0, 2, 2, 2}));
    EXPECT_EQ(readerRanks(rows, DetailsTable(), Language::Dutch), Ranks());
}

// Writes one line for each province with its own key as the row, so that looking up the key must
// lead back to the province.
TEST(ParseDetails, EveryProvinceKeyReadsAsTheProvinceItNames) {
    // Listed by hand: nothing makes the compiler ask for a new province here, so it has to be
    // added to be covered.
    const Province all[] = {
        Province::Antwerp,        Province::Limburg,      Province::EastFlanders,
        Province::FlemishBrabant, Province::WestFlanders, Province::WalloonBrabant,
        Province::Hainaut,        Province::Liege,        Province::Luxembourg,
        Province::Namur,          Province::Brussels,     Province::Organisation};
    std::string bytes = head;
    for (const Province province : all) {
        bytes += std::string(provinceKey(province)) + "\tM\t" + std::string(provinceKey(province)) +
                 "\r\n";
    }
    const DetailsTable table = DetailsTable::parse(bytes);
    for (const Province province : all) {
        const PlaceDetails* found = table.find(provinceKey(province));
        ASSERT_NE(found, nullptr) << provinceKey(province);
        EXPECT_EQ(found->province, province) << provinceKey(province);
    }
    // The round trip above would still pass if writing and reading agreed on wrong keys. These two
    // literals tie the keys to the text that stands in the files.
    EXPECT_EQ(provinceKey(Province::EastFlanders), "OVL");
    EXPECT_EQ(provinceKey(Province::Brussels), "BRU");
}

// ---- The file beside the data file ----------------------------------------------------------

TEST(DetailsFile, LiesBesideTheDataFile) {
#ifdef _WIN32
    // Compares the native text, because comparing paths would treat both kinds of slash as equal
    // on Windows. The forward slashes given must come out as backslashes.
    EXPECT_EQ(detailsFilePath("C:/Program Files/Kalvoro/").native(),
              L"C:\\Program Files\\Kalvoro\\postc-details.dat");
    // A root already ends in a separator, and no second one may be added.
    EXPECT_EQ(detailsFilePath("C:\\").native(), L"C:\\postc-details.dat");
#else
    EXPECT_EQ(detailsFilePath("/opt/kalvoro/").native(), "/opt/kalvoro/postc-details.dat");
    EXPECT_EQ(detailsFilePath("/").native(), "/postc-details.dat");
#endif
}

TEST(DetailsFile, ReadsTheFileInANonAsciiFolder) {
    test::TempDir dir;
    // The last two characters don't exist in Windows-1252, so a path that went through that code
    // page on its way to the file would lose them.
    const fs::path folder = dir.path() / fs::path(u8"Jörg Ñandú € 東京");
    fs::create_directory(folder);
    test::TempDir::writeFile(detailsFilePath(folder), head + "4000    Li\xE8ge\tLi\xE8ge\tLIE\r\n");
    const DetailsTable table = loadDetailsFile(detailsFilePath(folder));
    // Looks up a row as well as the edition, so that both the header and the lines are known to
    // have been read.
    ASSERT_NE(table.find("4000    Li\xE8ge"), nullptr);
    EXPECT_EQ(table.edition(), "2025");
}

// Whatever is in the file's place that is no readable file gives an empty table, at once.
TEST(DetailsFile, NothingReadableGivesAnEmptyTable) {
    test::TempDir dir;
    // The same path is used for each stage in turn: first nothing is there, then a folder, then a
    // named pipe.
    const fs::path file = detailsFilePath(dir.path());
    EXPECT_TRUE(loadDetailsFile(file).empty()) << "missing";
    fs::create_directory(file);
    EXPECT_TRUE(loadDetailsFile(file).empty()) << "a folder";
#ifndef _WIN32
    // mkfifo fails if the path exists, so the empty folder has to go first.
    fs::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
    // does here. A loader that simply opened it would hang the test instead of failing it.
    EXPECT_TRUE(loadDetailsFile(file).empty()) << "a named pipe";
#endif
}

} // namespace
} // namespace kalvoro
