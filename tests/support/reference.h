#pragma once

// The rules of the rows and the search, written as plainly as they read, one byte and one row
// at a time: the model that the tests, the window's model test and the fuzzer check the
// program against. Slow on purpose; nothing here is shared with the program's own code but
// the collation, which has tests of its own.

#include "core/collation.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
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

// What one Windows-1252 byte counts as in the search: A to Z as small letters; a letter with an
// accent, a diaeresis, a cedilla, a tilde, a ring or a caron as its plain small letter; œ, æ
// and ß spelt out; a hyphen as a blank; apostrophes (' and ’) and dots as nothing; every other
// byte as itself.
inline std::string foldedByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 'A' && byte <= 'Z') {
        return std::string(1, static_cast<char>(byte - 'A' + 'a'));
    }
    static const std::pair<const char*, const char*> letters[] = {
        {"\xC0\xC1\xC2\xC3\xC4\xC5\xE0\xE1\xE2\xE3\xE4\xE5", "a"},
        {"\xC7\xE7", "c"},
        {"\xC8\xC9\xCA\xCB\xE8\xE9\xEA\xEB", "e"},
        {"\xCC\xCD\xCE\xCF\xEC\xED\xEE\xEF", "i"},
        {"\xD1\xF1", "n"},
        {"\xD2\xD3\xD4\xD5\xD6\xF2\xF3\xF4\xF5\xF6", "o"},
        {"\xD9\xDA\xDB\xDC\xF9\xFA\xFB\xFC", "u"},
        {"\xDD\xFD\xFF\x9F", "y"},
        {"\x8A\x9A", "s"},
        {"\x8E\x9E", "z"},
        {"\x8C\x9C", "oe"},
        {"\xC6\xE6", "ae"},
        {"\xDF", "ss"},
        {"-", " "},
        {"'\x92.", ""},
    };
    for (const auto& [bytes, folded] : letters) {
        if (c != '\0' && std::string_view(bytes).find(c) != std::string_view::npos) {
            return folded;
        }
    }
    return std::string(1, c);
}

// A text as the search reads it: each byte folded, each run of blanks as one blank.
inline std::string fold(std::string_view text) {
    std::string folded;
    for (const char c : text) {
        for (const char f : foldedByte(c)) {
            if (!(f == ' ' && !folded.empty() && folded.back() == ' ')) {
                folded += f;
            }
        }
    }
    return folded;
}

// The key for a typed text: blanks around it left out, the rest folded.
inline std::string keyFor(std::string_view typed) {
    while (!typed.empty() && typed.front() == ' ') {
        typed.remove_prefix(1);
    }
    while (!typed.empty() && typed.back() == ' ') {
        typed.remove_suffix(1);
    }
    return fold(typed);
}

// Whether a key asks for postcode order: at most four bytes, all digits.
inline bool asksForPostcodeOrder(std::string_view key) {
    return key.size() <= 4 &&
           std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether a row matches: its code, byte for byte (in postcode order), or its name from the
// ninth byte on, folded (in name order), begins with the key.
inline bool matches(std::string_view row, bool postcodeOrder, std::string_view key) {
    if (postcodeOrder) {
        return row.substr(0, key.size()) == key;
    }
    return row.size() >= 8 && fold(row.substr(8)).substr(0, key.size()) == key;
}

// Whether a word of the row's name after its first begins with the key: a word begins after a
// blank, a hyphen, an apostrophe or a dot.
inline bool laterWordMatches(std::string_view row, std::string_view key) {
    const std::string_view name = row.size() >= 8 ? row.substr(8) : std::string_view();
    const auto endsWord = [](char c) {
        return std::string_view(" -'\x92.").find(c) != std::string_view::npos;
    };
    bool wordSeen = false;
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (endsWord(name[at])) {
            continue;
        }
        if (wordSeen && endsWord(name[at - 1]) &&
            fold(name.substr(at)).substr(0, key.size()) == key) {
            return true;
        }
        wordSeen = true;
    }
    return false;
}

// The first place after `current` whose row passes the test, going round, never `current`
// itself; every row from the top when there is no current row (-1). -1 when none passes.
template <typename Test>
int nextPlaceWhere(const std::vector<std::string>& shown, int current, Test test) {
    const int count = static_cast<int>(shown.size());
    const int steps = current < 0 ? count : count - 1;
    int place = current;
    for (int step = 0; step < steps; ++step) {
        place = place + 1 >= count ? 0 : place + 1;
        if (test(shown[static_cast<std::size_t>(place)])) {
            return place;
        }
    }
    return -1;
}

// The place of the row that Enter goes to in the rows shown: the next that matches after
// `current`; in name order, when no row at all matches, the next where a later word of the
// name begins with the key. -1 when there is none.
inline int nextMatch(const std::vector<std::string>& shown, int current, bool postcodeOrder,
                     std::string_view key) {
    const auto begins = [&](const std::string& row) { return matches(row, postcodeOrder, key); };
    if (postcodeOrder || std::any_of(shown.begin(), shown.end(), begins)) {
        return nextPlaceWhere(shown, current, begins);
    }
    return nextPlaceWhere(shown, current,
                          [&](const std::string& row) { return laterWordMatches(row, key); });
}

// Postcode order: every row once, sorted by the collation's order of whole rows, rows equal
// byte for byte in their order. With ranks (one a row, as given; a row past their end ranks
// last), the rows of one code (four digits and four blanks) go by rank first, then as before.
inline std::vector<std::string> inPostcodeOrder(std::vector<std::string> rows,
                                                const std::vector<std::uint8_t>& ranks = {}) {
    const auto codeOf = [](const std::string& row) {
        if (row.size() < 8 || row.compare(4, 4, "    ") != 0) {
            return std::string();
        }
        for (std::size_t i = 0; i < 4; ++i) {
            if (row[i] < '0' || row[i] > '9') {
                return std::string();
            }
        }
        return row.substr(0, 4);
    };
    const auto rankOf = [&](std::size_t i) { return i < ranks.size() ? ranks[i] : 255; };
    std::vector<std::size_t> places(rows.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        places[i] = i;
    }
    std::stable_sort(places.begin(), places.end(), [&](std::size_t a, std::size_t b) {
        const std::string code = codeOf(rows[a]);
        if (!code.empty() && code == codeOf(rows[b]) && rankOf(a) != rankOf(b)) {
            return rankOf(a) < rankOf(b);
        }
        return collation::compare(rows[a], rows[b]) < 0;
    });
    std::vector<std::string> ordered;
    for (const std::size_t i : places) {
        ordered.push_back(std::move(rows[i]));
    }
    return ordered;
}

} // namespace kalvoro::reference
