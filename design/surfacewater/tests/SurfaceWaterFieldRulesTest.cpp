// The rules of the surface-water boxes: a new design meets every one of them, and a box applies
// its rule in two moments, while the user types and when the box is left.
#include <gtest/gtest.h>

#include "design/surfacewater/SurfaceWaterFieldRules.h"

namespace surfacewater {
namespace {

TEST(SurfaceWaterFieldRulesTest, ANewDesignMeetsEveryRuleAndDerivesNothingNew) {
    SurfaceWaterDesign d;
    int16_t zoneCount = 0;
    for (const RuledField& field : RuledFields(d, zoneCount)) {
        const double value =
            std::visit([](auto* stored) { return static_cast<double>(*stored); }, field.value);
        EXPECT_TRUE(field.rule->Holds(value)) << value;
    }
    // The built-in soil is the average soil at its ground temperatures: a design starts from
    // what its soil inputs give.
    EXPECT_FALSE(DeriveSoilValues(d));
    EXPECT_FALSE(DerivePipeValues(d));
    EXPECT_FALSE(ClearExcludedHeaderRuns(d));
    EXPECT_FALSE(CheckedWaterLoopTemp(d, 0));
    EXPECT_FALSE(CheckedWaterLoopTemp(d, 1));
    EXPECT_EQ(d, SurfaceWaterDesign());
}

TEST(SurfaceWaterFieldRulesTest, ABoxKeepsAZeroUntilItIsLeft) {
    const struct {
        const FieldRule* rule;
        double typed;
        double whileTyping;
        double left;
    } cases[] = {
        {&kFlowRateRule, 0, 0, 3},
        {&kFlowRateRule, 250, 3, 3},
        {&kInletTempRules[1], 0, 0, 32},
        {&kInletTempRules[1], -1, 55, 55},
        {&kExtremeDayRules[0], SixteenBit(2.5), 2, 2},  // whole days, half to even
        {&kExtremeDayRules[0], 0, 0, 225},
        {&kExtremeDayRules[0], SixteenBit(1e-308), 0, 225},
        {&kExtremeDayRules[0], SixteenBit(-1e308), 225, 225},
        {&kParallelLoopsRule, SixteenBit(99999), 32767, 32767},
        {&kHeaderDepthRule, 1e308, 0, 0},   // no box keeps a depth past 1000 ft
        {&kHeaderLinesRules[1], 0.5, 0, 0},  // less than one branch line is none
    };
    for (const auto& c : cases) {
        double stored = WhileTyping(*c.rule, c.typed);
        EXPECT_EQ(stored, c.whileTyping) << c.typed;
        OnLeaving(*c.rule, stored);
        EXPECT_EQ(stored, c.left) << c.typed;
        // What a file gives the box is what the user leaves in it.
        EXPECT_EQ(c.rule->Applied(c.typed), c.left) << c.typed;
    }
}

}  // namespace
}  // namespace surfacewater
