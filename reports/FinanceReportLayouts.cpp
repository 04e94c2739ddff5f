/*
 * Builds the four finance report layouts: results and inputs, each in a short and a long form. A
 * layout is drawn section by section on a ReportLayoutDraft: opening a section makes it the target
 * of the labels, boxes and lines that follow, so the order of the calls matters. Labels carry
 * names by which their texts are filled in later, while text boxes are bound to fields of the
 * conventional systems' rows. The long forms add a detail band that repeats for each such row.
 * Each layout is built on the first call of its function and kept for later calls.
 */
#include "reports/FinanceReportLayouts.h"

#include <memory>
#include <string>

#include "reports/ReportLayoutDraft.h"

namespace reports {
namespace {

using platform::ReportAlignment;
using Kind = platform::ReportSectionKind;
using Draft = ReportLayoutDraft;

// Handed to the draft of all four layouts; the group header and footer sections take their names
// from it as well.
constexpr char kDataMember[] = "AltProjectID";
// The data member that the text boxes in the detail bands are bound to.
constexpr char kChapter[] = "SystemDetails";
constexpr char kAmount[] = "#,##0.0";
constexpr char kCost[] = "#,###,###,##0.00";
// The salvage rows hold what the total deducts as a negative amount; it prints in
// parentheses, as the geothermal system's salvage beside it does.
constexpr char kDeducted[] = "#,###,###,##0.00;(#,###,###,##0.00)";
constexpr char kRate[] = "#,##0.00";
// The same pattern that FinanceInputsLabels.cpp uses for the geothermal and hybrid rates, so the
// rates of both kinds of system look alike on one form.
constexpr char kCatalogueRate[] = "###0.00";
// The width of the rules and of centred labels in all the layouts, and the layout width of all but
// the short inputs form. The rightmost value column, 6912 + 1440 = 8352, ends inside it.
constexpr double kWidth = 8955;
// The step between rows of the geothermal results. It has to exceed kCellHeight, or neighbouring
// rows would overlap; 285 leaves a gap of 45.
constexpr double kRow = 285;
constexpr double kCell = 1440;
constexpr double kCellHeight = 240;
constexpr unsigned kTableRow = platform::kReportTableRow;

// Value columns of the results layouts: cooling, heating, total.
constexpr double kResultColumns[] = {3024, 5040, 6912};
// Completes both label names (stem + suffix) and field names (field + space + suffix). The inputs
// band uses only the first two entries, so the total has to stay last.
constexpr const char* kModeSuffix[] = {"Cooling", "Heating", "Total"};

// A centred heading spans the whole width from the left edge; any other starts at 120, in line
// with the row captions. The keep-with-next flag ties the heading to what follows it, so that it
// is not left alone at the foot of a page.
void Heading(Draft& layout, const std::string& name, double top,
             ReportAlignment alignment = ReportAlignment::Left) {
    const bool centred = alignment == ReportAlignment::Center;
    layout.Label(name, centred ? 0 : 120, top, centred ? kWidth : 4000, kCellHeight, "*", alignment,
                 platform::kReportKeepWithNext, true);
}

// Cooling, heating and total headings over the three value columns.
void ColumnHeadings(Draft& layout, int block, double top, const double* columns, int count = 3) {
    // The block number makes the names unique within a layout, as in lblCooling0 and lblCooling1,
    // and the code that fills the labels goes by the same numbers. With a count of 2 the total
    // heading is left out, and columns then needs only two entries.
    const char* names[] = {"lblCooling", "lblHeating", "lblTotal"};
    for (int column = 0; column < count; ++column) {
        layout.Label(names[column] + std::to_string(block), columns[column], top, kCell,
                     kCellHeight, "*", ReportAlignment::Center, platform::kReportKeepWithNext, true);
    }
}

// --- project header and footers -------------------------------------------------------------

void Header(Draft& layout, double height, bool resultsLogo) {
    // Opens the report header, fills it, and ends by opening an empty page header. The caller must
    // therefore open its own section before it places anything, or the controls would land in that
    // page header of zero height.
    layout.Section("ReportHeader", Kind::ReportHeader, height);
    AddProjectHeader(layout, 144);
    if (resultsLogo) {
        layout.Image("imgLogo", 6645, 144, 2250, 765);
    } else {
        layout.Image("imgLogo2", 6555, 0, 2250, 765);
    }
    layout.Section("PageHeader", Kind::PageHeader, 0);
}

// Closes a results layout: an empty group footer, the page footer, then the report footer with the
// disclaimer between two rules. The lower rule lies at 840, so footerHeight has to be larger than
// that; the callers pass 1140 and 1701.
void DisclaimerFooters(Draft& layout, double footerHeight) {
    layout.Section("AltProjectID_Footer", Kind::GroupFooter, 0);
    layout.AddSection("PageFooter", Kind::PageFooter, PageFooterLines(true));
    layout.Section("ReportFooter", Kind::ReportFooter, footerHeight);
    layout.Line("Line11", 0, 120, kWidth);
    layout.Label("lblDisclaimer", 0, 240, kWidth, 480, "*", ReportAlignment::Center);
    layout.Line("Line12", 0, 840, kWidth);
}

// --- geothermal results ---------------------------------------------------------------------

struct ResultRow {
    // Names the caption label and, with a mode suffix added, the value labels: lblAnnualWaterUsage
    // leads to lblAnnualWaterUsageCooling.
    const char* stem;
    bool total;  // the other-fuel amounts have no total cell
    // The text the value cells start with; it also shows the number of decimals, one for amounts
    // and two for costs.
    const char* placeholder;
};

// Places one caption and two or three value labels per row and returns the top of the next free
// row, from which the caller positions what comes below. Six rows from 960 return 960 + 6 * 285 =
// 2670. The modeFlags reach only the cooling and heating cells of the stems listed in hiddenModes;
// the total cell keeps the plain row flag.
double ResultRows(Draft& layout, double top, std::initializer_list<ResultRow> rows,
                  unsigned modeFlags = 0, std::initializer_list<const char*> hiddenModes = {}) {
    for (const ResultRow& row : rows) {
        const std::string stem = row.stem;
        layout.Label(stem, 120, top, 2850, kCellHeight, "*", ReportAlignment::Left, kTableRow);
        bool hideModes = false;
        // Compared as strings, not as pointers, so equal literals match wherever they are stored.
        // A misspelt stem in the list would hide nothing and raise no error.
        for (const char* hidden : hiddenModes) hideModes = hideModes || stem == hidden;
        for (int column = 0; column < (row.total ? 3 : 2); ++column) {
            layout.Label(stem + kModeSuffix[column], kResultColumns[column], top, kCell,
                         kCellHeight, row.placeholder, ReportAlignment::Right,
                         kTableRow | (column < 2 && hideModes ? modeFlags : 0));
        }
        top += kRow;
    }
    return top;
}

// Works downwards from one running top, so a row added to a block moves all that follows by 285.
// The blocks end at 2670, 4740, 8085 and 11865, and the closing rule lies at 11925. The height is
// not derived from this: the callers pass a fixed figure that has to stay above the last control.
void GeothermalResults(Draft& layout, double height, bool shortForm) {
    layout.Section("AltProjectID_Header", Kind::GroupHeader, height);
    Heading(layout, "lblGeothermalSystem", 0, ReportAlignment::Center);
    Heading(layout, "lblAmountsUsedorGenerated", 360);
    Heading(layout, "lblAnnualAmounts", 660);
    ColumnHeadings(layout, 0, 660, kResultColumns);
    double top = ResultRows(layout, 960,
                            {{"lblAnnualGeothermalPower", true, "0.0"},
                             {"lblAnnualHybridPower", true, "0.0"},
                             {"lblAnnualTotalPower", true, "0.0"},
                             {"lblAnnualOther", false, "0.0"},
                             {"lblAnnualWaterUsage", true, "0.0"},
                             {"lblAnnualCO2Emissions", true, "0.0"}});
    // The 60 separates the blocks, and the rows start 300 below their heading, which makes the
    // offset of 360 in the next call.
    Heading(layout, "lblLifecycleAmounts", top + 60);
    ColumnHeadings(layout, 1, top + 60, kResultColumns);
    top = ResultRows(layout, top + 360,
                     {{"lblLifecycleGeothermalPower", true, "0.0"},
                      {"lblLifecycleHybridPower", true, "0.0"},
                      {"lblLifecycleTotalPower", true, "0.0"},
                      {"lblLifecycleOther", false, "0.0"},
                      {"lblLifecycleWaterUsage", true, "0.0"},
                      {"lblLifecycleCO2Emissions", true, "0.0"}});
    layout.Line("Line1", 0, top + 60, kWidth);
    Heading(layout, "lblGeothermalCosts", top + 180);
    Heading(layout, "lblAnnualCosts", top + 480);
    ColumnHeadings(layout, 2, top + 480, kResultColumns);
    top = ResultRows(layout, top + 780,
                     {{"lblAnnualGeothermalPowerCost", true, "0.00"},
                      {"lblAnnualHybridPowerCost", true, "0.00"},
                      {"lblAnnualTotalPowerCost", true, "0.00"},
                      {"lblAnnualOtherCost", true, "0.00"},
                      {"lblAnnualWaterCost", true, "0.00"},
                      {"lblAnnualCO2EmissionsCost", true, "0.00"},
                      {"lblAnnualMaintenanceCost", true, "0.00"},
                      {"lblAnnualLeaseValueCost", true, "0.00"},
                      {"lblAnnualTotalCost", true, "0.00"}});
    Heading(layout, "lblLifecycleCosts", top + 60);
    ColumnHeadings(layout, 3, top + 60, kResultColumns);
    // The Short Form shows only the total of the rows below the lifecycle CO2 costs.
    top = ResultRows(layout, top + 360,
                     {{"lblLifecycleGeothermalPowerCost", true, "0.00"},
                      {"lblLifecycleHybridPowerCost", true, "0.00"},
                      {"lblLifecycleTotalPowerCost", true, "0.00"},
                      {"lblLifecycleOtherCost", true, "0.00"},
                      {"lblLifecycleWaterCost", true, "0.00"},
                      {"lblLifecycleCO2EmissionsCost", true, "0.00"},
                      {"lblLifecycleMaintenanceCost", true, "0.00"},
                      {"lblLifecycleLeaseValueCost", true, "0.00"},
                      {"lblLifecycleInstallationCost", true, "0.00"},
                      {"lblLifecycleIncentivesCost", true, "0.00"},
                      {"lblLifecycleSalvageValueCost", true, "0.00"},
                      {"lblLifecycleTotalCost", true, "0.00"}},
                     shortForm ? unsigned{platform::kReportHidden} : 0u,
                     {"lblLifecycleMaintenanceCost", "lblLifecycleLeaseValueCost",
                      "lblLifecycleInstallationCost", "lblLifecycleIncentivesCost",
                      "lblLifecycleSalvageValueCost", "lblLifecycleTotalCost"});
    // Hidden cells keep their names and their space, so this rule lies at the same height in the
    // short and the long form.
    layout.Line("Line2", 0, top + 60, kWidth);
}

// --- conventional systems' results, one band per row ----------------------------------------

std::string BoxName(const std::string& field) {
    // Derives a box name from a field name by dropping the spaces: "Annual Power Cooling" becomes
    // txtAnnualPowerCooling. Two fields of one band that differ only in their spaces would get the
    // same name.
    std::string name = "txt";
    for (char c : field) {
        if (c != ' ') name += c;
    }
    return name;
}

// One line of the conventional systems' results. Unlike the geothermal rows, each has its own
// fixed top, and its values are bound to fields instead of being filled as labels.
struct AltResultRow {
    const char* label;
    double top;
    // The three field names have to equal the column names of the report table, spaces included,
    // since the boxes are bound by them.
    const char* cooling;
    const char* heating;
    const char* total;  // nullptr: none
    // Applies to all the values of the row.
    const char* format;
};

// The tops are absolute and belong with the headings that AlternateResults places: annual amounts
// from 2790, annual costs from 5325 and life-cycle costs from 8400. Moving a block means changing
// both places. The last row ends at 10695 + 240 = 10935, just above the closing rule at 10950.
const AltResultRow kAltResultRows[] = {
    {"lblAltAnnualTotalPower", 2790, "Annual Power Cooling", "Annual Power Heating",
     "Total Annual Power", kAmount},
    {"lblAltAnnualOther", 3090, "Annual Fuel Amount Cooling", "Annual Fuel Amount Heating", nullptr,
     kAmount},
    {"lblAltAnnualWaterUsage", 3360, "Annual Water Amount Cooling", "Annual Water Amount Heating",
     "Total Annual Water Amount", kAmount},
    {"lblAltAnnualCO2Emissions", 3645, "Annual CO2 Amount Cooling", "Annual CO2 Amount Heating",
     "Total Annual CO2 Amount", kAmount},
    {"lblAltAnnualTotalPowerCost", 5325, "Annual Power Cost Cooling", "Annual Power Cost Heating",
     "Total Annual Power Cost", kCost},
    {"lblAltAnnualOtherCost", 5610, "Annual Other Energy Cost Cooling",
     "Annual Other Energy Cost Heating", "Total Annual Other Energy Cost", kCost},
    {"lblAltAnnualWaterCost", 5910, "Annual Water Cost Cooling", "Annual Water Cost Heating",
     "Total Annual Water Cost", kCost},
    {"lblAltAnnualCO2EmissionsCost", 6195, "Annual CO2 Cost Cooling", "Annual CO2 Cost Heating",
     "Total Annual CO2 Cost", kCost},
    {"lblAltAnnualMaintenanceCost", 6480, "Annual Maintenance Cost Cooling",
     "Annual Maintenance Cost Heating", "Total Annual Maintenance Cost", kCost},
    {"lblAltAnnualLeaseValueCost", 6765, "Annual Mechanical Room Lease Cost Cooling",
     "Annual Mechanical Room Lease Cost Heating", "Total Annual Mechanical Room Lease Cost", kCost},
    {"lblAltAnnualTotalCost", 7065, "Annual Total Cost Cooling", "Annual Total Cost Heating",
     "Total Annual Total Cost", kCost},
    {"lblAltLifecycleTotalPowerCost", 8400, "Lifecycle Power Cost Cooling",
     "Lifecycle Power Cost Heating", "Total Lifecycle Power Cost", kCost},
    {"lblAltLifecycleOtherCost", 8685, "Lifecycle Other Energy Cost Cooling",
     "Lifecycle Other Energy Cost Heating", "Total Lifecycle Other Energy Cost", kCost},
    {"lblAltLifecycleWaterCost", 8970, "Lifecycle Water Cost Cooling",
     "Lifecycle Water Cost Heating", "Total Lifecycle Water Cost", kCost},
    {"lblAltLifecycleCO2EmissionsCost", 9270, "Lifecycle CO2 Cost Cooling",
     "Lifecycle CO2 Cost Heating", "Total Lifecycle CO2 Cost", kCost},
    {"lblAltLifecycleMaintenanceCost", 9555, "Lifecycle Maintenance Cost Cooling",
     "Lifecycle Maintenance Cost Heating", "Total Lifecycle Maintenance Cost", kCost},
    {"lblAltLifecycleLeaseValueCost", 9840, "Lifecycle Mechanical Room Lease Cost Cooling",
     "Lifecycle Mechanical Room Lease Cost Heating", "Total Lifecycle Mechanical Room Lease Cost",
     kCost},
    {"lblAltLifecycleInstallationCost", 10125, "Lifecycle Installation Cost Cooling",
     "Lifecycle Installation Cost Heating", "Total Lifecycle Installation Cost", kCost},
    {"lblAltLifecycleSalvageValueCost", 10395, "Lifecycle Salvage Cost Cooling",
     "Lifecycle Salvage Cost Heating", "Total Lifecycle Salvage Cost", kDeducted},
    {"lblAltLifecycleTotalCost", 10695, "Lifecycle Total Cost Cooling",
     "Lifecycle Total Cost Heating", "Total Lifecycle Total Cost", kCost},
};

// The cooling and heating fuel names of an "other fuel" row, with a "/" between them.
struct FuelBoxes {
    // Has to equal the label of a row in kAltResultRows; this text is what links the two tables.
    const char* row;
    const char* cooling;
    const char* slash;
    const char* heating;
};

// The box names do not tell the mode: txtFuelTypeCooling0 is the heating box of its row and shows
// the heating fuel. Go by the member a name is stored in.
const FuelBoxes kFuelBoxes[] = {
    {"lblAltAnnualOther", "txtFuelTypeCooling1", "Label1", "txtFuelTypeCooling0"},
    {"lblAltAnnualOtherCost", "Text1", "Label2", "Text2"},
    {"lblAltLifecycleOtherCost", "Text3", "Label5", "Text4"},
};

// Draws the band that repeats for each conventional system. All positions are relative to the
// band, and its height of 10995 has to cover the closing rule at 10950.
void AlternateResults(Draft& layout) {
    layout.Section("SystemDetails_Detail", Kind::Detail, 10995);
    constexpr double kAltColumns[] = {3000, 5040, 6912};
    layout.Line("Line3", 0, 60, kWidth);
    layout.Label("lblAlternateSystem", 2400, 165, 3150, kCellHeight, "*", ReportAlignment::Right, 0,
                 true);
    // The caption is right-aligned and ends at 2400 + 3150 = 5550; the number is left-aligned from
    // 5625, so the two read as one heading.
    layout.TextBox("txtSystemID", 5625, 165, 900, kCellHeight, kChapter, "System ID", nullptr,
                   ReportAlignment::Left);
    // The two equipment captions have fixed texts, while a "*" elsewhere is only a placeholder
    // until the label is filled.
    layout.Label("Label3", 2400, 600, 2250, kCellHeight,
                 "Cooling Equipment:", ReportAlignment::Right);
    layout.TextBox("txtEquipmentNameCooling", 4740, 600, 4200, kCellHeight, kChapter,
                   "Equipment Name Cooling", nullptr, ReportAlignment::Left);
    layout.Label("Label4", 2400, 945, 2250, kCellHeight,
                 "Heating Equipment:", ReportAlignment::Right);
    layout.TextBox("txtEquipmentNameHeating", 4740, 945, 4200, kCellHeight, kChapter,
                   "Equipment Name Heating", nullptr, ReportAlignment::Left);
    Heading(layout, "lblAltAmountsUsedorGenerated", 1515);
    Heading(layout, "lblAltAnnualAmounts", 2040);
    // Blocks 0 to 3 are taken by GeothermalResults in the same layout, so this band uses 4, 6 and
    // 7.
    ColumnHeadings(layout, 4, 2265, kAltColumns);
    Heading(layout, "lblAltCosts", 4170);
    Heading(layout, "lblAltAnnualCosts", 4635);
    ColumnHeadings(layout, 6, 4875, kAltColumns);
    Heading(layout, "lblAltLifecycleCosts", 7605);
    ColumnHeadings(layout, 7, 7890, kAltColumns);
    for (const AltResultRow& row : kAltResultRows) {
        // Stays null for rows without fuel names, which then get the full caption width and no
        // extra boxes.
        const FuelBoxes* fuels = nullptr;
        for (const FuelBoxes& boxes : kFuelBoxes) {
            if (std::string(boxes.row) == row.label) fuels = &boxes;
        }
        // An "other fuel" row keeps room for its two fuel names.
        layout.Label(row.label, 120, row.top, fuels != nullptr ? 750 : 2850, kCellHeight, "*",
                     ReportAlignment::Left, kTableRow);
        // The pieces fit side by side before the first value column at 3000: the caption ends at
        // 870, the cooling fuel at 1870, the slash at 2000 and the heating fuel at 2970. Widening
        // one of them means moving the others.
        if (fuels != nullptr) {
            layout.TextBox(fuels->cooling, 870, row.top, 1000, kCellHeight, kChapter,
                           "Fuel Type Cooling", nullptr, ReportAlignment::Left, kTableRow);
            layout.Label(fuels->slash, 1880, row.top, 120, kCellHeight, "/",
                         ReportAlignment::Center, kTableRow);
            layout.TextBox(fuels->heating, 2010, row.top, 960, kCellHeight, kChapter,
                           "Fuel Type Heating", nullptr, ReportAlignment::Left, kTableRow);
        }
        const char* fields[] = {row.cooling, row.heating, row.total};
        for (int column = 0; column < 3; ++column) {
            // The fuel amounts have no total field, so no box is made for that cell.
            if (fields[column] == nullptr) continue;
            layout.TextBox(BoxName(fields[column]), kAltColumns[column], row.top, kCell,
                           kCellHeight, kChapter, fields[column], row.format,
                           ReportAlignment::Right, kTableRow);
        }
    }
    layout.Line("Line4", 0, 10950, kWidth);
}

// --- geothermal inputs ----------------------------------------------------------------------

constexpr double kInputColumns[] = {4485, 6840};
// A value that holds for both modes is printed between the two mode columns.
constexpr double kSingleColumn = 5688;

// One line of the inputs, given as complete label names. They have to match the keys set in
// FinanceInputsLabels.cpp, where a few stems differ from their captions: HybridFuelTypeLabel goes
// with FuelTypeCoolingTextLabel.
struct InputRow {
    const char* caption;
    const char* cooling;  // or the single value
    const char* heating;  // nullptr: a single value
};

// The counterpart of ResultRows for inputs, with a step of 270, which leaves 30 between cells.
// Returns the top below the last row: eleven rows from 660 return 3630.
double InputRows(Draft& layout, double top, std::initializer_list<InputRow> rows) {
    for (const InputRow& row : rows) {
        layout.Label(row.caption, 120, top, 4300, kCellHeight, "*", ReportAlignment::Left,
                     kTableRow);
        // A null heating name marks a single value, and the cooling member then holds the name of
        // that value's label.
        if (row.heating == nullptr) {
            layout.Label(row.cooling, kSingleColumn, top, kCell, kCellHeight, "0.00",
                         ReportAlignment::Right, kTableRow);
        } else {
            layout.Label(row.cooling, kInputColumns[0], top, kCell, kCellHeight, "0.00",
                         ReportAlignment::Right, kTableRow);
            layout.Label(row.heating, kInputColumns[1], top, kCell, kCellHeight, "0.00",
                         ReportAlignment::Right, kTableRow);
        }
        top += 270;
    }
    return top;
}

// Shared by both inputs forms. The hybrid block hangs from the end of the primary one: its heading
// lies at 3630 + 120 = 3750 and its rows run from 4050 to 7020, within the heights of 8394 and
// 9135 that MakeInputs passes.
void GeothermalInputs(Draft& layout, double height) {
    layout.Section("AltProjectID_Header", Kind::GroupHeader, height);
    Heading(layout, "GeothermalSystemInputsLabel", 0, ReportAlignment::Center);
    Heading(layout, "PrimaryGeothermalInputsLabel", 360);
    ColumnHeadings(layout, 0, 360, kInputColumns, 2);
    double top = InputRows(
        layout, 660,
        {{"FullLoadHoursLabel", "FullLoadHourCoolingTextLabel", "FullLoadHourHeatingTextLabel"},
         {"PeakCapacityLabel", "PeakCapacityCoolingTextLabel", "PeakCapacityHeatingTextLabel"},
         {"AverageHeatPumpEfficiencyLabel", "HeatPumpEfficiencyCoolingTextLabel",
          "HeatPumpEfficiencyHeatingTextLabel"},
         {"CircPumpInputPowerLabel", "CircPumpInputPowerCoolingTextLabel",
          "CircPumpInputPowerHeatingTextLabel"},
         {"PumpPowerLabel", "PumpPowerCoolingTextLabel", "PumpPowerHeatingTextLabel"},
         {"PumpMotorEfficiencyLabel", "PumpMotorEfficiencyCoolingTextLabel",
          "PumpMotorEfficiencyHeatingTextLabel"},
         {"AdditionalPowerLabel", "AdditionalPowerCoolingTextLabel",
          "AdditionalPowerHeatingTextLabel"},
         {"InstallationAreaLabel", "InstallationAreaTextLabel", nullptr},
         {"GeothermalInstallationCostsLabel", "GeothermalInstallationCostsTextLabel", nullptr},
         {"GeothermalMaintenanceCostsLabel", "GeothermalMaintenanceCostsTextLabel", nullptr},
         {"GeothermalSalvageValueLabel", "GeothermalSalvageValueTextLabel", nullptr}});
    Heading(layout, "HybridGeothermalInputsLabel", top + 120);
    ColumnHeadings(layout, 1, top + 120, kInputColumns, 2);
    InputRows(layout, top + 420,
              {{"HybridTypeLabel", "HybridTypeCoolingTextLabel", "HybridTypeHeatingTextLabel"},
               {"HybridFuelTypeLabel", "FuelTypeCoolingTextLabel", "FuelTypeHeatingTextLabel"},
               {"HybridFullLoadHoursLabel", "HybridFullLoadHourCoolingTextLabel",
                "HybridFullLoadHourHeatingTextLabel"},
               {"HybridSystemCapacityLabel", "HybridSystemCapacityCoolingTextLabel",
                "HybridSystemCapacityHeatingTextLabel"},
               {"HybridUnitEfficiencyLabel", "HybridUnitEfficiencyCoolingTextLabel",
                "HybridUnitEfficiencyHeatingTextLabel"},
               {"HybridAdditionalPowerLabel", "HybridAdditionalPowerCoolingTextLabel",
                "HybridAdditionalPowerHeatingTextLabel"},
               {"HybridInstallationAreaLabel", "HybridInstallationAreaCoolingTextLabel",
                "HybridInstallationAreaHeatingTextLabel"},
               {"HybridWaterUsageRateLabel", "HybridWaterUsageRateCoolingTextLabel",
                "HybridWaterUsageRateHeatingTextLabel"},
               {"HybridInstallationCostsLabel", "HybridInstallationCostsCoolingTextLabel",
                "HybridInstallationCostsHeatingTextLabel"},
               {"HybridMaintenanceCostsLabel", "HybridMaintenanceCostsCoolingTextLabel",
                "HybridMaintenanceCostsHeatingTextLabel"},
               {"HybridSalvageValueLabel", "HybridSalvageValueCoolingTextLabel",
                "HybridSalvageValueHeatingTextLabel"}});
}

// --- conventional systems' inputs, one band per row -----------------------------------------

void AlternateInputs(Draft& layout) {
    // The inputs band for one conventional system, in the long form only. Its rows have fixed tops
    // like those of AlternateResults; the last ends at 4245 + 240 = 4485, within the height of
    // 4815.
    layout.Section("SystemDetails_Detail", Kind::Detail, 4815);
    constexpr double kAltColumns[] = {4110, 6525};
    layout.Line("Line3", 0, 60, kWidth);
    layout.Label("lblAlternateSystem", 2400, 195, 2900, kCellHeight, "Alternate System ",
                 ReportAlignment::Right, 0, true);
    layout.TextBox("txtSystemID", 5355, 195, 900, kCellHeight, kChapter, "System ID", nullptr,
                   ReportAlignment::Left);
    Heading(layout, "AlternateInputsLabel", 750);
    // Blocks 0 and 1 belong to GeothermalInputs in this layout.
    ColumnHeadings(layout, 2, 1035, kAltColumns, 2);
    layout.Label("AltTypeLabel", 120, 1560, 2700, kCellHeight, "*", ReportAlignment::Left,
                 kTableRow);
    // The equipment boxes are wider than the value cells but share their right edges: 2910 + 2640
    // = 4110 + 1440 = 5550 for cooling, and 5565 + 2400 = 6525 + 1440 = 7965 for heating. Right
    // alignment thus keeps the names in line with the figures below.
    layout.TextBox("Text1", 2910, 1560, 2640, kCellHeight, kChapter, "Equipment Name Cooling",
                   nullptr, ReportAlignment::Right, kTableRow);
    layout.TextBox("Text2", 5565, 1560, 2400, kCellHeight, kChapter, "Equipment Name Heating",
                   nullptr, ReportAlignment::Right, kTableRow);
    struct Row {
        const char* label;
        double top;
        const char* field;  // without the mode
        // Null where no number format is given to the box, as for the fuel names.
        const char* format;
    };
    // The last three fields have life-cycle names because the results form reads the same columns.
    // They hold catalogue rates only when the table was filled for the inputs, so it has to be
    // refilled when switching between the two reports.
    static const Row kRows[] = {
        {"AltFuelTypeLabel", 1830, "Fuel Type", nullptr},
        {"AltFullLoadHoursLabel", 2100, "Eqv Full Load Hours", nullptr},
        {"AltSystemCapacityLabel", 2370, "Installed Capacity", kAmount},
        {"AltUnitEfficiencyLabel", 2640, "Unit Efficiency", kRate},
        {"AltAdditionalPowerLabel", 2910, "Annual Additional Power", kRate},
        {"AltInstallationAreaLabel", 3165, "Installation Area", kAmount},
        {"AltWaterUsageRateLabel", 3450, "Water Usage", "#,##0.000"},
        // Catalogue rates, as the geothermal system's rates above them print.
        {"AltInstallationCostsLabel", 3720, "Lifecycle Installation Cost", kCatalogueRate},
        {"AltMaintenanceCostsLabel", 3990, "Lifecycle Maintenance Cost", kCatalogueRate},
        {"AltSalvageValueLabel", 4245, "Lifecycle Salvage Cost", kCatalogueRate},
    };
    for (const Row& row : kRows) {
        layout.Label(row.label, 120, row.top, 3900, kCellHeight, "*", ReportAlignment::Left,
                     kTableRow);
        for (int mode = 0; mode < 2; ++mode) {
            // Joins field and mode with a space to get the column name: "Water Usage" gives "Water
            // Usage Cooling", shown in the box txtWaterUsageCooling.
            const std::string field = std::string(row.field) + " " + kModeSuffix[mode];
            layout.TextBox(BoxName(field), kAltColumns[mode], row.top, kCell, kCellHeight, kChapter,
                           field, row.format, ReportAlignment::Right, kTableRow);
        }
    }
}

// --- cost inputs ----------------------------------------------------------------------------

void CostInputs(Draft& layout, double height) {
    // Placed in the report footer, so the cost inputs print once, after the bands of all the
    // systems. The running top ends at 9390, below the height of 12264 or 12300 passed in.
    layout.Section("ReportFooter", Kind::ReportFooter, height);
    constexpr double kValue = 4320;
    constexpr double kWinter = 6660;
    // Places pairs of caption and single value from the given top and returns the top below them.
    // Three pairs from 780 return 780 + 3 * 270 = 1590, and the next heading follows 90 further
    // down.
    const auto rows = [&layout](double top,
                                std::initializer_list<std::pair<const char*, const char*>> pairs) {
        for (const auto& [caption, value] : pairs) {
            layout.Label(caption, 120, top, 4100, kCellHeight, "*", ReportAlignment::Left,
                         kTableRow);
            layout.Label(value, kValue, top, kCell, kCellHeight, "0.00", ReportAlignment::Right,
                         kTableRow);
            top += 270;
        }
        return top;
    };
    layout.Line("Line5", 0, 0, kWidth);
    Heading(layout, "CostInputsLabel", 120, ReportAlignment::Center);
    Heading(layout, "EmissionsCostsLabel", 480);
    double top = rows(780, {{"EmissionsRateLabel", "EmissionsRateTextLabel"},
                            {"C02EmissionsCostLabel", "CO2EmissionsCostTextLabel"},
                            {"InitiationDelayLabel", "EffectiveInitiationDelayTextLabel"}});
    Heading(layout, "AverageBuildingCostsLabel", top + 90);
    top = rows(top + 390, {{"StructureFloorSpaceLabel", "StructureFloorSpaceTextLabel"},
                           {"ConstructionCostsLabel", "ConstructionCostsTextLabel"},
                           {"LeaseValueLabel", "LeaseValueTextLabel"}});
    Heading(layout, "IncentivesLabel", top + 90);
    top = rows(top + 390, {{"InvestmentTaxCreditLabel", "InvestmentTaxCreditTextLabel"},
                           {"FixedTaxCreditLabel", "FixedTaxCreditTextLabel"}});
    Heading(layout, "UtilityCostsLabel", top + 90);
    Heading(layout, "EnergySourceLabel", top + 390);
    // The season headings share the line of the energy source heading and stand over the two rate
    // columns, kValue and kWinter.
    layout.Label("lblSummer0", kValue, top + 390, kCell, kCellHeight, "*", ReportAlignment::Center,
                 0, true);
    layout.Label("lblWinter0", kWinter, top + 390, kCell, kCellHeight, "*", ReportAlignment::Center,
                 0, true);
    // These stems build the label names, so each has to be spelled as in the list of
    // FinanceInputsLabels.cpp. The order here decides only the order of printing.
    static const char* const kSources[] = {"Electricity", "FuelOil", "NaturalGas", "Propane",
                                           "WoodPellets", "Coal",    "Biomass",    "Water"};
    // Passes the two heading lines placed above at 90 and 390 from the old top.
    top += 690;
    for (const char* source : kSources) {
        const std::string stem = source;
        layout.Label(stem + "CostsLabel", 120, top, 4100, kCellHeight, "*", ReportAlignment::Left,
                     kTableRow);
        layout.Label(stem + "CostsSummerTextLabel", kValue, top, kCell, kCellHeight, "0.00",
                     ReportAlignment::Right, kTableRow);
        layout.Label(stem + "CostsWinterTextLabel", kWinter, top, kCell, kCellHeight, "0.00",
                     ReportAlignment::Right, kTableRow);
        top += 270;
    }
    Heading(layout, "InflationRatesLabel", top + 90);
    // The discount rate comes first, and the rates of the sources continue from the returned top.
    top = rows(top + 390, {{"OverallDiscountRateLabel", "OverallDiscountRateTextLabel"}});
    for (const char* source : kSources) {
        const std::string stem = source;
        layout.Label(stem + "InflationRateLabel", 120, top, 4100, kCellHeight, "*",
                     ReportAlignment::Left, kTableRow);
        // One rate per source, not one per season, so only the first value column is used. The
        // single decimal agrees with the format its text is given.
        layout.Label(stem + "InflationRateTextLabel", kValue, top, kCell, kCellHeight, "0.0",
                     ReportAlignment::Right, kTableRow);
        top += 270;
    }
}

// --- the four layouts -----------------------------------------------------------------------

std::unique_ptr<Draft> MakeResults(bool shortForm) {
    // The sections are opened in a fixed order: headers, group header, detail, footers. The
    // heights differ slightly between the forms and are set by hand, so a change in a section's
    // contents has to be checked against both figures.
    auto layout = std::make_unique<Draft>(shortForm ? "rptFIShort" : "rptFI",
                                          shortForm ? "rptFIShort" : "rptFI", kDataMember, kWidth);
    Header(*layout, shortForm ? 3480 : 3495, true);
    GeothermalResults(*layout, shortForm ? 14835 : 14775, shortForm);
    // Without this call the short form has no detail section, and so no box bound to the
    // conventional systems' rows.
    if (!shortForm) AlternateResults(*layout);
    DisclaimerFooters(*layout, shortForm ? 1140 : 1701);
    return layout;
}

// Follows the order of MakeResults, but its report footer holds the cost inputs in place of the
// disclaimer, and its page footer lines are requested with false. Only the short form is 8970
// wide; its rules still end at kWidth.
std::unique_ptr<Draft> MakeInputs(bool shortForm) {
    auto layout = std::make_unique<Draft>(shortForm ? "rptFIInputsShort" : "rptFIInputs",
                                          shortForm ? "rptFIInputsShort" : "rptFIInputs",
                                          kDataMember, shortForm ? 8970 : kWidth);
    Header(*layout, shortForm ? 3483 : 3465, false);
    GeothermalInputs(*layout, shortForm ? 8394 : 9135);
    if (!shortForm) AlternateInputs(*layout);
    layout->Section("AltProjectID_Footer", Kind::GroupFooter, 0);
    layout->AddSection("PageFooter", Kind::PageFooter, PageFooterLines(false));
    CostInputs(*layout, shortForm ? 12264 : 12300);
    return layout;
}

}  // namespace

// The static is initialised once, even when several threads make the first call together, and
// lives until the program ends. If building throws, nothing is kept and the next call tries again.
// The other three functions work the same way.
const platform::ReportLayoutSpec& rptFIShort() {
    static const auto layout = MakeResults(true);
    return layout->Spec();
}

// Holds its own static, so the long and the short results can be in use side by side.
const platform::ReportLayoutSpec& rptFI() {
    static const auto layout = MakeResults(false);
    return layout->Spec();
}

// The short inputs form needs no table rows, as its controls are labels, images and lines apart
// from what the shared header and footer helpers add.
const platform::ReportLayoutSpec& rptFIInputsShort() {
    static const auto layout = MakeInputs(true);
    return layout->Spec();
}

// The long inputs form reads the conventional systems' rows, so the table has to be filled for the
// inputs before it prints.
const platform::ReportLayoutSpec& rptFIInputs() {
    static const auto layout = MakeInputs(false);
    return layout->Spec();
}

}  // namespace reports
