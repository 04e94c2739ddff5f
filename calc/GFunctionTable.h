// The g-function table of a borehole field: 51 rows of (ln(t/ts), g) with ln(t/ts) running
// from -15 to 10 in steps of 0.5, and the unit factors of the g-function module, which works
// in SI inside. Built by that module, read by the temperature penalty and the time-step
// simulations.
#pragma once

#include <array>

namespace modGFunction {

// The module's own factors: 0.304799, not 0.3048, m per ft.
constexpr double kMetresPerFoot = 0.304799;
constexpr double kDiffusivityPerSI = 930001.85856;  // ft2/day per m2/s

constexpr int kTableRows = 51;
constexpr double kFirstLogTime = -15.0;  // ln(t/ts) of row 0
constexpr double kLogTimeStep = 0.5;

// Row k: [0] ln(t/ts) = -15 + 0.5 k, [1] the field's g value.
using GFunctionTable = std::array<std::array<double, 2>, kTableRows>;

// Rows first to last of a table, both included; by default every row.
struct TableRows {
    int first = 0;
    int last = kTableRows - 1;
};

}  // namespace modGFunction
