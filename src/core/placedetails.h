#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/rowstore.h"

// The main municipality and province of each row, from the details file that the generator
// writes beside postc.dat (see data/README.md):
//
//     kalvoro-details 2<TAB>bpost<TAB>2025<CR LF>
//     1050    Ixelles<TAB>Elsene<TAB>Ixelles<TAB>Ixelles<TAB>BRU<CR LF>
//
// The first line names the format, its version, the list's source and its edition; then one
// line a row: the row's exact bytes, the municipality in Dutch, French and German, and a
// province key. Windows-1252. Version 1 gave one municipality, which then serves all three.
namespace kalvoro {

// The languages the program speaks, in the order of the details file's columns.
enum class Language { Dutch, French, German };
constexpr std::size_t languageCount = 3;

enum class Province {
    Antwerp,
    Limburg,
    EastFlanders,
    FlemishBrabant,
    WestFlanders,
    WalloonBrabant,
    Hainaut,
    Liege,
    Luxembourg,
    Namur,
    Brussels, // the 19 municipalities of the Brussels-Capital Region
    Organisation,
};

struct PlaceDetails {
    // The main municipality in each language (Windows-1252): its name in that language where
    // it has one, else its official name. The Dutch one is the official name, as bpost's
    // Dutch edition of the list writes it.
    std::array<std::string, languageCount> municipality;
    Province province;

    const std::string& municipalityIn(Language language) const {
        return municipality[static_cast<std::size_t>(language)];
    }
    const std::string& officialMunicipality() const { return municipalityIn(Language::Dutch); }
};

// The key a province has in the file: ANT, LIM, OVL, VBR, WVL, WBR, HAI, LIE, LUX, NAM, BRU,
// and ORG for an organisation's code.
std::string_view provinceKey(Province province);

class DetailsTable {
public:
    // Never fails. A line that does not parse (no line break at its end, a missing field, an
    // unknown province key, a place without its municipality in each language) is left out; a
    // first line that names neither version 1 nor 2 of the format leaves the whole table
    // empty, since its lines may mean something else. The first of two lines for one row
    // counts.
    static DetailsTable parse(std::string_view bytes);

    const PlaceDetails* find(std::string_view row) const;   // nullptr when none
    const std::string& source() const { return source_; }   // "bpost", empty when unknown
    const std::string& edition() const { return edition_; } // "2025", empty when unknown
    bool empty() const { return rows_.empty(); }

private:
    std::map<std::string, PlaceDetails, std::less<>> rows_;
    std::string source_;
    std::string edition_;
};

// Where each row stands among the rows of its postcode, by row number, for postcode order:
// 0 for the main municipality as named in the language, 1 for its official name, 2 for any
// other row (and rows without details). "9000    Gand" is 0 in French, "9000    Gent" 1.
// Without any details, no ranks: every row ranks alike.
std::vector<std::uint8_t> mainPlaceRanks(const RowStore& rows, const DetailsTable& details,
                                         Language language);

// How likely a reader of a language means each row's name, by row number, for choosing among
// names a mistyped text is equally near to: 0 for a main municipality's name in that language
// ("Brugge" in Dutch, "Bruges" in French, and "Brugge" in German, whose Brügge the search reads
// alike), 1 for a municipality's name in another language, 2 for any other row (a place, and
// rows without details). Names count as the search reads them. Without any details, no ranks.
std::vector<std::uint8_t> readerRanks(const RowStore& rows, const DetailsTable& details,
                                      Language language);

// The details file beside the data file (postc-details.dat in the same folder); an empty
// table when it is missing or unreadable.
std::filesystem::path detailsFilePath(const std::filesystem::path& folder);
DetailsTable loadDetailsFile(const std::filesystem::path& file);

} // namespace kalvoro
