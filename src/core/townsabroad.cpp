/*
 * Reads a tab-separated text into a list of towns, finds the one a typed key names best, and
 * decides whether it beats the nearest Belgian row. Parsing keeps the file's order, which later
 * settles ties between equally near towns. Both kinds of match carry the same pair of slip counts,
 * to a beginning and to the whole name, so they can be compared directly.
 */
#include "core/townsabroad.h"

#include "core/rowlayout.h"
#include "core/search.h"
#include "core/searchfold.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace kalvoro {

namespace {

std::optional<Country> countryOf(std::string_view code) {
    if (code == "NL") {
        return Country::Netherlands;
    }
    if (code == "DE") {
        return Country::Germany;
    }
    if (code == "FR") {
        return Country::France;
    }
    if (code == "LU") {
        return Country::Luxembourg;
    }
    return std::nullopt;
}

// The fields are views into the text and must not outlive it. Even an empty text gives one (empty)
// field, so front() on the result is valid. For the last field `end` is npos, and substr() cuts
// the oversized length to what is left.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        fields.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return fields;
        }
        start = end + 1;
    }
}

} // namespace

TownsAbroad TownsAbroad::parse(std::string_view text) {
    TownsAbroad list;
    for (std::string_view line : split(text, '\n')) {
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::vector<std::string_view> fields = split(line, '\t');
        const std::optional<Country> country = countryOf(fields.front());
        // One empty field drops the whole line, so a stray tab at its end loses the town. NUL is
        // refused because typed characters without a Windows-1252 byte become NUL, and a name
        // holding one could match them.
        if (!country || fields.size() < 1 + languageCount ||
            std::any_of(fields.begin(), fields.end(),
                        [](std::string_view field) { return field.empty(); }) ||
            line.find('\0') != std::string_view::npos) {
            continue;
        }
        TownAbroad town;
        town.country = *country;
        for (std::size_t i = 0; i < languageCount; ++i) {
            town.names[i] = fields[1 + i];
        }
        town.alsoWritten.assign(fields.begin() + 1 + languageCount, fields.end());
        list.towns_.push_back(std::move(town));
    }
    return list;
}

AbroadMatch townAbroad(const TownsAbroad& towns, std::string_view key) {
    AbroadMatch best;
    if (key.empty() || key.size() > longestKey || isNumericKey(key)) {
        return best;
    }
    const bool wholeOnly = key.size() < shortestKey;
    const int allowed = slipsAllowed(key.size());
    const std::vector<std::string> spellings = spellingsOf(key);
    for (std::size_t t = 0; t < towns.towns().size(); ++t) {
        const TownAbroad& town = towns.towns()[t];
        const auto consider = [&](const std::string& spelling, const std::string& name) {
            const std::optional<Slips> slips = slipsFrom(spelling, name, wholeOnly ? 0 : allowed);
            // A short key gets no slips, yet it could still fit a mere beginning, hence the test
            // on toWhole. The pair compares toStart first: (0, 3) beats (1, 1). Strictly less
            // keeps the earlier town on a tie.
            if (slips && (!wholeOnly || slips->toWhole == 0) &&
                (best.town < 0 || std::tie(slips->toStart, slips->toWhole) <
                                      std::tie(best.slips.toStart, best.slips.toWhole))) {
                best = {static_cast<int>(t), *slips, name};
            }
        };
        for (const std::string& spelling : spellings) {
            for (const std::string& name : town.names) {
                consider(spelling, name);
            }
            for (const std::string& name : town.alsoWritten) {
                consider(spelling, name);
            }
        }
    }
    return best;
}

bool abroadIsNearer(const AbroadMatch& abroad, const NearestName& nearest,
                    std::string_view nearestRow) {
    if (abroad.town < 0) {
        return false;
    }
    if (nearest.row < 0) {
        return true;
    }
    const auto abroadSlips = std::tie(abroad.slips.toStart, abroad.slips.toWhole);
    const auto nearestSlips = std::tie(nearest.slips.toStart, nearest.slips.toWhole);
    // On equal slips the town abroad wins unless both names fold to the same text.
    if (abroadSlips == nearestSlips) {
        return searchfold::folded(rowlayout::nameOf(nearestRow)) != searchfold::folded(abroad.name);
    }
    return abroadSlips < nearestSlips;
}

} // namespace kalvoro
