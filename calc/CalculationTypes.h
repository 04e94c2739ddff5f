// The arrays that the calculation procedures fill and read. The caller owns them and keeps
// them between steps; every per-mode array has index 0 cooling and 1 heating.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace modCalculations {

constexpr int kCooling = 0;
constexpr int kHeating = 1;

using PerMode = std::array<double, 2>;
using PerModeFlag = std::array<int16_t, 2>;  // check boxes: 0 or 1 per mode
using PeakBlocks = std::array<int16_t, 2>;   // time-of-day block 0-3 per mode

// (block 0-3, mode): blocks 0-2 stand for 4 hours, block 3 for the 12 night hours.
using BlockModeArray = std::array<PerMode, 4>;

// (zone, mode) for zones 0 to zoneNumber; the procedures that fill one resize it.
using ZoneModeArray = std::vector<PerMode>;

// The window's extra power entries 0-6, kW.
using ExtraPower = std::array<double, 7>;

// Three heat pulses: annual, monthly, daily (pulse times in days, or the ground resistances
// Rga, Rgm, Rgd in h ft F/Btu).
using PulseArray = std::array<double, 3>;

// n(k): the number of elements with exactly k direct neighbours, k = 0-4.
using NeighbourCounts = std::array<int32_t, 5>;

}  // namespace modCalculations
