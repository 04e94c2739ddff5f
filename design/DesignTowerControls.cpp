// The cooling tower up-downs of the design windows' results panel: the capacity, range and
// water flow of a hybrid design's tower, traded against each other without re-sizing the loop.
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>

#include "design/DesignBoxes.h"
#include "design/DesignUnits.h"
#include "design/DesignWindow.h"
#include "platform/TrappedConnection.h"
#include "runtime/Rounding.h"
#include "runtime/UnitFactors.h"

using design_boxes::Shown;

// Returns no state, only raises the error; the three change handlers below depend on a window
// supplying its own.
DesignWindow::TowerState DesignWindow::towerState() { runtime::Raise(runtime::kMemberNotFound); }

// Limits are set before the signals are connected, so a value clamped by them runs no handler. The
// maxima apply to the number shown, whichever unit system is in use.
void DesignWindow::connectTowerUpDowns() {
    using Spin = QDoubleSpinBox;
    auto& capacity = Control<Spin>(QStringLiteral("CACondenserCapacityUpDown"));
    capacity.setMaximum(10000);
    auto& range = Control<Spin>(QStringLiteral("CACoolingRangeUpDown"));
    range.setMaximum(50);
    auto& flow = Control<Spin>(QStringLiteral("CACoolingTowerFlowRateUpDown"));
    flow.setRange(0, 100000);
    platform::ConnectTrapped(&capacity, &Spin::valueChanged, this,
                             [this] { CACondenserCapacityUpDown_Change(); });
    platform::ConnectTrapped(&range, &Spin::valueChanged, this,
                             [this] { CACoolingRangeUpDown_Change(); });
    platform::ConnectTrapped(&flow, &Spin::valueChanged, this,
                             [this] { CACoolingTowerFlowRateUpDown_Change(); });
}

// Takes the shown capacity back to English units, lets TakeCapacity work it into the tower, then
// redraws every tower value, since changing one can move the others. The settingUnits test stops
// that redraw, which sets this same box, from coming back in here.
void DesignWindow::CACondenserCapacityUpDown_Change() {
    if (settingUnits()) return;
    const TowerState state = towerState();
    const double shown = Control<QDoubleSpinBox>(QStringLiteral("CACondenserCapacityUpDown")).value();
    design_tower::TakeCapacity(state.tower, state.duty,
                               isMetric() ? shown / runtime::kKilowattsPerKBtuPerHour : shown);
    KeepTowerTaken();
    ShowTowerValues();
}

void DesignWindow::CACoolingRangeUpDown_Change() {
    if (settingUnits()) return;
    const TowerState state = towerState();
    const double shown = Control<QDoubleSpinBox>(QStringLiteral("CACoolingRangeUpDown")).value();
    // A range is a temperature difference, so only the scale changes, with no 32 degree offset: 5
    // shown in metric becomes 9 deg F.
    design_tower::TakeRange(state.tower, state.duty, isMetric() ? shown * 9 / 5 : shown);
    KeepTowerTaken();
    ShowTowerValues();
}

void DesignWindow::CACoolingTowerFlowRateUpDown_Change() {
    if (settingUnits()) return;
    const TowerState state = towerState();
    const double shown =
        Control<QDoubleSpinBox>(QStringLiteral("CACoolingTowerFlowRateUpDown")).value();
    design_tower::TakeFlowRate(state.tower, state.duty,
                               isMetric() ? shown / design_units::kLitresPerGallon : shown);
    KeepTowerTaken();
    ShowTowerValues();
}

// Lowers or raises the minima before ShowTowerValues sets the boxes, because a spin box clamps
// what it is given to the limits in force at that moment. Without results the limits stay as they
// are and the labels are emptied.
void DesignWindow::ShowTowerSizes() {
    const std::optional<TowerSizes> found = FoundTowerSizes();
    if (found) {
        const bool metric = isMetric();
        const double power = metric ? runtime::kKilowattsPerKBtuPerHour : 1.0;
        const double difference = metric ? 5.0 / 9 : 1.0;
        // Least values in whole units, but never above the value the box is to show: a box
        // clamped while the window redraws would show a size the design does not hold, and a
        // change no handler records.
        const auto limit = [this](const char* name, double floor, double value) {
            auto& upDown = Control<QDoubleSpinBox>(QString::fromUtf8(name));
            // Raising the minimum can lift the current value and emit valueChanged; blocked, that
            // reaches no handler.
            const QSignalBlocker hold(upDown);
            // A floor of 12.6 rounds to 13; with a value of 12.8 the minimum becomes 12.8, so the
            // box can still show it.
            upDown.setMinimum(std::min<double>(runtime::CInt(floor), value));
        };
        limit("CACondenserCapacityUpDown", found->capacityFloor * power, found->capacity * power);
        limit("CACoolingRangeUpDown", found->rangeFloor * difference, found->range * difference);
    }
    ShowTowerValues();
}

void DesignWindow::ShowTowerValues() {
    const std::optional<TowerSizes> found = FoundTowerSizes();
    // Default sizes only keep the arithmetic below valid when nothing was found; the labels are
    // then cleared instead of showing them.
    const TowerSizes sizes = found.value_or(TowerSizes{});
    const bool metric = isMetric();
    const double power = metric ? runtime::kKilowattsPerKBtuPerHour : 1.0;
    const double flowUnit = metric ? design_units::kLitresPerGallon : 1.0;
    const double difference = metric ? 5.0 / 9 : 1.0;
    // Nothing before a window has found any results.
    const auto show = [this, &found](const char* row, int index, double value,
                                     const char* pattern) {
        Label(row, index).setText(found ? Shown(value, pattern) : QString());
    };
    show("CACoolingTowerHoursLabel", 0, sizes.hours, "####0");
    show("CACondenserCapacityLabel", 0, sizes.capacity * power, "###0.0");
    show("CACondenserCapacityLabel", 3, sizes.boiler * power, "###0.0");
    show("CACoolingTowerFlowRateLabel", 0, sizes.flowRate * flowUnit, "###0.0");
    show("CACoolingTowerRangeLabel", 0, sizes.range * difference, "###0.0");
    if (!found) return;
    // The up-downs step from the values shown.
    const bool wasSetting = settingUnits();
    // Each setValue below may emit valueChanged. With the flag set the handlers return at once;
    // otherwise a value rounded to the box's decimals would be taken as a new entry and trade the
    // other sizes again.
    setSettingUnits(true);
    Control<QDoubleSpinBox>(QStringLiteral("CACondenserCapacityUpDown"))
        .setValue(sizes.capacity * power);
    Control<QDoubleSpinBox>(QStringLiteral("CACoolingTowerFlowRateUpDown"))
        .setValue(sizes.flowRate * flowUnit);
    Control<QDoubleSpinBox>(QStringLiteral("CACoolingRangeUpDown"))
        .setValue(sizes.range * difference);
    // Puts back the earlier state rather than false, so a caller already setting units stays
    // protected after this returns.
    setSettingUnits(wasSetting);
}
