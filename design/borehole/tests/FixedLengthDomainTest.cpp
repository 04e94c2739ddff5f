// The fixed-length solve over random designs with catalogue units, held against a dense scan of
// every inlet the boxes take: the inlet it finds for a mode is the agreeing inlet nearest the
// ground (no root passed, none taken past an unratable band), a design it refuses has none, and
// the answer does not depend on the inlets or ratings the design held before.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "design/borehole/BoreholeSizing.h"
#include "design/borehole/testing/DenseInletScan.h"
#include "design/borehole/testing/RandomDesign.h"
#include "heatpumps/testing/ExampleModels.h"
#include "loads/ZonePumpRating.h"
#include "platform/testing/ExampleCatalogue.h"
#include "runtime/UnitFactors.h"

namespace borehole {
namespace {

using borehole_test::Draw;
using borehole_test::FirstAgreeingScanned;
using borehole_test::PairAgreesScanned;
using borehole_test::RandomDesign;

std::vector<heatpumps::pump> ExampleModels() {
    platform::testing::InstallExampleCatalogue();
    return heatpumps_test::ExampleModels();
}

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

// A pair of inlets agreeing in every loaded mode as passes of dense scans find it: from the
// ground, each loaded mode in turn at its first agreeing inlet (FirstAgreeingScanned) with the
// other where the last pass left it, until a pair agrees or a mode has none; nothing then.
std::optional<std::array<double, 2>> PairScanned(RandomDesign& d, double step, double agreement,
                                                 int passes) {
    const std::array<bool, 2> loaded{d.design.results.systemFlowRate[0] > 0,
                                     d.design.results.systemFlowRate[1] > 0};
    const double ground = std::clamp(d.design.groundTemp, kLowestInlet, kHighestInlet);
    std::array<double, 2> pair{ground, ground};
    for (int pass = 0; pass < passes; ++pass) {
        for (int mode = 0; mode < 2; ++mode) {
            if (!loaded[mode]) continue;
            const std::optional<double> inlet =
                FirstAgreeingScanned(d, mode, pair, step, agreement, 1000);
            if (!inlet) return std::nullopt;
            pair[mode] = *inlet;
        }
        if (PairAgreesScanned(d, pair, agreement)) return pair;
    }
    return std::nullopt;
}

// The solve of one design held against dense scans: refused, it has no loaded mode refused
// unsettled, no refused mode with an inlet agreeing beside the other where the solve left it,
// and, where asked (`densePasses`), no pair that passes of dense scans find agreeing in every
// loaded mode; solved, each mode's inlet agrees, and lies in the first run of agreeing inlets
// from the ground beside the other (cooling only where heating has no load). The same design
// started from far inlets gives the same answer. Whether it was refused.
bool ExpectSolvedAsTheDenseScanFinds(const borehole_test::DesignInputs& inputs,
                                     const std::vector<heatpumps::pump>& models,
                                     const InletShown& shown, bool densePasses) {
    constexpr double kScanStep = 0.05;  // deg F
    RandomDesign d(inputs, models);
    SCOPED_TRACE(d.what);
    const FixedLengthOutcome outcome = d.sizing.SolveFixedLength(d.Rating(), shown);
    const std::array<double, 2> inlets = d.design.inletTemp;
    const std::array<bool, 2> loaded{d.design.results.systemFlowRate[0] > 0,
                                     d.design.results.systemFlowRate[1] > 0};

    RandomDesign far(inputs, models);
    far.design.inletTemp = {200, 2};
    far.RateAt({200, 2});
    far.sizing.CalculateUnitPower();
    const FixedLengthOutcome fromFar = far.sizing.SolveFixedLength(far.Rating(), shown);
    EXPECT_EQ(fromFar.refused, outcome.refused);
    for (int mode = 0; mode < 2; ++mode) {
        if (loaded[mode] && !outcome.failed) {
            EXPECT_NEAR(far.design.inletTemp[mode], inlets[mode], 1e-6);
        }
    }

    if (outcome.failed) {
        for (int mode = 0; mode < 2; ++mode) {
            if (!loaded[mode] || outcome.refused[mode] == NoInlet::kNone) continue;
            SCOPED_TRACE(mode);
            EXPECT_NE(outcome.refused[mode], NoInlet::kUnsettled);
            EXPECT_EQ(FirstAgreeingScanned(d, mode, outcome.settledInlets, kScanStep,
                                           shown.HalfPlace(), 1000),
                      std::nullopt);
        }
        if (densePasses && loaded[0] && loaded[1]) {
            const std::optional<std::array<double, 2>> pair =
                PairScanned(d, kScanStep, shown.HalfPlace(), 6);
            EXPECT_EQ(pair, std::nullopt) << (*pair)[0] << " / " << (*pair)[1];
        }
        return true;
    }
    for (int mode = 0; mode < 2; ++mode) {
        if (!loaded[mode]) continue;
        SCOPED_TRACE(mode);
        const double outwards = mode == 0 ? 1 : -1;
        const auto agreesAt = [&](double inlet, double slack = 0) {
            std::array<double, 2> stood = inlets;
            stood[mode] = inlet;
            d.design.inletTemp = stood;
            const std::optional<double> given =
                d.sizing.InletGivenAt(mode, inlet, d.TotalLength(), d.Rating());
            return given && std::abs(*given - inlet) <= shown.HalfPlace() + slack;
        };
        // A mode found at the first inlet of a run, the edge of the agreement, agrees there
        // as the other stood when it was found: within what the passes count as settled.
        EXPECT_TRUE(agreesAt(inlets[mode], 1e-3));
        // Cooling beside heating may lie past its nearest inlet there: a design loaded in both
        // modes stands at the pair nearest the ground along the heating inlets that agree
        // (NoDesignIsRefusedBesideAPairAlongTheHeatingInlets).
        if (mode == 0 && loaded[1]) continue;
        // The run the scan meets first holds the inlet found: from its first inlet to the
        // one found every inlet agrees. A run the scan steps over, narrower than its step,
        // may lie beside a band.
        const std::optional<double> first = FirstAgreeingScanned(
            d, mode, inlets, kScanStep, shown.HalfPlace(),
            std::abs(inlets[mode] - d.design.groundTemp) + kScanStep);
        if (!first || outwards * (inlets[mode] - *first) <= kScanStep) continue;
        for (double inlet = *first; outwards * (inlets[mode] - inlet) > 0;
             inlet += outwards * kScanStep / 4) {
            const bool agrees = agreesAt(inlet);
            EXPECT_TRUE(agrees) << inlet << " past the run from " << *first << " before "
                                << inlets[mode];
            if (!agrees) break;
        }
    }
    return false;
}

// The rule and units of the `n`th random design of a table: both loads windows' rules, feet and
// Celsius, each with each.
Draw TableDraw(int n) {
    return {.rule = n % 2 == 0 ? modLoads::ZoneUnitRater::Rule::kAverageBlock
                               : modLoads::ZoneUnitRater::Rule::kZoneManager,
            .tight = true};
}
bool TableMetric(int n) { return n % 4 >= 2; }
InletShown InletsShown(bool metric) {
    return {.perDegreeF = metric ? 5.0 / 9 : 1.0, .places = 1};
}

// The fixed-length solve of random tight designs with catalogue units, in feet and Celsius,
// by both loads windows' rules, held against dense scans of each mode
// (ExpectSolvedAsTheDenseScanFinds). Run in shards, for ctest to run side by side.
class AgreeingPairsTest : public ::testing::TestWithParam<int> {
public:
    static constexpr int kShards = 10;
    static constexpr int kDesignsAShard = 1000;
};

TEST_P(AgreeingPairsTest, NoDesignIsRefusedWhereTheUnitsAndTheGroundAgree) {
    const std::vector<heatpumps::pump> models = ExampleModels();
    std::mt19937 random(20261222 + GetParam());
    int solved = 0;
    int refused = 0;
    for (int n = 0; n < kDesignsAShard; ++n) {
        const bool metric = TableMetric(n);
        const borehole_test::DesignInputs inputs =
            borehole_test::DrawInputs(random, models, TableDraw(n));
        SCOPED_TRACE(std::to_string(n) + (metric ? ", metric" : ""));
        if (ExpectSolvedAsTheDenseScanFinds(inputs, models, InletsShown(metric), false)) {
            ++refused;
        } else {
            ++solved;
        }
    }
    std::cout << solved << " solved, " << refused << " refused\n";
    EXPECT_GT(solved, kDesignsAShard / 50);
}

// Random tight designs refused at their own length, rated at the lengths every shown place
// around the least length that carries their loads, where the refusal turns into a solve and
// steps of the rating and pairs the passes go through meet: each held against dense scans of
// each mode and of passes (ExpectSolvedAsTheDenseScanFinds). Feet and metres, both loads
// windows' rules. In the same shards.
TEST_P(AgreeingPairsTest, NoDesignIsRefusedAroundTheLengthItsRefusalNames) {
    constexpr int kRefusedDesigns = 5;
    constexpr int kPlacesEachSide = 4;
    const std::vector<heatpumps::pump> models = ExampleModels();
    std::mt19937 random(20261230 + GetParam());
    int designs = 0;
    int refused = 0;
    int solved = 0;
    for (int n = 0; designs < kRefusedDesigns && n < 50 * kRefusedDesigns; ++n) {
        const bool metric = TableMetric(n);
        borehole_test::DesignInputs inputs =
            borehole_test::DrawInputs(random, models, TableDraw(n));
        const BoreLengthShown lengthShown{.perFoot = metric ? 0.3048 : 1.0, .places = 1};
        RandomDesign d(inputs, models);
        const FixedLengthOutcome outcome =
            d.sizing.SolveFixedLength(d.Rating(), InletsShown(metric));
        const std::optional<double> named =
            d.sizing.RefusedDesignLength(outcome, lengthShown, d.Rating());
        if (!named || !(*named > 0)) continue;
        ++designs;
        const long long places = std::llround(*named * lengthShown.perFoot * 10);
        for (long long place = places - kPlacesEachSide; place <= places + kPlacesEachSide;
             ++place) {
            if (place <= 0) continue;
            inputs.fixedLength = static_cast<double>(place) / 10 / lengthShown.perFoot;
            SCOPED_TRACE(std::to_string(n) + " at " +
                         std::to_string(static_cast<double>(place) / 10) +
                         (metric ? " m" : " ft"));
            if (ExpectSolvedAsTheDenseScanFinds(inputs, models, InletsShown(metric), true)) {
                ++refused;
            } else {
                ++solved;
            }
        }
    }
    std::cout << designs << " designs, " << solved << " solved, " << refused << " refused\n";
    // Short of the length named a design may find its inlets yet change the ground too much.
    EXPECT_EQ(designs, kRefusedDesigns);
    EXPECT_GT(solved, 0);
}

// Random tight designs loaded in both modes, with hybrid shares of either or both and the Peak
// boxes drawn, in feet and Celsius, by both loads windows' rules, refused at their own length,
// rated at the lengths every shown place just short of the length their refusal names, where
// the refusal turns into a solve: held against dense scans along the heating inlets that agree,
// none is refused where they find a pair agreeing in both modes, and each is solved at the pair
// nearest the ground along them. In the same shards.
TEST_P(AgreeingPairsTest, NoDesignIsRefusedBesideAPairAlongTheHeatingInlets) {
    constexpr int kRefusedDesigns = 3;
    constexpr int kPlacesShort = 3;
    constexpr double kScanStep = 0.1;  // deg F
    const std::vector<heatpumps::pump> models = ExampleModels();
    std::mt19937 random(20270101 + GetParam());
    int designs = 0;
    int solved = 0;
    int refused = 0;
    for (int n = 0; designs < kRefusedDesigns && n < 20 * kRefusedDesigns; ++n) {
        const bool metric = TableMetric(n);
        Draw draw = TableDraw(n);
        draw.hybridShares = true;
        borehole_test::DesignInputs inputs = borehole_test::DrawInputs(random, models, draw);
        const InletShown shown = InletsShown(metric);
        const BoreLengthShown lengthShown{.perFoot = metric ? 0.3048 : 1.0, .places = 1};
        std::optional<double> named;
        {
            RandomDesign d(inputs, models);
            const FixedLengthOutcome outcome = d.sizing.SolveFixedLength(d.Rating(), shown);
            named = d.sizing.RefusedDesignLength(outcome, lengthShown, d.Rating());
        }
        if (!named || !(*named > 0)) continue;
        ++designs;
        const long long places = std::llround(*named * lengthShown.perFoot * 10);
        for (long long place = places - kPlacesShort; place <= places; ++place) {
            inputs.fixedLength = static_cast<double>(place) / 10 / lengthShown.perFoot;
            RandomDesign d(inputs, models);
            SCOPED_TRACE(std::to_string(n) + ", " + d.what + (metric ? ", metric" : ""));
            const FixedLengthOutcome outcome = d.sizing.SolveFixedLength(d.Rating(), shown);
            const std::array<double, 2> pair = d.design.inletTemp;
            const auto& flow = d.design.results.systemFlowRate;
            ASSERT_TRUE(flow[0] > 0 && flow[1] > 0);
            if (outcome.failed) {
                ++refused;
                const std::optional<std::array<double, 2>> scanned =
                    borehole_test::PairAlongHeatingInletsScanned(d, kScanStep, kScanStep,
                                                                 shown.HalfPlace());
                EXPECT_EQ(scanned, std::nullopt) << (*scanned)[0] << " / " << (*scanned)[1];
                continue;
            }
            ++solved;
            EXPECT_TRUE(borehole_test::PairAgreesScanned(d, pair, shown.HalfPlace()))
                << pair[0] << " / " << pair[1];
            EXPECT_EQ(borehole_test::NotNearestPairAlongHeatingInlets(d, pair, kScanStep,
                                                                      shown.HalfPlace()),
                      std::nullopt);
        }
    }
    std::cout << designs << " designs, " << solved << " solved, " << refused << " refused\n";
    EXPECT_EQ(designs, kRefusedDesigns);
}

INSTANTIATE_TEST_SUITE_P(Shards, AgreeingPairsTest,
                         ::testing::Range(0, AgreeingPairsTest::kShards));

// Whether the whole solve at `boreLength` ft a bore, the design drawn again from `seed`,
// refuses nothing and changes the ground within the limit: the length typed back.
bool HoldsAt(std::mt19937 seed, const std::vector<heatpumps::pump>& models, const Draw& draw,
             double boreLength) {
    RandomDesign d(seed, models, draw);
    d.design.fixedLength = boreLength;
    if (d.sizing.SolveFixedLength(d.Rating()).failed) return false;
    for (const double change : d.design.results.temperaturePenalty) {
        if (std::abs(change) > BoreholeSizing::kPenaltyLimit) return false;
    }
    return true;
}

// The length the change-limit message names, on random designs past the limit with catalogue
// or typed-in units, both methods, in feet and metres, and the length a refused design's
// message names: typed back it holds the change (and finds every inlet), one shown place
// shorter it does not; where it names none, the longest bore does not hold.
TEST(FixedLengthDomain, TheLengthNamedIsTheLeastThatHoldsTheChange) {
    const std::vector<heatpumps::pump> models = ExampleModels();
    std::mt19937 random(20261216);
    std::array<int, 2> named{};
    int none = 0;
    int carried = 0;
    for (int n = 0; n < 150; ++n) {
        const Draw draw{.rule = n % 2 == 0 ? modLoads::ZoneUnitRater::Rule::kAverageBlock
                                           : modLoads::ZoneUnitRater::Rule::kZoneManager,
                        .tight = true,
                        .typedIn = n % 5 == 4};
        const bool metric = n % 3 == 2;
        const BoreLengthShown shown{.perFoot = metric ? 0.3048 : 1.0, .places = 1};
        const std::mt19937 seed = random;
        RandomDesign d(random, models, draw);
        SCOPED_TRACE(d.what + (metric ? ", metric" : ""));
        const FixedLengthOutcome outcome = d.sizing.SolveFixedLength(d.Rating());
        const std::vector<std::array<double, 4>> solved = d.ZoneRatings();
        const SizingResults solvedResults = d.design.results;
        const std::optional<ChangeBeyondLimit> beyond =
            d.sizing.FixedLengthChangeBeyondLimit(outcome, shown, d.Rating());
        const std::optional<double> carrying =
            d.sizing.RefusedDesignLength(outcome, shown, d.Rating());
        EXPECT_FALSE(beyond && carrying);
        // The searches leave the zones, and what the design took from them, as its own solve.
        EXPECT_EQ(d.ZoneRatings(), solved);
        EXPECT_EQ(d.design.results.peakDemand, solvedResults.peakDemand);
        EXPECT_EQ(d.design.results.pumpCOP, solvedResults.pumpCOP);
        if (carrying && *carrying > 0) {
            ++carried;
            const double lengthShown = *carrying * shown.perFoot;
            EXPECT_TRUE(HoldsAt(seed, models, draw, *carrying)) << lengthShown;
            EXPECT_FALSE(HoldsAt(seed, models, draw, *carrying - 0.1 / shown.perFoot))
                << lengthShown;
        }
        if (!beyond) continue;
        const double held = beyond->heldBoreLength;
        if (!(held > 0)) {
            ++none;
            EXPECT_FALSE(HoldsAt(seed, models, draw, 10000));
            continue;
        }
        ++named[beyond->mode];
        const double lengthShown = held * shown.perFoot;
        EXPECT_NEAR(lengthShown, std::round(lengthShown * 10) / 10, 1e-9);
        EXPECT_TRUE(HoldsAt(seed, models, draw, held)) << lengthShown;
        EXPECT_FALSE(HoldsAt(seed, models, draw, held - 0.1 / shown.perFoot)) << lengthShown;
    }
    std::cout << named[0] << " cooling, " << named[1] << " heating named, " << none << " none, "
              << carried << " refused designs carried\n";
    // Most such designs are refused, whose message names the length that carries the loads.
    EXPECT_GT(named[0], 0);
    EXPECT_GT(named[1], 0);
    EXPECT_GT(carried, 50);
}

// A rating that refuses where the test makes it: in bands of a mode's inlets, in heating where
// a loaded unit would give out no more heat than its power (COP at or below 1), and with the
// units' power in a mode stepped past an inlet, so that the difference jumps there.
struct Bands {
    std::array<std::vector<std::pair<double, double>>, 2> refused;
    bool copAboveOne = false;
    int jumpMode = 0;
    std::optional<double> jumpPast;
    double jumpFactor = 1;
};

RateUnitsAt BandedRating(RandomDesign& d, const Bands& bands) {
    return [&d, bands](int, const std::array<double, 2>& inletTemp) -> std::optional<int> {
        for (int mode = 0; mode < 2; ++mode) {
            for (const auto& [low, high] : bands.refused[mode]) {
                if (inletTemp[mode] >= low && inletTemp[mode] <= high) return mode;
            }
        }
        std::vector<MiniPump> before;
        for (const Zone& zone : d.window.zones) before.push_back(*zone.pump());
        if (const std::optional<int> unrated = d.RateAt(inletTemp)) return unrated;
        for (const Zone& zone : d.window.zones) {
            const MiniPump& unit = *zone.pump();
            if (!bands.copAboveOne || !(modLoads::PeakBlockLoad(zone, 1) > 0) ||
                unit.capacity(1) > unit.watts(1) * runtime::kKBtuPerHourPerKilowatt) {
                continue;
            }
            for (size_t z = 0; z < d.window.zones.size(); ++z) {
                *d.window.zones[z].pump() = before[z];
            }
            return 1;
        }
        const double outwards = bands.jumpMode == 0 ? 1 : -1;
        if (bands.jumpPast && outwards * (inletTemp[bands.jumpMode] - *bands.jumpPast) > 0) {
            for (Zone& zone : d.window.zones) {
                MiniPump& unit = *zone.pump();
                unit.setWatts(bands.jumpMode, unit.watts(bands.jumpMode) * bands.jumpFactor);
            }
        }
        return std::nullopt;
    };
}

// The agreeing inlet of `mode` nearest the ground as a scan `step` apart finds it, the other
// mode standing where `stood` puts it: an inlet the fixed length gives back within what the
// label shows, or a change of sign between two inlets that rate, bisected to such a point (not
// a jump, not a band). Scanned up
// to `upTo` (deg F outward of the ground) at most.
std::optional<double> AgreeingScanned(RandomDesign& d, const RateUnitsAt& rating, int mode,
                                      std::array<double, 2> stood, double step, double upTo) {
    const double ground = std::clamp(d.design.groundTemp, kLowestInlet, kHighestInlet);
    const double outwards = mode == 0 ? 1 : -1;
    const double edge = mode == 0 ? kHighestInlet : kLowestInlet;
    const auto beyond = [&](double t) -> std::optional<double> {
        stood[mode] = t;
        if (rating(mode, stood)) return std::nullopt;
        // Rated: the loop conditions follow without rating again.
        d.design.inletTemp = stood;
        const std::optional<double> given = d.sizing.InletGivenAt(mode, t, d.TotalLength(), {});
        return outwards * (*given - t);
    };
    std::optional<std::pair<double, double>> last;
    for (double t = ground;; t += outwards * step) {
        if (outwards * (t - edge) > 0) t = edge;
        const std::optional<double> at = beyond(t);
        if (!at) {
            last.reset();
        } else if (std::abs(*at) <= InletShown{}.HalfPlace()) {
            // A run of agreeing inlets, which need not cross 0.
            return t;
        } else {
            if (last && (last->second > 0) != (*at > 0)) {
                std::pair<double, double> near = *last;
                std::pair<double, double> far{t, *at};
                bool band = false;
                while (std::abs(far.first - near.first) > 1e-7) {
                    const double middle = (near.first + far.first) / 2;
                    const std::optional<double> value = beyond(middle);
                    if (!value) {
                        band = true;
                        break;
                    }
                    ((*value > 0) == (near.second > 0) ? near : far) = {middle, *value};
                }
                for (const auto& end : {near, far}) {
                    if (!band && std::abs(*beyond(end.first)) <= InletShown{}.HalfPlace()) {
                        return end.first;
                    }
                }
            }
            last = {t, *at};
        }
        if (t == edge || std::abs(t - ground) > upTo) return std::nullopt;
    }
}

// The solve where the units cannot be rated in bands, held against a dense scan: a band just
// past or just short of a mode's agreeing inlet leaves it that inlet; with heating refused at a
// COP of 1 or below, and with a jump of the difference across 0, the inlet of a mode loaded
// alone is the agreeing one nearest the ground, a design loaded in both stands at a pair that
// agrees in both, and a refused design names every loaded mode that has none where the other
// stood, and only those. Both loads windows' rules.
TEST(FixedLengthDomain, NoAgreeingInletIsLostBesideABandOrTakenAtAJump) {
    const std::vector<heatpumps::pump> models = ExampleModels();
    constexpr double kScanStep = 0.05;  // deg F
    std::mt19937 random(20261217);
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    std::array<int, 4> kinds{};
    int refused = 0;
    for (int n = 0; n < 48; ++n) {
        const Draw draw{.rule = n % 2 == 0 ? modLoads::ZoneUnitRater::Rule::kAverageBlock
                                           : modLoads::ZoneUnitRater::Rule::kZoneManager};
        const std::mt19937 seed = random;
        RandomDesign plain(random, models, draw);
        const FixedLengthOutcome plainOutcome = plain.sizing.SolveFixedLength(plain.Rating());
        const std::array<double, 2> plainInlet = plain.design.inletTemp;
        std::array<bool, 2> loaded{plain.design.results.systemFlowRate[0] > 0,
                                   plain.design.results.systemFlowRate[1] > 0};

        std::mt19937 again = seed;
        RandomDesign d(again, models, draw);
        const int kind = n / 2 % 4;
        const int mode = loaded[0] && (!loaded[1] || uniform(0, 1) < 0.5) ? 0 : 1;
        const double outwards = mode == 0 ? 1 : -1;
        // Where the plain design has an inlet, the band or the jump goes beside it.
        const double near = plainOutcome.failed ? d.design.groundTemp + outwards * uniform(2, 40)
                                                : plainInlet[mode];
        const double gap = uniform(0.12, 0.6);
        const double width = uniform(1, 30);
        const auto band = [](double from, double to) {
            return std::pair{std::min(from, to), std::max(from, to)};
        };
        // A band short of the inlet stops short of the ground, so that both start alike.
        const double shortOf = std::min(width, std::abs(near - d.design.groundTemp) - gap - 0.5);
        Bands bands;
        std::string what = d.what + ", mode " + std::to_string(mode);
        if (kind == 0) {
            bands.refused[mode].push_back(
                band(near + outwards * gap, near + outwards * (gap + width)));
            what += ", band just past";
        } else if (kind == 1 && shortOf > 0.5) {
            bands.refused[mode].push_back(
                band(near - outwards * gap, near - outwards * (gap + shortOf)));
            what += ", band just short";
        } else if (kind == 2) {
            bands.copAboveOne = true;
            what += ", COP above 1";
        } else if (kind == 3) {
            bands.jumpMode = mode;
            bands.jumpPast = near - outwards * gap;
            bands.jumpFactor = uniform(0, 1) < 0.5 ? 0.4 : 2.5;
            what += ", jump";
        }
        SCOPED_TRACE(what);
        const RateUnitsAt rating = BandedRating(d, bands);
        const FixedLengthOutcome outcome = d.sizing.SolveFixedLength(rating);
        ++kinds[kind];
        // A band beside the agreeing inlet of a design loaded in one mode leaves it that inlet
        // (two modes may agree at more than one pair, which a band may choose between).
        if (kind < 2 && !plainOutcome.failed && loaded[0] != loaded[1]) {
            EXPECT_FALSE(outcome.failed);
            EXPECT_NEAR(d.design.inletTemp[mode], plainInlet[mode], 1e-4);
        }
        if (outcome.failed) ++refused;
        // A design solved in both modes stands at a pair that agrees in both, which may lie
        // along the heating inlets that agree, past a mode's nearest inlet beside the other.
        if (!outcome.failed && loaded[0] && loaded[1]) {
            const std::array<double, 2> pair = d.design.inletTemp;
            for (int m = 0; m < 2; ++m) {
                d.design.inletTemp = pair;
                const std::optional<double> given =
                    d.sizing.InletGivenAt(m, pair[m], d.TotalLength(), rating);
                ASSERT_TRUE(given) << m;
                EXPECT_LE(std::abs(*given - pair[m]), InletShown{}.HalfPlace()) << m;
            }
            continue;
        }
        for (int m = 0; m < 2; ++m) {
            if (!loaded[m] || outcome.refused[m] == NoInlet::kUnsettled ||
                outcome.refused[m] == NoInlet::kNoSolution) {
                continue;
            }
            SCOPED_TRACE(m);
            const bool has = outcome.refused[m] == NoInlet::kNone;
            const double found = outcome.settledInlets[m];
            const double ground = std::clamp(d.design.groundTemp, kLowestInlet, kHighestInlet);
            const std::optional<double> scanned =
                AgreeingScanned(d, rating, m, outcome.settledInlets, kScanStep,
                                has ? std::abs(found - ground) + 1 : 1000);
            EXPECT_EQ(scanned.has_value(), has) << found << " " << scanned.value_or(-1);
            if (has && scanned) {
                EXPECT_NEAR(found, *scanned, kScanStep);
            }
        }
    }
    std::cout << refused << " refused\n";
    EXPECT_GT(refused, 2);
    EXPECT_LT(refused, 40);
}

// Units that cannot be rated at any inlet on heating's side refuse heating alone, and the
// design shows no capacity, demand or COP of theirs, whatever they were rated at before.
TEST(FixedLengthDomain, UnitsUnratableOnAModesSideRefuseItAloneAndShowNoRating) {
    const std::vector<heatpumps::pump> models = ExampleModels();
    std::mt19937 random(20261218);
    Bands bands;
    bands.refused[1] = {{kLowestInlet, kHighestInlet}};
    int tried = 0;
    for (int n = 0; n < 12; ++n) {
        const std::mt19937 seed = random;
        RandomDesign d(random, models);
        const auto& peak = d.design.results.peakLoad;
        if (!(peak[0] > 0 && peak[1] > 0)) continue;
        ++tried;
        SCOPED_TRACE(d.what);
        for (const std::array<double, 2> before : {std::array{85.0, 50.0}, {100.0, 30.0}}) {
            std::mt19937 again = seed;
            RandomDesign e(again, models);
            e.RateAt(before);
            e.design.inletTemp = before;
            e.sizing.CalculateUnitPower();
            const FixedLengthOutcome outcome = e.sizing.SolveFixedLength(BandedRating(e, bands));
            EXPECT_EQ(outcome.refused[0], NoInlet::kNone);
            EXPECT_EQ(outcome.refused[1], NoInlet::kUnratable);
            EXPECT_FALSE(outcome.ratedAtStart);
            const SizingResults& r = e.design.results;
            EXPECT_EQ(r.pumpCOP, (std::array<double, 2>{}));
            EXPECT_EQ(r.peakDemand, (std::array<double, 2>{}));
            EXPECT_EQ(e.state.totalCapacity, (std::array<double, 2>{}));
        }
    }
    EXPECT_GT(tried, 2);
}

// Heating units whose power steps with the cooling inlet, past the cooling inlet the plain
// design agrees at: each mode's inlet then moves with the other's, and the passes swing
// between states. A swing whose pairs of inlets include one that agrees in both modes settles
// on it, though the passes went through it long before their last two; a design is refused
// unsettled only where no pair agrees.
TEST(FixedLengthDomain, PassesThatSwingSettleOnAPairThatAgrees) {
    const std::vector<heatpumps::pump> models = ExampleModels();
    struct Case {
        const char* what;
        int states;  // how many pairs the passes go round
        // The heating power's factor at a cooling inlet this far past the plain one, deg F.
        std::function<double(double)> factor;
    };
    const Case cases[] = {
        {"less power past", 2, [](double past) { return past > 0 ? 0.97 : 1.0; }},
        {"more power past", 2, [](double past) { return past > 0 ? 1.03 : 1.0; }},
        // Of the three pairs, only the one at the first step agrees: passes run to the limit
        // would end on the other two.
        {"more, as plain, then much more", 3,
         [](double past) { return past < 0.02 ? 1.03 : past < 0.05 ? 1.0 : 1.12; }},
    };
    std::array<int, 4> swung{};
    std::mt19937 random(20261219);
    for (int n = 0; n < 160; ++n) {
        const std::mt19937 seed = random;
        RandomDesign plain(random, models);
        if (plain.sizing.SolveFixedLength(plain.Rating()).failed) continue;
        const std::array<double, 2> agreed = plain.design.inletTemp;
        const auto& flow = plain.design.results.systemFlowRate;
        if (!(flow[0] > 0 && flow[1] > 0)) continue;
        for (const Case& c : cases) {
            std::mt19937 again = seed;
            RandomDesign d(again, models);
            const RateUnitsAt rating = [&d, &c, agreed](int, const std::array<double, 2>& inletTemp)
                -> std::optional<int> {
                if (const std::optional<int> unrated = d.RateAt(inletTemp)) return unrated;
                const double factor = c.factor(inletTemp[0] - agreed[0]);
                for (Zone& zone : d.window.zones) {
                    zone.pump()->setWatts(1, zone.pump()->watts(1) * factor);
                }
                return std::nullopt;
            };
            const FixedLengthOutcome outcome = d.sizing.SolveFixedLength(rating);
            if (!outcome.swung) continue;
            ++swung[c.states];
            SCOPED_TRACE(d.what + ", " + c.what);
            EXPECT_FALSE(outcome.failed);
            // Rated at the pair, each mode's inlet comes back within what its label shows.
            const std::array<double, 2> pair = d.design.inletTemp;
            for (int mode = 0; mode < 2; ++mode) {
                const std::optional<double> given =
                    d.sizing.InletGivenAt(mode, pair[mode], d.TotalLength(), rating);
                ASSERT_TRUE(given);
                EXPECT_LE(std::abs(*given - pair[mode]), InletShown{}.HalfPlace()) << mode;
            }
        }
    }
    EXPECT_GT(swung[2], 0);
    EXPECT_GT(swung[3], 0);
}

}  // namespace
}  // namespace borehole
