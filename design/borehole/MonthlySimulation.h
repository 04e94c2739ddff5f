// The month-by-month simulation of a sized borehole field: each month an average step and a
// peak step, the ground response superposed through the field's g-function table, and from
// the bore wall temperature the mean fluid, entering and exit temperatures. English units
// (deg F, ft, Btu/h, kBtu, kW); the caller converts for display.
//
// Engine code. An unsized field, zero months, or hours at peak that are not positive or
// together fill the month (744 h) are refused (RunRefused) before anything is computed.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "design/borehole/TimeStepSimulation.h"

namespace borehole {

struct MonthlyInputs : FieldInputs {
    std::array<double, 2> hoursAtPeak{};                 // h per month, per mode
    std::array<std::array<double, 2>, 12> totalLoads{};  // kBtu per month, per mode
    std::array<std::array<double, 2>, 12> peakLoads{};   // Btu/h, per mode
};

// One report row: month m shows Qa(m), the energy of its average step and the temperatures
// of slot 2m - 1 (the average step of the month before; T0 in row 1).
struct MonthRow {
    double Q = 0;      // Btu/(h ft)
    double power = 0;  // kWh
    double TBore = 0, Tf = 0, ExWT = 0, EWT = 0, minEWT = 0, maxEWT = 0;
};

struct MonthlyResult : TimeStepExtremes {
    std::vector<MonthRow> rows;  // rows[0] is month 1
};

// Refuses a run that cannot start: unsized, no months, or hours at peak that are not above 0
// or together fill the month. The run checks it first; a window may ask before it prepares.
void CheckMonthlyRun(const MonthlyInputs& in);

// Months = years x 12 rounded half to even. `everyFiveYears` runs after each 60th month.
MonthlyResult SimulateMonths(const MonthlyInputs& in, const PumpPower& pumpPower,
                             const std::function<void()>& everyFiveYears = {},
                             Superposition method = Superposition::kLagTable);

}  // namespace borehole
