// The fixed-length solve over random designs with catalogue units, held against a dense scan of
// every inlet the boxes take: the inlet it finds for a mode is the agreeing inlet nearest the
// ground (no root passed, none taken past an unratable band), a design it refuses has none, and
// the answer does not depend on the inlets or ratings the design held before.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "design/borehole/BoreholeSizing.h"
#include "design/testing/SizingRun.h"
#include "heatpumps/ModPumpsIO.h"
#include "loads/ZoneUnitRater.h"
#include "platform/testing/ExampleCatalogue.h"

namespace borehole {
namespace {

// The example catalogue's water-to-air and water-to-water models.
std::vector<heatpumps::pump> ExampleModels() {
    platform::testing::InstallExampleCatalogue();
    std::vector<heatpumps::pump> models;
    for (const char* file : {"NorthfieldNW", "NorthfieldNH", "AldergroveAG"}) {
        heatpumps::LoadsPumpRows rows;
        EXPECT_EQ(heatpumps::ModPumpsIO::ReadPumpSeriesFile(file, 0, rows), std::nullopt) << file;
        for (int k = 0; k < rows.Size(0); ++k) models.push_back(rows.PumpList(0, k));
    }
    return models;
}

struct RandomDesign : design_test::SizingRun<BoreholeSizing, BoreholeDesign, SizingState> {
    modLoads::ZoneUnitRater rater{modLoads::ZoneUnitRater::Rule::kAverageBlock, 3.0};
    std::string what;

    RandomDesign(std::mt19937& random, const std::vector<heatpumps::pump>& models)
        : SizingRun(calc_test::ZoneLoads{}, NewBoreholeDesign(false)) {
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
        design.boreSeparation = uniform(8, 25);
        design.groundTemp = uniform(42, 72);
        design.fixedLength = uniform(20, 400);
        state.useGFunction = whole(0, 1) == 1;
        what += std::to_string(design.fixedLength) + " ft, ground " +
                std::to_string(design.groundTemp) + (state.useGFunction ? ", g-function" : "");
        sizing.CalculateBlockLoads();
        // The zones come rated at the loads window's conditions, as a design pulls them.
        RateAt({85, 50});
        sizing.CalculateUnitPower();
        if (whole(0, 3) == 0) {
            state.hybridRecalculation = true;
            design.results.hybridPercent = {uniform(5, 40), 0};
            sizing.ApplyHybridShare();
            what += ", hybrid";
        }
    }

    std::optional<int> RateAt(const std::array<double, 2>& inletTemp) {
        std::vector<MiniPump> before;
        for (const Zone& zone : window.zones) before.push_back(*zone.pump());
        for (Zone& zone : window.zones) {
            if (const std::optional<int> unrated = rater.Rate(zone, inletTemp)) {
                for (size_t z = 0; z < window.zones.size(); ++z)
                    *window.zones[z].pump() = before[z];
                return unrated;
            }
        }
        return std::nullopt;
    }
    RateUnitsAt Rating() {
        return [this](int, const std::array<double, 2>& inletTemp) { return RateAt(inletTemp); };
    }
    double TotalLength() const { return design.boreholeNumber * design.fixedLength; }
};

// The agreeing inlet nearest the ground that a scan `step` apart finds for `mode`, the other
// mode rated where the design stands: a change of sign between two inlets that rate.
std::optional<double> NearestRootScanned(RandomDesign& d, int mode, double step) {
    const double ground = std::clamp(d.design.groundTemp, kLowestInlet, kHighestInlet);
    const double outwards = mode == 0 ? 1 : -1;
    const double edge = mode == 0 ? kHighestInlet : kLowestInlet;
    std::optional<std::pair<double, double>> last;
    for (double t = ground;; t += outwards * step) {
        if (outwards * (t - edge) > 0) t = edge;
        const std::optional<double> given =
            d.sizing.InletGivenAt(mode, t, d.TotalLength(), d.Rating());
        if (!given) {
            last.reset();
        } else {
            const double beyond = outwards * (*given - t);
            if (beyond == 0) return t;
            if (last && (last->second > 0) != (beyond > 0)) return (last->first + t) / 2;
            last = {t, beyond};
        }
        if (t == edge) return std::nullopt;
    }
}

TEST(FixedLengthDomain, TheNearestAgreeingInletOfEveryDesignFromAnyStart) {
    const std::vector<heatpumps::pump> models = ExampleModels();
    ASSERT_GE(models.size(), 12u);
    constexpr double kScanStep = 0.02;  // deg F
    std::mt19937 random(20261215);
    int solved = 0;
    int refused = 0;
    for (int n = 0; n < 200; ++n) {
        const std::mt19937 seed = random;
        RandomDesign d(random, models);
        SCOPED_TRACE(d.what);
        const FixedLengthOutcome outcome = d.sizing.SolveFixedLength(d.Rating());
        const std::array<double, 2> inlet = d.design.inletTemp;

        // Started from far inlets and the ratings they give, the same design gives the same.
        std::mt19937 again = seed;
        RandomDesign far(again, models);
        far.design.inletTemp = {200, 2};
        far.RateAt({200, 2});
        far.sizing.CalculateUnitPower();
        const FixedLengthOutcome fromFar = far.sizing.SolveFixedLength(far.Rating());
        EXPECT_EQ(fromFar.refused, outcome.refused);
        const std::array<bool, 2> loaded{d.design.results.systemFlowRate[0] > 0,
                                         d.design.results.systemFlowRate[1] > 0};
        for (int mode = 0; mode < 2; ++mode) {
            // A mode without load keeps the inlet it had.
            if (loaded[mode]) {
                EXPECT_NEAR(far.design.inletTemp[mode], inlet[mode], 1e-6);
            }
        }

        if (!outcome.failed) {
            ++solved;
            // Each mode's inlet is the root nearest the ground, the other standing where found.
            for (int mode = 0; mode < 2; ++mode) {
                if (!loaded[mode]) continue;
                SCOPED_TRACE(mode);
                d.RateAt(inlet);
                d.design.inletTemp = inlet;
                const std::optional<double> root = NearestRootScanned(d, mode, kScanStep);
                ASSERT_TRUE(root);
                EXPECT_NEAR(inlet[mode], *root, kScanStep);
            }
        } else {
            ++refused;
            // A design loaded in one mode alone has no agreeing inlet there at all.
            if (loaded[0] != loaded[1]) {
                const int mode = loaded[0] ? 0 : 1;
                EXPECT_FALSE(NearestRootScanned(d, mode, kScanStep)) << inlet[mode];
            }
        }
    }
    std::cout << solved << " solved, " << refused << " refused\n";
    // The random designs reach both verdicts.
    EXPECT_GT(solved, 10);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace borehole
