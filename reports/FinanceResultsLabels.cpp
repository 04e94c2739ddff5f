/*
 * Collects the texts of a results form in one map from label name to text, then hands the whole
 * map to the report. Captions adds the headings and row captions, Values the figures. Value keys
 * end in a column name and caption keys do not, so neither pass overwrites the other. Both read
 * the same metric flag, which keeps a row's printed unit and its conversion factor in step.
 * Figures are worked out per mode first; the Total column then comes from model totals, from sums
 * over the modes or from the window's own captions.
 */
#include "reports/FinanceResultsLabels.h"

#include <string>

#include "finance/FinanceDisplay.h"
#include "finance/FinanceTexts.h"
#include "reports/ReportHeaderFill.h"
#include "runtime/Format.h"

namespace reports {
namespace {

constexpr char kAmount[] = "#,##0.0";         // A
constexpr char kCost[] = "#,###,###,##0.00";  // C
// The position doubles as the mode index into the model's per-mode arrays: 0 is cooling, 1 is
// heating. Position 2 is the total and must not be used to index a two-mode array.
const char* const kColumn[] = {"Cooling", "Heating", "Total"};

std::string A(double value) { return runtime::Format(value, kAmount); }
std::string C(double value) { return runtime::Format(value, kCost); }
// An amount the total deducts.
// Built by appends: gcc 12 at -O2 warns falsely about "(" + temporary.
std::string Deducted(double value) {
    std::string text = "(";
    text += C(value);
    text += ')';
    return text;
}

void Captions(const FinanceReportSource& source, LabelTexts& texts) {
    const ReportSourceWindow& window = source.window;
    const std::string years = runtime::Format(source.model.numberOfYears, "###0");
    // A mode counts as burning no fuel when the window shows exactly this text, so the comparison
    // depends on window and report using the same text. Values makes the same test.
    const std::string none = Text(finance::text::kNone);
    texts["lblGeothermalSystem"] = Text(11200);
    texts["lblAmountsUsedorGenerated"] = Text(11218);
    texts["lblAnnualAmounts"] = Text(11300);
    ColumnHeadings(texts, {0, 1, 2, 3, 4}, 2839, 2840, 1511);
    const std::string kwh = " (" + Text(5105) + "):";
    // The unit chosen here has to match waterFactor in Values, as the one on the next line has to
    // match k; changing one side alone would print a figure under the wrong unit.
    const std::string water = Text(2224) + " (" + Text(source.metric ? 11127 : 11126) + "):";
    const std::string co2 = Text(11255) + " (" + Text(source.metric ? 11129 : 11128) + "): ";

    // The other-fuel captions name the unit and fuel of each mode that burns one.
    const bool fuel[] = {window.Text("lblHybridOtherFuel", 0) != none,
                         window.Text("lblHybridOtherFuel", 1) != none};
    std::string amountForm = Text(11230);
    std::string costForm = Text(11230);
    if (fuel[0] || fuel[1]) {
        std::string units;
        std::string names;
        for (int mode = 0; mode < 2; ++mode) {
            if (!fuel[mode]) continue;
            // Taken before units grows, so that both lists get the same separator: nothing before
            // the first burning mode, a slash before the second. Testing units after the append
            // would put a stray slash in front of the first name.
            const std::string separator = units.empty() ? "" : " / ";
            // In this control array the entries at 0 and 1 hold the modes' units and those at 2
            // and 3 their fuels. With "gal", "therm", "Oil" and "Gas", the amount caption gets
            // "(gal Oil / therm Gas)" and the cost caption "(Oil / Gas)".
            units += separator + window.Text("lblHybridOtherFuelUnits", mode) + " " +
                     window.Text("lblHybridOtherFuelUnits", mode + 2);
            names += separator + window.Text("lblHybridOtherFuelUnits", mode + 2);
        }
        amountForm += " (" + units + "): ";
        costForm += " (" + names + "): ";
    } else {
        amountForm += ": ";
        costForm += ": ";
    }

    // These rows have the same caption in both periods, so one pass writes lblAnnualWaterUsage and
    // lblLifecycleWaterUsage alike. The other-fuel cost caption is set here, not in costRows,
    // because it carries the fuel names.
    for (const char* period : {"Annual", "Lifecycle"}) {
        const std::string p = period;
        texts["lbl" + p + "GeothermalPower"] = Text(11201) + kwh;
        texts["lbl" + p + "HybridPower"] = Text(11202) + kwh;
        texts["lbl" + p + "TotalPower"] = Text(11203) + kwh;
        texts["lbl" + p + "WaterUsage"] = water;
        texts["lbl" + p + "Other"] = amountForm;
        texts["lbl" + p + "CO2Emissions"] = co2;
        texts["lbl" + p + "OtherCost"] = costForm;
    }
    texts["lblLifecycleAmounts"] = Text(11301) + " - " + years + " " + Text(2511);
    const std::string dollars = " (" + Text(11141) + ")";
    texts["lblGeothermalCosts"] = Text(11227) + dollars;
    texts["lblAnnualCosts"] = Text(11251) + dollars;
    texts["lblLifecycleCosts"] = Text(11262) + dollars + " - " + years + " " + Text(2511);
    // Annual cost captions end in ": ", lifecycle ones in ":".
    const struct {
        const char* stem;
        int32_t id;
    } costRows[] = {{"GeothermalPowerCost", 11201}, {"HybridPowerCost", 11202},
                    {"TotalPowerCost", 11231},      {"WaterCost", 2224},
                    {"CO2EmissionsCost", 11255},    {"MaintenanceCost", 11256},
                    {"LeaseValueCost", 11257},      {"TotalCost", 11010}};
    for (const auto& row : costRows) {
        texts["lblAnnual" + std::string(row.stem)] = Text(row.id) + ": ";
        texts["lblLifecycle" + std::string(row.stem)] = Text(row.id) + ":";
    }
    // These three rows exist for the lifecycle only and have no annual counterpart.
    texts["lblLifecycleInstallationCost"] = Text(11259) + ":";
    texts["lblLifecycleSalvageValueCost"] = Text(11260) + ":";
    texts["lblLifecycleIncentivesCost"] = Text(11072) + ":";
    texts["lblDisclaimer"] = Text(11263);
}

void Values(const FinanceReportSource& source, LabelTexts& texts) {
    const finance::FinanceModel& model = source.model;
    const ReportSourceWindow& window = source.window;
    const finance::SystemDetails& g = model.geoSystem;
    const finance::SystemDetails& h = model.hybridSystem;
    const double years = model.numberOfYears;
    // Converts CO2 amounts only; costs are never scaled by it. The factor of 1 without metric
    // units means the model holds these amounts in tons, and likewise its water in gallons.
    const double k = source.metric ? finance::kTonnesPerTon : 1;
    // The incentive is the drop in installation cost it causes: 50,000 before and 35,000 after
    // give 15,000.
    const double incentive =
        model.geoLifecycleCosts.Installation - model.geoLifecycleCosts.InstallationAfterIncentives;
    const double waterFactor = source.metric ? finance::kLitresPerGallon : 1;
    const std::string none = Text(finance::text::kNone);
    // Appends the column name to the row's stem, so "lblAnnualWaterCost" with column 0 sets
    // lblAnnualWaterCostCooling. A second call with the same stem and column would replace the
    // first text.
    const auto cell = [&texts](const std::string& stem, int column, std::string text) {
        texts[stem + kColumn[column]] = std::move(text);
    };

    for (int i = 0; i < 2; ++i) {
        cell("lblAnnualGeothermalPower", i, A(g.annualPower[i]));
        cell("lblAnnualHybridPower", i, A(h.annualPower[i]));
        cell("lblAnnualCO2Emissions", i, A(k * (g.annualCO2Amount[i] + h.annualCO2Amount[i])));
        cell("lblLifecycleGeothermalPower", i, A(years * g.annualPower[i]));
        cell("lblLifecycleHybridPower", i, A(years * h.annualPower[i]));
        cell("lblLifecycleTotalPower", i, A(years * model.geoTotalPower[i]));
        cell("lblLifecycleWaterUsage", i, A(years * h.annualWaterAmount[i] * waterFactor));
        // The amounts the window shows in its own pattern print in the block's, so that a
        // quantity reads alike in every row and column.
        cell("lblAnnualTotalPower", i, A(model.geoTotalPower[i]));
        cell("lblAnnualWaterUsage", i, A(h.annualWaterAmount[i] * waterFactor));
        const bool burnsFuel = window.Text("lblHybridOtherFuel", i) != none;
        // The metric flag goes into the call, so the result is already in the displayed unit and
        // needs no further factor; the lifecycle row just multiplies it by the years. It is worked
        // out for a mode without fuel too, but then the none text prints instead.
        const double fuelAmount = finance::FuelAmountForDisplay(
            model.FuelOf(h.fuelType[i]), h.annualFuelAmount[i], source.metric);
        cell("lblAnnualOther", i, burnsFuel ? A(fuelAmount) : none);
        cell("lblLifecycleOther", i, burnsFuel ? A(years * fuelAmount) : none);
        cell("lblLifecycleCO2Emissions", i,
             A(k * years * (g.annualCO2Amount[i] + h.annualCO2Amount[i])));

        cell("lblAnnualGeothermalPowerCost", i, C(g.annualPowerCost[i]));
        cell("lblAnnualHybridPowerCost", i, C(h.annualPowerCost[i]));
        cell("lblAnnualTotalPowerCost", i, C(g.annualPowerCost[i] + h.annualPowerCost[i]));
        cell("lblAnnualOtherCost", i, C(h.annualOtherEnergyCost[i]));
        cell("lblAnnualWaterCost", i, C(h.annualWaterCost[i]));
        cell("lblAnnualCO2EmissionsCost", i, C(g.annualCO2Cost[i] + h.annualCO2Cost[i]));
        cell("lblAnnualMaintenanceCost", i,
             C(g.annualMaintenanceCost[i] + h.annualMaintenanceCost[i]));
        cell("lblAnnualLeaseValueCost", i,
             C(g.annualMechanicalRoomLeaseCost[i] + h.annualMechanicalRoomLeaseCost[i]));
        // Adds the annual cost rows of this mode, leaving out the total power row because its two
        // parts are already in the sum. The unrounded values are added, so the printed total can
        // differ by a cent or so from the sum of the printed rows.
        const double annualTotal =
            g.annualPowerCost[i] + h.annualPowerCost[i] + h.annualOtherEnergyCost[i] +
            h.annualWaterCost[i] + g.annualCO2Cost[i] + h.annualCO2Cost[i] +
            g.annualMaintenanceCost[i] + h.annualMaintenanceCost[i] +
            g.annualMechanicalRoomLeaseCost[i] + h.annualMechanicalRoomLeaseCost[i];
        cell("lblAnnualTotalCost", i, C(annualTotal));

        // Unlike the lifecycle amounts above, lifecycle costs are the model's own figures and not
        // the years times the annual cost.
        cell("lblLifecycleGeothermalPowerCost", i, C(g.lifecyclePowerCost[i]));
        cell("lblLifecycleHybridPowerCost", i, C(h.lifecyclePowerCost[i]));
        cell("lblLifecycleTotalPowerCost", i, C(g.lifecyclePowerCost[i] + h.lifecyclePowerCost[i]));
        cell("lblLifecycleOtherCost", i, C(h.lifecycleOtherEnergyCost[i]));
        cell("lblLifecycleWaterCost", i, C(h.lifecycleWaterCost[i]));
        cell("lblLifecycleCO2EmissionsCost", i, C(g.lifecycleCO2Cost[i] + h.lifecycleCO2Cost[i]));
        cell("lblLifecycleMaintenanceCost", i,
             C(g.lifeCycleMaintenanceCost[i] + h.lifeCycleMaintenanceCost[i]));
        cell("lblLifecycleLeaseValueCost", i,
             C(g.lifeCycleMechanicalRoomLeaseCost[i] + h.lifeCycleMechanicalRoomLeaseCost[i]));
        cell("lblLifecycleInstallationCost", i,
             C(g.lifecycleInstallationCost[i] + h.lifecycleInstallationCost[i]));
        // Each mode carries half of the tax incentive.
        cell("lblLifecycleIncentivesCost", i, incentive > 0 ? Deducted(incentive / 2) : C(0));
        // Salvage prints in brackets even when it is zero, whereas a zero incentive prints as a
        // plain amount.
        const double salvage = g.lifeCycleSalvageCost[i] + h.lifeCycleSalvageCost[i];
        cell("lblLifecycleSalvageValueCost", i, Deducted(salvage));
        // Costs are added first, then the two bracketed rows are taken off. Costs of 100,000 with
        // an incentive of 15,000 and a salvage value of 2,000 give 100,000 - 7,500 - 2,000 =
        // 90,500 for this mode.
        double lifecycleTotal = g.lifecyclePowerCost[i] + h.lifecyclePowerCost[i];
        lifecycleTotal += h.lifecycleOtherEnergyCost[i] + h.lifecycleWaterCost[i];
        lifecycleTotal += g.lifecycleCO2Cost[i] + h.lifecycleCO2Cost[i];
        lifecycleTotal += g.lifeCycleMaintenanceCost[i] + h.lifeCycleMaintenanceCost[i];
        lifecycleTotal +=
            g.lifeCycleMechanicalRoomLeaseCost[i] + h.lifeCycleMechanicalRoomLeaseCost[i];
        lifecycleTotal += g.lifecycleInstallationCost[i] + h.lifecycleInstallationCost[i];
        lifecycleTotal -= incentive / 2;
        lifecycleTotal -= salvage;
        cell("lblLifecycleTotalCost", i, C(lifecycleTotal));
    }
    // The Total column starts here. The other-fuel amount rows get no total, since the two modes
    // can burn different fuels measured in different units; their costs do add up and are totalled
    // below.
    cell("lblAnnualTotalPower", 2, A(model.geoTotalPower[2]));
    cell("lblAnnualWaterUsage", 2, A(h.totalAnnualWaterAmount * waterFactor));
    cell("lblAnnualGeothermalPower", 2, A(g.totalAnnualPower));
    cell("lblAnnualHybridPower", 2, A(h.totalAnnualPower));
    cell("lblAnnualCO2Emissions", 2, A(k * (g.totalAnnualCO2Amount + h.totalAnnualCO2Amount)));
    cell("lblLifecycleGeothermalPower", 2, A(years * g.totalAnnualPower));
    cell("lblLifecycleHybridPower", 2, A(years * h.totalAnnualPower));
    cell("lblLifecycleTotalPower", 2, A(years * model.geoTotalPower[2]));
    cell("lblLifecycleWaterUsage", 2, A(years * h.totalAnnualWaterAmount * waterFactor));
    cell("lblLifecycleCO2Emissions", 2,
         A(k * years * (g.totalAnnualCO2Amount + h.totalAnnualCO2Amount)));
    cell("lblAnnualGeothermalPowerCost", 2, C(g.totalAnnualPowerCost));
    cell("lblAnnualHybridPowerCost", 2, C(h.totalAnnualPowerCost));
    cell("lblAnnualTotalPowerCost", 2, C(g.totalAnnualPowerCost + h.totalAnnualPowerCost));
    cell("lblAnnualOtherCost", 2, C(h.totalAnnualOtherEnergyCost));
    cell("lblAnnualWaterCost", 2, C(h.totalAnnualWaterCost));
    cell("lblAnnualCO2EmissionsCost", 2,
         C(g.annualCO2Cost[0] + h.annualCO2Cost[0] + g.annualCO2Cost[1] + h.annualCO2Cost[1]));
    // Sums both modes of two systems, for lifecycle rows that combine the geothermal and hybrid
    // parts. Rows belonging to one system add its two modes directly.
    const auto both = [](const finance::PerMode<double>& a, const finance::PerMode<double>& b) {
        return a[0] + a[1] + b[0] + b[1];
    };
    cell("lblLifecycleGeothermalPowerCost", 2,
         C(g.lifecyclePowerCost[0] + g.lifecyclePowerCost[1]));
    cell("lblLifecycleHybridPowerCost", 2, C(h.lifecyclePowerCost[0] + h.lifecyclePowerCost[1]));
    cell("lblLifecycleTotalPowerCost", 2, C(both(g.lifecyclePowerCost, h.lifecyclePowerCost)));
    cell("lblLifecycleOtherCost", 2,
         C(h.lifecycleOtherEnergyCost[0] + h.lifecycleOtherEnergyCost[1]));
    cell("lblLifecycleWaterCost", 2, C(h.lifecycleWaterCost[0] + h.lifecycleWaterCost[1]));
    cell("lblLifecycleCO2EmissionsCost", 2, C(both(g.lifecycleCO2Cost, h.lifecycleCO2Cost)));
    // The cost before incentives, because the next row shows the whole incentive as its own
    // deduction; using the reduced figure would count it twice.
    cell("lblLifecycleInstallationCost", 2, C(model.geoLifecycleCosts.Installation));
    cell("lblLifecycleIncentivesCost", 2, incentive > 0 ? Deducted(incentive) : C(0));
    cell("lblLifecycleSalvageValueCost", 2,
         Deducted(g.totalLifecycleSalvageCost + h.totalLifecycleSalvageCost));
    // Pairs each row with the index of its total in the window's lblGeothermalCosts array. The
    // per-mode columns of these rows are calculated above, so a change to those sums does not
    // reach the totals here, and a reordering of the window's captions must be followed in this
    // table.
    const struct {
        const char* stem;
        int caption;
    } shownTotals[] = {{"lblAnnualMaintenanceCost", 2},   {"lblAnnualLeaseValueCost", 3},
                       {"lblAnnualTotalCost", 4},         {"lblLifecycleMaintenanceCost", 7},
                       {"lblLifecycleLeaseValueCost", 8}, {"lblLifecycleTotalCost", 11}};
    for (const auto& total : shownTotals) {
        cell(total.stem, 2, window.Text("lblGeothermalCosts", total.caption));
    }
}

}  // namespace

void FillFinanceResultsLabels(const FinanceReportSource& source, const platform::Report& report) {
    SetTextBoxFonts(report);
    LabelTexts texts;
    Captions(source, texts);
    Values(source, texts);
    SetReportLabels(report, texts);
}

}  // namespace reports
