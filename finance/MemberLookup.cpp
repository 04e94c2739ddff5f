/*
 * Turns a member name given as text into that member's value. For each record type a constant
 * table pairs the member's name with a generated reader function and a slot count; TableOf picks
 * the table from the record's type, Lookup scans it for the name and calls the reader.
 * RecordMember serves the model's nested records instead, as a RecordRef that can go back into
 * ReadMember. MemberNames and EveryNumber walk the same tables, so one new row reaches lookup,
 * listing and number check together. The tables are constants, and nothing here changes a record.
 */
#include "finance/MemberLookup.h"

#include <algorithm>
#include <array>
#include <span>
#include <type_traits>

#include "runtime/RunTimeError.h"

namespace finance {

namespace {

// One table row. The reader is a plain function pointer with the same signature for every member
// of a record, which lets members of different types share one array.
template <typename Record>
struct MemberEntry {
    // Views the string literal made by the macro, so it stays valid for the whole run and
    // MemberNames can hand it out without copying.
    std::string_view name;
    // Returns the value in a variant; for an indexed member it raises 9 when the index is outside
    // the slots.
    MemberValue (*read)(const Record& record, int index);
    int slots;  // 1 for a member without an index
};

// Tells the slot arrays from the single values. PerMode and FuelSlots are aliases of Slots and so
// match the specialisation below.
template <typename T>
struct IsIndexed : std::false_type {};
template <typename T, int N>
struct IsIndexed<Slots<T, N>> : std::true_type {};

// Number of values behind one member: 3 for a PerMode, 11 for a FuelSlots, and 1 for anything
// else, so that a loop over slots reads a scalar exactly once.
template <typename T>
constexpr int SlotCount = 1;
template <typename T, int N>
constexpr int SlotCount<Slots<T, N>> = N;

// Recovers the record type from a pointer to member, so that Read needs only the pointer as its
// template argument. The general form has no definition: anything but a pointer to member fails to
// compile.
template <typename Pointer>
struct MemberOf;
template <typename Record, typename Field>
struct MemberOf<Field Record::*> {
    using RecordType = Record;
};

// Reads the member the pointer names; an indexed member takes the index.
template <auto Member>
MemberValue Read(const typename MemberOf<decltype(Member)>::RecordType& record, int index) {
    // A reference, so only the selected slot is copied into the result and not a whole array.
    const auto& field = record.*Member;
    // The choice has to be made at compile time, because a double cannot be indexed and that
    // branch would not compile. decltype gives a const reference here, which decay strips;
    // otherwise the Slots specialisation would never match.
    if constexpr (IsIndexed<std::decay_t<decltype(field)>>::value) {
        // Slots checks the index itself and raises 9. With a PerMode member, indices 0 to 2 pass
        // and 3 raises.
        return MemberValue(field[index]);
    } else {
        // The index is not looked at here, so a scalar answers the same for index 0 and index 7.
        return MemberValue(field);
    }
}

// Builds a row from one spelling of the member: as text for the name, as a pointer for the reader,
// and as a type for the slot count. Renaming a member in its struct therefore also changes the
// name that lookups must use.
#define KORVANE_MEMBER(Record, name) \
    MemberEntry<Record> { #name, &Read < &Record::name>, SlotCount < decltype(Record::name)> }

// to_array takes the length from the list, so a row can be added without a count to maintain. The
// row order is the order in which MemberNames lists and EveryNumber checks. A member of
// SystemDetails without a row here cannot be read by name and is not checked.
const auto kSystemDetailsMembers = std::to_array<MemberEntry<SystemDetails>>({
    KORVANE_MEMBER(SystemDetails, name),
    KORVANE_MEMBER(SystemDetails, equipmentName),
    KORVANE_MEMBER(SystemDetails, fuelType),
    KORVANE_MEMBER(SystemDetails, eqvFullLoadHours),
    KORVANE_MEMBER(SystemDetails, annualFuelAmount),
    KORVANE_MEMBER(SystemDetails, installedCapacity),
    KORVANE_MEMBER(SystemDetails, unitEfficiency),
    KORVANE_MEMBER(SystemDetails, circulationPumpInputPower),
    KORVANE_MEMBER(SystemDetails, circulationPumpPower),
    KORVANE_MEMBER(SystemDetails, circulationPumpMotorEfficiency),
    KORVANE_MEMBER(SystemDetails, annualAdditionalPower),
    KORVANE_MEMBER(SystemDetails, installationArea),
    KORVANE_MEMBER(SystemDetails, waterUsage),
    KORVANE_MEMBER(SystemDetails, annualWaterAmount),
    KORVANE_MEMBER(SystemDetails, totalAnnualWaterAmount),
    KORVANE_MEMBER(SystemDetails, annualWaterCost),
    KORVANE_MEMBER(SystemDetails, totalAnnualWaterCost),
    KORVANE_MEMBER(SystemDetails, lifecycleWaterCost),
    KORVANE_MEMBER(SystemDetails, totalLifecycleWaterCost),
    KORVANE_MEMBER(SystemDetails, annualPower),
    KORVANE_MEMBER(SystemDetails, totalAnnualPower),
    KORVANE_MEMBER(SystemDetails, annualPowerCost),
    KORVANE_MEMBER(SystemDetails, totalAnnualPowerCost),
    KORVANE_MEMBER(SystemDetails, lifecyclePowerCost),
    KORVANE_MEMBER(SystemDetails, totalLifeCyclePowerCost),
    KORVANE_MEMBER(SystemDetails, annualOtherEnergy),
    KORVANE_MEMBER(SystemDetails, totalAnnualOtherEnergy),
    KORVANE_MEMBER(SystemDetails, annualOtherEnergyCost),
    KORVANE_MEMBER(SystemDetails, totalAnnualOtherEnergyCost),
    KORVANE_MEMBER(SystemDetails, lifecycleOtherEnergyCost),
    KORVANE_MEMBER(SystemDetails, totalLifecycleOtherEnergyCost),
    KORVANE_MEMBER(SystemDetails, annualPowerCO2Amount),
    KORVANE_MEMBER(SystemDetails, annualOtherEnergyCO2Amount),
    KORVANE_MEMBER(SystemDetails, annualCO2Amount),
    KORVANE_MEMBER(SystemDetails, totalAnnualCO2Amount),
    KORVANE_MEMBER(SystemDetails, annualCO2Cost),
    KORVANE_MEMBER(SystemDetails, totalAnnualCO2Cost),
    KORVANE_MEMBER(SystemDetails, lifecycleCO2Cost),
    KORVANE_MEMBER(SystemDetails, totalLifecycleCO2Cost),
    KORVANE_MEMBER(SystemDetails, annualMaintenanceCost),
    KORVANE_MEMBER(SystemDetails, totalAnnualMaintenanceCost),
    KORVANE_MEMBER(SystemDetails, lifeCycleMaintenanceCost),
    KORVANE_MEMBER(SystemDetails, totalLifeCycleMaintenanceCost),
    KORVANE_MEMBER(SystemDetails, annualMechanicalRoomLeaseCost),
    KORVANE_MEMBER(SystemDetails, totalAnnualMechanicalRoomLeaseCost),
    KORVANE_MEMBER(SystemDetails, lifeCycleMechanicalRoomLeaseCost),
    KORVANE_MEMBER(SystemDetails, totalLifecycleMechanicalRoomLeaseCost),
    KORVANE_MEMBER(SystemDetails, lifecycleInstallationCost),
    KORVANE_MEMBER(SystemDetails, totalLifecycleInstallationCost),
    KORVANE_MEMBER(SystemDetails, lifeCycleSalvageCost),
    KORVANE_MEMBER(SystemDetails, totalLifecycleSalvageCost),
    KORVANE_MEMBER(SystemDetails, annualTotalCost),
    KORVANE_MEMBER(SystemDetails, totalAnnualTotalCost),
    KORVANE_MEMBER(SystemDetails, lifeCycleTotalCost),
    KORVANE_MEMBER(SystemDetails, totalLifeCycleTotalCost),
});

// cost and nightCost have three slots each, while name and inflationRate are single values that
// ignore the index.
const auto kUtilityCostInfoMembers = std::to_array<MemberEntry<UtilityCostInfo>>({
    KORVANE_MEMBER(UtilityCostInfo, name),
    KORVANE_MEMBER(UtilityCostInfo, cost),
    KORVANE_MEMBER(UtilityCostInfo, nightCost),
    KORVANE_MEMBER(UtilityCostInfo, inflationRate),
});

// Except for name, these members have one slot per fuel, so a lookup takes the fuel's index from 0
// to 10. The full eleven slots can be read, whatever numberOfFuelTypes says.
const auto kSystemCostsMembers = std::to_array<MemberEntry<SystemCosts>>({
    KORVANE_MEMBER(SystemCosts, name),
    KORVANE_MEMBER(SystemCosts, fuelType),
    KORVANE_MEMBER(SystemCosts, installationCost),
    KORVANE_MEMBER(SystemCosts, maintenanceCost),
    KORVANE_MEMBER(SystemCosts, salvageValue),
});

const auto kCO2EmissionsMembers = std::to_array<MemberEntry<CO2Emissions>>({
    KORVANE_MEMBER(CO2Emissions, delay),
    KORVANE_MEMBER(CO2Emissions, rate),
    KORVANE_MEMBER(CO2Emissions, cost),
});

// The CO2Emissions row is a member that shares its name with a record type. The macro's qualified
// form, AnnualCosts::CO2Emissions, is what selects the member.
const auto kAnnualCostsMembers = std::to_array<MemberEntry<AnnualCosts>>({
    KORVANE_MEMBER(AnnualCosts, Energy),
    KORVANE_MEMBER(AnnualCosts, CO2Emissions),
    KORVANE_MEMBER(AnnualCosts, Water),
    KORVANE_MEMBER(AnnualCosts, Maintenance),
    KORVANE_MEMBER(AnnualCosts, MechanicalRoomLease),
    KORVANE_MEMBER(AnnualCosts, Total),
});

// Separate from the annual table although many names agree: the type of the record decides which
// Energy or Total is read.
const auto kLifeCycleCostsMembers = std::to_array<MemberEntry<LifeCycleCosts>>({
    KORVANE_MEMBER(LifeCycleCosts, Energy),
    KORVANE_MEMBER(LifeCycleCosts, CO2Emissions),
    KORVANE_MEMBER(LifeCycleCosts, Water),
    KORVANE_MEMBER(LifeCycleCosts, Maintenance),
    KORVANE_MEMBER(LifeCycleCosts, MechanicalRoomLease),
    KORVANE_MEMBER(LifeCycleCosts, Installation),
    KORVANE_MEMBER(LifeCycleCosts, InstallationAfterIncentives),
    KORVANE_MEMBER(LifeCycleCosts, Salvage),
    KORVANE_MEMBER(LifeCycleCosts, Total),
});

const auto kTaxIncentivesMembers = std::to_array<MemberEntry<TaxIncentives>>({
    KORVANE_MEMBER(TaxIncentives, name),
    KORVANE_MEMBER(TaxIncentives, percentageTaxCredit),
    KORVANE_MEMBER(TaxIncentives, fixedTaxCredit),
    KORVANE_MEMBER(TaxIncentives, acceleratedDepreciationSchedule),
});

// Only members that fit a MemberValue can stand here. The nested records do not, so RecordMember
// has to be asked for them; their names raise 438 through this table.
const auto kModelMembers = std::to_array<MemberEntry<FinanceModel>>({
    KORVANE_MEMBER(FinanceModel, FIPrintOption),
    KORVANE_MEMBER(FinanceModel, numberOfYears),
    KORVANE_MEMBER(FinanceModel, numberOfAlternateSystems),
    KORVANE_MEMBER(FinanceModel, numberOfCostSystems),
    KORVANE_MEMBER(FinanceModel, numberOfFuelTypes),
    KORVANE_MEMBER(FinanceModel, geoTotalPower),
    KORVANE_MEMBER(FinanceModel, geoWater),
    KORVANE_MEMBER(FinanceModel, geoOtherFuelCost),
    KORVANE_MEMBER(FinanceModel, projectName),
    KORVANE_MEMBER(FinanceModel, designerName),
    KORVANE_MEMBER(FinanceModel, clientName),
    KORVANE_MEMBER(FinanceModel, addressLine1),
    KORVANE_MEMBER(FinanceModel, addressLine2),
    KORVANE_MEMBER(FinanceModel, city),
    KORVANE_MEMBER(FinanceModel, state),
    KORVANE_MEMBER(FinanceModel, zip),
    KORVANE_MEMBER(FinanceModel, country),
    KORVANE_MEMBER(FinanceModel, phone),
    KORVANE_MEMBER(FinanceModel, fax),
    KORVANE_MEMBER(FinanceModel, email),
    KORVANE_MEMBER(FinanceModel, comments),
    KORVANE_MEMBER(FinanceModel, currentDate),
    KORVANE_MEMBER(FinanceModel, projectStartDate),
});

#undef KORVANE_MEMBER

// These overloads choose a table by pointer type alone; the callers pass a null pointer that is
// never dereferenced. The return type is deduced because each table's length is part of its type.
// A new record type needs its own table and an overload here, ahead of the templates that call it.
const auto& TableOf(const SystemDetails*) { return kSystemDetailsMembers; }
const auto& TableOf(const UtilityCostInfo*) { return kUtilityCostInfoMembers; }
const auto& TableOf(const SystemCosts*) { return kSystemCostsMembers; }
const auto& TableOf(const CO2Emissions*) { return kCO2EmissionsMembers; }
const auto& TableOf(const AnnualCosts*) { return kAnnualCostsMembers; }
const auto& TableOf(const LifeCycleCosts*) { return kLifeCycleCostsMembers; }
const auto& TableOf(const TaxIncentives*) { return kTaxIncentivesMembers; }
const auto& TableOf(const FinanceModel*) { return kModelMembers; }

// Compares whole names without regard to ASCII case. The lengths must agree as well: "GEOWATER"
// matches "geoWater", but "geoWat" does not.
bool SameName(std::string_view a, std::string_view b) {
    // Folds A to Z only and does not depend on the locale, so a name matches the same way on every
    // machine. Other characters must be identical.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// Shared body of the ReadMember overloads. The name is settled before the index is used, so an
// unknown name with a bad index raises 438 and not 9.
template <typename Record>
MemberValue Lookup(const Record& record, std::string_view name, int index) {
    for (const auto& entry : TableOf(static_cast<const Record*>(nullptr))) {
        // The first matching row wins. Two names in one table that differ only in case would leave
        // the second one out of reach.
        if (SameName(entry.name, name)) return entry.read(record, index);
    }
    // Reached only after the whole table failed to match. There is no value to return, so the
    // function relies on Raise not coming back.
    runtime::Raise(runtime::kMemberNotFound);
}

}  // namespace

// Plain overloads, one per record type, keep the tables and the Lookup template private to this
// source file.
MemberValue ReadMember(const SystemDetails& record, std::string_view name, int index) {
    return Lookup(record, name, index);
}
MemberValue ReadMember(const UtilityCostInfo& record, std::string_view name, int index) {
    return Lookup(record, name, index);
}
MemberValue ReadMember(const SystemCosts& record, std::string_view name, int index) {
    return Lookup(record, name, index);
}
MemberValue ReadMember(const CO2Emissions& record, std::string_view name, int index) {
    return Lookup(record, name, index);
}
MemberValue ReadMember(const AnnualCosts& record, std::string_view name, int index) {
    return Lookup(record, name, index);
}
MemberValue ReadMember(const LifeCycleCosts& record, std::string_view name, int index) {
    return Lookup(record, name, index);
}
MemberValue ReadMember(const TaxIncentives& record, std::string_view name, int index) {
    return Lookup(record, name, index);
}
MemberValue ReadMember(const FinanceModel& model, std::string_view name, int index) {
    return Lookup(model, name, index);
}

// Unpacks the pointer and continues with the table of the type it points to. The pointer is
// dereferenced unchecked, so the RecordRef must hold a non-null pointer to a record that still
// exists.
MemberValue ReadMember(const RecordRef& record, std::string_view name, int index) {
    return std::visit([&](const auto* target) { return Lookup(*target, name, index); }, record);
}

// Gives a pointer into the model, not a copy: the model must outlive the result, and later changes
// to the record show through it. The pointer's type selects the variant's alternative, so
// geoSystem and alternateSystem both arrive as SystemDetails.
RecordRef RecordMember(const FinanceModel& model, std::string_view name, int index) {
    if (SameName(name, "geoSystem")) return &model.geoSystem;
    if (SameName(name, "hybridSystem")) return &model.hybridSystem;
    // Only the array members use the index; the single records above and below ignore it.
    if (SameName(name, "alternateSystem")) return &model.alternateSystem[index];
    if (SameName(name, "systemTypeCosts")) return &model.systemTypeCosts[index];
    if (SameName(name, "utility")) return &model.utility[index];
    if (SameName(name, "geoAnnualCosts")) return &model.geoAnnualCosts;
    if (SameName(name, "geoLifecycleCosts")) return &model.geoLifecycleCosts;
    if (SameName(name, "taxData")) return &model.taxData;
    runtime::Raise(runtime::kMemberNotFound);
}

// Needs no record, only the type. The views in the result refer to the tables' literals and do not
// depend on the vector's life.
template <typename Record>
std::vector<std::string_view> MemberNames() {
    std::vector<std::string_view> names;
    for (const auto& entry : TableOf(static_cast<const Record*>(nullptr))) {
        names.push_back(entry.name);
    }
    return names;
}

// Reads each slot through the same readers as a lookup and stops at the first number for which
// holds is false. Texts and dates match neither test below and are passed over, so a record
// without numbers gives true.
template <typename Record>
bool EveryNumber(const Record& record, bool (*holds)(double)) {
    for (const auto& entry : TableOf(static_cast<const Record*>(nullptr))) {
        // The row's own slot count bounds the loop, so the reader never raises 9 here. For
        // unitEfficiency it reads slots 0, 1 and 2, the third included.
        for (int slot = 0; slot < entry.slots; ++slot) {
            const MemberValue value = entry.read(record, slot);
            if (const double* number = std::get_if<double>(&value); number && !holds(*number)) {
                return false;
            }
            // The variant keeps 16-bit members as their own type, so the double test misses them.
            // eqvFullLoadHours, for example, is caught here and widened to double for the call.
            if (const int16_t* whole = std::get_if<int16_t>(&value); whole && !holds(*whole)) {
                return false;
            }
        }
    }
    return true;
}

// The header only declares the templates, so each type used elsewhere must be instantiated here.
// Calling EveryNumber on another record type compiles but does not link until a line is added.
template bool EveryNumber(const SystemDetails&, bool (*)(double));
template bool EveryNumber(const AnnualCosts&, bool (*)(double));
template bool EveryNumber(const LifeCycleCosts&, bool (*)(double));

// The same holds for MemberNames: one line for each type that has a table.
template std::vector<std::string_view> MemberNames<SystemDetails>();
template std::vector<std::string_view> MemberNames<UtilityCostInfo>();
template std::vector<std::string_view> MemberNames<SystemCosts>();
template std::vector<std::string_view> MemberNames<CO2Emissions>();
template std::vector<std::string_view> MemberNames<AnnualCosts>();
template std::vector<std::string_view> MemberNames<LifeCycleCosts>();
template std::vector<std::string_view> MemberNames<TaxIncentives>();
template std::vector<std::string_view> MemberNames<FinanceModel>();

}  // namespace finance
