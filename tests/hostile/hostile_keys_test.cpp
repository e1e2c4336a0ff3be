// Search texts that no one types on purpose: very long, all blanks, control bytes, bytes that
// are no Windows-1252 character, UTF-8. The search must find only rows that really begin with
// the text at the compared column, and never look past the end of a row.

#include "hostile_support.h"

#include "core/postcodelookup.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using hostile::TempFolder;
using kalvoro::PostcodeLookup;
using std::string;
using std::vector;

// The rows that repeated searches for the text visit, from no current row on, until the
// search comes back round or finds nothing. A first search puts the list in the order the
// text asks for, as a change of order makes row 0 current and keeps it out of that walk.
vector<string> rowsVisited(PostcodeLookup& lookup, const string& text) {
    lookup.searchNext(text);
    lookup.list().setCurrentRow(-1);
    vector<string> visited;
    std::set<int> seen;
    while (lookup.searchNext(text) && seen.insert(lookup.list().currentRow()).second) {
        visited.emplace_back(lookup.list().item(lookup.list().currentRow()));
    }
    return visited;
}

// ---------------------------------------------------------------------------------------------
// Rows are kept back to back in one buffer, line breaks squeezed out: a compare that runs
// past the end of a row reads the start of the next one. These files put exactly the bytes
// that would complete a match right after a row that is too short.

TEST(RowBounds, NameKeyDoesNotRunIntoTheNextRow) {
    const TempFolder folder;
    PostcodeLookup lookup;
    // In the buffer: "1000    Li" "ege    x" "9000    Gent" — "Li" + "ege" reads as "Liege".
    hostile::loadBytes(lookup, folder, "1000    Li\r\nege    x\r\n9000    Gent\r\n");
    EXPECT_EQ(rowsVisited(lookup, "liege"), vector<string>{});
    EXPECT_EQ(rowsVisited(lookup, "li"), vector<string>{"1000    Li"});
    // Shorter than the name column: the row has no name, not even an empty one to compare.
    EXPECT_EQ(rowsVisited(lookup, "ege"), vector<string>{});
}

TEST(RowBounds, PostcodeKeyDoesNotRunIntoTheNextRow) {
    const TempFolder folder;
    PostcodeLookup lookup;
    // Postcode order puts "0" first, right before "00    Z": together "000    Z".
    hostile::loadBytes(lookup, folder, "00    Z\r\n9999    Eind\r\n0\r\n");
    EXPECT_EQ(rowsVisited(lookup, "000"), vector<string>{});
    EXPECT_EQ(rowsVisited(lookup, "0"), (vector<string>{"0", "00    Z"}));
    EXPECT_EQ(lookup.list().item(0), "0");
}

TEST(RowBounds, KeyLongerThanEveryRowFindsNothingAndMovesNothing) {
    const TempFolder folder;
    PostcodeLookup lookup;
    hostile::loadBytes(lookup, folder, "1000    Aa\r\n2000    Aaa\r\n3000    A\r\n");
    ASSERT_TRUE(lookup.searchNext("aaa"));
    const int row = lookup.list().currentRow();
    EXPECT_FALSE(lookup.searchNext(string(1u << 20, 'a'))); // a megabyte
    EXPECT_EQ(lookup.list().currentRow(), row);
    EXPECT_FALSE(lookup.searchNext("aaaa"));
    EXPECT_EQ(lookup.list().currentRow(), row);
}

TEST(RowBounds, NulInTheKeyNeverMatchesTheEndOfARow) {
    const TempFolder folder;
    PostcodeLookup lookup;
    hostile::loadBytes(lookup, folder, "1000    Li\r\n2000    Li\r\n");
    EXPECT_EQ(rowsVisited(lookup, string("li\0", 3)), vector<string>{});
    EXPECT_EQ(rowsVisited(lookup, string("\0", 1)), vector<string>{});
}

// ---------------------------------------------------------------------------------------------
// Long and blank texts.

TEST(LongKeys, NameOfAHundredThousandBytesIsFoundWholeAndNotOneByteMore) {
    const TempFolder folder;
    const string name(100'000, 'e');
    PostcodeLookup lookup;
    hostile::loadBytes(lookup, folder,
                       "1000    Aalst\r\n2000    " + name + "\r\n3000    " + name.substr(1) +
                           "\r\n");
    // Upper case and é in the key fold to the e of the row.
    string key(100'000, 'E');
    key[50'000] = '\xE9';
    EXPECT_EQ(rowsVisited(lookup, key), vector<string>{"2000    " + name});
    EXPECT_EQ(rowsVisited(lookup, key + "e"), vector<string>{});
    EXPECT_EQ(rowsVisited(lookup, key.substr(1)).size(), 2u);
}

struct BlankKey {
    const char* name;
    string key;
    vector<string> found;
};

void PrintTo(const BlankKey& key, std::ostream* out) {
    *out << key.name;
}

class BlankKeys : public testing::TestWithParam<BlankKey> {};

// Blanks are bytes like any other: they find names that begin with blanks, and nothing in a
// well-formed row.
TEST_P(BlankKeys, MatchOnlyNamesThatBeginWithThem) {
    const TempFolder folder;
    PostcodeLookup lookup;
    hostile::loadBytes(lookup, folder,
                       "1000    Brussel\r\n1000        Z\r\n 1000   X\r\n1000\t\t\t\tTab\r\n"
                       "1000    \r\n1000   \r\n");
    EXPECT_EQ(rowsVisited(lookup, GetParam().key), GetParam().found);
    EXPECT_FALSE(lookup.list().sorted());
}

INSTANTIATE_TEST_SUITE_P(
    Blanks, BlankKeys,
    testing::Values(BlankKey{"One", " ", {"1000        Z"}},
                    BlankKey{"Four", "    ", {"1000        Z"}}, BlankKey{"Five", "     ", {}},
                    BlankKey{"Thousand", string(1000, ' '), {}},
                    BlankKey{"LeadingBlankBeforeCode", " 1000", {}}, BlankKey{"Tab", "\t", {}}),
    [](const testing::TestParamInfo<BlankKey>& info) { return string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Every byte value as a key.

// The rows of the byte table file: one row "1000    <b>x" for each byte b that a row can hold.
vector<unsigned char> rowBytes() {
    vector<unsigned char> bytes;
    for (int b = 0x01; b <= 0xFF; ++b) {
        if (b != '\r' && b != '\n') {
            bytes.push_back(static_cast<unsigned char>(b));
        }
    }
    return bytes;
}

string byteRow(unsigned char b) {
    return string("1000    ") + static_cast<char>(b) + "x";
}

// The bytes that a key byte must find: itself, its other case for A to Z, and the accented
// small letters that fold to the same plain letter. Capitals with accents fold to nothing.
std::set<unsigned char> bytesFoundBy(unsigned char key) {
    static const vector<string> classes = {"aA\xE0\xE2", "cC\xE7", "eE\xE8\xE9\xEA",
                                           "iI\xEE",     "oO\xF4", "uU\xFB"};
    if (key == '\r' || key == '\n') {
        return {}; // no row holds a line break
    }
    for (const string& c : classes) {
        if (c.find(static_cast<char>(key)) != string::npos) {
            return std::set<unsigned char>(c.begin(), c.end());
        }
    }
    if ((key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z')) {
        return {static_cast<unsigned char>(key | 0x20), static_cast<unsigned char>(key & ~0x20)};
    }
    return {key};
}

TEST(EveryByteKey, FindsExactlyTheRowsThatFoldToIt) {
    const TempFolder folder;
    string file;
    for (unsigned char b : rowBytes()) {
        file += byteRow(b) + "\r\n";
    }
    PostcodeLookup lookup;
    hostile::loadBytes(lookup, folder, file);
    ASSERT_EQ(lookup.list().count(), 253);

    for (int k = 0x01; k <= 0xFF; ++k) {
        const auto key = static_cast<unsigned char>(k);
        SCOPED_TRACE(testing::Message() << "key byte 0x" << std::hex << k);
        std::set<unsigned char> found;
        for (const string& row : rowsVisited(lookup, string(1, static_cast<char>(key)) + "x")) {
            ASSERT_EQ(row.size(), 10u);
            found.insert(static_cast<unsigned char>(row[8]));
        }
        EXPECT_EQ(found, bytesFoundBy(key));
        EXPECT_FALSE(lookup.list().sorted());
    }
}

TEST(EveryByteKey, SpotChecksOfTheFold) {
    // Plain examples of the table above, so that a slip in it cannot hide one in the search.
    EXPECT_EQ(bytesFoundBy('e'), (std::set<unsigned char>{'E', 'e', 0xE8, 0xE9, 0xEA}));
    EXPECT_EQ(bytesFoundBy(0xC9), (std::set<unsigned char>{0xC9})); // É stays É
    EXPECT_EQ(bytesFoundBy(0xEB), (std::set<unsigned char>{0xEB})); // ë is not folded
    EXPECT_EQ(bytesFoundBy('Q'), (std::set<unsigned char>{'q', 'Q'}));
    EXPECT_EQ(bytesFoundBy(0x81), (std::set<unsigned char>{0x81}));
}

// ---------------------------------------------------------------------------------------------
// Texts in the wrong encoding or with bytes that Windows-1252 leaves unassigned.

struct ForeignKey {
    const char* name;
    string key;
    vector<string> found;
};

void PrintTo(const ForeignKey& key, std::ostream* out) {
    *out << key.name;
}

class ForeignKeys : public testing::TestWithParam<ForeignKey> {};

TEST_P(ForeignKeys, MatchByteForByteOnly) {
    const TempFolder folder;
    PostcodeLookup lookup;
    hostile::loadBytes(
        lookup, folder,
        "4000    Li\xE8ge\r\n4000    Li\xC3\xA8ge\r\n1000    \x81\x8D\x8F\x90\x9D\r\n"
        "1000    \xEF\xBB\xBF"
        "Brussel\r\n");
    EXPECT_EQ(rowsVisited(lookup, GetParam().key), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, ForeignKeys,
    testing::Values(
        // "Liège" typed as UTF-8 finds only the row that holds those same bytes.
        ForeignKey{"Utf8", "Li\xC3\xA8ge", {"4000    Li\xC3\xA8ge"}},
        ForeignKey{"Windows1252", "li\xE8ge", {"4000    Li\xE8ge"}},
        ForeignKey{"Unassigned", "\x81\x8D\x8F\x90\x9D", {"1000    \x81\x8D\x8F\x90\x9D"}},
        ForeignKey{"UnassignedPart", "\x81\x8D\x8F\x9D", {}},
        ForeignKey{"ByteOrderMark",
                   "\xEF\xBB\xBF",
                   {"1000    \xEF\xBB\xBF"
                    "Brussel"}},
        ForeignKey{"Utf16", string("L\0i\0", 4), {}}),
    [](const testing::TestParamInfo<ForeignKey>& info) { return string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// An empty list: a search finds nothing and raises nothing, whatever the text.

TEST(EmptyList, HostileKeysFindNothingAndRaiseNothing) {
    const TempFolder folder;
    PostcodeLookup lookup;
    hostile::loadBytes(lookup, folder,
                       string("\0"
                              "1000    Brussel\r\n",
                              18));
    ASSERT_EQ(lookup.list().count(), 0);
    for (const string& key : {string("liege"), string("1000"), string(1u << 16, ' '),
                              string("\xFF\x81"), string("\0", 1)}) {
        EXPECT_NO_THROW(EXPECT_FALSE(lookup.searchNext(key)));
        EXPECT_EQ(lookup.list().currentRow(), -1);
    }
}

} // namespace
