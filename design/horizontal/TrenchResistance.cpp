#include "design/horizontal/TrenchResistance.h"

#include <cmath>

#include "calc/GroundLoopPrimitives.h"
#include "design/horizontal/HorizontalDesign.h"

namespace horizontal {

TrenchGeometry TrenchGeometry::Of(const HorizontalDesign& design) {
    TrenchGeometry trench;
    trench.configuration = design.configurationOption;
    trench.pipesPerTrench = design.pipesPerTrench;
    trench.depth = design.trenchLayout[1];
    trench.verticalSeparation = design.pipeSeparation[0];
    trench.horizontalSeparation = design.pipeSeparation[1];
    trench.loopDiameter = design.slinkyLoop[1];
    trench.offset = design.pipeOffset == 1;
    trench.outerDiameter = design.pipeDiameter[0];
    return trench;
}

double ReferenceDepth(const TrenchGeometry& trench) {
    if (trench.configuration == kHorizontalSlinky) return trench.depth + trench.loopDiameter / 24;
    return trench.depth;
}

double MeanPipeDepth(const TrenchGeometry& trench) {
    if (IsSlinky(trench.configuration)) return ReferenceDepth(trench);
    const double perColumn =
        static_cast<double>(trench.pipesPerTrench) / ColumnsOf(trench.configuration);
    return trench.depth - (perColumn - 1) * trench.verticalSeparation / 24;
}

std::vector<PipePosition> PipePositions(const TrenchGeometry& trench) {
    const int columns = ColumnsOf(trench.configuration);
    const double surface = ReferenceDepth(trench);
    const double x = trench.horizontalSeparation / 12;
    const double y = trench.verticalSeparation / 12;
    const double entries = 2.0 * trench.pipesPerTrench / columns;
    std::vector<PipePosition> positions;
    positions.reserve(static_cast<size_t>(2 * trench.pipesPerTrench));
    for (int column = 0; column < columns; ++column) {
        for (int i = 0; i <= entries - 1; ++i) {
            PipePosition position;
            position.x = column * x;
            position.z = i % 2 == 0 ? (i / 2) * y : 2 * surface - ((i - 1) / 2) * y;
            if (trench.offset && ((i + 1) % 4 == 0 || (i + 2) % 4 == 0)) {
                position.x = columns == 1 ? x : position.x + 0.5 * x;
            }
            positions.push_back(position);
        }
    }
    return positions;
}

modCalculations::PulseArray TrenchGroundResistances(const TrenchGeometry& trench,
                                                    const modCalculations::PulseArray& pulseTimes,
                                                    double diffusivity, double conductivity) {
    const std::vector<PipePosition> positions = PipePositions(trench);
    const double radius = 0.5 * trench.outerDiameter / 12;
    const size_t count = positions.size();
    modCalculations::PulseArray sums{};
    // Only the real pipes' sums enter the mean; each takes every pipe and image.
    for (size_t i = 0; i < count; i += 2) {
        for (size_t j = 0; j < count; ++j) {
            const double distance = i == j ? radius
                                           : std::hypot(positions[i].z - positions[j].z,
                                                        positions[i].x - positions[j].x);
            std::array<double, 3> g{};
            for (int p = 0; p <= 2; ++p) {
                g[p] = modCalculations::ComputeGFactor(modCalculations::ComputeFourierNumber(
                    diffusivity, pulseTimes[p], 2 * distance));
            }
            const double sign = j % 2 == 0 ? 1.0 : -1.0;
            sums[0] += sign * (g[0] - g[1]) / conductivity;
            sums[1] += sign * (g[1] - g[2]) / conductivity;
            sums[2] += sign * g[2] / conductivity;
        }
    }
    for (double& sum : sums) sum /= trench.pipesPerTrench;
    return sums;
}

}  // namespace horizontal
