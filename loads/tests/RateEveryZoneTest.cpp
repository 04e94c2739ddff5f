// A design rates every zone's units at each inlet it tries, or none: where one zone's units
// cannot be rated there, every zone keeps what it had. The rating keeps each zone's last mode
// ratings between inlets; whatever it kept, each zone ends as rating it alone would leave it.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LoadsTestSupport.h"
#include "loads/ZoneUnitRater.h"

namespace {

// The constant pump with capacity and power that follow the inlet in both modes. In heating the
// capacity is `heatingSlope` kBtu/h a deg F above 0 F, for 2.5 kW: below 8.5 / `heatingSlope`
// F its COP is 1 or less, and the units cannot be rated.
heatpumps::pump FollowingUnit(const char* name, double heatingSlope) {
    heatpumps::pump p = loads_tests::ConstantPump(name, 60, 0);
    p.coefficients.capacity(1, 0) = -0.2;
    p.coefficients.watts(0, 0) = 1.5;
    p.coefficients.watts(1, 0) = 0.02;
    p.coefficients.capacity(1, 1) = heatingSlope;
    return p;
}

// Zones of their own units: a copy of a zone shares its units.
std::vector<Zone> OwnCopies(const std::vector<Zone>& zones) {
    std::vector<Zone> copies;
    for (const Zone& zone : zones) {
        Zone copy = zone;
        copy.setPump(std::make_shared<MiniPump>(*zone.pump()));
        copies.push_back(copy);
    }
    return copies;
}

void ExpectSameUnits(const std::vector<Zone>& rated, const std::vector<Zone>& alone) {
    for (std::size_t z = 0; z < rated.size(); ++z) {
        SCOPED_TRACE("zone " + std::to_string(z));
        loads_tests::ExpectSameFileContents(rated[z], alone[z]);
    }
}

TEST(RateEveryZoneTest, EveryZoneAsRatedAloneOrNoneWhateverWasRatedBefore) {
    const heatpumps::pump strong = FollowingUnit("K036", 1.0);  // rated down to 8.5 F
    const heatpumps::pump weak = FollowingUnit("K024", 0.5);    // rated down to 17 F
    // As the scans of a solve try them: one mode moving, then the other, inlets tried again,
    // a heating inlet where the weak units cannot be rated, and one where neither can.
    const std::array<double, 2> inlets[] = {
        {85, 50}, {90, 50}, {95, 50}, {95, 40},  {95, 12},  {95, 40}, {95, 5},
        {85, 40}, {85, 12}, {85, 50}, {100, 30}, {100, 30}, {85, 50}, {100, 16.9},
    };
    using Rule = modLoads::ZoneUnitRater::Rule;
    for (const Rule rule : {Rule::kAverageBlock, Rule::kZoneManager}) {
        SCOPED_TRACE(rule == Rule::kAverageBlock ? "average block" : "zone manager");
        modLoads::ZoneUnitRater rater(rule, 3.0);
        std::vector<Zone> zones{loads_tests::ZoneRatedBy(strong, {48, 30}, 2),
                                loads_tests::ZoneRatedBy(weak, {20, 16}, 2),
                                loads_tests::ZoneRatedBy(strong, {30, 40}, 2)};
        rater.AddModel(*zones[0].pump(), strong);
        rater.AddModel(*zones[1].pump(), weak);
        std::vector<Zone> alone = OwnCopies(zones);
        modLoads::ZoneUnitRater::KeptRatings kept;
        for (const std::array<double, 2>& inlet : inlets) {
            SCOPED_TRACE(std::to_string(inlet[0]) + " / " + std::to_string(inlet[1]));
            const std::vector<Zone> before = OwnCopies(alone);
            std::optional<int> unrated;
            for (Zone& zone : alone) {
                unrated = rater.Rate(zone, inlet);
                if (unrated) break;
            }
            if (unrated) alone = OwnCopies(before);
            EXPECT_EQ(rater.RateEvery(zones, inlet, kept), unrated);
            ExpectSameUnits(zones, alone);
        }
        // A zone whose units cannot be rated at 12 F: the heating mode is named, and each zone
        // keeps the rating of the last inlet where all could be rated.
        EXPECT_EQ(rater.RateEvery(zones, {85, 12}, kept), std::optional<int>(1));
        ExpectSameUnits(zones, alone);
    }
}

}  // namespace
