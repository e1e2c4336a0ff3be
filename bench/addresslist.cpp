/*
 * Builds a semicolon-separated address list as one string. It gathers the indices of the rows that
 * have a postcode, draws one for each address, then may spoil its code or name, going by the row's
 * number. A wrong code takes an extra draw from the same seeded generator, so the rows after it
 * differ from those of a list without slips.
 */
#include "addresslist.h"

#include "core/rowlayout.h"

#include <random>
#include <vector>

namespace kalvoro {

std::string makeAddressList(const PostcodeList& list, std::size_t rows, AddressRows kind) {
    std::vector<std::uint32_t> places;
    for (std::uint32_t i = 0; i < list.size(); ++i) {
        if (rowlayout::postcodeOf(list.rows()[i]) >= 0) {
            places.push_back(i);
        }
    }
    std::mt19937 random(20261218);
    std::uniform_int_distribution<std::size_t> anyPlace(0, places.size() - 1);
    std::string text = "Naam;Straat;Postcode;Gemeente\r\n";
    for (std::size_t i = 0; i < rows; ++i) {
        const std::string_view row = list.rows()[places[anyPlace(random)]];
        std::string code(rowlayout::codeOf(row));
        std::string name(rowlayout::nameOf(row));
        // In Mixed, rows 9, 19 and 29 slip; i % 3 gives 0, 1 and 2 there, so the three slips take
        // turns.
        const bool slipped =
            kind == AddressRows::Slipped || (kind == AddressRows::Mixed && i % 10 == 9);
        if (slipped) {
            switch (i % 3) {
            case 0: // two letters swapped
                if (name.size() > 4) {
                    std::swap(name[2], name[3]);
                }
                break;
            case 1: // the code of another place
                code = std::string(rowlayout::codeOf(list.rows()[places[anyPlace(random)]]));
                break;
            default: // a place that does not exist, each one different
                // In a Slipped list row 704 ends in "cbb": its number in base 26, lowest digit
                // first.
                name = "Qzx" + name.substr(0, 3) + static_cast<char>('a' + i % 26) +
                       static_cast<char>('a' + i / 26 % 26) + static_cast<char>('a' + i / 676 % 26);
                break;
            }
        }
        text += "Klant " + std::to_string(i) + ";Kerkstraat " + std::to_string(i % 200 + 1) + ";" +
                code + ";" + name + "\r\n";
    }
    return text;
}

} // namespace kalvoro
