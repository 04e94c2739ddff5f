// One horizontal trench design in English units (deg F, ft, in, gpm, kBtu/h, kW): the fluid,
// soil, pipe, trench configuration and extra power inputs, and the results of the last
// Calculate with the hybrid (cooling tower and boiler) share. A new design holds the built-in
// defaults.
//
// Plain data, read and written by the window, the sizing and the design files.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "calc/CalculationTypes.h"
#include "design/LoopFluid.h"

namespace horizontal {

using modCalculations::PerMode;

// The trench and pipe layouts of the configuration page.
enum Configuration : int16_t {
    kOneColumn = 0,  // pipes stacked in one column
    kTwoColumns = 1,
    kThreeColumns = 2,
    kVerticalSlinky = 3,    // coil standing upright in a narrow trench
    kHorizontalSlinky = 4,  // coil lying flat on the trench floor
};

// The most pipes one trench holds.
inline constexpr int16_t kMaxPipesPerTrench = 24;

// Columns of pipes side by side in the trench for a configuration.
int16_t ColumnsOf(int16_t configuration);
bool IsSlinky(int16_t configuration);

struct HorizontalResults {
    PerMode peakLoad{};    // kBtu/h
    PerMode peakDemand{};  // kW
    PerMode heatPumpCOP{};
    PerMode systemCOP{};
    PerMode systemFlowRate{};  // gpm
    PerMode temperaturePenalty{};
    PerMode requiredLength{};   // ft of pipe, all trenches together
    PerMode totalPipeLength{};  // ft of pipe laid
    PerMode seasonalCOP{};
    PerMode groundTempAtDepth{};
    // Annual, monthly, daily pulse; none before the first Calculate.
    std::optional<modCalculations::PulseArray> pulseResistance;
    double annualGroundLoad = 0;
    // Hybrid share: load balance in percent, the Peak boxes, tower and boiler.
    PerMode hybridPercent{};
    modCalculations::PerModeFlag peakOnly{1, 1};
    double condenserCapacity = 0;
    double minCondenserCapacity = 0;
    double coolingTowerFlowRate = 0;
    double coolingRange = 10;
    double coolingTowerHours = 0;
    double boilerCapacity = 0;

    bool operator==(const HorizontalResults&) const = default;
};

struct HorizontalDesign : design_fluid::LoopFluid {
    // Fluid: the temperatures and flows; what flows is the LoopFluid.
    PerMode inletTemp{85, 40};
    PerMode unitOutletTemp{95, 34};
    PerMode inletLoadAirTemp{67, 70};
    PerMode inletLoadWaterTemp{55, 100};
    PerMode minflowRate{2.8, 4.2};
    double flowRate = 3.0;  // gpm per ton
    // Soil.
    double groundTemp = 62;
    double thermalConductivity = 0.75;  // Btu/(h ft F)
    double thermalDiffusivity = 0.62;   // ft2/day
    double airTempSwing = 23;
    int16_t soilType = 3;
    PerMode extremeDay{225, 34};
    // Pipe.
    int16_t pipeSizeIndex = 1;
    int16_t pipeArrangement = 2;
    int16_t pipeTypeIndex = 1;
    int16_t flowType = 0;
    std::array<double, 2> pipeDiameter{1.32, 1.08};  // outer, inner; in
    double pipeResistance = 0.153;                   // h ft F/Btu
    // Trench configuration.
    int16_t configurationOption = kOneColumn;
    int16_t pipesPerTrench = 1;
    int16_t trenchCount = 1;
    std::array<double, 3> trenchLayout{20, 6, 8};  // separation ft, depth ft, width in
    int16_t pipeOffset = 0;
    std::array<double, 2> pipeSeparation{12, 12};  // vertical Y, horizontal X; in
    std::array<double, 2> slinkyLoop{10, 36};      // pitch, diameter; in
    double numberOfYears = 1.0;
    // Extra power.
    std::array<double, 7> extraKW{};
    double pumpMotorEfficiency = 85;
    std::array<double, 2> towerMotorEfficiency{85, 85};
    // Values the files carry through unchanged.
    std::array<double, 2> reservedPair1{};
    std::array<double, 2> reservedPair2{};
    std::array<double, 3> reservedValues{1.9, 100, 0};
    std::array<int16_t, 2> reservedResultFlags{1, 1};
    PerMode reservedResults1{};
    PerMode reservedResults2{};

    HorizontalResults results;

    bool operator==(const HorizontalDesign&) const = default;
};

}  // namespace horizontal
