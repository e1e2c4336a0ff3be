// Feeds arbitrary bytes to the data file loader as a postc.dat, then searches the loaded rows
// with keys taken from the same bytes, in both orders. Every run checks the loader and the
// search against plain, slow models written straight from the line rules and the search rules,
// so that a wrong row, a lost row or a wrong match stops the fuzzer as surely as a crash.

#include "core/apperror.h"
#include "core/collation.h"
#include "core/datafile.h"
#include "core/postcodelookup.h"
#include "core/postcodeorder.h"
#include "core/rowlist.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

using kalvoro::PostcodeLookup;
using kalvoro::RowList;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "load_search_fuzzer: %s\n", what);
    std::abort();
}

void check(bool ok, const char* what) {
    if (!ok) {
        fail(what);
    }
}

// The line rules, one byte at a time: CR LF, a lone CR and a lone LF each end a line; a NUL
// ends the text; a break at the very end adds no row, a last line without one still counts.
std::vector<std::string> referenceRows(std::string_view bytes) {
    std::vector<std::string> rows;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\0') {
            break;
        }
        if (c == '\r') {
            rows.push_back(line);
            line.clear();
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
        } else if (c == '\n') {
            rows.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) {
        rows.push_back(line);
    }
    return rows;
}

// The search's folding, written out as the search rules give it.
unsigned char fold(unsigned char c) {
    if (c >= 'A' && c <= 'Z') {
        return static_cast<unsigned char>(c - 'A' + 'a');
    }
    switch (c) {
    case 0xE0:
    case 0xE2:
        return 'a';
    case 0xE7:
        return 'c';
    case 0xE8:
    case 0xE9:
    case 0xEA:
        return 'e';
    case 0xEE:
        return 'i';
    case 0xF4:
        return 'o';
    case 0xFB:
        return 'u';
    default:
        return c;
    }
}

bool isNumeric(std::string_view key) {
    if (key.size() >= 5) {
        return false;
    }
    for (char c : key) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// Whether the bytes of the row from the 0-based column on, folded, begin with the folded text.
bool referenceMatch(std::string_view row, std::size_t column, std::string_view text) {
    if (row.size() < column) {
        return false;
    }
    const std::string_view piece = row.substr(column, text.size());
    if (piece.size() != text.size()) {
        return false;
    }
    for (std::size_t j = 0; j < text.size(); ++j) {
        if (fold(static_cast<unsigned char>(piece[j])) !=
            fold(static_cast<unsigned char>(text[j]))) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> displayedRows(const PostcodeLookup& lookup) {
    std::vector<std::string> rows;
    const RowList& list = lookup.list().rows();
    for (std::size_t i = 0; i < list.size(); ++i) {
        rows.emplace_back(list[i]);
    }
    return rows;
}

// Postcode order as the rows must show it: every row once, in the collation's order of whole
// rows. Only identical rows compare equal, so this order is the one and only.
std::vector<std::string> postcodeOrder(std::vector<std::string> rows) {
    std::sort(rows.begin(), rows.end(), [](const std::string& a, const std::string& b) {
        return kalvoro::collation::compare(a, b) < 0;
    });
    return rows;
}

// The rows of a list, in the order of the given row numbers.
std::vector<std::string> rowsByNumber(const RowList& list,
                                      const std::vector<std::uint32_t>& order) {
    std::vector<std::string> rows;
    for (const std::uint32_t i : order) {
        rows.emplace_back(list[i]);
    }
    return rows;
}

std::vector<std::string> rowsOf(const RowList& list) {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < list.size(); ++i) {
        rows.emplace_back(list[i]);
    }
    return rows;
}

// Postcode order is made one way for rows in name order (the data file's order) and another
// for rows out of it: both must give the comparison sort's order, by row number and as a copy.
void checkPostcodeOrder(const std::vector<std::string>& rows,
                        const std::vector<std::string>& sorted) {
    std::vector<std::string> sortedByName = rows;
    std::sort(sortedByName.begin(), sortedByName.end(),
              [](const std::string& a, const std::string& b) {
                  return kalvoro::compareNameOrder(a, b) < 0;
              });
    const std::vector<std::string>& named = sortedByName;
    for (const std::vector<std::string>* given : {&rows, &named}) {
        std::string text;
        for (const std::string& row : *given) {
            text += row;
            text += '\n';
        }
        const RowList list = RowList::fromText(text);
        check(rowsByNumber(list, kalvoro::postcodeOrder(list)) == sorted,
              "the row numbers in postcode order differ from the comparison sort");
        check(rowsOf(kalvoro::inPostcodeOrder(list)) == sorted,
              "the copy in postcode order differs from the comparison sort");
    }
}

// One search, checked against a walk over the displayed rows that tests every row the search
// has to test, in the order it has to test them.
void searchAndCheck(PostcodeLookup& lookup, std::string_view text,
                    const std::vector<std::string>& fileOrder,
                    const std::vector<std::string>& sortedOrder) {
    const bool wasSorted = lookup.list().sorted();
    const int before = lookup.list().currentRow();

    const bool found = lookup.searchNext(text);

    const bool numeric = isNumeric(text); // folding never makes or breaks a digit
    check(lookup.list().sorted() == numeric, "the order does not follow the key");
    const std::vector<std::string>& shown = numeric ? sortedOrder : fileOrder;
    check(displayedRows(lookup) == shown, "the displayed rows are not the rows in that order");

    const int count = static_cast<int>(shown.size());
    int start = before;
    if (wasSorted != numeric) {
        start = count > 0 ? 0 : -1; // a change of order makes row 0 current
    }
    std::optional<int> expected;
    if (count > 0) {
        const std::size_t column = numeric ? 0 : 8;
        const int steps = start < 0 ? count : count - 1;
        int i = start + 1 >= count ? 0 : start + 1;
        for (int step = 0; step < steps && !expected; ++step) {
            if (referenceMatch(shown[static_cast<std::size_t>(i)], column, text)) {
                expected = i;
            }
            i = i + 1 >= count ? 0 : i + 1;
        }
    }
    check(found == expected.has_value(), "the search found a row the walk does not, or not one");
    if (expected) {
        check(lookup.list().currentRow() == *expected, "the search stopped at the wrong row");
    } else {
        check(lookup.list().currentRow() == start, "a search that found nothing moved the row");
    }
}

// The keys for one input: pieces of its own rows (postcode prefixes that ask for postcode
// order, name prefixes with the case and accents changed where the fold must undo it), and
// the input's last line as it stands, whatever bytes it holds.
std::vector<std::string> keysFor(std::string_view bytes, const std::vector<std::string>& rows) {
    std::vector<std::string> keys;
    if (!rows.empty()) {
        const std::size_t picks = std::min<std::size_t>(bytes.size(), 6);
        for (std::size_t p = 0; p < picks; ++p) {
            const auto choice = static_cast<unsigned char>(bytes[bytes.size() - 1 - p]);
            const std::string& row = rows[(choice * 7919u + p) % rows.size()];
            keys.push_back(row.substr(0, 1 + choice % 4));
            if (row.size() > 8) {
                std::string name = row.substr(8, 1 + choice % 12);
                for (char& c : name) {
                    if (c >= 'a' && c <= 'z' && (choice & 1)) {
                        c = static_cast<char>(c - 'a' + 'A');
                    } else if (c == 'e' && (choice & 2)) {
                        c = static_cast<char>(0xE9); // é
                    }
                }
                keys.push_back(name);
            }
        }
    }
    const std::size_t lastBreak = bytes.find_last_of("\r\n");
    const std::string_view last =
        lastBreak == std::string_view::npos ? bytes : bytes.substr(lastBreak + 1);
    if (!last.empty()) {
        keys.emplace_back(last.substr(0, 64));
    }
    return keys;
}

// The loader reads a real file by its path; a memory file spares the disk on every run.
const std::string& memoryFilePath() {
    static const std::string path = [] {
        const int fd = memfd_create("postc.dat", MFD_CLOEXEC);
        if (fd < 0) {
            fail("cannot make a memory file");
        }
        return "/proc/self/fd/" + std::to_string(fd);
    }();
    return path;
}

void writeMemoryFile(std::string_view bytes) {
    const int fd = std::atoi(memoryFilePath().c_str() + std::string_view("/proc/self/fd/").size());
    check(::ftruncate(fd, 0) == 0, "cannot empty the memory file");
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        check(n > 0, "cannot write the memory file");
        done += static_cast<std::size_t>(n);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> expected = referenceRows(bytes);

    // The splitter alone.
    const RowList split = RowList::fromText(std::string(bytes));
    check(split.size() == expected.size(), "the splitter lost or made up rows");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        check(split[i] == expected[i], "the splitter changed a row");
    }

    // The whole road: the file through the loader into the lookup, in file order, row 0 current.
    writeMemoryFile(bytes);
    PostcodeLookup lookup;
    try {
        lookup.load(memoryFilePath());
    } catch (const kalvoro::AppError&) {
        fail("the loader refused a readable regular file");
    }
    check(lookup.fullList() != nullptr, "no full list after a load");
    check(displayedRows(lookup) == expected, "the loaded list is not the file's rows");
    check(lookup.list().currentRow() == (expected.empty() ? -1 : 0), "row 0 is not current");

    const std::vector<std::string> sorted = postcodeOrder(expected);
    checkPostcodeOrder(expected, sorted);

    // To postcode order and back gives the file's order exactly, with row 0 current again.
    lookup.sortOnPostcode();
    check(displayedRows(lookup) == sorted, "postcode order is wrong");
    lookup.sortOnName();
    check(displayedRows(lookup) == expected, "back in name order the file's order is lost");
    check(lookup.list().currentRow() == (expected.empty() ? -1 : 0), "row 0 is not current");

    // Each key twice, so that a second search walks on from the first one's row.
    for (const std::string& key : keysFor(bytes, expected)) {
        searchAndCheck(lookup, key, expected, sorted);
        searchAndCheck(lookup, key, expected, sorted);
    }

    // Other rows loaded into the same lookup, in postcode order at the time: nothing of the
    // first rows, or of the order made from them, may show through.
    const std::string_view other = bytes.substr(bytes.size() / 2);
    const std::vector<std::string> otherRows = referenceRows(other);
    lookup.sortOnPostcode();
    writeMemoryFile(other);
    lookup.load(memoryFilePath());
    check(displayedRows(lookup) == (lookup.list().sorted() ? postcodeOrder(otherRows) : otherRows),
          "a second load shows rows of the first");
    lookup.sortOnName();
    lookup.sortOnPostcode();
    check(displayedRows(lookup) == postcodeOrder(otherRows), "postcode order of the first rows");
    lookup.sortOnName();
    check(displayedRows(lookup) == otherRows, "the second file's order is lost");
    return 0;
}
