/*
 * Lists the bores' points, turns them into a square matrix of distances, and sums the influence of
 * each bore on each other one for every table row. The matrix must be built first, with the same
 * bore count as the row computation, because that count is also the stride used to index it.
 */
#include "calc/DirectGFunction.h"

#include <cmath>

#include "runtime/CheckedMath.h"
#include "runtime/RunTimeError.h"

namespace modGFunction {
namespace {

std::vector<BorePoint> FieldPoints(const BoreField& field, int16_t boreCount) {
    if (field.fromGridFile()) return field.points;
    // The loops below write across x down points, so boreCount must be the product that
    // BuildBoreField returned.
    std::vector<BorePoint> points(boreCount > 0 ? boreCount : 0);
    for (int j = 0; j < field.down; ++j) {
        for (int i = 0; i < field.across; ++i) {
            points[i + field.across * j] = {i * field.spacing, j * field.spacing};
        }
    }
    return points;
}

}  // namespace

std::vector<double> BuildDistanceMatrix(const BoreField& field, int16_t boreCount) {
    const std::vector<BorePoint> points = FieldPoints(field, boreCount);
    const size_t n = points.size();
    std::vector<double> distances(n * n, 0.0);
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            const double dx = points[i].x - points[j].x;
            const double dy = points[i].y - points[j].y;
            distances[i * n + j] = distances[j * n + i] = std::sqrt(dx * dx + dy * dy);
        }
    }
    return distances;
}

void ComputeGValuesDirect(GFunctionTable& table, const std::vector<double>& distances,
                          double boreRadius, double depth, double diffusivity, int16_t boreCount) {
    // Diffusivity is only checked here; it does not enter the rows, which are spaced in ln(t/ts).
    if (diffusivity == 0.0) runtime::Raise(runtime::kDivisionByZero);
    const double singleBoreLimit = runtime::Log(runtime::Divide(depth, 2.0 * boreRadius));
    const size_t n = boreCount > 0 ? static_cast<size_t>(boreCount) : 0;
    for (int k = 0; k < kTableRows; ++k) {
        const double x = kFirstLogTime + kLogTimeStep * k;
        const double g0 = x < 0.0 ? singleBoreLimit + 0.5 * x : singleBoreLimit;
        double g = g0;
        if (boreCount >= 2) {
            double total = 0.0;
            for (size_t i = 0; i < n; ++i) {
                double boreSum = 0.0;
                for (size_t j = 0; j < n; ++j) {
                    const double d = distances[i * n + j];
                    // Bores at the same point are skipped, since the logarithm of 0 would make the
                    // sum infinite. A field with spacing 0 thus gets the single bore's values.
                    if (j == i || d == 0.0) continue;
                    // Once x reaches 0 this equals ln(depth / 2d), so only bores closer than half
                    // the depth count: under 50 m for a depth of 100 m. At x = -2 the limit
                    // shrinks to about 18.4 m.
                    const double term = g0 - std::log(d / boreRadius);
                    if (term > 0.0) boreSum += term;
                }
                total += boreSum;
            }
            g += total / boreCount;
        }
        table[k] = {x, g};
    }
}

}  // namespace modGFunction
