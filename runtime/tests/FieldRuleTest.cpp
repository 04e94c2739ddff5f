#include "runtime/FieldRule.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "runtime/Format.h"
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

// A conductivity box: 0..1000, reset 1.3, a 0 left in it 1.3, nothing below 0.01; and a power
// box that keeps a 0, nothing below 0.001.
constexpr FieldRule kConductivity = FieldRule{0, 1000, 1.3, 1.3}.Least(0.01);
constexpr FieldRule kPower = FieldRule{0, 10000, 0}.Least(0.001);

TEST(FieldRuleTest, AValueNearerZeroThanTheLeastValueIsTheZeroTheBoxShows) {
    const struct {
        const FieldRule* rule;
        double read;
        double kept;
    } cases[] = {
        {&kConductivity, 1e-308, 1.3},   {&kConductivity, -1e-308, 1.3},
        {&kConductivity, 0.0099, 1.3},   {&kConductivity, 0.01, 0.01},
        {&kConductivity, 0, 1.3},        {&kConductivity, 2.5, 2.5},
        {&kConductivity, 1e308, 1.3},
        {&kPower, 1e-308, 0},            {&kPower, 0.0009, 0},
        {&kPower, 0.001, 0.001},         {&kPower, -1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.rule->Applied(c.read), c.kept) << c.read;
        EXPECT_EQ(c.rule->Holds(c.read), c.read == c.kept) << c.read;
    }
}

// A box's least value is what it shows: a value acts as 0 only where every display of the box
// (its English and its metric one) shows it as 0. A value one display shows stays, however
// little the other shows of it: 0.15 ft is 0.0 m but "0.2" ft.
TEST(FieldRuleTest, AValueActsAsZeroOnlyWhereEveryDisplayShowsZero) {
    const struct {
        FieldRule rule;
        const char* pattern;
        double metricPerStored;  // 0: one display
        const char* metricPattern;
        double least;
    } cases[] = {
        {FieldRule{0, 1000, 0}.ShownTo(1), "###0.0", 0, "", 0.05},
        {FieldRule{0, 1000, 0}.ShownTo(3), "###0.000", 0, "", 0.0005},
        {FieldRule{0, 1000, 0}.ShownTo(0), "#0", 0, "", 0.5},
        // a smaller least value of the quantity gives way
        {FieldRule{0, 1000, 0}.Least(0.001).ShownTo(2), "###0.00", 0, "", 0.005},
        // metric displays that show more: litres per gallon, millimetres per inch
        {FieldRule{0, 1000, 0}.ShownTo(1, 1, 3.785), "###0.0", 3.785, "###0.0", 0.05 / 3.785},
        {FieldRule{0, 1000, 0}.ShownTo(2, 1, 25.4), "###0.00", 25.4, "###0.0", 0.05 / 25.4},
        // metric displays that show less: m K/W, kW, m, whole m
        {FieldRule{0, 1000, 0}.ShownTo(3, 3, 0.5777892), "###0.000", 0.5777892, "###0.000", 0.0005},
        {FieldRule{0, 1000, 0}.ShownTo(1, 1, 0.2931), "###0.0", 0.2931, "###0.0", 0.05},
        {FieldRule{0, 1000, 0}.ShownTo(1, 1, 0.3048), "###0.0", 0.3048, "###0.0", 0.05},
        {FieldRule{0, 1000, 300, 300}.ShownTo(0, 0, 0.3048), "###0", 0.3048, "###0", 0.5},
        // a power stored in kW and shown in hp and kW
        {FieldRule{0, 1000, 0}.ShownTo({{1, 1 / 0.74571}, {1}}), "###0.0", 1, "###0.0",
         0.05 * 0.74571},
    };
    const auto showsZero = [](double value, const char* pattern) {
        return Format(value, pattern).find_first_not_of("0.") == std::string::npos;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_NEAR(c.rule.least, c.least, c.least * 1e-9);
        const double zero = c.rule.Applied(0);
        for (const double value : {c.least * 1.001, c.least * 3, c.least * 0.999}) {
            const bool kept = value >= c.least;
            EXPECT_EQ(c.rule.Applied(value), kept ? value : zero) << value;
            if (kept) continue;
            // Only a value that shows as 0 wherever it is shown acts as 0.
            EXPECT_TRUE(showsZero(value, c.pattern)) << value;
            if (c.metricPerStored != 0) {
                EXPECT_TRUE(showsZero(value * c.metricPerStored, c.metricPattern)) << value;
            }
        }
    }
    // A value at half a display's last place shows there, after any conversion: 0.05 hp.
    const FieldRule pump = FieldRule{0, 1000, 0}.ShownTo({{1, 1 / 0.74571}, {1}});
    EXPECT_EQ(pump.Applied(0.05 * 0.74571), 0.05 * 0.74571);
}

TEST(FieldRuleTest, AResultNoBoxCanShowIsNamedWithWhatTheBoxShows) {
    const FieldRule length{-1e9, 1e9, 0};
    EXPECT_NO_THROW(CheckShowable(length, 1e9, "borehole length (heating)"));
    const struct {
        double value;
        const char* shown;
    } cases[] = {{2.5e12, "2500000000000"}, {std::numeric_limits<double>::quiet_NaN(), "no number"}};
    for (const auto& c : cases) {
        try {
            CheckShowable(length, c.value, "borehole length (heating)");
            ADD_FAILURE() << c.value;
        } catch (const RunTimeError& error) {
            EXPECT_EQ(error.number(), kOverflow);
            EXPECT_EQ(error.description(),
                      std::string("Overflow: the borehole length (heating) comes to ") + c.shown +
                          ", and its box shows a number from -1000000000 to 1000000000");
        }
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

TEST(FieldRuleTest, ARefusedValueNamesItsFieldAndWhatTheFieldTakes) {
    const struct {
        FieldRule rule;
        const char* takes;
    } cases[] = {
        {FieldRule{1, 32767, 1, {}, true}.Named("comment count"),
         "; the comment count takes a whole number from 1 to 32767."},
        {kConductivity.Named("soil conductivity"),
         "; the soil conductivity takes a number from 0 to 1000 (0 or at least 0.01)."},
        {FieldRule{-32768, 32767, 0, {}, true},
         "; it takes a whole number from -32768 to 32767."},
    };
    for (const auto& c : cases) {
        try {
            RaiseInvalidFileValue("Design.bhd", 17, "-1", &c.rule);
            ADD_FAILURE();
        } catch (const RunTimeError& error) {
            EXPECT_EQ(error.number(), kInvalidFileValue);
            EXPECT_EQ(error.description(),
                      std::string("The file \"Design.bhd\" cannot be read: line 17 holds \"-1\"") +
                          c.takes);
        }
    }
}

}  // namespace
}  // namespace runtime
