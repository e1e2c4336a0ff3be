#include "core/normalize.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace kalvoro {
namespace {

// ---- Folding: what a typed text becomes ------------------------------------------------------

struct FoldCase {
    const char* name;
    std::string typed; // Windows-1252
    std::string key;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const FoldCase& c, std::ostream* os) {
    *os << c.name;
}

class Folding : public testing::TestWithParam<FoldCase> {};

TEST_P(Folding, GivesTheKeyByteForByte) {
    EXPECT_EQ(normalize(GetParam().typed), GetParam().key);
}

const FoldCase foldCases[] = {
    {"PlainWordStays", "gent"s, "gent"s},
    {"CapitalsBecomeSmall", "BRUSSEL"s, "brussel"s},
    {"MixedCase", "sInT-nIkLaAs"s, "sint-niklaas"s},
    {"GraveAndAcuteAndCircumflexE", "\xE8\xE9\xEA"s, "eee"s},           // è é ê
    {"Liege", "Li\xE8ge"s, "liege"s},                                   // Liège
    {"AccentsAfterCapitals", "LI\xE9GE"s, "liege"s},                    // LIéGE
    {"CircumflexA", "ch\xE2teau"s, "chateau"s},                         // château
    {"GraveA", "\xE0 la"s, "a la"s},                                    // à la
    {"Cedilla", "fa\xE7ons"s, "facons"s},                               // façons
    {"CircumflexIOU", "\xEEle h\xF4tel fl\xFBte"s, "ile hotel flute"s}, // île hôtel flûte
    // Capitals with accents are no ASCII capitals: they stay, and match only themselves.
    {"AccentedCapitalsStay",
     "LI\xC8GE \xC9"
     "CAUSSINNES"s,
     "li\xC8ge \xC9"
     "caussinnes"s},
    // Only nine small letters fold: the others with accents stay.
    {"OtherAccentsStay", "l\xFCttich \xE4 \xEB \xEF \xF6 \xF9 \xFA \xE1 \xF1 \xFF"s,
     "l\xFCttich \xE4 \xEB \xEF \xF6 \xF9 \xFA \xE1 \xF1 \xFF"s},
    {"LigaturesAndCaronStay", "\x9C\x8C\x8A\x9A\xC6\xE6"s, "\x9C\x8C\x8A\x9A\xC6\xE6"s},
    {"DigitsBlanksAndPunctuationStay", "1000    B-1.2,'()/ \t"s, "1000    b-1.2,'()/ \t"s},
    {"ControlBytesAndNulStay", "\x01\x7F\x80\x81\x8D\x8F\x90\x9D\xA0\0Z"s,
     "\x01\x7F\x80\x81\x8D\x8F\x90\x9D\xA0\0z"s},
    {"EmptyText", ""s, ""s},
};

INSTANTIATE_TEST_SUITE_P(Table, Folding, testing::ValuesIn(foldCases),
                         [](const testing::TestParamInfo<FoldCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- Matching: which texts find the same rows --------------------------------------------------

TEST(Normalize, SpellingsOfOneNameGiveOneKey) {
    // Case is ignored for A to Z and é, è, ê fold to e: all of these find Liège.
    const std::vector<std::string> liege = {"liege"s, "LIEGE"s, "Li\xE8ge"s, "li\xE9Ge"s,
                                            "Li\xEAgE"s};
    for (const std::string& typed : liege) {
        EXPECT_EQ(normalize(typed), normalize("Li\xE8ge"s)) << typed;
    }
}

TEST(Normalize, TextsThatDifferInMoreThanCaseOrTheNineAccentsStayApart) {
    const std::pair<std::string, std::string> apart[] = {
        {"liege"s, "LI\xC8GE"s},     // an accented capital
        {"luttich"s, "l\xFCttich"s}, // ü
        {"aalst"s, "\xE4\x61lst"s},  // ä
        {"oe"s, "\x9C"s},            // œ is no "oe"
        {"a"s, "\xE1"s},             // á
        {"1000"s, "1000 "s},         // a blank counts
    };
    for (const auto& [a, b] : apart) {
        EXPECT_NE(normalize(a), normalize(b)) << a << " / " << b;
    }
}

TEST(Normalize, EveryByteKeepsItsPlaceAndFoldingTwiceChangesNothing) {
    // Over all 256 bytes: one byte in, one byte out; a folded byte never folds again; and a
    // byte that changes becomes a small ASCII letter.
    std::string everyByte;
    for (int b = 0; b < 256; ++b) {
        everyByte += static_cast<char>(b);
    }
    const std::string key = normalize(everyByte);
    ASSERT_EQ(key.size(), everyByte.size());
    EXPECT_EQ(normalize(key), key);
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (key[i] != everyByte[i]) {
            EXPECT_TRUE(key[i] >= 'a' && key[i] <= 'z') << "byte " << i;
        }
    }
}

// ---- Which keys ask for postcode order ---------------------------------------------------------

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
