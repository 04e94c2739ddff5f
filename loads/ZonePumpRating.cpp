#include "loads/ZonePumpRating.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "heatpumps/PumpPerformance.h"
#include "loads/NewBlankPump.h"
#include "runtime/Rounding.h"

namespace modLoads {

namespace {

using heatpumps::kCooling;
using heatpumps::kHeating;

// Below this load-to-capacity ratio the unit's source flow follows its share of the load.
constexpr double kLoadFollowingRatio = 1.2;

double CopOf(double capacity, double power) {
    return power != 0 ? capacity / (power * kKBtuhPerKw) : 0.0;
}

// Slope of the straight line through the two rating flows for a value `base` at the first:
// 0 when the pump has no first rating flow or two equal ones.
double SourceFlowSlope(double base, double factor, double fr1, double fr2) {
    if (fr1 == 0 || fr2 == fr1) return 0.0;
    return (base * factor - base) / (fr2 - fr1);
}

struct Sizing {
    int governing;
    int other;
    double ratio;  // rated cooling over heating capacity
};

// Heating governs when units sized for the cooling peak give less than the heating peak.
Sizing GoverningMode(const MiniPump& pump, const std::array<double, 2>& peak) {
    double ratio =
        pump.capacity(kHeating) > 0 ? pump.capacity(kCooling) / pump.capacity(kHeating) : 1.0;
    // A pump rated without cooling capacity has no ratio to scale by.
    if (ratio <= 0) ratio = 1.0;
    const bool heating = peak[kCooling] / ratio < peak[kHeating];
    return heating ? Sizing{kHeating, kCooling, ratio} : Sizing{kCooling, kHeating, ratio};
}

// The mode a catalogue rating last sized the zone pump to, or -1 when its record cannot tell.
// The sizing gives both modes flows in proportion to their peaks and capacities in the rated
// ratio, and a part-load factor changes neither; so the record answers the question of
// GoverningMode as it was put at that sizing, whatever loads or conditions changed since.
int SizedMode(const MiniPump& pump) {
    const double coolingCapacity = pump.capacity(kCooling);
    const double heatingCapacity = pump.capacity(kHeating);
    const double coolingFlow = pump.flowRate(kCooling);
    const double heatingFlow = pump.flowRate(kHeating);
    if (coolingCapacity <= 0 || heatingCapacity <= 0) return -1;
    if (coolingFlow <= 0 && heatingFlow <= 0) return -1;
    // Cooling peak / ratio < heating peak, with the flows standing for the peaks.
    return coolingFlow * heatingCapacity < heatingFlow * coolingCapacity ? kHeating : kCooling;
}

// `factorMode` names the mode whose part-load factor holds the factor the installed capacity is
// sized at: the mode that governed the last sizing. The other mode's factor is only the share of
// its capacity that its peak uses, and must never size the units when the governing mode changes.
void SizeToPeaks(MiniPump& pump, const std::array<double, 2>& peak, double flowRate,
                 int factorMode) {
    const Sizing s = GoverningMode(pump, peak);
    const auto g = static_cast<std::size_t>(s.governing);
    const auto o = static_cast<std::size_t>(s.other);
    double plf = pump.plf(factorMode < 0 ? s.governing : factorMode);
    if (plf > 1 || plf <= 0) plf = 1.0;
    pump.setPlf(s.governing, plf);
    const double governingEfficiency = pump.efficiency(s.governing);
    pump.setCapacity(s.governing, peak[g] / plf);
    pump.setWatts(s.governing, governingEfficiency > 0
                                   ? peak[g] / (governingEfficiency * kKBtuhPerKw) / plf
                                   : 0.0);
    pump.setFlowRate(s.governing, peak[g] * flowRate / kKBtuhPerTon);

    // The other mode keeps the rated capacity ratio to the governing one.
    const double otherCapacity =
        s.governing == kHeating ? s.ratio * peak[kHeating] / plf : (peak[kCooling] / s.ratio) / plf;
    pump.setCapacity(s.other, otherCapacity);
    pump.setFlowRate(s.other, peak[o] * flowRate / kKBtuhPerTon);
    const double otherEfficiency = pump.efficiency(s.other);
    pump.setWatts(
        s.other, otherEfficiency > 0 ? otherCapacity / (otherEfficiency * kKBtuhPerKw) / plf : 0.0);
    if (peak[o] != 0 && otherCapacity != 0) pump.setPlf(s.other, peak[o] / otherCapacity);
}

void ClearMode(MiniPump& pump, int mode) {
    pump.setCapacity(mode, 0.0);
    pump.setWatts(mode, 0.0);
    pump.setEfficiency(mode, 0.0);
    pump.setFlowRate(mode, 0.0);
    pump.setPlf(mode, 0.0);
}

}  // namespace

ModeRating RateMode(const heatpumps::pump& p, int mode, const UnitConditions& c) {
    const double fr1 = heatpumps::FirstRatingFlow(p);
    const double fr2 = heatpumps::SecondRatingFlow(p);
    // At the first rating flow the model's source-flow term vanishes: its base value.
    const heatpumps::PumpRating base =
        heatpumps::EvaluatePumpModel(p, mode, {c.enteringWaterTemp, fr1, c.loadTemp, c.loadFlow});
    const double capacitySlope = SourceFlowSlope(base.capacity, p.flowCf(0, mode), fr1, fr2);
    const double powerSlope = SourceFlowSlope(base.power, p.flowCf(1, mode), fr1, fr2);

    double unitFlow = 0;
    double capacityCorrection = 0;
    double powerCorrection = 0;
    const double n = c.units;
    if (base.capacity > 0 && n > 0) {
        if (c.load / (n * base.capacity) < kLoadFollowingRatio) {
            unitFlow = c.loopFlowPerTon * (c.load / n) / kKBtuhPerTon;
            capacityCorrection = (unitFlow - fr1) * capacitySlope;
            powerCorrection = (unitFlow - fr1) * powerSlope;
        } else {
            unitFlow = c.loopFlowPerTon * base.capacity / kKBtuhPerTon;
        }
    }

    ModeRating rating;
    rating.capacity = n * (base.capacity + capacityCorrection);
    rating.power = n * (base.power + powerCorrection);
    rating.rated = fr1 != 0;
    if (rating.rated) {
        rating.cop = CopOf(rating.capacity, rating.power);
        rating.flow = n * unitFlow;
    }
    return rating;
}

RatingFault FaultOf(const ModeRating& rating, int mode) {
    if (!rating.rated) return RatingFault::kNoFirstRatingFlow;
    if (!(rating.capacity > 0)) return RatingFault::kCapacity;
    if (!(rating.power > 0)) return RatingFault::kPower;
    if (mode == kHeating && !(rating.cop > 1)) return RatingFault::kHeatingCop;
    return RatingFault::kNone;
}

std::optional<UnratedMode> FirstUnratedMode(const std::array<ModeRating, 2>& ratings, int16_t units,
                                            const std::array<double, 2>& peak) {
    // Units taken before their zone has loads are rated when the loads come.
    if (units <= 0) return std::nullopt;
    for (int m = kCooling; m <= kHeating; ++m) {
        const auto i = static_cast<std::size_t>(m);
        if (!(peak[i] > 0)) continue;
        const RatingFault fault = FaultOf(ratings[i], m);
        if (fault != RatingFault::kNone) return UnratedMode{m, fault};
    }
    return std::nullopt;
}

bool KeepsRating(const ModeRating& rating, int mode, double peak) {
    return peak > 0 || FaultOf(rating, mode) == RatingFault::kNone;
}

namespace {

// The same conditions, bit for bit: a rating kept answers only for exactly what it was rated at.
bool Same(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
bool Same(const UnitConditions& a, const UnitConditions& b) {
    return Same(a.enteringWaterTemp, b.enteringWaterTemp) && Same(a.loadTemp, b.loadTemp) &&
           Same(a.loadFlow, b.loadFlow) && Same(a.load, b.load) &&
           Same(a.loopFlowPerTon, b.loopFlowPerTon) && a.units == b.units;
}

}  // namespace

ModeRating KeptModeRatings::Rate(const heatpumps::pump& p, int mode,
                                 const UnitConditions& conditions) {
    std::optional<Kept>& last = last_.at(static_cast<std::size_t>(mode));
    if (!last || last->model != &p || !Same(last->conditions, conditions)) {
        last = Kept{.model = &p, .conditions = conditions, .rating = RateMode(p, mode, conditions)};
    }
    return last->rating;
}

void TakeModelNames(MiniPump& unit, const heatpumps::pump& p) {
    if (unit.mfgName() != p.mfgInfo.mfgName) unit.setMfgName(p.mfgInfo.mfgName);
    if (unit.seriesName() != p.seriesInfo.seriesName) unit.setSeriesName(p.seriesInfo.seriesName);
    if (unit.name() != p.name) unit.setName(p.name);
}

double PeakBlockLoad(const Zone& zone, int mode) {
    double peak = 0;
    for (int period = 0; period < 4; ++period) peak = std::max(peak, zone.gains(period, mode));
    return peak;
}

std::optional<UnratedMode> RateZonePump(const heatpumps::pump& p, int16_t units, Zone& zone,
                                        const std::array<double, 2>& inletTemp, double flowRate,
                                        const LoadSideInputs& loadSide,
                                        KeptModeRatings* lastRatings) {
    const std::array<double, 2> peak = {PeakBlockLoad(zone, kCooling),
                                        PeakBlockLoad(zone, kHeating)};
    // Rated before the zone pump changes, so that an overflow leaves it as it was.
    std::array<ModeRating, 2> ratings;
    std::array<double, 2> loadFlow{};
    for (int m = kCooling; m <= kHeating; ++m) {
        const auto i = static_cast<std::size_t>(m);
        loadFlow[i] = loadSide.samePump ? loadSide.flow[i] : 0.0;
        if (loadFlow[i] == 0) loadFlow[i] = p.nominalFlow;
        const UnitConditions conditions{
            inletTemp[i], loadSide.temperature[i], loadFlow[i], peak[i], flowRate, units};
        ratings[i] = lastRatings ? lastRatings->Rate(p, m, conditions) : RateMode(p, m, conditions);
    }
    if (const auto unrated = FirstUnratedMode(ratings, units, peak)) return unrated;
    std::array<bool, 2> kept{};
    for (int m = kCooling; m <= kHeating; ++m) {
        const auto i = static_cast<std::size_t>(m);
        kept[i] = KeepsRating(ratings[i], m, peak[i]);
        if (!kept[i]) ratings[i] = ModeRating{};
    }
    const int16_t nominalFlow = runtime::CInt(p.nominalFlow);

    MiniPump& pump = *zone.pump();
    // Asked before the rating below replaces the capacities and flows that answer it.
    const int factorMode = SizedMode(pump);
    TakeModelNames(pump, p);
    pump.setPumpType(p.pumpType);
    pump.setNominalFlow(nominalFlow);
    pump.setNumber(units);
    pump.setCustomPump(0);
    for (int m = kCooling; m <= kHeating; ++m) {
        const auto i = static_cast<std::size_t>(m);
        pump.setElt(m, loadSide.temperature[i]);
        pump.setElf(m, loadFlow[i]);
        pump.setCapacity(m, ratings[i].capacity);
        pump.setWatts(m, ratings[i].power);
        pump.setEfficiency(m, ratings[i].cop);
        pump.setFlowRate(m, ratings[i].flow);
        if (!ratings[i].rated) pump.setPlf(m, 0.0);
    }
    SizeToPeaks(pump, peak, flowRate, factorMode);
    // The sizing gives the other mode a capacity in the rated ratio to the governing one: a
    // mode that keeps no rating has no ratio to be sized by.
    for (int m = kCooling; m <= kHeating; ++m) {
        if (!kept[static_cast<std::size_t>(m)]) ClearMode(pump, m);
    }
    if (peak[kCooling] == 0 && peak[kHeating] == 0) {
        for (int m = kCooling; m <= kHeating; ++m) {
            pump.setEfficiency(m, 0.0);
            pump.setPlf(m, 0.0);
        }
    }
    return std::nullopt;
}

heatpumps::pump ActivePumpCopy(const heatpumps::pump& found) {
    heatpumps::pump copy;
    NewBlankPump(copy, found.pumpType);
    copy.name = found.name;
    for (int row = 0; row <= 5; ++row) {
        copy.ewt(row).temperature = found.ewt(row).temperature;
        for (int point = 0; point <= 2; ++point) {
            copy.ewt(row).flowRate(point).flowRate = found.ewt(row).flowRate(point).flowRate;
            for (int mode = kCooling; mode <= kHeating; ++mode) {
                copy.ewt(row).flowRate(point).HeatMode(mode) =
                    found.ewt(row).flowRate(point).HeatMode(mode);
            }
        }
    }
    const heatpumps::coefficients& from = found.coefficients;
    heatpumps::coefficients& to = copy.coefficients;
    for (int mode = kCooling; mode <= kHeating; ++mode) {
        for (int k = 0; k <= 2; ++k) {
            to.capacity(k, mode) = from.capacity(k, mode);
            to.watts(k, mode) = from.watts(k, mode);
        }
        for (int k = 0; k <= 3; ++k) {
            to.capacityCorrection(k, mode) = from.capacityCorrection(k, mode);
            to.wattsCorrection(k, mode) = from.wattsCorrection(k, mode);
            to.capacityFlowCorrection(k, mode) = from.capacityFlowCorrection(k, mode);
            to.wattsFlowCorrection(k, mode) = from.wattsFlowCorrection(k, mode);
        }
        for (int point = 0; point <= 4; ++point) {
            copy.eat(point).temperature(mode) = found.eat(point).temperature(mode);
            copy.eat(point).capacityCorrection(mode) = found.eat(point).capacityCorrection(mode);
            copy.eat(point).wattsCorrection(mode) = found.eat(point).wattsCorrection(mode);
            copy.elf(point).percent(mode) = found.elf(point).percent(mode);
            copy.elf(point).capacityCorrection(mode) = found.elf(point).capacityCorrection(mode);
            copy.elf(point).wattsCorrection(mode) = found.elf(point).wattsCorrection(mode);
        }
    }
    return copy;
}

void RateAtLoads(const heatpumps::pump& activePump, MiniPump& result, MiniPump& zonePump,
                 double enteringWaterTemp, double coolingLoad, double heatingLoad,
                 double flowRate) {
    const std::array<double, 2> load = {coolingLoad, heatingLoad};
    const int16_t units = zonePump.number();
    for (int m = kCooling; m <= kHeating; ++m) {
        const auto i = static_cast<std::size_t>(m);
        if (zonePump.elf(m) == 0) zonePump.setElf(m, activePump.nominalFlow);
        const ModeRating rating = RateMode(
            activePump, m,
            {enteringWaterTemp, zonePump.elt(m), zonePump.elf(m), load[i], flowRate, units});
        result.setCapacity(m, rating.capacity);
        result.setWatts(m, rating.power);
        result.setEfficiency(m, rating.rated ? rating.cop : 0.0);
        result.setFlowRate(m, rating.rated ? rating.flow : 0.0);
        result.setPlf(m, rating.rated ? zonePump.plf(m) : 0.0);
    }
    // The power that carries the given load at the rated COP. Without a COP there is no such
    // power: the rated kW of the units is no power per foot of bore.
    for (int m = kCooling; m <= kHeating; ++m) {
        const double cop = result.efficiency(m);
        result.setWatts(m, cop != 0 ? load[static_cast<std::size_t>(m)] / cop / kKBtuhPerKw : 0.0);
    }
}

}  // namespace modLoads
