// Timings of the core at the sizes that matter: the shipped data file (a few thousand rows,
// where everything must feel instant) and a generated file of a million rows. Run with
// repetitions and read the medians:
//   kalvoro_bench --benchmark_repetitions=7 --benchmark_report_aggregates_only=true
//
// Beside our own code run the plain version a newcomer would write (std::getline into strings,
// then std::stable_sort of a copy by the four-digit code) and a bare read of the file, so that
// our figures can be read as ratios to theirs, measured at the same moment on the same machine.

#include "core/datafile.h"
#include "core/enterstep.h"
#include "core/nearestname.h"
#include "core/postcodelist.h"
#include "core/rowlayout.h"
#include "core/search.h"
#include "generatedrows.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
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

RowStore load(int data) {
    std::optional<RowStore> rows = loadDataFile(dataFile(data));
    if (!rows) {
        throw std::runtime_error("cannot read " + dataFile(data).string());
    }
    return std::move(*rows);
}

// One loaded list per data file, shared by the searches.
PostcodeList& loaded(int data) {
    static std::unique_ptr<PostcodeList> lists[2];
    if (!lists[data]) {
        lists[data] = std::make_unique<PostcodeList>(load(data));
    }
    return *lists[data];
}

template <typename F> double secondsOf(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void setUp(benchmark::State& state, int data) {
    state.SetLabel(dataName(data));
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(fs::file_size(dataFile(data))));
}

// ---- The file's bytes alone ----------------------------------------------------------------

void BM_BaselineRead(benchmark::State& state) {
    const int data = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::ifstream in(dataFile(data), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(bytes.data());
    }
    setUp(state, data);
}

// ---- The newcomer's version ----------------------------------------------------------------

std::vector<std::string> naiveLoad(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        rows.push_back(line);
    }
    return rows;
}

std::vector<std::string> naivePostcodeOrder(const std::vector<std::string>& rows) {
    std::vector<std::string> sorted = rows;
    std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
        return a.compare(0, 4, b, 0, 4) < 0;
    });
    return sorted;
}

void BM_NaiveLoad(benchmark::State& state) {
    const int data = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<std::string> rows = naiveLoad(dataFile(data));
        benchmark::DoNotOptimize(rows.data());
    }
    setUp(state, data);
}

void BM_NaivePostcodeOrder(benchmark::State& state) {
    const int data = static_cast<int>(state.range(0));
    const std::vector<std::string> rows = naiveLoad(dataFile(data));
    for (auto _ : state) {
        std::vector<std::string> sorted = naivePostcodeOrder(rows);
        benchmark::DoNotOptimize(sorted.data());
    }
    setUp(state, data);
}

// ---- Ours ----------------------------------------------------------------------------------

void BM_Load(benchmark::State& state) {
    const int data = static_cast<int>(state.range(0));
    for (auto _ : state) {
        RowStore rows = load(data);
        benchmark::DoNotOptimize(rows);
    }
    setUp(state, data);
}

// The first switch to postcode order after loading: the order is made.
void BM_PostcodeOrderFirst(benchmark::State& state) {
    const int data = static_cast<int>(state.range(0));
    for (auto _ : state) {
        PostcodeList list(load(data));
        state.SetIterationTime(
            secondsOf([&] { benchmark::DoNotOptimize(&list.order(SortOrder::Postcode)); }));
    }
    setUp(state, data);
}

// A key that matches no row walks the whole list once. Keys: "0000" in postcode order (no
// code below 1000 exists), "zzzq" + a digit in name order.
void BM_SearchMiss(benchmark::State& state) {
    const int data = static_cast<int>(state.range(0));
    const SortOrder shown = state.range(1) != 0 ? SortOrder::Postcode : SortOrder::Name;
    PostcodeList& list = loaded(data);
    const std::string key = searchKeyFor(shown == SortOrder::Postcode ? "0000" : "zzzq0");
    // The first search of a list makes what it keeps: the postcode order and the later words
    // (timed on their own below).
    nextMatch(list, shown, 0, key);
    for (auto _ : state) {
        int found = 0;
        state.SetIterationTime(secondsOf([&] { found = nextMatch(list, shown, 0, key); }));
        if (found >= 0) {
            state.SkipWithError("the key matched a row");
            break;
        }
    }
    setUp(state, data);
    state.SetLabel(std::string(dataName(data)) +
                   (shown == SortOrder::Postcode ? ", postcode order" : ", name order"));
}

// The first search that finds no name beginning with its text: the later words of all names
// are gathered, once.
void BM_LaterWordsFirst(benchmark::State& state) {
    const int data = static_cast<int>(state.range(0));
    for (auto _ : state) {
        PostcodeList list(load(data));
        state.SetIterationTime(secondsOf([&] { benchmark::DoNotOptimize(&list.laterWords()); }));
    }
    setUp(state, data);
}

// A plain pass over the rows in name order that asks of each only whether its name begins with
// the key, for comparison: a search that finds nothing also looks at the later words of every
// name.
void BM_PrefixPass(benchmark::State& state) {
    const int data = static_cast<int>(state.range(0));
    PostcodeList& list = loaded(data);
    const RowOrder& order = list.order(SortOrder::Name);
    const std::string key = searchKeyFor("zzzq0");
    for (auto _ : state) {
        int matched = 0;
        state.SetIterationTime(secondsOf([&] {
            for (const std::uint32_t row : order) {
                matched += rowMatches(list.rows()[row], SortOrder::Name, key);
            }
        }));
        benchmark::DoNotOptimize(matched);
    }
    setUp(state, data);
}

// A name typed from the top of the list, found half-way down: the walk of an ordinary search.
void BM_SearchHit(benchmark::State& state) {
    const int data = static_cast<int>(state.range(0));
    PostcodeList& list = loaded(data);
    const RowOrder& order = list.order(SortOrder::Name);
    const int target = static_cast<int>(order.size() / 2);
    const std::string key = searchKeyFor(rowlayout::nameOf(list.rows()[order[target]]));
    for (auto _ : state) {
        int found = -1;
        state.SetIterationTime(
            secondsOf([&] { found = nextMatch(list, SortOrder::Name, 0, key); }));
        if (found < 0 || found > target) {
            state.SkipWithError("the search did not stop at the row");
            break;
        }
    }
    setUp(state, data);
}

// The nearest name to a text that finds nothing: a name of the middle row typed with two
// letters swapped (a text near many names), and a text far from every name. Both walk every
// name and later word; the later words are gathered before (timed above).
void BM_NearestName(benchmark::State& state) {
    const int data = static_cast<int>(state.range(0));
    const bool far = state.range(1) != 0;
    PostcodeList& list = loaded(data);
    std::string key = searchKeyFor("zzzq0");
    if (!far) {
        key = searchKeyFor(rowlayout::nameOf(list.rows()[list.size() / 2]));
        std::swap(key[2], key[3]);
    }
    list.laterWords();
    for (auto _ : state) {
        NearestName nearest;
        state.SetIterationTime(secondsOf([&] { nearest = nearestName(list, key); }));
        if (far != (nearest.row < 0)) {
            state.SkipWithError(far ? "a far text had a nearest name" : "no nearest name");
            break;
        }
    }
    setUp(state, data);
    state.SetLabel(std::string(dataName(data)) + (far ? ", far from every name" : ", a slip"));
}

// Enter on a text that finds nothing, from the top of the list in name order: the walk, the
// later words, then the nearest name.
void BM_EnterMiss(benchmark::State& state) {
    const int data = static_cast<int>(state.range(0));
    PostcodeList& list = loaded(data);
    enterStep(list, SortOrder::Name, 0, "zzzq0", false);
    for (auto _ : state) {
        EnterOutcome outcome;
        state.SetIterationTime(
            secondsOf([&] { outcome = enterStep(list, SortOrder::Name, 0, "zzzq0", false); }));
        if (outcome.foundBy != FoundBy::Nothing) {
            state.SkipWithError("the text found a row");
            break;
        }
    }
    setUp(state, data);
}

// Enter on an address that holds the middle row's code and name, from the top of the list in
// name order: the walk that finds nothing, the later words, then the rows the text holds apart.
void BM_EnterApart(benchmark::State& state) {
    const int data = static_cast<int>(state.range(0));
    PostcodeList& list = loaded(data);
    const std::string_view row = list.rows()[list.size() / 2];
    const std::string typed = "Kerkstraat 1, " + std::string(rowlayout::codeOf(row)) + " " +
                              std::string(rowlayout::nameOf(row));
    enterStep(list, SortOrder::Name, 0, typed, false);
    for (auto _ : state) {
        EnterOutcome outcome;
        state.SetIterationTime(
            secondsOf([&] { outcome = enterStep(list, SortOrder::Name, 0, typed, false); }));
        if (outcome.foundBy != FoundBy::PostcodeAndNameApart) {
            state.SkipWithError("the address did not find its row");
            break;
        }
    }
    setUp(state, data);
}

void bothFiles(benchmark::internal::Benchmark* b) {
    b->Arg(Shipped)->Arg(Generated)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_BaselineRead)->Apply(bothFiles);
BENCHMARK(BM_NaiveLoad)->Apply(bothFiles);
BENCHMARK(BM_NaivePostcodeOrder)->Apply(bothFiles);
BENCHMARK(BM_Load)->Apply(bothFiles);
BENCHMARK(BM_PostcodeOrderFirst)->Apply(bothFiles)->UseManualTime();
BENCHMARK(BM_SearchMiss)
    ->ArgsProduct({{Shipped, Generated}, {0, 1}})
    ->ArgNames({"data", "postcode"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_LaterWordsFirst)->Apply(bothFiles)->UseManualTime();
BENCHMARK(BM_PrefixPass)->Apply(bothFiles)->UseManualTime();
BENCHMARK(BM_SearchHit)->Apply(bothFiles)->UseManualTime();
BENCHMARK(BM_NearestName)
    ->ArgsProduct({{Shipped, Generated}, {0, 1}})
    ->ArgNames({"data", "far"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_EnterMiss)->Apply(bothFiles)->UseManualTime();
BENCHMARK(BM_EnterApart)->Apply(bothFiles)->UseManualTime();

BENCHMARK_MAIN();
