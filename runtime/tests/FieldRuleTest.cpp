#include "runtime/FieldRule.h"

#include <gtest/gtest.h>

#include <limits>

#include "runtime/RunTimeError.h"

namespace runtime {
namespace {

// A box of 0..212 that resets to 62, takes 32 for a 0 left in it, and a whole-number box of
// 1..100 that resets to 10.
constexpr FieldRule kGround{0, 212, 62, 32};
constexpr FieldRule kCount{1, 100, 10, {}, true};

TEST(FieldRuleTest, AppliesTheBoxRuleToEveryEdgeValue) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const FieldRule* rule;
        double read;
        double kept;
    } cases[] = {
        {&kGround, 50, 50},     {&kGround, 212, 212}, {&kGround, 0, 32},
        {&kGround, -1, 62},     {&kGround, 1e308, 62}, {&kGround, 1e-308, 1e-308},
        {&kGround, nan, 62},    {&kGround, -inf, 62},
        {&kCount, 2.5, 2},      {&kCount, 3.5, 4},    {&kCount, 0, 10},
        {&kCount, 0.6, 10},     {&kCount, 100.4, 10}, {&kCount, 1e308, 10},
    };
    for (const auto& c : cases) {
        double value = c.read;
        const bool changed = ApplyFieldRule(*c.rule, value);
        EXPECT_EQ(value, c.kept) << c.read;
        EXPECT_EQ(changed, !(c.read == c.kept)) << c.read;
        EXPECT_EQ(c.rule->Holds(c.read), c.read == c.kept) << c.read;
    }
}

TEST(FieldRuleTest, SixteenBitFieldsTakeTheSameRule) {
    int16_t rows = -1;
    EXPECT_TRUE(ApplyFieldRule(kCount, rows));
    EXPECT_EQ(rows, 10);
    EXPECT_FALSE(ApplyFieldRule(kCount, rows));
}

TEST(FieldRuleTest, AnUnreadableValueNamesTheFileTheLineAndTheValue) {
    try {
        RaiseInvalidFileValue("Design.bhd", 17, "-1");
        FAIL();
    } catch (const RunTimeError& error) {
        EXPECT_EQ(error.number(), kInvalidFileValue);
        EXPECT_EQ(error.warningText(),
                  "The file \"Design.bhd\" cannot be read: line 17 holds \"-1\". - 380");
    }
}

}  // namespace
}  // namespace runtime
