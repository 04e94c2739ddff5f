// The finance window's Utilities tab: summer and winter prices of the eight energy sources,
// the inflation rate of the source chosen in the list, and the discount rate. Prices are kept
// per English unit and shown per metric unit when the window shows metric.
#include <QComboBox>
#include <QLineEdit>
#include <array>

#include "finance/FinanceDisplay.h"
#include "finance/FinanceFieldRules.h"
#include "finance/FinanceTexts.h"
#include "finance/frmFinance.h"

namespace {

// A row ties a source to its name text, its units and its number patterns in both unit systems.
// Rows are found by position: the same index picks the entry in model_.utility and the box on the
// page, so the order of kSources must follow the model's.
struct SourceDisplay {
    int32_t name;
    double metricFactor;  // metric units per English unit; 1 for none
    int32_t englishUnit;  // 0: the electricity unit, set with the captions
    int32_t metricUnit;
    const char* englishPattern;
    const char* metricPattern;
};

using finance::kCubicMetresPerCubicFoot;
using finance::kLitresPerGallon;
using finance::kTonnesPerTon;

// Energy sources in the model's order. Natural gas and propane differ in their decimals
// between the two unit systems.
constexpr std::array<SourceDisplay, 8> kSources = {{
    {finance::text::kElectricity, 1, 0, 0, "###0.00", "###0.00"},
    {finance::text::kFuelOil, kLitresPerGallon, 11116, 11117, "###0.00", "###0.00"},
    {finance::text::kNaturalGas, kCubicMetresPerCubicFoot, 11118, 11119, "###0.000", "###0.00"},
    {finance::text::kPropane, kLitresPerGallon, 11116, 11117, "###0.00", "###0.000"},
    {finance::text::kWood, kTonnesPerTon, 11122, 11124, "###0.00", "###0.00"},
    {finance::text::kCoal, kTonnesPerTon, 11122, 11124, "###0.00", "###0.00"},
    {finance::text::kBiomass, kTonnesPerTon, 11122, 11124, "###0.00", "###0.00"},
    {finance::text::kWater, kLitresPerGallon, 11116, 11117, "###0.0000", "###0.0000"},
}};

// Indexed by season in the order of UtilityCostInfo's cost array: 0 is summer, 1 is winter.
constexpr const char* kRateBoxes[] = {"txtSummerRate", "txtWinterRate"};

}  // namespace

// Sets what does not depend on the unit system. The units of sources 1 to 7 are left to
// ShowUtilitiesValues, which can then run alone when the units change.
void frmFinance::SetUtilitiesCaptions() {
    SetLabel("lblFinanceTitle", 0, " " + Text(11100));
    SetLabel("lblFinanceTitle", 7, " " + Text(11101));
    SetLabel("lblFuelRate", 2, 11102);
    QStringList names;
    for (int i = 0; i < 8; ++i) {
        SetLabel("lblFuel", i, kSources[i].name, ":");
        // The list takes the names without the colon, because cbxEnergyInflationRate_Click
        // compares its text with exactly these strings.
        names << Text(kSources[i].name);
    }
    SetLabel("lblInflation", 0, 11103, ":");
    SetLabel("lblInflation", 1, 11104, ":");
    // Electricity is priced per kWh in both unit systems.
    const QString perKWh = Text(11141) + " / " + Text(5105);
    SetLabel("lblWinterRateUnit", 0, perKWh);
    SetLabel("lblSummerRateUnit", 0, perKWh);
    SetLabel("lblFuelRate", 0, 11150);
    SetLabel("lblFuelRate", 1, 11151);
    SetLabel("lblInflationRateUnits", 0, 11064);
    SetLabel("lblInflationRateUnits", 1, 11064);
    // currentUtility is used as an index without a check, so it must stay within 0 to 7.
    const finance::UtilityCostInfo& chosen = model_.utility[model_.currentUtility];
    FillCombo(Combo("cbxEnergyInflationRate"), names, QString::fromStdString(chosen.name));
    // Box 0 holds the discount rate and box 1 the chosen source's inflation rate; the
    // txtInflationRate handlers use the same numbering.
    WriteBox(Box("txtInflationRate", 0), model_.discountRate, "###0.0");
    WriteBox(Box("txtInflationRate", 1), chosen.inflationRate, "###0.0");
}

// Converts only for display and leaves the stored prices alone, so changing the unit system back
// and forth adds no rounding to them.
void frmFinance::ShowUtilitiesValues() {
    const bool metricUnits = metric();
    // Starts at 1: electricity has no unit texts in kSources, and its label is set with the
    // captions.
    for (int i = 1; i < 8; ++i) {
        const SourceDisplay& source = kSources[i];
        const QString unit =
            Text(11141) + " / " + Text(metricUnits ? source.metricUnit : source.englishUnit);
        SetLabel("lblSummerRateUnit", i, unit);
        SetLabel("lblWinterRateUnit", i, unit);
    }
    for (int season = 0; season < 2; ++season) {
        for (int i = 0; i < 8; ++i) {
            const SourceDisplay& source = kSources[i];
            const double price = model_.utility[i].cost[season];
            // Dividing turns a price per English unit into one per metric unit: at about 3.785
            // litres to the gallon, 3.785 per gallon shows as 1.00 per litre.
            WriteBox(Box(kRateBoxes[season], i), metricUnits ? price / source.metricFactor : price,
                     metricUnits ? source.metricPattern : source.englishPattern);
        }
    }
}

void frmFinance::txtSummerRate_Change(int source) {
    RateChange(source, 0, Box("txtSummerRate", source));
}

void frmFinance::txtWinterRate_Change(int source) {
    RateChange(source, 1, Box("txtWinterRate", source));
}

// Shared by both seasons' boxes: source picks the row and season the price within it.
void frmFinance::RateChange(int source, int season, QLineEdit& box) {
    // A shown price is rounded to its pattern; storing it again while settingValues is set would
    // replace the model's more exact value.
    if (settingValues) return;
    // The inverse of the division in ShowUtilitiesValues: 1 typed per litre is kept as about 3.785
    // per gallon.
    const double factor = metric() ? kSources[source].metricFactor : 1;
    StoreNumber(
        box, model_.utility[source].cost[season], [factor](double x) { return x * factor; },
        finance::rules::kNotNegative, "###0.0", 0);
}

void frmFinance::txtSummerRate_LostFocus(int source) {
    RateLostFocus(source, 0, Box("txtSummerRate", source));
}

void frmFinance::txtWinterRate_LostFocus(int source) {
    RateLostFocus(source, 1, Box("txtWinterRate", source));
}

// Takes the price from the model, not from the box's text, and marks the change whether or not the
// price differs.
void frmFinance::RateLostFocus(int source, int season, QLineEdit& box) {
    ShowZero(box, model_.utility[source].cost[season], "###0.0");
    MarkChanged();
}

// Finds the source by its displayed name in the current language, not by the name kept in the
// model. If no name matches, the source chosen before stays.
void frmFinance::cbxEnergyInflationRate_Click(int) {
    const QString chosen = Combo("cbxEnergyInflationRate").currentText();
    for (int i = 0; i < 8; ++i) {
        if (Text(kSources[i].name) == chosen) {
            // Must be set before the box is written below, since the rate shown is read through
            // currentUtility.
            model_.currentUtility = static_cast<int16_t>(i);
            break;
        }
    }
    WriteBox(Box("txtInflationRate", 1), model_.utility[model_.currentUtility].inflationRate,
             "###0.0");
    MarkChanged();
}

void frmFinance::txtInflationRate_Change(int index) {
    if (settingValues) return;
    // A reference, so the entry goes to the model's own field; for box 1 that is the source chosen
    // at this moment.
    double& rate =
        index == 0 ? model_.discountRate : model_.utility[model_.currentUtility].inflationRate;
    // The present-worth sums rely on rates of 0 or more.
    StoreNumber(
        Box("txtInflationRate", index), rate, [](double x) { return x; },
        finance::rules::kNotNegative, "###0.0", 0);
}

void frmFinance::txtInflationRate_LostFocus(int index) {
    const double rate =
        index == 0 ? model_.discountRate : model_.utility[model_.currentUtility].inflationRate;
    // Shows the rate the model holds for this box, picked by the same rule as in
    // txtInflationRate_Change.
    ShowZero(Box("txtInflationRate", index), rate, "###0.0");
    MarkChanged();
}
