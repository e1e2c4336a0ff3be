#include "core/collation.h"

#include "core/plainletters.h"
#include "core/rowlayout.h"

#include <algorithm>

namespace kalvoro {

namespace {

// The plain small letter that a Windows-1252 byte stands for, or 0 when it is no letter: the
// plain letters, and for sorting ß as s, the ligatures Œ and Æ as o and a, Ø as o, Ð as d and
// Þ as t.
constexpr char letterOf(int b) {
    if (const char plain = plainletters::of(b)) {
        return plain;
    }
    switch (b) {
    case 0xDF:
        return 's'; // ß
    case 0x8C:
    case 0x9C:
    case 0xD8:
    case 0xF8:
        return 'o'; // Œ œ Ø ø
    case 0xC6:
    case 0xE6:
        return 'a'; // Æ æ
    case 0xD0:
    case 0xF0:
        return 'd'; // Ð ð
    case 0xDE:
    case 0xFE:
        return 't'; // Þ þ
    default:
        return 0;
    }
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
