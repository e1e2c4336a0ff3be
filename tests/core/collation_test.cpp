/*
 * Checks the sort order of Windows-1252 texts: letters are compared first by a weight for each
 * byte, and raw bytes settle what is still tied. Two tables of pairs run through parameterized
 * tests, one for the comparison of plain texts and one for the order of whole rows by name. A
 * fixed set of awkward texts, made afresh for each test that uses it, feeds the checks that must
 * hold for every pair or triple, such as transitivity. The remaining tests look at the weight
 * table itself and at the reduction of a name to its letters.
 */
#include "core/collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace kalvoro {
namespace {

// `before` must sort strictly ahead of `after`; a pair that compares equal fails. `why` is the
// text a failure shows.
struct OrderCase {
    std::string before;
    std::string after;
    const char* why;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.why;
}

class CollationOrder : public testing::TestWithParam<OrderCase> {};

// Both directions are tried, and the results must be exactly -1 and 1, not just of the right sign.
TEST_P(CollationOrder, PutsTheFirstBeforeTheSecond) {
    const OrderCase& c = GetParam();
    EXPECT_EQ(collation::compare(c.before, c.after), -1) << c.why;
    EXPECT_EQ(collation::compare(c.after, c.before), 1) << c.why;
}

// Some literals are split after an escape because \x takes every hex digit that follows: in "\xE9"
// "e" the last letter would otherwise join the escape. In the pair "aalter" and "AALTRE" raw bytes
// would put the capitals first ('A' is 0x41, 'a' 0x61), but e against r in fifth place decides
// before bytes count.
const OrderCase orderCases[] = {
    {"Aalst", "Aarschot", "plain letters"},
    {"Aals", "Aalst", "a beginning comes first"},
    {"", "a", "the empty text comes first"},
    {"aalter", "AALTRE", "case does not count before the tie"},
    {"Aalst",
     "\xC9ghez\xE9"
     "e",
     "accented capital weighs as its letter: a < e"},
    {"\xC9ghez\xE9"
     "e",
     "Elsene", "accented capital weighs as its letter: eg < el"},
    {"Li\xE8ge", "Lier", "è weighs as e"},
    {"Lo\xEBnhout", "Lokeren", "ë weighs as e"},
    {"Ost\xF8", "Ostz", "ø weighs as o"},
    {"Gro\xDF", "Grot", "ß weighs as s"},
    {"\xC6x", "Bx", "Æ weighs as a"},
    {" x", "'s Gravenwezel", "blank before punctuation"},
    {"'s Gravenwezel", "0", "punctuation before digits"},
    {"9", "A", "digits before letters"},
    {"9", "\xC0", "digits before accented letters"},
    {"\xA0", "a", "other high bytes before letters"},
    {"AALST", "aalst", "a tie of letters goes by raw bytes: 'A' < 'a'"},
    {"Liege", "Li\xE8ge", "a tie of letters goes by raw bytes: 'e' < 'è'"},
    {"LI\xC8GE", "Li\xE8ge", "a tie of letters goes by raw bytes: 'I' < 'i'"},
    {"1000    Brussel", "1020    Laken", "whole rows: by postcode"},
    {"4000    Li\xE8ge", "4000    Luik", "whole rows: one postcode, by name"},
    {"", "1000    Brussel", "empty rows before all others"},
};

// No name function is given, so the cases are numbered by their place in the table, from 0;
// inserting a row renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Table, CollationOrder, testing::ValuesIn(orderCases));

// Texts that tie on letters in many ways, with accents, case, punctuation and prefixes.
std::vector<std::string> sample() {
    // The s suffix keeps NUL bytes: "a\0"s has two bytes, where a plain literal would end at the
    // NUL and repeat "a". NUL weighs the same as the end of a text, so "a" and "a\0" tie on
    // weights and only the later step can tell them apart.
    return {""s,
            "a"s,
            "A"s,
            "\xE0"s,
            "\xC0"s,
            "aa"s,
            "Aa"s,
            "a\xE0"s,
            "ab"s,
            "e"s,
            "\xE9"s,
            "\xC9"s,
            "\xEB"s,
            "Liege"s,
            "LIEGE"s,
            "Li\xE8ge"s,
            "Li\xE9ge"s,
            "LI\xC8GE"s,
            "Lier"s,
            "Lie"s,
            "Lie "s,
            "Lie-"s,
            "1000    Brussel"s,
            "1000    brussel"s,
            "1000    Brussel "s,
            "1000"s,
            "0999    Z"s,
            "9999"s,
            "\x01"s,
            "\xFF"s,
            "\xFFx"s,
            "y"s,
            "\xFD"s,
            "z"s,
            "\x9E"s,
            " "s,
            "\t"s,
            "\0"s,
            "a\0"s};
}

// Tries every pair and every triple of the sample. ASSERT stops at the first breach, as one wrong
// weight could otherwise fail thousands of times.
TEST(Collation, IsAStrictTotalOrder) {
    const std::vector<std::string> texts = sample();
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            const int ab = collation::compare(a, b);
            ASSERT_EQ(ab, -collation::compare(b, a)) << "not antisymmetric";
            // Zero is allowed for identical bytes only; the sorting test below relies on this,
            // since tied texts could end up in either order.
            ASSERT_EQ(ab == 0, a == b) << "different texts compare equal, or a text unequal";
            for (const std::string& c : texts) {
                // Only chains of a < b < c are looked at; the reverse chains come up when the
                // loops reach the same texts in the opposite order.
                if (ab < 0 && collation::compare(b, c) < 0) {
                    ASSERT_LT(collation::compare(a, c), 0) << "not transitive";
                }
            }
        }
    }
}

TEST(Collation, LettersDecideBeforeBytes) {
    // Wherever step 1 already decides, the whole comparison agrees with it.
    const std::vector<std::string> texts = sample();
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            const int letters = collation::compareLetters(a, b);
            // Zero means the letters tie, as in "Liege" and "Li\xE8ge"; such pairs are passed over
            // because raw bytes decide them.
            if (letters != 0) {
                EXPECT_EQ(collation::compare(a, b), letters);
            }
        }
    }
}

TEST(Collation, SortingDoesNotDependOnTheInputOrder) {
    std::vector<std::string> texts = sample();
    const auto less = [](const std::string& a, const std::string& b) {
        return collation::compare(a, b) < 0;
    };
    std::sort(texts.begin(), texts.end(), less);
    const std::vector<std::string> first = texts;
    // A fixed seed, so that a failure comes back on the next run.
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        std::shuffle(texts.begin(), texts.end(), random);
        // A stable sort leaves tied texts in their shuffled order, so two different texts that
        // compare equal would show as a changed result.
        std::stable_sort(texts.begin(), texts.end(), less);
        EXPECT_EQ(texts, first);
    }
}

struct WeightCase {
    unsigned char byte;
    char letter;
};

// A ligature weighs as its first letter alone: 0xC6 (Æ) as a, 0x8C (Œ) as o.
TEST(Collation, LettersWeighAsTheirPlainSmallLetter) {
    const WeightCase cases[] = {
        {'A', 'a'},  {'Z', 'z'},  {0xC0, 'a'}, {0xE4, 'a'}, {0xC6, 'a'}, {0xE6, 'a'}, {0xC7, 'c'},
        {0xE7, 'c'}, {0xC9, 'e'}, {0xE9, 'e'}, {0xEB, 'e'}, {0xCF, 'i'}, {0xEE, 'i'}, {0xF1, 'n'},
        {0xD6, 'o'}, {0xF4, 'o'}, {0xF8, 'o'}, {0x8C, 'o'}, {0x9C, 'o'}, {0xDF, 's'}, {0x8A, 's'},
        {0xDC, 'u'}, {0xFB, 'u'}, {0xFD, 'y'}, {0xFF, 'y'}, {0x9F, 'y'}, {0x9E, 'z'},
    };
    for (const WeightCase& c : cases) {
        // The cast on `letter` keeps the index from being negative where char is signed. `byte` is
        // written as an int because a stream would print an unsigned char as a character, not as
        // hex digits.
        EXPECT_EQ(collation::weight[c.byte],
                  collation::weight[static_cast<unsigned char>(c.letter)])
            << "byte 0x" << std::hex << int(c.byte);
    }
}

TEST(Collation, OnlyNulWeighsZeroAndLettersWeighAboveEverythingElse) {
    // 0 is kept for "no more bytes", so that a beginning sorts before the longer text; NUL,
    // which ends the text, weighs the same.
    EXPECT_EQ(collation::weight[0], 0);
    // Marks each byte that shares its weight with one of a to z, so capitals and accented letters
    // are found from the table itself: 'A' and 0xC0 are marked through 'a'. What stays unmarked,
    // such as '9', must weigh more than 0 and less than 'a'.
    std::vector<bool> letter(256, false);
    for (int b = 'a'; b <= 'z'; ++b) {
        for (int other = 1; other < 256; ++other) {
            if (collation::weight[other] == collation::weight[b]) {
                letter[other] = true;
            }
        }
    }
    for (int b = 1; b < 256; ++b) {
        EXPECT_NE(collation::weight[b], 0) << "byte " << b;
        if (!letter[b]) {
            EXPECT_LT(collation::weight[b], collation::weight['a']) << "byte " << b;
        }
    }
}

// Whole rows: a postcode, blanks and a name, where the name may be absent.
struct NameOrderCase {
    std::string before;
    std::string after;
    const char* why;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const NameOrderCase& c, std::ostream* os) {
    *os << c.why;
}

class NameOrder : public testing::TestWithParam<NameOrderCase> {};

// Only the sign counts here, unlike the test of compare, which wants -1 and 1.
TEST_P(NameOrder, PutsTheFirstBeforeTheSecond) {
    const NameOrderCase& c = GetParam();
    EXPECT_LT(compareNameOrder(c.before, c.after), 0) << c.why;
    EXPECT_GT(compareNameOrder(c.after, c.before), 0) << c.why;
}

// "4000    Li\xE8ge" comes before "2500    Lier" although its code is higher: è weighs as e, so
// the names tie up to the fourth letter, where g is before r. The postcode has a say only when the
// letters of the names tie, as with the two rows for Aalst.
const NameOrderCase nameOrderCases[] = {
    {"9300    Aalst", "1000    Brussel", "by name, whatever the codes"},
    {"3800    Aalst", "9300    Aalst", "one name: by postcode"},
    {"4000    Li\xE8ge", "2500    Lier", "accents weigh as their letter"},
    {"4000    Liege", "4000    Li\xE8ge", "a tie goes by raw bytes"},
    {"2970    's Gravenwezel", "9420    Aaigem", "punctuation before letters"},
    {"1000", "1000    Brussel", "a row without a name first"},
};

INSTANTIATE_TEST_SUITE_P(Table, NameOrder, testing::ValuesIn(nameOrderCases));

// Names with the same letters differ only in case, accents, blanks or punctuation: the test of
// a near-duplicate name under one code.
TEST(LettersOf, SameLettersOnlyForNearDuplicates) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"Woluwe-Saint-Lambert", "Woluw\xE9-Saint-Lambert", true},
        {"Butgenbach", "B\xFCtgenbach", true},
        {"Braine-l'Alleud", "BRAINE L ALLEUD", true},
        {"Sankt Vith", "Sankt-Vith", true},
        {"Lier", "Lierre", false},
        {"Gent", "Genk", false},
        {"3 Suisses", "Suisses", true}, // digits are no letters
    };
    // Compares two yes-or-no answers, so a pair marked false fails if its letters turn out the
    // same: "Lierre" must keep the two letters that "Lier" lacks.
    for (const auto& c : cases) {
        EXPECT_EQ(collation::lettersOf(c.a) == collation::lettersOf(c.b), c.same)
            << c.a << " / " << c.b;
    }
    // A name without letters gives the empty text, so two such names count as the same.
    EXPECT_EQ(collation::lettersOf(" -'.,"), "");
}

} // namespace
} // namespace kalvoro
