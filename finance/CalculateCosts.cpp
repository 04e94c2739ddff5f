/*
 * Runs the calculation steps directly on the live model, with a copy of the records taken
 * beforehand as the way back. Capture copies both systems, the geothermal costs and powers, and
 * the records of the alternates that exist; the steps then overwrite the model, and
 * EveryResultInRange walks the same records. An error from a step or from that check leads to
 * Restore. A record that the steps write must therefore appear in CostRecords, Capture, Restore
 * and the range check alike, or it escapes the rollback.
 */
#include "finance/CalculateCosts.h"

#include <array>

#include "finance/AlternateEnergy.h"
#include "finance/FinanceFieldRules.h"
#include "finance/GeothermalEnergy.h"
#include "finance/MemberLookup.h"
#include "finance/RecalculateAlternate.h"
#include "runtime/RunTimeError.h"

namespace finance {

namespace {

// Every record a calculation writes.
struct CostRecords {
    SystemDetails geoSystem;
    SystemDetails hybridSystem;
    AnnualCosts geoAnnualCosts;
    LifeCycleCosts geoLifecycleCosts;
    std::array<SystemDetails, kMaxAlternateSystems> alternateSystem;
    std::array<AnnualCosts, kMaxAlternateSystems> altAnnualCosts;
    std::array<LifeCycleCosts, kMaxAlternateSystems> altLifecycleCosts;
    Slots<double, 4> geoTotalPower;
};

// The alternates the model created; the others hold no record.
template <typename Visit>
void ForEachAlternate(const FinanceModel& model, Visit visit) {
    for (int j = 0; j < kMaxAlternateSystems; ++j) {
        if (model.alternateSystem.Exists(j)) visit(j);
    }
}

CostRecords Capture(const FinanceModel& model) {
    CostRecords kept{model.geoSystem,
                     model.hybridSystem,
                     model.geoAnnualCosts,
                     model.geoLifecycleCosts,
                     {},
                     {},
                     {},
                     model.geoTotalPower};
    ForEachAlternate(model, [&](int j) {
        kept.alternateSystem[j] = model.alternateSystem[j];
        kept.altAnnualCosts[j] = model.altAnnualCosts[j];
        kept.altLifecycleCosts[j] = model.altLifecycleCosts[j];
    });
    return kept;
}

void Restore(const CostRecords& kept, FinanceModel& model) {
    model.geoSystem = kept.geoSystem;
    model.hybridSystem = kept.hybridSystem;
    model.geoAnnualCosts = kept.geoAnnualCosts;
    model.geoLifecycleCosts = kept.geoLifecycleCosts;
    model.geoTotalPower = kept.geoTotalPower;
    // Existence is asked of the model again here, so the steps must not create an alternate: its
    // records would be overwritten with the default ones that Capture left in that place.
    ForEachAlternate(model, [&](int j) {
        model.alternateSystem[j] = kept.alternateSystem[j];
        model.altAnnualCosts[j] = kept.altAnnualCosts[j];
        model.altLifecycleCosts[j] = kept.altLifecycleCosts[j];
    });
}

bool InRange(double value) { return rules::kResult.Holds(value); }

bool EveryResultInRange(const FinanceModel& model) {
    bool inRange =
        EveryNumber(model.geoSystem, InRange) && EveryNumber(model.hybridSystem, InRange) &&
        EveryNumber(model.geoAnnualCosts, InRange) && EveryNumber(model.geoLifecycleCosts, InRange);
    for (int k = 0; k < 4; ++k) inRange = inRange && InRange(model.geoTotalPower[k]);
    // The visitor cannot stop the loop, so the flag carried through it skips the number checks of
    // later alternates once one has failed.
    ForEachAlternate(model, [&](int j) {
        inRange = inRange && EveryNumber(model.alternateSystem[j], InRange) &&
                  EveryNumber(model.altAnnualCosts[j], InRange) &&
                  EveryNumber(model.altLifecycleCosts[j], InRange);
    });
    return inRange;
}

}  // namespace

void CalculateAtOnce(FinanceModel& model, const std::function<void()>& steps) {
    const CostRecords kept = Capture(model);
    try {
        steps();
        // Raised inside the try so that a number out of range takes the same way back as a failing
        // step: a cost of 2e15 exceeds the 1e15 limit and ends in Restore.
        if (!EveryResultInRange(model)) runtime::Raise(runtime::kOverflow);
    } catch (...) {
        Restore(kept, model);
        throw;
    }
}

void CalculateCosts(FinanceModel& model, ResultsView& view) {
    CalculateAtOnce(model, [&] {
        CalcGeoAnnualEnergy(model);
        CalcAltAnnualEnergy(model);
        RecalculateAlternate(model, view);
    });
}

}  // namespace finance
