// The fixed tables of the surface-water design: circuit and header pipe sizes, soil types and
// the antifreeze solutions that automatic entry fills in. List positions are the indexes the
// design stores.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace surfacewater {

// Circuit pipe sizes 3/4, 1, 1 1/4 and 1 1/2 in.: list text id and outside diameter (in).
struct CircuitPipe {
    int32_t textId;
    double diameter;
};
inline constexpr std::array<CircuitPipe, 4> kCircuitPipes{{
    {2418, 1.05}, {2419, 1.315}, {2420, 1.66}, {2421, 1.9}}};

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

// Fluid list texts: water, then the six antifreeze fluids; position 7 is a typed name.
inline constexpr int32_t kFirstFluidTextId = 2224;
inline constexpr int16_t kWater = 0;
inline constexpr int16_t kTypedFluid = 7;

// Freeze points of the list positions 0-4, deg F.
inline constexpr std::array<double, 5> kFreezePoints{32, 30, 25, 20, 15};

// One row of the antifreeze table: where the freeze-point list stands and the solution.
struct AntifreezeRow {
    int16_t freezeListPosition;
    double percentAntifreeze;  // percent by weight
    double fluidDensity;       // lb/ft3
    double specificHeat;       // Btu/(lb F)
};

// The row of an antifreeze fluid (1-6) at a freeze point of 15, 20, 25, 30 or 32 deg F; none
// for water, a typed fluid or another freeze point. Calcium chloride has no rows at 25 and
// 30 deg F and falls back to the 32 deg F row (no antifreeze).
std::optional<AntifreezeRow> AntifreezeTableRow(int16_t fluidType, double freezePoint);

}  // namespace surfacewater
