#include "check/listcheck.h"
#include "shippedlist.h"

#include <gtest/gtest.h>

#include <string>

namespace kalvoro::check {
namespace {

const AddedHeader header{"Controle", "Voorstel"};

CheckedList readList(std::string text, const ColumnRequest& request = {}) {
    auto read = CheckedList::read(std::move(text), request);
    if (const auto* error = std::get_if<ListError>(&read)) {
        ADD_FAILURE() << "cannot read: kind " << static_cast<int>(error->kind) << " line "
                      << error->line;
        std::abort();
    }
    return std::get<CheckedList>(std::move(read));
}

std::string checkedCopy(std::string text, const ColumnRequest& request = {}) {
    CheckedList list = readList(std::move(text), request);
    const PlaceChecker& checker = test::ShippedList::get().checker;
    list.checkAll(checker);
    return list.written(checker, header);
}

// Every field, its quoting, the delimiter and the line breaks stay as they were; two fields go
// at the end of every row, the header's in the user's language.
TEST(ListCheck, CopyKeepsEveryByteAndAddsTwoColumns) {
    EXPECT_EQ(checkedCopy("Naam;Postcode;Gemeente\r\n"
                          "\"Peeters; Jan\";9000;Gent\r\n"
                          "\"Maes\r\nAn\";8500;\"Kortijk\"\r\n"
                          "\r\n"
                          "  Lee ;3000; Hasselt \r\n"),
              "Naam;Postcode;Gemeente;Controle;Voorstel\r\n"
              "\"Peeters; Jan\";9000;Gent;ok;\r\n"
              "\"Maes\r\nAn\";8500;\"Kortijk\";place;8500 Kortrijk\r\n"
              "\r\n"
              "  Lee ;3000; Hasselt ;postcode;3500 Hasselt\r\n");
    // Commas and LF, no break at the end.
    EXPECT_EQ(checkedCopy("zip,city\n9000,Gent\n8500,Kortijk"),
              "zip,city,Controle,Voorstel\n9000,Gent,ok,\n8500,Kortijk,place,8500 Kortrijk");
}

// UTF-8 (with its byte order mark kept) or Windows-1252, found from the file; the suggestion
// written in the list's own encoding.
TEST(ListCheck, EncodingKeptAndSuggestionsWrittenInIt) {
    EXPECT_EQ(checkedCopy("\xEF\xBB\xBF"
                          "CP;Localit\xC3\xA9\r\n4000;Li\xC3\xA8ge\r\n4000;Lieje\r\n"),
              "\xEF\xBB\xBF"
              "CP;Localit\xC3\xA9;Controle;Voorstel\r\n4000;Li\xC3\xA8ge;ok;\r\n"
              "4000;Lieje;place;4000 Li\xC3\xA8ge\r\n");
    EXPECT_EQ(checkedCopy("PLZ;Ort\r\n4000;L\xFCttich\r\n4000;Lutich\r\n"),
              "PLZ;Ort;Controle;Voorstel\r\n4000;L\xFCttich;ok;\r\n4000;Lutich;place;4000 "
              "L\xFCttich\r\n");
    // The header's texts in Windows-1252 in such a list.
    CheckedList list = readList("PLZ;Ort\r\n4000;Liège\r\n");
    EXPECT_EQ(list.textForm().encoding, Encoding::Utf8);
    CheckedList ansi = readList("PLZ;Ort\r\n4000;Li\xE8ge\r\n");
    const PlaceChecker& checker = test::ShippedList::get().checker;
    ansi.checkAll(checker);
    EXPECT_EQ(ansi.written(checker, {"Prüfung", "Vorschlag"}),
              "PLZ;Ort;Pr\xFC"
              "fung;Vorschlag\r\n4000;Li\xE8ge;ok;\r\n");
}

struct ColumnsCase {
    const char* list;
    ColumnRequest request;
    int postcode;
    int place;
    bool header;
};

// Columns by their header in four languages, by their content, as asked, and one column holding
// both.
TEST(ListCheck, ColumnsFound) {
    const ColumnsCase cases[] = {
        {"Naam;Straat;Postcode;Gemeente\nJan;Kerkstraat 1;9000;Gent\n", {}, 2, 3, true},
        {"Nom;Localit\xE9;Code postal\nJean;Gand;9000\n", {}, 2, 1, true},
        {"Name;PLZ;Ort\nHans;4700;Eupen\n", {}, 1, 2, true},
        {"name,zip,city\nJohn,9000,Gent\n", {}, 1, 2, true},
        {"Jan;Kerkstraat 1;9000;Gent\nAn;Markt 2;8500;Kortrijk\n", {}, 2, 3, false},
        {"Jan;Gent;9000\nAn;Kortrijk;8500\n", {}, 2, 1, false}, // the place before the code
        {"Klant;Adres\nJan;9000 Gent\nAn;8500 Kortrijk\n", {}, 1, -1, true},
        // A header of words we do not know: its field stands where codes stand.
        {"Wie;Nummer;Stad\nJan;9000;Gent\nAn;8500;Kortrijk\n", {}, 1, 2, true},
        {"Jan;B-9000;Gent\nAn;8500;Kortrijk\n", {}, 1, 2, false},
        {"Jan;Gent;9000;x\nAn;Kortrijk;8500;y\n", {"3", "2"}, 2, 1, false},
        {"Wie;Nummer;Woonplaats\nJan;9000;Gent\n", {"Nummer", ""}, 1, 2, true},
    };
    for (const ColumnsCase& c : cases) {
        SCOPED_TRACE(c.list);
        const CheckedList list = readList(c.list, c.request);
        EXPECT_EQ(list.columns().postcode, c.postcode);
        EXPECT_EQ(list.columns().place, c.place);
        EXPECT_EQ(list.columns().header, c.header);
    }
    // One column that holds both is checked as a pair.
    EXPECT_EQ(checkedCopy("Jan;9000 Gent\nAn;8500 Kortijk\n"),
              "Jan;9000 Gent;ok;\nAn;8500 Kortijk;place;8500 Kortrijk\n");
}

struct ErrorCase {
    std::string list;
    ListError::Kind kind;
    std::size_t line;
    ColumnRequest request;
};

// What cannot be read is said as a value, naming the line where it matters.
TEST(ListCheck, BadListsAreErrors) {
    std::string millionRows = "Postcode;Gemeente\n";
    for (std::size_t i = 0; i < mostRows + 1; ++i) {
        millionRows += "9000;Gent\n";
    }
    const ErrorCase cases[] = {
        {"", ListError::Kind::Empty, 0, {}},
        {"\r\n\r\n", ListError::Kind::Empty, 0, {}},
        {std::string("PK\x03\x04\0\0\x14\0", 8), ListError::Kind::NotText, 0, {}},
        {"\xFF\xFE" + std::string("P\0C\0;\0", 6), ListError::Kind::NotText, 0, {}},
        {"a;9000\nb;9000\n" + std::string(2 * 1024 * 1024, 'x'),
         ListError::Kind::LineTooLong,
         3,
         {}},
        {"Postcode;Gemeente\n9000;Gent\n9000;\"Gent\n8500;Kortrijk\n",
         ListError::Kind::UnbalancedQuote,
         3,
         {}},
        {"Naam;Straat\nJan;Kerkstraat\n", ListError::Kind::NoPostcodeColumn, 0, {}},
        {"Postcode;Gemeente\n9000;Gent\n", ListError::Kind::NoSuchColumn, 0, {"7", ""}},
        {"Postcode;Gemeente\n9000;Gent\n", ListError::Kind::NoSuchColumn, 0, {"", "Stad"}},
        {millionRows, ListError::Kind::TooManyRows, mostRows + 1, {}},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.list.substr(0, 40));
        auto read = CheckedList::read(c.list, c.request);
        ASSERT_TRUE(std::holds_alternative<ListError>(read));
        EXPECT_EQ(std::get<ListError>(read).kind, c.kind);
        EXPECT_EQ(std::get<ListError>(read).line, c.line);
    }
}

// Rows checked in steps, as the window does, count as a whole.
TEST(ListCheck, CountsOfRowsCheckedInSteps) {
    CheckedList list = readList("Postcode;Gemeente\n9000;Gent\n8500;Kortijk\n3000;Hasselt\n"
                                "1234;Zzyzx\n;\n9100;St-Niklaas\n");
    const PlaceChecker& checker = test::ShippedList::get().checker;
    ASSERT_EQ(list.rowCount(), 6U);
    list.check(checker, 0, 4);
    EXPECT_EQ(list.counts().rows, 4U);
    list.check(checker, 4, 100);
    const Counts counts = list.counts();
    EXPECT_EQ(counts.rows, 6U);
    EXPECT_EQ(counts.count(Status::Ok), 2U);
    EXPECT_EQ(counts.count(Status::Place), 1U);
    EXPECT_EQ(counts.count(Status::Postcode), 1U);
    EXPECT_EQ(counts.count(Status::Unknown), 1U);
    EXPECT_EQ(counts.count(Status::Empty), 1U);
    EXPECT_FALSE(counts.allRight());
    EXPECT_EQ(list.fieldsOf(1).line, 3U);
    EXPECT_EQ(list.fieldsOf(1).place, "Kortijk");
}

} // namespace
} // namespace kalvoro::check
