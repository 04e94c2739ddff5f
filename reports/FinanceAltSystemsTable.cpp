/*
 * Writes the alternate systems of a finance model into the recordset behind the finance reports,
 * one row for each system that has an efficiency in both modes. AltSystemFields turns a system
 * into a list of column names and values, applying unit factors chosen from the metric flag and,
 * for the inputs form, rates found in the cost catalogue. FillAltSystemsTable clears the old rows
 * and copies each list into a new one. Column names are put together from a quantity and a mode
 * suffix, so the wording here must agree with the recordset's fields. Mode 0 is cooling and mode 1
 * heating throughout.
 */
#include "reports/FinanceAltSystemsTable.h"

#include <optional>

#include "finance/FinanceDisplay.h"
#include "finance/FinanceTexts.h"
#include "platform/Recordset.h"
#include "reports/ModDEGlobal.h"
#include "reports/deZAV.h"
#include "runtime/Format.h"
#include "runtime/UnitFactors.h"

namespace reports {
namespace {

using finance::FinanceModel;
using finance::SystemCosts;
using finance::SystemDetails;

constexpr double kSquareFeetPerSquareMetre = 10.76;
// Comes to about 0.01794, so 3 gpm per ton becomes about 0.0538 L/s per kW.
constexpr double kWaterUsageFactor = 0.063082 / 3.5172;  // gpm per ton to L/s per kW
constexpr int32_t kWoodstove = 11041;

// The leading space belongs to the column name: "Water Usage" becomes "Water Usage Heating". The
// order must follow the mode index used for the model's arrays.
const char* const kMode[] = {" Cooling", " Heating"};

// Equipment and fuels are recognised by their text and not by an id. The match is exact, so a name
// stored with other wording than the model's resource text falls through to the caller's "no
// value" case.
bool Is(const FinanceModel& model, const std::string& name, std::initializer_list<int32_t> ids) {
    for (int32_t id : ids) {
        if (name == model.ResourceText(id)) return true;
    }
    return false;
}

// "Unit Efficiency Heating": a fuel-fired unit's fraction as a percentage, a heat pump's COP.
std::optional<double> HeatingEfficiency(const FinanceModel& model, const SystemDetails& system) {
    namespace text = finance::text;
    const std::string& equipment = system.equipmentName[1];
    const double efficiency = system.unitEfficiency[1];
    // A boiler at 0.85 gives 85, while a heat pump with a COP of 3.1 keeps 3.1. Other equipment
    // gives no value, and its column is then left out of the row.
    if (Is(model, equipment, {text::kBoiler, text::kFurnace, kWoodstove})) {
        return 100 * efficiency;
    }
    if (Is(model, equipment, {text::kAirSourceHeatPump, text::kGasFiredHeatPump})) {
        return efficiency;
    }
    return std::nullopt;
}

// "Unit Efficiency Cooling": EER, or kW per ton for a water-cooled chiller; the COP in metric.
std::optional<double> CoolingEfficiency(const FinanceModel& model, const SystemDetails& system,
                                        bool metric) {
    namespace text = finance::text;
    const std::string& equipment = system.equipmentName[0];
    const double cop = system.unitEfficiency[0];
    if (Is(model, equipment, {text::kAirCooledChiller, text::kUnitaryAirConditioner})) {
        return metric ? cop : runtime::kEerPerCop * cop;
    }
    if (Is(model, equipment, {text::kWaterCooledChiller})) {
        // A ton is 12 kBtu/h, so 12 divided by the EER is kW per ton: at about 3.412 EER per COP,
        // a COP of 5 is an EER of 17.06 and about 0.70 kW per ton. The COP must not be zero here;
        // FillAltSystemsTable skips such systems before it asks for their fields.
        return metric ? cop : 12 / (runtime::kEerPerCop * cop);
    }
    return std::nullopt;
}

// The year's fuel amount in the window's unit; an electric mode has none in metric.
std::optional<double> FuelAmount(const FinanceModel& model, const SystemDetails& system, int mode,
                                 bool metric) {
    namespace text = finance::text;
    const double amount = system.annualFuelAmount[mode];
    // Outside metric the amount passes unchanged whatever the fuel. The metric factors below show
    // the stored units: gallons for liquid fuels, cubic feet for gas and tons for solid ones.
    if (!metric) return amount;
    const std::string& fuel = system.fuelType[mode];
    if (Is(model, fuel, {text::kFuelOil, text::kPropane})) {
        return amount * finance::kLitresPerGallon;
    }
    if (Is(model, fuel, {text::kNaturalGas})) return amount * finance::kCubicMetresPerCubicFoot;
    if (Is(model, fuel, {text::kWood, text::kCoal, text::kBiomass})) {
        return amount * finance::kTonnesPerTon;
    }
    return std::nullopt;
}

// Appends to a list the caller owns and must keep alive as long as the writer. Names are not
// checked for repeats, and the fields stay in the order they were put.
class RowWriter {
public:
    explicit RowWriter(FieldValues& fields) : fields_(fields) {}

    void Put(const std::string& name, platform::FieldValue value) {
        fields_.emplace_back(name, std::move(value));
    }
    // An empty value adds no field at all, so the new record's column is not assigned.
    void Put(const std::string& name, std::optional<double> value) {
        if (value.has_value()) Put(name, platform::FieldValue(*value));
    }
    // The cooling and heating fields of a quantity, each through `value`.
    template <typename F>
    void Modes(const std::string& quantity, F value) {
        // The return type of the function passed in selects the overload of Put, so a quantity may
        // be always present or optional per mode without a second version of this loop.
        for (int mode = 0; mode < 2; ++mode) Put(quantity + kMode[mode], value(mode));
    }

private:
    FieldValues& fields_;
};

}  // namespace

// Finds the catalogue entry with the equipment's name and, within it, the slot of the fuel; both
// must match. The search does not stop at a hit, so among duplicates the last one wins: matches in
// entries 2 and 5 give 5.
std::optional<CatalogueSlot> FindCatalogueSlot(const FinanceModel& model,
                                               const std::string& equipment,
                                               const std::string& fuel) {
    std::optional<CatalogueSlot> found;
    for (int entry = 0; entry < model.numberOfCostSystems; ++entry) {
        const SystemCosts& costs = model.systemTypeCosts[entry];
        if (costs.name != equipment) continue;
        for (int slot = 0; slot < model.numberOfFuelTypes; ++slot) {
            if (costs.fuelType[slot] == fuel) found = CatalogueSlot{entry, slot};
        }
    }
    return found;
}

// The index counts from 0 and is not checked, so it must be below the model's number of alternate
// systems. Conversions apply to the values put in the list; the model is not changed.
FieldValues AltSystemFields(const FinanceModel& model, int index, bool metric,
                            AltSystemsFor report) {
    const SystemDetails& s = model.alternateSystem[index];
    // Areas and rates per area convert in opposite directions: 1076 ft^2 become 100 m^2, while a
    // rate of 2 per ft^2 becomes 21.52 per m^2.
    const double area = metric ? 1 / kSquareFeetPerSquareMetre : 1;
    const double perArea = metric ? kSquareFeetPerSquareMetre : 1;
    const double capacity = metric ? runtime::kKilowattsPerKBtuPerHour : 1;
    const double usage = metric ? kWaterUsageFactor : 1;
    const double water = metric ? finance::kLitresPerGallon : 1;
    const double co2 = metric ? finance::kTonnesPerTon : 1;
    const bool rates = report == AltSystemsFor::kInputs;
    std::optional<CatalogueSlot> listed[2];
    for (int mode = 0; mode < 2; ++mode) {
        // Looked up once per mode up front, because three cost quantities below use the same place
        // in the catalogue.
        listed[mode] = FindCatalogueSlot(model, s.equipmentName[mode], s.fuelType[mode]);
    }
    // A catalogue rate of the mode's equipment and fuel, per ft^2 or m^2; none when unlisted.
    const auto rate = [&](int mode, finance::FuelSlots<double> SystemCosts::*member) {
        std::optional<double> value;
        if (listed[mode]) {
            // The member pointer says which rate of the entry to read, and the fuel slot picks the
            // number within it.
            value =
                (model.systemTypeCosts[listed[mode]->entry].*member)[listed[mode]->fuel] * perArea;
        }
        return value;
    };

    FieldValues fields;
    RowWriter row(fields);
    row.Put("Project ID", platform::FieldValue(int32_t{1}));
    // Numbered by place in the model and not by row written, so a skipped system leaves a gap:
    // with the second of three left out, the ids are 1 and 3.
    row.Put("System ID", platform::FieldValue(int32_t{index + 1}));
    row.Put("Name", platform::FieldValue(s.name.empty() ? std::string(" ") : s.name));
    row.Modes("Equipment Name", [&](int m) { return platform::FieldValue(s.equipmentName[m]); });
    // Stored as text with one decimal, unlike the numeric columns around it: 1234.56 becomes
    // "1234.6".
    row.Modes("Eqv Full Load Hours", [&](int m) {
        return platform::FieldValue(runtime::Format(s.eqvFullLoadHours[m], "###0.0"));
    });
    row.Modes("Fuel Type", [&](int m) { return platform::FieldValue(s.fuelType[m]); });
    row.Put("Unit Efficiency Heating", HeatingEfficiency(model, s));
    // Writes three columns for a quantity: cooling, heating and one with "Total " in front. The
    // same factor goes on all three, so the total keeps agreeing with its parts after a
    // conversion.
    const auto plain = [&row](const std::string& quantity, const finance::PerMode<double>& modes,
                              double total, double factor = 1) {
        row.Modes(quantity, [&](int m) { return platform::FieldValue(modes[m] * factor); });
        row.Put("Total " + quantity, platform::FieldValue(total * factor));
    };
    plain("Annual Power", s.annualPower, s.totalAnnualPower);
    row.Modes("Circulation Pump Input Power",
              [&](int m) { return platform::FieldValue(s.circulationPumpInputPower[m]); });
    row.Modes("Circulation Pump Power",
              [&](int m) { return platform::FieldValue(s.circulationPumpPower[m]); });
    row.Modes("Circulation Pump Motor Efficiency",
              [&](int m) { return platform::FieldValue(s.circulationPumpMotorEfficiency[m]); });
    row.Modes("Annual Additional Power",
              [&](int m) { return platform::FieldValue(s.annualAdditionalPower[m]); });
    plain("Annual Water Cost", s.annualWaterCost, s.totalAnnualWaterCost);
    plain("Annual Other Energy", s.annualOtherEnergy, s.totalAnnualOtherEnergy);
    plain("Lifecycle Water Cost", s.lifecycleWaterCost, s.totalLifecycleWaterCost);
    plain("Annual Power Cost", s.annualPowerCost, s.totalAnnualPowerCost);
    plain("Lifecycle Power Cost", s.lifecyclePowerCost, s.totalLifeCyclePowerCost);
    plain("Annual Other Energy Cost", s.annualOtherEnergyCost, s.totalAnnualOtherEnergyCost);
    plain("Lifecycle Other Energy Cost", s.lifecycleOtherEnergyCost,
          s.totalLifecycleOtherEnergyCost);
    plain("Annual CO2 Cost", s.annualCO2Cost, s.totalAnnualCO2Cost);
    plain("Lifecycle CO2 Cost", s.lifecycleCO2Cost, s.totalLifecycleCO2Cost);
    plain("Annual Maintenance Cost", s.annualMaintenanceCost, s.totalAnnualMaintenanceCost);
    plain("Annual Mechanical Room Lease Cost", s.annualMechanicalRoomLeaseCost,
          s.totalAnnualMechanicalRoomLeaseCost);
    plain("Annual Total Cost", s.annualTotalCost, s.totalAnnualTotalCost);
    // The Detailed Inputs Form shows the catalogue's rates in the three cost rows instead.
    const auto lifecycle = [&](const std::string& quantity, const finance::PerMode<double>& modes,
                               double total, auto member, double sign) {
        // Only the two mode columns switch between lifecycle amount and catalogue rate; the total
        // below is the lifecycle amount in both reports. The sign touches amounts and never rates,
        // so a salvage of 5000 shows as -5000 in the results. For the inputs form, equipment and
        // fuel not found in the catalogue leave the column out.
        row.Modes(quantity, [&](int m) -> std::optional<double> {
            if (!rates) return sign * modes[m];
            return rate(m, member);
        });
        row.Put("Total " + quantity, platform::FieldValue(sign * total));
    };
    lifecycle("Lifecycle Maintenance Cost", s.lifeCycleMaintenanceCost,
              s.totalLifeCycleMaintenanceCost, &SystemCosts::maintenanceCost, 1);
    plain("Lifecycle Mechanical Room Lease Cost", s.lifeCycleMechanicalRoomLeaseCost,
          s.totalLifecycleMechanicalRoomLeaseCost);
    lifecycle("Lifecycle Installation Cost", s.lifecycleInstallationCost,
              s.totalLifecycleInstallationCost, &SystemCosts::installationCost, 1);
    // Salvage is a credit: the results show it negative, the catalogue rate as it is.
    lifecycle("Lifecycle Salvage Cost", s.lifeCycleSalvageCost, s.totalLifecycleSalvageCost,
              &SystemCosts::salvageValue, -1);
    plain("Lifecycle Total Cost", s.lifeCycleTotalCost, s.totalLifeCycleTotalCost);
    row.Modes("Installation Area",
              [&](int m) { return platform::FieldValue(s.installationArea[m] * area); });
    row.Modes("Annual Fuel Amount", [&](int m) { return FuelAmount(model, s, m, metric); });
    row.Modes("Installed Capacity",
              [&](int m) { return platform::FieldValue(s.installedCapacity[m] * capacity); });
    row.Put("Unit Efficiency Cooling", CoolingEfficiency(model, s, metric));
    row.Modes("Water Usage", [&](int m) { return platform::FieldValue(s.waterUsage[m] * usage); });
    plain("Annual Water Amount", s.annualWaterAmount, s.totalAnnualWaterAmount, water);
    row.Modes("Annual Power CO2 Amount",
              [&](int m) { return platform::FieldValue(s.annualPowerCO2Amount[m] * co2); });
    row.Modes("Annual Other Energy CO2 Amount",
              [&](int m) { return platform::FieldValue(s.annualOtherEnergyCO2Amount[m] * co2); });
    plain("Annual CO2 Amount", s.annualCO2Amount, s.totalAnnualCO2Amount, co2);
    return fields;
}

void FillAltSystemsTable(const FinanceModel& model, bool metric, AltSystemsFor report) {
    ModDEGlobal::ReopenFinanceReportRecordset();
    // Taken only after the reopening above, because these child rows hang from the parent
    // recordset that was just opened.
    auto rows = DataEnvironment().rsAltProjectID->Fields("SystemDetails").Chapter();
    // Fresh rows every time: nothing of an earlier fill may show in this one.
    while (rows->RecordCount() > 0) {
        // Rows go from the end, and the loop ends only because each deletion lowers the record
        // count.
        rows->MoveLast();
        rows->Delete();
        rows->Update();
    }
    for (int index = 0; index < model.numberOfAlternateSystems; ++index) {
        const SystemDetails& system = model.alternateSystem[index];
        // One missing efficiency is enough to leave the system out, even if the other mode has
        // values. This also keeps a zero COP from reaching the division in CoolingEfficiency.
        if (system.unitEfficiency[0] == 0 || system.unitEfficiency[1] == 0) continue;
        rows->AddNew();
        // The list is a temporary that lives until the loop ends, so binding to its names and
        // values is sound. Each name must exist as a field of the child rows.
        for (const auto& [name, value] : AltSystemFields(model, index, metric, report)) {
            rows->Fields(name) = value;
        }
        // Completes the new row once its fields are set, before the next system adds another.
        rows->Update();
    }
}

}  // namespace reports
