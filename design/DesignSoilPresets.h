// The soil presets of the borehole and horizontal windows' soil list (residential view): list
// position, text and the soil's conductivity and diffusivity. English units.
#pragma once

#include <cstdint>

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

}  // namespace design_soil
