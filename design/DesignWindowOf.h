// A design window over its design's values (English units): the design itself, the members
// every window reads from it the same way, for the finance import, the link and the shared
// pages, and the save of its design and defaults files through the kind's writers.
#pragma once

#include <array>
#include <optional>
#include <string>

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
        WriteOrReport(DefaultsFileWriteStep(*this, DefaultsDesign(), writeDefaultsFile), false);
    }

    // The design values; the sizing reads and writes them.
    const Design& design() const { return design_; }
    Design& design() { return design_; }

    // What the finance import reads.
    double numberOfYears() const override { return design_.numberOfYears; }
    double seasonalCOP(int mode) const override { return Entry(design_.results.seasonalCOP, mode); }
    double extraKW(int k) const override { return Entry(design_.extraKW, k); }
    double pumpMotorEfficiency() const override { return design_.pumpMotorEfficiency; }
    // A design without a cooling tower or boiler (surface water) has no hybrid values.
    double condenserCapacity2() const override {
        return Hybrid([](const auto& results) { return results.condenserCapacity; });
    }
    double boilerCapacity2() const override {
        return Hybrid([](const auto& results) { return results.boilerCapacity; });
    }
    double coolingTowerHours2() const override {
        return Hybrid([](const auto& results) { return results.coolingTowerHours; });
    }

protected:
    DesignConditions designConditions() override { return {design_.flowRate, design_.inletTemp}; }
    design_fluid::LoopFluid& loopFluid() override { return design_; }
    SoilChoice soilChoice() override {
        if constexpr (kHasSoilList) {
            return {design_.soilType, OtherSoilName(), design_.thermalConductivity,
                    design_.thermalDiffusivity};
        } else {
            return DesignWindow::soilChoice();
        }
    }
    ExtraPowerValues extraPowerValues() override {
        if constexpr (kHasTower) {
            return {design_.extraKW, design_.pumpMotorEfficiency, design_.towerMotorEfficiency};
        } else {
            return {design_.extraKW, design_.pumpMotorEfficiency, noTowerEfficiency_};
        }
    }

    // What the results page shows: the design as the last Calculate left it (or as an opened
    // design was read), with the inlets and installed capacity its results were found with;
    // none before a window has found any.
    struct FoundResults {
        Design design;
        std::array<double, 2> totalCapacity{};  // kBtu/h
        // False where the counts of the design are none the results were found at.
        bool foundAtKnown = true;
    };
    void KeepShownResults() override {
        found_ = FoundResults{design_, ResultsCapacity(InstalledCapacity())};
        found_->design.inletTemp = ResultsInletTemp(design_.inletTemp);
    }
    void ForgetFoundAt() override {
        if (found_) found_->foundAtKnown = false;
    }

    std::optional<TowerSizes> FoundTowerSizes() const override {
        if constexpr (kHasTower) {
            if (!found_) return std::nullopt;
            const auto& d = found_->design;
            const auto& r = d.results;
            return TowerSizes{r.condenserCapacity,    r.boilerCapacity,
                              r.coolingTowerFlowRate, r.coolingRange,
                              r.coolingTowerHours,    d.unitOutletTemp[0] - d.inletTemp[0],
                              LeastTowerCapacity(r)};
        } else {
            return std::nullopt;
        }
    }
    void KeepTowerTaken() override {
        if constexpr (kHasTower) {
            if (!found_) return;
            auto& shown = found_->design.results;
            const auto& taken = design_.results;
            shown.condenserCapacity = taken.condenserCapacity;
            shown.coolingTowerFlowRate = taken.coolingTowerFlowRate;
            shown.coolingRange = taken.coolingRange;
            shown.coolingTowerHours = taken.coolingTowerHours;
        }
    }

    // The design as its defaults file keeps it: the inputs a new window starts from, none of
    // them a result.
    virtual Design DefaultsDesign() const { return design_; }

    Design design_;
    std::optional<FoundResults> found_;

private:
    // The borehole and horizontal designs have a cooling tower and the shared soil list; the
    // surface-water design has neither.
    static constexpr bool kHasTower = requires(Design design) { design.towerMotorEfficiency; };
    static constexpr bool kHasSoilList = requires(Design design) { design.thermalDiffusivity; };

    // The capacity the hybrid sizing left to the tower, as each kind's results name it.
    template <typename Results>
    static double LeastTowerCapacity(const Results& r) {
        if constexpr (requires { r.requiredCondenserCapacity; }) {
            return r.requiredCondenserCapacity;
        } else {
            return r.minCondenserCapacity;
        }
    }

    std::string& OtherSoilName() {
        if constexpr (requires { design_.otherSoilName; }) {
            return design_.otherSoilName;
        } else {
            return otherSoilName_;
        }
    }

    // The hybrid result `value` picks from the results.
    template <typename Pick>
    double Hybrid(Pick value) const {
        if constexpr (kHasTower) {
            return value(design_.results);
        } else {
            return 0;
        }
    }

    // The extra power page of a design without a cooling tower has no tower rows and never
    // reaches these.
    std::array<double, 2> noTowerEfficiency_{};
    // The last soil name typed that names no preset, for a design that does not keep it.
    std::string otherSoilName_;
};
