// The surface-water design window's project reports: the detailed, concise and residential
// forms. Each prints once, in the group header of the project row: the circuit and header
// results, the circuits, the headers and the water beside the inputs all designs share. The
// residential form leaves out the branch headers, the minimum circuit flow and the soil rows.
#include "reports/ProjectReportBlocks.h"

namespace reports {
namespace {

using Kind = platform::ReportSectionKind;

// A caption and a primary and a branch column; the residential form has no branch column.
ReportLine HeaderRow(const ReportCell& caption, const char* primary, const char* branch,
                     bool branches) {
    ReportLine line{caption, Value(primary, kResultColumn)};
    if (branches) line.push_back(Value(branch, kResultColumn));
    return line;
}

// The circuit and header results under the results every design shows; `headings` repeats the
// cooling and heating headings over them.
ReportLines CircuitResults(bool branches, bool headings) {
    ReportLines rows;
    rows.push_back(ResultRow("CircuitLengthLabel", "CircuitLengthCoolingTextLabel",
                             "CircuitLengthHeatingTextLabel"));
    rows.push_back(ResultRow("NumberOfCircuitsLabel", "NumberOfCircuitsCoolingTextLabel",
                             "NumberOfCircuitsHeatingTextLabel"));
    rows.push_back(ResultRow("MaxParallelCircuitsLabel", "MaxParallelCircuitsCoolingTextLabel",
                             "MaxParallelCircuitsHeatingTextLabel"));
    rows.push_back(ResultRow("ApproachTempLabel", "ApproachTempCoolingTextLabel",
                             "ApproachTempHeatingTextLabel"));
    rows.push_back(
        ResultRow("TotalLossLabel", "TotalLossCoolingTextLabel", "TotalLossHeatingTextLabel"));
    rows.push_back(
        ResultRow("HeaderLossLabel", "HeaderLossCoolingTextLabel", "HeaderLossHeatingTextLabel"));
    rows.push_back(ResultRow("CircuitLossLabel", "CircuitLossCoolingTextLabel",
                             "CircuitLossHeatingTextLabel"));
    rows.push_back(ResultRow("PrimaryHeaderFlowRateLabel", "PrimaryHeaderFlowRateCoolingTextLabel",
                             "PrimaryHeaderFlowRateHeatingTextLabel"));
    if (branches) {
        rows.push_back(ResultRow("BranchHeaderFlowRateLabel",
                                 "BranchHeaderFlowRateCoolingTextLabel",
                                 "BranchHeaderFlowRateHeatingTextLabel"));
    }
    rows.push_back(ResultRow("CircuitFlowRateLabel", "CircuitFlowRateCoolingTextLabel",
                             "CircuitFlowRateHeatingTextLabel"));
    ReportLines lines;
    if (headings) {
        lines.push_back({Gap(kResultCaption), Subheading("CoolingLabel6", kResultColumn),
                         Subheading("HeatingLabel6", kResultColumn)});
    }
    Append(lines, TableRows(std::move(rows)));
    return lines;
}

// The header depth, the air temperature swing, the extreme days and the corrected ground
// temperatures of the soil page.
ReportLines HeaderSoil() {
    ReportLines lines{Pairs("DepthOfHeaderLabel", "DepthOfHeaderTextLabel")};
    Append(lines, GroundSwing());
    lines.push_back({Caption("CorrectedTempLabel", kPairCaption),
                     Value("CorrectedTempSummerLabel", kPairValue),
                     Value("CorrectedTempWinterLabel", kPairValue)});
    return lines;
}

ReportLines Circuits(bool minimumFlow) {
    ReportLines lines{
        {Subheading("CircuitParametersLabel", kFull)},
        Pairs("CircuitPipeSizeLabel", "CircuitPipeSizeTextLabel", "CircuitStyleLabel",
              "CircuitStyleTextLabel"),
        Pairs("EqvLengthLabel", "EqvLengthTextLabel"),
        {LeadCaption("CircuitHeadLossPerXLabel", kFull)},
        Pairs("CoolingLabel4", "CoolingTextLabel4", "HeatingLabel4", "HeatingTextLabel4"),
    };
    if (minimumFlow) {
        lines.push_back({LeadCaption("MinimumCircuitFlowRateLabel", kFull)});
        lines.push_back(
            Pairs("CoolingLabel1", "CoolingTextLabel1", "HeatingLabel1", "HeatingTextLabel1"));
    }
    return lines;
}

ReportLines Headers(bool branches) {
    const ReportCell none = Gap(kResultCaption);
    ReportLine columns{none, Subheading("MainHeaderLabel", kResultColumn)};
    if (branches) columns.push_back(Subheading("SubHeaderLabel", kResultColumn));
    ReportLines lines{{Subheading("HeaderParametersLabel", kFull)}, columns};
    Append(lines, TableRows({
        HeaderRow(Caption("NumberOfHeadersLabel", kResultCaption), "NumberOfHeadersTextLabel",
                  "NumberOfBranchHeadersTextLabel", branches),
        HeaderRow(Caption("HeaderPipeSizeLabel", kResultCaption), "HeaderPipeSizeTextLabel",
                  "SubHeaderPipeSizeTextLabel", branches),
        {LeadCaption("HeaderLengthLabel", kFull)},
        HeaderRow(Caption("InWaterLabel", kResultCaption), "InWaterTextLabel",
                  "InWaterSubHeaderTextLabel", branches),
        HeaderRow(Caption("InSoilLabel", kResultCaption), "InSoilTextLabel",
                  "InSoilSubHeaderTextLabel", branches),
        {LeadCaption("HeaderHeadLossPerXLabel", kFull)},
        HeaderRow(Caption("CoolingLabel5", kResultCaption), "CoolingTextLabel5",
                  "SubHeaderCoolingTextLabel", branches),
        HeaderRow(Caption("HeatingLabel5", kResultCaption), "HeatingTextLabel5",
                  "SubHeaderHeatingTextLabel", branches),
    }));
    return lines;
}

// The water body and its temperatures at the circuits' depth and, where `header`, the
// primary header's.
ReportLines Water(bool header) {
    ReportLines lines{
        {Subheading("SurfaceWaterPropertiesLabel", kFull)},
        Pairs("SurfaceWaterTypeLabel", "SurfaceWaterTypeTextLabel", "SurfaceAreaLabel",
              "SurfaceAreaTextLabel"),
        Pairs("CircuitPipeDepthLabel", "CircuitPipeDepthTextLabel"),
        {Caption("TemperatureAtAvgDepthLabel", kResultCaption),
         Subheading("SummerLabel1", kResultColumn), Subheading("WinterLabel1", kResultColumn)},
    };
    ReportLines rows{ResultRow("CircuitLabel", "CircuitSummerTextLabel", "CircuitWinterTextLabel")};
    if (header) {
        rows.push_back(ResultRow("HeaderLabel", "HeaderSummerTextLabel", "HeaderWinterTextLabel"));
    }
    Append(lines, TableRows(std::move(rows)));
    return lines;
}

// The body of the detailed and concise forms; the detailed one continues its inputs under a
// heading of their own.
ReportLines FullBody(bool concise) {
    ReportLines body = CalculationResults();
    Append(body, CircuitResults(true, concise));
    Append(body, FluidAndSoil(true, true));
    Append(body, HeaderSoil());
    Append(body, PipeRows(false, false));
    Append(body, Circuits(true));
    Append(body, Headers(true));
    Append(body, Water(true));
    Append(body, ExtraPower(true));
    Append(body, HeatPumps("HeatPumpLabel"));
    return body;
}

}  // namespace

std::unique_ptr<ReportLayoutDraft> SWDetailed() {
    ReportLines body = FullBody(false);
    body.push_back(LoadsFileRow());
    Append(body, Comments());
    return ProjectForm("rptSW", "Surface Water Design Report", 8955, ProjectHeader(), body,
                       {"Shape2", "Shape3", "Shape4"}, PageFooterLines(true));
}

std::unique_ptr<ReportLayoutDraft> SWConcise() {
    ReportLines header = ReportHeaderWithLogo(ConciseHeader(false));
    ReportLines body = FullBody(true);
    body.push_back(LoadsFileRow());
    return ProjectForm("rptSWShort", "Surface Water Design Project Report", 8970, header, body,
                       {"Shape2", "Shape3"}, PageFooterLines(false));
}

std::unique_ptr<ReportLayoutDraft> SWResidential() {
    ReportLines body = CalculationResults();
    Append(body, CircuitResults(false, false));
    Append(body, FluidAndSoil(false, false));
    Append(body, PipeRows(false, false));
    Append(body, Circuits(false));
    Append(body, Headers(false));
    Append(body, Water(false));
    Append(body, ExtraPower(false));
    Append(body, HeatPumps("HeatPumpLabel"));
    body.push_back(LoadsFileRow());
    Append(body, Comments());
    return ProjectForm("rptSWResidential", "Surface Water Residential Design Report", 8985,
                       ReportHeaderWithLogo(ProjectHeader()), body, {"Shape2", "Shape3", "Shape4"},
                       PageFooterLines(false));
}

}  // namespace reports
