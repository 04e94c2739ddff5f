// The results page of the conductivity window: the interval inputs, Calculate with the
// line-source evaluation, the six result rows and the data-quality rows.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <cmath>

#include "calc/CalculatorFormulas.h"
#include "conductivity/ConductivityFieldRules.h"
#include "conductivity/DataQuality.h"
#include "conductivity/frmConductivity.h"
#include "conductivity/modConductivityCharts.h"
#include "platform/Dialogs.h"
#include "platform/TextWhenLeft.h"
#include "platform/VbColor.h"
#include "runtime/FieldRule.h"
#include "runtime/Format.h"
#include "runtime/RunTimeError.h"
#include "runtime/Val.h"
#include "shell/MainWindow.h"

namespace {

// The low byte is the red one in this colour order: red 0xFF, with green and blue at 0x88. The
// value therefore goes through platform::VbColor before it reaches a palette.
constexpr uint32_t kStaleColour = 0x8888FF;  // light red: the results do not match the inputs
constexpr uint32_t kGrey = 0x808080;
// "The calculation interval holds fewer than two test records: ..."
constexpr int32_t kTooFewRecordsText = 11650;
// "The thermal conductivity cannot be calculated: the fluid temperatures do not rise ..."
constexpr int32_t kNoTemperatureRiseText = 11651;
// "No test data has been imported, so there is nothing to calculate or print. ..."
constexpr int32_t kNoTestDataText = 11652;
// "... the fluid temperatures do not fall ... The test takes %1 out of the bore ..."
constexpr int32_t kNoTemperatureFallText = 11653;
// "... the test neither puts heat into the bore nor takes it out ..."
constexpr int32_t kNoHeatText = 11654;
// "The test data file holds too few records for any calculation interval: %1 after time 0 ..."
constexpr int32_t kTooShortLogText = 11655;

QString Formatted(double value, const char* pattern) {
    return QString::fromStdString(runtime::Format(value, pattern));
}

// Without a colour the button takes its style's standard one, so no earlier colour has to be
// remembered and repeated calls do no harm. The other palette roles stay as they are.
void PaintButton(QPushButton& button, std::optional<uint32_t> colour) {
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button,
                     colour ? platform::VbColor(*colour)
                            : button.style()->standardPalette().color(QPalette::Button));
    button.setPalette(palette);
}

// Threshold boxes by (row, column) of the thresholds.
struct ThresholdBox {
    const char* name;
    int row;
    int column;
};
// The number in a control's name is its row, and the txtQualityThreshold1 boxes are column 1. The
// change and focus handlers build the same names from row and column, so the two must agree. Rows
// 1 and 2 have no second box, which is why the pairs are listed and not looped over.
constexpr ThresholdBox kThresholdBoxes[] = {
    {"txtQualityThreshold(0)", 0, 0},  {"txtQualityThreshold(1)", 1, 0},
    {"txtQualityThreshold(2)", 2, 0},  {"txtQualityThreshold(3)", 3, 0},
    {"txtQualityThreshold1(0)", 0, 1}, {"txtQualityThreshold1(3)", 3, 1},
};

// Pass and fail pictures of each flag.
struct QualityPictures {
    // Index into project_.qualityFlags, where true stands for a pass.
    int flag;
    const char* pass;
    const char* fail;
};
// In the last row the pass picture has the higher index, 3 against 2, the reverse of the other
// rows. The names cannot be worked out from a running number.
constexpr QualityPictures kQualityPictures[] = {
    {conductivity::kPowerDeviationFlag, "picPowerQuality(0)", "picPowerQuality(1)"},
    {conductivity::kPowerVariationFlag, "picPowerQuality(2)", "picPowerQuality(3)"},
    {conductivity::kTemperatureFlag, "picTemperatureQuality(0)", "picTemperatureQuality(1)"},
    {conductivity::kFlowRateFlag, "picFlowRateQuality(0)", "picFlowRateQuality(1)"},
    {conductivity::kSlopeStabilityFlag, "picSlopeQuality(0)", "picSlopeQuality(1)"},
    {conductivity::kWaterFlowFlag, "picSlopeQuality(3)", "picSlopeQuality(2)"},
};

}  // namespace

void frmConductivity::cmdCalculate_Click() { Calculate(); }

// Wraps CalculateResults so that its failure returns all end in the same clean-up. The result
// tells the caller whether there are results to go on with.
bool frmConductivity::Calculate() {
    if (CalculateResults()) return true;
    // Results kept from before would stand beside a log or an interval that gives none.
    ClearResults();
    return false;
}

// Works in local variables until the last step that is expected to fail, and writes to project_
// after that. A false return has already told the user why, and leaves the old results for
// Calculate to drop.
bool frmConductivity::CalculateResults() {
    const conductivity::TCInputs& inputs = project_.inputs;
    // Without a log there is no interval to mend, nor a full range to fall back to.
    if (log_.UsableCount() == 0) {
        platform::MsgBox(Text(kNoTestDataText), platform::Buttons::OK, platform::Icon::Warning);
        return false;
    }
    // Record 0 is time 0, whose logarithm no slope can take: without two records after it no
    // interval, the full range included, can be evaluated.
    if (log_.recordCount < 2) {
        platform::MsgBox(Text(kTooShortLogText).arg(log_.recordCount), platform::Buttons::OK,
                         platform::Icon::Warning);
        return false;
    }
    // Declared outside the try block because the steps after it store and draw from both values.
    conductivity::LineSourceResult result;
    double diffusivity = 0;
    try {
        // Falling back to the full range is reported but does not stop the calculation. The
        // analysis below gets the same interval inputs and returns the records it used.
        if (conductivity::FindIntervalRecords(log_, inputs.calculationInterval).fullRange) {
            platform::MsgBox(Text(11508));
        }
        result = conductivity::AnalyseLineSource(log_, inputs.calculationInterval,
                                                 inputs.boreholeLength);
        // This outcome arrives as a flag and not as an error, so it has to be tested before the
        // conductivity is used for the diffusivity.
        if (!result.givesConductivity) {
            ShowNoConductivity(result);
            return false;
        }
        diffusivity = calculators::MoistSoilDiffusivity(result.conductivity, inputs.specificHeat,
                                                        inputs.dryDensity, inputs.moisture);
    } catch (const runtime::RunTimeError& error) {
        // Nothing to evaluate on this interval, or a result beyond any number. An interval
        // without two records is the user's to mend, and says how.
        const QString text = error.number() == runtime::kInvalidProcedureCall
                                 ? Text(kTooFewRecordsText)
                                 : QString::fromStdString(error.warningText());
        platform::MsgBox(text, platform::Buttons::OK, platform::Icon::Warning);
        return false;
    }
    intervalIndex_ = result.interval;
    // The values are matched to the fields by position. As they are plain numbers, a changed order
    // here or in TCResults could compile and still put a value in the wrong row.
    project_.results = {result.conductivity, result.slope,        result.slopeCelsius,
                        result.heatFlux,     result.averagePower, result.averageFlow};
    // The diffusivity is kept with the inputs, not with the results, so a successful calculation
    // replaces the value held there.
    project_.inputs.diffusivity = diffusivity;
    ShowDiffusivityValues();
    // Has to run before SetResultsCaptions, which ends by showing the pass and fail pictures from
    // these flags.
    conductivity::CalculateDataQuality(log_, result, inputs.qualityThresholds,
                                       project_.qualityFlags);
    SetResultsCaptions();
    ShowResultValues();

    BuildTCChartData();
    // The fitted lines are added after the chart data is built and before the scale maximum is
    // taken, so that the maximum is worked out from a chart that includes them.
    conductivity::AddFittedLines(chart_, log_, result.slope, result.intercept,
                                 inputs.groundTemperature, metric());
    tcChart_->SetTCChartData(chart_, conductivity::TemperatureScaleMaximum(chart_), true);
    ShowTimeView();
    // Comes last, so the button loses its stale colour once values, flags and chart agree. The
    // early returns above leave the colour alone.
    MarkResultsCurrent();
    return true;
}

// Picks the message by the sign of the average power. Zero is dealt with first, because it would
// otherwise pass for heat going into the bore.
void frmConductivity::ShowNoConductivity(const conductivity::LineSourceResult& result) {
    if (result.averagePower == 0) {
        platform::MsgBox(Text(kNoHeatText), platform::Buttons::OK, platform::Icon::Warning);
        return;
    }
    // The message says which way the heat goes, and names its amount.
    const bool heatTakenOut = result.averagePower < 0;
    // The choice of message already gives the direction, so the amounts are shown without a sign.
    const double heatFlux = std::abs(result.heatFlux);
    const bool inMetric = korvane().MetricTicked();
    // The flux is held per foot, and 0.3048 is the length of a foot in metres: 15.24 per foot is
    // shown as 50.0 per metre.
    const QString heatPerLength =
        inMetric ? Formatted(heatFlux / 0.3048, "###0.0") + QLatin1Char(' ') + Text(11521)
                 : Formatted(heatFlux, "###0.0") + QLatin1Char(' ') + Text(11522);
    // The log holds Fahrenheit, so 68 is shown as 20.0 in metric: (68 - 32) * 5 / 9.
    const auto meanTemperature = [&](int record) {
        const double fahrenheit = log_.records[record].fluidTemps[2];
        return Formatted(inMetric ? (fahrenheit - 32) * 5 / 9 : fahrenheit, "###0.0") +
               QLatin1Char(' ') + Text(inMetric ? 2205 : 2206);
    };
    const auto time = [&](int record) {
        return Formatted(log_.records[record].elapsedHours, "###0.0") + QLatin1Char(' ') +
               Text(5111);
    };
    // Taken from the result passed in, since intervalIndex_ is set only after a successful
    // calculation.
    const int first = result.interval.first;
    const int last = result.interval.last;
    // Both texts get the same six values in the same order: power, heat per length, then
    // temperature and time at the first record and at the last. A translation may move the
    // placeholders but must keep their numbers.
    platform::MsgBox(Text(heatTakenOut ? kNoTemperatureFallText : kNoTemperatureRiseText)
                         .arg(Formatted(std::abs(result.averagePower), "####0.0") +
                                  QLatin1Char(' ') + Text(11532),
                              heatPerLength, meanTemperature(first), time(first),
                              meanTemperature(last), time(last)),
                     platform::Buttons::OK, platform::Icon::Warning);
}

// Besides the captions this rewrites the interval and threshold boxes from project_ and refreshes
// the quality pictures, so inputs and flags must be settled before the call. The result values are
// left to ShowResultValues.
void frmConductivity::SetResultsCaptions() {
    // The position is the row number, and must follow the rows of ShowResultValues: conductivity,
    // heat flux, flow, slope, diffusivity, and average power as row 5.
    const int32_t results[] = {2445, 11511, 11512, 11510, 5139, 11531};
    for (int index = 0; index < 6; ++index) {
        control<QLabel>("lblResults", index).setText(Text(results[index]));
    }
    // Slope and average power are set in grey: caption, value and unit alike.
    for (int index : {3, 5}) {
        for (const char* name : {"lblResults", "lblResultValues", "lblResultUnits"}) {
            QLabel& label = control<QLabel>(name, index);
            QPalette palette = label.palette();
            palette.setColor(QPalette::WindowText, platform::VbColor(kGrey));
            label.setPalette(palette);
        }
    }
    const std::pair<int, int32_t> quality[] = {{0, 11513}, {1, 11551}, {5, 11552}, {2, 11520},
                                               {3, 3213},  {4, 11536}, {6, 11537}};
    for (const auto& [index, id] : quality)
        control<QLabel>("lblDataQuality", index).setText(Text(id));
    control<QGroupBox>("frmTCCalcInterval").setTitle(Text(11514));
    control<QLabel>("lblCalculationInterval", 0).setText(Text(11518) + QStringLiteral(":"));
    control<QLabel>("lblCalculationInterval", 1).setText(Text(11519) + QStringLiteral(":"));
    control<QLabel>("lblCalculationIntervalUnits", 0).setText(Text(5111));
    control<QLabel>("lblCalculationIntervalUnits", 1).setText(Text(5111));
    control<QLabel>("lblThreshold").setText(Text(11530));
    // Average power has the same unit in both unit systems, so it is set here and ShowResultValues
    // leaves it alone.
    control<QLabel>("lblResultUnits", 5).setText(Text(11532));

    for (int index = 0; index < 2; ++index) {
        Write(control<QLineEdit>("txtCalculationInterval", index),
              Formatted(project_.inputs.calculationInterval[index], "###0.0"));
    }
    for (const ThresholdBox& box : kThresholdBoxes) {
        Write(control<QLineEdit>(box.name),
              Formatted(project_.inputs.qualityThresholds[box.row][box.column], "###0.00"));
    }
    ShowQualityPictures();
}

// With results, one picture of each pair is visible; without them, both are hidden. It has to be
// called again whenever the flags change or results come or go.
void frmConductivity::ShowQualityPictures() {
    // Flags without results are no verdicts: a new project's, or those of results dropped.
    const bool tested = conductivity::HasResults(project_);
    for (const QualityPictures& row : kQualityPictures) {
        const bool pass = project_.qualityFlags[row.flag];
        control<QLabel>(row.pass).setVisible(tested && pass);
        control<QLabel>(row.fail).setVisible(tested && !pass);
    }
}

// The project is cleared first because the Show methods below ask HasResults whether to show
// anything. The button colour is not touched, so callers mark staleness themselves.
void frmConductivity::ClearResults() {
    conductivity::ClearResults(project_);
    intervalIndex_ = {};
    // The lines go before the scale maximum is taken, so they no longer count towards it.
    conductivity::ClearFittedLines(chart_);
    tcChart_->SetTCChartData(chart_, conductivity::TemperatureScaleMaximum(chart_), false);
    ShowResultValues();
    ShowQualityPictures();
    ShowDiffusivityValues();
}

// Results are held in English units and converted here for display, so switching units needs no
// new calculation. Without results the values are emptied, while the unit labels are still set.
void frmConductivity::ShowResultValues() {
    const bool inMetric = korvane().MetricTicked();
    const conductivity::TCResults& results = project_.results;
    const double diffusivity = project_.inputs.diffusivity;
    struct Row {
        double english;
        double metric;
        const char* englishPattern;
        const char* metricPattern;
        // Zero means that the row's unit label is left as it is, as for the slope.
        int32_t englishUnit;
        int32_t metricUnit;
    };
    // The slope alone brings its metric value from the analysis; the others are converted. A
    // conductivity of 1.2 becomes 2.08, and a flow of 10 becomes 0.63. The metric diffusivity is
    // over ten times smaller and gets a third decimal: 0.95 becomes 0.088.
    const Row rows[] = {
        {results.conductivity, results.conductivity / 0.5777892, "###0.00", "###0.00", 2428, 2306},
        {results.heatFlux, results.heatFlux / 0.3048, "###0.0", "###0.0", 11522, 11521},
        {results.averageFlow, results.averageFlow * 0.0630902, "###0.0#", "###0.0#", 3215, 2873},
        {results.slope, results.slopeCelsius, "###0.00", "###0.00", 0, 0},
        {diffusivity, diffusivity / 10.7639104, "###0.00", "###0.000", 2310, 2309},
    };
    const bool calculated = conductivity::HasResults(project_);
    for (int index = 0; index < 5; ++index) {
        const Row& row = rows[index];
        const QString value = inMetric ? Formatted(row.metric, row.metricPattern)
                                       : Formatted(row.english, row.englishPattern);
        control<QLabel>("lblResultValues", index).setText(calculated ? value : QString());
        if (row.englishUnit != 0) {
            control<QLabel>("lblResultUnits", index)
                .setText(Text(inMetric ? row.metricUnit : row.englishUnit));
        }
    }
    control<QLabel>("lblResultValues", 5)
        .setText(calculated ? Formatted(results.averagePower, "####0.0") : QString());
}

void frmConductivity::txtCalculationInterval_Change(int index) {
    QLineEdit& box = control<QLineEdit>("txtCalculationInterval", index);
    double value = runtime::Val(box.text().toStdString());
    // Either end outside the range falls back to 12 h.
    if (runtime::ApplyFieldRule(conductivity::FieldRules::kCalculationInterval, value)) {
        platform::ShowWhenLeft(box, Formatted(value, "###0.0"));
    }
    // Read before the new value is stored, for the comparison below. Retyping 12 as 12.0 keeps the
    // results, though the button is still marked stale.
    const double previous = project_.inputs.calculationInterval[index];
    project_.inputs.calculationInterval[index] = value;
    // Results found on another interval would stand beside this one.
    if (value != previous) ClearResults();
    MarkResultsStale();
}

void frmConductivity::txtCalculationInterval_LostFocus(int index) {
    // Text that was read as zero is replaced by a plain 0.0 once the box is left.
    if (project_.inputs.calculationInterval[index] == 0) {
        Write(control<QLineEdit>("txtCalculationInterval", index), Formatted(0, "###0.0"));
    }
}

// Here index is the row and column picks the box family. While settingUnits is set, changes to the
// text are neither stored nor marked.
void frmConductivity::txtQualityThreshold_Change(int column, int index) {
    if (settingUnits) return;
    QLineEdit& box =
        control<QLineEdit>(column == 0 ? "txtQualityThreshold" : "txtQualityThreshold1", index);
    double value = runtime::Val(box.text().toStdString());
    if (runtime::ApplyFieldRule(conductivity::FieldRules::kQualityThreshold, value)) {
        platform::ShowWhenLeft(box, Formatted(value, "###0.00"));
    }
    // Unlike a new interval, a new threshold leaves the results standing, since it enters only the
    // quality check. The pictures keep the old verdict until the next Calculate, which the stale
    // colour points to.
    project_.inputs.qualityThresholds[index][column] = value;
    MarkResultsStale();
}

void frmConductivity::txtQualityThreshold_LostFocus(int column, int index) {
    if (project_.inputs.qualityThresholds[index][column] != 0) return;
    Write(control<QLineEdit>(column == 0 ? "txtQualityThreshold" : "txtQualityThreshold1", index),
          Formatted(0, "###0.00"));
}

// Changes the button colour and nothing else: no flag is kept, and Calculate does not ask whether
// the results are stale.
void frmConductivity::MarkResultsStale() {
    PaintButton(control<QPushButton>("cmdCalculate"), kStaleColour);
}

void frmConductivity::MarkResultsCurrent() {
    PaintButton(control<QPushButton>("cmdCalculate"), std::nullopt);
}

// The coefficients have their own button and are marked apart from the results, so neither colour
// says anything about the other.
void frmConductivity::MarkCoefficientsStale(bool stale) {
    PaintButton(control<QPushButton>("cmdCalculateCoefficients"),
                stale ? std::optional<uint32_t>(kStaleColour) : std::nullopt);
}
