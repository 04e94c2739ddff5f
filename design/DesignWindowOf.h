// A design window over its design's values (English units): the design itself and the members
// every window reads from it the same way, for the finance import and the link.
#pragma once

#include "design/DesignWindow.h"

template <typename Design>
class DesignWindowOf : public DesignWindow {
public:
    using DesignWindow::DesignWindow;

    // The design values; the sizing reads and writes them.
    const Design& design() const { return design_; }
    Design& design() { return design_; }

    // What the finance import reads.
    double numberOfYears() const override { return design_.numberOfYears; }
    double seasonalCOP(int mode) const override { return Entry(design_.results.seasonalCOP, mode); }
    double extraKW(int k) const override { return Entry(design_.extraKW, k); }
    double pumpMotorEfficiency() const override { return design_.pumpMotorEfficiency; }

protected:
    DesignConditions designConditions() override { return {design_.flowRate, design_.inletTemp}; }

    Design design_;
};
