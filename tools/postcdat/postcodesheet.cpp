/*
 * Turns the workbook into checked SheetRow records, with FreeXL reading the cells.
 * readPostcodeSheet opens the file, finds its four columns by their headers and then converts row
 * after row. The helpers cellText, postcodeOf and provinceNamed each convert one kind of value and
 * return nothing where it does not fit. The row loop decides what such a gap means: an empty row,
 * an organisation, or an InputError that names the file and the row. The first bad row ends the
 * reading, so a caller gets a whole list or none.
 */
#include "postcodesheet.h"

#include "core/windows1252.h"

#include <QString>

#include <freexl.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

namespace kalvoro::postcdat {

namespace {

// Lets the unique_ptr close the FreeXL handle on each way out of the reader, the throws included.
// A null handle is not passed to it.
struct Closer {
    void operator()(const void* handle) const { freexl_close(handle); }
};
using Workbook = std::unique_ptr<const void, Closer>;

// Drops blanks (0x20) only; a tab inside the ends stays. For " Gent " first is 1 and the last
// letter is at 4, so 4 - 1 + 1 = 4 characters are kept. A text of blanks alone has no first letter
// and gives an empty string.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The byte must be unsigned: as a signed char 0xE9 would be negative and count as below 0x20.
bool isControl(unsigned char byte) {
    // Below the blank, DEL, and the five bytes that Windows-1252 leaves undefined.
    return byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
           byte == 0x90 || byte == 0x9D;
}

// The cell's text in Windows-1252, or nothing for a cell that holds no text. FreeXL gives
// UTF-8.
std::optional<std::string> cellText(const FreeXL_CellValue& cell, std::string& error) {
    // error stays untouched here. That is how a caller tells a cell without text from a text that
    // cannot be converted, as both return nothing.
    if (cell.type != FREEXL_CELL_TEXT && cell.type != FREEXL_CELL_SST_TEXT) {
        return std::nullopt;
    }
    const QString text = QString::fromUtf8(cell.value.text_value);
    std::string bytes;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // A C1 control is the Windows-1252 character of the same byte read as Latin-1.
        const std::optional<unsigned char> byte =
            u >= 0x80 && u <= 0x9F ? static_cast<unsigned char>(u) : windows1252::fromUnicode(u);
        if (!byte) {
            error = "the character U+" + QString::number(u, 16).toUpper().toStdString() +
                    " is not in Windows-1252";
            return std::nullopt;
        }
        // Still needed after the C1 step above, which lets U+0081 through as 0x81, a byte without
        // a character.
        if (isControl(*byte)) {
            error = "it holds a control character";
            return std::nullopt;
        }
        bytes += static_cast<char>(*byte);
    }
    return trimmed(bytes);
}

// A postcode stored as a number (612) or as a text of digits, as four digits.
std::optional<std::string> postcodeOf(const FreeXL_CellValue& cell) {
    // Stays -1 for an empty cell or another type, which the range check below then refuses.
    double value = -1;
    if (cell.type == FREEXL_CELL_INT) {
        value = cell.value.int_value;
    } else if (cell.type == FREEXL_CELL_DOUBLE) {
        value = cell.value.double_value;
    } else if (cell.type == FREEXL_CELL_TEXT || cell.type == FREEXL_CELL_SST_TEXT) {
        const std::string text = trimmed(cell.value.text_value);
        // At most four digits and no sign, so stoi can neither throw nor overflow.
        if (text.empty() || text.size() > 4 ||
            text.find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
        value = std::stoi(text);
    }
    // 612.0 passes and becomes "0612" below; 612.5 differs from its floor and is refused. After
    // this check the cast to int loses nothing.
    if (value < 0 || value > 9999 || value != std::floor(value)) {
        return std::nullopt;
    }
    std::array<char, 8> code{};
    std::snprintf(code.data(), code.size(), "%04d", static_cast<int>(value));
    return std::string(code.data());
}

// The province by its Dutch name as the list writes it; the list puts the 19 municipalities of
// the Brussels-Capital Region under BRUSSEL.
std::optional<Province> provinceNamed(const std::string& name) {
    static const std::array<std::pair<const char*, Province>, 11> provinces{{
        {"ANTWERPEN", Province::Antwerp},
        {"LIMBURG", Province::Limburg},
        {"OOST-VLAANDEREN", Province::EastFlanders},
        {"VLAAMS-BRABANT", Province::FlemishBrabant},
        {"WEST-VLAANDEREN", Province::WestFlanders},
        {"WAALS-BRABANT", Province::WalloonBrabant},
        {"HENEGOUWEN", Province::Hainaut},
        {"LUIK", Province::Liege},
        {"LUXEMBURG", Province::Luxembourg},
        {"NAMEN", Province::Namur},
        {"BRUSSEL", Province::Brussels},
    }};
    for (const auto& [text, province] : provinces) {
        // The whole name must match, hyphens included; only case is ignored. Reading the bytes as
        // Latin-1 is enough because the names in the table are plain ASCII.
        if (QString::fromLatin1(name).compare(QLatin1String(text), Qt::CaseInsensitive) == 0) {
            return province;
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<SheetRow> readPostcodeSheet(const std::string& path) {
    const void* handle = nullptr;
    const int opened = freexl_open(path.c_str(), &handle);
    // Takes over the handle before the first throw, so that each exit below closes it.
    Workbook workbook(handle);
    if (opened == FREEXL_FILE_NOT_FOUND) {
        throw InputError(path + ": cannot read the file");
    }
    unsigned int sheets = 0;
    // The order matters: each call needs the one before to have succeeded, and the dimensions and
    // cells read below are those of the worksheet selected here.
    if (opened != FREEXL_OK || freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != 0 ||
        sheets == 0 || freexl_select_active_worksheet(handle, 0) != FREEXL_OK) {
        throw InputError(path + ": not an Excel 97-2003 spreadsheet (.xls) as bpost publishes "
                                "the postcode list");
    }
    unsigned int rows = 0;
    unsigned short columns = 0;
    // With no rows the header loop does not run, so an empty sheet is reported as lacking the
    // column Postcode.
    freexl_worksheet_dimensions(handle, &rows, &columns);

    auto cell = [&](unsigned int row, unsigned short column) {
        FreeXL_CellValue value{};
        // A cell that cannot be read counts as an empty one and meets the same checks.
        if (freexl_get_cell_value(handle, row, column, &value) != FREEXL_OK) {
            value.type = FREEXL_CELL_NULL;
        }
        return value;
    };

    // The columns by their names in the first row.
    const std::array<const char*, 4> names{"Postcode", "Plaatsnaam", "Hoofdgemeente", "Provincie"};
    std::array<int, 4> at{-1, -1, -1, -1};
    for (unsigned short column = 0; rows > 0 && column < columns; ++column) {
        std::string error;
        // A header that cannot be converted just matches no name; its error is dropped, as the
        // sheet may have other columns.
        const std::optional<std::string> header = cellText(cell(0, column), error);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (header && QString::fromLatin1(*header).compare(QLatin1String(names[i]),
                                                               Qt::CaseInsensitive) == 0) {
                // If a header occurs twice, the last of its columns counts.
                at[i] = column;
            }
        }
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (at[i] < 0) {
            throw InputError(path + ": the first row names no column \"" + names[i] +
                             "\" (the postcode list has Postcode, Plaatsnaam, Hoofdgemeente "
                             "and Provincie)");
        }
    }
    // Follows the order of names above; change both together.
    const auto [postcodeAt, placeAt, municipalityAt, provinceAt] = at;

    std::vector<SheetRow> list;
    for (unsigned int row = 1; row < rows; ++row) {
        const auto fail = [&](const std::string& what) {
            // FreeXL counts rows from 0 and a spreadsheet shows them from 1, so index 1 is
            // reported as row 2.
            return InputError(path + " row " + std::to_string(row + 1) + ": " + what);
        };
        const FreeXL_CellValue code = cell(row, static_cast<unsigned short>(postcodeAt));
        std::string error;
        const std::optional<std::string> place =
            cellText(cell(row, static_cast<unsigned short>(placeAt)), error);
        if (!error.empty()) {
            throw fail("Plaatsnaam: " + error);
        }
        const std::optional<std::string> municipality =
            cellText(cell(row, static_cast<unsigned short>(municipalityAt)), error);
        if (!error.empty()) {
            throw fail("Hoofdgemeente: " + error);
        }
        const std::optional<std::string> province =
            cellText(cell(row, static_cast<unsigned short>(provinceAt)), error);
        // Only a row with nothing in all four columns is skipped. A text cell of blanks gives an
        // empty string, not nothing, so such a row goes on to the checks below.
        if (code.type == FREEXL_CELL_NULL && !place && !municipality && !province) {
            continue; // an empty row
        }
        SheetRow entry;
        entry.organisation = !province || province->empty();
        const std::optional<std::string> postcode = postcodeOf(code);
        if (!postcode) {
            throw fail("no postcode of four digits");
        }
        if (!place || place->empty()) {
            throw fail("no name in Plaatsnaam");
        }
        // An organisation may lack a main municipality; its entry then gets an empty one.
        if (!entry.organisation && (!municipality || municipality->empty())) {
            throw fail("no main municipality in Hoofdgemeente");
        }
        if (!entry.organisation) {
            const std::optional<Province> named = provinceNamed(*province);
            if (!named) {
                throw fail("Provincie: no province " + *province);
            }
            entry.province = *named;
        }
        entry.postcode = *postcode;
        entry.place = *place;
        entry.municipality = municipality.value_or(std::string());
        list.push_back(std::move(entry));
    }
    if (list.empty()) {
        throw InputError(path + ": no postcodes below the first row");
    }
    return list;
}

} // namespace kalvoro::postcdat
