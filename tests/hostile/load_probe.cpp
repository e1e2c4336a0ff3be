// Writes a large data file of plausible rows, then loads it as the program does and switches
// it to postcode order and back, printing the time of each step and the peak memory of the
// process. Run it under `/usr/bin/time -v` for a second opinion on the memory.
//
//   hostile_load_probe [megabytes = 200] [folder = the temp folder]

#include "core/postcodelookup.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/resource.h>

namespace {

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Wall time and processor time (user and system) of one step: on a busy machine the first
// says what a user waits, the second what the step itself costs.
struct Clock {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    double cpu = cpuSeconds();

    static double cpuSeconds() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
               (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    std::string elapsed() const {
        char text[64];
        std::snprintf(
            text, sizeof text, "%.3f s (cpu %.3f s)",
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count(),
            cpuSeconds() - cpu);
        return text;
    }
};

} // namespace

int main(int argc, char** argv) {
    const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200;
    const std::filesystem::path folder =
        argc > 2 ? std::filesystem::path(argv[2]) : std::filesystem::temp_directory_path();
    const std::filesystem::path file = folder / "kalvoro-probe-postc.dat";

    std::size_t rows = 0;
    {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        if (!out) {
            std::perror("cannot write the probe file");
            return 1;
        }
        std::string chunk;
        std::size_t written = 0;
        while (written < megabytes << 20) {
            chunk.clear();
            while (chunk.size() < (1u << 20)) {
                chunk += std::to_string(1000 + rows % 9000) + "    Gemeente " +
                         std::to_string(rows) + "\r\n";
                ++rows;
            }
            std::fwrite(chunk.data(), 1, chunk.size(), out);
            written += chunk.size();
        }
        std::fclose(out);
    }
    const auto bytes = std::filesystem::file_size(file);
    std::printf("file:            %.1f MB, %zu rows\n", bytes / 1048576.0, rows);
    std::printf("peak before:     %.1f MB\n", peakKilobytes() / 1024.0);

    kalvoro::PostcodeLookup lookup;
    Clock clock;
    lookup.load(file);
    std::printf("load:            %s, peak %.1f MB, %d rows\n", clock.elapsed().c_str(),
                peakKilobytes() / 1024.0, lookup.list().count());

    clock = Clock();
    const bool found = lookup.searchNext("gemeente " + std::to_string(rows - 1));
    std::printf("name search:     %s, %s\n", clock.elapsed().c_str(), found ? "found" : "none");

    clock = Clock();
    lookup.sortOnPostcode();
    std::printf("postcode order:  %s, peak %.1f MB\n", clock.elapsed().c_str(),
                peakKilobytes() / 1024.0);

    clock = Clock();
    lookup.sortOnName();
    std::printf("name order:      %s, peak %.1f MB\n", clock.elapsed().c_str(),
                peakKilobytes() / 1024.0);

    std::filesystem::remove(file);
    return found ? 0 : 1;
}
