// A Calculate of a grid-file design whose cooling far outweighs its heating, so that the length
// iteration swings past the solution and the sizing searches for the self-consistent lengths.
// Each run sizes a field that nothing was kept for (the bore diameter alternates by a hair), as
// a user's first Calculate of a field does. Measures the whole Calculate, and the sizing's own
// search against the scan and bisection it replaced, on the same tables.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "bench/BenchGridFiles.h"
#include "design/borehole/BoreholeSizing.h"
#include "design/borehole/testing/ScanAndBisect.h"
#include "design/testing/SizingRun.h"

namespace {

using namespace borehole;

struct BenchFolder : bench::GridFolder {
    BenchFolder() : GridFolder("korvane-sizing-bench") {
        WriteField("field2000.txt", 50, 40);
        WriteField("field8000.txt", 100, 80);
    }
};

const BenchFolder& Folder() {
    static const BenchFolder folder;
    return folder;
}

// 12 kBtu/h of cooling for 3000 h and 0.4 kBtu/h of heating for 100 h per bore.
struct UnbalancedRun : design_test::SizingRun<BoreholeSizing, BoreholeDesign, SizingState> {
    UnbalancedRun(const std::string& gridFile, int bores, double boreDiameter)
        : SizingRun(Loads(bores), NewBoreholeDesign(false)) {
        design.useExternalFile = true;
        design.gridFileName = gridFile;
        design.boreholeDiameter = boreDiameter;
        state.useGFunction = true;
    }
    IterationOutcome Calculate() {
        sizing.CalculateBlockLoads();
        sizing.CalculateUnitPower();
        return sizing.SizeField();
    }

private:
    static calc_test::ZoneLoads Loads(int bores) {
        calc_test::ZoneLoads loads = design_test::OneOfficeZone({3000, 100});
        const double share = bores / 25.0;
        for (auto& block : loads.gains) block = {300 * share, 10 * share};
        loads.capacity = {300 * share, 10 * share};
        loads.watts = {25 * share, 1 * share};
        return loads;
    }
};

struct Field {
    const char* gridFile;
    int bores;
};

double Diameter(int run) { return 6.0 * (1.0 + 1e-7 * (run % 2)); }

void Calculate(benchmark::State& state, Field field) {
    Folder();
    int run = 0;
    for (auto _ : state) {
        UnbalancedRun sizing(field.gridFile, field.bores, Diameter(++run));
        const IterationOutcome outcome = sizing.Calculate();
        state.counters["selfConsistent"] = outcome.selfConsistent;
        benchmark::DoNotOptimize(sizing.design.results.requiredLength);
    }
}

// The search alone, after the iteration, from two designs sized beforehand in turn.
template <typename Search>
void SearchOnly(benchmark::State& state, Field field, Search search) {
    Folder();
    std::array<std::unique_ptr<UnbalancedRun>, 2> runs;
    for (int k = 0; k < 2; ++k) {
        runs[k] = std::make_unique<UnbalancedRun>(field.gridFile, field.bores, Diameter(k));
        runs[k]->Calculate();
    }
    int run = 0;
    for (auto _ : state) {
        UnbalancedRun& sized = *runs[++run % 2];
        benchmark::DoNotOptimize(search(sized));
    }
}

void FastSearch(benchmark::State& state, Field field) {
    SearchOnly(state, field, [](UnbalancedRun& run) {
        return run.sizing.FindSelfConsistentLengths();
    });
}

void ScanAndBisect(benchmark::State& state, Field field) {
    SearchOnly(state, field, [](UnbalancedRun& run) {
        return borehole_reference::ScanAndBisect(run.sizing, run.design.boreholeNumber);
    });
}

constexpr Field kGridField2000{"field2000.txt", 2000};
constexpr Field kGridField8000{"field8000.txt", 8000};

}  // namespace

BENCHMARK_CAPTURE(Calculate, GridField2000, kGridField2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FastSearch, GridField2000, kGridField2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScanAndBisect, GridField2000, kGridField2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Calculate, GridField8000, kGridField8000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(FastSearch, GridField8000, kGridField8000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(ScanAndBisect, GridField8000, kGridField8000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

BENCHMARK_MAIN();
