#pragma once

// The rules of the rows and the search, written as plainly as they read, one byte and one row
// at a time: the model that the tests, the window's model test and the fuzzer check the
// program against. Slow on purpose; nothing here is shared with the program's own code but
// the collation, which has tests of its own.

#include "core/collation.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace kalvoro::reference {

// The line rules: CR LF, a lone CR and a lone LF each end a line; a NUL ends the text; a break
// at the very end adds no row, and a last line without one still counts.
inline std::vector<std::string> rowsOf(std::string_view text) {
    std::vector<std::string> rows;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            rows.push_back(line);
            line.clear();
            open = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            line += c;
            open = true;
        }
    }
    if (open) {
        rows.push_back(line);
    }
    return rows;
}

// The search's fold of one byte: A to Z become small, and nine small accented letters plain.
inline char fold(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 'A' && byte <= 'Z') {
        return static_cast<char>(byte - 'A' + 'a');
    }
    switch (byte) {
    case 0xE0: // à
    case 0xE2: // â
        return 'a';
    case 0xE7: // ç
        return 'c';
    case 0xE8: // è
    case 0xE9: // é
    case 0xEA: // ê
        return 'e';
    case 0xEE: // î
        return 'i';
    case 0xF4: // ô
        return 'o';
    case 0xFB: // û
        return 'u';
    default:
        return c;
    }
}

// The key for a typed text.
inline std::string keyFor(std::string_view typed) {
    std::string key;
    for (const char c : typed) {
        key += fold(c);
    }
    return key;
}

// Whether a key asks for postcode order: at most four bytes, all digits.
inline bool asksForPostcodeOrder(std::string_view key) {
    return key.size() <= 4 &&
           std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether a row matches: its code (in postcode order) or its name from the ninth byte on (in
// name order), folded, begins with the key.
inline bool matches(std::string_view row, bool postcodeOrder, std::string_view key) {
    const std::size_t column = postcodeOrder ? 0 : 8;
    if (row.size() < column || row.size() - column < key.size()) {
        return false;
    }
    return keyFor(row.substr(column, key.size())) == key;
}

// The place of the row that Enter goes to in the rows shown: the first that matches after
// `current`, going round, never `current` itself; every row from the top when there is no
// current row (-1). -1 when none matches.
inline int nextMatch(const std::vector<std::string>& shown, int current, bool postcodeOrder,
                     std::string_view key) {
    const int count = static_cast<int>(shown.size());
    const int steps = current < 0 ? count : count - 1;
    int place = current;
    for (int step = 0; step < steps; ++step) {
        place = place + 1 >= count ? 0 : place + 1;
        if (matches(shown[static_cast<std::size_t>(place)], postcodeOrder, key)) {
            return place;
        }
    }
    return -1;
}

// Postcode order: every row once, sorted by the collation's order of whole rows, rows equal
// byte for byte in their order.
inline std::vector<std::string> inPostcodeOrder(std::vector<std::string> rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const std::string& a, const std::string& b) {
        return collation::compare(a, b) < 0;
    });
    return rows;
}

} // namespace kalvoro::reference
