// Timings of the core at the sizes that matter: the shipped data file (a few thousand rows,
// where everything must feel instant) and a generated file of a million rows, the size the
// design is held to. Run with repetitions and read the medians:
//   kalvoro_bench --benchmark_repetitions=7 --benchmark_report_aggregates_only=true
//
// Two baselines run beside the load, so that its cost can be read as a ratio to what this
// machine needs for the bytes alone at this moment: reading the file into one buffer, and one
// pass over such a buffer that finds every line break with memchr.

#include "core/datafile.h"
#include "core/postcodelookup.h"
#include "core/rowlayout.h"
#include "generatedrows.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace kalvoro;

namespace {

// The generated file lives in a temporary folder for the length of the run.
class GeneratedFile {
public:
    static const fs::path& path() {
        static GeneratedFile instance;
        return instance.file_;
    }

private:
    GeneratedFile() {
        std::random_device random;
        folder_ = fs::temp_directory_path() /
                  ("kalvoro-bench-" + std::to_string(random()) + std::to_string(random()));
        fs::create_directories(folder_);
        file_ = writeGeneratedFile(folder_);
    }
    ~GeneratedFile() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path folder_;
    fs::path file_;
};

enum Data : int { Shipped = 0, Generated = 1 };

const fs::path& dataFile(int data) {
    static const fs::path shipped = KALVORO_DATA_FILE;
    return data == Shipped ? shipped : GeneratedFile::path();
}

const char* dataName(int data) {
    return data == Shipped ? "postc.dat" : "1M rows";
}

// One loaded lookup per data file, shared by the benchmarks; each leaves it in name order
// with row 0 current.
PostcodeLookup& loaded(int data) {
    static std::unique_ptr<PostcodeLookup> lookups[2];
    if (!lookups[data]) {
        lookups[data] = std::make_unique<PostcodeLookup>();
        lookups[data]->load(dataFile(data));
    }
    return *lookups[data];
}

template <typename F> double secondsOf(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Reads the whole file into one fresh buffer: the first baseline.
std::unique_ptr<char[]> readWhole(const fs::path& file, std::size_t& size) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        throw std::runtime_error("cannot read " + file.string());
    }
    size = static_cast<std::size_t>(info.st_size);
    std::unique_ptr<char[]> bytes(new char[size]);
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t got = ::read(fd, bytes.get() + filled, size - filled);
        if (got <= 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    size = filled;
    return bytes;
}

void BM_BaselineRead(benchmark::State& state) {
    const fs::path& file = dataFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::size_t size = 0;
        std::unique_ptr<char[]> bytes = readWhole(file, size);
        benchmark::DoNotOptimize(bytes.get());
        benchmark::ClobberMemory();
    }
    state.SetLabel(dataName(static_cast<int>(state.range(0))));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(file)));
}

// One pass over the file's bytes, already in memory, that stops at every line feed: the
// second baseline.
void BM_BaselineFindBreaks(benchmark::State& state) {
    const fs::path& file = dataFile(static_cast<int>(state.range(0)));
    std::size_t size = 0;
    const std::unique_ptr<char[]> bytes = readWhole(file, size);
    std::size_t breaks = 0;
    for (auto _ : state) {
        breaks = 0;
        const char* p = bytes.get();
        const char* const end = p + size;
        while (const void* found = std::memchr(p, '\n', static_cast<std::size_t>(end - p))) {
            ++breaks;
            p = static_cast<const char*>(found) + 1;
        }
        benchmark::DoNotOptimize(breaks);
    }
    state.counters["breaks"] = static_cast<double>(breaks);
    state.SetLabel(dataName(static_cast<int>(state.range(0))));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}

void BM_Load(benchmark::State& state) {
    const fs::path& file = dataFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        RowList rows = loadDataFile(file);
        benchmark::DoNotOptimize(rows);
    }
    state.SetLabel(dataName(static_cast<int>(state.range(0))));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(file)));
}

// The first switch after loading: the sort itself, on freshly loaded rows.
void BM_SortOnPostcodeFirst(benchmark::State& state) {
    const int data = static_cast<int>(state.range(0));
    double used = 0;
    double rows = 0;
    for (auto _ : state) {
        PostcodeLookup lookup;
        lookup.load(dataFile(data));
        state.SetIterationTime(secondsOf([&] { lookup.sortOnPostcode(); }));
        used = static_cast<double>(lookup.fullList()->memoryUsed() +
                                   lookup.list().rows().memoryUsed());
        rows = static_cast<double>(lookup.fullList()->size());
    }
    // Memory for the rows with both orders held: the full list plus the sorted copy, against the
    // bound of twice the file plus 16 bytes a row.
    const double bound = 2.0 * static_cast<double>(fs::file_size(dataFile(data))) + 16.0 * rows;
    state.counters["rows_MB"] = used / 1e6;
    state.counters["bound_MB"] = bound / 1e6;
    state.counters["of_bound"] = used / bound;
    state.SetLabel(dataName(data));
}

// Every later switch: the same rows were put in postcode order before.
void BM_SortOnPostcodeAgain(benchmark::State& state) {
    const int data = static_cast<int>(state.range(0));
    PostcodeLookup& lookup = loaded(data);
    for (auto _ : state) {
        state.SetIterationTime(secondsOf([&] { lookup.sortOnPostcode(); }));
        lookup.sortOnName();
    }
    state.SetLabel(dataName(data));
}

void BM_SortOnName(benchmark::State& state) {
    const int data = static_cast<int>(state.range(0));
    PostcodeLookup& lookup = loaded(data);
    for (auto _ : state) {
        lookup.sortOnPostcode();
        state.SetIterationTime(secondsOf([&] { lookup.sortOnName(); }));
    }
    state.SetLabel(dataName(data));
}

// A key that matches no row walks the whole list once. Keys: "0000" in postcode order (no
// code below 1000 exists), "zzzq" + a digit in name order.
void BM_SearchMiss(benchmark::State& state) {
    const int data = static_cast<int>(state.range(0));
    const bool postcodeOrder = state.range(1) != 0;
    PostcodeLookup& lookup = loaded(data);
    const char* key = postcodeOrder ? "0000" : "zzzq0";
    lookup.searchNext(key); // puts the list in the wanted order
    const int start = lookup.list().currentRow();
    for (auto _ : state) {
        bool found = false;
        state.SetIterationTime(secondsOf([&] { found = lookup.searchNext(key); }));
        if (found || lookup.list().currentRow() != start) {
            state.SkipWithError("the key matched a row");
            break;
        }
    }
    if (postcodeOrder) {
        lookup.sortOnName();
    }
    state.SetLabel(std::string(dataName(data)) +
                   (postcodeOrder ? ", postcode order" : ", name order"));
}

// A name typed from the top of the list, found half-way down: the walk of an ordinary search.
void BM_SearchHit(benchmark::State& state) {
    const int data = static_cast<int>(state.range(0));
    PostcodeLookup& lookup = loaded(data);
    const int target = lookup.list().count() / 2;
    const std::string key(rowlayout::nameOf(lookup.list().item(target)));
    for (auto _ : state) {
        lookup.list().setCurrentRow(0);
        bool found = false;
        state.SetIterationTime(secondsOf([&] { found = lookup.searchNext(key); }));
        if (!found || lookup.list().currentRow() > target) {
            state.SkipWithError("the search did not stop at the row");
            break;
        }
    }
    lookup.list().setCurrentRow(0);
    state.SetLabel(dataName(data));
}

void bothFiles(benchmark::internal::Benchmark* b) {
    b->Arg(Shipped)->Arg(Generated)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_BaselineRead)->Apply(bothFiles);
BENCHMARK(BM_BaselineFindBreaks)->Apply(bothFiles);
BENCHMARK(BM_Load)->Apply(bothFiles);
BENCHMARK(BM_SortOnPostcodeFirst)->Apply(bothFiles)->UseManualTime();
BENCHMARK(BM_SortOnPostcodeAgain)->Apply(bothFiles)->UseManualTime();
BENCHMARK(BM_SortOnName)->Apply(bothFiles)->UseManualTime();
BENCHMARK(BM_SearchMiss)
    ->ArgsProduct({{Shipped, Generated}, {0, 1}})
    ->ArgNames({"data", "postcode"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_SearchHit)->Apply(bothFiles)->UseManualTime();

BENCHMARK_MAIN();
