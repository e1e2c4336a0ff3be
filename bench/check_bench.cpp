// Timings of the check of a whole list against the shipped postcode list: rows that are right,
// rows with a slip, and a list of 100,000 addresses of which a tenth have slips, read, checked
// and written as the command line does. Per row: the time of the whole divided by its rows.
//   check_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "addresslist.h"
#include "check/listcheck.h"
#include "core/datafile.h"
#include "core/placedetails.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

using namespace kalvoro;

namespace {

constexpr std::size_t benchRows = 100'000;

struct Shipped {
    PostcodeList list{loadDataFile(KALVORO_DATA_FILE).value()};
    DetailsTable details{loadDetailsFile(KALVORO_DETAILS_FILE)};
};

const Shipped& shipped() {
    static const Shipped instance;
    return instance;
}

check::CheckedList readList(const std::string& text) {
    auto read = check::CheckedList::read(text);
    if (std::holds_alternative<check::ListError>(read)) {
        throw std::runtime_error("the generated list cannot be read");
    }
    return std::get<check::CheckedList>(std::move(read));
}

// Only the check of each row, of a list of one kind.
void BM_CheckRows(benchmark::State& state) {
    const auto kind = static_cast<AddressRows>(state.range(0));
    const std::string text = makeAddressList(shipped().list, benchRows / 10, kind);
    check::CheckedList list = readList(text);
    const check::PlaceChecker checker(shipped().list, shipped().details);
    for (auto _ : state) {
        list.checkAll(checker);
    }
    const check::Counts counts = list.counts();
    state.counters["us_per_row"] = benchmark::Counter(
        static_cast<double>(list.rowCount()) * 1e-6,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["ok"] = static_cast<double>(counts.count(check::Status::Ok));
    state.SetLabel(kind == AddressRows::Right ? "right rows" : "slipped rows");
}

// The command line's work on the bench list: the checker made, the list read, checked and
// written (into memory).
void BM_CheckList(benchmark::State& state) {
    const std::string text = makeAddressList(shipped().list, benchRows, AddressRows::Mixed);
    std::size_t written = 0;
    for (auto _ : state) {
        const check::PlaceChecker checker(shipped().list, shipped().details);
        check::CheckedList list = readList(text);
        list.checkAll(checker);
        written = 0;
        list.write(checker, {"Controle", "Voorstel"}, [&](std::string_view piece) {
            written += piece.size();
            return true;
        });
    }
    state.counters["us_per_row"] = benchmark::Counter(
        static_cast<double>(benchRows) * 1e-6,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.SetLabel("100,000 rows, a tenth slipped; " + std::to_string(written) + " bytes written");
}

BENCHMARK(BM_CheckRows)
    ->Arg(static_cast<int>(AddressRows::Right))
    ->Arg(static_cast<int>(AddressRows::Slipped))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckList)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
