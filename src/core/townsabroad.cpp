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

// A name with ä, ö and ü written "ae", "oe" and "ue", as German speakers type them without
// those keys.
std::string umlautsWrittenOut(std::string_view name) {
    std::string written;
    for (const char c : name) {
        if (searchfold::detail::foldOf(c).umlaut) {
            written += searchfold::firstFolded(c);
            written += 'e';
        } else {
            written += c;
        }
    }
    return written;
}

// The slips from a key to a name, both folded: the usual table of edit distances (two
// neighbours swapped counting as one), except that a slip in the first character of either
// counts as two, since people seldom get the first letter wrong.
Slips slipsBetween(std::string_view key, std::string_view name) {
    const std::size_t width = name.size() + 1;
    std::vector<int> table((key.size() + 1) * width);
    const auto at = [&](std::size_t i, std::size_t j) -> int& { return table[i * width + j]; };
    const auto cost = [](std::size_t i, std::size_t j) { return i == 1 || j == 1 ? 2 : 1; };
    for (std::size_t j = 1; j <= name.size(); ++j) {
        at(0, j) = at(0, j - 1) + cost(0, j);
    }
    for (std::size_t i = 1; i <= key.size(); ++i) {
        at(i, 0) = at(i - 1, 0) + cost(i, 0);
        for (std::size_t j = 1; j <= name.size(); ++j) {
            int slips = std::min({at(i - 1, j) + cost(i, 0), at(i, j - 1) + cost(0, j),
                                  at(i - 1, j - 1) + (key[i - 1] == name[j - 1] ? 0 : cost(i, j))});
            if (i >= 2 && j >= 2 && key[i - 1] == name[j - 2] && key[i - 2] == name[j - 1]) {
                slips = std::min(slips, at(i - 2, j - 2) + cost(i - 1, j - 1));
            }
            at(i, j) = slips;
        }
    }
    int toStart = at(key.size(), 0);
    for (std::size_t j = 1; j <= name.size(); ++j) {
        toStart = std::min(toStart, at(key.size(), j));
    }
    return {toStart, at(key.size(), name.size())};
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
        std::vector<std::string> names;
        const auto addName = [&](std::string_view name) {
            for (const std::string& written : {std::string(name), umlautsWrittenOut(name)}) {
                std::string folded = searchfold::folded(written);
                if (std::find(names.begin(), names.end(), folded) == names.end()) {
                    names.push_back(std::move(folded));
                }
            }
        };
        for (const std::string& name : town.names) {
            addName(name);
        }
        for (const std::string& name : town.alsoWritten) {
            addName(name);
        }
        list.towns_.push_back(std::move(town));
        list.searchNames_.push_back(std::move(names));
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
        for (const std::string& spelling : spellings) {
            for (const std::string& name : towns.searchNames(t)) {
                const Slips slips = slipsBetween(spelling, name);
                const bool near = wholeOnly ? slips.toWhole == 0 : slips.toStart <= allowed;
                if (near &&
                    (best.town < 0 || std::tie(slips.toStart, slips.toWhole) <
                                          std::tie(best.slips.toStart, best.slips.toWhole))) {
                    best = {static_cast<int>(t), slips, name};
                }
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
    if (abroadSlips == nearestSlips) {
        return searchfold::folded(rowlayout::nameOf(nearestRow)) != abroad.name;
    }
    return abroadSlips < nearestSlips;
}

} // namespace kalvoro
