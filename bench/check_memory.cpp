// The memory that checking a list of 100,000 addresses (a tenth slipped) takes, as the command
// line does it (read, checked, the copy written out), against the size of the list:
//     check_memory FOLDER
// The list is made in FOLDER. Two child processes of the same start check a list of two rows
// and the big list; the difference of their peak memory is what the list cost.

#include "addresslist.h"
#include "check/listcheck.h"
#include "core/datafile.h"
#include "core/placedetails.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace kalvoro;

// Runs `work` in a child process and returns its peak memory in megabytes.
template <typename Work> double peakMegabytesOf(Work work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        std::_Exit(0);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // Linux gives kilobytes
}

void checkFile(const check::PlaceChecker& checker, const std::string& file) {
    auto read = check::CheckedList::read(readRegularFile(file).value());
    auto& list = std::get<check::CheckedList>(read);
    list.checkAll(checker);
    std::size_t written = 0;
    list.write(checker, {"Controle", "Voorstel"}, [&](std::string_view piece) {
        written += piece.size();
        return true;
    });
    std::printf("%zu rows checked, %zu bytes written\n", list.rowCount(), written);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: check_memory FOLDER\n");
        return 2;
    }
    const PostcodeList list(loadDataFile(KALVORO_DATA_FILE).value());
    const DetailsTable details = loadDetailsFile(KALVORO_DETAILS_FILE);
    const check::PlaceChecker checker(list, details);
    const std::string big = std::string(argv[1]) + "/check-memory-100000.csv";
    const std::string small = std::string(argv[1]) + "/check-memory-2.csv";
    for (const auto& [file, rows] : {std::pair{big, std::size_t{100'000}}, {small, 2}}) {
        const std::string text = makeAddressList(list, rows, AddressRows::Mixed);
        std::ofstream(file, std::ios::binary)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    const double size = static_cast<double>(std::filesystem::file_size(big)) / (1024.0 * 1024.0);
    const double base = peakMegabytesOf([&] { checkFile(checker, small); });
    const double peak = peakMegabytesOf([&] { checkFile(checker, big); });
    std::printf("list %.2f MB; peak memory %.1f MB against %.1f MB for two rows: the list took "
                "%.2f MB, %.2f times its size\n",
                size, peak, base, peak - base, (peak - base) / size);
    std::filesystem::remove(big);
    std::filesystem::remove(small);
    return 0;
}
