#pragma once

#include "core/nearestname.h"
#include "core/placedetails.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Towns just across the border and the neighbours' large cities, for a text that finds no
// Belgian place: "aachen" lies in Germany, which says more than a far-fetched Belgian name.
// The list is data/towns-abroad.tsv, which the program carries within it.
namespace kalvoro {

enum class Country { Netherlands, Germany, France, Luxembourg };

struct TownAbroad {
    Country country = Country::Netherlands;
    // Its name in Dutch, French and German (Windows-1252): "Aken", "Aix-la-Chapelle", "Aachen".
    std::array<std::string, languageCount> names;
    // Other ways people write it, found but never shown: "Robaais" for Roubaix.
    std::vector<std::string> alsoWritten;

    const std::string& nameIn(Language language) const {
        return names[static_cast<std::size_t>(language)];
    }
};

class TownsAbroad {
public:
    // The list as the file gives it, in Windows-1252: one town a line, its country (NL, DE, FR,
    // LU), a tab, its names in Dutch, French and German, each after a tab, and any other
    // spellings, each after a tab. Empty lines and lines that begin with '#' are comments;
    // a line that does not read so is left out.
    static TownsAbroad parse(std::string_view text);

    const std::vector<TownAbroad>& towns() const { return towns_; }
    bool empty() const { return towns_.empty(); }

private:
    std::vector<TownAbroad> towns_;
};

struct AbroadMatch {
    int town = -1; // in TownsAbroad::towns(); -1: none
    Slips slips;
    std::string name; // the town's name that the key names, as the list writes it
};

// The town whose name (in any language, or as also written) a key names: within the slips the
// nearest name allows (slipsAllowed), measured as the nearest name measures (slipsFrom); the
// key may stop before the name does. A key shorter than four characters names a town only by
// its whole name, without a slip. Among several, the fewest slips to a beginning, then to the
// whole name, then the first in the list. The key's spellings count (spellingsOf).
AbroadMatch townAbroad(const TownsAbroad& towns, std::string_view key);

// Whether a town abroad is as near to the key as the nearest Belgian name (`nearestRow`, the
// row of `nearest`) or nearer, so that it is the one to name: fewer slips to a beginning, or as
// many and no more to the whole name. A Belgian place that bears the town's name wins a tie:
// "lile" means 2275 Lille as much as the French city.
bool abroadIsNearer(const AbroadMatch& abroad, const NearestName& nearest,
                    std::string_view nearestRow);

} // namespace kalvoro
