/*
 * Folds Windows-1252 text into the plain characters the search compares, byte by byte through the
 * table behind detail::foldOf. What was typed is folded once, by keyFor; names stay raw, and
 * readsAs and laterWordBeginsWith fold them while comparing. The key given to those two must
 * therefore be folded already, or its capitals would match nothing. Places from laterWordStarts
 * count bytes of the raw text, not of the folded one.
 */
#include "core/searchfold.h"

#include <array>

namespace kalvoro::searchfold {

namespace {

// Where a later word may begin: after these.
bool endsWord(char c) {
    // Apostrophes and dots fold to nothing, yet a word may begin after them.
    return detail::foldOf(c).separator || c == '\'' || c == '\x92' || c == '.';
}

// What counts as nothing around a typed text: blanks, and what a paste brings along.
constexpr std::string_view blanksAround = " \t\n\r\xA0";

} // namespace

std::string folded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool afterSeparator = false;
    for (const char c : text) {
        const detail::ByteFold& f = detail::foldOf(c);
        if (f.separator) {
            if (!afterSeparator) {
                out += ' ';
            }
            afterSeparator = true;
        } else if (f.length != 0) {
            out += f.first;
            if (f.length == 2) {
                out += f.second;
            }
            // Bytes that fold to nothing leave the flag alone, so "a-'-b" still gives "a b" with
            // one blank.
            afterSeparator = false;
        }
    }
    return out;
}

char firstOfFolded(std::string_view text) {
    for (const char c : text) {
        if (const detail::ByteFold& f = detail::foldOf(c); f.length != 0) {
            return f.first; // a blank for a separator
        }
    }
    return '\0';
}

char firstFolded(char c) {
    return detail::foldOf(c).length != 0 ? detail::foldOf(c).first : '\0';
}

std::string keyFor(std::string_view typed) {
    const std::size_t first = typed.find_first_not_of(blanksAround);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = typed.find_last_not_of(blanksAround);
    // A hyphen at either end is not cut off and folds to a blank: "gent-" gives "gent ".
    return folded(typed.substr(first, last - first + 1));
}

std::vector<std::size_t> laterWordStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    bool firstWordBegun = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (endsWord(text[at])) {
            continue;
        }
        // The flag also keeps at - 1 in range. In "'s-Gravenvoeren" the s at 1 opens the first
        // word, so only 3 is returned.
        if (firstWordBegun && endsWord(text[at - 1])) {
            starts.push_back(at);
        }
        firstWordBegun = true;
    }
    return starts;
}

bool laterWordBeginsWith(std::string_view text, std::string_view key) {
    for (const std::size_t at : laterWordStarts(text)) {
        if (beginsWith(text.substr(at), key)) {
            return true;
        }
    }
    return false;
}

bool readsAs(std::string_view text, std::string_view key) {
    std::size_t matched = 0;
    bool afterSeparator = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const detail::ByteFold& f = detail::foldOf(text[at]);
        // As in beginsWith: an umlaut typed as its letter and "e", else as its plain letter.
        if (f.umlaut && matched + 1 < key.size() && key[matched] == f.first &&
            key[matched + 1] == 'e' && readsAs(text.substr(at + 1), key.substr(matched + 2))) {
            // When this fails the plain letter is still tried: "öe" reads as "oe" only that way.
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
        if (matched == key.size() || key[matched++] != f.first) {
            return false;
        }
        // Unlike in beginsWith, half a pair is not enough: "ß" does not read as "s".
        if (f.length == 2 && (matched == key.size() || key[matched++] != f.second)) {
            return false;
        }
    }
    return matched == key.size();
}

} // namespace kalvoro::searchfold
