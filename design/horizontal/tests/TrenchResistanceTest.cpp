// The trench resistance model against resistances worked out by hand from the cylinder-source
// G factor: the pipes and their images, and the mean over the real pipes.
#include <gtest/gtest.h>

#include <vector>

#include "calc/GroundResistances.h"
#include "design/horizontal/HorizontalDesign.h"
#include "design/horizontal/TrenchResistance.h"

namespace horizontal {
namespace {

// One year, peak in a 4-hour block: 395.1667, 30.1667 and 0.1667 days.
modCalculations::PulseArray FourHourPulses() {
    modCalculations::PulseArray times{};
    modCalculations::ComputePulseTimes({1, 1}, times, 1.0);
    return times;
}

TEST(TrenchResistance, PipesAndTheirImagesGiveTheHandWorkedResistances) {
    struct Case {
        const char* what;
        int16_t configuration;
        int16_t pipes;
        std::vector<PipePosition> positions;  // the real pipes, each followed by its image
        modCalculations::PulseArray resistance;
    };
    const Case cases[] = {
        // Self at the radius 0.055 ft: G 0.95562, 0.75645, 0.35401. Image at 12 ft: G 0.15931,
        // 0.00184 and 0 (the fit is negative). Over k = 0.75.
        {"one pipe at 6 ft, 1.32 in outside", kOneColumn, 1, {{0, 0}, {0, 12}},
         {0.055570, 0.534138, 0.472012}},
        // Four hours reach no neighbour a foot away: the peak pulse is the single pipe's.
        {"four pipes in two columns", kTwoColumns, 4,
         {{0, 0}, {0, 12}, {0, 1}, {0, 11}, {1, 0}, {1, 12}, {1, 1}, {1, 11}},
         {0.209071, 1.641165, 0.472012}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TrenchGeometry trench;
        trench.configuration = c.configuration;
        trench.pipesPerTrench = c.pipes;
        EXPECT_EQ(PipePositions(trench), c.positions);
        const auto r = TrenchGroundResistances(trench, FourHourPulses(), 0.62, 0.75);
        for (int pulse = 0; pulse < 3; ++pulse) EXPECT_NEAR(r[pulse], c.resistance[pulse], 1e-5);
    }
}

TEST(TrenchResistance, OffsetMovesEverySecondPipeAndItsImageSideways) {
    TrenchGeometry columns;
    columns.configuration = kTwoColumns;
    columns.pipesPerTrench = 4;
    columns.offset = true;
    const auto two = PipePositions(columns);
    EXPECT_DOUBLE_EQ(two[2].x, 0.5);
    EXPECT_DOUBLE_EQ(two[3].x, 0.5);
    EXPECT_DOUBLE_EQ(two[6].x, 1.5);
    EXPECT_DOUBLE_EQ(two[0].x, 0.0);

    TrenchGeometry single;
    single.pipesPerTrench = 3;
    single.offset = true;
    const auto one = PipePositions(single);
    EXPECT_DOUBLE_EQ(one[0].x, 0.0);
    EXPECT_DOUBLE_EQ(one[2].x, 1.0);  // the middle pipe, X away
    EXPECT_DOUBLE_EQ(one[4].x, 0.0);
}

TEST(TrenchResistance, MeanDepthAndSurfaceByConfiguration) {
    struct Case {
        int16_t configuration;
        int16_t pipes;
        double meanDepth;
        double surface;
    };
    for (const Case c : {Case{kOneColumn, 3, 5.0, 6.0}, Case{kTwoColumns, 4, 5.5, 6.0},
                         Case{kThreeColumns, 6, 5.5, 6.0}, Case{kVerticalSlinky, 1, 6.0, 6.0},
                         Case{kHorizontalSlinky, 1, 7.5, 7.5}}) {
        TrenchGeometry trench;
        trench.configuration = c.configuration;
        trench.pipesPerTrench = c.pipes;
        EXPECT_DOUBLE_EQ(MeanPipeDepth(trench), c.meanDepth) << c.configuration;
        EXPECT_DOUBLE_EQ(ReferenceDepth(trench), c.surface) << c.configuration;
    }
}

TEST(TrenchResistance, ATopPipeAtTheSurfaceSitsOnItsImageWhateverThePitch) {
    // Six pipes in one column at the least depth the trench inputs allow: the top pipe has no
    // cover. The depth as the inputs compute it and as the pipe stack adds up differ by a
    // rounding error for some pitches; both are the same trench.
    for (const double pitch : {1.0, 4.0, 6.0, 6.5, 12.0, 14.0}) {
        SCOPED_TRACE(pitch);
        TrenchGeometry trench;
        trench.pipesPerTrench = 6;
        trench.verticalSeparation = pitch;
        trench.depth = (6.0 - 1) * pitch / 12;
        const auto asEntered = TrenchGroundResistances(trench, FourHourPulses(), 0.62, 0.75);
        trench.depth = 5 * (pitch / 12);
        const auto stacked = TrenchGroundResistances(trench, FourHourPulses(), 0.62, 0.75);
        for (int pulse = 0; pulse < 3; ++pulse) {
            EXPECT_NEAR(asEntered[pulse], stacked[pulse], 1e-9) << pulse;
        }
    }
}

TEST(TrenchResistance, APeakInTheNightBlockLengthensEveryPulseByEightHours) {
    modCalculations::PulseArray day{}, night{};
    modCalculations::ComputePulseTimes({1, 1}, day, 1.0);
    modCalculations::ComputePulseTimes({1, 3}, night, 1.0);
    for (int p = 0; p < 3; ++p) EXPECT_NEAR(night[p] - day[p], 8.0 / 24, 1e-12);
}

}  // namespace
}  // namespace horizontal
