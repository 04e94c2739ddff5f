/*
 * Runs a calculator window that works out a moist soil's thermal diffusivity from conductivity,
 * specific heat, dry density and moisture content. Five boxes are bound by index to member values,
 * box 0 being the result and boxes 1 to 4 the inputs. An edit or a leave stores its value through
 * the box rules and then recalculates, which rewrites box 0. Stored values stay in English units,
 * so the metric switch changes only unit labels and displayed text.
 */
#include "calc/frmDiffusivityCalc.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "shell/FormLayout.h"
#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "calc/CalculatorFormulas.h"
#include "platform/TrappedConnection.h"
#include "runtime/Format.h"

namespace {

using platform::ControlKind;

const CalculatorWindow::Frame kFrame{
    "frmDiffusivityCalc", 1037, 5550, 4200, 0.1, 0.2, &WindowRegistry::setFrmDiffusivityCalcExists};

// Marks the result: of the five boxes only box 0 takes this font.
constexpr platform::ControlFont kBold{nullptr, 0, true};

// Rows of label, box and unit, 520 twips apart inside the frame.
constexpr const char* kIn = "fraDiffCalc";
constexpr auto kLabel = ControlKind::Label;
constexpr auto kText = ControlKind::Text;
// The number in parentheses ties a control to the index loops below and to the rows of kLabels and
// kUnits, so a renumbered row must change in all of them. The unit of row 4 is a fixed "%", which
// is why kUnits stops at row 3.
const platform::ControlSpec kControls[] = {
    {.name = "fraDiffCalc",
     .kind = ControlKind::Frame,
     .left = 60,
     .top = 0,
     .width = 5310,
     .height = 3000},
    CalculatorControl(kIn, "lblDiffCalc(0)", kLabel, 120, 360, 2640, 300),
    CalculatorControl(kIn, "txtDiffCalc(0)", kText, 2820, 330, 1000, 315, kBold),
    CalculatorControl(kIn, "lblDiffCalcUnits(0)", kLabel, 3900, 360, 1320, 300),
    CalculatorControl(kIn, "lblDiffCalc(1)", kLabel, 120, 880, 2640, 300),
    CalculatorControl(kIn, "txtDiffCalc(1)", kText, 2820, 850, 1000, 315),
    CalculatorControl(kIn, "lblDiffCalcUnits(1)", kLabel, 3900, 880, 1320, 300),
    CalculatorControl(kIn, "lblDiffCalc(2)", kLabel, 120, 1400, 2640, 300),
    CalculatorControl(kIn, "txtDiffCalc(2)", kText, 2820, 1370, 1000, 315),
    CalculatorControl(kIn, "lblDiffCalcUnits(2)", kLabel, 3900, 1400, 1320, 300),
    CalculatorControl(kIn, "lblDiffCalc(3)", kLabel, 120, 1920, 2640, 300),
    CalculatorControl(kIn, "txtDiffCalc(3)", kText, 2820, 1890, 1000, 315),
    CalculatorControl(kIn, "lblDiffCalcUnits(3)", kLabel, 3900, 1920, 1320, 300),
    CalculatorControl(kIn, "lblDiffCalc(4)", kLabel, 120, 2440, 2640, 300),
    CalculatorControl(kIn, "txtDiffCalc(4)", kText, 2820, 2410, 1000, 315),
    CalculatorControl(kIn, "lblDiffCalcUnits(4)", kLabel, 3900, 2440, 1320, 300, {}, 0, "%"),
    CalculatorControl(nullptr, "cmdDiffCalc(0)", ControlKind::Command, 240, 3120, 1215, 375),
    CalculatorControl(nullptr, "cmdDiffCalc(1)", ControlKind::Command, 3300, 3120, 1935, 375),
};

// Caption text and suffix of each box's label.
constexpr std::array<std::pair<int32_t, const char*>, 5> kLabels{
    {{5139, ":"}, {2445, ":"}, {5136, ":"}, {5137, ":"}, {5138, " (0-20):"}}};
// English and metric unit texts of boxes 0 to 3.
constexpr std::array<std::pair<int32_t, int32_t>, 4> kUnits{
    {{2310, 2309}, {2428, 2306}, {2218, 2217}, {2221, 2220}}};

}  // namespace

frmDiffusivityCalc::frmDiffusivityCalc(MainWindow& main)
    : CalculatorWindow(main, kFrame), boxes_([this] { return MetricCheck()->isChecked(); }) {
    LayOutForm(*this, kControls);
    ShowAsResult(Control<QLineEdit>("txtDiffCalc(0)"));
    // The order is the box index: entry i is stored through rule i and shown in txtDiffCalc(i).
    // The boxes keep these pointers, so the members must stay in place as long as the boxes are in
    // use.
    double* values[] = {&thermalDiffusivity, &thermalConductivity, &specificHeat, &dryDensity,
                        &moistureContent};
    for (int index = 0; index < 5; ++index) {
        boxes_.Add(Control<QLineEdit>(IndexedName("txtDiffCalc", index)),
                   calculators::kDiffusivityBoxes[index], *values[index]);
    }
    // No loop arises from recalculating here, since box 0 is written with its signals blocked.
    // Text that is not a number stores 0 without reaching this hook; the result then follows when
    // the box is left.
    boxes_.afterEntry = [this](int) { CalculateDiffusivity(); };
    boxes_.afterLeave = [this](int) { CalculateDiffusivity(); };
    for (int index = 0; index < 2; ++index) {
        // The index is captured by value because the loop variable is gone by the time a click
        // arrives.
        platform::ConnectTrapped(&Control<QPushButton>(IndexedName("cmdDiffCalc", index)),
                                 &QPushButton::clicked, this,
                                 [this, index] { cmdDiffCalc_Click(index); });
    }
}

void frmDiffusivityCalc::Form_Load() {
    CalculatorWindow::Form_Load();
    // The defaults must come first, as the next two calls display them. The calculation comes last
    // and replaces the 0 that SetUnits has just shown in box 0.
    SetDefaultValues();
    SetCaptions();
    SetUnits();
    CalculateDiffusivity();
}

void frmDiffusivityCalc::MetricCheck_Click() { SetUnits(); }

void frmDiffusivityCalc::SetDefaultValues() {
    thermalDiffusivity = 0.0;
    thermalConductivity = 1.3;
    specificHeat = 0.2;
    dryDensity = 100.0;
    moistureContent = 0.0;
}

void frmDiffusivityCalc::SetCaptions() {
    Control<QGroupBox>("fraDiffCalc").setTitle(modResource::ResourceQText(5135));
    for (int index = 0; index < 5; ++index) {
        const auto& [id, suffix] = kLabels[index];
        Control<QLabel>(IndexedName("lblDiffCalc", index))
            .setText(modResource::ResourceQText(id) + QString::fromUtf8(suffix));
    }
    Control<QPushButton>("cmdDiffCalc(0)").setText(modResource::ResourceQText(5126));
    Control<QPushButton>("cmdDiffCalc(1)").setText(modResource::ResourceQText(2311));
    // Moisture is a percentage in both unit systems, so it is written once here and left out of
    // the loop in SetUnits.
    boxes_.Write(4, QString::fromStdString(runtime::Format(moistureContent, "###0.0")));
}

void frmDiffusivityCalc::SetUnits() {
    const bool metric = korvane().MetricTicked();
    for (int index = 0; index < 4; ++index) {
        const auto& [english, metricId] = kUnits[index];
        Control<QLabel>(IndexedName("lblDiffCalcUnits", index))
            .setText(modResource::ResourceQText(metric ? metricId : english));
        boxes_.ShowStored(index, metric);
    }
}

void frmDiffusivityCalc::CalculateDiffusivity() {
    // Works from the stored values, not the displayed text, so display rounding does not enter the
    // result.
    thermalDiffusivity = calculators::MoistSoilDiffusivity(thermalConductivity, specificHeat,
                                                           dryDensity, moistureContent);
    // Shown as computed, also above the box's range: resetting it would only recalculate the
    // same value again.
    boxes_.ShowStored(0, MetricCheck()->isChecked());
}

void frmDiffusivityCalc::cmdDiffCalc_Click(int index) {
    if (index == 0) {
        Unload();
    } else {
        korvane().SoilProperties_Click();
    }
}
