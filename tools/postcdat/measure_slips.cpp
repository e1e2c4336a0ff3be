// Measures how the search meets slips on the official places: each place of bpost's list is
// typed with one slip at the middle of its name (a letter doubled, a wrong letter, two letters
// swapped, a letter missing) and entered from the top of the list, as in a window just opened
// in the given language. It lands on its place at the first Enter or by the nearest name
// (any row of that name counts), on another place, or on nothing:
//
//     measure_slips zipcodes_num_nl_2025.xls postc.dat [nl|fr|de]
//
// For the maintainer who changes the search; it prints a table and the places that landed
// elsewhere.

#include "postcodesheet.h"

#include "core/datafile.h"
#include "core/enterstep.h"
#include "core/placedetails.h"
#include "core/postcodelist.h"
#include "core/rowlayout.h"
#include "core/searchfold.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace kalvoro;

namespace {

enum class Slip { OneTooMany, Wrong, Swapped, Missing };
constexpr std::array<const char*, 4> slipNames = {"one too many", "wrong letter", "swapped",
                                                  "missing"};

bool isLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// The name (folded, as a person types it plainly) with one slip at its middle letter; none
// where that is no letter, or where a swap would change nothing.
std::optional<std::string> slipped(std::string name, Slip slip) {
    const std::size_t at = name.size() / 2;
    if (at + 1 >= name.size() || !isLetter(name[at])) {
        return std::nullopt;
    }
    switch (slip) {
    case Slip::OneTooMany:
        name.insert(at, 1, name[at]);
        break;
    case Slip::Wrong:
        name[at] = static_cast<char>('a' + (name[at] - 'a' + 1) % 26);
        break;
    case Slip::Swapped:
        if (!isLetter(name[at + 1]) || name[at] == name[at + 1]) {
            return std::nullopt;
        }
        std::swap(name[at], name[at + 1]);
        break;
    case Slip::Missing:
        name.erase(at, 1);
        break;
    }
    return name;
}

Language languageOf(const char* code) {
    if (std::strcmp(code, "fr") == 0) {
        return Language::French;
    }
    return std::strcmp(code, "de") == 0 ? Language::German : Language::Dutch;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: measure_slips LIST.xls postc.dat [nl|fr|de]\n");
        return 2;
    }
    const std::vector<postcdat::SheetRow> sheet = postcdat::readPostcodeSheet(argv[1]);
    const std::filesystem::path dataFile(argv[2]);
    std::optional<RowStore> rows = loadDataFile(dataFile);
    if (!rows) {
        std::fprintf(stderr, "measure_slips: cannot read %s\n", argv[2]);
        return 1;
    }
    const DetailsTable details = loadDetailsFile(detailsFilePath(dataFile.parent_path()));
    const Language language = languageOf(argc > 3 ? argv[3] : "nl");
    PostcodeList list(std::move(*rows));
    list.setPostcodeRanks(mainPlaceRanks(list.rows(), details, language));
    list.setReaderRanks(readerRanks(list.rows(), details, language));

    std::printf("| slip | typed | reached | another place | none |\n|---|---|---|---|---|\n");
    std::string elsewhere;
    for (std::size_t kind = 0; kind < slipNames.size(); ++kind) {
        int typed = 0;
        int reached = 0;
        int other = 0;
        int none = 0;
        for (const postcdat::SheetRow& place : sheet) {
            if (place.organisation) {
                continue;
            }
            const std::optional<std::string> text =
                slipped(searchfold::folded(place.place), static_cast<Slip>(kind));
            if (!text) {
                continue;
            }
            ++typed;
            const EnterOutcome outcome = enterStep(list, SortOrder::Name, 0, *text, false);
            int row = -1;
            if (outcome.foundBy != FoundBy::Nothing) {
                row = static_cast<int>(
                    list.rowAt(outcome.order, static_cast<std::size_t>(outcome.current)));
            } else {
                row = outcome.nearest.row;
            }
            if (row < 0) {
                ++none;
                continue;
            }
            const std::string_view landed = list.rows()[static_cast<std::size_t>(row)];
            if (rowlayout::nameOf(landed) == place.place) {
                ++reached;
            } else {
                ++other;
                elsewhere += std::string(slipNames[kind]) + ": " + place.postcode + " " +
                             place.place + " as \"" + *text + "\" -> " + std::string(landed) + "\n";
            }
        }
        std::printf("| %s | %d | %d (%.1f%%) | %d | %d |\n", slipNames[kind], typed, reached,
                    typed ? 100.0 * reached / typed : 0.0, other, none);
    }
    std::printf("\n%s", elsewhere.c_str());
    return 0;
}
