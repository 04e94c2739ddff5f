// The horizontal design window: a document window of the main window, opened any number of times
// under a registry index 1-50 by New or File Open. It holds one horizontal trench design
// (horizontal::HorizontalDesign, English units) and shows it on seven pages (results, fluid,
// soil, piping, configuration, extra power, information), switched between English and metric
// units.
//
// Filling a control never changes the design: code writes are made with the box's signals held
// back, and only a user's edit runs a box's entry rule. Entry rules repair out-of-range values
// silently; the trench geometry rules and the slinky pipe size say what they changed.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "design/DesignWindowOf.h"
#include "design/horizontal/HorizontalDesign.h"
#include "design/horizontal/HorizontalFiles.h"
#include "design/horizontal/HorizontalSizing.h"

class QTabWidget;

class frmHZDesign
    : public DesignWindowOf<horizontal::HorizontalDesign, &horizontal::WriteHorizontalDesignFile,
                            &horizontal::WriteHorizontalDefaultsFile> {
    Q_OBJECT

public:
    explicit frmHZDesign(MainWindow& main);

    const horizontal::SizingState& sizingState() const { return sizing_; }

    void MetricCheck_Click() override;

    void OpenDesignFile(const std::filesystem::path& path) override;

    // Printing and the values the project reports read. Print_Click hands the window to the
    // report File Print chose, through ReportPrinter, which the reports set
    // (reports::InstallPrintCommands).
    enum class Report { Residential, Concise, Detailed };
    static std::function<void(frmHZDesign&, Report)> ReportPrinter;
    void Print_Click() override;
    double GetTemperaturePenalty(int16_t mode) const;
    double GetL(int16_t mode) const;
    double GetGroundTemp() const { return design_.groundTemp; }

    // Pages.
    void SetFluidCaptions() override;
    void SetFluidUnits() override;
    void SetSoilCaptions() override;
    void SetSoilUnits() override;
    void SetPipeCaptions();
    void ShowPipeUnits();
    void UpdatePipeResistance();
    void PIPipeDiameterCombo_Click();
    void SetConfigurationCaptions();
    void ShowConfigurationUnits();

    // Results, Calculate and the hybrid controls.
    void SetResultsCaptions() override;
    void ShowResults() override;
    void HighlightGoverningMode(int16_t greyedMode) override;
    // Both columns in their own colours, neither greyed: the design is not sized.
    void HighlightNoGoverningMode();
    void CACalculateCommand_Click();
    void CalcUnitPartLoads();
    void ToggleSummaryPanel();

protected:
    // The design's own parts of the shared steps.
    void InitializeDefaultDesign() override;
    // An opened design linked to a zone file takes its loads and rates their units.
    void FinishOpening() override;
    void LayOutForView(bool residential) override;
    void ShowOwnPages(bool captions) override;
    TowerState towerState() override;
    void RunCalculateCommand() override;
    bool HoldsResults() const override;
    std::vector<int16_t> FoundAtInputs() const override;
    void TakeFoundAt(const std::vector<int16_t>& foundAt) override;
    std::array<double, 2> InstalledCapacity() const override { return sizing_.totalCapacity; }
    std::array<bool, 2> PeakOnly() const override {
        return {design_.results.peakOnly[0] != 0, design_.results.peakOnly[1] != 0};
    }
    std::function<void()> KeepDesignState() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ReadDefaultsFile();
    void connectInputPages();
    void connectFluidPage();
    void connectSoilPage();
    void connectConfigurationPage();
    void connectResults();

    // Input pages: a value in English units shown in display units.
    void ShowValue(const char* name, double value, double (*toShown)(double), const char* pattern);
    void ShowValue(const char* name, int index, double value, double (*toShown)(double),
                   const char* pattern);
    // The boxes of a page whose names start with `prefix`, in the given units.
    void ShowPageBoxes(const char* prefix, bool metric);

    // Fluid page: the inlet temperatures and flow rate reach a linked loads window (mode 0
    // cooling, 1 heating, -1 the flow rate), re-rating its pumps when a box is left.
    void ShowInletCopies();
    void ApplyInletZeroRule(int index);
    void SendConditionToLoads(int mode, bool rerate);
    void FLInletTempText_LostFocus(int index);
    void FLInletTempText_Enter(int index);
    void FLFlowRateText_Enter();
    // Soil page: an empty or zero ground temperature is taken as freezing.
    void SOGroundTempText_LostFocus();

    // Pipe page: typed diameters and resistance; the pipe table's diameters of the chosen type
    // and size replace a diameter that is no pipe.
    void connectPipePage();
    void ShowPipeDiameters();
    void ShowPipeResistance();
    std::array<double, 2> TableDiameters() const;
    void TakeTableDiameters();
    void PIPipeDiameterText_Change(int side);
    void PIPipeDiameterText_LostFocus(int side);
    void PIPipeResistanceText_Change();
    void PIPipeResistanceText_LostFocus();

    // Configuration page.
    void PAConfigurationOption_Click(int index);
    void PASeparationText_Change(int index);
    void PASeparationText_LostFocus(int index);
    // The trench count typed in `box` (a trench box or an up-down's text): true when the text
    // is a number. Leaving shows the count its rule keeps in both boxes and the up-downs.
    bool StoreTrenchCount(QLineEdit& box);
    void ShowTrenchCount();
    // The pipe count typed in the pipes up-down's text, to whole layers; leaving the up-down
    // runs its Change steps on the count kept, which it then shows.
    void StorePipeCount(QLineEdit& box);
    void PAInTrenchConfigurationText_Change(int index);
    void PAInTrenchConfigurationText_LostFocus(int index);
    void PATimeText_Change(int index);
    void PATimeText_LostFocus(int index);
    void PAConfigurationUpDown_Change(int index);
    void PAOffsetCheck_Click();
    // Raises a depth below the least the Calculate sizes (one pipe spacing of soil over the top
    // pipe) to the least this window names, after "Trench depth modified.".
    void ApplyDepthRule();
    // The least depth of `feet` as the depth box and the Calculate's refusal name it: in the
    // window's units, rounded up to the tenth the box shows, so that it gives the cover it names.
    double ShownLeastDepth(double feet) const;
    void ApplyWidthRules(bool w1, bool w2, bool w3, bool w4, bool w5);
    void RaiseWidth(double required);
    void ShowConfigurationState();
    void ShowCrossSections();

    // Calculate. A run that does not size says why, shows no lengths and leaves the results
    // stale.
    void RunCalculate();
    void ShowNotSized();
    void ResetHybridShare(bool towerToo);
    bool CheckResidentialLimits(bool& loadsZeroed);
    void CAHybridSlider_Change(int index);
    // The Calculate a load-balance control runs: the loop sized on the ground's share.
    void RunHybridCalculate();
    void CAPeakOnlyCheck_Click(int index);
    // A mode's column of the results found; a mode the loop was not sized for shows none of
    // what a sizing finds.
    void ShowFoundMode(int mode, const FoundResults& found);
    void ClearFoundRows(int mode);

    horizontal::SizingState sizing_;
    bool calculating_ = false;  // a Calculate waits on the link lights
};
