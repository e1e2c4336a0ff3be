// The two orders of the rows: the file's, and postcode order, which must be exactly the
// collation's order of whole rows, whatever the rows.

#include "core/collation.h"
#include "core/postcodelist.h"
#include "reference.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace kalvoro {
namespace {

std::vector<std::string> comparisonSorted(const std::vector<std::string>& rows,
                                          const std::vector<std::uint8_t>& ranks = {}) {
    return reference::inPostcodeOrder(rows, ranks);
}

std::vector<std::string> nameSorted(std::vector<std::string> rows) {
    std::sort(rows.begin(), rows.end(), [](const std::string& a, const std::string& b) {
        return compareNameOrder(a, b) < 0;
    });
    return rows;
}

std::vector<std::string> inPostcodeOrder(const std::vector<std::string>& rows,
                                         const PostcodeRanks& ranks = {}) {
    const RowStore store = RowStore::fromText(test::fileText(rows));
    std::vector<std::string> ordered;
    for (const std::uint32_t i : postcodeOrder(store, ranks)) {
        ordered.emplace_back(store[i]);
    }
    return ordered;
}

struct OrderCase {
    const char* name;
    std::vector<std::string> rows;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class PostcodeOrder : public testing::TestWithParam<OrderCase> {};

// Each case in the order given, in name order (the data file's order, where the runs of one
// code need no sorting) and reversed.
TEST_P(PostcodeOrder, MatchesTheComparisonSort) {
    const std::vector<std::string>& rows = GetParam().rows;
    const std::vector<std::string> expected = comparisonSorted(rows);
    EXPECT_EQ(inPostcodeOrder(rows), expected) << "as given";
    const std::vector<std::string> named = nameSorted(rows);
    EXPECT_EQ(inPostcodeOrder(named), expected) << "in name order";
    EXPECT_EQ(inPostcodeOrder(std::vector<std::string>(named.rbegin(), named.rend())), expected)
        << "in reverse name order";
}

const OrderCase orderCases[] = {
    {"WellFormed",
     {"9300    Aalst", "1000    Brussel", "9000    Gent", "4000    Li\xE8ge", "1000    Anderlecht",
      "1000    Brussel"}},
    {"EmptyRowsFirst", {"1000    Brussel", "", "9000    Gent", ""}},
    {"ShortRows",
     {"1", "10", "100", "1000", "1000 ", "1000  ", "1000   ", "1000    ", "1000    a", "999", "0",
      " ", "1000\t"}},
    {"CodeAgainstLongerRowsWithoutBlanks",
     {"1000    Brussel", "10000   Brussel", "1000a   Brussel", "1000-   Brussel",
      "1000\t   Brussel", "100     Brussel", "1000     Brussel", "1000   \tBrussel"}},
    {"LettersInTheCode",
     {"abcd    x", "ABCD    x", "Abcd    x", "10a0    x", "10A0    x", "e000    x", "E000    x",
      "\xE9"
      "000    x",
      "\xC9"
      "000    x",
      "9999    x", "0000    x"}},
    {"AccentsTieWithTheirLetterThenGoByBytes",
     {"1000    \xC9ghez\xE9"
      "e",
      "1000    eghezee", "1000    EGHEZEE", "1000    Eghezee",
      "1000    \xE9ghez\xE9"
      "e",
      "1000    Elsene", "1000    Aalst"}},
    {"SeparatorLettersFoldLikeNames",
     {"1000  e Gent", "1000  E Gent", "1000  \xE9 Gent", "1000  e Aalst", "1000  E Aalst",
      "1000    Gent"}},
    {"HighAndControlBytes",
     {"\x01", "\x7F", "\x80", "\xA0", "\xFF", "1000    \x01", "1000    \xFF", "\t1000    x",
      "\xFF\xFF\xFF\xFF    x", "1000    \xDF", "1000    s", "1000    S", "1000    \x9A"}},
    {"NamesSharingALongPrefix",
     {"1000    Sint-Jans-Molenbeek", "1080    Sint-Jans-Molenbeek", "1000    Sint-Jans-Molenbeel",
      "1000    Sint-Jans-Molenbee", "1000    SINT-JANS-MOLENBEEK",
      "1000    Sint-Jans-Molenb\xE9"
      "ek"}},
    // One code's rows in name order but for one pair, told apart at different places: the
    // first letters, the eighth, past the eighth, by length alone, by a letter after one that
    // weighs the same as its accented form, by case alone.
    {"OutOfPlaceByAFirstLetter",
     {"1000    Aalst", "1000    Gent", "1000    Brussel", "1000    Zele"}},
    {"OutOfPlaceByTheEighthLetter",
     {"1000    Aalst", "1000    Gentbrug", "1000    Gentbruf", "1000    Zele"}},
    {"OutOfPlaceByTheNinthLetter",
     {"1000    Aalst", "1000    Gentbrugh", "1000    Gentbrugge", "1000    Zele"}},
    {"OutOfPlaceByLength", {"1000    Aalst", "1000    Gent", "1000    Gen", "1000    Zele"}},
    {"OutOfPlaceByALetterAfterAnAccent",
     {"1000    Aalst", "1000    D\xE9zel", "1000    Deber", "1000    Zele"}},
    {"OutOfPlaceByCase", {"1000    Aalst", "1000    gent", "1000    Gent", "1000    Zele"}},
    {"Duplicates", {"1000    a", "1000    a", "", "", "x", "x", "1000    a"}},
    {"NothingButOddRows", {"z", "a", "Z", "A", "\xC0", "-", "'s Gravenwezel", "zz", "a\t"}},
    {"NoRows", {}},
};

INSTANTIATE_TEST_SUITE_P(Table, PostcodeOrder, testing::ValuesIn(orderCases),
                         [](const testing::TestParamInfo<OrderCase>& info) {
                             return std::string(info.param.name);
                         });

// Many rows drawn from bytes that collide in the collation, so that the groups, the rows
// merged between them and the ties inside them all occur at once.
TEST(PostcodeOrder, MatchesTheComparisonSortOnMixedRows) {
    const std::string alphabet = "019 \teE\xE9\xC9"
                                 "aA-\xFF";
    std::mt19937 random(11);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    std::vector<std::string> rows;
    for (int i = 0; i < 3000; ++i) {
        std::string row;
        if (percent(random) < 70) {
            row = std::to_string(1000 + percent(random) % 7) + "    ";
        }
        for (int n = percent(random) % 12; n > 0; --n) {
            row += alphabet[pick(random)];
        }
        rows.push_back(row);
    }
    const std::vector<std::string> expected = comparisonSorted(rows);
    EXPECT_EQ(inPostcodeOrder(rows), expected) << "as drawn";
    EXPECT_EQ(inPostcodeOrder(nameSorted(rows)), expected) << "in name order";
}

// A long list of few codes, many rows each: in name order, and with one code's rows out of
// order in one place only, far into the list, beside rows without a code near both ends.
TEST(PostcodeOrder, MatchesTheComparisonSortAcrossTheMiddleOfALongList) {
    constexpr int count = 100000;
    constexpr int codes = 37;
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i) {
        std::string number = std::to_string(1000000 + i);
        rows.push_back(std::to_string(1000 + i % codes) + "    Plaats " + number.substr(1));
    }
    EXPECT_EQ(inPostcodeOrder(rows), comparisonSorted(rows)) << "in name order";

    // Code 1000's last row before the middle and its first after it swap places in the
    // order, while each half stays in order; and some rows without a code on either side.
    std::vector<std::string> crossed = rows;
    const int lastBefore = (count / 2 - 1) / codes * codes;
    crossed[lastBefore] = "1000    Zonnebeke";
    crossed[lastBefore + codes] = "1000    Aalst";
    crossed[10] = "zz";
    crossed[count - 10] = "aa";
    EXPECT_EQ(inPostcodeOrder(crossed), comparisonSorted(crossed)) << "crossed at the middle";
}

// The main place first under its code: ranks reorder the rows of one code only, names in
// order within a rank, whatever order the file has them in; codes stay ascending and together,
// and rows without a code stay where the collation puts them.
TEST(PostcodeOrder, RanksOrderTheRowsOfOneCodeOnly) {
    const std::vector<std::string> rows = {"4020    Bressoux",
                                           "1000    Brussel",
                                           "1000    Bruxelles",
                                           "4020    Li\xE8ge",
                                           "4020    L\xFCttich",
                                           "4020    Luik",
                                           "4020    Wandre",
                                           "9000    Gand",
                                           "9000    Gent",
                                           "4020",
                                           "zz"};
    const PostcodeRanks ranks = {2, 1, 0, 1, 0, 2, 2, 2, 2, 0, 0};
    const std::vector<std::string> expected = {"1000    Bruxelles",
                                               "1000    Brussel",
                                               "4020",
                                               "4020    L\xFCttich",
                                               "4020    Li\xE8ge",
                                               "4020    Bressoux",
                                               "4020    Luik",
                                               "4020    Wandre",
                                               "9000    Gand",
                                               "9000    Gent",
                                               "zz"};
    EXPECT_EQ(inPostcodeOrder(rows, ranks), expected);
    EXPECT_EQ(comparisonSorted(rows, ranks), expected) << "the model";
    std::vector<std::string> reversed(rows.rbegin(), rows.rend());
    EXPECT_EQ(inPostcodeOrder(reversed, PostcodeRanks(ranks.rbegin(), ranks.rend())), expected)
        << "in reverse name order";
    EXPECT_EQ(inPostcodeOrder(rows, {2, 1, 0}), comparisonSorted(rows, {2, 1, 0}))
        << "fewer ranks than rows";
}

// Random ranks over the mixed rows: the same as the model's order.
TEST(PostcodeOrder, RanksMatchTheComparisonSortOnMixedRows) {
    const std::string alphabet = "019 \teE\xE9\xC9"
                                 "aA-\xFF";
    std::mt19937 random(12);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    std::vector<std::string> rows;
    PostcodeRanks ranks;
    for (int i = 0; i < 2000; ++i) {
        std::string row;
        if (percent(random) < 80) {
            row = std::to_string(1000 + percent(random) % 5) + "    ";
        }
        for (int n = percent(random) % 6; n > 0; --n) {
            row += alphabet[pick(random)];
        }
        rows.push_back(row);
        ranks.push_back(static_cast<std::uint8_t>(percent(random) % 3));
    }
    EXPECT_EQ(inPostcodeOrder(rows, ranks), comparisonSorted(rows, ranks));
}

TEST(PostcodeList, NameOrderIsTheFileOrderAndPostcodeOrderIsMadeOnce) {
    const std::vector<std::string> rows = {"9300    Aalst", "1000    Brussel", "9000    Gent"};
    const PostcodeList list(RowStore::fromText(test::fileText(rows)));
    EXPECT_EQ(list.order(SortOrder::Name), (RowOrder{0, 1, 2}));
    const RowOrder& byPostcode = list.order(SortOrder::Postcode);
    EXPECT_EQ(byPostcode, (RowOrder{1, 2, 0}));
    EXPECT_EQ(&list.order(SortOrder::Postcode), &byPostcode) << "made again";
    EXPECT_EQ(list.order(SortOrder::Name), (RowOrder{0, 1, 2}));
}

// New ranks make postcode order again.
TEST(PostcodeList, RanksRemakePostcodeOrder) {
    const std::vector<std::string> rows = {"9000    Gand", "9000    Gent", "1000    Brussel"};
    PostcodeList list(RowStore::fromText(test::fileText(rows)));
    EXPECT_EQ(list.order(SortOrder::Postcode), (RowOrder{2, 0, 1}));
    list.setPostcodeRanks({1, 0, 0});
    EXPECT_EQ(list.order(SortOrder::Postcode), (RowOrder{2, 1, 0}));
    EXPECT_EQ(list.order(SortOrder::Name), (RowOrder{0, 1, 2}));
}

} // namespace
} // namespace kalvoro
