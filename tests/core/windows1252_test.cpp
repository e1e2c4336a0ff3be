#include "core/windows1252.h"

#include <gtest/gtest.h>

#include <set>

namespace kalvoro {
namespace {

// Every byte stands for a character that converts back to that same byte, and no two bytes
// share a character; the undefined ones included.
TEST(Windows1252Test, EveryByteRoundTrips) {
    std::set<char16_t> seen;
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const char16_t c = windows1252::toUnicode(byte);
        EXPECT_TRUE(seen.insert(c).second) << "byte " << b;
        EXPECT_EQ(windows1252::fromUnicode(c), byte) << "byte " << b;
    }
}

// Where Windows-1252 and Latin-1 part ways, and a few places where they agree.
TEST(Windows1252Test, KnownCharacters) {
    const struct {
        unsigned char byte;
        char16_t character;
    } cases[] = {
        {0x00, u'\0'},     {0x41, u'A'},      {0x7F, u'\u007F'}, {0x80, u'\u20AC'}, // €
        {0x81, u'\u0081'}, {0x8A, u'\u0160'}, {0x8C, u'\u0152'}, {0x8D, u'\u008D'}, // Š Œ
        {0x8E, u'\u017D'}, {0x8F, u'\u008F'}, {0x90, u'\u0090'}, {0x96, u'\u2013'}, // Ž –
        {0x9C, u'\u0153'}, {0x9D, u'\u009D'}, {0x9F, u'\u0178'}, {0xA0, u'\u00A0'}, // œ Ÿ
        {0xE9, u'\u00E9'}, {0xFC, u'\u00FC'}, {0xFF, u'\u00FF'},                    // é ü ÿ
    };
    for (const auto& c : cases) {
        EXPECT_EQ(windows1252::toUnicode(c.byte), c.character) << "byte " << int(c.byte);
    }
}

// Characters outside the code page have no byte: the C1 controls whose places Windows-1252
// gives to other characters, and everything past U+00FF that it does not hold.
TEST(Windows1252Test, CharactersOutsideTheCodePage) {
    for (const char16_t c : {u'\u0080', u'\u009C', u'\u009F', u'\u0100', u'\u0131', u'\u20AD',
                             u'\u4E2D', u'\uFFFD', char16_t(0xD83D)}) {
        EXPECT_FALSE(windows1252::fromUnicode(c).has_value()) << "U+" << std::hex << int(c);
    }
}

} // namespace
} // namespace kalvoro
