#include "core/collation.h"

#include "core/rowlayout.h"

#include <algorithm>

namespace kalvoro {

namespace {

// The plain small letter that a Windows-1252 byte stands for, or 0 when it is no letter.
constexpr char letterOf(int b) {
    if (b >= 'a' && b <= 'z') {
        return static_cast<char>(b);
    }
    if (b >= 'A' && b <= 'Z') {
        return static_cast<char>(b - 'A' + 'a');
    }
    switch (b) {
    case 0x8A:
    case 0x9A:
    case 0xDF:
        return 's'; // Š š ß
    case 0x8C:
    case 0x9C:
        return 'o'; // Œ œ
    case 0x8E:
    case 0x9E:
        return 'z'; // Ž ž
    case 0x9F:
    case 0xDD:
    case 0xFD:
    case 0xFF:
        return 'y'; // Ÿ Ý ý ÿ
    case 0xC7:
    case 0xE7:
        return 'c'; // Ç ç
    case 0xD0:
    case 0xF0:
        return 'd'; // Ð ð
    case 0xD1:
    case 0xF1:
        return 'n'; // Ñ ñ
    case 0xDE:
    case 0xFE:
        return 't'; // Þ þ
    case 0xD8:
    case 0xF8:
        return 'o'; // Ø ø
    default:
        break;
    }
    const int low = b >= 0xE0 ? b - 0x20 : b; // the accented small letters mirror the capitals
    if (low >= 0xC0 && low <= 0xC6) {
        return 'a'; // À Á Â Ã Ä Å Æ
    }
    if (low >= 0xC8 && low <= 0xCB) {
        return 'e'; // È É Ê Ë
    }
    if (low >= 0xCC && low <= 0xCF) {
        return 'i'; // Ì Í Î Ï
    }
    if (low >= 0xD2 && low <= 0xD6) {
        return 'o'; // Ò Ó Ô Õ Ö
    }
    if (low >= 0xD9 && low <= 0xDC) {
        return 'u'; // Ù Ú Û Ü
    }
    return 0;
}

constexpr std::array<unsigned char, 256> makeWeights() {
    std::array<unsigned char, 256> w{};
    int next = 1; // 0 stays free as the weight of "no more bytes"
    for (int b = 1; b < 256; ++b) {
        if (letterOf(b) == 0) {
            w[b] = static_cast<unsigned char>(next++);
        }
    }
    for (int b = 1; b < 256; ++b) {
        if (const char letter = letterOf(b)) {
            w[b] = static_cast<unsigned char>(next + (letter - 'a'));
        }
    }
    return w;
}

int compareBytes(std::string_view a, std::string_view b) {
    const int c = a.compare(b); // char_traits<char> compares as unsigned char
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

const std::array<unsigned char, 256> collation::weight = makeWeights();

int collation::compareLetters(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int wa = weight[static_cast<unsigned char>(a[i])];
        const int wb = weight[static_cast<unsigned char>(b[i])];
        if (wa != wb) {
            return wa < wb ? -1 : 1;
        }
    }
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return 0;
}

int collation::compare(std::string_view a, std::string_view b) {
    const int c = compareLetters(a, b);
    return c != 0 ? c : compareBytes(a, b);
}

std::string collation::lettersOf(std::string_view text) {
    std::string letters;
    for (const char c : text) {
        const unsigned char w = weight[static_cast<unsigned char>(c)];
        if (w >= weight['a']) {
            letters += static_cast<char>(w);
        }
    }
    return letters;
}

int compareNameOrder(std::string_view rowA, std::string_view rowB) {
    int c = collation::compareLetters(rowlayout::nameOf(rowA), rowlayout::nameOf(rowB));
    if (c == 0) {
        c = collation::compare(rowlayout::codeOf(rowA), rowlayout::codeOf(rowB));
    }
    return c != 0 ? c : compareBytes(rowA, rowB);
}

} // namespace kalvoro
