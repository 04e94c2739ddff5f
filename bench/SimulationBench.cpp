// The time-step simulations of a sized field: 100 years month by month, and one year hour by
// hour, each with g tabulated once per time lag against the superposition as written (a
// logarithm and a table lookup for every pair of steps).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "design/borehole/HourlySimulation.h"
#include "design/borehole/MonthlySimulation.h"

namespace {

using namespace borehole;

// A field of 40 bores of 300 ft with a g-function that rises as a real one does.
FieldInputs Field() {
    FieldInputs in;
    in.groundTemp = 55;
    in.conductivity = 1.2;
    in.diffusivity = 0.9;
    in.boreDiameter = 6;
    in.boreResistance = 0.15;
    in.fluidDensity = 62.4;
    in.specificHeat = 1;
    in.totalLength = 12000;
    in.boreDepth = 300;
    in.flow = 90;
    for (int row = 0; row < modGFunction::kTableRows; ++row) {
        const double x = -15 + 0.5 * row;
        in.gFunction[row] = {x, std::max(0.0, 6.5 + 0.45 * x + 0.02 * x * x)};
    }
    return in;
}

PumpPower Pump() {
    return [](double rating, double qc, double qh) {
        return std::array<double, 2>{qc / (5 - rating / 100) / 3.412, qh / 3.6 / 3.412};
    };
}

void Months(benchmark::State& state, Superposition method) {
    MonthlyInputs in;
    static_cast<FieldInputs&>(in) = Field();
    in.years = 100;
    in.hoursAtPeak = {6, 8};
    for (int month = 0; month < 12; ++month) {
        const double season = std::cos(month * 3.14159 / 6);
        in.totalLoads[month] = {std::max(0.0, -season) * 40000, std::max(0.0, season) * 50000};
        in.peakLoads[month] = {std::max(0.0, -season) * 300000, std::max(0.0, season) * 350000};
    }
    const PumpPower pump = Pump();
    for (auto _ : state) benchmark::DoNotOptimize(SimulateMonths(in, pump, {}, method));
}

void Hours(benchmark::State& state, Superposition method) {
    const FieldInputs in = Field();
    auto loads = std::make_unique<HourlyLoadTable>();
    for (int h = 0; h < kHourlyRows; ++h) {
        const double season = std::cos(h * 2 * 3.14159 / 8760);
        const double day = 0.6 + 0.4 * std::sin(h * 2 * 3.14159 / 24);
        (*loads)[h] = {std::max(0.0, -season) * 250 * day, std::max(0.0, season) * 300 * day};
    }
    const PumpPower pump = Pump();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SimulateHours(in, *loads, kHoursPerYear, pump, method));
    }
}

}  // namespace

BENCHMARK_CAPTURE(Months, Years100LagTable, Superposition::kLagTable)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Months, Years100AsWritten, Superposition::kAsWritten)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Hours, OneYearLagTable, Superposition::kLagTable)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Hours, OneYearAsWritten, Superposition::kAsWritten)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK_MAIN();
