// The surface-water design window: a document window of the main window, opened any number of
// times under a registry index 1-50 by New or File Open. It holds one pond or lake loop design
// (surfacewater::SurfaceWaterDesign, English units) and shows it on seven pages (results, fluid,
// soil, piping, surface water, extra power, information), in English or metric units.
//
// Filling a control never changes the design: code writes are made with the box's signals held
// back, and only a user's edit runs a box's entry rule (SurfaceWaterFieldRules.h, which the
// files' readers apply too). Entry rules repair out-of-range values silently; the water
// temperature check against the inlet temperatures is the only page rule that says something.
// A sizing whose length step fails shows the 1 ft fallback in pink with a warning; one that
// cannot size says why and keeps the results it had, marked stale.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "design/DesignBoxes.h"
#include "design/DesignWindowOf.h"
#include "design/surfacewater/SurfaceWaterDesign.h"
#include "design/surfacewater/SurfaceWaterFiles.h"
#include "design/surfacewater/SurfaceWaterSizing.h"
#include "runtime/FieldRule.h"

class frmSWDesign : public DesignWindowOf<surfacewater::SurfaceWaterDesign,
                                          &surfacewater::WriteSurfaceWaterDesignFile,
                                          &surfacewater::WriteSurfaceWaterDefaultsFile> {
    Q_OBJECT

public:
    explicit frmSWDesign(MainWindow& main);

    void MetricCheck_Click() override;

    void OpenDesignFile(const std::filesystem::path& path) override;

    // Printing: Print_Click hands the window to the project report File Print chose, through
    // ReportPrinter, which the reports set (reports::InstallPrintCommands); options other than
    // the concise (0) and detailed (1) forms print nothing.
    enum class Report { Residential, Short, Detailed };
    static std::function<void(frmSWDesign&, Report)> ReportPrinter;
    void Print_Click() override;

    // Results page and the Calculate command (0 on the results page, 1 on the compact panel).
    void SetResultsCaptions() override;
    void ShowResults() override;
    void HighlightGoverningMode(int16_t mode) override;
    void CACalculateCommand_Click(int index);
    // The capacities of the linked zones' units at their peak blocks, for an opened design.
    void CalculateUnitPower();
    void CalculateFlows();

    // Pages.
    void SetFluidCaptions() override;
    void SetFluidUnits() override;
    void SetSoilCaptions() override;
    void SetSoilUnits() override;
    void GroundTempAtHeaderDepth();
    void SetPipeCaptions();
    void SetPipeUnits();
    void SetWaterCaptions();
    void SetWaterUnits();

    // The compact layout: results summary and compact panel above the tabs.
    void ToggleCompactLayout();

protected:
    // The window's own parts of the shared steps.
    void InitializeDefaultDesign() override;
    // An opened design linked to a zone file takes its loads and rates their units; the file's
    // reader has derived its soil values.
    void FinishOpening() override;
    // A new window opens in the normal layout.
    void PlaceAtLoad() override;
    void LayOutForView(bool residential) override;
    void ShowOwnPages(bool captions) override;
    void ApplyInletTempRules() override;
    void UpdateLoadsHoursAndDays(QWidget& loadsForm) override;
    void RunCalculateCommand() override;
    bool HoldsResults() const override;
    std::vector<int16_t> FoundAtInputs() const override;
    void TakeFoundAt(const std::vector<int16_t>& foundAt) override;
    std::array<double, 2> InstalledCapacity() const override { return design_.results.totalCapacity; }
    std::function<void()> KeepDesignState() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A mode's column of the results found; a mode no circuit can serve shows no length,
    // inlet, outlet, capacity, demand or efficiency.
    void ShowFoundMode(int mode, const FoundResults& found);
    void ClearFoundRows(int mode);
    void ReadDefaultsFile();
    // The pages write their captions and boxes alike.
    void SetText(const QString& name, const QString& text) { SetCaption(name, text); }
    void SetText(const char* name, int index, const QString& text) {
        SetCaption(name, index, text);
    }

    void connectFluidPage();
    void connectSoilPage();
    void connectPipePage();
    void connectWaterPage();

    // Calculate: the results of a sizing that ended, with the governing mode marked when the
    // design is `sized`, and the warning of its length fallback.
    void ShowSizing(const surfacewater::SizingOutcome& outcome, bool sized);
    // The columns of both modes in their own colours, none greyed: nothing governs a design
    // that was not sized.
    void HighlightNoGoverningMode();
    // A mode's results column in its own colours, or all grey for the mode that does not
    // govern.
    void ColourModeColumn(int mode, bool greyed);
    void ShowLengthFallback(int32_t errorNumber);
    // A mode with load that no circuit can serve has no length: Calculate names each such mode
    // with its cause and temperatures and shows no length for it, beside the other mode's
    // sizing and the results of both for the inputs shown, and no approach.
    void ShowCircuitsRefused(const std::array<surfacewater::CircuitRefusal, 2>& refused);
    QString CircuitRefusalText(int mode, surfacewater::CircuitRefusal refusal) const;
    // Names each mode whose header lines alone serve its inlet, which needs no circuit length.
    void ShowHeadersAlone(const std::array<bool, 2>& headersAlone);
    // A temperature in the window's units with its unit.
    QString ShownTemperature(double fahrenheit) const;
    // Two such, with the places that show the first on its own side of the second: a message
    // that says the one serves or misses the other never shows them alike.
    design_boxes::ShownPair ShownTemperaturesApart(double fahrenheit, double reference) const;

    // Fluid page.
    void FLInletTempText_Change(int index);
    void FLInletTempText_LostFocus(int index);
    void FLFlowRateText_Change();
    void FLFlowRateText_LostFocus();
    void FLStrictText_Change(const char* name, int index);
    void FLStrictText_LostFocus(const char* name, int index);
    void PushInletConditions(int mode);

    // Soil page.
    void SOGroundTempText_Change();
    void SOGroundTempText_LostFocus();
    void SOSoilText_Change(bool depth);
    void SOSoilText_LostFocus(bool depth);
    void SODayText_Change(int index);
    void SODayText_LostFocus(int index);
    void SOSoilTypeCombo_Click();
    void ShowSoilValue(const char* name);

    // Piping page.
    void PIParallelLoopsText_Change(int index);
    void PIParallelLoopsText_LostFocus(int index);
    void PILoopStyle_Click(int style, int index);
    void PILoopPipeSizeCombo_Click();
    void PIHeaderPipeSizeCombo_Click(int index);
    void PIHeaderNumberText_Change(int index);
    void PIHeaderNumberText_LostFocus(int index);
    void PILengthText_Change(const char* name, int index);
    void PILengthText_LostFocus(const char* name, int index);
    void PIHeaderLengthText_LostFocus(int index);
    void EnableBranchControls(bool enabled);
    void ShowLoopStyle();
    void ShowPipeSizeNames();
    double* PipeValue(const char* name, int index);

    // Surface water page.
    void WALoopTempText_Change(int index);
    void WALoopTempText_LostFocus(int index);
    void WAHeaderTempText_Change(int index);
    void WAHeaderTempText_LostFocus(int index);
    void WAReferenceText_Change(bool area);
    void WAReferenceText_LostFocus(bool area);
    void WASurfaceWaterTypeCombo_Click();
    void ShowWaterValue(const char* name, int index);
    // A typed water temperature stored in deg F by the box's rule; one the rule replaced shows.
    void TakeWaterTemp(const char* name, int index, double typed, double& stored,
                       const runtime::FieldRule& rule);

    bool calculating_ = false;
};
