// What the results pages share: the load-balance sliders, the colours of the hybrid sizes and
// of the plain results rows, and the rows of a mode that shows nothing.
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include "design/DesignWindow.h"
#include "runtime/Rounding.h"

void DesignWindow::ShowHybridSliders(const std::array<double, 2>& percent) {
    for (int mode = 0; mode <= 1; ++mode) {
        for (int index : {mode, mode + 2}) {
            auto& slider = Control<QSlider>(Indexed("CAHybridSlider", index));
            const QSignalBlocker hold(slider);
            slider.setValue(runtime::CInt(percent[mode]));
        }
    }
}

void DesignWindow::ColourHybridSizes() {
    using design_colours::kBlack;
    Colour(QStringLiteral("CAHybridFrame"), kBlack);
    for (int index = 0; index <= 3; ++index) {
        Colour(Indexed("CACondenserCapacityLabel", index), kBlack);
    }
    for (const char* row :
         {"CACoolingTowerFlowRateLabel", "CACoolingTowerHoursLabel", "CACoolingTowerRangeLabel"}) {
        for (int index : {0, 2}) Colour(Indexed(row, index), kBlack);
    }
    Colour(Indexed("CAPeakOnlyCheck", 0), kBlack);
}

void DesignWindow::ColourResultRows(int governing, std::initializer_list<const char*> rows) {
    for (const char* row : rows) {
        ColourModeRow(row, governing, {0}, design_colours::kBlack);
        Colour(Indexed(row, 2), design_colours::kBlack);
    }
}

void DesignWindow::ClearModeRows(int mode, std::initializer_list<ModeRow> rows) {
    for (const ModeRow& row : rows) {
        for (const int offset : row.offsets) Label(row.row, mode + offset).clear();
    }
}
