// The hour-by-hour simulation of a sized borehole field over at most one year: one step per
// hour with the loads of the hourly loads table, superposed through the field's g-function as
// the monthly run does, without peak steps (the peak temperatures are the hour's own).
// English units; the caller converts for display.
//
// Engine code. An unsized field or no hours are refused (RunRefused) before anything is
// computed.
#pragma once

#include <array>
#include <vector>

#include "design/borehole/HourlyLoadsFile.h"
#include "design/borehole/TimeStepSimulation.h"

namespace borehole {

constexpr int kHoursPerYear = 8760;

// Hours = years x 8760 rounded half to even (a 32-bit count).
int32_t HourCount(double years);

// Row h (1..U) of the report: the hour's own values.
struct HourRow {
    double Q = 0;                                   // Btu/(h ft)
    double power = 0, heating = 0, cooling = 0;     // kWh
    double TBore = 0, Tf = 0, ExWT = 0, EWT = 0;    // deg F
};

struct HourlyResult : TimeStepExtremes {
    std::vector<HourRow> rows;  // rows[0] is hour 1
};

// Refuses a run that cannot start: unsized, or no hours. The run checks it first; a window may
// ask before it prepares.
void CheckHourlyRun(const FieldInputs& in, int hours);

// Simulates `hours` hours (1 to 8760) with hour h reading row h of `loads` (kBtu/h). Raises 9
// for more hours than the table holds.
HourlyResult SimulateHours(const FieldInputs& in, const HourlyLoadTable& loads, int hours,
                           const PumpPower& pumpPower,
                           Superposition method = Superposition::kLagTable);

}  // namespace borehole
