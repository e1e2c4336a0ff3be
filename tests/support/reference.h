#pragma once

// The rules of the rows and the search, written as plainly as they read, one byte and one row
// at a time: the model that the tests, the window's model test and the fuzzer check the
// program against. Slow on purpose; nothing here is shared with the program's own code but
// the collation, which has tests of its own.

#include "core/collation.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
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
// and ß spelt out; a hyphen, a tab, a line break and a no-break space as a blank; apostrophes
// (' and ’) and dots as nothing; every other byte as itself.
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
        {"-\t\r\n\xA0", " "},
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

// The key for a typed text: blanks, tabs, line breaks and no-break spaces around it left out,
// the rest folded.
inline std::string keyFor(std::string_view typed) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\xA0';
    };
    while (!typed.empty() && blank(typed.front())) {
        typed.remove_prefix(1);
    }
    while (!typed.empty() && blank(typed.back())) {
        typed.remove_suffix(1);
    }
    return fold(typed);
}

// Whether a name, folded, begins with the key, where each ä, ö or ü of the name may also be
// read as "ae", "oe" or "ue". Read byte by byte, keeping every place in the key that the name
// so far can have reached.
inline bool nameBeginsWith(std::string_view name, std::string_view key) {
    std::vector<std::size_t> reached = {0};
    std::vector<std::size_t> next;
    bool afterBlank = false;
    for (const char c : name) {
        const std::string folded = foldedByte(c);
        if (folded == " ") {
            if (afterBlank) {
                continue; // a run of blanks counts once
            }
            afterBlank = true;
        } else if (!folded.empty()) {
            afterBlank = false;
        }
        const bool umlaut =
            std::string_view("\xC4\xD6\xDC\xE4\xF6\xFC").find(c) != std::string_view::npos;
        const std::string readings[2] = {folded, folded + "e"};
        next.clear();
        for (const std::size_t at : reached) {
            if (at == key.size()) {
                return true;
            }
            for (int r = 0; r < (umlaut ? 2 : 1); ++r) {
                const std::string& reading = readings[r];
                const std::string_view rest = key.substr(at);
                if (rest.size() <= reading.size() && reading.starts_with(rest)) {
                    return true; // the key ends within this byte's reading
                }
                if (rest.starts_with(reading) &&
                    std::find(next.begin(), next.end(), at + reading.size()) == next.end()) {
                    next.push_back(at + reading.size());
                }
            }
        }
        if (next.empty()) {
            return false;
        }
        std::swap(reached, next);
    }
    return std::find(reached.begin(), reached.end(), key.size()) != reached.end();
}

// The ways a key may be written: each word "st" or "ste" that another word follows also as
// "sint", "saint" and "sankt", or "sainte"; the first three such words only.
inline std::vector<std::string> spellingsOf(std::string_view key) {
    std::vector<std::string> words = {std::string()};
    for (const char c : key) {
        if (c == ' ') {
            words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    std::vector<std::string> spellings = {std::string()};
    int writtenOut = 0;
    for (std::size_t w = 0; w < words.size(); ++w) {
        std::vector<std::string> forms = {words[w]};
        const bool last = w + 1 == words.size();
        if (!last && writtenOut < 3 && words[w] == "st") {
            forms = {"st", "sint", "saint", "sankt"};
            ++writtenOut;
        } else if (!last && writtenOut < 3 && words[w] == "ste") {
            forms = {"ste", "sainte"};
            ++writtenOut;
        }
        std::vector<std::string> longer;
        for (const std::string& spelling : spellings) {
            for (const std::string& form : forms) {
                longer.push_back(spelling + form + (last ? "" : " "));
            }
        }
        spellings = longer;
    }
    return spellings;
}

// Whether a key asks for postcode order: at most four bytes, all digits.
inline bool asksForPostcodeOrder(std::string_view key) {
    return key.size() <= 4 &&
           std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether a name begins with one of the spellings.
inline bool nameBeginsWithAny(std::string_view name, const std::vector<std::string>& spellings) {
    return std::any_of(spellings.begin(), spellings.end(),
                       [&](const std::string& spelling) { return nameBeginsWith(name, spelling); });
}

// Whether a row's name, from the ninth byte on, begins with one of the spellings.
inline bool nameMatches(std::string_view row, const std::vector<std::string>& spellings) {
    return row.size() >= 8 && nameBeginsWithAny(row.substr(8), spellings);
}

// Whether a row matches: its code, byte for byte (in postcode order), or its name from the
// ninth byte on (in name order) begins with the key.
inline bool matches(std::string_view row, bool postcodeOrder, std::string_view key) {
    if (postcodeOrder) {
        return row.substr(0, key.size()) == key;
    }
    return nameMatches(row, spellingsOf(key));
}

// Where the words of a name after its first begin: after a blank, a hyphen, a tab, a line
// break, a no-break space, an apostrophe or a dot.
inline std::vector<std::size_t> laterWordStarts(std::string_view name) {
    const auto endsWord = [](char c) {
        return std::string_view(" -\t\r\n\xA0'\x92.").find(c) != std::string_view::npos;
    };
    std::vector<std::size_t> starts;
    bool wordSeen = false;
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (endsWord(name[at])) {
            continue;
        }
        if (wordSeen && endsWord(name[at - 1])) {
            starts.push_back(at);
        }
        wordSeen = true;
    }
    return starts;
}

// Whether a word of the row's name after its first begins with one of the spellings.
inline bool laterWordMatchesAny(std::string_view row, const std::vector<std::string>& spellings) {
    const std::string_view name = row.size() >= 8 ? row.substr(8) : std::string_view();
    for (const std::size_t at : laterWordStarts(name)) {
        if (nameBeginsWithAny(name.substr(at), spellings)) {
            return true;
        }
    }
    return false;
}

// Whether a word of the row's name after its first begins with the key.
inline bool laterWordMatches(std::string_view row, std::string_view key) {
    return laterWordMatchesAny(row, spellingsOf(key));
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

// The slips between a key and a name (as a row writes it): the fewest characters missing, too
// many, wrong or swapped with their neighbour that turn the key into a beginning of the name
// (the table of edit distances, written out over the name's characters). An ä, ö or ü of the
// name reads as its letter or as its letter and "e": the "e" is a character the name may go
// without, so a character after it follows either. A slip in the first character counts as
// two: the first character missing or one too many before it, the first character wrong, the
// first two swapped. {to the nearest beginning, to the whole name}.
inline std::pair<int, int> slipsOf(std::string_view key, std::string_view name) {
    // The name's characters, each with whether it is an umlaut's "e"; 0 is the start.
    std::vector<char> chars = {0};
    std::vector<bool> optional = {false};
    for (const char c : name) {
        for (const char f : foldedByte(c)) {
            if (!(f == ' ' && chars.size() > 1 && chars.back() == ' ')) {
                chars.push_back(f);
                optional.push_back(false);
            }
        }
        if (std::string_view("\xC4\xD6\xDC\xE4\xF6\xFC").find(c) != std::string_view::npos) {
            chars.push_back('e');
            optional.push_back(true);
        }
    }
    const std::size_t n = chars.size();
    // The characters each one may follow: the one before, and the one before an umlaut's "e".
    std::vector<std::vector<std::size_t>> before(n);
    for (std::size_t j = 1; j < n; ++j) {
        before[j].push_back(j - 1);
        if (j >= 2 && optional[j - 1]) {
            before[j].push_back(j - 2);
        }
    }
    const std::size_t m = key.size();
    std::vector<std::vector<int>> d(n, std::vector<int>(m + 1));
    for (std::size_t i = 0; i <= m; ++i) {
        d[0][i] = i == 0 ? 0 : static_cast<int>(i) + 1;
    }
    for (std::size_t j = 1; j < n; ++j) {
        for (std::size_t i = 0; i <= m; ++i) {
            int best = i == 0 ? 1 << 20 : d[j][i - 1] + 1;
            for (const std::size_t p : before[j]) {
                best = std::min(best, d[p][i] + (i == 0 && p == 0 ? 2 : 1));
                if (i >= 1) {
                    const bool first = i == 1 && p == 0;
                    best = std::min(best, d[p][i - 1] + (key[i - 1] == chars[j] ? 0 : 1 + first));
                }
                if (i >= 2 && key[i - 1] == chars[p] && key[i - 2] == chars[j]) {
                    for (const std::size_t q : before[p]) {
                        const bool firstTwo = i == 2 && q == 0;
                        best = std::min(best, d[q][i - 2] + 1 + firstTwo);
                    }
                }
            }
            d[j][i] = best;
        }
    }
    int toStart = d[0][m];
    for (std::size_t j = 1; j < n; ++j) {
        toStart = std::min(toStart, d[j][m]);
    }
    int toWhole = d[n - 1][m];
    if (n >= 2 && optional[n - 1]) {
        toWhole = std::min(toWhole, d[n - 2][m]);
    }
    return {toStart, toWhole};
}

// The nearest name to a key that finds nothing: the row whose name, or a later word of it
// (with the rest of the name), is the fewest slips from the key at one of its beginnings, at
// most one for every four characters of the key; then a name the key is whole (as few slips
// from the whole name, and no later word) before one it only begins; then the lowest of the
// readers' ranks (one a row, lowest first: a main municipality's name in the reader's
// language, then in another; none, or a row past their end, ranks 0), then the fewest slips
// from the whole name, then a name before a later word, then the first row. Keys of fewer than four
// or more than 64 characters, and postcodes, have none. -1 for none.
// {row, slips to a beginning, slips to the whole name}: the nearest name with its slips.
inline std::tuple<int, int, int> nearestWithSlips(const std::vector<std::string>& rows,
                                                  std::string_view key,
                                                  const std::vector<std::uint8_t>& ranks = {}) {
    if (key.size() < 4 || key.size() > 64 || asksForPostcodeOrder(key)) {
        return {-1, 0, 0};
    }
    const int allowed = static_cast<int>(key.size() / 4);
    const auto rankOf = [&](int row) {
        return static_cast<std::size_t>(row) < ranks.size() ? ranks[static_cast<std::size_t>(row)]
                                                            : 0;
    };
    std::tuple<int, bool, int, int, bool, int> best = {allowed + 1, false, 0, 0, false, -1};
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const std::string& text = rows[static_cast<std::size_t>(row)];
        if (text.size() < 8) {
            continue;
        }
        const std::string_view name = std::string_view(text).substr(8);
        std::vector<std::pair<std::string_view, bool>> candidates = {{name, false}};
        for (const std::size_t at : laterWordStarts(name)) {
            candidates.emplace_back(name.substr(at), true);
        }
        for (const std::string& spelling : spellingsOf(key)) {
            for (const auto& [candidate, laterWord] : candidates) {
                const auto [toStart, toWhole] = slipsOf(spelling, candidate);
                const bool whole = !laterWord && toWhole == toStart;
                best = std::min(best, std::make_tuple(toStart, !whole, int{rankOf(row)}, toWhole,
                                                      laterWord, row));
            }
        }
    }
    if (std::get<0>(best) > allowed) {
        return {-1, 0, 0};
    }
    return {std::get<5>(best), std::get<0>(best), std::get<3>(best)};
}

inline int nearestName(const std::vector<std::string>& rows, std::string_view key,
                       const std::vector<std::uint8_t>& ranks = {}) {
    return std::get<0>(nearestWithSlips(rows, key, ranks));
}

// Towns abroad, from their list (Windows-1252): one a line, a country (NL, DE, FR or LU) and at
// least three names after tabs, none empty (a comment, beginning with '#', is none of these). Each
// town: its names.
inline std::vector<std::vector<std::string>> townsAbroadOf(std::string_view text) {
    std::vector<std::vector<std::string>> towns;
    std::vector<std::string> lines = {std::string()};
    for (const char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    for (std::string& line : lines) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::vector<std::string> fields = {std::string()};
        for (const char c : line) {
            if (c == '\t') {
                fields.emplace_back();
            } else {
                fields.back() += c;
            }
        }
        const std::string& country = fields.front();
        const bool known = country == "NL" || country == "DE" || country == "FR" || country == "LU";
        if (!known || fields.size() < 4 || line.find('\0') != std::string::npos ||
            std::find(fields.begin(), fields.end(), std::string()) != fields.end()) {
            continue;
        }
        towns.emplace_back(fields.begin() + 1, fields.end());
    }
    return towns;
}

// The town abroad a key names, {town, slips to a beginning, slips to the whole name}: the
// fewest slips of any of the key's spellings to any of a town's names, at most one for every
// four characters (a key of fewer than four characters only the whole name, without a slip),
// then the fewest to the whole name, then the first town; and the name it was measured on.
inline std::tuple<int, int, int, std::string>
townAbroad(const std::vector<std::vector<std::string>>& towns, std::string_view key) {
    std::tuple<int, int, int, std::string> best = {-1, 0, 0, std::string()};
    if (key.empty() || key.size() > 64 || asksForPostcodeOrder(key)) {
        return best;
    }
    const int allowed = key.size() < 4 ? 0 : static_cast<int>(key.size() / 4);
    for (std::size_t t = 0; t < towns.size(); ++t) {
        for (const std::string& name : towns[t]) {
            for (const std::string& spelling : spellingsOf(key)) {
                const auto [toStart, toWhole] = slipsOf(spelling, name);
                const bool near = key.size() < 4 ? toWhole == 0 : toStart <= allowed;
                if (near &&
                    (std::get<0>(best) < 0 ||
                     std::tie(toStart, toWhole) < std::tie(std::get<1>(best), std::get<2>(best)))) {
                    best = {static_cast<int>(t), toStart, toWhole, name};
                }
            }
        }
    }
    return best;
}

// A key that is a postcode and a name, as a row is copied: "9000 gent".
inline bool isCodeAndName(std::string_view key) {
    return key.size() > 5 && key[4] == ' ' && asksForPostcodeOrder(key.substr(0, 4));
}

// Whether a name, folded, is the key as a whole, where each ä, ö or ü of the name may also be
// read as "ae", "oe" or "ue": every place in the key that the whole name can reach.
inline bool nameReadsAs(std::string_view name, std::string_view key) {
    std::vector<std::size_t> reached = {0};
    std::vector<std::size_t> next;
    bool afterBlank = false;
    for (const char c : name) {
        const std::string folded = foldedByte(c);
        if (folded == " ") {
            if (afterBlank) {
                continue;
            }
            afterBlank = true;
        } else if (!folded.empty()) {
            afterBlank = false;
        }
        const bool umlaut =
            std::string_view("\xC4\xD6\xDC\xE4\xF6\xFC").find(c) != std::string_view::npos;
        next.clear();
        for (const std::size_t at : reached) {
            for (const std::string& reading :
                 umlaut ? std::vector{folded, folded + "e"} : std::vector{folded}) {
                if (key.substr(at).starts_with(reading)) {
                    next.push_back(at + reading.size());
                }
            }
        }
        std::swap(reached, next);
    }
    return std::find(reached.begin(), reached.end(), key.size()) != reached.end();
}

// Whether a key holds the row's code and whole name apart, as a row pasted the other way round
// or an address does ("kortrijk 8500", "kerkstraat 1, 9000 gent"): the key's words (parted by
// blanks, commas, semicolons, colons, slashes, brackets and double quotes) include one that is
// the row's four-digit code, and the words of a run on one side of it, joined by a blank, are
// the row's whole name in one of the run's spellings.
inline bool holdsRowApart(std::string_view key, std::string_view row) {
    if (row.size() < 8) {
        return false;
    }
    std::vector<std::string> words = {std::string()};
    for (const char c : key) {
        if (std::string_view(" ,;:/()\"").find(c) != std::string_view::npos) {
            words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    std::erase(words, std::string());
    for (std::size_t c = 0; c < words.size(); ++c) {
        if (words[c].size() != 4 || !asksForPostcodeOrder(words[c]) ||
            row.substr(0, 4) != words[c]) {
            continue;
        }
        // No run of more words than the name has can be the name (a word holds no blank).
        const std::string name = fold(row.substr(8));
        const auto most = static_cast<std::size_t>(std::count(name.begin(), name.end(), ' ')) + 1;
        for (std::size_t first = 0; first < words.size(); ++first) {
            std::string run;
            for (std::size_t last = first; last < words.size() && last - first < most; ++last) {
                if ((first <= c && c <= last)) {
                    break; // a run stays on one side of the code
                }
                if (last > first) {
                    run += ' ';
                }
                run += words[last];
                for (const std::string& spelling : spellingsOf(run)) {
                    if (nameReadsAs(row.substr(8), spelling)) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

// How Enter found its row.
enum class Found {
    Nothing,
    Postcode,
    NameStart,
    LaterWord,
    PostcodeAndName,
    PostcodeAndNameApart,
    NearestName
};

// The whole of Enter: the list in the order the key asks for (from its first row when that
// changes), then the next row after the current one that matches, by the first rule that
// finds any row at all: in postcode order the code; in name order, for a code and a name the
// rows with that code whose name begins with the name, else the beginning of the name, else a
// later word. A rule that finds only the current row stays there, and that is found too.
// Failing all in name order, the rows whose code and whole name the key holds apart; failing
// that, the nearest name (with the readers' ranks of the rows in name order), gone to only when
// `nearestOffered` (the same text named it at the last Enter).
//
// After a miss, a town abroad (`towns`, as townsAbroadOf reads them) that the key names is
// named instead of the nearest name where it is no further: fewer slips to a beginning, or as
// many and no more to the whole name, unless the nearest name is, folded, the town's name.
struct Outcome {
    bool searched = false;
    bool postcodeOrder = false;
    int current = -1;
    Found found = Found::Nothing;
    int nearest = -1;
    int abroad = -1; // the town abroad named, in the towns given
};

// (`withNearest` false leaves the nearest name out, for rows too many or too long to measure.)
inline Outcome enter(const std::vector<std::string>& byName, const std::vector<std::string>& byCode,
                     bool postcodeOrder, int current, std::string_view typed, bool nearestOffered,
                     bool withNearest = true, const std::vector<std::uint8_t>& readerRanks = {},
                     const std::vector<std::vector<std::string>>& towns = {}) {
    Outcome outcome{false, postcodeOrder, current, Found::Nothing, -1, -1};
    const std::string key = keyFor(typed);
    if (key.empty()) {
        return outcome;
    }
    outcome.searched = true;
    outcome.postcodeOrder = asksForPostcodeOrder(key);
    if (outcome.postcodeOrder != postcodeOrder) {
        outcome.current = byName.empty() ? -1 : 0;
    }
    const std::vector<std::string>& shown = outcome.postcodeOrder ? byCode : byName;
    using Rule = std::function<bool(const std::string&)>;
    std::vector<std::pair<Rule, Found>> rules;
    if (outcome.postcodeOrder) {
        rules.emplace_back([&](const std::string& row) { return matches(row, true, key); },
                           Found::Postcode);
    } else if (isCodeAndName(key)) {
        rules.emplace_back(
            [&](const std::string& row) {
                return row.substr(0, 4) == key.substr(0, 4) && matches(row, false, key.substr(5));
            },
            Found::PostcodeAndName);
    } else {
        rules.emplace_back([&](const std::string& row) { return matches(row, false, key); },
                           Found::NameStart);
        rules.emplace_back([&](const std::string& row) { return laterWordMatches(row, key); },
                           Found::LaterWord);
    }
    if (!outcome.postcodeOrder) {
        rules.emplace_back([&](const std::string& row) { return holdsRowApart(key, row); },
                           Found::PostcodeAndNameApart);
    }
    for (const auto& [rule, found] : rules) {
        if (std::none_of(shown.begin(), shown.end(), rule)) {
            continue;
        }
        const int next = nextPlaceWhere(shown, outcome.current, rule);
        if (next >= 0) {
            outcome.current = next;
        }
        if (outcome.current >= 0 && rule(shown[static_cast<std::size_t>(outcome.current)])) {
            outcome.found = found;
        }
        return outcome;
    }
    if (!outcome.postcodeOrder && withNearest) {
        const auto [nearest, toStart, toWhole] = nearestWithSlips(byName, key, readerRanks);
        outcome.nearest = nearest;
        const auto [town, townToStart, townToWhole, townName] = townAbroad(towns, key);
        if (town >= 0) {
            const auto townSlips = std::tie(townToStart, townToWhole);
            const auto nearestSlips = std::tie(toStart, toWhole);
            const bool sameName =
                nearest >= 0 &&
                fold(std::string_view(byName[static_cast<std::size_t>(nearest)]).substr(8)) ==
                    fold(townName);
            if (nearest < 0 || townSlips < nearestSlips ||
                (townSlips == nearestSlips && !sameName)) {
                outcome.abroad = town;
                outcome.nearest = -1;
            }
        }
        if (nearestOffered && outcome.nearest >= 0) {
            outcome.current = outcome.nearest;
            outcome.found = Found::NearestName;
        }
    }
    return outcome;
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
