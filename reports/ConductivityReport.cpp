/*
 * Builds the thermal conductivity test report from the texts, pictures and charts of the test's
 * window. A table of positions becomes the layout once, and each report made from it is filled by
 * control name: the project header first, then the body. There a map of closures supplies the
 * label texts and a short list pairs the images with chart views. Names link these tables, so a
 * control found in neither the map nor the list keeps what the layout gave it. A standard
 * exception in the body ends its filling quietly, so a report may be shown partly filled.
 */
#include "reports/ConductivityReport.h"

#include <QString>
#include <functional>
#include <map>
#include <string>

#include "platform/ErrorTrap.h"
#include "platform/Twips.h"
#include "reports/ReportLayoutDraft.h"
#include "reports/deZAV.h"
#include "runtime/Format.h"
#include "runtime/Val.h"

namespace reports {
namespace {

using platform::ReportAlignment;
using platform::ReportControl;
using Kind = platform::ReportSectionKind;

// Serves as the header's subject and as the first words of the report's tag; the body's caption
// for the result uses the same number.
constexpr int32_t kThermalConductivity = 2445;

// --- layout ---------------------------------------------------------------------------------

enum class Cell { kLabel, kImage, kBox };

// One row of the body. Positions and sizes are in twips, measured from the top left corner of the
// group header section. The alignment counts for ordinary labels alone: boxes and images have
// none, and block headings are centred whatever it says.
struct BodyControl {
    const char* name;
    Cell kind;
    double left, top, width, height;
    // Comes last and has a default, so that rows aligned to the left can leave it out.
    ReportAlignment alignment = ReportAlignment::Left;
};

constexpr ReportAlignment kRight = ReportAlignment::Right;
constexpr ReportAlignment kCentre = ReportAlignment::Center;
// Stands in the place of the left edge. Real edges in the table are zero or more, so a negative
// value cannot be mistaken for one; MakeLayout turns it into 0 and centres the text.
constexpr double kHeading = -1;  // a block heading across the section

// In the order the body stores them, which is the order they are filled in. Each chart's title
// reaches a little into its picture, so that no page ends between them; the keys and captions
// of a chart stand below its picture, which is drawn as tall as the window's chart.
const BodyControl kBody[] = {
    {"Shape9", Cell::kBox, 0, 6210, 8940, 405},
    {"Shape3", Cell::kBox, 0, 315, 8940, 855},
    {"Shape2", Cell::kBox, 0, 315, 8940, 1740},
    {"ThermalConductivityLabel", Cell::kLabel, 2025, 405, 3510, 225},
    {"AverageHeatFluxLabel", Cell::kLabel, 2025, 945, 3510, 225},
    {"TestDurationLabel", Cell::kLabel, 2025, 1455, 3510, 225},
    {"ThermalConductivityTextLabel", Cell::kLabel, 5610, 405, 1125, 225},
    {"AverageHeatFluxTextLabel", Cell::kLabel, 5610, 945, 1125, 225},
    {"TestDurationTextLabel", Cell::kLabel, 5610, 1455, 1125, 225},
    {"CalculationResultsLabel", Cell::kLabel, kHeading, 0, 8910, 255},
    {"InputParametersLabel", Cell::kLabel, kHeading, 2085, 8910, 240},
    {"Shape4", Cell::kBox, 0, 2370, 8940, 2025},
    {"DiameterLabel", Cell::kLabel, 2025, 2985, 3510, 225},
    {"PipeSizeLabel", Cell::kLabel, 2025, 3255, 3510, 225},
    {"GroutConductivityLabel", Cell::kLabel, 2025, 3510, 3510, 225},
    {"DrillingMethodLabel", Cell::kLabel, 2025, 3795, 3510, 225},
    {"DrillingTimeLabel", Cell::kLabel, 2025, 4050, 3510, 225},
    {"BoreholeDiameterTextLabel", Cell::kLabel, 5595, 2985, 1125, 225},
    {"PipeSizeTextLabel", Cell::kLabel, 5595, 3255, 1620, 225},
    {"GroutConductivityTextLabel", Cell::kLabel, 5595, 3510, 1125, 225},
    {"DrillingMethodTextLabel", Cell::kLabel, 5595, 3795, 3345, 225},
    {"DrillingTimeTextLabel", Cell::kLabel, 5595, 4050, 1530, 225},
    {"GroundTemperatureLabel", Cell::kLabel, 2025, 2475, 3510, 225},
    {"GroundTemperatureTextLabel", Cell::kLabel, 5595, 2475, 1125, 225},
    {"DepthLabel", Cell::kLabel, 2025, 2730, 3510, 225},
    {"DepthTextLabel", Cell::kLabel, 5595, 2730, 1125, 225},
    {"TemperaturevsTimeGraphLabel", Cell::kLabel, kHeading, 12300, 8910, 510},
    {"TandPowerGraphImage", Cell::kImage, 1500, 12795, 5925, 4860},
    {"PowervsTimeGraphImage", Cell::kImage, 1500, 19005, 5925, 4860},
    {"TemperaturevsLnTimeGraphImage", Cell::kImage, 1470, 30600, 5940, 4860},
    {"PeriodAnalyzedLabel", Cell::kLabel, 2325, 36825, 2985, 225},
    {"PeriodAnalyzedTextLabel", Cell::kLabel, 5205, 36825, 1665, 225},
    {"SlopeLabel", Cell::kLabel, 2325, 36600, 3120, 225},
    {"SlopeTextLabel", Cell::kLabel, 5205, 36600, 1650, 225},
    {"DataQualityLabel", Cell::kLabel, kHeading, 6750, 8910, 240},
    {"Shape6", Cell::kBox, 0, 7050, 8940, 1305},
    {"TemperatureLabel", Cell::kLabel, 225, 7935, 2145, 225},
    {"FlowRateLabel", Cell::kLabel, 4770, 7425, 1470, 225},
    {"SlopeStabilityLabel", Cell::kLabel, 4770, 7680, 1470, 225},
    {"TemperatureTextLabel", Cell::kLabel, 2415, 7935, 735, 225},
    {"FlowRateTextLabel", Cell::kLabel, 6390, 7440, 855, 225},
    {"PowerDeviationLabel", Cell::kLabel, 225, 7425, 2145, 225},
    {"PowerDeviationTextLabel", Cell::kLabel, 2415, 7425, 735, 225},
    {"PowerGraphLabel", Cell::kLabel, kHeading, 18435, 8910, 585},
    {"TemperatureVsLnTimeGraphLabel", Cell::kLabel, kHeading, 30300, 8910, 315},
    {"ThermalDiffusivityLabel", Cell::kLabel, 2025, 675, 3510, 225},
    {"ThermalDiffusivityTextLabel", Cell::kLabel, 5610, 675, 1125, 225},
    {"DiffusivityInputParametersLabel", Cell::kLabel, kHeading, 4440, 8910, 240},
    {"Shape7", Cell::kBox, 0, 4740, 8940, 975},
    {"MoistureLabel", Cell::kLabel, 2025, 5370, 3510, 225},
    {"MoistureTextLabel", Cell::kLabel, 5595, 5370, 1125, 225},
    {"SoilRockSpecificHeatLabel", Cell::kLabel, 2025, 4860, 3510, 225},
    {"SoilRockSpecificHeatTextLabel", Cell::kLabel, 5595, 4860, 1125, 225},
    {"SoilRockDensityLabel", Cell::kLabel, 2025, 5115, 3510, 225},
    {"SoilRockDensityTextLabel", Cell::kLabel, 5595, 5115, 1125, 225},
    {"SlopeReliabilityLabel", Cell::kLabel, 4770, 7950, 1470, 225},
    {"StabilityTextLabel", Cell::kLabel, 6390, 7695, 855, 225},
    {"ReliabilityTextLabel", Cell::kLabel, 6390, 7965, 855, 225},
    {"ThresholdLabel", Cell::kLabel, 7035, 7200, 1455, 225, kCentre},
    {"TemperatureThresholdTextLabel", Cell::kLabel, 3210, 7935, 735, 225, kRight},
    {"FlowRateThresholdTextLabel", Cell::kLabel, 7335, 7440, 720, 225, kRight},
    {"PowerDeviationThresholdTextLabel", Cell::kLabel, 3210, 7425, 735, 225, kRight},
    {"SlopeStabilityThresholdTextLabel", Cell::kLabel, 7335, 7680, 720, 225, kRight},
    {"SlopeGroundWaterThresholdTextLabel", Cell::kLabel, 7335, 7965, 720, 225, kRight},
    {"InitialPeriodAnalyzedLabel", Cell::kLabel, 2025, 1725, 3510, 225},
    {"InitialPeriodAnalyzedTextLabel", Cell::kLabel, 5610, 1725, 2340, 225},
    {"AveragePowerLabel", Cell::kLabel, 2220, 24000, 2445, 225, kRight},
    {"AveragePowerTextLabel", Cell::kLabel, 4800, 24000, 1650, 225},
    {"LnTimeLabel", Cell::kLabel, 2670, 35505, 3705, 240, kCentre},
    {"Key1Label", Cell::kLabel, 1560, 17700, 810, 255, kRight},
    {"BlueLine1Label", Cell::kLabel, 2400, 17715, 2010, 255},
    {"RedLine1Label", Cell::kLabel, 2385, 17970, 2025, 255},
    {"Key2Label", Cell::kLabel, 4320, 35790, 690, 255, kRight},
    {"GreenLine1Label", Cell::kLabel, 5085, 35790, 2250, 270},
    {"RedLine2Label", Cell::kLabel, 5085, 36090, 2280, 270},
    {"AverageFlowRateLabel", Cell::kLabel, 2025, 1200, 3510, 225},
    {"AverageFlowRateTextLabel", Cell::kLabel, 5610, 1200, 1125, 225},
    {"FlowRateInputParametersLabel", Cell::kLabel, kHeading, 5910, 8910, 240},
    {"TCModelLabel", Cell::kLabel, 2025, 6300, 3510, 225},
    {"TCModelTextLabel", Cell::kLabel, 5595, 6300, 3345, 225},
    {"PowerVariationLabel", Cell::kLabel, 240, 7680, 2130, 225},
    {"PowerVariationTextLabel", Cell::kLabel, 2415, 7680, 735, 225},
    {"PowerVariationThresholdTextLabel", Cell::kLabel, 3210, 7680, 735, 225, kRight},
    {"FlowRatevsTimeGraphImage", Cell::kImage, 1485, 24945, 5940, 4860},
    {"lblAverageFlowRate", Cell::kLabel, 1800, 30015, 2835, 225, kRight},
    {"lblAverageFlowRateText", Cell::kLabel, 4710, 30030, 1650, 225},
    {"lblFlowRatevsTime", Cell::kLabel, kHeading, 24630, 8880, 330},
    {"ThresholdLabel2", Cell::kLabel, 2910, 7200, 1455, 225, kCentre},
};

// Controls carry no section of their own: they belong to the section opened last, so the order of
// these calls is the structure of the report. Moving a Section call would move the controls that
// follow it into another band.
std::unique_ptr<ReportLayoutDraft> MakeLayout() {
    auto layout =
        std::make_unique<ReportLayoutDraft>("rptTCShort", "rptTCShort", "AltProjectID", 8955);
    layout->Section("ReportHeader", Kind::ReportHeader, 3255);
    AddProjectHeader(*layout, 0);
    layout->Image("imgLogo", 6645, 0, 2250, 765);
    layout->Section("PageHeader", Kind::PageHeader, 0);
    // The whole body sits in this one section, whose height must reach the bottom of the lowest
    // control. That is the analysed period at 36825, and with its height of 225 it ends exactly at
    // 37050. A control added further down needs a taller section.
    layout->Section("AltProjectID_Header", Kind::GroupHeader, 37050);
    // Adds the controls in table order, which also becomes the order of filling. That order
    // decides what is already on the page if filling stops early.
    for (const BodyControl& control : kBody) {
        switch (control.kind) {
            case Cell::kBox:
                layout->Box(control.name, control.left, control.top, control.width, control.height);
                break;
            case Cell::kImage:
                layout->Image(control.name, control.left, control.top, control.width,
                              control.height, 0);
                break;
            case Cell::kLabel:
                // An exact comparison of doubles is enough here, because the marker is copied from
                // the constant and never calculated.
                if (control.left == kHeading) {
                    // The asterisk is the placeholder that stays visible in a label the filling
                    // never reaches. The left edge becomes 0 and the table's width is kept, so
                    // centring works across the block.
                    layout->Label(control.name, 0, control.top, control.width, control.height, "*",
                                  kCentre, 0, true);
                } else {
                    layout->Label(control.name, control.left, control.top, control.width,
                                  control.height, "*", control.alignment);
                }
                break;
        }
    }
    // The detail and group footer bands have no height, because one pass through the group header
    // already holds the whole body.
    layout->Section("SystemDetails_Detail", Kind::Detail, 0);
    layout->Section("AltProjectID_Footer", Kind::GroupFooter, 0);
    layout->Section("PageFooter", Kind::PageFooter, 1005);
    layout->Label("PageNumberLabel", 3930, 300, 1440, 240, "%p / %P", kCentre);
    layout->Image("imgLogo2", 0, 75, 1875, 690);
    layout->Section("ReportFooter", Kind::ReportFooter, 360);
    return layout;
}

// --- body -----------------------------------------------------------------------------------

// Caption rules: an item with " :", an item with its unit, a wide item with its unit.
std::string Item(int32_t id) { return Text(id) + " :"; }
// Text 2302 with the unit °C reads as the caption, a blank, (°C) and then the spaced colon.
std::string WithUnit(int32_t id, const std::string& unit) {
    return Text(id) + " (" + unit + ")" + " :";
}
// Differs from WithUnit in one thing, the second blank before the bracket.
std::string WideWithUnit(int32_t id, const std::string& unit) {
    return Text(id) + "  (" + unit + ")" + " :";
}

using Fill = std::function<std::string()>;

// The texts are closures, so the window is read when a control of that name turns up and not while
// the map is built. They refer to the window without owning it, so the map must not outlive it;
// FillBody makes and uses the map within one call. The transparent comparison lets find take
// another string type without first building a std::string.
std::map<std::string, Fill, std::less<>> BodyTexts(const ReportSourceWindow& w,
                                                   const ResultHours& hours) {
    // The inner closure refers to the window itself and not to this helper, so it stays valid
    // after the helper is gone. The name is kept as a bare pointer, which works because the table
    // passes literals. An index left out becomes -1, used for controls that are not addressed by
    // element.
    const auto caption = [&w](const char* name, int index = -1) {
        return [&w, name, index] { return w.Text(name, index); };
    };
    // Reads a test's result from whether a picture is showing. With passWhenShown true, a visible
    // picture gives text 11538 and a hidden one 11539. With false it is the other way round: a
    // visible fail picture compares true with false and gives 11539.
    const auto verdict = [&w](const char* picture, int index, bool passWhenShown) {
        return [&w, picture, index, passWhenShown] {
            return Text(w.Visible(picture, index) == passWhenShown ? 11538 : 11539);
        };
    };
    // Adds the percent sign to the bare number in the box, so 5 prints as 5 %.
    const auto threshold = [&w](const char* box, int index) {
        return [&w, box, index] { return w.Text(box, index) + " %"; };
    };
    // Takes the unit from the window's own unit label, so the caption matches the units of the
    // value printed beside it.
    const auto unit = [&w](int32_t id, const char* unitLabel, int index = -1) {
        return [&w, id, unitLabel, index] { return WithUnit(id, w.Text(unitLabel, index)); };
    };
    const auto wideUnit = [&w](int32_t id, const char* unitLabel, int index) {
        return [&w, id, unitLabel, index] { return WideWithUnit(id, w.Text(unitLabel, index)); };
    };
    // The hours as the interval boxes show them; the duration is the difference of the two
    // figures printed.
    const std::string start = runtime::Format(hours[0], "###0.0");
    const std::string end = runtime::Format(hours[1], "###0.0");
    const auto interval = [start, end] { return start + " - " + end + " " + Text(9207); };
    // Parses the rounded texts back so that the printed figures add up. Hours 12.04 and 48.06
    // print as 12.0 and 48.1, and the duration is 36.1; the unrounded difference of 36.02 would
    // not match the interval on the page.
    const auto duration = [start, end] {
        return runtime::GeneralNumber(runtime::Val(end) - runtime::Val(start));
    };
    // Entries are found by name, so their order has no effect. A key that matches no control is
    // simply never asked for, and a label without a key keeps its asterisk; a misspelt name
    // therefore shows up on the page and not as an error. Some window values serve two labels,
    // such as the average flow rate, which appears among the results and again under its chart.
    return {
        {"CalculationResultsLabel", [] { return Text(9104); }},
        {"ThermalConductivityLabel", unit(2445, "lblResultUnits", 0)},
        {"ThermalConductivityTextLabel", caption("lblResultValues", 0)},
        {"ThermalDiffusivityLabel", wideUnit(11533, "lblResultUnits", 4)},
        {"ThermalDiffusivityTextLabel", caption("lblResultValues", 4)},
        {"AverageHeatFluxLabel", unit(11511, "lblResultUnits", 1)},
        {"AverageHeatFluxTextLabel", caption("lblResultValues", 1)},
        {"AverageFlowRateLabel", unit(11512, "lblResultUnits", 2)},
        {"AverageFlowRateTextLabel", caption("lblResultValues", 2)},
        {"TestDurationLabel", [] { return WithUnit(11525, Text(5111)); }},
        {"TestDurationTextLabel", duration},
        {"InitialPeriodAnalyzedLabel", [] { return Item(11514); }},
        {"InitialPeriodAnalyzedTextLabel", interval},
        {"InputParametersLabel", [] { return Text(11555); }},
        {"GroundTemperatureLabel", unit(2302, "lblGroundTempUnits")},
        {"GroundTemperatureTextLabel", caption("txtGroundTemp")},
        {"DepthLabel", unit(5014, "lblBoreholeLengthUnits")},
        {"DepthTextLabel", caption("txtBoreholeLength")},
        {"DiameterLabel", unit(2423, "lblBoreholeDiameterUnits")},
        {"BoreholeDiameterTextLabel", caption("txtBoreholeDiameter")},
        {"PipeSizeLabel", [] { return Text(2438); }},
        {"PipeSizeTextLabel", caption("cbxPipeDiameter")},
        {"GroutConductivityLabel", unit(2426, "lblGroutConductivityUnits")},
        {"GroutConductivityTextLabel", caption("txtGroutConductivity")},
        {"DrillingMethodLabel", [] { return Item(11505); }},
        {"DrillingMethodTextLabel", caption("txtDrillingMethod")},
        {"DrillingTimeLabel", [] { return WithUnit(11506, Text(5111)); }},
        {"DrillingTimeTextLabel", caption("txtDrillingTime")},
        {"DiffusivityInputParametersLabel", [] { return Text(11534); }},
        {"SoilRockSpecificHeatLabel", wideUnit(5136, "lblDiffCalcUnits", 2)},
        {"SoilRockSpecificHeatTextLabel", caption("txtDiffCalc", 2)},
        {"SoilRockDensityLabel", wideUnit(5137, "lblDiffCalcUnits", 3)},
        {"SoilRockDensityTextLabel", caption("txtDiffCalc", 3)},
        {"MoistureLabel", wideUnit(11535, "lblDiffCalcUnits", 4)},
        {"MoistureTextLabel", caption("txtDiffCalc", 4)},
        {"FlowRateInputParametersLabel", [] { return Text(11550); }},
        {"TCModelLabel", [] { return Text(11544); }},
        {"TCModelTextLabel", caption("cbxModelName")},
        {"DataQualityLabel", [] { return Text(11513); }},
        {"ThresholdLabel", [] { return Text(11530); }},
        {"ThresholdLabel2", [] { return Text(11530); }},
        {"PowerDeviationLabel", [] { return Item(11551); }},
        {"PowerDeviationTextLabel", verdict("picPowerQuality", 0, true)},
        {"PowerDeviationThresholdTextLabel", threshold("txtQualityThreshold", 0)},
        {"PowerVariationLabel", [] { return Item(11552); }},
        {"PowerVariationTextLabel", verdict("picPowerQuality", 2, true)},
        {"PowerVariationThresholdTextLabel", threshold("txtQualityThreshold1", 0)},
        {"TemperatureLabel", [] { return Item(11520); }},
        {"TemperatureTextLabel", verdict("picTemperatureQuality", 0, true)},
        {"TemperatureThresholdTextLabel", threshold("txtQualityThreshold", 1)},
        {"FlowRateLabel", [] { return Item(3213); }},
        {"FlowRateTextLabel", verdict("picFlowRateQuality", 0, true)},
        {"FlowRateThresholdTextLabel", threshold("txtQualityThreshold", 2)},
        {"SlopeStabilityLabel", [] { return Item(11536); }},
        {"StabilityTextLabel", verdict("picSlopeQuality", 0, true)},
        {"SlopeStabilityThresholdTextLabel", threshold("txtQualityThreshold", 3)},
        // The water-flow test's picture 2 is its fail picture.
        {"SlopeReliabilityLabel", [] { return Item(11537); }},
        {"ReliabilityTextLabel", verdict("picSlopeQuality", 2, false)},
        {"SlopeGroundWaterThresholdTextLabel", threshold("txtQualityThreshold1", 3)},
        {"TemperaturevsTimeGraphLabel", [] { return Text(11526); }},
        {"Key1Label", [] { return Item(9088); }},
        {"BlueLine1Label", [] { return Text(11547); }},
        {"RedLine1Label", [] { return Text(11548); }},
        {"PowerGraphLabel", [] { return Text(11527); }},
        {"AveragePowerLabel", [] { return Text(11531); }},
        {"AveragePowerTextLabel",
         [&w] { return w.Text("lblResultValues", 5) + " " + w.Text("lblResultUnits", 5); }},
        {"lblFlowRatevsTime", [] { return Text(11554); }},
        {"lblAverageFlowRate", [] { return Text(11512); }},
        {"lblAverageFlowRateText", caption("lblResultValues", 2)},
        {"TemperatureVsLnTimeGraphLabel", [] { return Text(11528); }},
        {"Key2Label", [] { return Item(9088); }},
        {"GreenLine1Label", [] { return Text(11549); }},
        {"RedLine2Label", [] { return Text(11548); }},
        {"LnTimeLabel", [] { return Text(11553); }},
        {"SlopeLabel", [] { return Item(11510); }},
        {"SlopeTextLabel", caption("lblResultValues", 3)},
        {"PeriodAnalyzedLabel", [] { return Item(11514); }},
        {"PeriodAnalyzedTextLabel", interval},
    };
}

// Report images and the chart view each shows, top to bottom: views 0, 2, 3 and 1.
const std::pair<const char*, int> kChartImages[] = {{"TandPowerGraphImage", 0},
                                                    {"PowervsTimeGraphImage", 2},
                                                    {"FlowRatevsTimeGraphImage", 3},
                                                    {"TemperaturevsLnTimeGraphImage", 1}};

// Replaces the layout's image size with that of the chart. The top left corner stays put, so a
// taller chart grows downwards towards the key and captions placed below it.
void PutChart(ReportControl& image, const QImage& chart) {
    image.SetPicture(chart);
    // A null image has no height or width, so sizing by it would shrink the control to nothing.
    // Leaving here keeps the size from the layout.
    if (chart.isNull()) return;
    // The picture keeps the captured chart's size, from the image's top left corner.
    image.SetHeight(static_cast<float>(platform::PixelsToTwips(chart.height())));
    image.SetWidth(static_cast<float>(platform::PixelsToTwips(chart.width())));
}

void FillBody(const ReportSourceWindow& window, const ResultHours& hours,
              const platform::Report& report) {
    // Built once for the report and then consulted for each control. The hours are formatted at
    // this point, so an error there stops the body before any label is filled.
    const auto texts = BodyTexts(window, hours);
    ForEachReportControl(report, [&](ReportControl& control) {
        const auto text = texts.find(control.Name());
        if (text != texts.end()) {
            SetReportLabel(control, text->second());
            // Leaves the closure for this one control; the walk goes on with the next. A control
            // with a text is never tried as a chart.
            return;
        }
        for (const auto& [name, view] : kChartImages) {
            // The chart is fetched after the name has matched, so no picture is asked for on
            // behalf of labels and boxes. The four names differ, so at most one pair fits and the
            // loop needs no early exit.
            if (control.Name() == name) PutChart(control, window.Picture("picHold", view));
        }
    });
}

}  // namespace

// The layout is made on the first call and lives until the program ends, which is what lets
// callers hold a reference into it. Later reports share it, so nothing specific to one test
// belongs in MakeLayout.
const platform::ReportLayoutSpec& rptTCShort() {
    static const auto layout = MakeLayout();
    return layout->Spec();
}

// Runs under RunReportingOutOfMemory, whereas the body has a handler of its own; the two are kept
// apart so that trouble in one is dealt with by its own rule.
void FillTCReportHeader(const ProjectHeader& project, const platform::Report& report) {
    platform::RunReportingOutOfMemory(
        [&] { FillProjectHeader(report, project, kThermalConductivity); });
}

void FillTCReportBody(const ReportSourceWindow& window, const ResultHours& hours,
                      const platform::Report& report) {
    // What was filled before an error stays; the rest keeps its placeholders.
    try {
        // Controls are filled in stored order, so the point of failure can be read off the page.
        // If the text of ThermalConductivityTextLabel fails, the three captions stored before it
        // are filled and the labels after it still show an asterisk. Exceptions not derived from
        // std::exception pass through to the caller.
        FillBody(window, hours, report);
    } catch (const std::exception&) {
    }
}

// Makes and fills the report without showing it. The caller shares ownership of the result, which
// no longer needs the window once the texts and pictures have been set.
std::shared_ptr<platform::Report> MakeTCReport(const ReportSourceWindow& window,
                                               const ResultHours& hours,
                                               const ProjectHeader& project) {
    auto report = NewReport(rptTCShort());
    // Three texts joined in a fixed pattern, as in A B - C. The tag has to be set before the
    // caption below, which is copied from it.
    report->SetTag(Text(kThermalConductivity) + " " + Text(9101) + " - " + Text(9304));
    FillTCReportHeader(project, *report);
    FillTCReportBody(window, hours, *report);
    report->SetCaption(report->Tag());
    // Sets the size of the report itself in twips, which is wider than the 8955 of the layout
    // inside it.
    report->SetWidth(13500);
    report->SetHeight(10500);
    return report;
}

void ShowTCReport(const ReportSourceWindow& window, const ResultHours& hours,
                  const ProjectHeader& project) {
    // Making the report happens inside the closure, so an error raised there falls within
    // ShowReportOrSayWhy and not before it. The arguments are captured by reference, so the
    // closure has to run before this function returns and must not be stored.
    ShowReportOrSayWhy([&] { return MakeTCReport(window, hours, project); });
}

}  // namespace reports
