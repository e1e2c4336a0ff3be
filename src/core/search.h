#pragma once

#include "core/postcodelist.h"
#include "core/rowstore.h"

#include <string>
#include <string_view>

// The search: from what is typed to the next row that begins with it.
namespace kalvoro {

// The search key for a typed text (Windows-1252): the text folded as normalize() folds it.
std::string searchKeyFor(std::string_view typed);

// The order a key asks for: postcode order for a key of at most four digits, name order for
// any other.
SortOrder orderFor(std::string_view key);

// Whether a row matches a key in the order shown: its postcode (in postcode order) or its
// name (in name order) begins with the key, compared as the key was folded.
bool rowMatches(std::string_view row, SortOrder shown, std::string_view key);

// The place in `order` of the next row after place `current` that matches, going round past
// the end and leaving out `current` itself; with no current place (-1), every row from the
// top. -1 when none matches.
int nextMatch(const RowStore& rows, const RowOrder& order, SortOrder shown, int current,
              std::string_view key);

} // namespace kalvoro
