// The horizontal design window's project reports: the detailed, concise and residential forms.
// Each prints once, in the group header of the project row, with the trench results and the
// trench layout beside the inputs all designs share.
#include "reports/ProjectReportBlocks.h"

namespace reports {
namespace {

using Kind = platform::ReportSectionKind;

ReportLines TrenchResults() {
    return TableRows({
        ResultRow("TrenchNumberLabel", "TrenchNumberCoolingTextLabel",
                  "TrenchNumberHeatingTextLabel"),
        ResultRow("SingleTrenchLengthLabel", "SingleTrenchLengthCoolingTextLabel",
                  "SingleTrenchLengthHeatingTextLabel"),
        ResultRow("TotalPipeLengthLabel", "TotalPipeLengthCoolingTextLabel",
                  "TotalPipeLengthHeatingTextLabel"),
        ResultRow("SingleTrenchPipeLengthLabel", "SingleTrenchPipeLengthCoolingTextLabel",
                  "SingleTrenchPipeLengthHeatingTextLabel"),
    });
}

// The trenches on the left, the pipes in each trench on the right.
ReportLines TrenchLayout() {
    return {
        {Subheading("TrenchLayoutLabel", kHalf),
         Subheading("PipeConfigurationInTrenchLabel", kHalf)},
        Pairs("NumberOfTrenchesLabel", "NumberOfTrenchesTextLabel", "PipeConfigurationLabel",
              "PipeConfigurationTextLabel"),
        Pairs("TrenchSeparationLabel", "TrenchSeparationTextLabel", "PipeLayoutLabel",
              "PipeLayoutTextLabel"),
        Pairs("TrenchDepthLabel", "TrenchDepthTextLabel", "PipeVerticalSeparationOrPitchLabel",
              "PipeVerticalSeparationOrPitchTextLabel"),
        Pairs("TrenchWidthLabel", "TrenchWidthTextLabel", "PipeHorizontalSeparationOrDiameterLabel",
              "PipeHorizontalSeparationOrDiameterTextLabel"),
    };
}

// Results and the inputs the detailed and concise forms share; `groundSwing` adds the air
// temperature swing and the extreme days.
ReportLines ResultsAndTrenches(bool groundSwing) {
    ReportLines body = CalculationResults();
    Append(body, TrenchResults());
    Append(body, GroundChange());
    Append(body, FluidAndSoil(true, false));
    Append(body, SoilProperties());
    if (groundSwing) Append(body, GroundSwing());
    Append(body, PipeRows(true, true));
    Append(body, TrenchLayout());
    return body;
}

}  // namespace

std::unique_ptr<ReportLayoutDraft> HZDetailed() {
    ReportLines body = ResultsAndTrenches(true);
    Append(body, ExtraPower(true));
    Append(body, Hybrid("CoolingTowerHoursLabel"));
    Append(body, HeatPumps("HeatPumpLabel"));
    body.push_back(LoadsFileRow());
    Append(body, Comments());
    return ProjectForm("rptHZ", "Horizontal Design Project Report", 9015, ProjectHeader(), body,
                       {"Shape2", "Shape3", "Shape4"}, PageFooterLines(true));
}

std::unique_ptr<ReportLayoutDraft> HZConcise() {
    ReportLines header = ConciseHeader(true);
    header.push_back(LoadsFileRow());
    header.push_back(kBlank);
    ReportLines body = ResultsAndTrenches(false);
    Append(body, ExtraPower(true));
    Append(body, Hybrid("CoolingTowerHoursLabel"));
    Append(body, HeatPumps("HeatPumpLabel"));
    return ProjectForm("rptHZShort", "Horizontal Design Project Report", 8955, header, body,
                       {"Shape1", "Shape2"}, PageFooterLines(true));
}

std::unique_ptr<ReportLayoutDraft> HZResidential() {
    ReportLines body = CalculationResults();
    Append(body, TrenchResults());
    Append(body, FluidAndSoil(false, true));
    Append(body, GroundSwing());
    Append(body, PipeRows(true, false));
    Append(body, TrenchLayout());
    body.push_back({Gap(6900), Image("Image1", 2000)});
    Append(body, ExtraPower(false));
    Append(body, HeatPumps("HeatPumpLabel"));
    body.push_back(LoadsFileRow());
    Append(body, Comments());
    return ProjectForm("rptHZResidential", "Horizontal Residential Design Report", 8955,
                       ReportHeaderWithLogo(ProjectHeader()), body, {"Shape2", "Shape3"},
                       PageFooterLines(false));
}

}  // namespace reports
