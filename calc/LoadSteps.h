// The first steps of a design window's Calculate command: the zones' design-day loads per
// time-of-day block and the peak block, the heat pumps' part load and power at that block,
// the zones whose units cannot carry their peak, the daily load and part-load factor, the
// heat-pump and system COPs, and each zone's peak tons and ton-hours. English units (kBtu/h,
// kW, hours, 12 kBtu/h per ton). Divisions that meet a zero in ordinary use give 0; errors of
// the window (a missing zone) pass through.
#pragma once

#include <vector>

#include "calc/CalculationTypes.h"
#include "calc/CalculationWindow.h"

namespace modCalculations {

// Sums the zones' gains per block and mode, and finds each mode's largest block load above 0
// (the lowest block wins a tie). A mode without a positive block has peak load 0 and peak
// block 0.
void ComputeBlockLoads(const CalculationWindow& window, BlockModeArray& blockLoad,
                       PerMode& peakLoad, PeakBlocks& peakBlock);

// Part load of each zone's heat pump at the peak block (at most 1; 0 for a capacity of 0),
// its power, and the totals. The per-zone arrays are resized to zoneNumber + 1 rows of zeros.
void ComputeUnitPower(const CalculationWindow& window, PerMode& partLoadPower,
                      ZoneModeArray& unitPower, ZoneModeArray& unitPartLoad, PerMode& totalCapacity,
                      const PeakBlocks& peakBlock);

// A zone whose load at its mode's peak block is larger than the capacity of its heat pumps.
struct ZoneBeyondUnitCapacity {
    int zone = 0;         // 0-based
    int mode = 0;         // 0 cooling, 1 heating
    double load = 0;      // kBtu/h, at the peak block
    double capacity = 0;  // kBtu/h, of the zone's units
};

// The zones, cooling first, whose units cannot carry their load at the peak block. There
// ComputeUnitPower holds the part load at 1: the peak demand counts only the units' full power
// while the peak load counts the whole load, so the system COP comes out above the units'.
std::vector<ZoneBeyondUnitCapacity> ZonesBeyondUnitCapacity(const CalculationWindow& window);

// Weekly-average load per block, the daily load (kBtu per day) and the part-load factor
// daily load / (24 peak load); during a hybrid rerun over the full load instead.
void ComputePartLoadFactors(const CalculationWindow& window, BlockModeArray& blockAverageLoad,
                            PerMode& dailyLoad, const PerMode& peakLoad, const PerMode& fullLoad,
                            bool hybrid, PerMode& partLoadFactor);

// Installed power, heat-pump COP and system COP per mode. During a hybrid rerun a mode with a
// share uses its full load, and cooling adds the tower's pump and fan power (extra 3 and 5).
void ComputeCOP(const CalculationWindow& window, PerMode& installedUnitPower, PerMode& heatPumpCOP,
                const PerMode& peakLoad, const PerMode& partLoadPower, const ExtraPower& extraPower,
                PerMode& systemCOP, bool hybrid, const PerMode& hybridShare,
                const PerMode& fullLoad);

// Each zone's largest block load in tons (never below 0) and its ton-hours per year. Both
// arrays are resized to zoneNumber + 1 rows of zeros.
void ComputeZoneTonHours(const CalculationWindow& window, ZoneModeArray& peakTons,
                         ZoneModeArray& tonHours);

}  // namespace modCalculations
