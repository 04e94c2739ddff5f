/*
 * Looks up the fluid and soil values that a list choice brings, from fixed tables held in English
 * units. An antifreeze row is found by fluid number and an exact freezing point, and carries the
 * list position that belongs to it. Soil values go both ways: a row gives its preset, and a pair
 * of values can be tested against the preset of a list position.
 */
#include "design/DesignPresets.h"

#include "runtime/RunTimeError.h"

namespace design_antifreeze {
namespace {

// Per antifreeze fluid, rows at 15, 20, 25 and 30 deg F (freezing-point list positions 4 to
// 1). The methanol density at 20 deg F is the table's own value.
struct Solution {
    double percent;
    double density;
    double specificHeat;
};
using FluidRows = std::array<std::optional<Solution>, 4>;

constexpr std::array<FluidRows, 6> kSolutions{{
    // Methanol
    {{Solution{13.6, 61.19, 1.012}, Solution{10, 56.448, 1.022}, Solution{6.3, 61.744, 1.027},
      Solution{2, 61.766, 1.022}}},
    // Ethanol
    {{Solution{16.5, 60.5, 1.011}, Solution{12.9, 60.9, 1.021}, Solution{9, 61.3, 1.026},
      Solution{1.9, 62.1, 1.021}}},
    // Ethylene glycol
    {{Solution{20, 64.577, 0.9197}, Solution{14.6, 63.958, 0.95}, Solution{8.8, 63.509, 0.98},
      Solution{2.5, 62.612, 1.001}}},
    // Propylene glycol
    {{Solution{23.5, 63.958, 0.9608}, Solution{18.3, 63.509, 0.9716}, Solution{12.9, 63.21, 0.9816},
      Solution{5.9, 62.761, 0.9916}}},
    // Sodium chloride
    {{Solution{13.3, 68.895, 0.8669}, Solution{10.1, 67.25, 0.8815}, Solution{6.4, 65.454, 0.9195},
      Solution{2, 63.0, 0.96}}},
    // Calcium chloride
    {{Solution{14.3, 70.84, 0.795}, Solution{11.3, 68.895, 0.835}, std::nullopt, std::nullopt}},
}};

// Same order as the columns of kSolutions, so one index serves both arrays.
constexpr std::array<double, 4> kRowFreezePoints{15, 20, 25, 30};
constexpr AntifreezeRow kNoAntifreeze{0, 0, 62.4, 1};

}  // namespace

std::optional<AntifreezeRow> AntifreezeTableRow(int16_t fluidType, double freezePoint) {
    // Comes before the 32 deg F test, so water (0) or a typed fluid (7) gets no row even at 32.
    if (fluidType < 1 || fluidType > 6) return std::nullopt;
    if (freezePoint == 32) return kNoAntifreeze;
    for (size_t row = 0; row < kRowFreezePoints.size(); ++row) {
        // Exact comparison: 20 finds its row, 20.1 finds none.
        if (freezePoint != kRowFreezePoints[row]) continue;
        const std::optional<Solution>& solution = kSolutions[fluidType - 1][row];
        if (!solution) return kNoAntifreeze;
        // The list runs from 32 down to 15 while the rows run upward: row 0 (15 deg F) gives
        // position 4, row 3 (30 deg F) position 1.
        return AntifreezeRow{static_cast<int16_t>(4 - row), solution->percent, solution->density,
                             solution->specificHeat};
    }
    return std::nullopt;
}

}  // namespace design_antifreeze

namespace design_soil {

SoilPreset SoilPresetOf(int row) {
    static constexpr SoilPreset presets[kSoilPresets] = {
        {0.2, 0.26}, {0.5, 0.48}, {0.5, 0.48}, {0.75, 0.6}, {1.4, 0.84},
        {0.75, 0.6}, {1, 0.79},   {1.4, 0.96}, {2.0, 1.2},
    };
    if (row < 0 || row >= kSoilPresets) runtime::Raise(runtime::kSubscriptOutOfRange);
    return presets[row];
}

bool BringsSoilValues(int16_t soilType, double conductivity, double diffusivity) {
    if (soilType < 0 || soilType > kTypedSoil) return false;
    // Position 9 lies outside the preset table and would raise the error, so it is mapped to row 3
    // first.
    const SoilPreset preset = SoilPresetOf(soilType == kTypedSoil ? kOtherSoilRow : soilType);
    // Both values must match exactly, yet a match does not identify the soil: rows 1 and 2 hold
    // the same pair, as do rows 3 and 5.
    return conductivity == preset.conductivity && diffusivity == preset.diffusivity;
}

}  // namespace design_soil
