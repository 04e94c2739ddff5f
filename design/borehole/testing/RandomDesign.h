// Fixed-length borehole designs with units of the example catalogue, as the tests of the
// fixed-length solve draw them and the benchmark of its Calculate measures them: one to three
// zones, each on a model and count, rated at the loads window's inlets as a design pulls them,
// on a field, ground and length, in either method, a quarter of the random ones hybrid (or
// all, with shares of both modes, where drawn so). A design is drawn at random, or kept as the
// inputs it was drawn with.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "design/borehole/BoreholeSizing.h"
#include "design/testing/SizingRun.h"
#include "loads/ZoneUnitRater.h"

namespace borehole_test {

// What a random design is drawn from beyond its loads and units.
struct Draw {
    modLoads::ZoneUnitRater::Rule rule = modLoads::ZoneUnitRater::Rule::kAverageBlock;
    // Bores close together and short, so that the ground's change passes the limit.
    bool tight = false;
    // The units typed in as rated at the loads window's inlets: never rated again.
    bool typedIn = false;
    // Both modes loaded, a hybrid share of either or both, and the Peak boxes drawn too.
    bool hybridShares = false;
};

// A zone: its catalogue model by name, how many units, its gains (kBtu/h, cooling then
// heating for each block), equivalent full-load hours and days a week.
struct ZoneInputs {
    std::string model;
    int units = 1;
    std::array<std::array<double, 2>, 4> gains{};
    std::array<double, 2> hours{};
    double days = 7;
};

// What a design is made of; the fields the random designs leave alone keep the new design's.
struct DesignInputs {
    std::vector<ZoneInputs> zones;
    modLoads::ZoneUnitRater::Rule rule = modLoads::ZoneUnitRater::Rule::kAverageBlock;
    bool typedIn = false;
    std::array<double, 2> patternRows{1, 1};
    double boreSeparation = 20;  // ft
    double fixedLength = 100;    // ft a bore
    double numberOfYears = 15;
    double groundTemp = 62;            // deg F
    double thermalConductivity = 1.3;  // Btu/(h ft F)
    double thermalDiffusivity = 0.75;  // ft2/day
    double flowRate = 3.0;             // gpm per ton
    bool useGFunction = false;
    std::array<double, 2> hybridPercent{};  // none where both are 0
    std::array<double, 2> peakOnly{};
};

// A random design's inputs.
inline DesignInputs DrawInputs(std::mt19937& random, const std::vector<heatpumps::pump>& models,
                               const Draw& draw = {}) {
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto whole = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    DesignInputs in;
    in.rule = draw.rule;
    in.typedIn = draw.typedIn;
    const int zones = whole(1, 3);
    // Some designs carry one mode only.
    const int only = whole(0, 5);
    for (int z = 0; z < zones; ++z) {
        ZoneInputs zone;
        for (auto& block : zone.gains) {
            block = {only == 1 ? 0 : uniform(5, 150), only == 0 ? 0 : uniform(5, 150)};
        }
        zone.hours = {uniform(200, 3000), uniform(200, 3000)};
        zone.model = models[whole(0, static_cast<int>(models.size()) - 1)].name;
        zone.units = whole(1, 4);
        in.zones.push_back(zone);
    }
    in.patternRows = {static_cast<double>(whole(1, 6)), static_cast<double>(whole(1, 4))};
    in.boreSeparation = draw.tight ? uniform(3, 8) : uniform(8, 25);
    in.groundTemp = uniform(42, 72);
    in.fixedLength = draw.tight ? std::round(uniform(5, 80) * 10) / 10 : uniform(20, 400);
    in.useGFunction = whole(0, 1) == 1;
    if (whole(0, 3) == 0) in.hybridPercent = {uniform(5, 40), 0};
    // Drawn after the rest, so that the designs drawn without them stay as they were.
    if (draw.hybridShares) {
        for (ZoneInputs& zone : in.zones) {
            for (auto& block : zone.gains) {
                for (double& gain : block) {
                    if (gain == 0) gain = uniform(5, 150);
                }
            }
        }
        const int shares = whole(0, 2);
        in.hybridPercent = {shares == 1 ? 0 : uniform(5, 40), shares == 0 ? 0 : uniform(20, 80)};
        in.peakOnly = {static_cast<double>(whole(0, 1)), static_cast<double>(whole(0, 1))};
    }
    return in;
}

struct RandomDesign : design_test::SizingRun<borehole::BoreholeSizing, borehole::BoreholeDesign,
                                             borehole::SizingState> {
    modLoads::ZoneUnitRater rater;
    // What a rating of every zone keeps for the next.
    modLoads::ZoneUnitRater::KeptRatings kept;
    bool typedIn;
    std::string what;

    RandomDesign(std::mt19937& random, const std::vector<heatpumps::pump>& models,
                 const Draw& draw = {})
        : RandomDesign(DrawInputs(random, models, draw), models) {}

    RandomDesign(const DesignInputs& in, const std::vector<heatpumps::pump>& models)
        : SizingRun(calc_test::ZoneLoads{}, borehole::NewBoreholeDesign(false)),
          rater(in.rule, in.flowRate),
          typedIn(in.typedIn) {
        window.zones.clear();
        for (const ZoneInputs& inputs : in.zones) {
            calc_test::ZoneLoads loads;
            loads.gains = inputs.gains;
            loads.hours = inputs.hours;
            loads.days = inputs.days;
            Zone zone = calc_test::MakeZone(loads);
            const heatpumps::pump& model = ModelNamed(models, inputs.model);
            zone.pump()->setName(model.name);
            zone.pump()->setMfgName(model.mfgInfo.mfgName);
            zone.pump()->setSeriesName(model.seriesInfo.seriesName);
            zone.pump()->setNumber(static_cast<int16_t>(inputs.units));
            zone.pump()->setElt(0, model.pumpType == heatpumps::kWaterToAir ? 67 : 55);
            zone.pump()->setElt(1, model.pumpType == heatpumps::kWaterToAir ? 70 : 100);
            rater.AddModel(*zone.pump(), model);
            window.zones.push_back(zone);
            what += model.name + " x" + std::to_string(inputs.units) + " ";
        }
        design.fixedLengthMode = true;
        design.patternRows = in.patternRows;
        design.boreSeparation = in.boreSeparation;
        design.groundTemp = in.groundTemp;
        design.fixedLength = in.fixedLength;
        design.numberOfYears = in.numberOfYears;
        design.thermalConductivity = in.thermalConductivity;
        design.thermalDiffusivity = in.thermalDiffusivity;
        design.flowRate = in.flowRate;
        design.results.peakOnly = in.peakOnly;
        state.useGFunction = in.useGFunction;
        what += std::to_string(design.fixedLength) + " ft, ground " +
                std::to_string(design.groundTemp) + (state.useGFunction ? ", g-function" : "");
        sizing.CalculateBlockLoads();
        // The zones come rated at the loads window's conditions, as a design pulls them.
        RateAt({85, 50});
        if (typedIn) {
            for (Zone& zone : window.zones) zone.pump()->setCustomPump(1);
            what += ", typed in";
        }
        sizing.CalculateUnitPower();
        if (in.hybridPercent != std::array<double, 2>{}) {
            state.hybridRecalculation = true;
            design.results.hybridPercent = in.hybridPercent;
            sizing.ApplyHybridShare();
            what += ", hybrid";
        }
    }

    static const heatpumps::pump& ModelNamed(const std::vector<heatpumps::pump>& models,
                                             const std::string& name) {
        for (const heatpumps::pump& model : models) {
            if (model.name == name) return model;
        }
        throw std::invalid_argument("no example model " + name);
    }

    // Rates every zone's units at `inletTemp`; where one cannot be rated, the mode, and every
    // zone as it was.
    std::optional<int> RateAt(const std::array<double, 2>& inletTemp) {
        return rater.RateEvery(window.zones, inletTemp, kept);
    }
    borehole::RateUnitsAt Rating() {
        // Units typed in do not follow the inlet, as the window's rating has it.
        if (typedIn) return {};
        return [this](int, const std::array<double, 2>& inletTemp) { return RateAt(inletTemp); };
    }
    double TotalLength() const { return design.boreholeNumber * design.fixedLength; }
    // Each zone's units' capacity and power in both modes.
    std::vector<std::array<double, 4>> ZoneRatings() const {
        std::vector<std::array<double, 4>> ratings;
        for (const Zone& zone : window.zones) {
            const MiniPump& unit = *zone.pump();
            ratings.push_back({unit.capacity(0), unit.capacity(1), unit.watts(0), unit.watts(1)});
        }
        return ratings;
    }
};

}  // namespace borehole_test
