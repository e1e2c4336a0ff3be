// Loads a data file as the program does, makes both of its orders, the later words of its
// names and the first letter of each (all that a list keeps), and prints the peak memory of the
// process against the size of the file:
//     peak_memory FILE

#include "core/datafile.h"
#include "core/postcodelist.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include <sys/resource.h>

namespace {

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // Linux gives kilobytes
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: peak_memory FILE\n");
        return 2;
    }
    const double before = peakMegabytes();
    std::optional<kalvoro::RowStore> rows = kalvoro::loadDataFile(argv[1]);
    if (!rows) {
        std::fprintf(stderr, "peak_memory: cannot read %s\n", argv[1]);
        return 1;
    }
    const kalvoro::PostcodeList list(std::move(*rows));
    const std::size_t shown = list.order(kalvoro::SortOrder::Postcode).size() +
                              list.order(kalvoro::SortOrder::Name).size();
    const std::size_t words = list.laterWords().size();
    const std::size_t letters = list.firstLetters().size();
    const double peak = peakMegabytes();
    const double file =
        static_cast<double>(std::filesystem::file_size(argv[1])) / (1024.0 * 1024.0);
    std::printf("%zu rows, %zu later words, %zu first letters, file %.1f MB; peak memory %.1f MB "
                "(%.2f times the file), of which what the list keeps %.1f MB (%.2f times)\n",
                shown / 2, words, letters, file, peak, peak / file, peak - before,
                (peak - before) / file);
    return 0;
}
