// The long-term temperature penalty tp of a bore or trench field: the shift of the ground
// temperature that the field's net yearly heat causes around each element, subtracted from the
// ground temperature in the design-length equation. Two methods: heat stored in rings around a
// line source, weighted by the elements' neighbour counts, or the field's g-function table.
// English units (ft, ft2/day, Btu/(h ft F), years, kBtu/h, F, inches for the bore diameter).
// Zero counts, times or sizes that the formulas divide by raise the run-time error; tp is 0
// (or partly written) when that happens.
#pragma once

#include <cstdint>

#include "calc/CalculationTypes.h"
#include "calc/GFunctionTable.h"

namespace modCalculations {

// Counts the elements of an a x b layout by their number of direct (row or column)
// neighbours.
void CountNeighbours(NeighbourCounts& neighbourCounts, int16_t across, int16_t down);

// Line-source storage method. Both penalties stay 0 when spacing / 2 exceeds the radiation
// limit. Raises 11 when a x b is 0, or when the prediction time is 0 with a diffusivity that
// is not.
void ComputeTemperaturePenalty(double spacing, double radiationLimit, int16_t across, int16_t down,
                               double diffusivity, double conductivity, double years,
                               double annualGroundLoad, const PerMode& requiredLength,
                               const NeighbourCounts& neighbourCounts, PerMode& temperaturePenalty);

// G-function method: g at the prediction time interpolated in the table, moved out to the
// radiation limit, and never below 0 (no change of the sign opposite to the annual ground
// load's). The bore depth is the fixed length in fixed-length mode, else the longer
// mode's length over the field's bores (a grid file's own count where one is in use). A penalty
// above 100 F in magnitude becomes +1000. Raises when the radiation limit, the bore diameter,
// the depth, the diffusivity, the prediction time or (outside fixed-length mode) the bores are 0.
void ComputeTemperaturePenaltyG(double radiationLimit, int16_t bores,
                                double diffusivity, double conductivity, double years,
                                double annualGroundLoad, const PerMode& requiredLength,
                                double fixedLength, double boreDiameter, bool fixedLengthMode,
                                PerMode& temperaturePenalty,
                                const modGFunction::GFunctionTable& gFunctionTable);

// The g-function penalty times the length it is taken over, tp x L = 1000 qa g / (2 pi k), for
// a field whose bores are `depth` deep (ft), from a table built for that depth; 0 when the
// conductivity is 0. Raises as ComputeTemperaturePenaltyG does for a zero depth, diffusivity,
// prediction time, radiation limit or bore diameter.
double ComputeGFunctionPenaltyFactor(double radiationLimit, double diffusivity, double conductivity,
                                     double years, double annualGroundLoad, double depth,
                                     double boreDiameter,
                                     const modGFunction::GFunctionTable& gFunctionTable);

// The rows of a table that ComputeGFunctionPenaltyFactor reads for bores `depth` deep (ft): a
// table of only these rows gives the same factor. Raises as it does for a zero depth,
// diffusivity or prediction time.
modGFunction::TableRows GFunctionPenaltyRows(double diffusivity, double years, double depth);

}  // namespace modCalculations
