// A design window over its design's values (English units): the design itself, the members
// every window reads from it the same way, for the finance import and the link, and the save of
// its design and defaults files through the kind's writers.
#pragma once

#include "design/DesignFileSteps.h"
#include "design/DesignWindow.h"

template <typename Design, auto writeDesignFile, auto writeDefaultsFile>
class DesignWindowOf : public DesignWindow {
public:
    using DesignWindow::DesignWindow;

    void saveZAVFile(const std::filesystem::path& path) override {
        WriteOrReport(DesignFileWriteStep(*this, path, design_, writeDesignFile), true);
    }
    void saveINIFile() override {
        WriteOrReport(DefaultsFileWriteStep(*this, design_, writeDefaultsFile), false);
    }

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
    design_fluid::LoopFluid& loopFluid() override { return design_; }

    Design design_;
};
