/*
 * Fills the labels of a project report with texts read from the design window and from the locale
 * resources. The Add functions enter rows in a table keyed by label name, where each row is a
 * small function that yields its text only when called. FillPass then walks the report's controls,
 * looks each name up and calls the row it finds. The tables must therefore be complete before the
 * pass starts, while the window is read during the pass.
 */
#include "reports/ProjectReportRows.h"

#include <QDate>
#include <QLocale>
#include <algorithm>

#include "shell/modResource.h"
#include "design/DesignWindow.h"
#include "reports/ReportLabels.h"
#include "reports/ReportWindowText.h"
#include "runtime/Format.h"
#include "runtime/Val.h"

namespace modProjectReports {

using modResource::ResourceText;

namespace {

// Locale text ids: the first joins the title and the date in TitleRow, the others are the notes
// that StaleResultsNote chooses from.
constexpr int32_t kReportText = 9101;
constexpr int32_t kNotCurrentText = 11800;
constexpr int32_t kCoolingNotSizedText = 11802;
constexpr int32_t kHeatingNotSizedText = 11803;
constexpr int32_t kNotSizedText = 11804;

// What a heading says of stale results: the modes a refusal left without length while the
// inputs are still those it refused, for calculating again would only refuse them again; else
// that they are not current.
int32_t StaleResultsNote(const DesignWindow& window) {
    // Index 0 is cooling and 1 is heating, the order the result arrays use too. If the refusal
    // stands and only cooling has no length, the result is 11802; if both have none, 11804. Once
    // the refusal no longer stands it is 11800, whatever the two modes say.
    const bool cooling = window.ModeNotSized(0);
    const bool heating = window.ModeNotSized(1);
    if (!window.RefusalStands() || !(cooling || heating)) return kNotCurrentText;
    if (cooling && heating) return kNotSizedText;
    return cooling ? kCoolingNotSizedText : kHeatingNotSizedText;
}

}  // namespace

LabelRow TextRow(int32_t id, const char* suffix) {
    // The row captures the pointer, not the characters, so `suffix` must live as long as the row
    // does; string literals do. The same holds for the control and array names given to the other
    // row makers.
    return [id, suffix](const ReportFill&) -> std::optional<std::string> {
        return ResourceText(id) + suffix;
    };
}

LabelRow ResultsHeading(int32_t id) {
    return [id](const ReportFill& fill) -> std::optional<std::string> {
        if (!fill.window.ResultsMarkedStale()) return ResourceText(id);
        return ResourceText(id) + " " + ResourceText(StaleResultsNote(fill.window));
    };
}

void AddCaptions(LabelRows& rows, std::initializer_list<reports::ReportCaption> captions) {
    for (const reports::ReportCaption& caption : captions) {
        // emplace keeps an existing entry, so the first row added for a label wins and a later one
        // is dropped silently. A report that needs its own text for a shared label must add that
        // row before the shared group.
        rows.emplace(caption.name, TextRow(caption.textId, caption.suffix));
    }
}

void AddElements(LabelRows& rows, std::initializer_list<ElementRow> elements) {
    for (const ElementRow& element : elements) {
        rows.emplace(element.label, Element(element.array, element.index));
    }
}

void AddWithUnits(LabelRows& rows, std::initializer_list<UnitRow> values) {
    for (const UnitRow& value : values) {
        rows.emplace(value.label, WithUnit(value.value, value.unit));
    }
}

void AddResultFamilies(LabelRows& rows, std::initializer_list<ResultFamily> families) {
    for (const ResultFamily& result : families) {
        const std::string family = result.family;
        // With family "BoreholeLength", element 0 goes to "BoreholeLengthCoolingTextLabel",
        // element 1 to "BoreholeLengthHeatingTextLabel" and, where asked, element 2 to
        // "BoreholeLengthLabel".
        rows.emplace(family + "CoolingTextLabel", Element(result.array, 0));
        rows.emplace(family + "HeatingTextLabel", Element(result.array, 1));
        if (result.caption) rows.emplace(family + "Label", Element(result.array, 2));
    }
}

LabelRow ByUnits(int32_t english, int32_t metric) {
    return [english, metric](const ReportFill& fill) -> std::optional<std::string> {
        // The unit system is read from the fill, not when the row is made, so one table serves
        // both systems.
        return ResourceText(fill.metric ? metric : english);
    };
}

LabelRow Shown(const char* control) {
    return [control](const ReportFill& fill) -> std::optional<std::string> {
        return ControlText(fill.form, control);
    };
}

LabelRow Element(const char* array, int index) {
    return [array, index](const ReportFill& fill) -> std::optional<std::string> {
        return ControlText(fill.form, array, index);
    };
}

LabelRow WithUnit(const char* value, const char* unit) {
    return [value, unit](const ReportFill& fill) -> std::optional<std::string> {
        return ControlText(fill.form, value) + " " + ControlText(fill.form, unit);
    };
}

std::string LongTermSoilTemperatureText(const ReportFill& fill, double ground, double penalty) {
    // The penalty is a difference, so it is scaled by 5/9 without taking off 32. With ground 62
    // and penalty 3.6, metric gives 30 * 5 / 9 - 2 = 14.67 and English gives 58.4.
    const double x = fill.metric ? (ground - 32) * 5 / 9 - penalty * 5 / 9 : ground - penalty;
    // Format rounds to one decimal, and the way back through Val drops a trailing zero: 14.67
    // becomes "14.7", while 60 becomes "60.0" and then "60".
    return runtime::GeneralNumber(runtime::Val(runtime::Format(x, "###0.0"))) + " " +
           ControlText(fill.form, "SOGroundTempUnitsLabel");
}

void AddGroundSwingRows(LabelRows& rows) {
    rows.emplace("RegionalSwingLabel", TextRow(3312));
    rows.emplace("WinterLabel", TextRow(3313));
    rows.emplace("SummerLabel", TextRow(3314));
    rows.emplace("ExtremeDayLabel", TextRow(9116));
    rows.emplace("RegionalSwingTextLabel", WithUnit("SOAirTempSwingText", "SOSwingdegCLabel"));
    // In this array element 0 is the summer day and element 1 the winter day.
    rows.emplace("ExtremeDaySummerLabel", Element("SODayText", 0));
    rows.emplace("ExtremeDayWinterLabel", Element("SODayText", 1));
}

void AddGroundAndHybridRows(LabelRows& rows, const char* detailedForm) {
    AddCaptions(rows, {{"PredictionTimeLabel", 2509, ""},
                       {"ThermalConductivityLabel", 2445, ":"},
                       {"ThermalDiffusivityLabel", 5139, ":"},
                       {"PipeSizeLabel", 2436, ""},
                       {"FlowTypeLabel", 2437, ""},
                       {"PipeResistanceLabel", 2408, ""},
                       {"TimeLabel", 2510, ""},
                       {"LongTermSoilTemperaturesLabel", 9317, ":"},
                       {"LongTermSoilTemperaturesCoolingLabel", 2839, ":"},
                       {"LongTermSoilTemperaturesHeatingLabel", 2840, ":"},
                       {"LoadBalanceLabel", 2141, ""},
                       {"CoolingTowerPumpLabel", 2622, ":"},
                       {"CoolingTowerFanLabel", 2623, ":"}});
    rows.emplace("CapacityLabel", ByUnits(2842, 2841));
    // Element 2 of these arrays is a caption, so those labels repeat the window's own wording,
    // while the captions above come from the locale texts.
    AddElements(rows, {{"GroundTemperatureChangeCoolingTextLabel", "CASoilTempChangeLabel", 0},
                       {"GroundTemperatureChangeHeatingTextLabel", "CASoilTempChangeLabel", 1},
                       {"GroundTemperatureChangeLabel", "CASoilTempChangeLabel", 2},
                       {"LoadBalanceTextLabel", "CAPercentHybridLabel", 0},
                       {"LoadBalanceTextLabel1", "CAPercentHybridLabel", 1},
                       {"CondenserCapacityTextLabel", "CACondenserCapacityLabel", 0},
                       {"BoilerCapacityTextLabel1", "CACondenserCapacityLabel", 3},
                       {"CoolingTowerFlowRateLabel", "CACoolingTowerFlowRateLabel", 2},
                       {"CoolingTowerFlowRateTextLabel", "CACoolingTowerFlowRateLabel", 0},
                       {"CoolingRangeLabel", "CACoolingTowerRangeLabel", 2},
                       {"CoolingRangeTextLabel", "CACoolingTowerRangeLabel", 0},
                       {"CoolingTowerHoursLabel", "CACoolingTowerHoursLabel", 2},
                       {"CoolingTowerHoursTextLabel", "CACoolingTowerHoursLabel", 0}});
    // A UnitRow has no index field, so an element of a control array is written into the name, as
    // in "EKWPumpPowerText(3)".
    AddWithUnits(
        rows, {{"ThermalConductivityTextLabel", "SOThermalConductivityText",
                "SOThermalConductivityUnitsLabel"},
               {"ThermalDiffusivityTextLabel", "SOThermalDiffusivityText",
                "SOThermalDiffusivityUnitsLabel"},
               {"PipeResistanceTextLabel", "PIPipeResistanceText", "PIPipeResistanceUnitsLabel"},
               {"CoolingTowerPumpTextLabel", "EKWPumpPowerText(3)", "EKWPumpPowerUnitsLabel(3)"},
               {"CoolingTowerFanTextLabel", "EKWPumpPowerText(5)", "EKWPumpPowerUnitsLabel(5)"}});
    // Element 0 of PIPipeResistanceCombo is added to exactly one of two labels. This row takes it
    // on the detailed form and the flow type row on the others, so the two tests must stay
    // opposites, or it would print twice or not at all.
    rows.emplace("PipeSizeTextLabel",
                 [detailedForm](const ReportFill& fill) -> std::optional<std::string> {
                     std::string text = ControlText(fill.form, "PIPipeDiameterCombo");
                     if (fill.report.Name() == detailedForm) {
                         text += " - " + ControlText(fill.form, "PIPipeResistanceCombo", 0);
                     }
                     return text;
                 });
    rows.emplace("FlowTypeTextLabel",
                 [detailedForm](const ReportFill& fill) -> std::optional<std::string> {
                     std::string text = ControlText(fill.form, "PIPipeResistanceCombo", 1);
                     if (fill.report.Name() != detailedForm) {
                         text += " - " + ControlText(fill.form, "PIPipeResistanceCombo", 0);
                     }
                     return text;
                 });
}

LabelRow TitleRow(int32_t titleId) {
    return [titleId](const ReportFill&) -> std::optional<std::string> {
        // The date is taken when the label is filled, in the short format of the system's locale.
        return ResourceText(titleId) + " " + ResourceText(kReportText) + " - " +
               QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    };
}

void FillPass(const ReportFill& fill, const LabelRows& rows, int lastSection) {
    const auto& sections = fill.report.Sections();
    // Sections and controls count from 1. With 7 sections, a limit of 3 stops after the third, 12
    // is cut to 7, and 0 takes all 7.
    const int last = lastSection > 0 ? std::min(lastSection, sections.Count()) : sections.Count();
    for (int i = 1; i <= last; ++i) {
        const auto& controls = sections.Item(i).Controls();
        for (int j = 1; j <= controls.Count(); ++j) {
            platform::ReportControl& control = controls.Item(j);
            const auto row = rows.find(control.Name());
            // A control that no row names is passed over without an error, so a misspelt label
            // name shows up only as a text that was never set.
            if (row == rows.end()) continue;
            // Every window value is read at the moment its label is met.
            if (const std::optional<std::string> text = row->second(fill)) {
                reports::SetReportLabel(control, *text);
            }
        }
    }
}

}  // namespace modProjectReports
