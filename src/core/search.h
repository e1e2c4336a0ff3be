#pragma once

#include "core/postcodelist.h"
#include "core/rowstore.h"

#include <string>
#include <string_view>

// The search: from what is typed to the next row that begins with it.
namespace kalvoro {

// The search key for a typed text (Windows-1252): blanks around it left out, the rest folded
// as searchfold reads it. Empty for a text of blanks alone, which has nothing to look for.
std::string searchKeyFor(std::string_view typed);

// Whether a key asks for postcode order: at most four digits. Any other key asks for name
// order.
bool isNumericKey(std::string_view key);
SortOrder orderFor(std::string_view key);

// Whether a row begins with a key in the order shown: its postcode, digit for digit (in
// postcode order), or its name, folded (in name order).
bool rowMatches(std::string_view row, SortOrder shown, std::string_view key);

// Whether a word of the row's name after its first begins with the key.
bool laterWordMatches(std::string_view row, std::string_view key);

// The place in the order shown of the row that Enter goes to from place `current` (-1: none):
// the next row after it that matches, going round past the end and leaving out `current`
// itself. In name order, when no row's name begins with the key, the next row where a later
// word of its name does ("neuve" finds Louvain-la-Neuve). -1 when none matches.
int nextMatch(const PostcodeList& list, SortOrder shown, int current, std::string_view key);

} // namespace kalvoro
