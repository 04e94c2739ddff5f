// The labels only the surface-water project reports carry: circuits, head losses, flow rates,
// headers and the water's properties. Every value is copied as the window shows it, in its
// units; the report converts nothing.
#include <QCheckBox>

#include "design/DesignWindow.h"
#include "reports/FillProjectReport.h"
#include "reports/ReportWindowText.h"

namespace modProjectReports {
namespace {

using Text = std::optional<std::string>;

// The surface-water pass visits the report header, the page header and the project's group
// header only.
constexpr int kSurfaceWaterSections = 3;
constexpr int32_t kSurfaceWaterTitle = 3001;

// Enters the captions that come from numbered texts rather than from the window. The cooling and
// heating captions stand in three places of the layouts, over the minimum flow, the circuit head
// loss and the header head loss. Control names differ there, so labels 1, 4 and 5 repeat the same
// number, 2203 or 2204.
void AddCaptionRows(LabelRows& rows) {
    AddCaptions(rows, {{"CoolingLabel6", 2102, ""},
                       {"HeatingLabel6", 2103, ""},
                       {"NumberOfCircuitsLabel", 3104, ""},
                       {"MaxParallelCircuitsLabel", 3105, ""},
                       {"SurfaceWaterPropertiesLabel", 3501, ""},
                       {"MinimumCircuitFlowRateLabel", 3212, ":"},
                       {"CoolingLabel1", 2203, ""},
                       {"CoolingLabel4", 2203, ""},
                       {"CoolingLabel5", 2203, ""},
                       {"HeatingLabel1", 2204, ""},
                       {"HeatingLabel4", 2204, ""},
                       {"HeatingLabel5", 2204, ""},
                       {"DepthOfHeaderLabel", 3305, ""},
                       {"WinterLabel1", 3313, ""},
                       {"SummerLabel1", 3314, ""},
                       {"CorrectedTempLabel", 9117, ""},
                       {"CircuitParametersLabel", 3402, ""},
                       {"CircuitPipeSizeLabel", 3403, ""},
                       {"CircuitStyleLabel", 3405, ":"},
                       {"EqvLengthLabel", 3412, ""},
                       {"HeaderParametersLabel", 3413, ""},
                       {"MainHeaderLabel", 3424, ""},
                       {"SubHeaderLabel", 3425, ""},
                       {"HeaderPipeSizeLabel", 2438, ""},
                       {"HeaderLengthLabel", 3419, ":"},
                       {"NumberOfHeadersLabel", 3414, ""},
                       {"SurfaceWaterTypeLabel", 3507, ""},
                       {"SurfaceAreaLabel", 3513, ""},
                       {"CircuitPipeDepthLabel", 3516, ""},
                       {"TemperatureAtAvgDepthLabel", 9118, ""},
                       {"CircuitLabel", 9119, ":"},
                       {"HeaderLabel", 9120, ":"}});
    AddGroundSwingRows(rows);
    rows.emplace("TitleLabel", TitleRow(kSurfaceWaterTitle));
}

// The results: the cooling and heating values of each row and, where the report has one, the
// window's own caption with its unit.
void AddResultRows(LabelRows& rows) {
    // The first text is the stem of the report's label names: CircuitLength stands for
    // CircuitLengthLabel, CircuitLengthCoolingTextLabel and CircuitLengthHeatingTextLabel in the
    // layouts. The two counts marked false have their captions in AddCaptionRows, while the other
    // eight have no entry there, so a change to the mark needs a matching change in that table.
    AddResultFamilies(rows, {{"CircuitLength", "CALoopLengthLabel"},
                             {"NumberOfCircuits", "CALoopNumberLabel", false},
                             {"MaxParallelCircuits", "CAMaxParallelLoopNumberLabel", false},
                             {"ApproachTemp", "CAApproachTempLabel"},
                             {"CircuitLoss", "CALoopLossLabel"},
                             {"HeaderLoss", "CAHeaderLossLabel"},
                             {"TotalLoss", "CATotalLossLabel"},
                             {"PrimaryHeaderFlowRate", "CAPrimaryHeaderFlowRateLabel"},
                             {"BranchHeaderFlowRate", "CABranchHeaderFlowRateLabel"},
                             {"CircuitFlowRate", "CACircuitFlowRateLabel"}});
}

// Makes a row that reads the frame's title when the report is filled, not when the table is built,
// and adds a colon. The lambda keeps the pointer and not the text, so `frame` must outlive the
// table, as a literal does.
LabelRow FrameTitle(const char* frame) {
    return [frame](const ReportFill& fill) -> Text { return ControlText(fill.form, frame) + ":"; };
}

// Enters the values the user typed or chose. The names on the window side are full object names,
// index included, as ControlText looks them up.
void AddInputRows(LabelRows& rows) {
    // Each entry gives the report's label, the control with the value and the control with its
    // unit. The indexes of the header arrays follow different orders: for lengths, 0 and 1 are
    // water and soil of the main header and 2 and 3 the same for the sub header; for head losses,
    // the pairs are cooling and heating. Both corrected temperatures share one unit label.
    AddWithUnits(
        rows,
        {{"CoolingTextLabel1", "FLMinFlowText(0)", "FLMinFlowUnitsLabel(0)"},
         {"HeatingTextLabel1", "FLMinFlowText(1)", "FLMinFlowUnitsLabel(1)"},
         {"DepthOfHeaderTextLabel", "SOHeaderDepthText", "SOHeaderDepthUnitsLabel"},
         {"CorrectedTempSummerLabel", "SOCorrectedTempText(0)", "SOSwingdegCLabel"},
         {"CorrectedTempWinterLabel", "SOCorrectedTempText(1)", "SOSwingdegCLabel"},
         {"CoolingTextLabel4", "PILoopHeadLossText(0)", "PILoopHeadLossUnitsLabel(0)"},
         {"HeatingTextLabel4", "PILoopHeadLossText(1)", "PILoopHeadLossUnitsLabel(1)"},
         {"EqvLengthTextLabel", "PIExtraEqvLengthText", "PIExtraEqvLengthUnitsLabel"},
         {"InWaterTextLabel", "PIHeaderLengthText(0)", "PIHeaderLengthUnitsLabel(0)"},
         {"InSoilTextLabel", "PIHeaderLengthText(1)", "PIHeaderLengthUnitsLabel(1)"},
         {"InWaterSubHeaderTextLabel", "PIHeaderLengthText(2)", "PIHeaderLengthUnitsLabel(2)"},
         {"InSoilSubHeaderTextLabel", "PIHeaderLengthText(3)", "PIHeaderLengthUnitsLabel(3)"},
         {"CoolingTextLabel5", "PIHeaderHeadLossText(0)", "PIHeaderHeadLossUnitsLabel(0)"},
         {"HeatingTextLabel5", "PIHeaderHeadLossText(1)", "PIHeaderHeadLossUnitsLabel(1)"},
         {"SubHeaderCoolingTextLabel", "PIHeaderHeadLossText(2)", "PIHeaderHeadLossUnitsLabel(2)"},
         {"SubHeaderHeatingTextLabel", "PIHeaderHeadLossText(3)", "PIHeaderHeadLossUnitsLabel(3)"},
         {"SurfaceAreaTextLabel", "WASurfaceAreaText", "WASurfaceAreaUnitsLabel"},
         {"CircuitPipeDepthTextLabel", "WALoopPipeDepthText", "WALoopPipeDepthUnitsLabel"},
         {"CircuitSummerTextLabel", "WALoopTempText(0)", "WALoopTempUnitsLabel(0)"},
         {"CircuitWinterTextLabel", "WALoopTempText(1)", "WALoopTempUnitsLabel(1)"},
         {"HeaderSummerTextLabel", "WAHeaderTempText(0)", "WAHeaderTempUnitsLabel(0)"},
         {"HeaderWinterTextLabel", "WAHeaderTempText(1)", "WAHeaderTempUnitsLabel(1)"}});
    // Controls copied without a unit beside them. InWaterLabel and InSoilLabel are captions, but
    // they come from the window and so have no entry in AddCaptionRows.
    const struct {
        const char* label;
        const char* control;
    } shown[] = {
        {"CircuitPipeSizeTextLabel", "PILoopPipeSizeCombo"},
        {"HeaderPipeSizeTextLabel", "PIHeaderPipeSizeCombo(0)"},
        {"SubHeaderPipeSizeTextLabel", "PIHeaderPipeSizeCombo(1)"},
        {"InWaterLabel", "PIHeaderLengthLabel(0)"},
        {"InSoilLabel", "PIHeaderLengthLabel(1)"},
        {"NumberOfHeadersTextLabel", "PIHeaderNumberText(0)"},
        {"NumberOfBranchHeadersTextLabel", "PIHeaderNumberText(1)"},
        // The type as listed, with its leading blank.
        {"SurfaceWaterTypeTextLabel", "WASurfaceWaterTypeCombo"},
    };
    // The array ends with this function, but the names it points to are literals and last as long
    // as the table.
    for (const auto& row : shown) rows.emplace(row.label, Shown(row.control));
    // These two titles stand above the cooling and heating head losses, of the circuits here and
    // of the headers in the next row.
    rows.emplace("CircuitHeadLossPerXLabel", FrameTitle("PIHeadLossFrame"));
    rows.emplace("HeaderHeadLossPerXLabel", FrameTitle("PIHeaderHeadLossFrame(0)"));
    // Only the piping page's pair of style options counts; coil unless slinky is chosen.
    rows.emplace("CircuitStyleTextLabel", [](const ReportFill& fill) -> Text {
        // The slinky button must exist on every fill, since IsTicked raises an error without it;
        // the coil button is looked up only when slinky is not ticked. The text printed is the
        // chosen button's own caption.
        const bool slinky = IsTicked(fill.form, QStringLiteral("PISlinkyOption(0)"));
        return ControlText(fill.form, slinky ? "PISlinkyOption(0)" : "PICoilOption(0)");
    });
}

// Builds the table on the first call and returns the same one afterwards. This works for several
// windows because the rows made here take the window from the fill they are given and keep only
// names, which must therefore be literals.
const LabelRows& SurfaceWaterRows() {
    static const LabelRows rows = [] {
        LabelRows table;
        AddCaptionRows(table);
        AddResultRows(table);
        AddInputRows(table);
        return table;
    }();
    return rows;
}

}  // namespace

// Fills the labels of one report from one window, and is the only way into the table above. The
// window must hold the controls named there, as a lookup through ControlText or IsTicked raises an
// error for a missing one.
void FillSurfaceWaterReportLabels(platform::Report& report, DesignWindow& window) {
    // The metric check box is read once, before the pass, so the rows share one choice of units.
    // The window is given for two members; the rows written here use it as `fill.form`.
    const ReportFill fill{report, window, window, window.MetricCheck()->isChecked()};
    // The layouts put their whole body in the project's group header, the last of the three
    // sections visited, so a smaller count would leave the results and inputs unfilled.
    FillPass(fill, SurfaceWaterRows(), kSurfaceWaterSections);
}

}  // namespace modProjectReports
