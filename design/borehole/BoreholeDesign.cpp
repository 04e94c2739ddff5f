/*
 * Fills a new design from the member initialisers, then derives the fields that depend on them.
 */
#include "design/borehole/BoreholeDesign.h"

#include "runtime/Rounding.h"

namespace borehole {

BoreholeDesign NewBoreholeDesign(bool residential) {
    BoreholeDesign design;
    if (residential) {
        design.patternRows = {1, 2};
        design.boresPerParallelLoop = 1;
    }
    // Must follow the residential rows: 1 x 2 gives 2 bores, otherwise 6 x 4 gives 24.
    design.boreholeNumber = RowsProduct(design.patternRows);
    // Cooling mode only: 95 - 85 gives 10 deg F.
    design.results.coolingRange = design.unitOutletTemp[0] - design.inletTemp[0];
    return design;
}

int16_t RowsProduct(const std::array<double, 2>& patternRows) {
    return runtime::CInt(patternRows[0] * patternRows[1]);
}

double BoreDepth(double totalLength, int16_t bores) {
    return bores != 0 ? totalLength / bores : 0.0;
}

}  // namespace borehole
