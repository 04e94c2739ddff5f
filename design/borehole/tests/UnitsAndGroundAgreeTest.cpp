// Fixed-length designs whose units and ground agree at a pair of inlets are solved, not refused:
// a crossing that a step of the rating hides inside one scan step.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "design/borehole/BoreholeSizing.h"
#include "design/borehole/tests/DesignJson.h"
#include "design/testing/SizingRun.h"
#include "loads/ZonePumpRating.h"

namespace borehole_tests {
namespace {

using namespace borehole;

// A design kept as JSON whose zones' units are rated again at each inlet as the average block
// loads window rates them: each zone's own model and count, sized to its peaks, at its own
// entering air, at the design loop flow.
struct KeptDesign : design_test::SizingRun<BoreholeSizing, BoreholeDesign, SizingState> {
    struct Units {
        heatpumps::pump model;
        int16_t number = 0;
        modLoads::LoadSideInputs loadSide;
    };
    std::vector<Units> units;

    explicit KeptDesign(const QJsonObject& in)
        : SizingRun(JsonZoneLoads(in["zones"].toArray().at(0).toObject()),
                    NewBoreholeDesign(false)) {
        window.zones.clear();
        for (const QJsonValue& value : in["zones"].toArray()) {
            const QJsonObject zone = value.toObject();
            window.zones.push_back(calc_test::MakeZone(JsonZoneLoads(zone)));
            const QJsonObject catalogue = zone["catalogue"].toObject();
            const double loadFlow = catalogue["loadFlow"].toDouble();
            units.push_back({.model = JsonPump(catalogue["pump"].toObject()),
                             .number = static_cast<int16_t>(catalogue["units"].toInt()),
                             .loadSide = {.temperature = JsonNumbers<2>(catalogue["air"]),
                                          .flow = {loadFlow, loadFlow},
                                          .samePump = true}});
        }
        ReadJsonInputs(in, design, state);
    }

    // Every zone's units rated at `inletTemp`; where one cannot be, its mode, every zone kept.
    std::optional<int> RateAt(const std::array<double, 2>& inletTemp) {
        std::vector<MiniPump> before;
        for (const Zone& zone : window.zones) before.push_back(*zone.pump());
        for (size_t z = 0; z < window.zones.size(); ++z) {
            const Units& u = units[z];
            if (const auto unrated = modLoads::RateZonePump(u.model, u.number, window.zones[z],
                                                            inletTemp, design.flowRate,
                                                            u.loadSide)) {
                for (size_t k = 0; k < window.zones.size(); ++k) {
                    *window.zones[k].pump() = before[k];
                }
                return unrated->mode;
            }
        }
        return std::nullopt;
    }
    RateUnitsAt Rating() {
        return [this](int, const std::array<double, 2>& inletTemp) { return RateAt(inletTemp); };
    }
    // A Calculate's solve at `lengthABore` ft, as the window runs it.
    FixedLengthOutcome SolveAt(double lengthABore) {
        design.fixedLength = lengthABore;
        sizing.CalculateBlockLoads();
        sizing.CalculateUnitPower();
        if (state.hybridRecalculation) sizing.ApplyHybridShare();
        return sizing.SolveFixedLength(Rating());
    }
};

// One bore of 373 to 374.5 ft, hybrid, heating on its peak alone, on two zones of units with
// their own curves. The cooling difference steps of the rating at 143.13 F from about +8.4 F
// down to -0.5 F and crosses 0 smoothly near 145.8 F: a scan step from +8 F to a few hundredths
// above the agreement ended on the crossing's far side, and lengths in this span were refused
// "cannot be rated". At every length both inlets agree, and the solve finds them.
TEST(UnitsAndGroundAgree, ACrossingBehindAStepOfTheRatingIsFound) {
    const QJsonObject kept = ReadDesignJson("crossing_behind_a_step");
    for (int tenths = 3730; tenths <= 3745; ++tenths) {
        const double lengthABore = tenths / 10.0;
        SCOPED_TRACE(lengthABore);
        KeptDesign d(kept);
        const FixedLengthOutcome outcome = d.SolveAt(lengthABore);
        ASSERT_FALSE(outcome.failed);
        // Rated at the pair, each mode's inlet comes back within what its label shows, the
        // cooling one behind the step.
        const std::array<double, 2> pair = d.design.inletTemp;
        EXPECT_GT(pair[0], 143.13);
        for (int mode = 0; mode < 2; ++mode) {
            const std::optional<double> given =
                d.sizing.InletGivenAt(mode, pair[mode], d.design.fixedLength, d.Rating());
            ASSERT_TRUE(given);
            EXPECT_LE(std::abs(*given - pair[mode]), InletShown{}.HalfPlace()) << mode;
        }
        // Nothing refused: no length to name.
        EXPECT_EQ(d.sizing.RefusedDesignLength(outcome, {}, d.Rating()), std::nullopt);
    }
}

}  // namespace
}  // namespace borehole_tests
