/*
 * Converts single characters between Windows-1252 and Unicode, with a table for 0x80-0x9F and the
 * value unchanged elsewhere.
 */
#include "core/windows1252.h"

#include <array>

namespace kalvoro::windows1252 {

namespace {

// 0x80-0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> high = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

bool inHighRange(unsigned c) {
    return c >= 0x80 && c <= 0x9F;
}

} // namespace

char16_t toUnicode(unsigned char byte) {
    return inHighRange(byte) ? high[byte - 0x80] : char16_t(byte);
}

std::optional<unsigned char> fromUnicode(char16_t character) {
    // U+0080 to U+009F must go through the table: U+0081 is in it and gives 0x81, but U+0080 is
    // not, as byte 0x80 is the euro sign, so it gives nothing.
    if (character < 0x100 && !inHighRange(character)) {
        return static_cast<unsigned char>(character);
    }
    for (unsigned i = 0; i < high.size(); ++i) {
        if (high[i] == character) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

} // namespace kalvoro::windows1252
