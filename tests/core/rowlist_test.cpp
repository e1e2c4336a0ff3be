#include "core/rowlist.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace kalvoro {
namespace {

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

TEST_P(LineRules, SplitsTextIntoRows) {
    const LineCase& c = GetParam();
    EXPECT_EQ(test::rowsOf(RowList::fromText(c.text)), c.rows);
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
    {"LastLineWithoutBreak", "a\r\nb"s, {"a", "b"}},
    {"OnlyLineWithoutBreak", "1000    Brussel"s, {"1000    Brussel"}},
    {"OnlyABreak", "\r\n"s, {""}},
    {"OnlyALoneCr", "\r"s, {""}},
    {"OnlyBreaks", "\r\n\n\r"s, {"", "", ""}},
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
    {"OtherControlBytesKept", "\x01\x0B\x0C\x1A\x7F\r\n"s, {"\x01\x0B\x0C\x1A\x7F"}},
};

INSTANTIATE_TEST_SUITE_P(Table, LineRules, testing::ValuesIn(lineCases),
                         [](const testing::TestParamInfo<LineCase>& info) {
                             return std::string(info.param.name);
                         });

// The line rules applied one byte at a time, as a reader would: the reference for the test below.
std::vector<std::string> splitByHand(const std::string& text) {
    std::vector<std::string> rows;
    std::string row;
    bool open = false;
    for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            rows.push_back(row);
            row.clear();
            open = false;
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            row += text[i];
            open = true;
        }
    }
    if (open) {
        rows.push_back(row);
    }
    return rows;
}

TEST(RowList, SplitsLikeTheRulesAtEveryPlaceInTheText) {
    // Breaks and look-alikes at every offset of texts up to three blocks of 64 bytes long, so
    // that each falls at every place of the words and blocks the splitter reads at once, across
    // their edges and in the short block at the end. The look-alikes differ from CR, LF or NUL
    // in one bit, or are control bytes next to them.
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
        ASSERT_EQ(test::rowsOf(RowList::fromText(text)), splitByHand(text))
            << "round " << round << ", " << text.size() << " bytes";
    }
}

TEST(RowList, ManyShortRowsMakeTheOffsetTableGrow) {
    // Rows of one or two bytes, far below what the table is first sized for: it grows from
    // the usual heap to blocks of several megabytes.
    std::string text;
    constexpr std::size_t rows = 3'000'000;
    for (std::size_t i = 0; i < rows; ++i) {
        text += i % 3 == 0 ? "x\n" : "\n";
    }
    const RowList list = RowList::fromText(text);
    ASSERT_EQ(list.size(), rows);
    for (const std::size_t i : {std::size_t{0}, std::size_t{1}, rows / 2, rows - 2, rows - 1}) {
        EXPECT_EQ(list[i], i % 3 == 0 ? "x" : "") << "row " << i;
    }
}

TEST(RowList, LongRowsStayWhole) {
    // Rows longer than any read chunk or small-string buffer must come back byte for byte.
    const std::string longRow(100000, 'x');
    const std::string text = "a\r\n" + longRow + "\r\n" + longRow + "y";
    EXPECT_EQ(test::rowsOf(RowList::fromText(text)),
              (std::vector<std::string>{"a", longRow, longRow + "y"}));
}

} // namespace
} // namespace kalvoro
