#pragma once

#include "check/columns.h"
#include "check/csvrecords.h"
#include "check/listencoding.h"
#include "check/placecheck.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A list of addresses checked row by row: read, its columns found, each row's postcode and
// place checked, and written back as it was with two columns added, the status and the
// suggestion.
namespace kalvoro::check {

// Why a list cannot be checked. The window and the command line word it.
struct ListError {
    enum class Kind {
        Empty,            // nothing in it
        NotText,          // a file of another kind
        TooLarge,         // more than largestList bytes
        LineTooLong,      // a record longer than longestRecord; at `line`
        UnbalancedQuote,  // a quoted field that never ends; it begins at `line`
        TooManyRows,      // more rows than a spreadsheet holds
        NoPostcodeColumn, // no column looks like postcodes
        NoSuchColumn,     // a column asked for is not there; `argument` as asked
    };
    Kind kind;
    std::size_t line = 0; // from 1; 0 where no line is to blame
    std::string argument; // UTF-8
};

// A spreadsheet's most rows (Excel's and LibreOffice's), and more than any list checks.
constexpr std::size_t mostRows = 1048576;

// One row of the list as the checks read it.
struct RowFields {
    std::size_t line = 0;
    std::string postcode; // Windows-1252, as the list has it
    std::string place;
};

struct Counts {
    std::array<std::size_t, statusCount> of{}; // by status
    std::size_t rows = 0;                      // rows checked so far
    std::size_t count(Status status) const { return of[static_cast<std::size_t>(status)]; }
    bool allRight() const {
        return count(Status::Place) + count(Status::Postcode) + count(Status::Unknown) == 0;
    }
};

// The two added columns' header, in UTF-8 (the user's language).
struct AddedHeader {
    std::string status;
    std::string suggestion;
};

class CheckedList {
public:
    // Reads a list whole; its bytes are kept for the copy.
    static std::variant<CheckedList, ListError> read(std::string bytes,
                                                     const ColumnRequest& request = {});

    // The rows to check: every record after the header but the empty lines.
    std::size_t rowCount() const { return rows_.size(); }
    RowFields fieldsOf(std::size_t row) const;

    // Checks the rows from `from` up to `to` (the window does a long list in steps); a row
    // checked again gets the same verdict.
    void check(const PlaceChecker& checker, std::size_t from, std::size_t to);
    void checkAll(const PlaceChecker& checker) { check(checker, 0, rowCount()); }
    std::size_t checkedRows() const { return checked_; }
    Verdict verdict(std::size_t row) const { return {statuses_[row], suggestions_[row]}; }
    Counts counts() const;

    // The list as it was with a status and a suggestion added to each checked row (and the
    // header's two names to the header), in its encoding, with its delimiter and line breaks,
    // given in pieces to `write`, which returns false to stop (a full disk). False when it
    // stopped.
    bool write(const PlaceChecker& checker, const AddedHeader& header,
               const std::function<bool(std::string_view)>& write) const;
    std::string written(const PlaceChecker& checker, const AddedHeader& header) const;

    char delimiter() const { return delimiter_; }
    TextForm textForm() const { return form_; }
    const Columns& columns() const { return columns_; }

private:
    CheckedList() = default;

    std::string bytes_;
    TextForm form_;
    char delimiter_ = ';';
    Columns columns_;
    std::vector<Record> records_;     // every record, the header and empty lines included
    std::vector<std::uint32_t> rows_; // the records to check
    // Each row's verdict, by row, in two arrays: five bytes a row where one array of Verdict
    // takes eight, which a list of a million short rows feels.
    std::vector<Status> statuses_;
    std::vector<std::int32_t> suggestions_;
    std::size_t checked_ = 0;
};

} // namespace kalvoro::check
