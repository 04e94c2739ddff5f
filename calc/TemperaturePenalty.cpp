#include "calc/TemperaturePenalty.h"

#include <algorithm>
#include <cmath>

#include "calc/GroundLoopPrimitives.h"
#include "runtime/CheckedMath.h"
#include "runtime/Rounding.h"
#include "runtime/UnitFactors.h"

namespace modCalculations {
namespace {

constexpr double kPi = 3.14159265359;
constexpr double kOuterRingRadius = 25.0;  // ft
constexpr int kRings = 3;
constexpr double kSecondsPerYear = 365.0 * 24.0 * 3600.0;
// The last abscissa at which the table is interpolated; later times take row 50.
constexpr double kLastInterpolatedLogTime = 8.0;

// Penalty of a temperature rise dT = 1000 qa x / (2 pi k L) per mode, 0 where L or k is 0.
double LineSourceRise(double annualGroundLoad, double factor, double conductivity, double length) {
    if (length == 0.0 || conductivity == 0.0) return 0.0;
    return 1000.0 * annualGroundLoad * factor / (2.0 * kPi * conductivity * length);
}

// The rows g is read from at x = ln(t/ts): the two around x; row 0 before the table and row 50
// after x = 8.
modGFunction::TableRows RowsReadAt(double x) {
    if (x < modGFunction::kFirstLogTime) return {0, 0};
    const int last = modGFunction::kTableRows - 1;
    if (x > kLastInterpolatedLogTime) return {last, last};
    const int j = static_cast<int>(std::floor(2.0 * (x - modGFunction::kFirstLogTime)));
    return {j, j + 1};
}

// g at x = ln(t/ts), linear between the rows around x, or the one row it is clamped to.
double InterpolateG(const modGFunction::GFunctionTable& table, double x) {
    const modGFunction::TableRows rows = RowsReadAt(x);
    if (rows.first == rows.last) return table[rows.first][1];
    const int j = rows.first;
    const double xj = table[j][0];
    const double xNext = table[j + 1][0];
    return table[j][1] * (1.0 - (x - xj) / modGFunction::kLogTimeStep) +
           table[j + 1][1] * (1.0 - (xNext - x) / modGFunction::kLogTimeStep);
}

// ln(t/ts) at the prediction time for bores `depth` deep.
double PredictionLogTime(double diffusivity, double years, double depth) {
    // Converted with the common factor here, unlike in the table's own module.
    const double depthSI = runtime::kMetresPerFoot * depth;
    const double diffusivitySI = diffusivity / modGFunction::kDiffusivityPerSI;
    const double characteristicTime = runtime::Divide(depthSI * depthSI, 9.0 * diffusivitySI);
    const double time = years * kSecondsPerYear;
    return runtime::Log(runtime::Divide(time, characteristicTime));
}

// The field's response g at the prediction time for bores `depth` deep, moved out from the
// bore wall, where the table holds it, to the radiation limit. For bores a few feet deep the
// table's g falls short of the bore's own line-source term out to the limit; the difference
// would turn the annual load's change around (heat taken out warming the ground), which no
// field does: at worst the field changes nothing.
double ResponseAtRadiationLimit(double radiationLimit, double diffusivity, double years,
                                double depth, double boreDiameter,
                                const modGFunction::GFunctionTable& gFunctionTable) {
    const double boreRadius = (boreDiameter / 12.0) / 2.0;
    const double x = PredictionLogTime(diffusivity, years, depth);
    const double response = InterpolateG(gFunctionTable, x) -
                            runtime::Log(runtime::Divide(radiationLimit, boreRadius));
    return std::max(0.0, response);
}

}  // namespace

void CountNeighbours(NeighbourCounts& neighbourCounts, int16_t across, int16_t down) {
    neighbourCounts = {0, 0, 0, 0, 0};
    if (across == 1 || down == 1) {
        if (across == 1 && down == 1) {
            neighbourCounts[0] = 1;
        } else {
            const int32_t length = across == 1 ? down : across;
            neighbourCounts[1] = 2;
            neighbourCounts[2] = length - 2;
        }
    } else if (across == 2 || down == 2) {
        const int32_t other = across == 2 ? down : across;
        neighbourCounts[2] = 4;
        if (other != 2) neighbourCounts[3] = 2 * (other - 2);
    } else {
        neighbourCounts[2] = 4;
        neighbourCounts[3] = 2 * ((across - 2) + (down - 2));
        neighbourCounts[4] = (across - 2) * (down - 2);
    }
}

void ComputeTemperaturePenalty(double spacing, double radiationLimit, int16_t across, int16_t down,
                               double diffusivity, double conductivity, double years,
                               double annualGroundLoad, const PerMode& requiredLength,
                               const NeighbourCounts& neighbourCounts,
                               PerMode& temperaturePenalty) {
    // Three rings from half the spacing out to 25 ft; the radiation limit only decides whether
    // the penalty is computed at all.
    const double innerRadius = spacing / 2.0;
    const double outerRadius = std::max(kOuterRingRadius, innerRadius);
    const double ringWidth = (outerRadius - innerRadius) / kRings;
    const double heatCapacity = diffusivity != 0.0 ? 24.0 * conductivity / diffusivity : 0.0;

    temperaturePenalty = {0.0, 0.0};
    PerMode storedHeat{0.0, 0.0};
    if (innerRadius > radiationLimit) return;

    for (int ring = 0; ring < kRings; ++ring) {
        const double r1 = innerRadius + ring * ringWidth;
        const double r2 = r1 + ringWidth;
        const double x =
            diffusivity != 0.0
                ? runtime::Divide((r1 + r2) / 2.0, 2.0 * runtime::Sqr(365.0 * years * diffusivity))
                : 0.0;
        const double integral = ComputeLineSourceIntegral(x);
        for (int mode = 0; mode < 2; ++mode) {
            const double rise =
                LineSourceRise(annualGroundLoad, integral, conductivity, requiredLength[mode]);
            storedHeat[mode] +=
                rise * kPi * requiredLength[mode] * heatCapacity * (r2 * r2 - r1 * r1);
        }
    }

    // Neighbours share the heat: an element with four takes it all, one with none nothing.
    const double weight = neighbourCounts[4] + 0.5 * neighbourCounts[3] +
                          0.25 * neighbourCounts[2] + 0.1 * neighbourCounts[1];
    const int16_t elements = runtime::Int16Mul(across, down);
    for (int mode = 0; mode < 2; ++mode) {
        const double length = requiredLength[mode];
        // The temperature change of the B x B x L block of ground that belongs to one element.
        const double blockRise =
            (length != 0.0 && spacing != 0.0 && heatCapacity != 0.0)
                ? storedHeat[mode] / (length * spacing * spacing * heatCapacity)
                : 0.0;
        temperaturePenalty[mode] = runtime::Divide(blockRise * weight, elements);
    }
}

void ComputeTemperaturePenaltyG(double radiationLimit, int16_t bores,
                                double diffusivity, double conductivity, double years,
                                double annualGroundLoad, const PerMode& requiredLength,
                                double fixedLength, double boreDiameter, bool fixedLengthMode,
                                PerMode& temperaturePenalty,
                                const modGFunction::GFunctionTable& gFunctionTable) {
    temperaturePenalty = {0.0, 0.0};
    const double depth =
        fixedLengthMode
            ? fixedLength
            : runtime::Divide(std::max(requiredLength[kCooling], requiredLength[kHeating]), bores);
    const double g = ResponseAtRadiationLimit(radiationLimit, diffusivity, years, depth,
                                              boreDiameter, gFunctionTable);
    for (int mode = 0; mode < 2; ++mode) {
        double penalty = LineSourceRise(annualGroundLoad, g, conductivity, requiredLength[mode]);
        // The sizing iteration reads anything beyond 20 F as "this mode needs no length".
        if (std::abs(penalty) > 100.0) penalty = 1000.0;
        temperaturePenalty[mode] = runtime::CheckFinite(penalty);
    }
}

modGFunction::TableRows GFunctionPenaltyRows(double diffusivity, double years, double depth) {
    return RowsReadAt(PredictionLogTime(diffusivity, years, depth));
}

double ComputeGFunctionPenaltyFactor(double radiationLimit, double diffusivity, double conductivity,
                                     double years, double annualGroundLoad, double depth,
                                     double boreDiameter,
                                     const modGFunction::GFunctionTable& gFunctionTable) {
    const double g = ResponseAtRadiationLimit(radiationLimit, diffusivity, years, depth,
                                              boreDiameter, gFunctionTable);
    return runtime::CheckFinite(LineSourceRise(annualGroundLoad, g, conductivity, 1.0));
}

}  // namespace modCalculations
