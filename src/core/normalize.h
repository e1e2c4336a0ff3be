#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kalvoro {

// The search's byte folding: 'A' to 'Z' become 'a' to 'z', and the nine small accented
// letters à â ç è é ê î ô û (Windows-1252) become their plain letter. Every other byte,
// capitals with accents included, stays as it is.
inline constexpr std::array<unsigned char, 256> searchFoldTable = [] {
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b) {
        t[b] = static_cast<unsigned char>(b);
    }
    for (int b = 'A'; b <= 'Z'; ++b) {
        t[b] = static_cast<unsigned char>(b - 'A' + 'a');
    }
    t[0xE0] = 'a'; // à
    t[0xE2] = 'a'; // â
    t[0xE7] = 'c'; // ç
    t[0xE8] = 'e'; // è
    t[0xE9] = 'e'; // é
    t[0xEA] = 'e'; // ê
    t[0xEE] = 'i'; // î
    t[0xF4] = 'o'; // ô
    t[0xFB] = 'u'; // û
    return t;
}();

constexpr char foldForSearch(char c) {
    return static_cast<char>(searchFoldTable[static_cast<unsigned char>(c)]);
}

// The search key for a text: the text folded byte for byte, so it keeps its length.
std::string normalize(std::string_view text);

// Whether a search key asks for postcode order: fewer than 5 bytes, all of them '0' to '9'.
// The empty key counts as numeric, as nothing in it is not a digit.
bool isNumericKey(std::string_view key);

} // namespace kalvoro
