/*
 * Checks how the text of a list is cut into records and fields, and how a field is quoted for
 * writing. The delimiter is found first, and both splitting steps depend on it. Records are
 * positions in the text, so the text must still be there when their fields are taken.
 */
#include "check/csvrecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalvoro::check {
namespace {

// Takes the same delimiter through both steps. For text that cannot be split, std::get throws and
// the test fails.
std::vector<std::vector<std::string>> fieldsOfAll(std::string_view text) {
    const char delimiter = delimiterOf(text);
    auto records = splitRecords(text, 0, delimiter);
    std::vector<std::vector<std::string>> all;
    for (const Record& record : std::get<std::vector<Record>>(records)) {
        all.push_back(fieldsOf(text.substr(record.begin, record.end - record.begin), delimiter));
    }
    return all;
}

TEST(CsvRecords, DelimiterFoundFromTheFile) {
    EXPECT_EQ(delimiterOf("Naam;Postcode;Gemeente\r\nJan;9000;Gent\r\n"), ';');
    EXPECT_EQ(delimiterOf("Naam,Postcode,Gemeente\nJan,9000,Gent\n"), ',');
    EXPECT_EQ(delimiterOf("Naam\tPostcode\tGemeente\nJan\t9000\tGent\n"), '\t');
    // Commas inside names and quotes do not count.
    EXPECT_EQ(delimiterOf("\"Peeters, Jan\";9000;Gent\n\"Maes, An\";8500;Kortrijk\n"), ';');
    // Outside the quotes the lines hold one semicolon each, against one and four commas: the comma
    // wins.
    EXPECT_EQ(delimiterOf("Jan;\"a,b,c,d\",9000\nAn;x,y,z,w,9000\n"), ',');
    EXPECT_EQ(delimiterOf("9000 Gent\n8500 Kortrijk\n"), ';'); // one column
}

TEST(CsvRecords, QuotedFieldsHoldDelimitersQuotesAndLineBreaks) {
    // A doubled quote inside quotes stands for one, and the last record counts without a line
    // break.
    const auto fields =
        fieldsOfAll("\"Peeters; Jan\";\"zegt \"\"hallo\"\"\";\"Kerkstraat 1\r\nbus 2\";9000\r\n"
                    "a;;\"\";9000");
    ASSERT_EQ(fields.size(), 2U);
    EXPECT_EQ(fields[0], (std::vector<std::string>{"Peeters; Jan", "zegt \"hallo\"",
                                                   "Kerkstraat 1\r\nbus 2", "9000"}));
    EXPECT_EQ(fields[1], (std::vector<std::string>{"a", "", "", "9000"}));
}

TEST(CsvRecords, RecordsKnowTheirBytesAndLines) {
    const std::string text = "a;1\r\n\"b\nc\";2\n\nd;3\re;4";
    auto records = std::get<std::vector<Record>>(splitRecords(text, 0, ';'));
    ASSERT_EQ(records.size(), 5U);
    const auto raw = [&](const Record& r) { return text.substr(r.begin, r.end - r.begin); };
    const auto brk = [&](const Record& r) { return text.substr(r.end, r.next - r.end); };
    EXPECT_EQ(raw(records[0]), "a;1");
    EXPECT_EQ(brk(records[0]), "\r\n");
    EXPECT_EQ(raw(records[1]), "\"b\nc\";2");
    EXPECT_EQ(records[1].line, 2U);
    EXPECT_EQ(raw(records[2]), ""); // an empty line
    EXPECT_EQ(records[2].line, 4U);
    EXPECT_EQ(records[3].line, 5U);
    EXPECT_EQ(brk(records[3]), "\r");
    EXPECT_EQ(raw(records[4]), "e;4");
    EXPECT_EQ(brk(records[4]), "");
}

TEST(CsvRecords, BadRecordsNameTheirLine) {
    auto unbalanced = splitRecords("a;1\nb;2\n\"c;3\nd;4\n", 0, ';');
    ASSERT_TRUE(std::holds_alternative<RecordsError>(unbalanced));
    EXPECT_EQ(std::get<RecordsError>(unbalanced).kind, RecordsError::Kind::UnbalancedQuote);
    EXPECT_EQ(std::get<RecordsError>(unbalanced).line, 3U);

    const std::string longLine = "a;1\nb;2\n" + std::string(3 * 1024 * 1024, 'x') + "\nc;3\n";
    auto tooLong = splitRecords(longLine, 0, ';');
    ASSERT_TRUE(std::holds_alternative<RecordsError>(tooLong));
    EXPECT_EQ(std::get<RecordsError>(tooLong).kind, RecordsError::Kind::LineTooLong);
    EXPECT_EQ(std::get<RecordsError>(tooLong).line, 3U);
}

TEST(CsvRecords, FieldsQuotedOnlyWhereNeeded) {
    EXPECT_EQ(quotedField("8500 Kortrijk", ';'), "8500 Kortrijk");
    EXPECT_EQ(quotedField("a;b", ';'), "\"a;b\"");
    EXPECT_EQ(quotedField("a;b", ','), "a;b");
    // Quotes force quoting under any delimiter, and each is doubled.
    EXPECT_EQ(quotedField("say \"x\"", ','), "\"say \"\"x\"\"\"");
}

} // namespace
} // namespace kalvoro::check
