#include "core/placedetails.h"

#include "core/datafile.h"

#include <array>
#include <optional>
#include <utility>

namespace kalvoro {

namespace {

constexpr std::string_view header = "kalvoro-details 1";
constexpr const char* detailsFileName = "postc-details.dat";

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
    // Only whole lines: a file cut short loses its last line, not more.
    for (std::size_t end; (end = bytes.find('\n')) != std::string_view::npos;
         bytes.remove_prefix(end + 1)) {
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (first) {
            first = false;
            const std::size_t tab = line.find('\t');
            if (line.substr(0, tab) != header) {
                return {};
            }
            // Source and edition, when both are there.
            const std::string_view rest = tab == std::string_view::npos ? "" : line.substr(tab + 1);
            const std::size_t second = rest.find('\t');
            if (second != std::string_view::npos &&
                rest.find('\t', second + 1) == std::string_view::npos) {
                table.source_ = rest.substr(0, second);
                table.edition_ = rest.substr(second + 1);
            }
            continue;
        }
        // From the right: the row is whatever stands before the last two tabs.
        const std::size_t keyTab = line.rfind('\t');
        if (keyTab == std::string_view::npos || keyTab == 0) {
            continue;
        }
        const std::size_t municipalityTab = line.rfind('\t', keyTab - 1);
        if (municipalityTab == std::string_view::npos || municipalityTab == 0) {
            continue;
        }
        const std::optional<Province> province = provinceOf(line.substr(keyTab + 1));
        const std::string_view municipality =
            line.substr(municipalityTab + 1, keyTab - municipalityTab - 1);
        // Only an organisation's code may have no municipality.
        if (!province || (municipality.empty() && *province != Province::Organisation)) {
            continue;
        }
        table.rows_.try_emplace(std::string(line.substr(0, municipalityTab)),
                                PlaceDetails{std::string(municipality), *province});
    }
    return table;
}

const PlaceDetails* DetailsTable::find(std::string_view row) const {
    const auto found = rows_.find(row);
    return found == rows_.end() ? nullptr : &found->second;
}

std::filesystem::path detailsFilePath(const std::filesystem::path& folder) {
    return dataFilePath(folder).replace_filename(detailsFileName);
}

DetailsTable loadDetailsFile(const std::filesystem::path& file) {
    // The details are an extra: a file that cannot be read costs them alone.
    const std::optional<std::string> bytes = readRegularFile(file);
    return bytes ? DetailsTable::parse(*bytes) : DetailsTable();
}

} // namespace kalvoro
