/*
 * Lays out four rows for power, head, flow and efficiency and recomputes the power from the other
 * three. Rows, boxes, value rules and members share the indices 0 to 3 in that order. An accepted
 * entry or leaving a box leads through the callbacks of boxes_ to CalculatePumpPower, which
 * redraws box 0. The members stay in English units, so a unit switch goes through SetUnits and
 * changes texts alone.
 */
#include "calc/frmPumpPowerCalc.h"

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
#include "runtime/RunTimeError.h"

namespace {

using platform::ControlKind;

const CalculatorWindow::Frame kFrame{
    "frmPumpPowerCalc", 5155, 5550, 4200, 0.05, 0.15, &WindowRegistry::setFrmPumpPowerCalcExists};

constexpr platform::ControlFont kBold{nullptr, 0, true};
// Rows of label, box and unit, 520 twips apart inside the frame.
constexpr const char* kIn = "fraPumpPowerCalc";
constexpr auto kLabel = ControlKind::Label;
constexpr auto kText = ControlKind::Text;
// The fourth unit label carries its text here, since percent is the same in both unit systems and
// SetUnits handles just the first three.
const platform::ControlSpec kControls[] = {
    {.name = "fraPumpPowerCalc",
     .kind = ControlKind::Frame,
     .left = 60,
     .top = 0,
     .width = 5310,
     .height = 2480},
    CalculatorControl(kIn, "lblPumpPowerCalc(0)", kLabel, 120, 360, 2640, 300),
    CalculatorControl(kIn, "txtPumpPowerCalc(0)", kText, 2820, 330, 1000, 315, kBold),
    CalculatorControl(kIn, "lblPumpPowerCalcUnits(0)", kLabel, 3900, 360, 1320, 300),
    CalculatorControl(kIn, "lblPumpPowerCalc(1)", kLabel, 120, 880, 2640, 300),
    CalculatorControl(kIn, "txtPumpPowerCalc(1)", kText, 2820, 850, 1000, 315),
    CalculatorControl(kIn, "lblPumpPowerCalcUnits(1)", kLabel, 3900, 880, 1320, 300),
    CalculatorControl(kIn, "lblPumpPowerCalc(2)", kLabel, 120, 1400, 2640, 300),
    CalculatorControl(kIn, "txtPumpPowerCalc(2)", kText, 2820, 1370, 1000, 315),
    CalculatorControl(kIn, "lblPumpPowerCalcUnits(2)", kLabel, 3900, 1400, 1320, 300),
    CalculatorControl(kIn, "lblPumpPowerCalc(3)", kLabel, 120, 1920, 2640, 300),
    CalculatorControl(kIn, "txtPumpPowerCalc(3)", kText, 2820, 1890, 1000, 315),
    CalculatorControl(kIn, "lblPumpPowerCalcUnits(3)", kLabel, 3900, 1920, 1320, 300, {}, 0, "%"),
    CalculatorControl(nullptr, "cmdPumpPowerCalc(0)", ControlKind::Command, 240, 2640, 1215, 375),
};

// A text id and what SetCaptions appends to it; row 2 gets no colon.
constexpr std::array<std::pair<int32_t, const char*>, 4> kLabels{
    {{5156, ":"}, {5157, ":"}, {3213, ""}, {5158, ":"}}};
// English and metric unit texts of boxes 0 to 2.
constexpr std::array<std::pair<int32_t, int32_t>, 3> kUnits{
    {{2606, 2605}, {3411, 3410}, {3215, 3214}}};

}  // namespace

frmPumpPowerCalc::frmPumpPowerCalc(MainWindow& main)
    : CalculatorWindow(main, kFrame), boxes_([this] { return MetricCheck()->isChecked(); }) {
    LayOutForm(*this, kControls);
    ShowAsResult(Control<QLineEdit>("txtPumpPowerCalc(0)"));
    // The order must match kPumpPowerBoxes, kLabels and kUnits, which are all read with the same
    // index. Swapping two entries would put a value under the wrong label and range.
    double* values[] = {&pumpPower, &pumpHead, &pumpFlow, &pumpEfficiency};
    for (int index = 0; index < 4; ++index) {
        boxes_.Add(Control<QLineEdit>(IndexedName("txtPumpPowerCalc", index)),
                   calculators::kPumpPowerBoxes[index], *values[index]);
    }
    // The index is ignored: whichever box was entered, the power is computed again. A number typed
    // into the power box itself would therefore give way to the computed one.
    boxes_.afterEntry = [this](int) { CalculatePumpPower(); };
    // Leaving a box at 0 can restore a value, such as 80 for the efficiency, and the power must
    // follow that as well.
    boxes_.afterLeave = [this](int) { CalculatePumpPower(); };
    platform::ConnectTrapped(&Control<QPushButton>("cmdPumpPowerCalc(0)"), &QPushButton::clicked,
                             this, [this] { Unload(); });
}

// The defaults must be in place before SetCaptions writes the efficiency and SetUnits the other
// boxes. The last step replaces the default power of 1: 50 ft, 100 gpm and 80 % give 50 * 100 /
// (3960 * 0.8) = 1.58 hp, shown as 1.6.
void frmPumpPowerCalc::Form_Load() {
    CalculatorWindow::Form_Load();
    SetDefaultValues();
    SetCaptions();
    SetUnits();
    CalculatePumpPower();
}

// No calculation is needed, because the stored English values do not depend on the unit shown.
void frmPumpPowerCalc::MetricCheck_Click() { SetUnits(); }

void frmPumpPowerCalc::SetDefaultValues() {
    pumpPower = 1.0;
    pumpHead = 50.0;
    pumpFlow = 100.0;
    pumpEfficiency = 80.0;
}

void frmPumpPowerCalc::SetCaptions() {
    Control<QGroupBox>("fraPumpPowerCalc").setTitle(modResource::ResourceQText(5159));
    for (int index = 0; index < 4; ++index) {
        const auto& [id, suffix] = kLabels[index];
        Control<QLabel>(IndexedName("lblPumpPowerCalc", index))
            .setText(modResource::ResourceQText(id) + QString::fromUtf8(suffix));
    }
    Control<QPushButton>("cmdPumpPowerCalc(0)").setText(modResource::ResourceQText(5126));
    // The efficiency is written here because the loop in SetUnits ends at box 2. A later unit
    // switch leaves this box as it is.
    boxes_.Write(3, QString::fromStdString(runtime::Format(pumpEfficiency, "###0.0")));
}

void frmPumpPowerCalc::SetUnits() {
    const bool metric = korvane().MetricTicked();
    for (int index = 0; index < 3; ++index) {
        const auto& [english, metricId] = kUnits[index];
        Control<QLabel>(IndexedName("lblPumpPowerCalcUnits", index))
            .setText(modResource::ResourceQText(metric ? metricId : english));
        boxes_.ShowStored(index, metric);
    }
}

void frmPumpPowerCalc::CalculatePumpPower() {
    try {
        // When the formula raises an error, the assignment does not take place: pumpPower keeps
        // its last value and box 0 is not redrawn.
        pumpPower = calculators::PumpPowerHp(pumpHead, pumpFlow, pumpEfficiency);
    } catch (const runtime::RunTimeError&) {
        // No efficiency: the power shown stays until the box is left and restores 80 %.
        return;
    }
    // Shown as computed, also above the box's range: resetting it would only recalculate the
    // same value again.
    boxes_.ShowStored(0, MetricCheck()->isChecked());
}
