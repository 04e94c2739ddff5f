/*
 * Gives the conductivity and diffusivity of a soil list row from a fixed table, raising a run-time
 * error for rows outside it.
 */
#include "design/DesignSoilPresets.h"

#include "runtime/RunTimeError.h"

namespace design_soil {

SoilPreset SoilPresetOf(int row) {
    static constexpr SoilPreset presets[kSoilPresets] = {
        {0.2, 0.26}, {0.5, 0.48}, {0.5, 0.48}, {0.75, 0.6}, {1.4, 0.84},
        {0.75, 0.6}, {1, 0.79},   {1.4, 0.96}, {2.0, 1.2},
    };
    if (row < 0 || row >= kSoilPresets) runtime::Raise(runtime::kSubscriptOutOfRange);
    return presets[row];
}

}  // namespace design_soil
