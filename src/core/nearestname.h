#pragma once

#include "core/postcodelist.h"

#include <cstddef>
#include <string_view>

// The name nearest to a text that finds nothing, counted in slips: a character missing, one
// too many, one wrong, or two neighbouring characters swapped ("hasslet" is one slip from
// Hasselt). The text may stop before the name does ("charelr" is one slip from the start of
// Charleroi), and it is read as the search reads it, folded.
namespace kalvoro {

// The keys that may have a nearest name, by length: from four characters, and no longer than
// any place name is by far.
constexpr std::size_t shortestKey = 4;
constexpr std::size_t longestKey = 64;

// The most slips a key may have from a name and still name it: one for every four characters.
constexpr int slipsAllowed(std::size_t keyLength) {
    return static_cast<int>(keyLength / 4);
}

// Where a key stands from a name.
struct Slips {
    int toStart = 0; // from the nearest beginning of the name (the key may stop early)
    int toWhole = 0; // from the whole name, the rest of it counted as missing characters
};

struct NearestName {
    int row = -1; // -1: no name is near enough
    Slips slips;
    bool laterWord = false; // found by a word of the name after its first
};

// The row whose name, or a later word of it, is the fewest slips from the key (at most
// slipsAllowed); among equally near ones the one whose whole name is nearest, then a name
// before a later word, then the first in name order. The key's spellings count (spellingsOf),
// the fewest slips of any of them. A key of fewer than four characters or more than 64, or a
// postcode (at most four digits), has no nearest name.
NearestName nearestName(const PostcodeList& list, std::string_view key);

} // namespace kalvoro
