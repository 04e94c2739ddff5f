// The load-balance sliders and "Peak" boxes of the borehole window's optional cooling tower
// and boiler: each re-runs the whole sizing with the share in force. A slider moved while a
// recalculation lets events run snaps back instead of starting a second one. The tower's own
// up-downs are the design windows' shared ones.
#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include "design/borehole/frmBHDesign.h"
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
    // An opened design's box, set as its window fills, starts its run once the whole design
    // stands: the opening's check runs it and tells how its rows meet those saved.
    if (opening_) return;
    RunHybridRecalculation();
}

void frmBHDesign::RunHybridRecalculation() {
    hybridRecalculation_ = true;
    CACalculateCommand_Click(0);
    hybridRecalculation_ = false;
}

void frmBHDesign::RunCalculateCommand() {
    // Results with a load balance or a Peak box on come from the run their controls start.
    if (design_.results.hybridPercent != std::array<double, 2>{} ||
        PeakOnly() != std::array<bool, 2>{}) {
        RunHybridRecalculation();
    } else {
        CACalculateCommand_Click(0);
    }
}

bool frmBHDesign::HoldsResults() const {
    return design_.results.peakLoad != std::array<double, 2>{};
}

std::function<void()> frmBHDesign::KeepDesignState() {
    return [this, design = design_, sizing = sizing_, timeSteps = timeSteps_,
            inletAvg = inletAvgMaxMin_, inletPeak = inletPkMaxMin_, outletAvg = outletAvgMaxMin_,
            outletPeak = outletPkMaxMin_, beyondDataSaid = beyondDataSaid_, found = found_] {
        design_ = design;
        found_ = found;
        beyondDataSaid_ = beyondDataSaid;
        sizing_ = sizing;
        timeSteps_ = timeSteps;
        inletAvgMaxMin_ = inletAvg;
        inletPkMaxMin_ = inletPeak;
        outletAvgMaxMin_ = outletAvg;
        outletPkMaxMin_ = outletPeak;
    };
}

DesignWindow::TowerState frmBHDesign::towerState() {
    borehole::SizingResults& r = design_.results;
    return {{r.condenserCapacity, r.requiredCondenserCapacity, r.coolingTowerFlowRate,
             r.coolingRange, r.coolingTowerHours},
            {design_.fluidDensity, design_.specificHeat, sizing_.totalTonHours[0],
             r.hybridPercent[0]}};
}
