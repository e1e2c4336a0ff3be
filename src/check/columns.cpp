/*
 * Finds the postcode's and the place's column among a list's first records. findColumns() takes
 * what the user asked for first, then a known header word, then what most records hold. Header
 * texts are compared by their folded key, and contents are judged by small tests on one field,
 * counted over the records. The order matters: the postcode's column is settled first, as the
 * place is then looked for beside it or within it. An index of -1 stands for "not found" while
 * searching.
 */
#include "check/columns.h"

#include "check/listencoding.h"
#include "core/searchfold.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace kalvoro::check {

namespace {

// The header words, as the search folds them (no case, accents, hyphens or dots).
constexpr std::array<std::string_view, 17> postcodeWords = {
    "postcode",   "post code",    "postnummer", "code postal", "cp",      "c p",
    "plz",        "postleitzahl", "zip",        "zip code",    "zipcode", "postal code",
    "postalcode", "npa",          "code post",  "postnr",      "post nr"};
// Folded like the postcode words, so "localite" also stands for "Localité". The size must change
// along with the words: one too large leaves empty words at the end, which a header with an empty
// key would match.
constexpr std::array<std::string_view, 19> placeWords = {"gemeente",
                                                         "plaats",
                                                         "woonplaats",
                                                         "localite",
                                                         "commune",
                                                         "ville",
                                                         "gemeinde",
                                                         "ort",
                                                         "wohnort",
                                                         "city",
                                                         "town",
                                                         "place",
                                                         "municipality",
                                                         "locality",
                                                         "deelgemeente",
                                                         "stad",
                                                         "woonplaats gemeente",
                                                         "stadt",
                                                         "localidad"};

// The form in which headers are compared, both with the word lists and with a header the user asks
// for. Blanks and colons at the end are dropped, so "Postcode :" and "postcode" give the same key.
std::string headerKey(std::string_view header) {
    std::string key = searchfold::keyFor(header);
    while (!key.empty() && (key.back() == ' ' || key.back() == ':')) {
        key.pop_back();
    }
    return key;
}

// Blanks around the digits are allowed: in " 9000 " the first and last other characters stand at 1
// and 4, and 4 - 1 + 1 is 4. A field of blanks only has neither and fails.
bool isFourDigits(std::string_view field) {
    const std::size_t first = field.find_first_not_of(' ');
    const std::size_t last = field.find_last_not_of(' ');
    if (first == std::string_view::npos || last - first + 1 != 4) {
        return false;
    }
    return std::all_of(field.begin() + static_cast<std::ptrdiff_t>(first),
                       field.begin() + static_cast<std::ptrdiff_t>(last) + 1,
                       [](char c) { return c >= '0' && c <= '9'; });
}

// The text is Windows-1252, whose accented letters lie from 0xC0 up; isalpha() need not know them
// in every locale. The cast is needed because isalpha() is undefined for a negative char.
bool hasLetters(std::string_view field) {
    return std::any_of(field.begin(), field.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) != 0 ||
               static_cast<unsigned char>(c) >= 0xC0;
    });
}

// A postcode field with "B-" or "B" before its digits.
bool isPrefixedCode(std::string_view field) {
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string_view::npos || (field[first] != 'B' && field[first] != 'b')) {
        return false;
    }
    // One hyphen at most is skipped, and isFourDigits() passes over blanks, so "B-9000", "b9000"
    // and "B 9000" all count as codes.
    std::string_view rest = field.substr(first + 1);
    rest = rest.substr(rest.starts_with('-') ? 1 : 0);
    return isFourDigits(rest);
}

// Whether the first record names the columns though no word of it is known: its field in the
// postcode's column holds letters where the others hold codes ("Adres" above "9000 Gent").
bool firstIsHeader(const std::vector<std::vector<std::string>>& records, std::size_t column) {
    // A single record has no others to differ from, so it is taken as data.
    if (records.size() < 2 || column >= records.front().size()) {
        return false;
    }
    const std::string& field = records.front()[column];
    // Letters alone do not make a header: "B-9000" and "9000 Gent" have them too, but are data.
    return hasLetters(field) && !isPrefixedCode(field) && !splitCodeAndPlace(field);
}

// Records may differ in length, so the widest one sets how many columns there are to look through.
std::size_t widthOf(const std::vector<std::vector<std::string>>& records) {
    std::size_t width = 0;
    for (const auto& record : records) {
        width = std::max(width, record.size());
    }
    return width;
}

// How many of the records (after the header) have a field in the column that passes the test.
template <typename Test>
std::size_t countWhere(const std::vector<std::vector<std::string>>& records, std::size_t first,
                       std::size_t column, Test test) {
    std::size_t count = 0;
    for (std::size_t i = first; i < records.size(); ++i) {
        // A record too short to have the column counts as failing the test, but still weighs in
        // the total that mostly() compares with.
        count += column < records[i].size() && test(records[i][column]) ? 1 : 0;
    }
    return count;
}

// A column asked for by number (from 1) or by its header; -1 when it is not there.
int columnAsked(const std::string& asked, const std::vector<std::vector<std::string>>& records,
                std::size_t width) {
    if (!asked.empty() &&
        std::all_of(asked.begin(), asked.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // Digits are always read as a number, never as a header. More than six become 0, which
        // keeps std::stoul() from overflowing and is refused like a 0 the user typed; "3" gives
        // index 2.
        const std::size_t number = asked.size() > 6 ? 0 : std::stoul(asked);
        return number >= 1 && number <= width ? static_cast<int>(number - 1) : -1;
    }
    if (records.empty()) {
        return -1;
    }
    // The request is UTF-8 and the records are Windows-1252, so it is converted before both are
    // folded. When two headers have the same key, the leftmost is taken.
    const std::string key = headerKey(toWindows1252(asked, Encoding::Utf8));
    for (std::size_t column = 0; column < records.front().size(); ++column) {
        if (headerKey(records.front()[column]) == key) {
            return static_cast<int>(column);
        }
    }
    return -1;
}

} // namespace

// The whole key must equal a word: "Postcode:" passes, "Postcode klant" does not.
bool isPostcodeHeader(std::string_view header) {
    const std::string key = headerKey(header);
    return std::find(postcodeWords.begin(), postcodeWords.end(), key) != postcodeWords.end();
}

bool isPlaceHeader(std::string_view header) {
    const std::string key = headerKey(header);
    return std::find(placeWords.begin(), placeWords.end(), key) != placeWords.end();
}

// Both parts are views into the field, so they are valid only as long as its text is unchanged. In
// "B-9000  Gent" the digits run from 2 to 6: the code is "B-9000", prefix included, and the place
// is " Gent", since only one blank is taken off.
std::optional<CodeAndPlace> splitCodeAndPlace(std::string_view field) {
    std::size_t at = field.find_first_not_of(' ');
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t codeBegin = at;
    if (field[at] == 'B' || field[at] == 'b') {
        ++at;
        at += at < field.size() && field[at] == '-' ? 1 : 0;
    }
    const std::size_t digits = at;
    while (at < field.size() && field[at] >= '0' && field[at] <= '9') {
        ++at;
    }
    // Exactly four digits and then a blank or tab are required, so "90001 Gent" and a bare "9000"
    // are not split.
    if (at - digits != 4 || at == field.size() || (field[at] != ' ' && field[at] != '\t')) {
        return std::nullopt;
    }
    return CodeAndPlace{field.substr(codeBegin, at - codeBegin), field.substr(at + 1)};
}

ColumnsFound findColumns(const std::vector<std::vector<std::string>>& records,
                         const ColumnRequest& request) {
    const std::size_t width = widthOf(records);
    Columns columns;
    const auto headerAt = [&](auto test) {
        if (records.empty()) {
            return -1;
        }
        const auto& first = records.front();
        const auto found = std::find_if(first.begin(), first.end(),
                                        [&](const std::string& field) { return test(field); });
        return found == first.end() ? -1 : static_cast<int>(found - first.begin());
    };
    const int postcodeHeader = headerAt(isPostcodeHeader);
    const int placeHeader = headerAt(isPlaceHeader);
    columns.header = postcodeHeader >= 0 || placeHeader >= 0;
    const std::size_t firstData = columns.header ? 1 : 0;
    // The smaller of the two is subtracted, so that the unsigned count cannot fall below zero.
    const std::size_t dataRecords = records.size() - std::min(records.size(), firstData);
    // More than half, not just half: 6 of 10 will do, 5 will not. Without data records even 0
    // fails, so an empty list ends in an error and not in a guessed column.
    const auto mostly = [&](std::size_t count) { return count * 2 > dataRecords; };

    if (!request.postcode.empty()) {
        columns.postcode = columnAsked(request.postcode, records, width);
        if (columns.postcode < 0) {
            return {std::nullopt, ColumnsError{ColumnsError::Kind::NoSuchColumn, request.postcode}};
        }
        // A column named by its header has a header row, whatever its words.
        columns.header =
            columns.header || !std::all_of(request.postcode.begin(), request.postcode.end(),
                                           [](char c) { return c >= '0' && c <= '9'; });
    } else if (postcodeHeader >= 0) {
        columns.postcode = postcodeHeader;
    } else {
        // The column with the most codes wins, and the leftmost of equals, as only a higher count
        // replaces it. It must still pass mostly() afterwards, so a few stray numbers of four
        // digits do not make a postcode column.
        std::size_t best = 0;
        for (std::size_t column = 0; column < width; ++column) {
            const std::size_t count =
                countWhere(records, firstData, column, [](const std::string& field) {
                    return isFourDigits(field) || isPrefixedCode(field);
                });
            if (count > best) {
                best = count;
                columns.postcode = static_cast<int>(column);
            }
        }
        if (!mostly(best)) {
            columns.postcode = -1;
            // A column that holds the code and the place together.
            for (std::size_t column = 0; column < width && columns.postcode < 0; ++column) {
                if (mostly(countWhere(records, firstData, column, [](const std::string& field) {
                        return splitCodeAndPlace(field).has_value();
                    }))) {
                    columns.postcode = static_cast<int>(column);
                }
            }
            if (columns.postcode < 0) {
                return {std::nullopt, ColumnsError{ColumnsError::Kind::NoPostcodeColumn, {}}};
            }
            // The place stays at -1, for the same column holds it. Whether there is a header is
            // judged anew, now that the column to look at is known.
            columns.header = firstIsHeader(records, static_cast<std::size_t>(columns.postcode));
            return {columns, std::nullopt};
        }
    }

    const auto postcode = static_cast<std::size_t>(columns.postcode);
    // Catches a header whose words are not in the lists, once the postcode's column is known.
    columns.header = columns.header || firstIsHeader(records, postcode);
    if (!request.place.empty()) {
        columns.place = columnAsked(request.place, records, width);
        if (columns.place < 0) {
            return {std::nullopt, ColumnsError{ColumnsError::Kind::NoSuchColumn, request.place}};
        }
    } else if (placeHeader >= 0 && placeHeader != columns.postcode) {
        // The postcode's own column is excluded because the user may have asked for one headed
        // "Plaats" that holds "9000 Gent"; the content then decides below.
        columns.place = placeHeader;
    } else if (mostly(countWhere(records, firstData, postcode, [](const std::string& field) {
                   return splitCodeAndPlace(field).has_value();
               }))) {
        columns.place = -1; // "9000 Gent" in one column
    } else {
        // The place beside the code: after it, else before it.
        for (const std::size_t column : {postcode + 1, postcode - 1}) {
            // For a postcode in column 0, postcode - 1 wraps round to the largest std::size_t,
            // which this comparison with the width rejects before any record is read.
            if (column < width && mostly(countWhere(records, firstData, column, hasLetters))) {
                columns.place = static_cast<int>(column);
                break;
            }
        }
        // With no neighbour that mostly holds letters, the next column is taken all the same. If
        // the postcode is in the last column there is none, and the place stays at -1.
        if (columns.place < 0 && postcode + 1 < width) {
            columns.place = static_cast<int>(postcode + 1);
        }
    }
    return {columns, std::nullopt};
}

} // namespace kalvoro::check
