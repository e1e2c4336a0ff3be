// Lists as Excel and LibreOffice save them in Belgium, in Dutch, French and German
// (tests/check/lists): each row's status, and every record of the list kept in the copy.

#include "check/listcheck.h"
#include "core/datafile.h"
#include "shippedlist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalvoro::check {
namespace {

// What one list file must give once read and checked. `statuses` has one entry for each row below
// the header, `suggestions` only those that are not empty, so the two vectors can differ in
// length.
struct ListCase {
    const char* file;
    Encoding encoding;
    char delimiter;
    std::vector<std::string> statuses; // of the rows, in order
    std::vector<std::string>
        suggestions; // the suggestions made, in order (UTF-8 or 1252 as the file)
};

// In excel-nl.csv eight rows make two suggestions, so a place in `suggestions` says nothing of the
// row number. A list of plain ASCII, which fits both encodings, is expected as Windows-1252.
const ListCase lists[] = {
    {"excel-nl.csv",
     Encoding::Windows1252,
     ';',
     {"ok", "place", "postcode", "ok", "ok", "empty", "unknown", "ok"},
     {"8500 Kortrijk", "3500 Hasselt"}},
    {"excel-fr-utf8.csv",
     Encoding::Utf8,
     ';',
     {"ok", "place", "ok", "ok", "postcode", "ok"},
     {"5000 Namur", "1348 Louvain-la-Neuve"}},
    {"excel-de.csv",
     Encoding::Windows1252,
     ';',
     {"ok", "ok", "postcode", "ok", "place"},
     {"4720 Kelmis", "4700 Eupen"}},
    {"libreoffice-nl.csv",
     Encoding::Windows1252, // plain ASCII
     ',',
     {"ok", "place", "ok", "ok", "ok"},
     {"2800 Mechelen"}},
    {"libreoffice-fr.csv", Encoding::Windows1252, ';', {"ok", "ok", "place", "ok"}, {"7000 Mons"}},
    {"libreoffice-de-tab.csv", Encoding::Windows1252, '\t', {"ok", "ok", "ok", "ok"}, {}},
};

TEST(SpreadsheetLists, EachRowCheckedAndEveryRecordKept) {
    const PlaceChecker& checker = test::ShippedList::get().checker;
    for (const ListCase& c : lists) {
        SCOPED_TRACE(c.file);
        // Const, so that reading cannot take the bytes over: the copy is measured against them
        // further down.
        const std::string bytes =
            readRegularFile(std::string(KALVORO_TEST_LISTS) + "/" + c.file).value();
        auto read = CheckedList::read(bytes);
        // Guards the std::get below, which would throw on a ListError. As an ASSERT it ends the
        // whole test, so the files after the one in the trace go unchecked.
        ASSERT_TRUE(std::holds_alternative<CheckedList>(read));
        CheckedList& list = std::get<CheckedList>(read);
        EXPECT_EQ(list.textForm().encoding, c.encoding);
        EXPECT_EQ(list.delimiter(), c.delimiter);
        // Must run before the verdicts are read and the copy is written, as both show its outcome.
        list.checkAll(checker);
        std::vector<std::string> statuses;
        std::vector<std::string> suggestions;
        for (std::size_t row = 0; row < list.rowCount(); ++row) {
            statuses.emplace_back(statusWord(list.verdict(row).status));
            if (const std::string s = checker.suggestionText(list.verdict(row).suggestion);
                !s.empty()) {
                suggestions.push_back(s);
            }
        }
        EXPECT_EQ(statuses, c.statuses);
        EXPECT_EQ(suggestions, c.suggestions);

        // Every record of the list begins its record of the copy, line breaks as they were.
        const std::string copy = list.written(checker, {"Controle", "Voorstel"});
        // The byte order mark belongs to no record: it is compared by itself, and both splits
        // start behind it.
        const std::size_t from = list.textForm().bomLength;
        EXPECT_EQ(copy.substr(0, from), bytes.substr(0, from));
        const auto before = std::get<std::vector<Record>>(splitRecords(bytes, from, c.delimiter));
        const auto after = std::get<std::vector<Record>>(splitRecords(copy, from, c.delimiter));
        // Record i is set against record i, so unequal counts must stop the test before `after[i]`
        // runs past its end.
        ASSERT_EQ(before.size(), after.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            const std::string was = bytes.substr(before[i].begin, before[i].end - before[i].begin);
            const std::string is = copy.substr(after[i].begin, after[i].end - after[i].begin);
            EXPECT_EQ(is.substr(0, was.size()), was);
            // The empty suggestion counts as a field too: `9000;Gent` becomes `9000;Gent;ok;`, 2
            // fields against 4.
            EXPECT_EQ(fieldsOf(is, c.delimiter).size(), fieldsOf(was, c.delimiter).size() + 2);
            // Between `end` and `next` lies the line break, so CRLF turned into LF, or a break
            // added after the last record, shows here.
            EXPECT_EQ(copy.substr(after[i].end, after[i].next - after[i].end),
                      bytes.substr(before[i].end, before[i].next - before[i].end));
        }
    }
}

} // namespace
} // namespace kalvoro::check
