#include "calc/GFunction.h"

#include <limits>
#include <memory>
#include <mutex>
#include <vector>

#include "calc/BoreField.h"
#include "runtime/CheckedMath.h"
#include "runtime/RunTimeError.h"

namespace modGFunction {
namespace {

// The pair terms of the field last computed. The sizing iteration rebuilds the table after
// every pass with a new depth only; the field stays the same.
std::shared_ptr<const PairTerms> PairTermsFor(const BoreField& field, double boreRadius) {
    struct Cache {
        BoreField field;
        double boreRadius = 0.0;
        std::shared_ptr<const PairTerms> terms;
    };
    static std::mutex mutex;
    static Cache cache;

    std::lock_guard lock(mutex);
    if (cache.terms && cache.boreRadius == boreRadius && cache.field == field) return cache.terms;
    cache = Cache{};  // free the old terms before the new ones are built
    auto terms = std::make_shared<const PairTerms>(PairTerms::ForField(field, boreRadius));
    cache = Cache{field, boreRadius, terms};
    return terms;
}

}  // namespace

GridFileStatus ComputeGFunction(GFunctionTable& table, double depth, double diffusivity,
                                double boreDiameter, int16_t across, int16_t down, double spacing,
                                double /*radiationLimit*/, bool useGridFile,
                                const std::string& gridFileName, int16_t& boreCount) {
    BoreField field;
    const GridFileStatus status = BuildBoreField(field, across, down, spacing * kMetresPerFoot,
                                                 useGridFile, gridFileName, boreCount);
    ComputeFieldGFunction(table, field, boreCount, depth, diffusivity, boreDiameter);
    return status;
}

void ComputeFieldGFunction(GFunctionTable& table, const BoreField& field, int16_t boreCount,
                           double depth, double diffusivity, double boreDiameter,
                           const TableRows& rows) {
    const double boreRadiusSI = boreDiameter / 2.0 * kMetresPerFoot;
    const auto pairTerms = PairTermsFor(field, boreRadiusSI);
    ComputeGValues(table, *pairTerms, boreRadiusSI, depth * kMetresPerFoot,
                   diffusivity / kDiffusivityPerSI, boreCount, rows);
}

void ComputeGValues(GFunctionTable& table, const PairTerms& pairTerms, double boreRadius,
                    double depth, double diffusivity, int16_t boreCount, const TableRows& rows) {
    // The rows are spaced in ln(t/ts) itself, so ts = H^2 / (9 alpha) only has to exist.
    if (diffusivity == 0.0) runtime::Raise(runtime::kDivisionByZero);
    const double singleBoreLimit = runtime::Log(runtime::Divide(depth, 2.0 * boreRadius));
    const int count = rows.last - rows.first + 1;
    std::vector<double> x(count);
    std::vector<double> g0(count);
    for (int k = 0; k < count; ++k) {
        x[k] = kFirstLogTime + kLogTimeStep * (rows.first + k);
        // Before ts (t/ts = e^x below 1) the single bore has not reached its steady state.
        g0[k] = x[k] < 0.0 ? singleBoreLimit + 0.5 * x[k] : singleBoreLimit;
    }
    std::vector<double> interactions(count, 0.0);
    if (boreCount >= 2) interactions = pairTerms.InteractionSums(g0);
    // Written whole once every row is known, so that a raise leaves the table as it was.
    GFunctionTable built;
    for (int k = 0; k < kTableRows; ++k) {
        built[k] = {kFirstLogTime + kLogTimeStep * k, std::numeric_limits<double>::quiet_NaN()};
    }
    for (int k = 0; k < count; ++k) {
        const double g = boreCount >= 2 ? g0[k] + interactions[k] / boreCount : g0[k];
        built[rows.first + k] = {x[k], runtime::CheckFinite(g)};
    }
    table = built;
}

}  // namespace modGFunction
