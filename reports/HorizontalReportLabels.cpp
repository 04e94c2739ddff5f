// The labels only the horizontal project reports carry: the trench results, soil, pipe and
// trench layout inputs, the pipe configuration in the trench, the long-term soil temperatures
// and the optional cooling tower and boiler. Values are copied as the window shows them; only
// the soil temperatures and the pipe layout are worked out here.
#include <QCheckBox>

#include "shell/modResource.h"
#include "design/horizontal/frmHZDesign.h"
#include "reports/FillProjectReport.h"
#include "reports/ReportWindowText.h"
#include "runtime/Format.h"
#include "runtime/Val.h"

namespace modProjectReports {
namespace {

using modResource::ResourceText;
using Text = std::optional<std::string>;

// The horizontal pass visits the report header, the page header and the project's group
// header only.
constexpr int kHorizontalSections = 3;
constexpr int32_t kHorizontalTitle = 5001;
constexpr int kVerticalSlinky = 3;
constexpr int kHorizontalSlinky = 4;

const frmHZDesign& Horizontal(const ReportFill& fill) {
    const auto* window = dynamic_cast<const frmHZDesign*>(&fill.window);
    if (window == nullptr) runtime::Raise(runtime::kMemberNotFound);
    return *window;
}

bool Option(const ReportFill& fill, int index) {
    return IsTicked(fill.form, QStringLiteral("PAConfigurationOption(%1)").arg(index));
}

bool Slinky(const ReportFill& fill) {
    return Option(fill, kVerticalSlinky) || Option(fill, kHorizontalSlinky);
}

bool BoxEnabled(const ReportFill& fill, int index) {
    return IsEnabled(fill.form, QStringLiteral("PAInTrenchConfigurationText(%1)").arg(index));
}

void AddCaptionRows(LabelRows& rows) {
    AddCaptions(rows, {{"TrenchLayoutLabel", 5011, ""},
                       {"PipeConfigurationInTrenchLabel", 5012, ""},
                       {"NumberOfTrenchesLabel", 5005, ":"},
                       {"PipeConfigurationLabel", 5037, ":"}});
    AddGroundSwingRows(rows);
    rows.emplace("TitleLabel", TitleRow(kHorizontalTitle));
}

void AddResultRows(LabelRows& rows) {
    AddResultFamilies(rows, {{"TrenchNumber", "CATrenchNumberLabel"},
                             {"SingleTrenchLength", "CATrenchLengthLabel"},
                             {"TotalPipeLength", "CATotalPipeLengthLabel"},
                             {"SingleTrenchPipeLength", "CAPipeLengthPerTrenchLabel"}});
}

// The straight layout's columns and pipes per column, "2 x 3", with the offset after it.
Text StraightLayout(const ReportFill& fill) {
    const std::string pipes = ControlText(fill.form, "PAInTrenchConfigurationLabel", 3);
    std::string layout;
    if (Option(fill, 0)) {
        layout = "1 x " + pipes;
    } else {
        for (const int columns : {2, 3}) {
            if (!Option(fill, columns - 1)) continue;
            layout = std::to_string(columns) + " x " +
                     runtime::GeneralNumber(runtime::Val(pipes) / columns);
            break;
        }
    }
    if (IsTicked(fill.form, QStringLiteral("PAOffsetCheck"))) layout += "  " + ResourceText(5035);
    return layout;
}

// A row of the pipe spacing: its slinky text, or the straight one while its box is enabled
// and a blank while it is not.
LabelRow Spacing(LabelRow slinky, int straightBox, LabelRow straight) {
    return [slinky = std::move(slinky), straightBox,
            straight = std::move(straight)](const ReportFill& fill) -> Text {
        if (Slinky(fill)) return slinky(fill);
        if (BoxEnabled(fill, straightBox)) return straight(fill);
        return std::string(" ");
    };
}

void AddTrenchRows(LabelRows& rows) {
    AddWithUnits(rows,
                 {{"TrenchSeparationTextLabel", "PASeparationText(0)", "PASeparationUnitsLabel(0)"},
                  {"TrenchDepthTextLabel", "PASeparationText(1)", "PASeparationUnitsLabel(1)"},
                  {"TrenchWidthTextLabel", "PASeparationText(2)", "PASeparationUnitsLabel(2)"},
                  {"TimeTextLabel", "PATimeText(0)", "PATimeUnitsLabel(0)"}});
    rows.emplace("TrenchSeparationLabel", Element("PASeparationLabel", 0));
    rows.emplace("TrenchDepthLabel", Element("PASeparationLabel", 1));
    rows.emplace("TrenchWidthLabel", Element("PASeparationLabel", 2));
    // The trench count the user set, not the empty label beside its box.
    rows.emplace("NumberOfTrenchesTextLabel", Element("PASeparationText", 6));

    rows.emplace("PipeConfigurationTextLabel", [](const ReportFill& fill) -> Text {
        return ResourceText(Slinky(fill) ? 3407 : 5039);
    });
    rows.emplace("PipeLayoutLabel", [](const ReportFill& fill) -> Text {
        return ResourceText(5038) + (Slinky(fill) ? "" : " [X x Y]") + ":";
    });
    rows.emplace("PipeLayoutTextLabel", [](const ReportFill& fill) -> Text {
        if (!Slinky(fill)) return StraightLayout(fill);
        return ResourceText(Option(fill, kVerticalSlinky) ? 5040 : 5041);
    });
    rows.emplace("PipeVerticalSeparationOrPitchLabel",
                 Spacing(TextRow(5017, ":"), 1, TextRow(5016, ":")));
    rows.emplace("PipeHorizontalSeparationOrDiameterLabel",
                 Spacing(TextRow(5018, ":"), 2, TextRow(5034, ":")));
    rows.emplace(
        "PipeVerticalSeparationOrPitchTextLabel",
        Spacing(
            WithUnit("PAInTrenchConfigurationText(0)", "PAInTrenchConfigurationUnitsLabel(0)"), 1,
            WithUnit("PAInTrenchConfigurationText(1)", "PAInTrenchConfigurationUnitsLabel(1)")));
    rows.emplace(
        "PipeHorizontalSeparationOrDiameterTextLabel",
        Spacing(
            WithUnit("PAInTrenchConfigurationText(1)", "PAInTrenchConfigurationUnitsLabel(1)"), 2,
            WithUnit("PAInTrenchConfigurationText(2)", "PAInTrenchConfigurationUnitsLabel(2)")));

    for (const int16_t mode : {0, 1}) {
        rows.emplace(mode == 0 ? "LongTermSoilTemperaturesCoolingTextLabel"
                               : "LongTermSoilTemperaturesHeatingTextLabel",
                     [mode](const ReportFill& fill) -> Text {
                         const frmHZDesign& window = Horizontal(fill);
                         return LongTermSoilTemperatureText(fill, window.GetGroundTemp(),
                                                            window.GetTemperaturePenalty(mode));
                     });
    }
}

const LabelRows& HorizontalRows() {
    static const LabelRows rows = [] {
        LabelRows table;
        AddCaptionRows(table);
        AddResultRows(table);
        AddTrenchRows(table);
        AddGroundAndHybridRows(table, "rptHZ");
        return table;
    }();
    return rows;
}

}  // namespace

void FillHorizontalReportLabels(platform::Report& report, DesignWindow& window) {
    const ReportFill fill{report, window, window, window.MetricCheck()->isChecked()};
    FillPass(fill, HorizontalRows(), kHorizontalSections);
}

}  // namespace modProjectReports
