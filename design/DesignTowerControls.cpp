// The cooling tower up-downs of the design windows' results panel: the capacity, range and
// water flow of a hybrid design's tower, traded against each other without re-sizing the loop.
#include <QDoubleSpinBox>
#include <QLabel>

#include "design/DesignBoxes.h"
#include "design/DesignUnits.h"
#include "design/DesignWindow.h"
#include "platform/TrappedConnection.h"
#include "runtime/UnitFactors.h"

using design_boxes::Shown;

DesignWindow::TowerState DesignWindow::towerState() { runtime::Raise(runtime::kMemberNotFound); }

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

void DesignWindow::CACondenserCapacityUpDown_Change() {
    if (settingUnits()) return;
    const TowerState state = towerState();
    const double shown = Control<QDoubleSpinBox>(QStringLiteral("CACondenserCapacityUpDown")).value();
    design_tower::TakeCapacity(state.tower, state.duty,
                               isMetric() ? shown / runtime::kKilowattsPerKBtuPerHour : shown);
    ShowTowerValues();
}

void DesignWindow::CACoolingRangeUpDown_Change() {
    if (settingUnits()) return;
    const TowerState state = towerState();
    const double shown = Control<QDoubleSpinBox>(QStringLiteral("CACoolingRangeUpDown")).value();
    design_tower::TakeRange(state.tower, state.duty, isMetric() ? shown * 9 / 5 : shown);
    ShowTowerValues();
}

void DesignWindow::CACoolingTowerFlowRateUpDown_Change() {
    if (settingUnits()) return;
    const TowerState state = towerState();
    const double shown =
        Control<QDoubleSpinBox>(QStringLiteral("CACoolingTowerFlowRateUpDown")).value();
    design_tower::TakeFlowRate(state.tower, state.duty,
                               isMetric() ? shown / design_units::kLitresPerGallon : shown);
    ShowTowerValues();
}

void DesignWindow::ShowTowerValues() {
    const design_tower::Tower tower = towerState().tower;
    const bool metric = isMetric();
    const double capacity = tower.capacity * (metric ? runtime::kKilowattsPerKBtuPerHour : 1.0);
    const double flow = tower.flowRate * (metric ? design_units::kLitresPerGallon : 1.0);
    const double range = tower.range * (metric ? 5.0 / 9 : 1.0);
    Label("CACoolingTowerHoursLabel", 0).setText(Shown(tower.hours, "####0"));
    Label("CACondenserCapacityLabel", 0).setText(Shown(capacity, "###0.0"));
    Label("CACoolingTowerFlowRateLabel", 0).setText(Shown(flow, "###0.0"));
    Label("CACoolingTowerRangeLabel", 0).setText(Shown(range, "###0.0"));
    // The up-downs step from the values shown.
    const bool wasSetting = settingUnits();
    setSettingUnits(true);
    Control<QDoubleSpinBox>(QStringLiteral("CACondenserCapacityUpDown")).setValue(capacity);
    Control<QDoubleSpinBox>(QStringLiteral("CACoolingTowerFlowRateUpDown")).setValue(flow);
    Control<QDoubleSpinBox>(QStringLiteral("CACoolingRangeUpDown")).setValue(range);
    setSettingUnits(wasSetting);
}
