// The design conditions at the foot of the average block loads window: the design entering
// water temperature of each mode and the design loop flow, at which the zone's pump is rated.
// Kept in deg F and gpm per ton within 0 to 212 of either; a value outside is reset at once,
// and a box left at 0 takes 32 deg F or 3.0 gpm per ton.
#include <QLineEdit>

#include "loads/frmAvgBlock.h"
#include "platform/TrappedConnection.h"
#include "runtime/Format.h"
#include "runtime/UnitFactors.h"
#include "runtime/Val.h"

namespace {

constexpr double kHighest = 212;  // deg F, and gpm per ton
constexpr double kFreezing = 32;
constexpr std::array<double, 2> kTemperatureReset = {85, 55};
constexpr double kFlowReset = 3.0;

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

void frmAvgBlock::connectDesignConditions() {
    for (int mode = 0; mode <= 1; ++mode) {
        QLineEdit& temperature = box("LOInletTempText", mode);
        platform::ConnectTrapped(&temperature, &QLineEdit::textChanged, this,
                                 [this, mode] { LOInletTempText_Change(mode); });
        onLeave(temperature, [this, mode] { LOInletTempText_Leave(mode); });
        onKeyPress(temperature, [this, mode](int key, Qt::KeyboardModifiers) {
            if (!IsEnter(key)) return false;
            if (!settingUnits()) LOInletTempText_Leave(mode);
            moveFocusToPumpName();
            return false;
        });
    }
    QLineEdit& flow = box("FLFlowRateText");
    platform::ConnectTrapped(&flow, &QLineEdit::textChanged, this,
                             [this] { FLFlowRateText_Change(); });
    onLeave(flow, [this] { FLFlowRateText_Leave(); });
    onKeyPress(flow, [this](int key, Qt::KeyboardModifiers) {
        if (!IsEnter(key)) return false;
        if (!settingUnits()) FLFlowRateText_Leave();
        moveFocusToPumpName();
        return false;
    });
}

QString frmAvgBlock::temperatureText(double fahrenheit) const {
    const double shown = metric() ? (fahrenheit - 32) * 5 / 9 : fahrenheit;
    return QString::fromStdString(runtime::Format(shown, "###0.0"));
}

void frmAvgBlock::LOInletTempText_Change(int index) {
    if (settingUnits()) return;
    QLineEdit& edit = box("LOInletTempText", index);
    double& stored = loadsPanel().conditions.inletTemp[static_cast<std::size_t>(index)];
    const auto typed = runtime::ParseNumber(edit.text().toStdString());
    if (!typed) {
        stored = 0;
        return;
    }
    stored = metric() ? *typed * 9 / 5 + 32 : *typed;
    if (stored > kHighest || stored < 0) {
        stored = kTemperatureReset[static_cast<std::size_t>(index)];
        writeBox(edit, temperatureText(stored));
    }
}

void frmAvgBlock::LOInletTempText_Leave(int index) {
    if (settingUnits()) return;
    QLineEdit& edit = box("LOInletTempText", index);
    double& stored = loadsPanel().conditions.inletTemp[static_cast<std::size_t>(index)];
    // An empty, unreadable or zero entry ends as freezing.
    if (stored == kFreezing || stored == 0) {
        if (runtime::Val(edit.text().toStdString()) == 0) stored = kFreezing;
        writeBox(edit, temperatureText(stored));
    }
    setUnsaved();
    LOUpdatePumpsCommand_Click();
}

void frmAvgBlock::FLFlowRateText_Change() {
    if (settingUnits()) return;
    QLineEdit& edit = box("FLFlowRateText");
    double& stored = loadsPanel().conditions.flowRate;
    const auto typed = runtime::ParseNumber(edit.text().toStdString());
    if (!typed) {
        stored = 0;
        return;
    }
    stored = metric() ? *typed / runtime::kLitresPerGallon : *typed;
    if (stored > kHighest || stored < 0) {
        stored = kFlowReset;
        writeBox(edit, QString::fromStdString(runtime::Format(
                           metric() ? stored * runtime::kLitresPerGallon : stored, "###0.0")));
    }
}

void frmAvgBlock::FLFlowRateText_Leave() {
    if (settingUnits()) return;
    double& stored = loadsPanel().conditions.flowRate;
    if (stored == 0) {
        stored = kFlowReset;
        writeBox(box("FLFlowRateText"),
                 QString::fromStdString(runtime::Format(
                     metric() ? stored * runtime::kLitresPerGallon : stored, "###0.0")));
    }
    setUnsaved();
    LOUpdatePumpsCommand_Click();
}

void frmAvgBlock::moveFocusToPumpName() {
    // On to the pump name, which lies in the zone panel; without a zone the focus stays.
    QWidget& pumpName = box("LOPumpNameText");
    if (pumpName.isVisibleTo(this) && pumpName.isEnabled()) pumpName.setFocus(Qt::TabFocusReason);
}
