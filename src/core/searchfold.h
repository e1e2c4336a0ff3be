#pragma once

#include "core/plainletters.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// How the search reads a name or a typed text (Windows-1252 bytes), so that a place is found
// the way people type it:
// - capitals count as small letters, and every letter with an accent, a diaeresis, a cedilla,
//   a tilde, a ring or a caron as its plain letter (É, è, Ü, Ÿ, Ñ, Å, Š, Ž...);
// - œ and Œ count as "oe", æ and Æ as "ae", ß as "ss";
// - a hyphen and a blank count alike, and a run of them as one; so do a tab, a line break and
//   a no-break space, as text pasted from elsewhere brings them;
// - apostrophes (' and ’) and dots count as nothing;
// - where a name has ä, ö or ü, a typed "ae", "oe" or "ue" matches too, as German speakers
//   write them without those keys ("schoenberg" finds Schönberg).
// Every other byte counts as itself.
namespace kalvoro::searchfold {

// The text as the search reads it: its folded characters, each run of blanks and hyphens as
// one blank.
std::string folded(std::string_view text);

// The first character a byte counts as, or 0 for a byte that counts as nothing.
char firstFolded(char c);

// The first character of the folded text, or 0 when it folds to nothing: what a key must begin
// with for the text to begin with the key.
char firstOfFolded(std::string_view text);

// The search key for a typed text: blanks, tabs, line breaks and no-break spaces around it
// left out, then folded.
std::string keyFor(std::string_view typed);

// Whether the text, folded, begins with the key (a folded text), an ä, ö or ü of the text
// matching "ae", "oe" or "ue" too. (Inline, below: the search asks it of every row.)
bool beginsWith(std::string_view text, std::string_view key);

// Whether the whole text, folded, is the key (a folded text), an ä, ö or ü of the text
// matching "ae", "oe" or "ue" too: beginsWith with nothing of the text left over.
bool readsAs(std::string_view text, std::string_view key);

// Where the words of a text after its first begin. A word begins after a blank, a hyphen, an
// apostrophe or a dot: "Louvain-la-Neuve" has the later words "la" and "Neuve",
// "'s-Gravenvoeren" has "Gravenvoeren", "Fontaine-l'Évêque" has "l'Évêque" and "Évêque".
std::vector<std::size_t> laterWordStarts(std::string_view text);

// Whether a word of the text after its first begins with the key.
bool laterWordBeginsWith(std::string_view text, std::string_view key);

namespace detail {

// What one byte counts as: up to two characters, a separator (blank and hyphen), or nothing.
struct ByteFold {
    char first = 0;
    char second = 0;
    unsigned char length = 0; // characters it counts as: 0, 1 or 2
    bool separator = false;
    bool umlaut = false; // ä, ö or ü, which also match their letter and "e"
};

constexpr ByteFold as(char first) {
    return {first, 0, 1, false, false};
}

constexpr ByteFold asTwo(char first, char second) {
    return {first, second, 2, false, false};
}

constexpr ByteFold separatorFold = {' ', 0, 1, true, false};

constexpr std::array<ByteFold, 256> makeTable() {
    std::array<ByteFold, 256> table{};
    for (int b = 0; b < 256; ++b) {
        table[b] = as(static_cast<char>(b));
        if (const char plain = plainletters::of(b)) {
            table[b] = as(plain);
        }
    }
    table[0x8C] = asTwo('o', 'e');                                  // Œ
    table[0x9C] = asTwo('o', 'e');                                  // œ
    table[0xC6] = asTwo('a', 'e');                                  // Æ
    table[0xE6] = asTwo('a', 'e');                                  // æ
    table[0xDF] = asTwo('s', 's');                                  // ß
    for (const int umlaut : {0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC}) { // Ä Ö Ü ä ö ü
        table[umlaut].umlaut = true;
    }
    for (const int separator : {int{' '}, int{'-'}, int{'\t'}, int{'\n'}, int{'\r'}, 0xA0}) {
        table[separator] = separatorFold;
    }
    table['\''] = {};
    table[0x92] = {}; // ’
    table['.'] = {};
    return table;
}

inline constexpr std::array<ByteFold, 256> table = makeTable();

inline const ByteFold& foldOf(char c) {
    return table[static_cast<unsigned char>(c)];
}

} // namespace detail

inline bool beginsWith(std::string_view text, std::string_view key) {
    // The text is folded as it is read, and only as far as the key reaches: most rows differ
    // from the key at their first character.
    std::size_t matched = 0;
    bool afterSeparator = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (matched == key.size()) {
            return true;
        }
        const detail::ByteFold& f = detail::foldOf(text[at]);
        // An umlaut typed as its letter and "e": the rest of the text after it against the
        // rest of the key; failing that, the umlaut as its plain letter, as any other letter.
        if (f.umlaut && key[matched] == f.first && matched + 1 < key.size() &&
            key[matched + 1] == 'e' && beginsWith(text.substr(at + 1), key.substr(matched + 2))) {
            return true;
        }
        if (f.separator) {
            if (afterSeparator) {
                continue;
            }
            afterSeparator = true;
        } else if (f.length == 0) {
            continue;
        } else {
            afterSeparator = false;
        }
        if (key[matched++] != f.first) {
            return false;
        }
        if (f.length == 2 && matched < key.size() && key[matched++] != f.second) {
            return false;
        }
    }
    return matched == key.size();
}

} // namespace kalvoro::searchfold
