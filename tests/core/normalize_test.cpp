#include "core/normalize.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

using namespace std::string_literals;

namespace kalvoro {
namespace {

// The bytes the search folds, written out by hand (Windows-1252): everything else must pass
// through unchanged.
const std::map<unsigned char, unsigned char>& foldedBytes() {
    static const std::map<unsigned char, unsigned char> folded = [] {
        std::map<unsigned char, unsigned char> m;
        const std::string capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        const std::string smalls = "abcdefghijklmnopqrstuvwxyz";
        for (std::size_t i = 0; i < capitals.size(); ++i) {
            m[static_cast<unsigned char>(capitals[i])] = static_cast<unsigned char>(smalls[i]);
        }
        m[0xE0] = 'a'; // à
        m[0xE2] = 'a'; // â
        m[0xE7] = 'c'; // ç
        m[0xE8] = 'e'; // è
        m[0xE9] = 'e'; // é
        m[0xEA] = 'e'; // ê
        m[0xEE] = 'i'; // î
        m[0xF4] = 'o'; // ô
        m[0xFB] = 'u'; // û
        return m;
    }();
    return folded;
}

TEST(NormalizeTest, EveryByteValue) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const auto it = foldedBytes().find(byte);
        const unsigned char expected = it != foldedBytes().end() ? it->second : byte;
        const std::string in(1, static_cast<char>(byte));
        const std::string out = normalize(in);
        ASSERT_EQ(out.size(), 1u) << "byte " << b;
        EXPECT_EQ(static_cast<unsigned char>(out[0]), expected) << "byte 0x" << std::hex << b;
    }
}

TEST(NormalizeTest, LeavesOtherAccentedLettersAndAccentedCapitalsAlone) {
    // Capitals with accents and the small letters outside the nine are not folded: a key
    // with them matches only that same byte.
    const std::string untouched = "\xC0\xC2\xC7\xC8\xC9\xCA\xCE\xD4\xDB" // À Â Ç È É Ê Î Ô Û
                                  "\xE1\xE4\xEB\xEF\xF6\xF9\xFA\xFC"     // á ä ë ï ö ù ú ü
                                  "\xE3\xE5\xF1\xFF\x8A\x9A";            // ã å ñ ÿ Š š
    EXPECT_EQ(normalize(untouched), untouched);
}

TEST(NormalizeTest, FoldsAWholeTextByteForByte) {
    EXPECT_EQ(normalize("Li\xEAgE"s), "liege"s);
    EXPECT_EQ(normalize("FA\xC7"
                        "ADE \xE0 \xE7\xE2"s),
              "fa\xC7"
              "ade a ca"s);
    // Length stays, even with NUL bytes inside.
    EXPECT_EQ(normalize("A\0B\xE9"s), "a\0be"s);
    EXPECT_EQ(normalize(""s), ""s);
}

struct KeyCase {
    const char* key;
    bool numeric;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << '\'' << c.key << '\'';
}

class NumericKey : public testing::TestWithParam<KeyCase> {};

TEST_P(NumericKey, AsksForPostcodeOrderOnlyForUpToFourDigits) {
    EXPECT_EQ(isNumericKey(GetParam().key), GetParam().numeric) << "key '" << GetParam().key << "'";
}

// The empty key counts as numeric: none of its bytes is a non-digit. The search box never
// searches with an empty text, so this only pins the rule down.
const KeyCase keyCases[] = {
    {"1000", true},
    {"90", true},
    {"1", true},
    {"0000", true},
    {"9999", true},
    {"", true},
    {"12345", false},
    {"10000", false},
    {"10a", false},
    {"a10", false},
    {" 1000", false},
    {"1000 ", false},
    {"10 0", false},
    {"liege", false},
    {"-100", false},
    {"+100", false},
    {"1.5", false},
    {"\xB2", false},
    {"\xB9"
     "0",
     false},
};

INSTANTIATE_TEST_SUITE_P(Table, NumericKey, testing::ValuesIn(keyCases));

} // namespace
} // namespace kalvoro
