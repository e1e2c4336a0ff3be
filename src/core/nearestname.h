#pragma once

#include "core/postcodelist.h"

#include <cstddef>
#include <optional>
#include <string_view>

// The name nearest to a text that finds nothing, counted in slips: a character missing, one
// too many, one wrong, or two neighbouring characters swapped ("hasslet" is one slip from
// Hasselt). A slip in the first character counts as two, since people seldom get the first
// letter of a name wrong ("koln" is not one slip from Olne but two). The text may stop
// before the name does ("charelr" is one slip from the start of Charleroi), and it is read as
// the search reads it, folded, an ä, ö or ü of the name as its letter or as its letter and "e"
// ("koeln" is no slip from Köln).
namespace kalvoro {

// The keys that may have a nearest name, by length: from four characters, and no longer than
// any place name is by far.
constexpr std::size_t shortestKey = 4;
constexpr std::size_t longestKey = 64;

// The most slips a key may have from a name and still name it: one for every four characters.
constexpr int slipsAllowed(std::size_t keyLength) {
    return static_cast<int>(keyLength / 4);
}

// The cost of a slip in the key's or the name's first character.
constexpr int firstCharacterSlip = 2;

// Where a key stands from a name.
struct Slips {
    int toStart = 0; // from the nearest beginning of the name (the key may stop early)
    int toWhole = 0; // from the whole name, the rest of it counted as missing characters
};

// The slips from a key (folded, as searchKeyFor gives it) to a name as the list writes it
// (Windows-1252), measured as the nearest name measures every name; none where every beginning
// of the name is more than `limit` slips away. Towns abroad are measured so too.
std::optional<Slips> slipsFrom(std::string_view key, std::string_view name, int limit);

// Whether the key is the whole name with its slips, not only a beginning of it or of a later
// word: "laen" is the whole of Laken with one slip, and only a beginning of Landen.
constexpr bool isWholeName(const Slips& slips, bool laterWord) {
    return !laterWord && slips.toWhole == slips.toStart;
}

// What the nearest name is: its row and how far the key stands from it, to be weighed against
// other answers to the same miss.
struct NearestName {
    int row = -1;           // -1: no name is near enough
    Slips slips;            // slips.toStart is the count that decides
    bool laterWord = false; // found by a word of the name after its first
};

// The row whose name, or a later word of it, is the fewest slips from the key (at most
// slipsAllowed). Equally near are names as many slips away, whose whole name the key is, or
// not (isWholeName): "laen" names Laken before Landen. Among those, the name a reader most
// likely means: first the lowest of the list's reader ranks (a main municipality's name in the
// reader's language, then in another language: PostcodeList::setReaderRanks), then the one
// whose whole name is nearest, then a name before a later word, then the first in name order. The
// key's spellings count (spellingsOf), the fewest slips of any of them. A key of fewer than four
// characters or more than 64, or a postcode (at most four digits), has no nearest name.
NearestName nearestName(const PostcodeList& list, std::string_view key);

} // namespace kalvoro
