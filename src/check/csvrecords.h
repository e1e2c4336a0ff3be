#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The records of a CSV list (RFC 4180, as Excel and LibreOffice write it): fields split by a
// delimiter, a field in double quotes holding delimiters, line breaks and doubled quotes.
//
// Our own reader rather than libcsv: the checked copy keeps every record of the list byte for
// byte (its quoting, blanks and line end included) and only adds two fields, so the reader must
// say where each record begins and ends in the file. libcsv hands over unquoted fields through
// callbacks and never the record's bytes; a reader that keeps the record's place is a few dozen
// lines of this file.
namespace kalvoro::check {

// Where one record stands in the list's bytes.
struct Record {
    std::uint32_t begin = 0; // first byte
    std::uint32_t end = 0;   // after its last byte, before its line break
    std::uint32_t next = 0;  // after its line break: where the next record begins
    std::uint32_t line = 0;  // the line of the file it begins on, from 1
};

// The longest record read, and the most bytes a list may have (its places count in four bytes).
constexpr std::size_t longestRecord = 1024 * 1024;
constexpr std::size_t largestList = 512 * 1024 * 1024;

struct RecordsError {
    enum class Kind {
        LineTooLong,     // a record longer than longestRecord
        UnbalancedQuote, // a quoted field that never ends
    };
    Kind kind;
    std::size_t line; // where the record (or the quoted field) begins
};

// The delimiter the list is written with: ';', ',' or a tab, whichever splits its first
// records into the same number of fields, more than one; ';' (Excel's in Belgium) for a list
// of one column.
char delimiterOf(std::string_view bytes);

// The records of the bytes from `from` on (after a byte order mark). A line break is CR LF, LF
// or CR; one inside quotes belongs to its field. A break at the very end adds no record.
std::variant<std::vector<Record>, RecordsError> splitRecords(std::string_view bytes,
                                                             std::size_t from, char delimiter);

// The fields of one record's bytes, their quotes taken off and doubled quotes made single. A
// quote that does not begin a field is a character of it, as spreadsheets read it, and so is
// what follows a closing quote up to the next delimiter.
std::vector<std::string> fieldsOf(std::string_view record, char delimiter);

// A field as it is written into a record: in quotes, its quotes doubled, when it holds the
// delimiter, a quote or a line break; as it is otherwise.
std::string quotedField(std::string_view field, char delimiter);

} // namespace kalvoro::check
