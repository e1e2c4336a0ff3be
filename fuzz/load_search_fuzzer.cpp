// Feeds arbitrary bytes to the data file loader as a postc.dat, then searches the loaded rows
// with keys taken from the same bytes, in both orders. Every run checks the loader, the orders
// and the search against the tests' plain, slow model of the rules (tests/support/reference.h),
// so that a wrong row, a lost row or a wrong match stops the fuzzer as surely as a crash.

#include "core/datafile.h"
#include "core/enterstep.h"
#include "core/postcodelist.h"
#include "core/search.h"
#include "core/townsabroad.h"
#include "reference.h"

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

using namespace kalvoro;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "load_search_fuzzer: %s\n", what);
    std::abort();
}

void check(bool ok, const char* what) {
    if (!ok) {
        fail(what);
    }
}

std::vector<std::string> rowsIn(const PostcodeList& list, SortOrder order) {
    std::vector<std::string> rows;
    for (const std::uint32_t row : list.order(order)) {
        rows.emplace_back(list.rows()[row]);
    }
    return rows;
}

// Whether the model can measure the slips to every name and later word in good time: it reads
// each word with the rest of its name, which for a row of thousands of words takes minutes.
bool nearestAffordable(const std::vector<std::string>& rows) {
    std::size_t work = 0;
    for (const std::string& row : rows) {
        const std::string_view name = row.size() > 8 ? std::string_view(row).substr(8) : "";
        work += name.size() * (1 + reference::laterWordStarts(name).size());
    }
    return work < 20'000;
}

// Towns abroad made from the input's own names, so that towns and Belgian names tie: for a
// few rows, a town of that name, and one of that name with its second character left out;
// then a line of the input's last bytes as it stands, which may or may not read as a town.
std::string townsFor(std::string_view bytes, const std::vector<std::string>& rows) {
    std::string text = "# towns\n";
    for (std::size_t r = 0; r < rows.size() && r < 4; ++r) {
        const std::string& row = rows[(r * 7919u + bytes.size()) % rows.size()];
        if (row.size() <= 8 || row.find('\t') != std::string::npos) {
            continue;
        }
        const std::string name = row.substr(8);
        std::string slipped = name;
        slipped.erase(std::min<std::size_t>(1, slipped.size() - 1), 1);
        const std::string other = slipped.empty() ? name : slipped;
        text += (r % 2 ? "DE\t" : "FR\t") + name + "\t" + name + "\t" + name + "\r\n";
        text += "NL\t" + other + "\t" + other + "\t" + other + "\t" + name + "x\n";
    }
    text += bytes.substr(bytes.size() - std::min<std::size_t>(bytes.size(), 40));
    return text;
}

// Enter with one text, from a few current rows, in both orders, with and without a nearest
// name offered, against the model's, a town abroad named instead where the core's rule says.
// (Where the model cannot afford the nearest name, without it nor the towns.)
void checkSearches(const PostcodeList& list, std::string_view typed,
                   const std::vector<std::string>& fileOrder,
                   const std::vector<std::string>& postcodeOrder, bool withNearest,
                   const ReaderRanks& ranks, const TownsAbroad& towns,
                   const std::vector<std::vector<std::string>>& modelTowns) {
    const std::string key = searchKeyFor(typed);
    check(key == reference::keyFor(typed), "the key differs from the model's");
    check((orderFor(key) == SortOrder::Postcode) == reference::asksForPostcodeOrder(key),
          "the order asked for differs from the model's");
    for (const SortOrder order : {SortOrder::Name, SortOrder::Postcode}) {
        const bool byPostcode = order == SortOrder::Postcode;
        // A few current rows: none, the first two, the middle and the last.
        const int count = static_cast<int>(fileOrder.size());
        for (const int current : {-1, 0, 1, count / 2, count - 1}) {
            if (current >= count) {
                continue;
            }
            // The nearest name does not depend on the current row, and the model takes long to
            // find it: it is checked from one current row.
            const bool nearestHere = withNearest && current == count / 2;
            for (const bool offered : {false, true}) {
                if (offered && !nearestHere) {
                    continue;
                }
                EnterOutcome got = enterStep(list, order, current, typed, offered,
                                             nearestHere ? towns : TownsAbroad());
                if (!nearestHere) {
                    got.nearest = {};
                }
                const reference::Outcome expected =
                    reference::enter(fileOrder, postcodeOrder, byPostcode, current, typed, offered,
                                     nearestHere, ranks, modelTowns);
                check(got.searched == expected.searched &&
                          (got.order == SortOrder::Postcode) == expected.postcodeOrder,
                      "Enter searched or ordered otherwise than the model");
                check(got.current == expected.current,
                      "Enter stopped elsewhere than the model's walk");
                check(static_cast<int>(got.foundBy) == static_cast<int>(expected.found),
                      "Enter found its row otherwise than the model");
                check(got.nearest.row == expected.nearest,
                      "the nearest name differs from the model's");
                check(got.abroad.town == expected.abroad,
                      "the town abroad differs from the model's");
            }
        }
    }
}

// The keys for one input: pieces of its own rows (postcode prefixes that ask for postcode
// order, name prefixes with the case and accents changed where the fold must undo it, later
// words of names), and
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
                // The name with a slip: a character swapped with the next, or left out.
                if (name.size() > 4) {
                    std::string slipped = name;
                    const std::size_t at = 1 + choice % (name.size() - 2);
                    if (choice & 4) {
                        std::swap(slipped[at], slipped[at + 1]);
                    } else {
                        slipped.erase(at, 1);
                    }
                    keys.push_back(slipped);
                }
                // As a row is copied: the code, a blank and the name.
                keys.push_back(row.substr(0, 4) + " " + row.substr(8, 1 + choice % 10));
                // Pasted the other way round, or within an address.
                keys.push_back(row.substr(8) + (choice & 8 ? "\t" : " ") + row.substr(0, 4));
                keys.push_back("Kerkstraat 1, " + row.substr(0, 4) + " " + row.substr(8));
                // A later word of the name, hyphens as blanks, blanks around it.
                const std::size_t word = row.find_first_of(" -'.", 9);
                if (word != std::string::npos) {
                    std::string later = " " + row.substr(word + 1, 1 + choice % 8) + " ";
                    std::replace(later.begin(), later.end(), '-', ' ');
                    keys.push_back(later);
                }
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
    const std::vector<std::string> expected = reference::rowsOf(bytes);

    // The splitter alone, then the whole road through the loader.
    check(rowsIn(PostcodeList(RowStore::fromText(std::string(bytes))), SortOrder::Name) == expected,
          "the splitter lost, changed or made up rows");
    writeMemoryFile(bytes);
    std::optional<RowStore> loaded = loadDataFile(memoryFilePath());
    check(loaded.has_value(), "the loader refused a readable regular file");
    PostcodeList list(std::move(*loaded));
    // Readers' ranks for the nearest name's ties, made up from the rows themselves.
    ReaderRanks ranks;
    for (const std::string& row : expected) {
        ranks.push_back(static_cast<std::uint8_t>(row.size() % 3));
    }
    list.setReaderRanks(ranks);
    check(rowsIn(list, SortOrder::Name) == expected, "the loaded rows are not the file's rows");

    // Postcode order as the model sorts, for the rows as they come and in name order (where the
    // rows of each code need no sorting); name order stays the file's order.
    const std::vector<std::string> sorted = reference::inPostcodeOrder(expected);
    check(rowsIn(list, SortOrder::Postcode) == sorted, "postcode order is wrong");
    std::vector<std::string> byName = expected;
    std::sort(byName.begin(), byName.end(), [](const std::string& a, const std::string& b) {
        return compareNameOrder(a, b) < 0;
    });
    std::string nameOrderText;
    for (const std::string& row : byName) {
        nameOrderText += row + "\r\n";
    }
    check(rowsIn(PostcodeList(RowStore::fromText(nameOrderText)), SortOrder::Postcode) == sorted,
          "postcode order of rows in name order is wrong");
    check(rowsIn(list, SortOrder::Name) == expected, "postcode order changed the file's order");

    const bool withNearest = nearestAffordable(expected);
    const std::string townsText = townsFor(bytes, expected);
    const TownsAbroad towns = TownsAbroad::parse(townsText);
    const std::vector<std::vector<std::string>> modelTowns = reference::townsAbroadOf(townsText);
    check(towns.towns().size() == modelTowns.size(), "the towns abroad read otherwise");
    for (const std::string& key : keysFor(bytes, expected)) {
        checkSearches(list, key, expected, sorted, withNearest, ranks, towns, modelTowns);
    }
    return 0;
}
