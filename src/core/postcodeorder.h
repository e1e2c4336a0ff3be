#pragma once

#include "core/rowlist.h"

#include <cstdint>
#include <vector>

namespace kalvoro {

// The row numbers of the list in postcode order: the collation's order of whole rows
// (collation::compare), which for well-formed rows is ascending postcode with the names of
// one code in alphabetical order, and empty rows first. Rows that are equal byte for byte keep
// their order in the list.
std::vector<std::uint32_t> postcodeOrder(const RowList& rows);

// A list of the same rows in postcode order.
RowList inPostcodeOrder(const RowList& rows);

} // namespace kalvoro
