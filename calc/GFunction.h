// The g-function of a borehole field: the dimensionless response of the bore walls to a
// constant heat rate as a function of ln(t/ts), for a rectangle of rows or the bores of a grid
// file. Works in SI inside. The pair terms of the last field are kept (a rectangle's sorted
// terms, a grid-file field's bores), so that a new depth only sums them again. A depth, bore
// radius or diffusivity of 0 raises the run-time error; a refused grid file gives the
// single-bore table and a status.
#pragma once

#include <cstdint>
#include <string>

#include "calc/BoreField.h"
#include "calc/GFunctionTable.h"
#include "calc/GridFile.h"
#include "calc/PairTerms.h"

namespace modGFunction {

// Fills the table for bores of depth H (ft) and diameter (ft) in ground of the given
// diffusivity (ft2/day): a x b bores at spacing B (ft), or the grid file's bores when
// `useGridFile` is set. Sets `boreCount` to the field's bores. The radiation limit does not
// enter the table. Returns the grid file's status (kAccepted for a rectangle); a refused file
// counts as a x b bores at one point. Raises 6 when a x b leaves the 16-bit range and 7 for a
// grid-file field too large to compute (more than PairTerms::kMaxScatteredBores bores).
GridFileStatus ComputeGFunction(GFunctionTable& table, double depth, double diffusivity,
                                double boreDiameter, int16_t across, int16_t down, double spacing,
                                double radiationLimit, bool useGridFile,
                                const std::string& gridFileName, int16_t& boreCount);

// The table of a field built before (BuildBoreField, in metres) with `boreCount` bores of depth
// H (ft) and diameter (ft) in ground of the given diffusivity (ft2/day): what ComputeGFunction
// fills, for a caller that builds many tables of one field and reads its grid file once. Only
// the g values of `rows` are computed, for a reader that needs no others (a trial of a length
// search): the other rows hold their ln(t/ts) and no number, so that reading them fails.
void ComputeFieldGFunction(GFunctionTable& table, const BoreField& field, int16_t boreCount,
                           double depth, double diffusivity, double boreDiameter,
                           const TableRows& rows = {});

// The table rows for bores of radius rb (m) and depth H (m) in ground of diffusivity alpha
// (m2/s): g = g0 + (sum of the pair interactions) / N, with g0 = ln(H / 2 rb) + x / 2 before
// ts and ln(H / 2 rb) from ts on. Rows outside `rows` as ComputeFieldGFunction leaves them.
void ComputeGValues(GFunctionTable& table, const PairTerms& pairTerms, double boreRadius,
                    double depth, double diffusivity, int16_t boreCount,
                    const TableRows& rows = {});

}  // namespace modGFunction
