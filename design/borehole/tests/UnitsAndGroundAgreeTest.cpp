// Fixed-length designs whose units and ground agree at a pair of inlets are solved, not refused:
// a crossing that a step of the rating hides inside one scan step; crossings just short of a
// band where the units cannot be rated; passes that swing past the pair that agrees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "design/borehole/BoreholeSizing.h"
#include "design/borehole/testing/DenseInletScan.h"
#include "design/borehole/testing/RandomDesign.h"
#include "design/borehole/tests/DesignJson.h"
#include "design/testing/SizingRun.h"
#include "heatpumps/PumpPerformance.h"
#include "heatpumps/testing/ExampleModels.h"
#include "loads/ZonePumpRating.h"
#include "platform/testing/ExampleCatalogue.h"

namespace borehole_tests {
namespace {

using namespace borehole;

// A design kept as JSON whose zones' units are rated again at each inlet: each zone's own
// catalogue model and count, every unit at the zone's own source flow (`flow`, gpm a unit),
// load-side flow and entering air, the zone holding the capacity and power of all its units.
// A loaded mode the units cannot have there refuses the inlet; a mode without load keeps its
// rating only where the units could have it.
struct KeptDesign : design_test::SizingRun<BoreholeSizing, BoreholeDesign, SizingState> {
    struct Units {
        heatpumps::pump model;
        int16_t number = 0;
        double sourceFlow = 0;  // gpm a unit
        double loadFlow = 0;    // 0: no load-flow factor
        std::array<double, 2> air{};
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
            units.push_back({.model = JsonPump(catalogue["pump"].toObject()),
                             .number = static_cast<int16_t>(catalogue["units"].toInt()),
                             .sourceFlow = catalogue["flow"].toDouble(),
                             .loadFlow = catalogue["loadFlow"].toDouble(),
                             .air = JsonNumbers<2>(catalogue["air"])});
        }
        ReadJsonInputs(in, design, state);
    }

    // The zone's units rated at `inletTemp`; where they cannot be, the mode, the zone kept.
    static std::optional<int> RateZone(const Units& u, Zone& zone,
                                       const std::array<double, 2>& inletTemp) {
        std::array<modLoads::ModeRating, 2> ratings;
        std::array<double, 2> peak{};
        for (int mode = 0; mode < 2; ++mode) {
            peak[mode] = modLoads::PeakBlockLoad(zone, mode);
            const heatpumps::PumpRating unit = heatpumps::EvaluatePumpModel(
                u.model, mode, {inletTemp[mode], u.sourceFlow, u.air[mode], u.loadFlow});
            modLoads::ModeRating& rating = ratings[mode];
            rating.capacity = u.number * unit.capacity;
            rating.power = u.number * unit.power;
            rating.cop =
                rating.power != 0 ? rating.capacity / (rating.power * modLoads::kKBtuhPerKw) : 0;
            // Every unit runs at the zone's own source flow: no line through the first rating
            // flow is drawn, and a unit without one is rated as any.
            rating.rated = true;
        }
        if (const auto unrated = modLoads::FirstUnratedMode(ratings, u.number, peak)) {
            return unrated->mode;
        }
        for (int mode = 0; mode < 2; ++mode) {
            const bool kept = modLoads::KeepsRating(ratings[mode], mode, peak[mode]);
            const modLoads::ModeRating rating = kept ? ratings[mode] : modLoads::ModeRating{};
            zone.pump()->setCapacity(mode, rating.capacity);
            zone.pump()->setWatts(mode, rating.power);
            zone.pump()->setEfficiency(mode, rating.cop);
        }
        return std::nullopt;
    }

    // Every zone's units rated at `inletTemp`; where one cannot be, its mode, every zone kept.
    std::optional<int> RateAt(const std::array<double, 2>& inletTemp) {
        std::vector<MiniPump> before;
        for (const Zone& zone : window.zones) before.push_back(*zone.pump());
        for (size_t z = 0; z < window.zones.size(); ++z) {
            if (const std::optional<int> unrated = RateZone(units[z], window.zones[z], inletTemp)) {
                for (size_t k = 0; k < window.zones.size(); ++k) {
                    *window.zones[k].pump() = before[k];
                }
                return unrated;
            }
        }
        return std::nullopt;
    }
    RateUnitsAt Rating() {
        return [this](int, const std::array<double, 2>& inletTemp) { return RateAt(inletTemp); };
    }
    // A Calculate's solve at `lengthABore` ft, as the window runs it.
    FixedLengthOutcome SolveAt(double lengthABore, const InletShown& shown = {}) {
        design.fixedLength = lengthABore;
        sizing.CalculateBlockLoads();
        sizing.CalculateUnitPower();
        if (state.hybridRecalculation) sizing.ApplyHybridShare();
        return sizing.SolveFixedLength(Rating(), shown);
    }
};

// One bore of 373 to 374.5 ft, hybrid, heating on its peak alone, on two zones of units with
// their own curves. The cooling difference steps of the rating at 143.13 F from about +7 F
// down to -0.5 F and crosses 0 smoothly near 145.8 F: a scan step from +6.7 F to a few
// hundredths above the agreement ended on the crossing's far side, and lengths in this span
// were refused "cannot be rated". At every length both inlets agree, and the solve finds them.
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

// A design with units of the example catalogue as kept in `agreeing_inlets_refused`: each zone's
// model by name, count, gains (cooling then heating for each block), hours and days; the rule
// the units are rated by, the field, the ground, the method and the hybrid shares.
borehole_test::DesignInputs KeptCatalogueDesign(const QJsonObject& in) {
    borehole_test::DesignInputs design;
    for (const QJsonValue& value : in["zones"].toArray()) {
        const QJsonObject zone = value.toObject();
        borehole_test::ZoneInputs inputs{.model = zone["model"].toString().toStdString(),
                                         .units = zone["units"].toInt(),
                                         .hours = JsonNumbers<2>(zone["hours"]),
                                         .days = zone["days"].toDouble()};
        const QJsonArray gains = zone["gains"].toArray();
        for (int block = 0; block < 4; ++block) {
            inputs.gains[block] = {gains.at(2 * block).toDouble(),
                                   gains.at(2 * block + 1).toDouble()};
        }
        design.zones.push_back(inputs);
    }
    design.rule = in["zm"].toInt() == 1 ? modLoads::ZoneUnitRater::Rule::kZoneManager
                                        : modLoads::ZoneUnitRater::Rule::kAverageBlock;
    design.patternRows = JsonNumbers<2>(in["field"]);
    design.boreSeparation = in["sep"].toDouble();
    design.fixedLength = in["perBore"].toDouble();
    design.numberOfYears = in["years"].toDouble();
    design.groundTemp = in["ground"].toDouble();
    design.thermalConductivity = in["k"].toDouble();
    design.thermalDiffusivity = in["alpha"].toDouble();
    design.flowRate = in["flow"].toDouble();
    design.useGFunction = in["gfun"].toInt() == 1;
    design.hybridPercent = JsonNumbers<2>(in["hybrid"]);
    design.peakOnly = JsonNumbers<2>(in["peakOnly"]);
    return design;
}

// Designs refused although a pair of inlets agrees: heating crossing 0 at a slope of some
// hundred degrees a degree just short of a band where the units cannot be rated, which the
// scan stepped over; passes that swing from every start without landing on the pair, one for
// a hundred passes, one back at an earlier pair after three. Each is solved at its length with
// the pair, each inlet given back within half the last place shown.
TEST(UnitsAndGroundAgree, DesignsWhoseUnitsAndGroundAgreeAreSolvedWithThatPair) {
    platform::testing::InstallExampleCatalogue();
    const std::vector<heatpumps::pump> models = heatpumps_test::ExampleModels();
    struct Case {
        std::string name;
        std::vector<double> lengths;  // ft a bore; none: the design's own
        std::array<double, 2> inlets;
        std::array<double, 2> within;  // to the places the inlets are known to
    };
    // 5.2 to 9.1 m a bore, and 30 ft.
    std::vector<double> everyLength;
    for (int tenths = 52; tenths <= 91; ++tenths) everyLength.push_back(tenths / 10.0 / 0.3048);
    everyLength.push_back(30);
    const Case cases[] = {
        {"heating-beside-a-band-a", {}, {58.6802, 12.2805}, {1e-4, 1e-4}},
        {"heating-beside-a-band-b", {}, {74.9667, 12.2723}, {1e-4, 2e-4}},
        {"swing-a", {}, {71.57, 26.4865}, {0.01, 1e-4}},
        {"swing-b-metric", {}, {77.80, 13.2433}, {0.01, 1e-4}},
        // Heating agrees at 12.79 to 13.00 F, the band's edge a few thousandths below.
        {"heating-refused-at-every-length", everyLength, {67.0917, 12.895}, {1e-4, 0.11}},
    };
    const QJsonArray kept = ReadJsonDocument("agreeing_inlets_refused").array();
    ASSERT_EQ(static_cast<size_t>(kept.size()), std::size(cases));
    for (qsizetype k = 0; k < kept.size(); ++k) {
        const Case& c = cases[k];
        const QJsonObject in = kept.at(k).toObject();
        ASSERT_EQ(in["name"].toString().toStdString(), c.name);
        const bool metric = in["metric"].toInt() == 1;
        const InletShown shown{.perDegreeF = metric ? 5.0 / 9 : 1.0, .places = 1};
        borehole_test::DesignInputs inputs = KeptCatalogueDesign(in);
        const std::vector<double> lengths =
            c.lengths.empty() ? std::vector{inputs.fixedLength} : c.lengths;
        for (const double length : lengths) {
            SCOPED_TRACE(c.name + " at " + std::to_string(length) + " ft");
            inputs.fixedLength = length;
            borehole_test::RandomDesign d(inputs, models);
            const FixedLengthOutcome outcome = d.sizing.SolveFixedLength(d.Rating(), shown);
            ASSERT_FALSE(outcome.failed);
            const std::array<double, 2> pair = d.design.inletTemp;
            for (int mode = 0; mode < 2; ++mode) {
                EXPECT_NEAR(pair[mode], c.inlets[mode], c.within[mode]) << mode;
                const std::optional<double> given =
                    d.sizing.InletGivenAt(mode, pair[mode], d.TotalLength(), d.Rating());
                ASSERT_TRUE(given);
                EXPECT_LE(std::abs(*given - pair[mode]), shown.HalfPlace()) << mode;
            }
        }
    }
}

// The same design at 10.08 ft a bore is refused for heating, and names 5.2 m, which carries
// the loads; the search passed it for 321.9 m where the scan stepped over its crossings.
TEST(UnitsAndGroundAgree, ARefusedDesignNamesTheLeastLengthWhoseUnitsAndGroundAgree) {
    platform::testing::InstallExampleCatalogue();
    const std::vector<heatpumps::pump> models = heatpumps_test::ExampleModels();
    const QJsonArray kept = ReadJsonDocument("agreeing_inlets_refused").array();
    borehole_test::DesignInputs inputs = KeptCatalogueDesign(kept.at(4).toObject());
    inputs.fixedLength = 10.08;
    borehole_test::RandomDesign d(inputs, models);
    const InletShown shown{.perDegreeF = 5.0 / 9, .places = 1};
    const FixedLengthOutcome outcome = d.sizing.SolveFixedLength(d.Rating(), shown);
    EXPECT_EQ(outcome.refused[0], NoInlet::kNone);
    EXPECT_EQ(outcome.refused[1], NoInlet::kUnratable);
    const std::optional<double> named =
        d.sizing.RefusedDesignLength(outcome, {.perFoot = 0.3048, .places = 1}, d.Rating());
    ASSERT_TRUE(named);
    EXPECT_NEAR(*named * 0.3048, 5.2, 1e-9);
}

// Designs kept refused although a pair of inlets agrees in both modes. `step_taken_for_a_bend`
// (9 x 2 bores, g-function, hybrid, shown in metric): cooling climbs steeply to a step of the
// rating down across 0 and crosses 0 again behind it; a step's search that left its sides wide
// apart, the scan stepped on at the pace before the climb, over the step and the crossing, to
// a band where the units cannot be rated (6.9 m). `rounds_stopping_beside_a_pair` (1 x 2 bores,
// line source): passes that creep to a heating inlet beside which cooling has no inlet. Each is
// solved at its own length with a pair that agrees in both modes; along the first design's
// lengths every 0.1 m from 6.0 to 8.0 m, those refused have no inlet of the refused mode beside
// the other where the solve left it, as a dense scan finds.
TEST(UnitsAndGroundAgree, DesignsBesideAgreeingPairsAreSolvedWithAPairThatAgrees) {
    struct Case {
        const char* name;
        double lengthABore;  // ft
        bool metric;
        std::optional<std::array<double, 2>> pair;  // deg F, within 0.05
    };
    std::vector<Case> cases = {
        {"step_taken_for_a_bend", 6.9 / 0.3048, true, std::array{144.4173, 41.3904}},
        {"step_taken_for_a_bend", 7.0 / 0.3048, true, std::array{145.4000, 43.7485}},
        {"rounds_stopping_beside_a_pair", 460.4, false, std::nullopt},
    };
    for (int tenths = 60; tenths <= 80; ++tenths) {
        cases.push_back({"step_taken_for_a_bend", tenths / 10.0 / 0.3048, true, std::nullopt});
    }
    int solved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " +
                     std::to_string(c.metric ? c.lengthABore * 0.3048 : c.lengthABore));
        const InletShown shown{.perDegreeF = c.metric ? 5.0 / 9 : 1.0, .places = 1};
        KeptDesign d(ReadDesignJson(c.name));
        const FixedLengthOutcome outcome = d.SolveAt(c.lengthABore, shown);
        if (outcome.failed) {
            EXPECT_FALSE(c.pair);
            for (int mode = 0; mode < 2; ++mode) {
                if (outcome.refused[mode] == NoInlet::kNone) continue;
                EXPECT_EQ(borehole_test::FirstAgreeingScanned(d, mode, outcome.settledInlets, 0.05,
                                                              shown.HalfPlace()),
                          std::nullopt)
                    << mode;
            }
            continue;
        }
        ++solved;
        const std::array<double, 2> pair = d.design.inletTemp;
        if (c.pair) {
            for (int mode = 0; mode < 2; ++mode) EXPECT_NEAR(pair[mode], (*c.pair)[mode], 0.05);
        }
        EXPECT_TRUE(borehole_test::PairAgreesScanned(d, pair, shown.HalfPlace()))
            << pair[0] << " / " << pair[1];
    }
    EXPECT_GE(solved, 3 + 12);
}

// `refused_beside_the_curve_pair` (10 x 2 bores at 6.26 ft, line source, ground 48.906 F,
// hybrid: heating share 65 %, both Peak boxes on): at 46.5 ft a bore the passes stop after two
// without a swing, cooling without an inlet, though 89.8113 / 48.6439 F agree in both modes on
// the curve of pairs along the heating inlets; on either side the passes swing and settle on
// that curve. At every shown place from 46.0 to 46.6 ft the design is solved at the agreeing
// pair nearest the ground along that curve, as dense scans find it.
TEST(UnitsAndGroundAgree, ADesignBesideThePairAlongTheHeatingInletsIsSolvedThere) {
    const std::map<int, std::array<double, 2>> known{{460, {91.2985, 48.9059}},
                                                     {462, {90.4521, 48.8429}},
                                                     {465, {89.8113, 48.6439}},
                                                     {466, {89.6085, 48.5841}}};
    const InletShown shown{};
    for (int tenths = 460; tenths <= 466; ++tenths) {
        const double lengthABore = tenths / 10.0;
        SCOPED_TRACE(lengthABore);
        KeptDesign d(ReadDesignJson("refused_beside_the_curve_pair"));
        const FixedLengthOutcome outcome = d.SolveAt(lengthABore, shown);
        ASSERT_FALSE(outcome.failed) << outcome.passes << " passes";
        const std::array<double, 2> pair = d.design.inletTemp;
        if (const auto at = known.find(tenths); at != known.end()) {
            for (int mode = 0; mode < 2; ++mode) EXPECT_NEAR(pair[mode], at->second[mode], 1e-3);
        }
        EXPECT_TRUE(borehole_test::PairAgreesScanned(d, pair, shown.HalfPlace()))
            << pair[0] << " / " << pair[1];
        EXPECT_EQ(borehole_test::NotNearestPairAlongHeatingInlets(d, pair, 0.05, shown.HalfPlace()),
                  std::nullopt);
    }
}

}  // namespace
}  // namespace borehole_tests
