#pragma once

#include <cstddef>
#include <string_view>

// Where the parts of a row stand. A well-formed row is a four-digit postcode, four blanks
// that line the names up in the list, and the name; the search compares the code or the name,
// never the blanks. Nothing is checked on loading: a row that does not follow this layout is
// shown and compared like any other.
namespace kalvoro::rowlayout {

constexpr std::size_t codeColumn = 0; // 0-based byte positions
constexpr std::size_t codeLength = 4;
constexpr std::size_t nameColumn = 8;

// The bytes from `column` on; empty for a row shorter than that.
constexpr std::string_view from(std::string_view row, std::size_t column) {
    return row.substr(column < row.size() ? column : row.size());
}

// The code part of a row: its first four bytes, or fewer in a shorter row.
constexpr std::string_view codeOf(std::string_view row) {
    return row.substr(codeColumn, codeLength);
}

// The name part: the bytes from the name's column on.
constexpr std::string_view nameOf(std::string_view row) {
    return from(row, nameColumn);
}

// The postcode of a well-formed row (four digits and four blanks before the name), or -1.
constexpr int postcodeOf(std::string_view row) {
    if (row.size() < nameColumn || row.substr(codeLength, nameColumn - codeLength) != "    ") {
        return -1;
    }
    int code = 0;
    for (const char c : codeOf(row)) {
        if (c < '0' || c > '9') {
            return -1;
        }
        code = code * 10 + (c - '0');
    }
    return code;
}

} // namespace kalvoro::rowlayout
