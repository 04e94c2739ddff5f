// The pump pages and the pump list: showing a pump in either unit system, the list commands
// (New, Copy, Remove, Reorder, Clear, Save), the model name and type, the zero buttons of the
// optional correction points, the coefficient fits and the Test.
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "shell/modResource.h"
#include "heatpumps/CoefficientDisplay.h"
#include "heatpumps/CoefficientFitting.h"
#include "heatpumps/EditorPumpView.h"
#include "heatpumps/IndexedMember.h"
#include "heatpumps/PumpTestPoint.h"
#include "heatpumps/UnitFactors.h"
#include "heatpumps/editor/PumpListCommands.h"
#include "heatpumps/editor/PumpPageTexts.h"
#include "heatpumps/editor/frmHPEdit.h"
#include "platform/Dialogs.h"
#include "runtime/Format.h"

namespace {

using heatpumps::kWaterToAir;

constexpr int kPumpWord = 4246;  // "Pump"
constexpr int kCopyWord = 4215;  // "Copy"

QString Text(int32_t id) { return modResource::ResourceQText(id); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Takes the computer's local date. QDate gives the month and day as int, while the chrono types
// are built from unsigned, hence the casts.
runtime::Date Today() {
    const QDate today = QDate::currentDate();
    return runtime::Date{std::chrono::year{today.year()},
                         std::chrono::month{static_cast<unsigned>(today.month())},
                         std::chrono::day{static_cast<unsigned>(today.day())}};
}

// The array size fixes the number of writes, so an array of three texts yields names ending in
// (0), (1) and (2). Each name must belong to a text box built by the layout, because writeBoxes
// looks it up as one.
template <std::size_t N>
void AddIndexed(std::vector<hpeditor::BoxWrite>& writes, const char* control,
                const std::array<std::string, N>& texts) {
    for (std::size_t i = 0; i < N; ++i) {
        writes.push_back({std::string(control) + "(" + std::to_string(i) + ")", texts[i]});
    }
}

// The names repeat those the layout builds from its mode prefix. The flow factors are not part of
// these texts; showCoefficientBoxes adds them separately.
std::vector<hpeditor::BoxWrite> CoefficientWrites(const heatpumps::CoefficientBoxTexts& texts) {
    std::vector<hpeditor::BoxWrite> writes;
    AddIndexed(writes, "CoolingCoefficientsCapacityText", texts.CoolingCoefficientsCapacityText);
    AddIndexed(writes, "HeatingCoefficientsCapacityText", texts.HeatingCoefficientsCapacityText);
    AddIndexed(writes, "CoolingCoefficientsPowerText", texts.CoolingCoefficientsPowerText);
    AddIndexed(writes, "HeatingCoefficientsPowerText", texts.HeatingCoefficientsPowerText);
    AddIndexed(writes, "CoolingCorrectionsCapacityCoefficientsText",
               texts.CoolingCorrectionsCapacityCoefficientsText);
    AddIndexed(writes, "HeatingCorrectionsCapacityCoefficientsText",
               texts.HeatingCorrectionsCapacityCoefficientsText);
    AddIndexed(writes, "CoolingCorrectionsPowerCoefficientsText",
               texts.CoolingCorrectionsPowerCoefficientsText);
    AddIndexed(writes, "HeatingCorrectionsPowerCoefficientsText",
               texts.HeatingCorrectionsPowerCoefficientsText);
    return writes;
}

std::vector<hpeditor::BoxWrite> TestInputWrites(const heatpumps::TestInputTexts& texts) {
    std::vector<hpeditor::BoxWrite> writes;
    AddIndexed(writes, "TestSourceEWTText", texts.TestSourceEWTText);
    AddIndexed(writes, "TestSourceFlowText", texts.TestSourceFlowText);
    AddIndexed(writes, "TestLoadELTText", texts.TestLoadELTText);
    AddIndexed(writes, "TestLoadFlowText", texts.TestLoadFlowText);
    return writes;
}

// The unit of a load flow: air in CFM or L/s, water in gpm or L/min.
int32_t LoadFlowUnit(int16_t pumpType, bool metric) {
    if (pumpType == kWaterToAir) return metric ? 2873 : 2874;
    return metric ? 3214 : 3215;
}

}  // namespace

void frmHPEdit::writeBoxes(const std::vector<hpeditor::BoxWrite>& writes) {
    // Texts written here are shown values; no Change step reads them back.
    const bool filling = fillingControls_;
    fillingControls_ = true;
    for (const hpeditor::BoxWrite& write : writes) {
        control<QLineEdit>(Q(write.control)).setText(Q(write.text));
    }
    // Puts back the earlier value instead of false. ShowPump sets the flag itself and calls this
    // several times, so a plain reset would end its protection after the first batch.
    fillingControls_ = filling;
}

void frmHPEdit::showTypeCaptions(int16_t pumpType) {
    const bool air = pumpType == kWaterToAir;
    // Even positions serve cooling and odd ones heating, which is why the loop takes i % 2: labels
    // 0 and 1 are on the load-temperature page, 2 and 3 on the Test page. A water-to-water pump
    // uses the same caption for both modes.
    const int32_t eltIds[] = {air ? 4243 : 4230, air ? 4244 : 4230};
    for (int i = 0; i <= 3; ++i)
        control<QLabel>(QStringLiteral("ELTLabel"), i).setText(Text(eltIds[i % 2]));
    const QString unit = Text(LoadFlowUnit(pumpType, metric()));
    // Label 1 stands beside the nominal flow box and label 2 on the Test page, where the unit goes
    // in brackets. Both depend on pump type and unit system, so they are set again whenever a pump
    // is shown or its type changes.
    control<QLabel>(QStringLiteral("NominalFlowRateLabel"), 1).setText(unit);
    control<QLabel>(QStringLiteral("NominalFlowRateLabel"), 2)
        .setText(QStringLiteral("( ") + unit + QStringLiteral(" )"));
}

void frmHPEdit::ShowPump(int16_t index) {
    // Filling the model name box would otherwise run PumpModelText_Change, which would treat the
    // shown name as an edit and offer the series for saving.
    fillingControls_ = true;
    const bool isMetric = metric();
    const heatpumps::EditorPumpView view = heatpumps::ShowPump(state_, index, isMetric);
    const heatpumps::pump& p = heatpumps::SlotOf(state_.editorPumps, index);
    control<QRadioButton>(QStringLiteral("PumpTypeOption"), p.pumpType == kWaterToAir ? 0 : 1)
        .setChecked(true);
    showTypeCaptions(p.pumpType);
    writeBoxes(hpeditor::PumpPageTexts(p, isMetric));
    writeBoxes(TestInputWrites(view.testInputs));
    writeBoxes(CoefficientWrites(view.coefficients));
    showTestResults();
    fillingControls_ = false;
    applyCommands();
}

// Only formats what state_.test already holds and computes no test, so the results can be shown
// again in the other unit system without a new run.
void frmHPEdit::showTestResults() {
    const heatpumps::TestResultTexts texts = heatpumps::FormatTestResults(state_.test, metric());
    for (int m = 0; m <= 1; ++m) {
        const auto i = static_cast<std::size_t>(m);
        control<QLabel>(QStringLiteral("TestCapacityLabel"), m)
            .setText(Q(texts.TestCapacityLabel[i]));
        control<QLabel>(QStringLiteral("TestPowerLabel"), m).setText(Q(texts.TestPowerLabel[i]));
        control<QLabel>(QStringLiteral("TestCOPLabel"), m).setText(Q(texts.TestCOPLabel[i]));
    }
}

void frmHPEdit::showCoefficientBoxes() {
    std::vector<hpeditor::BoxWrite> writes = CoefficientWrites(heatpumps::ShowCoefficients(state_));
    // With no pump selected the flow factor boxes are left out of the writes and keep their text.
    if (const heatpumps::pump* p = heatpumps::SelectedPump(state_)) {
        AddIndexed(writes, "CoolingFlowFactorText",
                   heatpumps::FlowFactorTexts(*p, heatpumps::kCooling));
        AddIndexed(writes, "HeatingFlowFactorText",
                   heatpumps::FlowFactorTexts(*p, heatpumps::kHeating));
    }
    writeBoxes(writes);
}

void frmHPEdit::showPumpNames() {
    auto& list = control<QListWidget>(QStringLiteral("PumpNamesList"));
    // Clearing and refilling the list changes its current row several times. With its signals
    // blocked, no click handler runs on a half-filled list.
    const QSignalBlocker blocker(list);
    list.clear();
    for (const std::string& name : state_.PumpNamesList.items) list.addItem(Q(name));
    list.setCurrentRow(state_.PumpNamesList.ListIndex);
    if (state_.PumpNamesList.items.empty()) {
        // The list commands need a pump to work on.
        heatpumps::EditorCommandState& commands = state_.commands;
        // Only the flags change here; the buttons follow when the caller reaches applyCommands.
        // The save flag is left alone, so an emptied list can still be saved.
        commands.copyEnabled = commands.removeEnabled = false;
        commands.reorderEnabled = commands.clearEnabled = false;
    }
}

void frmHPEdit::selectPump(int row) {
    // The order matters: SetTestDefaults receives only the state, so the selection is stored
    // first, and the defaults must be in place before ShowPump writes the Test boxes. Selecting a
    // pump therefore discards the test inputs entered for the previous one.
    state_.PumpNamesList.ListIndex = static_cast<int16_t>(row);
    heatpumps::SetTestDefaults(state_);
    ShowPump(static_cast<int16_t>(row));
}

void frmHPEdit::PumpNamesList_Click(int row) {
    // Qt reports row -1 when a list has no current row. Such a row, or one past the end, leaves
    // the shown pump as it is.
    if (row < 0 || row >= static_cast<int>(state_.PumpNamesList.items.size())) return;
    selectPump(row);
}

void frmHPEdit::NewCommand_Click() {
    const int row = hpeditor::NewPump(state_, modResource::ResourceText(kPumpWord), Today());
    showPumpNames();
    selectPump(row);
    ShowPump(static_cast<int16_t>(row));
}

void frmHPEdit::CopyCommand_Click() {
    const int row = hpeditor::CopyPump(state_, modResource::ResourceText(kCopyWord));
    // A negative row means there is no copy to show, so the list and the pages stay untouched.
    if (row < 0) return;
    showPumpNames();
    selectPump(row);
    ShowPump(static_cast<int16_t>(row));
    // The copy's curves are fitted again from its own points.
    CalculateCoefficientsCommand_Click(0);
    CalculateCoefficientsCommand_Click(1);
    CoefficientsCalculateCommand_Click(0);
    CoefficientsCalculateCommand_Click(1);
}

void frmHPEdit::RemoveCommand_Click() {
    if (platform::MsgBox(Text(4521), platform::Buttons::YesNo, platform::Icon::Warning, Text(4522),
                         this) != platform::Answer::Yes) {
        return;
    }
    const int row = hpeditor::RemovePump(state_);
    showPumpNames();
    // The removal of the last pump stays offered for saving, as a Clear does.
    if (row >= 0) {
        selectPump(row);
        ShowPump(static_cast<int16_t>(row));
    }
    applyCommands();
}

void frmHPEdit::ReorderCommand_Click() {
    const int row = hpeditor::ReorderPumps(state_);
    showPumpNames();
    if (row >= 0) selectPump(row);
    applyCommands();
}

void frmHPEdit::ClearCommand_Click() {
    if (platform::MsgBox(Text(4519), platform::Buttons::YesNo, platform::Icon::Warning, Text(4520),
                         this) != platform::Answer::Yes) {
        return;
    }
    hpeditor::ClearPumps(state_);
    showPumpNames();
    applyCommands();
}

bool frmHPEdit::SaveCommand_Click() {
    std::optional<heatpumps::CatalogueMessage> message;
    // The lookup of the manufacturer and series is inside the try as well, so a run-time error
    // there ends in the same message as a failed write. Other exception types pass through to the
    // caller.
    try {
        const heatpumps::PumpList& maker =
            heatpumps::SlotOf(state_.mfgList, state_.currentMfgIndex);
        message = heatpumps::WritePumpSeriesFile(
            state_, maker.seriesInfo(state_.currentSeriesIndex).FileName);
    } catch (const runtime::RunTimeError& error) {
        message = heatpumps::CatalogueMessage{0, error.warningText()};
    }
    applyCommands();
    // True means that the file was written without a message. A caller that saves before going on
    // can stop at false, when the user has already seen the reason.
    if (!message) return true;
    showMessage(*message);
    return false;
}

void frmHPEdit::PumpModelText_Change() {
    if (fillingControls_) return;
    heatpumps::pump* p = heatpumps::SelectedPump(state_);
    if (p == nullptr) return;
    p->name = control<QLineEdit>(QStringLiteral("PumpModelText")).text().toStdString();
    const int row = state_.PumpNamesList.ListIndex;
    if (row >= static_cast<int>(state_.PumpNamesList.items.size())) return;
    std::string& item = state_.PumpNamesList.items[static_cast<std::size_t>(row)];
    // The list row follows the typing letter by letter. It is touched only when the name differs,
    // while the save flag below is set in either case.
    if (item != p->name) {
        item = p->name;
        control<QListWidget>(QStringLiteral("PumpNamesList")).item(row)->setText(Q(item));
    }
    state_.commands.saveEnabled = true;
    applyCommands();
}

void frmHPEdit::PumpTypeOption_Click() {
    heatpumps::pump* p = heatpumps::SelectedPump(state_);
    if (p == nullptr) return;
    const bool air = control<QRadioButton>(QStringLiteral("PumpTypeOption"), 0).isChecked();
    p->pumpType = air ? kWaterToAir : heatpumps::kWaterToWater;
    showTypeCaptions(p->pumpType);
    // These temperatures are in Fahrenheit, cooling first, and replace what was entered for the
    // other pump type. In metric the boxes below show them converted: 67 becomes (67 - 32) * 5 / 9
    // = 19.4.
    state_.test.testLoadTemp = air ? std::array<double, 2>{67, 70} : std::array<double, 2>{55, 100};
    // The stored nominal flow keeps its number: it now counts in the new type's unit.
    const bool isMetric = metric();
    // The pump keeps its flow in CFM or gpm; the factor is used only for the text shown in metric.
    // Air flows are shown without decimals, water flows with one.
    const double factor = air ? heatpumps::kLitresPerSecondPerCfm : heatpumps::kLitresPerGallon;
    std::vector<hpeditor::BoxWrite> writes = {
        {"NominalFlowText", runtime::Format(isMetric ? p->nominalFlow * factor : p->nominalFlow,
                                            air ? "###0" : "###0.0")}};
    for (int m = 0; m <= 1; ++m) {
        const double temperature = state_.test.testLoadTemp[static_cast<std::size_t>(m)];
        writes.push_back(
            {"TestLoadELTText(" + std::to_string(m) + ")",
             runtime::Format(isMetric ? heatpumps::CelsiusFromFahrenheit(temperature) : temperature,
                             "###0.0")});
    }
    writeBoxes(writes);
    state_.commands.saveEnabled = true;
    applyCommands();
}

void frmHPEdit::cmdZeroZap_Click(int index) {
    heatpumps::pump* p = heatpumps::SelectedPump(state_);
    if (p == nullptr) return;
    // Takes apart the button number made by AddCorrectionBlock. For 7, the point is 3 + 1 = 4, the
    // mode is (7 / 2) % 2 = 1, which is heating, and 7 >= 4 means the load-flow page. For 2 it is
    // point 3, heating, load temperature.
    const int point = 3 + index % 2;
    const int mode = (index / 2) % 2;
    const bool flows = index >= 4;
    const std::string prefix = mode == heatpumps::kCooling ? "Cooling" : "Heating";
    std::string abscissaBox;
    int factorBox = point;
    if (flows) {
        heatpumps::elf& zeroed = p->elf(point);
        // Zeroes the three values of one mode only; the other mode's values at the same point
        // stay. The data must be cleared here because writeBoxes suppresses the Change step that
        // would read the boxes back.
        zeroed.percent(mode) = zeroed.capacityCorrection(mode) = zeroed.wattsCorrection(mode) = 0;
        abscissaBox = prefix + "PercentNominalText";
        // The factor boxes of the load-flow page follow the five of the load-temperature page, so
        // point 4 is factor box 9, while its percent box is still number 4.
        factorBox = 5 + point;
    } else {
        heatpumps::eat& zeroed = p->eat(point);
        zeroed.temperature(mode) = zeroed.capacityCorrection(mode) = zeroed.wattsCorrection(mode) =
            0;
        abscissaBox = prefix + "ELTText";
    }
    const auto indexed = [](const std::string& name, int i) {
        return name + "(" + std::to_string(i) + ")";
    };
    writeBoxes({{indexed(abscissaBox, point), "0.0"},
                {indexed(prefix + "CorrectionsCapacityFactorText", factorBox), "0.0"},
                {indexed(prefix + "CorrectionsPowerFactorText", factorBox), "0.0"}});
    state_.commands.correctionFitStale[flows ? 1 : 0] = true;
    // The point's data changed, whichever mode it belongs to.
    state_.commands.saveEnabled = true;
    applyCommands();
    // Comes after applyCommands because a disabled button cannot take the focus, and the stale
    // flag set above has to reach the buttons first.
    control<QPushButton>(QStringLiteral("CoefficientsCalculateCommand"), flows ? 1 : 0).setFocus();
}

// The index is the mode of the source page, 0 for cooling and 1 for heating. The fit works on the
// selected pump in state_, so a caller such as CopyCommand_Click must select the pump before
// calling this.
void frmHPEdit::CalculateCoefficientsCommand_Click(int16_t index) {
    showMessages(heatpumps::CalculateCoefficientsCommandClick(state_, index, metric()));
    showCoefficientBoxes();
    applyCommands();
}

// Here the index is the correction page, 0 for load temperature and 1 for load flow. The boxes are
// refreshed after the messages whether or not there were any.
void frmHPEdit::CoefficientsCalculateCommand_Click(int16_t index) {
    showMessages(heatpumps::CoefficientsCalculateCommandClick(state_, index, metric()));
    showCoefficientBoxes();
    applyCommands();
}

// The outcome travels through state_.test, where showTestResults picks it up, so the order of the
// two calls matters.
void frmHPEdit::TestCommand_Click() {
    heatpumps::TestCommandClick(state_);
    showTestResults();
}
