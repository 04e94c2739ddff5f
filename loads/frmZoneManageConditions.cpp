// The design loop conditions at the foot of the zone manager's loads page: the design entering
// water temperature of each mode and the design loop flow, at which every zone's pump is rated.
// Kept in deg F and gpm per ton within 0 to 212 of either; a value outside is reset at once to
// the box's default, and a box left at 0 takes 32 deg F or 3.0 gpm per ton. Leaving a box
// re-rates the zones' pumps; Enter only moves on to the zone list.
#include <QLineEdit>
#include <QListWidget>

#include "loads/frmZoneManage.h"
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

void frmZoneManage::connectDesignConditions() {
    for (int mode = 0; mode <= 1; ++mode) {
        QLineEdit& temperature = box("LOInletTempText", mode);
        platform::ConnectTrapped(&temperature, &QLineEdit::textChanged, this,
                                 [this, mode] { LOInletTempText_Change(mode); });
        onLeave(temperature, [this, mode] { LOInletTempText_Leave(mode, false); });
        onKeyPress(temperature, [this, mode](int key, Qt::KeyboardModifiers) {
            if (!IsEnter(key)) return false;
            LOInletTempText_Leave(mode, true);
            return true;
        });
    }
    QLineEdit& flow = box("FLFlowRateText");
    platform::ConnectTrapped(&flow, &QLineEdit::textChanged, this,
                             [this] { FLFlowRateText_Change(); });
    onLeave(flow, [this] { FLFlowRateText_Leave(false); });
    onKeyPress(flow, [this](int key, Qt::KeyboardModifiers) {
        if (!IsEnter(key)) return false;
        FLFlowRateText_Leave(true);
        return true;
    });
}

QString frmZoneManage::temperatureText(double fahrenheit) const {
    const double shown = metric() ? (fahrenheit - 32) * 5 / 9 : fahrenheit;
    return QString::fromStdString(runtime::Format(shown, "###0.0"));
}

QString frmZoneManage::flowText(double gpmPerTon) const {
    const double shown = metric() ? gpmPerTon * runtime::kLitresPerGallon : gpmPerTon;
    return QString::fromStdString(runtime::Format(shown, "###0.0"));
}

void frmZoneManage::LOInletTempText_Change(int index) {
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
        // The default is kept exactly; the box shows it rounded.
        stored = kTemperatureReset[static_cast<std::size_t>(index)];
        writeBox(edit, temperatureText(stored));
    }
}

void frmZoneManage::LOInletTempText_Leave(int index, bool byEnter) {
    // Enter, and the focus moved off by code, re-rate nothing.
    if (settingUnits() || (!byEnter && focusLeavingDesignBoxes_)) {
        if (byEnter) moveFocusOffDesignBoxes();
        return;
    }
    QLineEdit& edit = box("LOInletTempText", index);
    double& stored = loadsPanel().conditions.inletTemp[static_cast<std::size_t>(index)];
    // An empty, unreadable or zero entry ends as freezing.
    if (stored == kFreezing || stored == 0) {
        if (runtime::Val(edit.text().toStdString()) == 0) stored = kFreezing;
        writeBox(edit, temperatureText(stored));
    }
    setUnsaved();
    if (byEnter) {
        moveFocusOffDesignBoxes();
        return;
    }
    LOUpdatePumpsCommand_Click();
}

void frmZoneManage::FLFlowRateText_Change() {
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
        writeBox(edit, flowText(stored));
    }
}

void frmZoneManage::FLFlowRateText_Leave(bool byEnter) {
    if (settingUnits() || (!byEnter && focusLeavingDesignBoxes_)) {
        if (byEnter) moveFocusOffDesignBoxes();
        return;
    }
    double& stored = loadsPanel().conditions.flowRate;
    if (stored == 0) {
        stored = kFlowReset;
        writeBox(box("FLFlowRateText"), flowText(stored));
    }
    setUnsaved();
    if (byEnter) {
        moveFocusOffDesignBoxes();
        return;
    }
    LOUpdatePumpsCommand_Click();
}

void frmZoneManage::moveFocusOffDesignBoxes() {
    // On to the zone list of the same page, so that the user stays where the boxes are; while
    // the focus moves the design boxes' leave steps do nothing.
    focusLeavingDesignBoxes_ = true;
    control(QStringLiteral("LOZoneList")).setFocus(Qt::OtherFocusReason);
    focusLeavingDesignBoxes_ = false;
}
