// A mode without load keeps its units' rating only where the rating counts: capacity and power
// above 0 and, in heating, a COP above 1. Otherwise the mode keeps none, and no total of the
// zones counts anything of it. Rated as a design rates the zones' units at an inlet (the
// undisturbed ground's, 62 F), by the rule of either loads window.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "LoadsTestSupport.h"
#include "loads/ZoneSummary.h"
#include "loads/ZoneUnitRater.h"

namespace {

// One unit of constant curves, `capacity` kBtu/h for `power` kW per mode at any inlet, with no
// source-flow correction.
heatpumps::pump UnitOfConstantRating(const std::array<double, 2>& capacity,
                                     const std::array<double, 2>& power) {
    heatpumps::pump p = loads_tests::ConstantPump("K036", capacity[0], capacity[1]);
    for (int mode = 0; mode <= 1; ++mode) {
        p.coefficients.watts(0, mode) = power[static_cast<std::size_t>(mode)];
        p.flowCf(0, mode) = 1;
        p.flowCf(1, mode) = 1;
    }
    return p;
}

// A zone of typed-in units loaded in both modes, beside the rated one in the totals.
Zone LoadedNeighbour() {
    Zone zone = loads_tests::ZoneWithPump();
    for (int mode = 0; mode <= 1; ++mode) {
        zone.setGains(1, mode, 20);
        zone.pump()->setCapacity(mode, 24);
        zone.pump()->setWatts(mode, 2);
    }
    return zone;
}

TEST(ModeWithoutLoadTest, KeepsARatingOnlyWhereItCounts) {
    // COPs per unit: 5 / (2.99 x 3.412) = 0.49, 7.47 / (2.2 x 3.412) = 0.995.
    struct Case {
        const char* what;
        std::array<double, 2> peak;  // kBtu/h; the mode of 0 is the one without load
        std::array<double, 2> capacity, power;
        bool kept;
    };
    const Case cases[] = {
        {"cooling at a power below 0", {0, 30}, {37.16, 36}, {-0.207, 2.5}, false},
        {"cooling at no power", {0, 30}, {37.16, 36}, {0, 2.5}, false},
        {"cooling of no capacity", {0, 30}, {0, 36}, {3, 2.5}, false},
        {"cooling of a capacity below 0", {0, 30}, {-4, 36}, {3, 2.5}, false},
        {"cooling at a COP of 0.49: no bound in cooling", {0, 30}, {5, 36}, {2.99, 2.5}, true},
        {"cooling as rated", {0, 30}, {37.16, 36}, {3, 2.5}, true},
        {"heating at a COP of 0.49", {36, 0}, {40, 5}, {3, 2.99}, false},
        {"heating at a COP of 0.995", {20, 0}, {40, 7.47}, {3, 2.2}, false},
        {"heating at a power below 0", {36, 0}, {40, 30}, {3, -1}, false},
        {"heating at a COP of 2.8", {36, 0}, {40, 24}, {3, 2.5}, true},
    };
    using Rule = modLoads::ZoneUnitRater::Rule;
    for (const Rule rule : {Rule::kAverageBlock, Rule::kZoneManager}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) +
                         (rule == Rule::kAverageBlock ? ", average block" : ", zone manager"));
            const heatpumps::pump model = UnitOfConstantRating(c.capacity, c.power);
            std::vector<Zone> zones{loads_tests::ZoneRatedBy(model, c.peak), LoadedNeighbour()};
            modLoads::ZoneUnitRater rater(rule, 3.0);
            rater.AddModel(*zones[0].pump(), model);
            ASSERT_EQ(rater.RateZone(zones[0], {62, 62}), std::nullopt);

            const int unloaded = c.peak[0] > 0 ? 1 : 0;
            const MiniPump& unit = *zones[0].pump();
            EXPECT_GT(unit.capacity(1 - unloaded), 0);
            EXPECT_GT(unit.watts(1 - unloaded), 0);
            const double total = modLoads::SummariseMode(zones, unloaded).totalCapacity;
            if (c.kept) {
                EXPECT_GT(unit.capacity(unloaded), 0);
                EXPECT_GT(unit.watts(unloaded), 0);
                EXPECT_GT(unit.efficiency(unloaded), unloaded == 1 ? 1 : 0);
                EXPECT_DOUBLE_EQ(total, 24 + unit.capacity(unloaded));
                continue;
            }
            EXPECT_EQ(unit.capacity(unloaded), 0);
            EXPECT_EQ(unit.watts(unloaded), 0);
            EXPECT_EQ(unit.efficiency(unloaded), 0);
            EXPECT_EQ(unit.flowRate(unloaded), 0);
            EXPECT_EQ(unit.plf(unloaded), 0);
            // The neighbour's units alone.
            EXPECT_EQ(total, 24);
        }
    }
}

}  // namespace
