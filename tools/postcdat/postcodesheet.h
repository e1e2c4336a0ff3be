#pragma once

#include "core/placedetails.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace kalvoro::postcdat {

// A failure to read one of the generator's inputs. The message names the file.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One row of bpost's postcode list, its texts in Windows-1252 as the data file holds them.
struct SheetRow {
    std::string postcode;      // four digits: the list stores the code as a number (612)
    std::string place;         // Plaatsnaam
    std::string municipality;  // Hoofdgemeente: the main municipality, in capitals for places
    bool organisation = false; // no province: a code of its own for one organisation
    Province province = Province::Organisation; // from Provincie
};

// Reads the first sheet of the postcode list as bpost publishes it: an Excel 97-2003 file
// (.xls) whose first row names the columns Postcode, Plaatsnaam, Hoofdgemeente and Provincie
// (in any order, among others), one place a row after it. Blanks around a text are dropped.
// A C1 control character stands for the Windows-1252 character of the same byte (the list
// holds U+009C where œ belongs), so it becomes that character. Throws InputError for a file
// that cannot be read, is no such spreadsheet or lacks a column, and for a row that holds no
// postcode, no name, a province the country does not have or a character that is not in
// Windows-1252 or is a control.
std::vector<SheetRow> readPostcodeSheet(const std::string& path);

} // namespace kalvoro::postcdat
