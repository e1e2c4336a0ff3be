/*
 * Makes a large postcode file from random codes and names put together from syllables. The rows
 * are built and sorted in memory before the file is opened. Codes and names draw from one seeded
 * generator, so an added or dropped draw changes the rows that follow.
 */
#include "generatedrows.h"

#include "core/collation.h"
#include "core/datafile.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace kalvoro {

namespace {

// Name pieces, Windows-1252, with the accented letters Belgian place names carry.
const char* const syllables[] = {
    "aa",    "ber",   "bo", "ch\xE2", "de",   "d\xE9", "ei",     "gem", "gen",   "ho",    "in",
    "k\xEB", "ker",   "la", "li\xE8", "lo",   "me",    "m\xE8",  "ne",  "n\xF4", "ou",    "pel",
    "ra",    "r\xEE", "sa", "se",     "sint", "ter",   "th\xFB", "ve",  "vil",   "w\xE9", "zel",
};

// One or two words of one to five syllables, each word capitalised; the longest syllable has four
// letters, so a name is at most 41 bytes.
std::string placeName(std::mt19937& random) {
    std::uniform_int_distribution<int> pieces(1, 5);
    std::uniform_int_distribution<int> pick(0, std::size(syllables) - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    std::string name;
    const int words = percent(random) < 15 ? 2 : 1;
    for (int w = 0; w < words; ++w) {
        if (w > 0) {
            name += percent(random) < 50 ? "-" : " ";
        }
        std::string word;
        for (int n = pieces(random); n > 0; --n) {
            word += syllables[pick(random)];
        }
        if (word[0] >= 'a' && word[0] <= 'z') {
            word[0] = static_cast<char>(word[0] - 'a' + 'A');
        }
        name += word;
    }
    return name;
}

// Well-formed rows (code, four blanks, name) in name order, CR LF, as the real file has them.
} // namespace

fs::path writeGeneratedFile(const fs::path& folder) {
    std::mt19937 random(20240611);
    // Both ends are included, so each code has four digits and each name starts at byte 8.
    std::uniform_int_distribution<int> code(1000, 9999);
    std::vector<std::string> rows;
    rows.reserve(generatedRows);
    for (int i = 0; i < generatedRows; ++i) {
        rows.push_back(std::to_string(code(random)) + "    " + placeName(random));
    }
    std::sort(rows.begin(), rows.end(), [](const std::string& a, const std::string& b) {
        return compareNameOrder(a, b) < 0;
    });
    const fs::path file = dataFilePath(folder);
    // Binary mode keeps platforms that translate line ends from writing CR CR LF.
    std::ofstream out(file, std::ios::binary);
    for (const std::string& row : rows) {
        out << row << "\r\n";
    }
    // A failed open also marks the stream and turns the writes into no-ops, so it is caught here
    // too.
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return file;
}

} // namespace kalvoro
