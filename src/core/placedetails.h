#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

// The main municipality and province of each row, from the details file that the generator
// writes beside postc.dat (see data/README.md):
//
//     kalvoro-details 1<TAB>bpost<TAB>2025<CR LF>
//     9130    Kallo<TAB>Beveren-Kruibeke-Zwijndrecht<TAB>OVL<CR LF>
//
// The first line names the format, its version, the list's source and its edition; then one
// line a row: the row's exact bytes, the municipality and a province key. Windows-1252.
namespace kalvoro {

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
    std::string municipality; // Windows-1252, as the official list writes the place
    Province province;
};

// The key a province has in the file: ANT, LIM, OVL, VBR, WVL, WBR, HAI, LIE, LUX, NAM, BRU,
// and ORG for an organisation's code.
std::string_view provinceKey(Province province);

class DetailsTable {
public:
    // Never fails. A line that does not parse (no line break at its end, a missing field, an
    // unknown province key) is left out; a first line that does not name version 1 of the
    // format leaves the whole table empty, since its lines may mean something else. The first
    // of two lines for one row counts.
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

// The details file beside the data file (postc-details.dat in the same folder); an empty
// table when it is missing or unreadable.
std::filesystem::path detailsFilePath(const std::filesystem::path& folder);
DetailsTable loadDetailsFile(const std::filesystem::path& file);

} // namespace kalvoro
