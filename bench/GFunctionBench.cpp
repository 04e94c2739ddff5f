// The g-function table of a field, as the borehole window's sizing iteration builds it: once
// for a new field, then again after every pass with a new depth. Measures the pair-term method
// against the straightforward per-row double loop over the distance matrix, and against sorting
// every pair's term once per field (the method the program used before).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/BenchGridFiles.h"
#include "calc/BoreField.h"
#include "calc/DirectGFunction.h"
#include "calc/GFunction.h"
#include "calc/PairTerms.h"

namespace {

using namespace modGFunction;

constexpr double kDiffusivity = 0.9;  // ft2/day
constexpr double kDiameter = 0.5;     // ft
constexpr double kSpacing = bench::kGridSpacing;

struct BenchFolder : bench::GridFolder {
    BenchFolder() : GridFolder("korvane-gfunction-bench") {
        WriteField("field2000.txt", 50, 40);
        WriteField("field8192.txt", 128, 64);
    }
};

const BenchFolder& Folder() {
    static const BenchFolder folder;
    return folder;
}

struct Field {
    int16_t across;
    int16_t down;
    const char* gridFile;  // empty for a rectangle
};

void Compute(const Field& field, double depth, double diameter) {
    GFunctionTable table{};
    int16_t count = 0;
    const bool useGridFile = field.gridFile[0] != '\0';
    ComputeGFunction(table, depth, kDiffusivity, diameter, field.across, field.down, kSpacing, 30.0,
                     useGridFile, field.gridFile, count);
    benchmark::DoNotOptimize(table);
}

// A new field every time: the bore radius changes, so no pair term can be reused.
void FirstBuild(benchmark::State& state, Field field) {
    Folder();
    int run = 0;
    for (auto _ : state) Compute(field, 300.0, kDiameter * (1.0 + 1e-6 * (++run % 2)));
}

// The same field at a new depth each time, as in the sizing iteration: each a third deeper
// than the last, or back, so that no depth is near enough to the last for its pairs to be kept.
void NewDepth(benchmark::State& state, Field field) {
    Folder();
    Compute(field, 300.0, kDiameter);
    int run = 0;
    for (auto _ : state) Compute(field, 300.0 * std::pow(4.0 / 3.0, ++run % 4), kDiameter);
}

// A new depth whose reach spans the whole field, as the deepest trials of the sizing's length
// search: every pair interacts.
void DeepNewDepth(benchmark::State& state, Field field) {
    Folder();
    Compute(field, 300.0, kDiameter);
    int run = 0;
    for (auto _ : state) Compute(field, 10000.0 * std::pow(0.75, ++run % 4), kDiameter);
}

// Depths a few tenths of a percent apart, as a length search's trials near its root: the pairs
// the last depth kept serve.
void NearbyDepth(benchmark::State& state, Field field) {
    Folder();
    Compute(field, 300.0, kDiameter);
    int run = 0;
    for (auto _ : state) Compute(field, 300.0 + (++run % 2), kDiameter);
}

// The straightforward method: the distance matrix of the field, then g0 - ln(d/rb) for every
// pair on every row.
void Straightforward(benchmark::State& state, Field field) {
    Folder();
    for (auto _ : state) {
        BoreField bores;
        int16_t count = 0;
        const bool useGridFile = field.gridFile[0] != '\0';
        BuildBoreField(bores, field.across, field.down, kSpacing * kMetresPerFoot, useGridFile,
                       field.gridFile, count);
        GFunctionTable table{};
        ComputeGValuesDirect(table, BuildDistanceMatrix(bores, count),
                             kDiameter / 2 * kMetresPerFoot, 300.0 * kMetresPerFoot,
                             kDiffusivity / kDiffusivityPerSI, count);
        benchmark::DoNotOptimize(table);
    }
}

// Every unordered pair's term sorted once, with running totals; each row a binary search.
void SortedPairTerms(benchmark::State& state, Field field) {
    Folder();
    for (auto _ : state) {
        BoreField bores;
        int16_t count = 0;
        BuildBoreField(bores, field.across, field.down, kSpacing * kMetresPerFoot, true,
                       field.gridFile, count);
        const double rb = kDiameter / 2 * kMetresPerFoot;
        const double logRadius = std::log(rb);
        std::vector<double> terms;
        terms.reserve(bores.points.size() * (bores.points.size() - 1) / 2);
        for (size_t i = 0; i < bores.points.size(); ++i) {
            for (size_t j = i + 1; j < bores.points.size(); ++j) {
                const double dx = bores.points[i].x - bores.points[j].x;
                const double dy = bores.points[i].y - bores.points[j].y;
                terms.push_back(0.5 * std::log(dx * dx + dy * dy) - logRadius);
            }
        }
        std::sort(terms.begin(), terms.end());
        std::vector<double> sumUpTo(terms.size());
        double sum = 0.0;
        for (size_t i = 0; i < terms.size(); ++i) sumUpTo[i] = sum += 2.0 * terms[i];
        const double limit = std::log(300.0 * kMetresPerFoot / (2.0 * rb));
        GFunctionTable table{};
        for (int k = 0; k < kTableRows; ++k) {
            const double x = kFirstLogTime + kLogTimeStep * k;
            const double g0 = x < 0.0 ? limit + 0.5 * x : limit;
            const auto below = std::lower_bound(terms.begin(), terms.end(), g0) - terms.begin();
            const double interaction = below > 0 ? 2.0 * below * g0 - sumUpTo[below - 1] : 0.0;
            table[k] = {x, g0 + interaction / count};
        }
        benchmark::DoNotOptimize(table);
    }
}

constexpr Field kRectangle10x10{10, 10, ""};
constexpr Field kGridField2000{1, 1, "field2000.txt"};
constexpr Field kGridField8192{1, 1, "field8192.txt"};
constexpr Field kRectangleLargest{127, 258, ""};

}  // namespace

BENCHMARK_CAPTURE(FirstBuild, Rectangle10x10, kRectangle10x10)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NewDepth, Rectangle10x10, kRectangle10x10)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Straightforward, Rectangle10x10, kRectangle10x10)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(FirstBuild, GridField2000, kGridField2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NewDepth, GridField2000, kGridField2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DeepNewDepth, GridField2000, kGridField2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NearbyDepth, GridField2000, kGridField2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Straightforward, GridField2000, kGridField2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(SortedPairTerms, GridField2000, kGridField2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The limits: the most scattered bores held, and the largest rectangle a 16-bit count allows.
BENCHMARK_CAPTURE(FirstBuild, GridField8192, kGridField8192)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(NewDepth, GridField8192, kGridField8192)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DeepNewDepth, GridField8192, kGridField8192)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SortedPairTerms, GridField8192, kGridField8192)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(FirstBuild, Rectangle127x258, kRectangleLargest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NewDepth, Rectangle127x258, kRectangleLargest)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
