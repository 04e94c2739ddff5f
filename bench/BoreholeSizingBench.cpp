// A Calculate of a grid-file design whose cooling far outweighs its heating, so that the length
// iteration swings past the solution and the sizing searches for the self-consistent lengths.
// Each run sizes a field that nothing was kept for (the bore diameter alternates by a hair), as
// a user's first Calculate of a field does. Measures the whole Calculate, and the sizing's own
// search against the scan and bisection it replaced, on the same tables. Beside it, the
// Calculate of a 2,000-bore field under many zones, unbalanced and balanced, again after a change
// of the loads and as a user's first Calculate of it, with the passes the iteration ran: on a
// regular grid and on the same grid with its bores off their places, as drilled bores stand.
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
        WriteMetricField("rows50of40at6m.txt", 40, 50, 6.0);
        CopyField("jittered2000at6m.txt");
    }
};

const BenchFolder& Folder() {
    static const BenchFolder folder;
    return folder;
}

// A grid-file field sized with the g-function, calculated as the window does.
struct GridFileRun : design_test::SizingRun<BoreholeSizing, BoreholeDesign, SizingState> {
    GridFileRun(const calc_test::ZoneLoads& loads, const std::string& gridFile)
        : SizingRun(loads, NewBoreholeDesign(false)) {
        design.useExternalFile = true;
        design.gridFileName = gridFile;
        state.useGFunction = true;
    }
    IterationOutcome Calculate() {
        sizing.CalculateBlockLoads();
        sizing.CalculateUnitPower();
        return sizing.SizeField();
    }
};

// 12 kBtu/h of cooling for 3000 h and 0.4 kBtu/h of heating for 100 h per bore.
struct UnbalancedRun : GridFileRun {
    UnbalancedRun(const std::string& gridFile, int bores, double boreDiameter)
        : GridFileRun(Loads(bores), gridFile) {
        design.boreholeDiameter = boreDiameter;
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

// 2,000 bores 6 in across on a 6 m grid, under 200 zones of 240 / 200 kBtu/h pumps, 6 days a
// week: 50 rows of 40, or 45 to a row each moved by up to 0.6 m either way.
struct ZonedField {
    const char* gridFile;
    std::array<double, 2> patternRows;  // the penalty takes its depth over them
};

constexpr ZonedField kRegularField{"rows50of40at6m.txt", {40, 50}};
constexpr ZonedField kJitteredField{"jittered2000at6m.txt", {50, 40}};

struct ZonedDesign {
    ZonedField field;
    std::array<double, 2> fullLoadHours;
    double diffusionLimit = 30;  // ft
};

struct ZonedRun : GridFileRun {
    static constexpr int kZones = 200;

    explicit ZonedRun(const ZonedDesign& zoned)
        : GridFileRun(Zone(zoned.fullLoadHours), zoned.field.gridFile) {
        for (int zone = 1; zone < kZones; ++zone) {
            window.zones.push_back(calc_test::MakeZone(Zone(zoned.fullLoadHours)));
        }
        design.patternRows = zoned.field.patternRows;
        design.boreholeDiameter = 6;
        design.thermalConductivity = 1.4;
        design.thermalDiffusivity = 0.93;
        design.numberOfYears = 20;
        design.diffusionLimit = zoned.diffusionLimit;
    }

private:
    static calc_test::ZoneLoads Zone(const std::array<double, 2>& fullLoadHours) {
        calc_test::ZoneLoads loads;
        loads.gains = {{{180, 120}, {240, 60}, {200, 100}, {60, 180}}};
        loads.hours = fullLoadHours;
        loads.days = 6;
        loads.capacity = {240, 200};
        loads.watts = {17, 15};
        return loads;
    }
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

// One Calculate of the zoned design a run. After the loads changed, the field's pair terms are
// the last Calculate's, so that the iteration and the search are measured; as a user's first
// Calculate of the field, nothing is kept from the run before (the bore diameter alternates by
// a hair).
void MeasureZoned(benchmark::State& state, const ZonedDesign& zoned, bool first) {
    Folder();
    if (!first) ZonedRun(zoned).Calculate();
    int run = 0;
    for (auto _ : state) {
        ZonedRun sized(zoned);
        if (first) sized.design.boreholeDiameter = Diameter(++run);
        const IterationOutcome outcome = sized.Calculate();
        state.counters["selfConsistent"] = outcome.selfConsistent;
        state.counters["passes"] = outcome.iterations;
        state.counters["coolingLength"] = sized.design.results.requiredLength[0];
        benchmark::DoNotOptimize(sized.design.results.requiredLength);
    }
}

void CalculateZoned(benchmark::State& state, ZonedDesign zoned) {
    MeasureZoned(state, zoned, false);
}

void FirstCalculateZoned(benchmark::State& state, ZonedDesign zoned) {
    MeasureZoned(state, zoned, true);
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
// Cooling outweighs heating and is sized by the search, to about 2,522,000 ft. With a 20 m
// radiation limit the lengths of the shortest trials, 1 ft a bore, fall steeply, as nowhere
// near the root. The balanced twin settles in the iteration.
// The same loads on the jittered field: cooling near 2,523,000 ft.
constexpr ZonedDesign kUnbalanced{.field = kRegularField, .fullLoadHours = {1400, 1100}};
constexpr ZonedDesign kUnbalancedLimit20m{
    .field = kRegularField, .fullLoadHours = {1400, 1100}, .diffusionLimit = 65.6};
constexpr ZonedDesign kBalanced{.field = kRegularField, .fullLoadHours = {600, 1330}};
constexpr ZonedDesign kJitteredUnbalanced{.field = kJitteredField, .fullLoadHours = {1400, 1100}};
constexpr ZonedDesign kJitteredBalanced{.field = kJitteredField, .fullLoadHours = {600, 1330}};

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
BENCHMARK_CAPTURE(CalculateZoned, Unbalanced2000, kUnbalanced)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculateZoned, Unbalanced2000Limit20m, kUnbalancedLimit20m)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculateZoned, Balanced2000, kBalanced)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstCalculateZoned, Unbalanced2000, kUnbalanced)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstCalculateZoned, Balanced2000, kBalanced)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculateZoned, JitteredUnbalanced2000, kJitteredUnbalanced)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculateZoned, JitteredBalanced2000, kJitteredBalanced)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
