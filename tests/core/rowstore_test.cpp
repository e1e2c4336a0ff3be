// The line rules: how the text of a data file becomes rows, odd and hostile texts included.

#include "core/rowstore.h"
#include "reference.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace kalvoro {
namespace {

std::string bytesFrom(int first, int last) {
    std::string s;
    for (int b = first; b <= last; ++b) {
        s += static_cast<char>(b);
    }
    return s;
}

struct LineCase {
    const char* name;
    std::string text; // may hold NUL bytes, hence the ""s literals
    std::vector<std::string> rows;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class LineRules : public testing::TestWithParam<LineCase> {};

TEST_P(LineRules, SplitTextIntoRows) {
    const LineCase& c = GetParam();
    EXPECT_EQ(test::rowsOf(RowStore::fromText(c.text)), c.rows);
    EXPECT_EQ(reference::rowsOf(c.text), c.rows); // the tests' model reads the rules alike
}

const LineCase lineCases[] = {
    {"Empty", ""s, {}},
    {"CrLf", "1000    Brussel\r\n9000    Gent\r\n"s, {"1000    Brussel", "9000    Gent"}},
    {"LoneCr", "a\rb\r"s, {"a", "b"}},
    {"LoneLf", "a\nb\n"s, {"a", "b"}},
    {"MixedBreaks", "a\r\nb\rc\nd"s, {"a", "b", "c", "d"}},
    {"LfCrIsTwoBreaks", "a\n\rb\r\n"s, {"a", "", "b"}},
    {"CrCrLfIsTwoBreaks", "a\r\r\nb"s, {"a", "", "b"}},
    {"LfCrLfIsTwoBreaks", "a\n\r\nb"s, {"a", "", "b"}},
    {"FinalCrLfAddsNoRow", "a\r\n"s, {"a"}},
    {"FinalCrAddsNoRow", "a\r"s, {"a"}},
    {"FinalLfAddsNoRow", "a\n"s, {"a"}},
    {"TwoFinalCrLfGiveOneEmptyRow", "a\r\n\r\n"s, {"a", ""}},
    {"TwoFinalLfGiveOneEmptyRow", "a\n\n"s, {"a", ""}},
    {"TwoFinalCrGiveOneEmptyRow", "a\r\r"s, {"a", ""}},
    {"FinalLfCrGivesOneEmptyRow", "a\n\r"s, {"a", ""}},
    {"CrOnlyNoFinalBreak", "1000    A\r\r2000    B"s, {"1000    A", "", "2000    B"}},
    {"LastLineWithoutBreak", "a\r\nb"s, {"a", "b"}},
    {"OnlyLineWithoutBreak", "1000    Brussel"s, {"1000    Brussel"}},
    {"OnlyABreak", "\r\n"s, {""}},
    {"OnlyALoneCr", "\r"s, {""}},
    {"OnlyBreaks", "\r\n\n\r\r\n"s, {"", "", "", ""}},
    {"EmptyRowsInsideKept", "a\r\n\r\n\r\nb\r\n"s, {"a", "", "", "b"}},
    {"EmptyFirstRowKept", "\r\na\r\n"s, {"", "a"}},
    {"NulFirstByteGivesNoRows", "\0a\r\nb\r\n"s, {}},
    {"NulMidLineKeepsBytesBeforeIt", "a\r\nbc\0d\r\ne\r\n"s, {"a", "bc"}},
    {"NulAtLineStartEndsBeforeIt", "a\r\n\0b\r\n"s, {"a"}},
    {"NulBetweenCrAndLf", "a\r\0\nb"s, {"a"}},
    {"NulAfterLastBreak", "a\r\nb\r\n\0\r\n\r\n"s, {"a", "b"}},
    {"DuplicatesKept", "a\r\na\r\nb\r\na\r\n"s, {"a", "a", "b", "a"}},
    {"BlanksAndTabsKept", " \t1000 \t Brussel \t\r\n   \r\n"s, {" \t1000 \t Brussel \t", "   "}},
    {"HighBytesKept",
     "4000    Li\xE8ge\r\n\x80\x81\xFF\xC9\xA0\r\n"s,
     {"4000    Li\xE8ge", "\x80\x81\xFF\xC9\xA0"}},
    {"BytesOutsideWindows1252Kept",
     "1000    \x81\x8D\x8F\x90\x9D\r\n2000    \xC3\xA8\xEF\xBB\xBF\r\n"s,
     {"1000    \x81\x8D\x8F\x90\x9D", "2000    \xC3\xA8\xEF\xBB\xBF"}},
    {"OtherControlBytesKept", "\x01\x0B\x0C\x1A\x7F\r\n"s, {"\x01\x0B\x0C\x1A\x7F"}},
    // Every byte but NUL: CR and LF end lines, every other byte stays where it stood.
    {"EveryByte01ToFF",
     bytesFrom(0x01, 0xFF),
     {bytesFrom(0x01, 0x09), bytesFrom(0x0B, 0x0C), bytesFrom(0x0E, 0xFF)}},
};

INSTANTIATE_TEST_SUITE_P(Table, LineRules, testing::ValuesIn(lineCases),
                         [](const testing::TestParamInfo<LineCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(RowStore, SplitsLikeTheRulesWhereverTheBreaksFall) {
    // Breaks, NULs and look-alikes (bytes one bit away from CR, LF or NUL, and other
    // controls) at every place of short texts, against the rules read one byte at a time.
    const char alphabet[] = {'a',    '\r',   '\n',   '\0',   '\x8D', '\x8A', '\x0C', '\x09',
                             '\x0E', '\x80', '\x2A', '\x2D', '\xFF', '\x01', ' '};
    std::mt19937 random(17);
    for (int round = 0; round < 20000; ++round) {
        std::string text(random() % 200, 'x');
        for (char& c : text) {
            // Mostly plain bytes, with NUL rarer, so that most texts run to their end.
            const unsigned pick = random() % 64;
            c = pick < sizeof alphabet ? alphabet[pick] : static_cast<char>('b' + pick % 20);
            if (c == '\0' && random() % 4 != 0) {
                c = 'z';
            }
        }
        ASSERT_EQ(test::rowsOf(RowStore::fromText(text)), reference::rowsOf(text))
            << "round " << round << ", " << text.size() << " bytes";
    }
}

struct ManyBreaks {
    const char* name;
    const char* lineBreak;
    std::size_t repeats;
    std::size_t rows;
};

void PrintTo(const ManyBreaks& c, std::ostream* os) {
    *os << c.name;
}

class AMillionBreaks : public testing::TestWithParam<ManyBreaks> {};

TEST_P(AMillionBreaks, GiveOnlyEmptyRows) {
    std::string text;
    for (std::size_t i = 0; i < GetParam().repeats; ++i) {
        text += GetParam().lineBreak;
    }
    const RowStore rows = RowStore::fromText(text);
    ASSERT_EQ(rows.size(), GetParam().rows);
    std::size_t nonEmpty = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        nonEmpty += !rows[i].empty();
    }
    EXPECT_EQ(nonEmpty, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AMillionBreaks,
    testing::Values(ManyBreaks{"CrLf", "\r\n", 1'000'000, 1'000'000},
                    ManyBreaks{"Lf", "\n", 1'000'000, 1'000'000},
                    ManyBreaks{"Cr", "\r", 1'000'000, 1'000'000},
                    ManyBreaks{"LfCrLf", "\n\r\n", 1'000'000, 2'000'000},
                    // LF CR LF CR ... reads as LF, then CR LF pairs, then a last CR.
                    ManyBreaks{"LfCr", "\n\r", 500'000, 500'001}),
    [](const testing::TestParamInfo<ManyBreaks>& info) { return std::string(info.param.name); });

TEST(RowStore, ARowOfFiftyMegabytesStaysWhole) {
    // Every byte but NUL, CR and LF, over and over, then each kind of ending.
    const std::string usable =
        bytesFrom(0x01, 0x09) + bytesFrom(0x0B, 0x0C) + bytesFrom(0x0E, 0xFF);
    std::string line = "1000    ";
    line.reserve(50u << 20);
    for (std::size_t i = 0; line.size() < (50u << 20); ++i) {
        line += usable[i % usable.size()];
    }
    const std::string next = "2000    Daarna";
    const std::pair<std::string, std::vector<std::string>> endings[] = {
        {"", {line + next}}, {"\r\n", {line, next}}, {"\n\r", {line, "", next}}};
    for (const auto& [ending, expected] : endings) {
        SCOPED_TRACE("line ending with " + testing::PrintToString(ending));
        const RowStore rows = RowStore::fromText(line + ending + next);
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_TRUE(rows[i] == expected[i]) << "row " << i << " differs";
        }
    }
}

} // namespace
} // namespace kalvoro
