/*
 * Hands out constant lookup data: one shared pipe table, built on the first call and returned by
 * reference, and a pair of shape factor coefficients returned by value.
 */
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
        // Every placement other than 0 and 1, negative values included, lands here, so no input is
        // rejected.
        default:
            return {21.90587, -0.3796};
    }
}

}  // namespace borehole
