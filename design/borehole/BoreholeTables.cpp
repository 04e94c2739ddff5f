#include "design/borehole/BoreholeTables.h"

#include "runtime/RunTimeError.h"

namespace borehole {

const PipeTable& PipeDimensions() {
    static const PipeTable table{{
        {{{1.05, 0.82}, {1.315, 1.02}, {1.66, 1.29}, {1.9, 1.48}}},    // SDR9
        {{{1.05, 0.86}, {1.315, 1.08}, {1.66, 1.36}, {1.9, 1.55}}},    // SDR11
        {{{1.05, 0.93}, {1.315, 1.16}, {1.66, 1.46}, {1.9, 1.68}}},    // SDR17
        {{{1.05, 0.824}, {1.315, 1.049}, {1.66, 1.38}, {1.9, 1.61}}},  // SCH40
        {{{1.05, 0.742}, {1.315, 0.957}, {1.66, 1.278}, {1.9, 1.5}}},  // SCH80
        {{{0.875, 0.778}, {1.125, 1.0}, {0.0, 1.0}, {0.0, 1.0}}},      // RAUPEX
    }};
    return table;
}

std::array<double, 2> ShapeFactor(int16_t pipePlacement) {
    switch (pipePlacement) {
        case 0:
            return {20.100377, -0.94467};
        case 1:
            return {17.44268, -0.605154};
        default:
            return {21.90587, -0.3796};
    }
}

std::optional<Solution> AntifreezeSolution(int16_t fluidType, int row) {
    // Rows 30, 25, 20 and 15 deg F of methanol to calcium chloride.
    static const std::optional<Solution> table[6][4] = {
        {Solution{2.0, 1.022, 61.766}, Solution{6.3, 1.027, 61.744}, Solution{10.0, 1.022, 56.448},
         Solution{13.6, 1.012, 61.19}},
        {Solution{1.9, 1.021, 62.1}, Solution{9.0, 1.026, 61.3}, Solution{12.9, 1.021, 60.9},
         Solution{16.5, 1.011, 60.5}},
        {Solution{2.5, 1.001, 62.612}, Solution{8.8, 0.98, 63.509}, Solution{14.6, 0.95, 63.958},
         Solution{20.0, 0.9197, 64.577}},
        {Solution{5.9, 0.9916, 62.761}, Solution{12.9, 0.9816, 63.21},
         Solution{18.3, 0.9716, 63.509}, Solution{23.5, 0.9608, 63.958}},
        {Solution{2.0, 0.96, 63.0}, Solution{6.4, 0.9195, 65.454}, Solution{10.1, 0.8815, 67.25},
         Solution{13.3, 0.8669, 68.895}},
        {std::nullopt, std::nullopt, Solution{11.3, 0.835, 68.895}, Solution{14.3, 0.795, 70.84}},
    };
    if (fluidType < 1 || fluidType > 6 || row < 1 || row > 4) return std::nullopt;
    return table[fluidType - 1][row - 1];
}

SoilPreset SoilPresetOf(int row) {
    static constexpr SoilPreset presets[kSoilPresets] = {
        {0.2, 0.26}, {0.5, 0.48}, {0.5, 0.48}, {0.75, 0.6}, {1.4, 0.84},
        {0.75, 0.6}, {1, 0.79},   {1.4, 0.96}, {2.0, 1.2},
    };
    if (row < 0 || row >= kSoilPresets) runtime::Raise(runtime::kSubscriptOutOfRange);
    return presets[row];
}

}  // namespace borehole
