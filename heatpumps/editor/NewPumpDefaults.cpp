/*
 * Prepares a pump slot for a new entry in the editor. The measuring points, meaning source
 * temperatures, load temperatures and load-flow percentages, are copied from the preceding pump
 * or, for the first one, taken from fixed tables. Ratings and corrections always start neutral and
 * are not copied. The new pump is assembled in a local object and replaces the slot in the last
 * step.
 */
#include "heatpumps/editor/NewPumpDefaults.h"

#include <array>

#include "heatpumps/IndexedMember.h"

namespace hpeditor {

using heatpumps::pump;

namespace {

// Source rating rows 0-2 heat, 3-5 cool (deg F).
constexpr std::array<double, 6> kRatingTemperatures = {35, 50, 70, 75, 85, 95};
// Entering air, wet bulb for cooling and dry bulb for heating (deg F).
constexpr std::array<std::array<double, 5>, 2> kLoadTemperatures = {
    {{61, 64, 67, 70, 73}, {60, 65, 70, 75, 80}}};
constexpr std::array<double, 5> kLoadFlowPercents = {80, 90, 100, 110, 120};

// Copies the positions of the points only; the correction factors measured at them belong to the
// other pump and stay behind.
void CopyPoints(pump& to, const pump& from) {
    for (int r = 0; r <= 5; ++r) to.ewt(r).temperature = from.ewt(r).temperature;
    for (int m = 0; m <= 1; ++m) {
        for (int p = 0; p <= 4; ++p) to.eat(p).temperature(m) = from.eat(p).temperature(m);
    }
    for (int m = 0; m <= 1; ++m) {
        for (int p = 0; p <= 4; ++p) to.elf(p).percent(m) = from.elf(p).percent(m);
    }
}

void SetDefaultPoints(pump& p) {
    for (int r = 0; r <= 5; ++r) p.ewt(r).temperature = kRatingTemperatures[r];
    for (int m = 0; m <= 1; ++m) {
        for (int i = 0; i <= 4; ++i) {
            p.eat(i).temperature(m) = kLoadTemperatures[m][i];
            p.elf(i).percent(m) = kLoadFlowPercents[i];
        }
    }
}

// Leaves temperatures and percentages alone, so it can follow either way of setting the points
// without undoing it.
void SetNeutralValues(pump& p) {
    for (int r = 0; r <= 5; ++r) {
        for (int j = 0; j <= 2; ++j) {
            p.ewt(r).flowRate(j).flowRate = 0;
            for (int m = 0; m <= 1; ++m) p.ewt(r).flowRate(j).HeatMode(m) = {};
        }
    }
    heatpumps::coefficients& c = p.coefficients;
    for (int m = 0; m <= 1; ++m) {
        for (int i = 0; i <= 4; ++i) {
            p.eat(i).capacityCorrection(m) = p.eat(i).wattsCorrection(m) = 1.0;
            p.elf(i).capacityCorrection(m) = p.elf(i).wattsCorrection(m) = 1.0;
        }
        // The two base curves have three terms, the correction curves below four, hence the
        // separate loops.
        for (int i = 0; i <= 2; ++i) c.capacity(i, m) = c.watts(i, m) = 0;
        // Each correction curve is the constant factor 1.
        for (int i = 0; i <= 3; ++i) {
            const double term = i == 0 ? 1 : 0;
            c.capacityCorrection(i, m) = c.wattsCorrection(i, m) = term;
            c.capacityFlowCorrection(i, m) = c.wattsFlowCorrection(i, m) = term;
        }
    }
}

}  // namespace

// Both slots are looked up before anything is written, so an index out of range raises with the
// list unchanged.
void InitNewPump(std::vector<pump>& pumps, int index, int listRows, runtime::Date today) {
    pump& slot = heatpumps::SlotOf(pumps, index);
    if (index > 0) heatpumps::SlotOf(pumps, index - 1);  // the points' source must exist
    pump fresh;
    // Read before the slot is overwritten: when index is 0 and the list has rows, the pump keeps
    // its own type.
    fresh.pumpType = listRows >= 1 ? heatpumps::SlotOf(pumps, 0).pumpType : heatpumps::kWaterToAir;
    fresh.name.clear();
    fresh.nominalFlow = 0;
    for (int k = 0; k <= 1; ++k) {
        for (int m = 0; m <= 1; ++m) fresh.flowCf(k, m) = 1.0;
    }
    fresh.seriesInfo.currentDate = today;
    if (index > 0) {
        // The plain subscript relies on the SlotOf call above having checked index - 1.
        CopyPoints(fresh, pumps[static_cast<std::size_t>(index - 1)]);
    } else {
        SetDefaultPoints(fresh);
    }
    SetNeutralValues(fresh);
    slot = std::move(fresh);
}

}  // namespace hpeditor
