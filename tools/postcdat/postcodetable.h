#pragma once

#include "postcodesheet.h"

#include "core/placedetails.h"

#include <map>
#include <string>
#include <vector>

namespace kalvoro::postcdat {

// How names that the postcode list cannot give as they are written are written: a name exactly
// as the list has it (a main municipality in capitals whose spelling the place names do not
// settle, a name cut off) and the name as written. Windows-1252.
using WrittenNames = std::map<std::string, std::string>;

// A name in another of the country's languages for an official place or main municipality.
struct OtherName {
    std::vector<Language> languages; // that name it so: French, or French and German
    std::string name;                // "Bruxelles"
    std::string official;            // "Brussel"
    std::string postcode; // empty, or one code of the official name where it is not unique
    int line = 0;
};

// A municipality merged away into a main municipality of the list, under the postcodes it had.
struct FormerMunicipality {
    std::string name;                   // "Meeuwen-Gruitrode"
    std::string year;                   // of the merger: "2019"
    std::string municipality;           // the main municipality now, as written: "Oudsbergen"
    std::vector<std::string> postcodes; // "3670"
    int line = 0;
};

// The three reviewed lists, UTF-8, one entry a line, fields separated by a tab; empty lines and
// lines that begin with '#' are left out. Throws InputError naming the file and the line.
WrittenNames readWrittenNames(const std::string& path);
std::vector<OtherName> readOtherNames(const std::string& path);
std::vector<FormerMunicipality> readFormerMunicipalities(const std::string& path);

struct TableRow {
    enum class Kind { Place, Organisation, Municipality, FormerMunicipality, OtherName };
    std::string postcode;
    std::string name;
    Kind kind;
    // The main municipality as written, and its province; for an organisation its name as
    // the list gives it in Hoofdgemeente.
    std::string municipality;
    Province province = Province::Organisation;
    // The main municipality in Dutch (as written), French and German.
    std::array<std::string, languageCount> names{};
};

// The rows of the data file, in no particular order:
// - every place of the list under its code, and every organisation code with its name;
// - each main municipality, written as it is written, under every code of its places where no
//   place of that code already bears its name, so that it is found by its name at each of its
//   codes;
// - each former municipality under each postcode it had;
// - each other name under every code where its official name stands, within one municipality
//   (an organisation's other name under its code, with its province: none);
//   a municipality's other name with the same letters as its official name adds no row (the
//   search finds it already) but still names it: "Brüssel", and "Anderlecht" in French.
// Each row has the main municipality and province of its place, and the municipality's name in
// each language: the first other name of the municipality in that language, else its official
// name; in Dutch always the official name, as bpost's Dutch edition writes it.
// A main municipality is written as a place name with the same letters (case and accents aside),
// else word by word as the place names spell its words, a word found nowhere with a capital and
// small letters; `written` comes first. Two names under one code have the same letters when the
// search folds them alike (searchfold.h). Throws InputError naming the file of written names
// where the place names spell a word of a municipality in two ways; naming the file of former
// municipalities for an entry whose municipality has no place under one of its codes, or whose
// name is that of a current place or municipality; and naming the file of other names for an
// entry whose official name is unknown or ambiguous, and for a municipality of Brussels that has
// no French name there (a bilingual region: the list gives its Dutch name). An entry of either
// list that would stand beside a name with the same letters under one code is refused as well.
std::vector<TableRow> makeTable(const std::vector<SheetRow>& sheet, const WrittenNames& written,
                                const std::vector<FormerMunicipality>& formers,
                                const std::vector<OtherName>& others,
                                const std::string& writtenNamesFile,
                                const std::string& formerMunicipalitiesFile,
                                const std::string& otherNamesFile);

} // namespace kalvoro::postcdat
