/*
 * Checks the plain records of the finance model and the look-up that reaches their members by name
 * at run time. The first tests work on records directly: what a new one holds, which slots of its
 * arrays can be written, and which members are 16-bit. The later ones go through MemberNames,
 * ReadMember and RecordMember, where a record is fetched from the model by name and index and a
 * value is then read from it by name and slot. Failures are compared as error numbers, which
 * ErrorNumberOf takes from the exception raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/MemberLookup.h"
#include "finance/tests/EnglishTexts.h"
#include "runtime/RunTimeError.h"

namespace finance {
namespace {

// Runs the action and turns a RunTimeError into its number, so that a failure can be compared with
// EXPECT_EQ. A result of 0 means the action finished without throwing. Exceptions of other types
// are not caught here and fail the calling test.
int ErrorNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const runtime::RunTimeError& e) {
        return e.number();
    }
    return 0;
}

// Visits the members through MemberNames instead of a written list, so a member added to the
// look-up is covered without touching this test. Slots 0 to 2 are asked of every name, and an
// error raised by ReadMember would fail the test, since nothing here catches it.
TEST(FinanceRecords, NewSystemReadsZeroAndEmptyInEverySlot) {
    const SystemDetails system;
    for (std::string_view member : MemberNames<SystemDetails>()) {
        for (int slot = 0; slot < 3; ++slot) {
            const MemberValue value = ReadMember(system, member, slot);
            // The value is a variant, tried as text, then as double. What remains must be int16_t:
            // std::get throws std::bad_variant_access for another alternative, so a new kind of
            // member needs its own branch here.
            if (const auto* text = std::get_if<std::string>(&value)) {
                EXPECT_TRUE(text->empty()) << member << "(" << slot << ")";
            } else if (const auto* number = std::get_if<double>(&value)) {
                EXPECT_EQ(*number, 0) << member << "(" << slot << ")";
            } else {
                EXPECT_EQ(std::get<int16_t>(value), 0) << member << "(" << slot << ")";
            }
        }
    }
}

TEST(FinanceRecords, SlotsOutsideTheArrayRaiseSubscriptOutOfRange) {
    SystemDetails system;
    // Slot 2 is the last of annualPower, so 3 is the first index past the end and -1 the first
    // before the start. Both must raise on a write, not only on a read.
    system.annualPower[2] = 5;
    EXPECT_EQ(system.annualPower[2], 5);
    EXPECT_EQ(ErrorNumberOf([&] { system.annualPower[3] = 7; }), runtime::kSubscriptOutOfRange);
    EXPECT_EQ(ErrorNumberOf([&] { system.annualPower[-1] = 7; }), runtime::kSubscriptOutOfRange);
    // Read once more after the two refused writes: the neighbouring slot must still hold 5.
    EXPECT_EQ(system.annualPower[2], 5);

    SystemCosts entry;
    // fuelType in SystemCosts is longer than the arrays of SystemDetails: index 10 is accepted and
    // 11 is the first refused.
    entry.fuelType[10] = "Peat";
    EXPECT_EQ(entry.fuelType[10], "Peat");
    EXPECT_EQ(ErrorNumberOf([&] { entry.fuelType[11] = "x"; }), runtime::kSubscriptOutOfRange);
}

TEST(FinanceRecords, SixteenBitMembersHoldWholeNumbers) {
    SystemDetails system;
    system.eqvFullLoadHours[1] = 8928;
    // std::get<int16_t> checks the type as well as the number. Were the member held as double, it
    // would throw instead of returning 8928. The value itself lies well inside the 16-bit limit of
    // 32767.
    EXPECT_EQ(std::get<int16_t>(ReadMember(system, "eqvFullLoadHours", 1)), 8928);
    // Only the held type matters here, so records with their initial values are enough.
    EXPECT_TRUE(std::holds_alternative<int16_t>(ReadMember(CO2Emissions{}, "delay")));
    EXPECT_TRUE(std::holds_alternative<int16_t>(
        ReadMember(TaxIncentives{}, "acceleratedDepreciationSchedule")));
    // The counterpart within the same record: an amount of money stays a double, so the 16-bit
    // type belongs to single members and not to the record.
    EXPECT_TRUE(std::holds_alternative<double>(ReadMember(TaxIncentives{}, "fixedTaxCredit")));
}

// The reports reach the members by these names, in this order.
TEST(MemberLookup, NamesEveryMemberAsTheReportsSpellIt) {
    // The mixed spellings, such as lifecyclePowerCost beside totalLifeCyclePowerCost, are part of
    // what is tested. This comparison is exact in letter case and order, although reading a member
    // by name ignores case.
    const std::vector<std::string_view> systemDetails = {"name",
                                                         "equipmentName",
                                                         "fuelType",
                                                         "eqvFullLoadHours",
                                                         "annualFuelAmount",
                                                         "installedCapacity",
                                                         "unitEfficiency",
                                                         "circulationPumpInputPower",
                                                         "circulationPumpPower",
                                                         "circulationPumpMotorEfficiency",
                                                         "annualAdditionalPower",
                                                         "installationArea",
                                                         "waterUsage",
                                                         "annualWaterAmount",
                                                         "totalAnnualWaterAmount",
                                                         "annualWaterCost",
                                                         "totalAnnualWaterCost",
                                                         "lifecycleWaterCost",
                                                         "totalLifecycleWaterCost",
                                                         "annualPower",
                                                         "totalAnnualPower",
                                                         "annualPowerCost",
                                                         "totalAnnualPowerCost",
                                                         "lifecyclePowerCost",
                                                         "totalLifeCyclePowerCost",
                                                         "annualOtherEnergy",
                                                         "totalAnnualOtherEnergy",
                                                         "annualOtherEnergyCost",
                                                         "totalAnnualOtherEnergyCost",
                                                         "lifecycleOtherEnergyCost",
                                                         "totalLifecycleOtherEnergyCost",
                                                         "annualPowerCO2Amount",
                                                         "annualOtherEnergyCO2Amount",
                                                         "annualCO2Amount",
                                                         "totalAnnualCO2Amount",
                                                         "annualCO2Cost",
                                                         "totalAnnualCO2Cost",
                                                         "lifecycleCO2Cost",
                                                         "totalLifecycleCO2Cost",
                                                         "annualMaintenanceCost",
                                                         "totalAnnualMaintenanceCost",
                                                         "lifeCycleMaintenanceCost",
                                                         "totalLifeCycleMaintenanceCost",
                                                         "annualMechanicalRoomLeaseCost",
                                                         "totalAnnualMechanicalRoomLeaseCost",
                                                         "lifeCycleMechanicalRoomLeaseCost",
                                                         "totalLifecycleMechanicalRoomLeaseCost",
                                                         "lifecycleInstallationCost",
                                                         "totalLifecycleInstallationCost",
                                                         "lifeCycleSalvageCost",
                                                         "totalLifecycleSalvageCost",
                                                         "annualTotalCost",
                                                         "totalAnnualTotalCost",
                                                         "lifeCycleTotalCost",
                                                         "totalLifeCycleTotalCost"};
    // Guards the list above rather than the code: a comma lost between two names would join the
    // literals into one, and the count would drop to 54.
    EXPECT_EQ(systemDetails.size(), 55u);
    EXPECT_EQ(MemberNames<SystemDetails>(), systemDetails);
    // The expected vector stands in parentheses because the preprocessor would otherwise split the
    // macro's arguments at the commas inside the braces.
    EXPECT_EQ(MemberNames<UtilityCostInfo>(),
              (std::vector<std::string_view>{"name", "cost", "nightCost", "inflationRate"}));
    EXPECT_EQ(MemberNames<SystemCosts>(),
              (std::vector<std::string_view>{"name", "fuelType", "installationCost",
                                             "maintenanceCost", "salvageValue"}));
    EXPECT_EQ(MemberNames<CO2Emissions>(),
              (std::vector<std::string_view>{"delay", "rate", "cost"}));
    EXPECT_EQ(MemberNames<AnnualCosts>(),
              (std::vector<std::string_view>{"Energy", "CO2Emissions", "Water", "Maintenance",
                                             "MechanicalRoomLease", "Total"}));
    EXPECT_EQ(MemberNames<LifeCycleCosts>(),
              (std::vector<std::string_view>{"Energy", "CO2Emissions", "Water", "Maintenance",
                                             "MechanicalRoomLease", "Installation",
                                             "InstallationAfterIncentives", "Salvage", "Total"}));
    EXPECT_EQ(MemberNames<TaxIncentives>(),
              (std::vector<std::string_view>{"name", "percentageTaxCredit", "fixedTaxCredit",
                                             "acceleratedDepreciationSchedule"}));
}

TEST(MemberLookup, ReadsTheModelThroughItsRecords) {
    FinanceModel model(testing::EnglishTexts());
    // Create puts a record into slot 2 and hands it back, so it can be filled in the same
    // statement. A slot without a record raises kObjectNotSet when it is asked for by name, as the
    // next test shows.
    model.alternateSystem.Create(2).annualPower[0] = 1234.5;
    model.utility[7].cost[1] = 0.002;
    model.numberOfYears = 25;
    model.geoTotalPower[2] = 99;
    model.projectName = "Library";

    // Two steps with separate indexes: RecordMember picks alternate 2 from the model, then
    // ReadMember picks slot 0 of its annualPower.
    EXPECT_EQ(
        std::get<double>(ReadMember(RecordMember(model, "alternateSystem", 2), "annualPower", 0)),
        1234.5);
    EXPECT_EQ(std::get<double>(ReadMember(RecordMember(model, "utility", 7), "cost", 1)), 0.002);
    // The number of years comes back as a double, unlike the 16-bit members of the records. Asking
    // for int16_t here would throw.
    EXPECT_EQ(std::get<double>(ReadMember(model, "numberOfYears")), 25);
    EXPECT_EQ(std::get<double>(ReadMember(model, "geoTotalPower", 2)), 99);
    EXPECT_EQ(std::get<std::string>(ReadMember(model, "projectName")), "Library");
    // Calls by name never cared for letter case.
    EXPECT_EQ(std::get<double>(ReadMember(model, "NUMBEROFYEARS")), 25);
}

TEST(MemberLookup, FailuresCarryTheirErrorNumbers) {
    FinanceModel model(testing::EnglishTexts());
    // Only slot 0 gets a record, which leaves slot 5 empty for the check further down.
    model.alternateSystem.Create(0);
    EXPECT_EQ(ErrorNumberOf([&] { ReadMember(model, "discount"); }), runtime::kMemberNotFound);
    // Ignoring letter case does not stretch to spelling: a name with one letter missing is not
    // found.
    EXPECT_EQ(ErrorNumberOf([&] { ReadMember(SystemDetails{}, "annualpowr"); }),
              runtime::kMemberNotFound);
    EXPECT_EQ(ErrorNumberOf([&] { RecordMember(model, "utility", 8); }),
              runtime::kSubscriptOutOfRange);
    // Index 5 is inside the array but holds no record, so the error differs from that of utility
    // 8, which lies past the end. Both checks are needed to keep the two failures apart.
    EXPECT_EQ(ErrorNumberOf([&] { RecordMember(model, "alternateSystem", 5); }),
              runtime::kObjectNotSet);
    EXPECT_EQ(ErrorNumberOf([&] { ReadMember(model, "geoTotalPower", 4); }),
              runtime::kSubscriptOutOfRange);
}

}  // namespace
}  // namespace finance
