// The fixed-length Calculate over random designs with units of the example catalogue, on bores
// close together and short, so that most Calculates name a length: the solve at the design's
// own length, then the search for the length its message names, each trial a whole solve; a
// third of them shown in metric units. Beside it, the solve alone over random designs of any
// field. A designer presses Calculate after every change: no press may keep him waiting.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <optional>
#include <random>
#include <vector>

#include "bench/BenchGridFiles.h"
#include "design/borehole/BoreholeSizing.h"
#include "design/borehole/testing/RandomDesign.h"
#include "heatpumps/testing/ExampleModels.h"

namespace {

using namespace borehole;
using borehole_test::Draw;
using borehole_test::RandomDesign;

constexpr int kDesigns = 330;

// The example catalogue in a program folder of the benchmark's own.
const std::vector<heatpumps::pump>& Models() {
    static const bench::GridFolder folder("korvane-fixed-length-designs-bench");
    static const std::vector<heatpumps::pump> models = [] {
        std::filesystem::copy(std::filesystem::path(KORVANE_PUMPS_DIR),
                              platform::ProgramFolder() / "pumps",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        return heatpumps_test::ExampleModels();
    }();
    return models;
}

// The thread's own time, ms: on a machine shared with other work, what a Calculate costs.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The rating of a design's units, counted: what a solve's cost follows, whatever else the
// machine runs.
RateUnitsAt Counted(RateUnitsAt rating, long long& count) {
    if (!rating) return rating;
    return [rating = std::move(rating), &count](int mode, const std::array<double, 2>& inletTemp) {
        ++count;
        return rating(mode, inletTemp);
    };
}

// Each iteration one Calculate of the next design; the counters are over the Calculates that
// name a length.
void FixedLengthCalculateOfRandomDesigns(benchmark::State& state) {
    const std::vector<heatpumps::pump>& models = Models();
    std::mt19937 random(20261220);
    int n = 0;
    int named = 0;
    long long solves = 0;
    long long ratings = 0;
    int mostSolves = 0;
    double milliseconds = 0;
    double mostMilliseconds = 0;
    std::vector<double> perSolve;
    for (auto _ : state) {
        state.PauseTiming();
        const Draw draw{.rule = n % 2 == 0 ? modLoads::ZoneUnitRater::Rule::kAverageBlock
                                           : modLoads::ZoneUnitRater::Rule::kZoneManager,
                        .tight = true};
        const bool metric = n % 3 == 2;
        ++n;
        std::optional<RandomDesign> d;
        d.emplace(random, models, draw);
        long long rated = 0;
        const RateUnitsAt rating = Counted(d->Rating(), rated);
        state.ResumeTiming();

        const double start = ThreadMilliseconds();
        const FixedLengthOutcome outcome =
            d->sizing.SolveFixedLength(rating, {.perDegreeF = metric ? 5.0 / 9 : 1.0, .places = 1});
        const BoreLengthShown shown{.perFoot = metric ? 0.3048 : 1.0, .places = 1};
        const std::optional<ChangeBeyondLimit> beyond =
            d->sizing.FixedLengthChangeBeyondLimit(outcome, shown, rating);
        const std::optional<double> carrying =
            d->sizing.RefusedDesignLength(outcome, shown, rating);
        const double took = ThreadMilliseconds() - start;

        if (!beyond && !carrying) continue;
        ++named;
        const int ran = d->sizing.FixedLengthSolves();
        solves += ran;
        ratings += rated;
        mostSolves = std::max(mostSolves, ran);
        milliseconds += took;
        mostMilliseconds = std::max(mostMilliseconds, took);
        perSolve.push_back(took / ran);
    }
    state.counters["named"] = named;
    state.counters["solves"] = named > 0 ? static_cast<double>(solves) / named : 0;
    state.counters["most_solves"] = mostSolves;
    state.counters["ratings_a_solve"] = solves > 0 ? static_cast<double>(ratings) / solves : 0;
    state.counters["ms"] = named > 0 ? milliseconds / named : 0;
    state.counters["most_ms"] = mostMilliseconds;
    state.counters["ms_a_solve"] = solves > 0 ? milliseconds / static_cast<double>(solves) : 0;
    state.counters["median_ms_a_solve"] = Median(perSolve);
}
BENCHMARK(FixedLengthCalculateOfRandomDesigns)->Iterations(kDesigns)->Unit(benchmark::kMillisecond);

// Each iteration the solve alone of the next design, at its own length.
void FixedLengthSolveOfRandomDesigns(benchmark::State& state) {
    const std::vector<heatpumps::pump>& models = Models();
    std::mt19937 random(20261221);
    std::vector<double> took;
    long long ratings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<RandomDesign> d;
        d.emplace(random, models);
        const RateUnitsAt rating = Counted(d->Rating(), ratings);
        state.ResumeTiming();
        const double start = ThreadMilliseconds();
        benchmark::DoNotOptimize(d->sizing.SolveFixedLength(rating));
        took.push_back(ThreadMilliseconds() - start);
    }
    state.counters["median_ms"] = Median(took);
    state.counters["ratings"] = static_cast<double>(ratings) / static_cast<double>(took.size());
    state.counters["most_ms"] = took.empty() ? 0 : *std::max_element(took.begin(), took.end());
}
BENCHMARK(FixedLengthSolveOfRandomDesigns)->Iterations(kDesigns)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
