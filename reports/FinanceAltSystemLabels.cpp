/*
 * Builds the captions for the alternate system in two finance reports. Each function first
 * collects label names and texts in a local set and passes it on in a single call at the end, so
 * no label of the report is touched until the whole set is ready. The results captions come from
 * resource texts, with units chosen by the metric flag, while the inputs captions are copied from
 * the finance window together with the unit labels it shows.
 */
#include "reports/FinanceAltSystemLabels.h"

#include <string>

#include "reports/ReportHeaderFill.h"
#include "runtime/Format.h"

namespace reports {

void FillAltResultsLabels(const FinanceReportSource& source, const platform::Report& report) {
    LabelTexts texts;
    texts["TitleLabel"] = DatedReportTitle(11000);
    ColumnHeadings(texts, {4, 6, 7}, 2839, 2840, 1511);
    // Carries its own leading space and brackets, so it can be appended straight to a caption.
    const std::string dollars = " (" + Text(11141) + ")";
    texts["lblAlternateSystem"] = Text(11219);
    texts["lblAltAmountsUsedorGenerated"] = Text(11218);
    texts["lblAltAnnualAmounts"] = Text(11300);
    texts["lblAltAnnualTotalPower"] = Text(11203) + " (" + Text(5105) + "):";
    texts["lblAltAnnualOther"] = Text(11230) + ": ";
    texts["lblAltAnnualWaterUsage"] =
        Text(2224) + " (" + Text(source.metric ? 11127 : 11126) + "):";
    texts["lblAltAnnualCO2Emissions"] =
        Text(11255) + " (" + Text(source.metric ? 11129 : 11128) + "): ";
    texts["lblAltCosts"] = Text(11232) + dollars;
    texts["lblAltAnnualCosts"] = Text(11251) + dollars;
    // The pattern prints a whole number without a thousands mark, so a period of 20 years adds " -
    // 20 " and then the closing word.
    texts["lblAltLifecycleCosts"] = Text(11262) + dollars + " - " +
                                    runtime::Format(source.model.numberOfYears, "###0") + " " +
                                    Text(2511);
    // Annual cost rows end in ": ", lifecycle ones in ":" (but for the other fuel).
    const struct {
        // The part of the label name that the annual and lifecycle rows share: "WaterCost" yields
        // lblAltAnnualWaterCost and lblAltLifecycleWaterCost. A stem must therefore fit the label
        // names in the layout.
        const char* stem;
        int32_t id;
    } costRows[] = {{"TotalPowerCost", 11231},   {"WaterCost", 2224},
                    {"CO2EmissionsCost", 11255}, {"MaintenanceCost", 11256},
                    {"LeaseValueCost", 11257},   {"TotalCost", 11010}};
    for (const auto& row : costRows) {
        texts["lblAltAnnual" + std::string(row.stem)] = Text(row.id) + ": ";
        texts["lblAltLifecycle" + std::string(row.stem)] = Text(row.id) + ":";
    }
    // The costs below stay out of the table because they break its pattern: the other fuel ends in
    // ": " in both rows, and installation and salvage have a lifecycle row only.
    texts["lblAltAnnualOtherCost"] = Text(11230) + ": ";
    texts["lblAltLifecycleOtherCost"] = Text(11230) + ": ";
    texts["lblAltLifecycleInstallationCost"] = Text(11259) + ":";
    texts["lblAltLifecycleSalvageValueCost"] = Text(11260) + ":";
    SetReportLabels(report, texts);
}

void FillAltInputsLabels(const FinanceReportSource& source, const platform::Report& report) {
    const ReportSourceWindow& window = source.window;
    const auto withUnit = [&window](const char* caption, int index, const char* unit,
                                    int unitIndex) {
        return CaptionWithUnit(window, caption, index, unit, unitIndex);
    };
    LabelTexts texts;
    ColumnHeadings(texts, {2}, 2102, 2103);
    texts["AlternateInputsLabel"] = Text(11308);
    texts["AltTypeLabel"] = window.Text("lblHybridType");
    texts["AltFuelTypeLabel"] = window.Text("lblFuelType", 1);
    texts["AltFullLoadHoursLabel"] =
        withUnit("lblAnnualRunningTime", -1, "lblAnnualRunningHoursUnits", 0);
    // Unit labels have a numbering of their own. Among the hybrid details the unit sits at twice
    // the caption's index (2 goes with 4, 3 with 6), among the facility costs at two less (4 with
    // 2, 6 with 4), so a caption index cannot be changed alone.
    texts["AltSystemCapacityLabel"] =
        withUnit("lblHybridDetails", 0, "lblHybridEfficiencyUnits", 0);
    texts["AltUnitEfficiencyLabel"] = window.Text("lblHybridDetails", 1);
    texts["AltAdditionalPowerLabel"] =
        withUnit("lblHybridDetails", 2, "lblHybridEfficiencyUnits", 4);
    texts["AltInstallationAreaLabel"] =
        withUnit("lblHybridDetails", 3, "lblHybridEfficiencyUnits", 6);
    texts["AltWaterUsageRateLabel"] =
        withUnit("lblHybridWaterUsage", -1, "lblHybridWaterUsageUnits", 0);
    texts["AltInstallationCostsLabel"] = withUnit("lblFacilityCosts", 4, "lblFacilityUnits", 2);
    texts["AltMaintenanceCostsLabel"] = withUnit("lblFacilityCosts", 5, "lblFacilityUnits", 3);
    texts["AltSalvageValueLabel"] = withUnit("lblFacilityCosts", 6, "lblFacilityUnits", 4);
    SetReportLabels(report, texts);
}

}  // namespace reports
