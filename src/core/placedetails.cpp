/*
 * Turns the bytes of a details file into a table keyed by each row's exact bytes, and ranks the
 * rows of a list by what that table says of them. loadDetailsFile reads the file and hands it to
 * DetailsTable::parse, which settles the column layout from the first line and reads the later
 * lines against it. Both rank functions then look up every row in the finished table and return
 * one rank a row, or an empty vector when the table is empty.
 */
#include "core/placedetails.h"

#include "core/datafile.h"
#include "core/rowlayout.h"
#include "core/searchfold.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace kalvoro {

namespace {

constexpr std::string_view firstVersion = "kalvoro-details 1";   // one municipality
constexpr std::string_view currentVersion = "kalvoro-details 2"; // one in each language
constexpr const char* detailsFileName = "postc-details.dat";

// Read both ways, by key in provinceOf and by value in provinceKey. A province without a pair here
// has no key, and parse drops the lines that carry an unlisted one.
constexpr std::array<std::pair<std::string_view, Province>, 12> keys{{
    {"ANT", Province::Antwerp},
    {"LIM", Province::Limburg},
    {"OVL", Province::EastFlanders},
    {"VBR", Province::FlemishBrabant},
    {"WVL", Province::WestFlanders},
    {"WBR", Province::WalloonBrabant},
    {"HAI", Province::Hainaut},
    {"LIE", Province::Liege},
    {"LUX", Province::Luxembourg},
    {"NAM", Province::Namur},
    {"BRU", Province::Brussels},
    {"ORG", Province::Organisation},
}};

std::optional<Province> provinceOf(std::string_view key) {
    for (const auto& [text, province] : keys) {
        if (text == key) {
            return province;
        }
    }
    return std::nullopt;
}

} // namespace

std::string_view provinceKey(Province province) {
    for (const auto& [text, each] : keys) {
        if (each == province) {
            return text;
        }
    }
    return {};
}

DetailsTable DetailsTable::parse(std::string_view bytes) {
    DetailsTable table;
    bool first = true;
    std::size_t names = languageCount;
    // Only whole lines: a file cut short loses its last line, not more.
    for (std::size_t end; (end = bytes.find('\n')) != std::string_view::npos;
         bytes.remove_prefix(end + 1)) {
        std::string_view line = bytes.substr(0, end);
        // The province key is the last field, so a carriage return left on would become part of it
        // and match no province.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (first) {
            first = false;
            const std::size_t tab = line.find('\t');
            const std::string_view version = line.substr(0, tab);
            if (version == firstVersion) {
                names = 1;
            } else if (version != currentVersion) {
                return {};
            }
            // Source and edition, when both are there.
            const std::string_view rest = tab == std::string_view::npos ? "" : line.substr(tab + 1);
            const std::size_t second = rest.find('\t');
            // Exactly two fields must follow the version. With fewer or more, source and edition
            // both stay empty, and the rows are still read.
            if (second != std::string_view::npos &&
                rest.find('\t', second + 1) == std::string_view::npos) {
                table.source_ = rest.substr(0, second);
                table.edition_ = rest.substr(second + 1);
            }
            continue;
        }
        // From the right: the row is whatever stands before the municipalities and the key.
        std::array<std::size_t, languageCount + 1> tabs{}; // the key's tab first
        std::size_t before = line.size();
        bool whole = true;
        for (std::size_t i = 0; i <= names && whole; ++i) {
            // Starting at before - 1 steps past the tab just found. On an empty line before is 0,
            // and the subtraction would wrap round.
            const std::size_t tab =
                before == 0 ? std::string_view::npos : line.rfind('\t', before - 1);
            // A tab at position 0 leaves nothing before it for the row, so it counts as a missing
            // field.
            whole = tab != std::string_view::npos && tab != 0;
            tabs[i] = tab;
            before = tab;
        }
        if (!whole) {
            continue;
        }
        const std::optional<Province> province = provinceOf(line.substr(tabs[0] + 1));
        if (!province) {
            continue;
        }
        PlaceDetails details{{}, *province};
        for (std::size_t i = 0; i < languageCount; ++i) {
            // Version 1's one municipality serves every language.
            const std::size_t column = names == 1 ? 1 : names - i;
            details.municipality[i] =
                line.substr(tabs[column] + 1, tabs[column - 1] - tabs[column] - 1);
        }
        // Only an organisation's code may have no municipality; a place has it in each language.
        const bool named = std::none_of(details.municipality.begin(), details.municipality.end(),
                                        [](const std::string& name) { return name.empty(); });
        if (!named && *province != Province::Organisation) {
            continue;
        }
        // try_emplace leaves an existing entry alone, so a later line for the same row changes
        // nothing.
        table.rows_.try_emplace(std::string(line.substr(0, tabs[names])), std::move(details));
    }
    return table;
}

const PlaceDetails* DetailsTable::find(std::string_view row) const {
    // The map's std::less<> compares a string_view with its keys directly, so a lookup builds no
    // string.
    const auto found = rows_.find(row);
    return found == rows_.end() ? nullptr : &found->second;
}

std::vector<std::uint8_t> mainPlaceRanks(const RowStore& rows, const DetailsTable& details,
                                         Language language) {
    if (details.empty()) {
        return {}; // all alike, and nothing to make for a list without details
    }
    std::vector<std::uint8_t> ranks(rows.size(), 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PlaceDetails* found = details.find(rows[i]);
        if (!found || found->province == Province::Organisation) {
            continue;
        }
        const std::string_view name = rowlayout::nameOf(rows[i]);
        // Compared byte for byte, unlike in readerRanks. The reader's language is tried first, so
        // a name that is also the official one gets 0; in Dutch both are the same field and 1
        // never occurs.
        if (name == found->municipalityIn(language)) {
            ranks[i] = 0;
        } else if (name == found->officialMunicipality()) {
            ranks[i] = 1;
        }
    }
    return ranks;
}

std::vector<std::uint8_t> readerRanks(const RowStore& rows, const DetailsTable& details,
                                      Language language) {
    if (details.empty()) {
        return {};
    }
    std::vector<std::uint8_t> ranks(rows.size(), 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PlaceDetails* found = details.find(rows[i]);
        if (!found || found->province == Province::Organisation) {
            continue;
        }
        const std::string name = searchfold::folded(rowlayout::nameOf(rows[i]));
        for (std::size_t in = 0; in < languageCount; ++in) {
            if (name == searchfold::folded(found->municipality[in])) {
                const bool readersOwn = static_cast<Language>(in) == language;
                // The lowest rank wins whatever the column order: with Elsene, Ixelles, Ixelles, a
                // row named Ixelles read in German gets 1 from the French column, then 0 from the
                // German.
                ranks[i] = std::min<std::uint8_t>(ranks[i], readersOwn ? 0 : 1);
            }
        }
    }
    return ranks;
}

std::filesystem::path detailsFilePath(const std::filesystem::path& folder) {
    // Only the last part of the data file's path is replaced, so both files are sought in one
    // folder.
    return dataFilePath(folder).replace_filename(detailsFileName);
}

DetailsTable loadDetailsFile(const std::filesystem::path& file) {
    // The details are an extra: a file that cannot be read costs them alone.
    const std::optional<std::string> bytes = readRegularFile(file);
    return bytes ? DetailsTable::parse(*bytes) : DetailsTable();
}

} // namespace kalvoro
