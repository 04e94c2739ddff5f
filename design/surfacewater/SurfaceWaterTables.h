// The fixed tables of the surface-water design: circuit and header pipe sizes and soil types.
// List positions are the indexes the design stores.
#pragma once

#include <array>
#include <cstdint>

namespace surfacewater {

// Circuit pipe sizes 3/4, 1, 1 1/4 and 1 1/2 in.: list text id and outside diameter (in).
struct CircuitPipe {
    int32_t textId;
    double diameter;
};
inline constexpr std::array<CircuitPipe, 4> kCircuitPipes{
    {{2418, 1.05}, {2419, 1.315}, {2420, 1.66}, {2421, 1.9}}};

// Header pipe sizes 3/4 to 6 in.: list text id and the heat-exchange coefficients per foot of
// run in water and in soil.
struct HeaderPipe {
    int32_t textId;
    double waterCoefficient;
    double soilCoefficient;
};
inline constexpr std::array<HeaderPipe, 8> kHeaderPipes{{{2418, 0.008, 0.0014},
                                                         {2419, 0.009, 0.0015},
                                                         {2420, 0.010, 0.0016},
                                                         {2421, 0.011, 0.0017},
                                                         {3415, 0.013, 0.0018},
                                                         {3416, 0.015, 0.0020},
                                                         {3417, 0.019, 0.0022},
                                                         {3418, 0.025, 0.0026}}};
// A header size text that names none of the list stores this row.
inline constexpr int16_t kFallbackHeaderPipe = 3;

// Soil types dry, average, wet: list text id and thermal diffusivity (ft2/day).
struct SoilKind {
    int32_t textId;
    double diffusivity;
};
inline constexpr std::array<SoilKind, 3> kSoilKinds{{{3309, 0.26}, {3310, 0.6}, {3311, 0.96}}};

// Water body types lake, pond, ocean, reservoir, river (reference only).
inline constexpr std::array<int32_t, 5> kWaterBodyTextIds{3508, 3509, 3510, 3511, 3512};

}  // namespace surfacewater
