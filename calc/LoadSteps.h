// The first steps of a design window's Calculate command: the zones' design-day loads per
// time-of-day block and the peak block, the heat pumps' part load and power at that block,
// the daily load and part-load factor, the heat-pump and system COPs, and each zone's peak
// tons and ton-hours. English units (kBtu/h, kW, hours, 12 kBtu/h per ton). Divisions that
// meet a zero in ordinary use give 0; errors of the window (a missing zone) pass through.
#pragma once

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
