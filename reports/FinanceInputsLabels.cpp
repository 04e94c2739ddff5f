/*
 * Collects the texts of the two inputs forms in one map from label name to text, then writes the
 * map to the report in a single step. Captions supplies the headings and the captions with their
 * units. Values adds the figures, most of them as the window displays them, while the inflation
 * rates and the catalogue rates are formatted from the model. The keys are the label names that
 * the inputs layouts define, so a name changed on one side has to change on the other.
 */
#include "reports/FinanceInputsLabels.h"

#include <string>

#include "reports/FinanceAltSystemsTable.h"
#include "reports/ReportHeaderFill.h"
#include "runtime/Format.h"

namespace reports {
namespace {

// Turns a rate per square foot into one per square metre by multiplication: 2.00 becomes 21.52.
constexpr double kSquareFeetPerSquareMetre = 10.76;
// The position is also the element number of the fuel controls in the window and of model.utility,
// so the order is fixed: element 2 is read for NaturalGas. The names are the stems of the label
// names.
const char* const kSources[] = {"Electricity", "FuelOil", "NaturalGas", "Propane",
                                "WoodPellets", "Coal",    "Biomass",    "Water"};
// Position 0 is cooling and 1 is heating, both in the window's control arrays and in the hybrid
// system's arrays in the model.
const char* const kMode[] = {"Cooling", "Heating"};

void Captions(const ReportSourceWindow& window, LabelTexts& texts) {
    // Binds the window, so that the calls below give only the caption control, its element, the
    // unit control and its element. The two elements are numbered independently and often differ.
    const auto withUnit = [&window](const char* caption, int index, const char* unit,
                                    int unitIndex) {
        return CaptionWithUnit(window, caption, index, unit, unitIndex);
    };
    texts["TitleLabel"] = DatedReportTitle(11160);
    texts["GeothermalSystemInputsLabel"] = Text(11161);
    texts["PrimaryGeothermalInputsLabel"] = Text(11162);
    texts["HybridGeothermalInputsLabel"] = Text(11163);
    texts["CostInputsLabel"] = Text(11164);
    texts["UtilityCostsLabel"] = Text(11100);
    texts["EnergySourceLabel"] = Text(11102);
    ColumnHeadings(texts, {0, 1}, 2102, 2103);
    texts["lblSummer0"] = Text(11151);
    texts["lblWinter0"] = Text(11150);
    for (int k = 0; k < 8; ++k) {
        const std::string source = kSources[k];
        texts[source + "CostsLabel"] = withUnit("lblFuel", k, "lblSummerRateUnit", k);
        texts[source + "InflationRateLabel"] = window.Text("lblFuel", k);
    }
    texts["InflationRatesLabel"] = window.Text("lblFinanceTitle", 7) + " (" + Text(11064) + ")";
    texts["OverallDiscountRateLabel"] = window.Text("lblInflation", 0);
    texts["FullLoadHoursLabel"] = withUnit("lblGeothermal", 0, "lblAnnualRunningHoursUnits", 0);
    texts["PeakCapacityLabel"] = withUnit("lblGeothermal", 3, "lblAnnualRunningHoursUnits", 2);
    // Two units share this caption: CaptionWithUnit supplies the first, and the second is appended
    // here in its own parentheses after a slash.
    texts["AverageHeatPumpEfficiencyLabel"] =
        withUnit("lblGeothermal", 1, "lblHeatPumpEfficiencyUnits", 0) + "/ (" +
        window.Text("lblHeatPumpEfficiencyUnits", 1) + ")";
    texts["CircPumpInputPowerLabel"] =
        withUnit("lblRequiredInputPower", -1, "lblRequiredInputPowerUnits", 0);
    texts["PumpPowerLabel"] =
        withUnit("lblCirculationPumpPower", -1, "lblCirculationPumpPowerUnits", 0);
    texts["PumpMotorEfficiencyLabel"] =
        withUnit("lblCirculationPumpEfficiency", -1, "lblCirculationPumpEfficiencyUnits", 0);
    texts["AdditionalPowerLabel"] = withUnit("lblGeothermal", 4, "lblGeoAdditionalPowerUnits", 0);
    texts["InstallationAreaLabel"] = withUnit("lblGeothermal", 2, "lblHeatPumpEfficiencyUnits", 2);
    // The primary and the hybrid system share these three window captions; only the label names
    // differ, as in GeothermalSalvageValueLabel and HybridSalvageValueLabel.
    for (const char* system : {"Geothermal", "Hybrid"}) {
        const std::string s = system;
        texts[s + "InstallationCostsLabel"] =
            withUnit("lblFacilityCosts", 4, "lblFacilityUnits", 2);
        texts[s + "MaintenanceCostsLabel"] = withUnit("lblFacilityCosts", 5, "lblFacilityUnits", 3);
        texts[s + "SalvageValueLabel"] = withUnit("lblFacilityCosts", 6, "lblFacilityUnits", 4);
    }
    texts["HybridFullLoadHoursLabel"] =
        withUnit("lblAnnualRunningTime", -1, "lblAnnualRunningHoursUnits", 0);
    texts["HybridTypeLabel"] = window.Text("lblHybridType");
    texts["HybridFuelTypeLabel"] = window.Text("lblFuelType", 1);
    // In the hybrid details the unit's element is twice the caption's: 0, 2, 4 and 6 for captions
    // 0 to 3.
    texts["HybridSystemCapacityLabel"] =
        withUnit("lblHybridDetails", 0, "lblHybridEfficiencyUnits", 0);
    texts["HybridUnitEfficiencyLabel"] =
        withUnit("lblHybridDetails", 1, "lblHybridEfficiencyUnits", 2);
    texts["HybridAdditionalPowerLabel"] =
        withUnit("lblHybridDetails", 2, "lblHybridEfficiencyUnits", 4);
    texts["HybridInstallationAreaLabel"] =
        withUnit("lblHybridDetails", 3, "lblHybridEfficiencyUnits", 6);
    texts["HybridWaterUsageRateLabel"] =
        withUnit("lblHybridWaterUsage", -1, "lblHybridWaterUsageUnits", 0);
    texts["EmissionsCostsLabel"] = window.Text("lblFinanceTitle", 8);
    texts["EmissionsRateLabel"] = withUnit("lblEmissions", 0, "lblEmissionsUnits", 0);
    // This key is spelled with a zero (C02), as the layout names the label, while the label of its
    // value has the letter O (CO2). Each spelling must stay equal to the layout's.
    texts["C02EmissionsCostLabel"] = withUnit("lblEmissions", 1, "lblEmissionsUnits", 1);
    texts["InitiationDelayLabel"] = withUnit("lblEmissions", 2, "lblEmissionsUnits", 2);
    texts["AverageBuildingCostsLabel"] = window.Text("lblFinanceTitle", 9);
    texts["StructureFloorSpaceLabel"] = withUnit("lblFacilityCosts", 7, "lblFacilityUnits", 5);
    texts["ConstructionCostsLabel"] = withUnit("lblFacilityCosts", 0, "lblFacilityUnits", 0);
    texts["LeaseValueLabel"] = withUnit("lblFacilityCosts", 1, "lblFacilityUnits", 1);
    texts["IncentivesLabel"] = window.Text("lblFinanceTitle", 1);
    texts["InvestmentTaxCreditLabel"] = withUnit("lblTaxCredit", 0, "lblTaxCreditUnits", 0);
    texts["FixedTaxCreditLabel"] = withUnit("lblTaxCredit", 1, "lblTaxCreditUnits", 1);
}

// The keys written here end in TextLabel, which keeps the value of an input apart from its caption
// in the shared map.
void Values(const FinanceReportSource& source, LabelTexts& texts) {
    const ReportSourceWindow& window = source.window;
    const finance::FinanceModel& model = source.model;
    for (int k = 0; k < 8; ++k) {
        const std::string s = kSources[k];
        texts[s + "CostsSummerTextLabel"] = window.Text("txtSummerRate", k);
        texts[s + "CostsWinterTextLabel"] = window.Text("txtWinterRate", k);
        texts[s + "InflationRateTextLabel"] =
            runtime::Format(model.utility[k].inflationRate, "###0.0");
    }
    // Inputs with one control element per mode. The stem, the mode and "TextLabel" form the key:
    // PumpPower gives PumpPowerCoolingTextLabel from element 0 of its control and
    // PumpPowerHeatingTextLabel from element 1.
    const struct {
        const char* stem;
        const char* control;
    } perMode[] = {{"FullLoadHour", "txtGeoEqvFullLoadHours"},
                   {"PeakCapacity", "txtGeoInstalledCapacity"},
                   {"HeatPumpEfficiency", "txtGeoSeasonalEfficiency"},
                   {"CircPumpInputPower", "lblGeoCirculationPumpInputPower"},
                   {"PumpPower", "txtGeoCirculationPumpPower"},
                   {"PumpMotorEfficiency", "txtGeoCirculationPumpMotorEfficiency"},
                   {"AdditionalPower", "txtGeoAdditionalPower"},
                   {"HybridFullLoadHour", "txtHybridEqvFullLoadHours"},
                   {"HybridType", "cbxHybridEquipmentType"},
                   {"FuelType", "cbxHybridFuelType"},
                   {"HybridSystemCapacity", "txtHybridInstalledCapacity"},
                   {"HybridUnitEfficiency", "txtHybridUnitEfficiency"},
                   {"HybridAdditionalPower", "txtHybridAdditionalPower"},
                   {"HybridInstallationArea", "txtHybridInstallationArea"},
                   {"HybridWaterUsageRate", "txtHybridWaterUsage"}};
    for (const auto& row : perMode) {
        for (int mode = 0; mode < 2; ++mode) {
            texts[std::string(row.stem) + kMode[mode] + "TextLabel"] =
                window.Text(row.control, mode);
        }
    }
    texts["InstallationAreaTextLabel"] = window.Text("txtGeoInstallationArea", 0);
    texts["EmissionsRateTextLabel"] = window.Text("txtEmissions", 0);
    texts["CO2EmissionsCostTextLabel"] = window.Text("txtEmissions", 1);
    texts["EffectiveInitiationDelayTextLabel"] = window.Text("txtEmissions", 2);
    // The floor space is the last element in the window, although the form prints it above the
    // other two.
    texts["ConstructionCostsTextLabel"] = window.Text("txtMechanicalRoom", 0);
    texts["LeaseValueTextLabel"] = window.Text("txtMechanicalRoom", 1);
    texts["StructureFloorSpaceTextLabel"] = window.Text("txtMechanicalRoom", 2);
    texts["InvestmentTaxCreditTextLabel"] = window.Text("txtTaxCredit", 0);
    texts["FixedTaxCreditTextLabel"] = window.Text("txtTaxCredit", 1);
    texts["OverallDiscountRateTextLabel"] = window.Text("txtInflationRate", 0);

    // Catalogue rates per ft^2, or per m^2 in metric.
    const double perArea = source.metric ? kSquareFeetPerSquareMetre : 1;
    // Enters the three catalogue rates of one slot under prefix + rate name + suffix. Without a
    // slot the keys are still entered, with empty texts.
    const auto rates = [&](const std::string& prefix, const std::string& suffix,
                           std::optional<CatalogueSlot> slot) {
        // The slot is tested before its fuel index is used, so with no slot the values passed in
        // are not read.
        const auto rate = [&](const finance::FuelSlots<double>& values) {
            return slot ? runtime::Format(values[slot->fuel] * perArea, "###0.00") : std::string();
        };
        const finance::SystemCosts* costs = slot ? &model.systemTypeCosts[slot->entry] : nullptr;
        // Gives the calls below something to refer to when there is no catalogue entry, so that
        // the null costs pointer is not followed.
        const finance::FuelSlots<double> none{};
        texts[prefix + "InstallationCosts" + suffix] = rate(costs ? costs->installationCost : none);
        texts[prefix + "MaintenanceCosts" + suffix] = rate(costs ? costs->maintenanceCost : none);
        texts[prefix + "SalvageValue" + suffix] = rate(costs ? costs->salvageValue : none);
    };
    // The geothermal system's costs are always the heat pump entry's first slot.
    rates("Geothermal", "TextLabel", CatalogueSlot{0, 0});
    const finance::SystemDetails& hybrid = model.hybridSystem;
    for (int mode = 0; mode < 2; ++mode) {
        // Cooling and heating are looked up separately, so one mode can show rates while the other
        // stays empty.
        rates("Hybrid", std::string(kMode[mode]) + "TextLabel",
              FindCatalogueSlot(model, hybrid.equipmentName[mode], hybrid.fuelType[mode]));
    }
}

}  // namespace

// Both readers finish before the report is written. Writing labels in between would leave a
// half-filled report if a later control could not be read.
void FillFinanceInputsLabels(const FinanceReportSource& source, const platform::Report& report) {
    LabelTexts texts;
    Captions(source.window, texts);
    Values(source, texts);
    SetReportLabels(report, texts);
}

}  // namespace reports
