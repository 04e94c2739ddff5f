/*
 * Pins down how the pump records behave as values: which indexes their accessors accept, what a
 * new record contains, and that a copy is independent of its source. An index outside a member's
 * range raises error 9 and leaves the record unchanged, while spare slots within the range can be
 * used.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CatalogueTestSupport.h"
#include "heatpumps/PumpRecords.h"

namespace heatpumps {
namespace {

using tests::RaisedNumber;

struct BoundsCase {
    std::string member;
    std::function<void(pump&)> access;
    int32_t expectedError;  // 0: the slot exists
};

TEST(PumpRecordsTest, IndexedMembersKeepTheirDeclaredBounds) {
    // Ranges differ even between neighbouring members: elf.capacityCorrection accepts 2, while
    // elf.percent ends at 1. The cases therefore cover the members one by one, at the last slot or
    // just outside it.
    const BoundsCase cases[] = {
        // Declared wider than used: the spare slots exist.
        {"ewt(6)", [](pump& p) { p.ewt(6).temperature = 1; }, 0},
        {"eat(5)", [](pump& p) { p.eat(5).temperature(0) = 1; }, 0},
        {"elf(5)", [](pump& p) { p.elf(5).percent(0) = 1; }, 0},
        {"flowRate(3)", [](pump& p) { p.ewt(0).flowRate(3).flowRate = 1; }, 0},
        {"HeatMode(2)", [](pump& p) { p.ewt(0).flowRate(0).HeatMode(2).watts = 1; }, 0},
        {"eat.temperature(2)", [](pump& p) { p.eat(0).temperature(2) = 1; }, 0},
        {"elf.capacityCorrection(2)", [](pump& p) { p.elf(0).capacityCorrection(2) = 1; }, 0},
        {"capacity(3, 1)", [](pump& p) { p.coefficients.capacity(3, 1) = 1; }, 0},
        // One past the declaration.
        {"ewt(7)", [](pump& p) { p.ewt(7).temperature = 1; }, 9},
        {"eat(6)", [](pump& p) { p.eat(6); }, 9},
        {"elf(6)", [](pump& p) { p.elf(6); }, 9},
        {"flowRate(4)", [](pump& p) { p.ewt(0).flowRate(4); }, 9},
        {"HeatMode(3)", [](pump& p) { p.ewt(0).flowRate(0).HeatMode(3); }, 9},
        {"elf.percent(2)", [](pump& p) { p.elf(0).percent(2) = 1; }, 9},
        {"capacity(4, 0)", [](pump& p) { p.coefficients.capacity(4, 0) = 1; }, 9},
        {"capacity(0, 2)", [](pump& p) { p.coefficients.capacity(0, 2) = 1; }, 9},
        {"flowCf(2, 0)", [](pump& p) { p.flowCf(2, 0) = 1; }, 9},
        // Negative indexes.
        {"ewt(-1)", [](pump& p) { p.ewt(-1); }, 9},
        {"eat.temperature(-1)", [](pump& p) { p.eat(0).temperature(-1); }, 9},
        {"flowCf(0, -1)", [](pump& p) { p.flowCf(0, -1); }, 9},
    };
    for (const BoundsCase& c : cases) {
        // A new pump for each case, so the comparison with an empty one below sees what this
        // access alone did.
        pump p;
        EXPECT_EQ(RaisedNumber([&] { c.access(p); }), c.expectedError) << c.member;
        if (c.expectedError != 0) {
            EXPECT_EQ(p, pump{}) << c.member << " stored a value";
        }
    }
}

TEST(PumpRecordsTest, AManufacturerHoldsAtMost36Series) {
    PumpList entry;
    // Slots run from 0 to 35, so 35 is the 36th and last.
    EXPECT_EQ(RaisedNumber([&] { entry.seriesInfo(35).seriesName = "last"; }), 0);
    EXPECT_EQ(RaisedNumber([&] { entry.seriesInfo(36).seriesName = "one too many"; }), 9);
}

TEST(PumpRecordsTest, NewRecordsHoldZerosEmptyTextsAndTheZeroDate) {
    const pump p;
    EXPECT_EQ(p.coefficients.capacity(3, 0), 0);
    EXPECT_EQ(p.name, "");
    // 30 December 1899 is day zero of the OLE Automation date count, so a date never set equals
    // this day.
    EXPECT_EQ(PumpSeriesInfo{}.currentDate,
              runtime::Date(std::chrono::year{1899}, std::chrono::December, std::chrono::day{30}));
}

TEST(PumpRecordsTest, CopiedPumpsShareNoPart) {
    pump first = tests::DistinctPump("A", 1);
    pump second = first;
    // Changes one direct member and one value four levels down, so a nested part shared by both
    // copies would show in first. The comparison builds the same pump again, which relies on
    // DistinctPump giving equal results for equal arguments.
    second.seriesInfo.seriesName = "changed";
    second.ewt(3).flowRate(0).HeatMode(0).capacity = -1;
    EXPECT_EQ(first, tests::DistinctPump("A", 1));
}

}  // namespace
}  // namespace heatpumps
