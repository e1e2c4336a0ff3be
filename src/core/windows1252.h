#pragma once

#include <optional>

// Windows-1252 is Latin-1 except in 0x80-0x9F, where it puts typographic characters in place of
// the C1 controls. The table is ours so that no toolkit or ICU build decides how a row shows.
namespace kalvoro::windows1252 {

// The character a byte stands for. The five bytes that Windows-1252 leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 control of the same value, as Windows itself maps
// them, so that every byte has a character and converts back to itself.
char16_t toUnicode(unsigned char byte);

// The byte for a character, or nothing for a character outside the code page.
std::optional<unsigned char> fromUnicode(char16_t character);

} // namespace kalvoro::windows1252
