#pragma once

#include "core/postcodelist.h"

#include <cstddef>
#include <string>

namespace kalvoro {

// The kinds of row an address list for the check's timings holds.
enum class AddressRows {
    Right,   // every row's postcode and place belong together
    Slipped, // every row has a slip: a swapped letter, a wrong code or a made-up place
    Mixed,   // a tenth slipped, as a real list may have
};

// A list of addresses as Excel in Belgium saves it (";", CR LF, a header, names and streets
// beside the postcode and the place), made from the places of the postcode list; the same rows
// every time.
std::string makeAddressList(const PostcodeList& list, std::size_t rows, AddressRows kind);

} // namespace kalvoro
