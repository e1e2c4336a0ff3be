#include "core/collation.h"
#include "core/datafile.h"
#include "core/postcodelookup.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace kalvoro {
namespace {

// The shipped data file, found the way the program finds it: postc.dat in a folder.
std::filesystem::path shippedFile() {
    return dataFilePath(std::filesystem::path(KALVORO_TEST_DATA_FILE).parent_path());
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

TEST(ShippedData, LoadsWellFormedRows) {
    const RowList rows = loadDataFile(shippedFile());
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

TEST(ShippedData, IsInNameOrder) {
    const RowList rows = loadDataFile(shippedFile());
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_LT(compareNameOrder(rows[i - 1], rows[i]), 0)
            << "rows " << i - 1 << " and " << i << ": '" << rows[i - 1] << "', '" << rows[i] << "'";
    }
}

TEST(ShippedData, RoundTripOfTheOrdersGivesBackTheFile) {
    PostcodeLookup lookup;
    lookup.load(shippedFile());
    const auto file = test::rowsOf(*lookup.fullList());
    lookup.sortOnPostcode();
    for (int i = 1; i < lookup.list().count(); ++i) {
        ASSERT_LE(lookup.list().item(i - 1).substr(0, 4), lookup.list().item(i).substr(0, 4));
    }
    lookup.sortOnName();
    EXPECT_EQ(test::rowsOf(lookup.list().rows()), file);
}

const char* const liege = "4000    Li\xE8ge";

class FindsLiege : public testing::TestWithParam<const char*> {};

// Keys as the search box hands them over: Windows-1252 bytes.
TEST_P(FindsLiege, FromTheTopOfTheList) {
    PostcodeLookup lookup;
    lookup.load(shippedFile());
    ASSERT_TRUE(lookup.searchNext(GetParam()));
    EXPECT_EQ(lookup.list().item(lookup.list().currentRow()), liege);
}

INSTANTIATE_TEST_SUITE_P(Keys, FindsLiege,
                         testing::Values("liege", "LIEGE", "Li\xE8ge", "li\xE9Ge", "Li\xEAgE"));

TEST(ShippedData, CapitalAccentedKeyDoesNotFindLiege) {
    PostcodeLookup lookup;
    lookup.load(shippedFile());
    // Walk every match there is, from every start: none of them may be Liège.
    for (int i = 0; i < lookup.list().count(); ++i) {
        if (!lookup.searchNext("LI\xC8GE")) {
            break;
        }
        ASSERT_NE(lookup.list().item(lookup.list().currentRow()), liege);
    }
    EXPECT_EQ(lookup.list().currentRow(), 0);
}

TEST(ShippedData, PostcodeKeyFindsTheRowsOfThatCode) {
    PostcodeLookup lookup;
    lookup.load(shippedFile());
    ASSERT_TRUE(lookup.searchNext("4000"));
    EXPECT_TRUE(lookup.list().sorted());
    EXPECT_EQ(lookup.list().item(lookup.list().currentRow()).substr(0, 4), "4000");
}

} // namespace
} // namespace kalvoro
