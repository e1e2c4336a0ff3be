#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Which columns of a list hold the postcode and the place.
namespace kalvoro::check {

// A column as the user names it (UTF-8): its number, from 1, or its header; empty to find it.
struct ColumnRequest {
    std::string postcode;
    std::string place;
};

struct Columns {
    int postcode = -1;   // from 0
    int place = -1;      // -1: the postcode's column holds the place too ("9000 Gent")
    bool header = false; // the first record names the columns
};

struct ColumnsError {
    enum class Kind {
        NoPostcodeColumn, // no column looks like postcodes
        NoSuchColumn,     // a column asked for is not there; the argument is as asked
    };
    Kind kind;
    std::string argument;
};

// Whether a header's text (Windows-1252) is a word for the postcode or for the place, in
// Dutch, French, German or English.
bool isPostcodeHeader(std::string_view header);
bool isPlaceHeader(std::string_view header);

// The columns of a list from its first records' fields (Windows-1252): those asked for, else
// from the header, else from the content (the column that mostly holds four digits, and the
// place beside it; or one that mostly holds a code and a place, "9000 Gent").
struct ColumnsFound {
    std::optional<Columns> columns;
    std::optional<ColumnsError> error;
};
ColumnsFound findColumns(const std::vector<std::vector<std::string>>& firstRecords,
                         const ColumnRequest& request);

// A field that holds a code and a place ("9000 Gent", "B-9000  Gent"), split in two; nothing
// when it does not.
struct CodeAndPlace {
    std::string_view code;
    std::string_view place;
};
std::optional<CodeAndPlace> splitCodeAndPlace(std::string_view field);

} // namespace kalvoro::check
