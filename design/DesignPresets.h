// What the design windows' automatic entries fill in: the antifreeze solutions by fluid and
// design freezing point, with the fluid and freezing-point lists they are chosen from, and the
// soil presets of the borehole and horizontal windows' soil list (residential view). English
// units; list positions are the indexes the designs store.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace design_antifreeze {

// Fluid list texts: water, then the six antifreeze fluids; position 7 is a typed name.
inline constexpr int32_t kFirstFluidTextId = 2224;
inline constexpr int16_t kFluidCount = 7;
inline constexpr int16_t kWater = 0;
inline constexpr int16_t kTypedFluid = 7;

// Freezing points of the list positions 0-4, deg F, and the list's items in both unit systems.
inline constexpr std::array<double, 5> kFreezePoints{32, 30, 25, 20, 15};
inline constexpr std::array<const char*, 5> kFreezePointItems{"32", "30", "25", "20", "15"};
inline constexpr std::array<const char*, 5> kMetricFreezePointItems{"0", "-1.11", "-3.89", "-6.67",
                                                                    "-9.44"};

// One row of the table: where the freezing-point list stands and the solution.
struct AntifreezeRow {
    int16_t freezeListPosition;
    double percentAntifreeze;  // percent by weight
    double fluidDensity;       // lb/ft3
    double specificHeat;       // Btu/(lb F)
};

// The row of an antifreeze fluid (1-6) at a freezing point of 15, 20, 25, 30 or 32 deg F; none
// for water, a typed fluid or another freezing point. Calcium chloride has no rows at 25 and
// 30 deg F and falls back to the 32 deg F row (no antifreeze).
std::optional<AntifreezeRow> AntifreezeTableRow(int16_t fluidType, double freezePoint);

}  // namespace design_antifreeze

// The soil list: position, text and the soil's conductivity and diffusivity.
namespace design_soil {

// List texts "Light Soil, Dry" to "Dense Rock" at positions 0-8; 9 is a name of the user's own.
inline constexpr int32_t kFirstSoilTextId = 530;
inline constexpr int kSoilPresets = 9;
inline constexpr int16_t kTypedSoil = 9;
// What a soil name that matches no preset gets: the heavy damp soil row.
inline constexpr int16_t kOtherSoilRow = 3;

struct SoilPreset {
    double conductivity;  // Btu/(h ft F)
    double diffusivity;   // ft2/day
};

// Rows 0-8; another row raises run-time error 9.
SoilPreset SoilPresetOf(int row);

// Whether conductivity and diffusivity are the values list position `soilType` brings: its
// preset for 0-8, the heavy damp soil's for a name of the user's own (9). False for any other
// position.
bool BringsSoilValues(int16_t soilType, double conductivity, double diffusivity);

}  // namespace design_soil
