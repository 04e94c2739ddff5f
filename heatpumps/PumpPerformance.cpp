/*
 * Rates a pump by evaluating its fitted curves at one operating point. EvaluatePumpModel calls
 * ModelValue once for capacity and once for power, passing the matching curves and source-flow
 * factor. ModelValue multiplies the curve results and then corrects for source flow, using the two
 * flows that FirstRatingFlow and SecondRatingFlow take from the pump.
 */
#include "heatpumps/PumpPerformance.h"

#include <algorithm>

#include "runtime/CheckedMath.h"

namespace heatpumps {

namespace {

using Curve = IndexedMember2<double, 4, 2>;

double Quadratic(const Curve& c, int mode, double x) {
    return c(0, mode) + c(1, mode) * x + c(2, mode) * x * x;
}

double Cubic(const Curve& c, int mode, double x) {
    return c(0, mode) + c(1, mode) * x + c(2, mode) * x * x + c(3, mode) * x * x * x;
}

// One of the two modelled quantities; capacity and power differ only in their curves and
// their source-flow factor.
double ModelValue(const pump& p, int mode, const PumpOperatingPoint& point, const Curve& source,
                  const Curve& loadTemperature, const Curve& loadFlow, double flowFactor) {
    // A percent of 0 also marks the load-flow factor as skipped, whether the nominal flow or the
    // point's load flow is zero. A load flow of 1200 against a nominal 1000 gives 120.
    const double percent = p.nominalFlow == 0 ? 0 : point.loadFlow * 100 / p.nominalFlow;
    double value =
        Quadratic(source, mode, point.sourceEWT) * Cubic(loadTemperature, mode, point.loadTemp);
    if (percent != 0) value *= Cubic(loadFlow, mode, percent);

    const double fr1 = FirstRatingFlow(p);
    const double fr2 = SecondRatingFlow(p);
    // Without a first rating flow, or with two equal ones, no line through them exists: the
    // source flow then changes nothing.
    const double slope = (fr1 == 0 || fr2 == fr1) ? 0 : (value * flowFactor - value) / (fr2 - fr1);
    // With rating flows 6 and 10, a value of 30 and a factor of 1.1, the slope is 3 / 4 = 0.75: a
    // source flow of 8 gives 31.5, and 10 gives 33, which is 30 x 1.1.
    return runtime::CheckFinite(value + (point.sourceFlow - fr1) * slope);
}

}  // namespace

double FirstRatingFlow(const pump& p) { return p.ewt(3).flowRate(0).flowRate; }
double SecondRatingFlow(const pump& p) { return p.ewt(3).flowRate(1).flowRate; }

EnteringRange RatedEnteringRange(const pump& p, int mode) {
    // Row order runs against the mode index: mode 1 starts at row 0 and mode 0 at row 3.
    const int first = mode == kHeating ? 0 : 3;
    EnteringRange range{p.ewt(first).temperature, p.ewt(first).temperature};
    // The range starts from the first row and the other two widen it, so the rows need not be
    // sorted by temperature.
    for (int row = first + 1; row < first + 3; ++row) {
        range.lowest = std::min(range.lowest, p.ewt(row).temperature);
        range.highest = std::max(range.highest, p.ewt(row).temperature);
    }
    return range;
}

PumpRating EvaluatePumpModel(const pump& p, int mode, const PumpOperatingPoint& point) {
    const coefficients& c = p.coefficients;
    return {ModelValue(p, mode, point, c.capacity, c.capacityCorrection, c.capacityFlowCorrection,
                       p.flowCf(0, mode)),
            ModelValue(p, mode, point, c.watts, c.wattsCorrection, c.wattsFlowCorrection,
                       p.flowCf(1, mode))};
}

}  // namespace heatpumps
