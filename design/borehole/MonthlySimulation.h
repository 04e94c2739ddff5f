// The month-by-month simulation of a sized borehole field: each month an average step and a
// peak step, the ground response superposed through the field's g-function table, and from
// the bore wall temperature the mean fluid, entering and exit temperatures. English units
// (deg F, ft, Btu/h, kBtu, kW); the caller converts for display.
//
// Engine code. Zero lengths, flows, conductivity or months raise the run-time error instead
// of letting inf or NaN through.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "calc/GFunctionTable.h"

namespace borehole {

struct MonthlyInputs {
    double groundTemp = 0;      // T0, deg F
    double conductivity = 0;    // Btu/(h ft F)
    double diffusivity = 0;     // ft2/day
    double boreDiameter = 0;    // in
    double boreResistance = 0;  // h ft F/Btu
    double fluidDensity = 0;    // lb/ft3
    double specificHeat = 0;    // Btu/(lb F)
    double totalLength = 0;     // L, ft
    double boreDepth = 0;       // H, ft
    double flow = 0;            // gpm of the design mode
    double years = 0;
    std::array<double, 2> hybridPercent{};
    std::array<double, 2> peakOnly{};
    std::array<double, 2> hoursAtPeak{};                 // h per month, per mode
    std::array<std::array<double, 2>, 12> totalLoads{};  // kBtu per month, per mode
    std::array<std::array<double, 2>, 12> peakLoads{};   // Btu/h, per mode
    modGFunction::GFunctionTable gFunction{};
};

// Compressor power per foot (W/ft) per mode at a rating temperature and the month's average
// loads per foot; an empty function runs without heat-pump power.
using PumpPower =
    std::function<std::array<double, 2>(double ratingTemp, double coolingLoad, double heatingLoad)>;

// One report row: month m shows Qa(m), the energy of its average step and the temperatures
// of slot 2m - 1 (the average step of the month before; T0 in row 1).
struct MonthRow {
    double Q = 0;      // Btu/(h ft)
    double power = 0;  // kWh
    double TBore = 0, Tf = 0, ExWT = 0, EWT = 0, minEWT = 0, maxEWT = 0;
};

struct MonthlyResult {
    std::vector<MonthRow> rows;  // rows[0] is month 1
    // (0 maximum, 1 minimum; 0 temperature, 1 report month) and the exit temperatures there.
    std::array<std::array<double, 2>, 2> inletAvgMaxMin{};
    std::array<std::array<double, 2>, 2> inletPkMaxMin{};
    std::array<double, 2> outletAvgMaxMin{};
    std::array<double, 2> outletPkMaxMin{};
    std::array<double, 2> seasonalCOP{};
};

// g at x = ln(t/ts): row 0 below the table, the last row above 8, else linear between rows.
double InterpolateG(const modGFunction::GFunctionTable& table, double x);

// Months = years x 12 rounded half to even. `everyFiveYears` runs after each 60th month.
MonthlyResult SimulateMonths(const MonthlyInputs& in, const PumpPower& pumpPower,
                             const std::function<void()>& everyFiveYears = {});

}  // namespace borehole
