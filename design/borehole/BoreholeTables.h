// The fixed tables of the borehole design inputs: pipe dimensions by type and size, the shape
// factors of the radial pipe placements. English units.
#pragma once

#include <array>
#include <cstdint>

namespace borehole {

// Outer and inner pipe diameter, in, by pipe type 0-5 (SDR9, SDR11, SDR17, SCH40, SCH80,
// RAUPEX), size 0-3 (3/4, 1, 1 1/4, 1 1/2 in.) and side (0 outer, 1 inner). RAUPEX comes in
// sizes 0 and 1 only; its other two cells are placeholders.
using PipeTable = std::array<std::array<std::array<double, 2>, 4>, 6>;
const PipeTable& PipeDimensions();

// The pipe type RAUPEX, which comes only in the two smaller sizes.
inline constexpr int16_t kRaupex = 5;

// Coefficients b0 and b1 of the grout shape factor S = b0 x^b1 of a radial placement: 0 close
// together, 1 average, any other placement along the outer wall.
std::array<double, 2> ShapeFactor(int16_t pipePlacement);

}  // namespace borehole
