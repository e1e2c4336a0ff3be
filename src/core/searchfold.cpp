#include "core/searchfold.h"

#include <array>

namespace kalvoro::searchfold {

namespace {

// What one byte counts as: up to two characters, a separator (blank and hyphen), or nothing.
struct ByteFold {
    char first = 0;
    char second = 0;
    unsigned char length = 0; // characters it counts as: 0, 1 or 2
    bool separator = false;
};

constexpr ByteFold as(char first) {
    return {first, 0, 1, false};
}

constexpr ByteFold asTwo(char first, char second) {
    return {first, second, 2, false};
}

// The plain small letter of a Windows-1252 letter with an accent, a diaeresis, a cedilla, a
// tilde, a ring or a caron, or 0 for any other byte.
constexpr char plainLetterOf(int b) {
    switch (b) {
    case 0x8A: // Š
    case 0x9A: // š
        return 's';
    case 0x8E: // Ž
    case 0x9E: // ž
        return 'z';
    case 0x9F: // Ÿ
    case 0xDD: // Ý
    case 0xFD: // ý
    case 0xFF: // ÿ
        return 'y';
    case 0xC7: // Ç
    case 0xE7: // ç
        return 'c';
    case 0xD1: // Ñ
    case 0xF1: // ñ
        return 'n';
    default:
        break;
    }
    // The small letters from 0xE0 on mirror the capitals from 0xC0 on.
    const int capital = b >= 0xE0 ? b - 0x20 : b;
    if (capital >= 0xC0 && capital <= 0xC5) {
        return 'a'; // À Á Â Ã Ä Å
    }
    if (capital >= 0xC8 && capital <= 0xCB) {
        return 'e'; // È É Ê Ë
    }
    if (capital >= 0xCC && capital <= 0xCF) {
        return 'i'; // Ì Í Î Ï
    }
    if (capital >= 0xD2 && capital <= 0xD6) {
        return 'o'; // Ò Ó Ô Õ Ö
    }
    if (capital >= 0xD9 && capital <= 0xDC) {
        return 'u'; // Ù Ú Û Ü
    }
    return 0;
}

constexpr std::array<ByteFold, 256> makeTable() {
    std::array<ByteFold, 256> table{};
    for (int b = 0; b < 256; ++b) {
        table[b] = as(static_cast<char>(b));
        if (b >= 'A' && b <= 'Z') {
            table[b] = as(static_cast<char>(b - 'A' + 'a'));
        } else if (const char plain = plainLetterOf(b)) {
            table[b] = as(plain);
        }
    }
    table[0x8C] = asTwo('o', 'e'); // Œ
    table[0x9C] = asTwo('o', 'e'); // œ
    table[0xC6] = asTwo('a', 'e'); // Æ
    table[0xE6] = asTwo('a', 'e'); // æ
    table[0xDF] = asTwo('s', 's'); // ß
    table[' '] = {' ', 0, 1, true};
    table['-'] = {' ', 0, 1, true};
    table['\''] = {};
    table[0x92] = {}; // ’
    table['.'] = {};
    return table;
}

constexpr std::array<ByteFold, 256> table = makeTable();

const ByteFold& foldOf(char c) {
    return table[static_cast<unsigned char>(c)];
}

// Where a later word may begin: after these.
bool endsWord(char c) {
    return c == ' ' || c == '-' || c == '\'' || c == '\x92' || c == '.';
}

} // namespace

std::string folded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool afterSeparator = false;
    for (const char c : text) {
        const ByteFold& f = foldOf(c);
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
            afterSeparator = false;
        }
    }
    return out;
}

std::string keyFor(std::string_view typed) {
    const std::size_t first = typed.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = typed.find_last_not_of(' ');
    return folded(typed.substr(first, last - first + 1));
}

bool beginsWith(std::string_view text, std::string_view key) {
    // The text is folded as it is read, and only as far as the key reaches: most rows differ
    // from the key at their first character.
    std::size_t matched = 0;
    bool afterSeparator = false;
    for (const char c : text) {
        if (matched == key.size()) {
            return true;
        }
        const ByteFold& f = foldOf(c);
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

bool laterWordBeginsWith(std::string_view text, std::string_view key) {
    bool firstWordBegun = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (endsWord(text[at])) {
            continue;
        }
        if (firstWordBegun && endsWord(text[at - 1]) && beginsWith(text.substr(at), key)) {
            return true;
        }
        firstWordBegun = true;
    }
    return false;
}

} // namespace kalvoro::searchfold
