// Random fixed-length borehole designs with units of the example catalogue, as the tests of the
// fixed-length solve draw them and the benchmark of its Calculate measures them: one to three
// zones, each on a random model and count, rated at the loads window's inlets as a design pulls
// them, on a random field, ground and length, in either method, a quarter of them hybrid.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <random>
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
};

struct RandomDesign : design_test::SizingRun<borehole::BoreholeSizing, borehole::BoreholeDesign,
                                             borehole::SizingState> {
    modLoads::ZoneUnitRater rater;
    bool typedIn;
    std::string what;

    RandomDesign(std::mt19937& random, const std::vector<heatpumps::pump>& models,
                 const Draw& draw = {})
        : SizingRun(calc_test::ZoneLoads{}, borehole::NewBoreholeDesign(false)),
          rater(draw.rule, 3.0),
          typedIn(draw.typedIn) {
        const auto uniform = [&](double low, double high) {
            return std::uniform_real_distribution<double>(low, high)(random);
        };
        const auto whole = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        window.zones.clear();
        const int zones = whole(1, 3);
        // Some designs carry one mode only.
        const int only = whole(0, 5);
        for (int z = 0; z < zones; ++z) {
            calc_test::ZoneLoads loads;
            for (auto& block : loads.gains) {
                block = {only == 1 ? 0 : uniform(5, 150), only == 0 ? 0 : uniform(5, 150)};
            }
            loads.hours = {uniform(200, 3000), uniform(200, 3000)};
            Zone zone = calc_test::MakeZone(loads);
            const heatpumps::pump& model = models[whole(0, static_cast<int>(models.size()) - 1)];
            zone.pump()->setName(model.name);
            zone.pump()->setMfgName(model.mfgInfo.mfgName);
            zone.pump()->setSeriesName(model.seriesInfo.seriesName);
            zone.pump()->setNumber(static_cast<int16_t>(whole(1, 4)));
            zone.pump()->setElt(0, model.pumpType == heatpumps::kWaterToAir ? 67 : 55);
            zone.pump()->setElt(1, model.pumpType == heatpumps::kWaterToAir ? 70 : 100);
            rater.AddModel(*zone.pump(), model);
            window.zones.push_back(zone);
            what += model.name + " x" + std::to_string(zone.pump()->number()) + " ";
        }
        design.fixedLengthMode = true;
        design.patternRows = {static_cast<double>(whole(1, 6)), static_cast<double>(whole(1, 4))};
        design.boreSeparation = draw.tight ? uniform(3, 8) : uniform(8, 25);
        design.groundTemp = uniform(42, 72);
        design.fixedLength = draw.tight ? std::round(uniform(5, 80) * 10) / 10 : uniform(20, 400);
        state.useGFunction = whole(0, 1) == 1;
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
        if (whole(0, 3) == 0) {
            state.hybridRecalculation = true;
            design.results.hybridPercent = {uniform(5, 40), 0};
            sizing.ApplyHybridShare();
            what += ", hybrid";
        }
    }

    // Rates every zone's units at `inletTemp`; where one cannot be rated, the mode, and every
    // zone as it was.
    std::optional<int> RateAt(const std::array<double, 2>& inletTemp) {
        std::vector<MiniPump> before;
        for (const Zone& zone : window.zones) before.push_back(*zone.pump());
        for (Zone& zone : window.zones) {
            if (const std::optional<int> unrated = rater.Rate(zone, inletTemp)) {
                for (size_t z = 0; z < window.zones.size(); ++z) {
                    *window.zones[z].pump() = before[z];
                }
                return unrated;
            }
        }
        return std::nullopt;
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
