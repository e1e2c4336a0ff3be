// The peak memory of checking a list of 100,000 addresses (a tenth slipped) as the command
// line does, against the size of the list:
//     check_memory [FILE]
// writes the list to FILE when given (kept), reads it back, checks it and writes the copy to
// nowhere, and prints the peak memory the list took beyond what the postcode list had.

#include "addresslist.h"
#include "check/listcheck.h"
#include "core/datafile.h"
#include "core/placedetails.h"

#include <cstdio>
#include <fstream>

#include <cstdlib>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // Linux gives kilobytes
}

} // namespace

int main(int argc, char** argv) {
    using namespace kalvoro;
    const PostcodeList list(loadDataFile(KALVORO_DATA_FILE).value());
    const DetailsTable details = loadDetailsFile(KALVORO_DETAILS_FILE);
    const check::PlaceChecker checker(list, details);
    std::string file = argc > 1 ? argv[1] : "check-memory-list.csv";
    {
        const std::string text = makeAddressList(list, 100'000, AddressRows::Mixed);
        std::ofstream(file, std::ios::binary)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    // Warm the checker's own tables, which belong to the postcode list, not to the list.
    checker.check("8500", "Kortijk");
    const double before = peakMegabytes();
    std::optional<std::string> bytes = readRegularFile(file);
    const double size = static_cast<double>(bytes.value().size()) / (1024.0 * 1024.0);
    auto read = check::CheckedList::read(std::move(*bytes));
    auto& checked = std::get<check::CheckedList>(read);
    checked.checkAll(checker);
    std::size_t written = 0;
    checked.write(checker, {"Controle", "Voorstel"}, [&](std::string_view piece) {
        written += piece.size();
        return true;
    });
    const double peak = peakMegabytes();
    std::printf("%zu rows, list %.2f MB, copy %.2f MB; peak memory for the list %.2f MB (%.2f "
                "times the list), whole process %.1f MB\n",
                checked.rowCount(), size, static_cast<double>(written) / (1024.0 * 1024.0),
                peak - before, (peak - before) / size, peak);
    if (argc <= 1) {
        std::remove(file.c_str());
    }
    return 0;
}
