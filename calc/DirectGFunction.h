// The g-function rows computed the straightforward way, bore by bore and row by row over the
// full distance matrix: O(N^2) logarithms for every row and every depth. Kept as the
// reference that the fast pair-term method is checked and measured against; the window never
// uses it.
#pragma once

#include <cstdint>
#include <vector>

#include "calc/BoreField.h"
#include "calc/GFunctionTable.h"

namespace modGFunction {

// The N x N distances (m) of the field's bores, row after row; N is the field's bore count.
std::vector<double> BuildDistanceMatrix(const BoreField& field, int16_t boreCount);

// Same inputs and result as ComputeGValues, from the distance matrix.
void ComputeGValuesDirect(GFunctionTable& table, const std::vector<double>& distances,
                          double boreRadius, double depth, double diffusivity, int16_t boreCount);

}  // namespace modGFunction
