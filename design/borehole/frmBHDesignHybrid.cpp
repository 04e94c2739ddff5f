// The load-balance sliders and "Peak" boxes of the borehole window's optional cooling tower
// and boiler: each re-runs the whole sizing with the share in force. A slider moved while a
// recalculation lets events run snaps back instead of starting a second one.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include "design/borehole/frmBHDesign.h"
#include "design/borehole/frmBHDesignBoxes.h"
#include "platform/TrappedConnection.h"
#include "runtime/Rounding.h"

void frmBHDesign::connectHybridControls() {
    connectTowerUpDowns();
    for (int index = 0; index <= 3; ++index) {
        platform::ConnectTrapped(&Control<QSlider>(Indexed("CAHybridSlider", index)),
                                 &QSlider::valueChanged, this,
                                 [this, index] { CAHybridSlider_Change(index); });
    }
    for (int index = 0; index <= 1; ++index) {
        // Also a state set by code runs the handler, as a click does.
        platform::ConnectTrapped(&Control<QCheckBox>(Indexed("CAPeakOnlyCheck", index)),
                                 &QCheckBox::toggled, this,
                                 [this, index] { CAPeakOnlyCheck_Click(index); });
    }
}

void frmBHDesign::CAHybridSlider_Change(int index) {
    if (settingUnits()) return;
    const int mode = index >= 2 ? index - 2 : index;
    auto& slider = Control<QSlider>(Indexed("CAHybridSlider", index));
    if (hybridRecalculation_) {
        const int twin = index >= 2 ? index - 2 : index + 2;
        const int kept = runtime::CInt(design_.results.hybridPercent[mode]);
        for (int which : {index, twin}) {
            auto& undone = Control<QSlider>(Indexed("CAHybridSlider", which));
            const QSignalBlocker blocker(undone);
            undone.setValue(kept);
        }
        return;
    }
    design_.results.hybridPercent[mode] = slider.value();
    const QString percent = QString::number(slider.value()) + QStringLiteral(" %");
    Label("CAPercentHybridLabel", mode).setText(percent);
    Label("CAPercentHybridLabel", mode + 2).setText(percent);
    RunHybridRecalculation();
}

void frmBHDesign::CAPeakOnlyCheck_Click(int index) {
    design_.results.peakOnly[index] =
        Control<QCheckBox>(Indexed("CAPeakOnlyCheck", index)).isChecked() ? 1 : 0;
    RunHybridRecalculation();
}

void frmBHDesign::RunHybridRecalculation() {
    hybridRecalculation_ = true;
    CACalculateCommand_Click(0);
    hybridRecalculation_ = false;
}

namespace {

constexpr double kKilowattsPerKBtuH = 0.2931;
constexpr double kLitresPerGallon = 3.785412;

}  // namespace

// Tower heat rate per deg F of range and gpm of flow, kBtu/h.
double frmBHDesign::TowerRateFactor() const {
    return 60 * 0.1337 * design_.fluidDensity * design_.specificHeat / 1000;
}

double frmBHDesign::TowerHours(double capacity) const {
    const borehole::SizingResults& r = design_.results;
    if (capacity == 0) return 0;
    return 12 * sizing_.totalTonHours[0] * r.hybridPercent[0] / 100 / capacity;
}

void frmBHDesign::connectTowerUpDowns() {
    using Spin = QDoubleSpinBox;
    auto& capacity = Control<Spin>(QStringLiteral("CACondenserCapacityUpDown"));
    capacity.setMaximum(10000);
    auto& range = Control<Spin>(QStringLiteral("CACoolingRangeUpDown"));
    range.setMaximum(50);
    auto* flow = new Spin(&Control<QWidget>(QStringLiteral("CAHybridFrame")));
    flow->setObjectName(QStringLiteral("CACoolingTowerFlowRateUpDown"));
    flow->setGeometry(range.geometry().translated(0, -range.height()));
    flow->setRange(0, 100000);
    platform::ConnectTrapped(&capacity, &Spin::valueChanged, this,
                             [this] { CACondenserCapacityUpDown_Change(); });
    platform::ConnectTrapped(&range, &Spin::valueChanged, this,
                             [this] { CACoolingRangeUpDown_Change(); });
    platform::ConnectTrapped(flow, &Spin::valueChanged, this,
                             [this] { CACoolingTowerFlowRateUpDown_Change(); });
}

void frmBHDesign::CACondenserCapacityUpDown_Change() {
    if (settingUnits()) return;
    borehole::SizingResults& r = design_.results;
    const double factor = isMetric() ? kKilowattsPerKBtuH : 1.0;
    const double capacity =
        Control<QDoubleSpinBox>(QStringLiteral("CACondenserCapacityUpDown")).value() / factor;
    r.condenserCapacity = capacity;
    const double rate = r.coolingRange * TowerRateFactor();
    if (capacity != 0 && rate != 0) {
        r.coolingTowerHours = TowerHours(capacity);
        r.coolingTowerFlowRate = capacity / rate;
    } else {
        // A range of 0 cannot carry any capacity: no flow, no hours.
        r.coolingTowerHours = 0;
        r.coolingTowerFlowRate = 0;
    }
    ShowTowerValues();
}

void frmBHDesign::CACoolingRangeUpDown_Change() {
    if (settingUnits()) return;
    borehole::SizingResults& r = design_.results;
    const double shown = Control<QDoubleSpinBox>(QStringLiteral("CACoolingRangeUpDown")).value();
    const double range = isMetric() ? shown * 9 / 5 : shown;
    r.coolingRange = range;
    double capacity = range * r.coolingTowerFlowRate * TowerRateFactor();
    if (r.requiredCondenserCapacity == 0 || capacity < r.requiredCondenserCapacity) {
        capacity = r.requiredCondenserCapacity;
        const double rate = range * TowerRateFactor();
        if (rate != 0) r.coolingTowerFlowRate = capacity / rate;
    }
    r.condenserCapacity = capacity;
    r.coolingTowerHours = TowerHours(capacity);
    ShowTowerValues();
}

void frmBHDesign::CACoolingTowerFlowRateUpDown_Change() {
    if (settingUnits()) return;
    borehole::SizingResults& r = design_.results;
    const double shown =
        Control<QDoubleSpinBox>(QStringLiteral("CACoolingTowerFlowRateUpDown")).value();
    const double previous = r.coolingTowerFlowRate;
    r.coolingTowerFlowRate = isMetric() ? shown / kLitresPerGallon : shown;
    double capacity = r.coolingRange * r.coolingTowerFlowRate * TowerRateFactor();
    if (r.requiredCondenserCapacity == 0 || capacity < r.requiredCondenserCapacity) {
        r.coolingTowerFlowRate = previous;
        capacity = r.requiredCondenserCapacity;
    }
    r.condenserCapacity = capacity;
    r.coolingTowerHours = TowerHours(capacity);
    ShowTowerValues();
}

void frmBHDesign::ShowTowerValues() {
    const borehole::SizingResults& r = design_.results;
    const bool metric = isMetric();
    const double capacity = r.condenserCapacity * (metric ? kKilowattsPerKBtuH : 1.0);
    const double flow = r.coolingTowerFlowRate * (metric ? kLitresPerGallon : 1.0);
    const double range = r.coolingRange * (metric ? 5.0 / 9 : 1.0);
    Label("CACoolingTowerHoursLabel", 0)
        .setText(borehole_boxes::Shown(r.coolingTowerHours, "####0"));
    Label("CACondenserCapacityLabel", 0).setText(borehole_boxes::Shown(capacity, "###0.0"));
    Label("CACoolingTowerFlowRateLabel", 0).setText(borehole_boxes::Shown(flow, "###0.0"));
    Label("CACoolingTowerRangeLabel", 0).setText(borehole_boxes::Shown(range, "###0.0"));
    // The up-downs step from the values shown.
    const bool wasSetting = settingUnits();
    setSettingUnits(true);
    Control<QDoubleSpinBox>(QStringLiteral("CACondenserCapacityUpDown")).setValue(capacity);
    Control<QDoubleSpinBox>(QStringLiteral("CACoolingTowerFlowRateUpDown")).setValue(flow);
    Control<QDoubleSpinBox>(QStringLiteral("CACoolingRangeUpDown")).setValue(range);
    setSettingUnits(wasSetting);
}
