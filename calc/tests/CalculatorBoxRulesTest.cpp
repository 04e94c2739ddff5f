/*
 * Checks the rules of the calculator boxes as plain functions, without a window. ApplyEntry turns
 * a typed number into a stored English value and perhaps a new text for the box, ShowValue formats
 * a stored value for one unit system, and ApplyLeave gives what a box left at 0 is restored to.
 * Entries are listed as tables that ExpectEntries runs through, one set per calculator. Expected
 * stored values are mostly written as the conversion itself, so a changed factor shows up as a
 * failure.
 */
#include <gtest/gtest.h>

#include "calc/CalculatorBoxRules.h"

namespace {

using calculators::ApplyEntry;
using calculators::ApplyLeave;
using calculators::kDiffusivityBoxes;
using calculators::kPumpPowerBoxes;
using calculators::ShowValue;
using calculators::ValueBox;

// One typed entry and its expected outcome. `stored` is in English units even when `metric` says
// that the number was typed in metric. The box is held by reference, so it must outlive the table.
struct EntryCase {
    const char* what;
    const ValueBox& box;
    double typed;
    bool metric;
    double stored;
    const char* rewrite;  // nullptr: the box keeps the typed text
};

void ExpectEntries(std::initializer_list<EntryCase> cases) {
    for (const auto& c : cases) {
        const auto outcome = ApplyEntry(c.box, c.typed, c.metric);
        // The tolerance grows with the value above 1 and is absolute below: 10000 may be off by
        // 1e-5, while 0 may be off by 1e-9.
        EXPECT_NEAR(outcome.stored, c.stored, 1e-9 * std::max(1.0, c.stored)) << c.what;
        if (c.rewrite == nullptr) {
            EXPECT_FALSE(outcome.rewrite) << c.what;
        } else {
            // A missing rewrite is compared as "(none)", so the case fails with a readable text
            // instead of reading an empty optional.
            EXPECT_EQ(outcome.rewrite.value_or("(none)"), c.rewrite) << c.what;
        }
    }
}

// The indices are 0 diffusivity, 1 conductivity, 2 specific heat, 3 density and 4 moisture. A
// reset value is kept in English but written in the unit of the entry: 200000 kg/m3 is about 12486
// lb/ft3, above the limit, so 165 is stored and 165 * 16.01846 = 2643.0 is shown. The reset
// pattern can differ from the normal one, as in "0.20" for a specific heat that ShowValue writes
// as "0.200".
TEST(DiffusivityBoxes, EntriesConvertAndReset) {
    const auto& b = kDiffusivityBoxes;
    ExpectEntries({
        {"conductivity W/(m K)", b[1], 2.25, true, 2.25 * 0.5777892, nullptr},
        {"specific heat kJ/(kg K)", b[2], 0.84, true, 0.84 / 4.186, nullptr},
        {"density kg/m3", b[3], 1601.8, true, 1601.8 / 16.01846, nullptr},
        {"diffusivity m2/day", b[0], 0.1, true, 1.07639104, nullptr},
        // both ends of a range are accepted
        {"moisture 0", b[4], 0, false, 0, nullptr},
        {"moisture 100", b[4], 100, false, 100, nullptr},
        {"density 10000", b[3], 10000, false, 10000, nullptr},
        // outside: the reset value, shown in the box's reset pattern
        {"moisture 150", b[4], 150, false, 0, "0.0"},
        {"moisture -1", b[4], -1, false, 0, "0.0"},
        {"density 12000", b[3], 12000, false, 165, "165.0"},
        {"density metric", b[3], 200000, true, 165, "2643.0"},
        {"specific heat -1", b[2], -1, false, 0.2, "0.20"},
        {"specific heat metric", b[2], -1, true, 0.2, "0.837"},
        {"conductivity 1001", b[1], 1001, false, 1.3, "1.30"},
        {"diffusivity 2000", b[0], 2000, false, 0.75, "0.75"},
        {"diffusivity metric", b[0], 2000, true, 0.75, "0.070"},
    });
}

TEST(DiffusivityBoxes, SpecificHeatUsesOneFactorBothWays) {
    // Typed 0.84 in metric, then shown again: no drift from a second factor.
    const auto& box = kDiffusivityBoxes[2];
    // Stores 0.84 / 4.186 = 0.20067, which reads 0.201 in English and 0.840 again in metric.
    const double stored = ApplyEntry(box, 0.84, true).stored;
    EXPECT_EQ(ShowValue(box, stored, false), "0.201");
    EXPECT_EQ(ShowValue(box, stored, true), "0.840");
    double value = 0.2;
    // The first round stores 0.837 / 4.186 = 0.19995 instead of 0.2. From then on the text stays
    // 0.837, so repeated switching must not move the value further.
    for (int round = 0; round < 5; ++round) {
        value = ApplyEntry(box, std::stod(ShowValue(box, value, true)), true).stored;
    }
    EXPECT_EQ(ShowValue(box, value, true), "0.837");
}

// The same stored values in both units. The diffusivity shows the need for a third decimal in
// metric: 1.56 / 10.7639 gives 0.145.
TEST(DiffusivityBoxes, ShowInitialValuesInBothUnits) {
    const auto& b = kDiffusivityBoxes;
    EXPECT_EQ(ShowValue(b[1], 1.3, false), "1.30");
    EXPECT_EQ(ShowValue(b[2], 0.2, false), "0.200");
    EXPECT_EQ(ShowValue(b[3], 100, false), "100.0");
    EXPECT_EQ(ShowValue(b[0], 1.56, false), "1.56");
    EXPECT_EQ(ShowValue(b[1], 1.3, true), "2.25");
    EXPECT_EQ(ShowValue(b[2], 0.2, true), "0.837");
    EXPECT_EQ(ShowValue(b[3], 100, true), "1601.8");
    EXPECT_EQ(ShowValue(b[0], 1.56, true), "0.145");
}

// The value restored on leaving is separate from the reset value for entries outside the range: a
// density left at 0 becomes 100, while one of 12000 becomes 165.
TEST(DiffusivityBoxes, LeavingAtZeroRestoresOnlyWhereTheBoxHasAValue) {
    const auto& b = kDiffusivityBoxes;
    EXPECT_FALSE(ApplyLeave(b[0], 0, false));
    EXPECT_FALSE(ApplyLeave(b[1], 0, false));   // conductivity stays 0
    EXPECT_FALSE(ApplyLeave(b[3], 12, false));  // not 0: nothing to restore
    const auto density = ApplyLeave(b[3], 0, true);
    // Stops the test here if nothing was restored, since the next lines read through the optional.
    ASSERT_TRUE(density);
    EXPECT_EQ(density->stored, 100);
    EXPECT_EQ(density->rewrite, "1601.8");
    EXPECT_EQ(ApplyLeave(b[2], 0, false)->rewrite, "0.20");
    EXPECT_EQ(ApplyLeave(b[2], 0, true)->rewrite, "0.837");
    EXPECT_EQ(ApplyLeave(b[4], 0, false)->rewrite, "0");
}

// Zero counts as outside the range here, while the upper end of 100 % is accepted. The flow has
// two different fallbacks: an entry outside the range gives 0.2, shown as 0.8 L/min in metric, but
// leaving the box at 0 gives 100.
TEST(PumpPowerBoxes, RangesExcludeZero) {
    const auto& b = kPumpPowerBoxes;
    ExpectEntries({
        {"head 12 m", b[1], 12, true, 12 / 0.3048, nullptr},
        {"flow 378.5 L/min", b[2], 378.5, true, 378.5 / 3.785412, nullptr},
        {"efficiency 100", b[3], 100, false, 100, nullptr},
        {"efficiency 0", b[3], 0, false, 80, "80.0"},
        {"efficiency 150", b[3], 150, false, 80, "80.0"},
        {"efficiency -5", b[3], -5, false, 80, "80.0"},
        {"flow 20000", b[2], 20000, false, 0.2, "0.2"},
        {"flow metric", b[2], 0, true, 0.2, "0.8"},
        {"head 0", b[1], 0, false, 50, "50.0"},
        {"power 0", b[0], 0, false, 0, "0.0"},
        {"power metric", b[0], 1.2, true, 1.2 / 0.74571, nullptr},
    });
    // 5000 / 3168 = 1.578 hp is the power for 50 ft, 100 gpm and 80 %. Times 0.74571 it is 1.177
    // kW, shown as 1.2.
    EXPECT_EQ(ShowValue(b[0], 5000.0 / 3168.0, false), "1.6");
    EXPECT_EQ(ShowValue(b[0], 5000.0 / 3168.0, true), "1.2");
    EXPECT_EQ(ShowValue(b[1], 50, true), "15.2");
    EXPECT_EQ(ShowValue(b[2], 100, true), "378.5");
    EXPECT_EQ(ApplyLeave(b[2], 0, false)->rewrite, "100.0");
    EXPECT_EQ(ApplyLeave(b[1], 0, true)->rewrite, "15.2");
    EXPECT_FALSE(ApplyLeave(b[0], 0, false));
}

TEST(EquivalentHoursBoxes, LoadsInKilowattsAndNoNegatives) {
    using calculators::kFullLoadHoursBox;
    using calculators::kMonthlyLoadBox;
    using calculators::kPeakLoadBox;
    // A month may be 0 and keeps its typed text, while a 0 in the peak or hours box is rewritten
    // as "0.0". The hours case typed under metric must store 876 unchanged.
    ExpectEntries({
        {"peak 100 kW", kPeakLoadBox, 100, true, 100 / 0.2931, nullptr},
        {"peak 0", kPeakLoadBox, 0, false, 0, "0.0"},
        {"peak -3", kPeakLoadBox, -3, false, 0, "0.0"},
        {"month 0", kMonthlyLoadBox, 0, false, 0, nullptr},
        {"month -1", kMonthlyLoadBox, -1, true, 0, "0.0"},
        {"month 361.8 kWh", kMonthlyLoadBox, 361.8, true, 361.8 / 0.2931, nullptr},
        {"hours 0", kFullLoadHoursBox, 0, true, 0, "0.0"},
        {"hours 876 (no metric unit)", kFullLoadHoursBox, 876, true, 876, nullptr},
    });
    // Peak 341.18 kBtu/h shows 100.0 kW and 341.2 in English.
    EXPECT_EQ(ShowValue(kPeakLoadBox, 100 / 0.2931, false), "341.2");
    EXPECT_EQ(ShowValue(kPeakLoadBox, 100 / 0.2931, true), "100.0");
    // A unit switch rounds: 1234.56 kBtu shows 361.8 kWh, which reads back as 1234.39 kBtu.
    EXPECT_EQ(ShowValue(kMonthlyLoadBox, 1234.56, true), "361.8");
    // The expected value is itself rounded to two decimals, hence the tolerance of half a
    // hundredth.
    EXPECT_NEAR(ApplyEntry(kMonthlyLoadBox, 361.8, true).stored, 1234.39, 0.005);
    EXPECT_EQ(ApplyLeave(kFullLoadHoursBox, 0, false)->rewrite, "0");
    EXPECT_EQ(ApplyLeave(kMonthlyLoadBox, 0, true)->rewrite, "0.0");
}

}  // namespace
