/*
 * Turns what a design window shows into the label texts of a project report. A table pairs label
 * names with small functions that take the fill context and return a text, or no value where they
 * have none to offer. One pass applies that table to the report, and the start of the report's
 * name then picks the further labels of its design kind. Rows read the design window itself or the
 * loads window it is linked to, chosen by comparing the link type as text. For an average block
 * link the totals are recalculated before the pass, because the rows only copy what is there.
 */
#include "reports/FillProjectReport.h"

#include <QCheckBox>

#include "shell/LoadsWindow.h"
#include "shell/modResource.h"
#include "design/DesignWindow.h"
#include "loads/LoadsPanel.h"
#include "loads/frmAvgBlock.h"
#include "reports/ReportLabels.h"
#include "reports/ReportWindowText.h"
#include "runtime/Format.h"

namespace modProjectReports {
namespace {

using modResource::ResourceText;

// Compared with the window's link type character by character, so they must equal the strings kept
// there. An empty link type means the design is unlinked.
const char kZoneManager[] = "frmZoneManage";
const char kAverageBlock[] = "frmAvgBlock";

// Rows test this for empty before they call LoadsForm, which raises when there is no loads window.
std::string LinkType(const ReportFill& fill) { return fill.window.linkType().toStdString(); }

// The window the design is linked to; a design whose loads window has gone cannot be read.
QWidget& LoadsForm(const ReportFill& fill) {
    // The cast gives null both for a missing loads window and for an object that is no widget, so
    // the one test below covers both.
    auto* form = dynamic_cast<QWidget*>(fill.window.LoadsHome());
    if (form == nullptr) runtime::Raise(runtime::kObjectNotSet);
    return *form;
}

// Manufacturer and series: the linked loads window's choice, or the caption when unlinked.
LabelRow HeatPumpChoice(const char* zoneManagerCombo, const char* averageBlockCombo,
                        int32_t unlinkedText) {
    // Captured by value because the row outlives this call: it stays in the static table. Only the
    // pointers to the names are copied, not the characters, so callers must pass string literals
    // or other text that lasts as long.
    return [=](const ReportFill& fill) -> std::optional<std::string> {
        const std::string link = LinkType(fill);
        if (link.empty()) return ResourceText(unlinkedText);
        if (link == kZoneManager) return ControlText(LoadsForm(fill), zoneManagerCombo);
        if (link == kAverageBlock) return ControlText(LoadsForm(fill), averageBlockCombo);
        // A link type that is neither of the two gives no value, which differs from the empty text
        // a row can return on purpose.
        return std::nullopt;
    };
}

// A design load temperature: the zone manager shows it as typed; the average block window
// keeps it in deg F, converted here by the design's own unit system.
LabelRow LoadTemperature(int index, bool water, int mode) {
    // The index picks the control in the loads window: 0 and 1 are air cooling and heating, 2 and
    // 3 water cooling and heating. The mode picks the stored temperature, 0 for cooling and 1 for
    // heating. Both must name the same case, because the average block branch takes the number by
    // mode but its unit label by index.
    return [=](const ReportFill& fill) -> std::optional<std::string> {
        const std::string link = LinkType(fill);
        if (link.empty()) return std::string();
        if (link == kZoneManager) {
            return ControlText(LoadsForm(fill), "HPLoadInletText", index) + " " +
                   ControlText(LoadsForm(fill), "HPLoadInletUnitsLabel", index);
        }
        if (link != kAverageBlock) return std::nullopt;
        // This call comes first because it raises when the loads window is gone; the next line
        // dereferences the same pointer without a test.
        QWidget& loads = LoadsForm(fill);
        const auto& conditions = fill.window.LoadsHome()->loadsPanel().conditions();
        const double fahrenheit =
            water ? conditions.inletLoadWaterTemp[mode] : conditions.inletLoadAirTemp[mode];
        // The product runs left to right in floating point, so 5 / 9 is never an integer division.
        // 85 deg F gives 53 * 5 / 9 = 29.44, shown as "29.4"; outside metric the stored number is
        // shown without this one-decimal pattern.
        const std::string value = fill.metric ? runtime::Format((fahrenheit - 32) * 5 / 9, "##0.0")
                                              : runtime::GeneralNumber(fahrenheit);
        return value + " " + ControlText(loads, "LOInletLoadsUnitsLabel", index);
    };
}

// The soil the window's list names. Where it names none, the conductivity and diffusivity the
// sizing uses, as the soil page shows them (the surface-water window has no such boxes).
std::optional<std::string> SoilTypeText(const ReportFill& fill) {
    const std::string named = ControlText(fill.form, "SOSoilTypeCombo");
    // The presence of the conductivity box is tested before the reads below, since reading a
    // control the window lacks raises a run-time error and would end the fill. Without the box the
    // empty name is returned as it is.
    if (!named.empty() ||
        fill.form.findChild<QWidget*>(QStringLiteral("SOThermalConductivityText")) == nullptr) {
        return named;
    }
    const QWidget& form = fill.form;
    return ControlText(form, "SOThermalConductivityText") + " " +
           ControlText(form, "SOThermalConductivityUnitsLabel") + ", " +
           ControlText(form, "SOThermalDiffusivityText") + " " +
           ControlText(form, "SOThermalDiffusivityUnitsLabel");
}

std::string CommentsText(const DesignWindow& window) {
    // A carriage return and line feed pair becomes one newline, so "a" and "b" on two lines make
    // three characters and not four. The window's own copy is left unchanged.
    QString text = QString::fromStdString(window.projectInformation().comments);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.toStdString();
}

// The table is built on the first call and then shared by all later fills. It must therefore hold
// nothing of a particular window or report: whatever depends on them, the unit system included, is
// read through the fill argument when a row runs.
const LabelRows& MainRows() {
    static const LabelRows rows = [] {
        LabelRows table{
            // Title and project information.
            {"ZAVTitleLabel", TextRow(1001)},
            {"ProjectNameLabel", TextRow(2902)},
            {"DesignerNameLabel", TextRow(2903)},
            {"DateLabel", TextRow(2904)},
            {"ProjectStartDateLabel", TextRow(2905)},
            {"ClientNameLabel", TextRow(2906)},
            {"AddressLine1Label", TextRow(2907)},
            {"AddressLine2Label", TextRow(2908)},
            {"CityLabel", TextRow(2909)},
            {"StateLabel", TextRow(2910)},
            {"ZipLabel", TextRow(2911)},
            {"PhoneLabel", TextRow(2912)},
            {"FaxLabel", TextRow(2913)},
            {"EmailLabel", TextRow(2914)},
            {"ProjectNameTextLabel", Shown("INProjectNameText")},
            {"DesignerNameTextLabel", Shown("INDesignerNameText")},
            {"DateTextLabel", Shown("INDateDTPicker")},
            {"ProjectStartDateTextLabel", Shown("INStartDateDTPicker")},
            {"ClientNameTextLabel", Shown("INClientNameText")},
            {"AddressLine1TextLabel", Shown("INAddressLine1Text")},
            {"AddressLine2TextLabel", Shown("INAddressLine2Text")},
            {"CityTextLabel", Shown("INCityText")},
            {"StateTextLabel", Shown("INStateText")},
            {"ZipTextLabel", Shown("INZipText")},
            {"PhoneTextLabel", Shown("INPhoneText")},
            {"FaxTextLabel", Shown("INFaxText")},
            {"EmailTextLabel", Shown("INEmailText")},
            // Calculation results.
            {"CalculationResultsLabel", ResultsHeading(9104)},
            {"CoolingLabel", TextRow(2102)},
            {"HeatingLabel", TextRow(2103)},
            {"PumpCOPLabel",
             [](const ReportFill& fill) -> std::optional<std::string> {
                 // The caption is chosen when the row runs and not when the table is built,
                 // because the table outlives any one choice of units.
                 return ResourceText(fill.metric ? 2116 : 9102);
             }},
            {"SystemCOPLabel",
             [](const ReportFill& fill) -> std::optional<std::string> {
                 return ResourceText(fill.metric ? 2118 : 9103);
             }},
            // Input parameters.
            {"InputParametersLabel", TextRow(9105)},
            {"FluidLabel", TextRow(2003)},
            {"SoilLabel", TextRow(2004)},
            {"PipingLabel", TextRow(3002)},
            {"ExtrakWLabel", TextRow(2007)},
            {"HeatPumpLabel", TextRow(2008)},
            {"FlowRatePerTonLabel", TextRow(3213)},
            {"FluidTypeLabel", TextRow(2003, ":")},
            {"SpecificHeatLabel", TextRow(2216)},
            {"DensityLabel", TextRow(2219)},
            {"GroundTempLabel", TextRow(2303)},
            {"SoilTypeLabel", TextRow(3308)},
            {"PipeSizeLabel", TextRow(2436)},
            {"CirculationPumpPowerLabel", TextRow(2603)},
            {"AdditionalPowerLabel", TextRow(2604)},
            {"ManufacturerLabel", TextRow(9112, ":")},
            {"SeriesLabel", TextRow(9113, ":")},
            {"LoadTempsLabel", TextRow(2704, ":")},
            {"CoolingLabel2", TextRow(9114)},
            {"HeatingLabel2", TextRow(9115)},
            {"WaterToAirLabel", TextRow(2862, ":")},
            {"WaterToWaterLabel", TextRow(2863, ":")},
            {"FlowRatePerTonTextLabel", WithUnit("FLFlowRateText", "FLFlowRateUnitsLabel")},
            {"FluidTypeTextLabel",
             [](const ReportFill& fill) -> std::optional<std::string> {
                 // With "20" in the box and "Methanol" in the list the label reads "20% Methanol".
                 return ControlText(fill.form, "FLPercentAntifreezeText") + "% " +
                        ControlText(fill.form, "FLFluidTypeCombo");
             }},
            {"SpecificHeatTextLabel", WithUnit("FLSpecificHeatText", "FLSpecificHeatUnitsLabel")},
            {"DensityTextLabel", WithUnit("FLFluidDensityText", "FLDensityUnitsLabel")},
            {"GroundTempTextLabel", WithUnit("SOGroundTempText", "SOGroundTempUnitsLabel")},
            {"SoilTypeTextLabel", SoilTypeText},
            {"PipeSizeTextLabel", Shown("PIPipeDiameterCombo")},
            {"CirculationPumpPowerTextLabel",
             WithUnit("EKWPumpPowerText(0)", "EKWPumpPowerUnitsLabel(0)")},
            {"AdditionalPowerTextLabel",
             WithUnit("EKWPumpPowerText(2)", "EKWPumpPowerUnitsLabel(2)")},
            {"ManufacturerTextLabel", HeatPumpChoice("HPManufacturerCombo", "LOMfgCombo", 9112)},
            {"SeriesTextLabel", HeatPumpChoice("HPSeriesCombo", "LOSeriesCombo", 9113)},
            {"WALoadTempCoolLabel", LoadTemperature(0, false, 0)},
            {"WALoadTempHeatLabel", LoadTemperature(1, false, 1)},
            {"WWLoadTempCoolLabel", LoadTemperature(2, true, 0)},
            {"WWLoadTempHeatLabel", LoadTemperature(3, true, 1)},
            {"LoadsFileLabel",
             [](const ReportFill& fill) -> std::optional<std::string> {
                 const std::string& name = fill.report.Name();
                 // The whole name must match here, unlike the prefix tests in FillProjectReport,
                 // so another horizontal or borehole report gets the caption without a colon.
                 const bool colon = name == "rptHZShort" || name == "rptBHShort";
                 return ResourceText(9107) + (colon ? ":" : "");
             }},
            {"LoadsFilenameLabel",
             [](const ReportFill& fill) -> std::optional<std::string> {
                 // An unlinked design has no loads window to name a file, and going on to
                 // LoadsForm could raise and end the whole fill.
                 if (LinkType(fill).empty()) return std::nullopt;
                 return ControlText(LoadsForm(fill), "LOWorkingZoneText");
             }},
            {"CommentsLabel",
             [](const ReportFill& fill) -> std::optional<std::string> {
                 // Blanks the heading when there is nothing to put under it. A comment holding
                 // only a line break is not empty and keeps its heading.
                 if (CommentsText(fill.window).empty()) return std::string();
                 return ResourceText(9108);
             }},
            {"CommentsTextLabel",
             [](const ReportFill& fill) -> std::optional<std::string> {
                 return CommentsText(fill.window);
             }},
        };
        // The result families: cooling value, heating value and the row caption with its unit.
        AddResultFamilies(table, {{"TotalLength", "CATotalLengthLabel"},
                                  {"UnitInlet", "CAUnitInletLabel"},
                                  {"UnitOutlet", "CAUnitOutletLabel"},
                                  {"TotalCapacity", "CATotalCapacityLabel"},
                                  {"PeakLoad", "CAPeakLoadLabel"},
                                  {"PeakDemand", "CAPeakDemandLabel"},
                                  {"PumpCOP", "CAPumpCOPLabel", false},
                                  {"SystemCOP", "CASystemCOPLabel", false},
                                  {"SystemFlowRate", "CAFlowRateLabel"}});
        return table;
    }();
    return rows;
}

}  // namespace

void FillProjectReport(platform::Report& report, DesignWindow& window) {
    reports::SetEditionLogo(report);
    if (window.linkType() == QLatin1String(kAverageBlock)) {
        // The year totals and hours the labels copy must be current.
        auto* loads = dynamic_cast<frmAvgBlock*>(window.LoadsHome());
        // A missing window is passed over here without an error; rows that need it raise through
        // LoadsForm during the pass.
        if (loads != nullptr) loads->calculateTotalsAndPeakMax();
    }
    // The window goes in twice, as the design with its typed members and as the plain form whose
    // controls are looked up by name. The metric box is read once, so all rows of the pass agree
    // on the units.
    const ReportFill fill{report, window, window, window.MetricCheck()->isChecked()};
    FillPass(fill, MainRows());

    const std::string& name = report.Name();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test: "rptBHShort" passes. The three prefixes exclude one another, so at most one kind is
    // filled, and a report with another name gets the main rows alone.
    if (name.rfind("rptBH", 0) == 0) FillBoreholeReportLabels(report, window);
    if (name.rfind("rptSW", 0) == 0) FillSurfaceWaterReportLabels(report, window);
    if (name.rfind("rptHZ", 0) == 0) FillHorizontalReportLabels(report, window);
}

}  // namespace modProjectReports
