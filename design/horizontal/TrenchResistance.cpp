#include "design/horizontal/TrenchResistance.h"

#include <algorithm>
#include <cmath>

#include "calc/GroundLoopPrimitives.h"
#include "design/horizontal/HorizontalDesign.h"

namespace horizontal {

namespace {

// A pipe at the ground surface sits on its own image, but the two positions come from
// different sums of feet converted from inches and land a rounding error apart. A distance
// within this share of the trench's size is that one spot: a distance of 0, whatever the pitch.
constexpr double kSameSpotShare = 1e-13;

// The largest coordinate of the positions, ft.
double Extent(const std::vector<PipePosition>& positions) {
    double extent = 0;
    for (const PipePosition& position : positions) {
        extent = std::max({extent, std::abs(position.x), std::abs(position.z)});
    }
    return extent;
}

double Distance(const PipePosition& a, const PipePosition& b, double sameSpot) {
    const double distance = std::hypot(a.z - b.z, a.x - b.x);
    return distance <= sameSpot ? 0 : distance;
}

}  // namespace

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

double TopPipeCover(const TrenchGeometry& trench) {
    // An upright coil stands a loop diameter high on its lowest pipe, which alone the
    // resistance model places.
    double top = trench.configuration == kVerticalSlinky ? trench.loopDiameter / 12 : 0;
    const std::vector<PipePosition> positions = PipePositions(trench);
    for (size_t pipe = 0; pipe < positions.size(); pipe += 2) {
        top = std::max(top, positions[pipe].z);
    }
    return ReferenceDepth(trench) - top - trench.outerDiameter / 24;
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
    const double sameSpot = kSameSpotShare * Extent(positions);
    modCalculations::PulseArray sums{};
    // Only the real pipes' sums enter the mean; each takes every pipe and image.
    for (size_t i = 0; i < count; i += 2) {
        for (size_t j = 0; j < count; ++j) {
            const double distance =
                i == j ? radius : Distance(positions[i], positions[j], sameSpot);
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
