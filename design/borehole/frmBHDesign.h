// The borehole design window: a document window of the main window, opened any number of times
// under a registry index 1-50 by New or File Open. It holds one vertical borehole-field design
// (borehole::BoreholeDesign, English units) and shows it on seven pages (results, fluid, soil,
// pipe, pattern, extra power, information), switched between English and metric units.
//
// Filling a control never changes the design: code writes are made with the box's signals held
// back, and only a user's edit runs a box's entry rule. Entry rules repair out-of-range values
// silently; the pipe fit check and the grid file checks are the only ones that say something.
// Handlers trap the errors their rules name; a loads window that lacks a member the link needs
// ends that step quietly.
#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "design/DesignWindowOf.h"
#include "design/borehole/BoreholeDesign.h"
#include "design/borehole/BoreholeFiles.h"
#include "design/borehole/BoreholeSizing.h"
#include "design/borehole/BoreholeTables.h"
#include "design/borehole/HourlyLoadsFile.h"
#include "design/borehole/HourlySimulation.h"
#include "design/borehole/MonthlySimulation.h"
#include "platform/FormBuilder.h"

namespace modLoads {
class ZoneUnitRater;
}

class QAbstractButton;
class QComboBox;
class QDateTime;
class frmAvgBlock;
namespace runtime {
class TextFileWriter;
}
class QLabel;
class QLineEdit;
class QTabWidget;

class frmBHDesign
    : public DesignWindowOf<borehole::BoreholeDesign, &borehole::WriteBoreholeDesignFile,
                            &borehole::WriteBoreholeDefaultsFile> {
    Q_OBJECT

public:
    explicit frmBHDesign(MainWindow& main);

    void MetricCheck_Click() override;

    void OpenDesignFile(const std::filesystem::path& path) override;

    // Printing and the values the project reports read. Print_Click hands the window to the
    // project report File Print chose, through ReportPrinter, which the reports set
    // (reports::InstallPrintCommands); the reports with field temperatures are asked to fill
    // them first.
    enum class Report {
        Residential,
        Concise,
        Detailed,
        InputsWithLoads,
        InputsLoadsTemperatures,
        TemperaturesDetailed,
        TemperaturesSimple,
    };
    static std::function<void(frmBHDesign&, Report, bool fillFieldTemperatures)> ReportPrinter;
    void Print_Click() override;
    double GetTemperaturePenalty(int16_t mode) const;
    double GetL(int16_t mode) const;
    double GetGroundTemp() const { return design_.groundTemp; }
    int16_t LOPrintOption() const { return LOPrintOption_; }
    void setLOPrintOption(int16_t value) { LOPrintOption_ = value; }

    void setExtraKW(int k, double value) { Entry(design_.extraKW, k) = value; }

    // Time-step results of the last monthly or hourly simulation, elements 0 to N, in the
    // units shown when it ran. A unit switch keeps them: they carry their own units and step.
    struct TimeSteps {
        int16_t numberOfTimeSteps = 0;
        int16_t timeStepMetric = 0;  // 1: the arrays hold metric values
        bool hourly = false;         // the steps are hours, not months
        std::vector<int16_t> timeCountIn;
        std::vector<double> QIn, powerIn, TBoreIn, TfIn, ExWTIn, EWTIn, minEWTIn, maxEWTIn;
    };
    const TimeSteps& timeSteps() const { return timeSteps_; }
    TimeSteps& timeSteps() { return timeSteps_; }
    // The same steps in the units the window shows now, as the graph and the reports show them.
    TimeSteps ShownTimeSteps() const;
    int16_t numberOfTimeSteps() const { return timeSteps_.numberOfTimeSteps; }
    // Extremes of the last monthly run: (i 0 highest, 1 lowest; j 0 temperature, 1 time).
    double inletAvgMaxMin(int i, int j) const;
    double inletPkMaxMin(int i, int j) const;
    double outletAvgMaxMin(int i) const;
    double outletPkMaxMin(int i) const;

    // Fluid page.
    void SetFluidCaptions() override;
    void SetFluidUnits() override;
    // Soil page.
    void SetSoilCaptions() override;
    void SetSoilUnits() override;
    // Pipe page.
    void SetPipeCaptions();
    void SetPipeUnits();
    void ApplyPipePlacement();
    void LoadPipeDimensions();
    void CalculatePipeResistance();
    bool CheckPipeFit();
    void calculateResistance();
    // Arrangement page and grid files.
    void SetArrangementCaptions();
    void SetArrangementUnits();
    bool ReadGridFile();
    void EnableGridFileControls(int16_t mode);

    // The results page (display only) and the unit power step of the sizing.
    void SetResultsCaptions() override;
    void ShowResults() override;
    void CalculateUnitPower();
    void HighlightGoverningMode(int16_t mode) override;
    void HighlightFixedLengthMode(int16_t mode);
    bool useGFunction() const { return design_.useGFunction; }
    // The Calculate command of the results page (0) and of the summary panel (1).
    void CACalculateCommand_Click(int index);
    const borehole::SizingState& sizingState() const { return sizing_; }

    // The compact panel beside the tab strip, shown and hidden by a double-click on the tabs.
    void ToggleCompactPanel();

protected:
    // The design's own parts of the shared steps.
    void InitializeDefaultDesign() override;
    // An opened design keeps no diffusion limit of its own; one linked to a zone file takes its
    // loads and rates their units.
    void FinishOpening() override;
    void LayOutForView(bool residential) override;
    void ShowOwnPages(bool captions) override;
    TowerState towerState() override;
    void ApplyInletTempRules() override;
    // In fixed-length mode the inlets are the solve's.
    bool InletsAreResults() const override { return design_.fixedLengthMode; }
    // At a fixed length the zones keep the inlets the mode found them with, or were given
    // since; the design's own are those the Calculate found.
    DesignConditions zoneConditions() override {
        if (!design_.fixedLengthMode) return designConditions();
        if (!zoneInletTemp_) zoneInletTemp_ = design_.savedInletTemp;
        return {design_.flowRate, *zoneInletTemp_};
    }
    // At a fixed length the inlets and outlets are the solve's: a new design starts from the
    // zones' own and the outlets kept for them.
    borehole::BoreholeDesign DefaultsDesign() const override;
    void RunCalculateCommand() override;
    bool HoldsResults() const override;
    std::array<double, 2> InstalledCapacity() const override { return sizing_.totalCapacity; }
    std::array<bool, 2> PeakOnly() const override {
        return {design_.results.peakOnly[0] != 0, design_.results.peakOnly[1] != 0};
    }
    bool UsesGFunction() const override { return design_.useGFunction; }
    bool GFunctionUnsaid() const override { return methodOfResultsUnsaid_; }
    void SetUsesGFunction(bool on) override;
    std::function<void()> KeepDesignState() override;

    void resizeEvent(QResizeEvent* event) override;

private:
    void ReadDefaultsFile();
    void connectFluidPage();
    void connectSoilPage();
    // The boxes of the solution's and the soil's properties.
    void connectPropertyBoxes();
    void connectPipePage();
    void connectArrangementPage();
    void connectGridControls();

    // The captions of a page's frames `frame(index)`; a frame with a title label has its
    // caption copied there, indented by two spaces.
    struct FrameCaption {
        int index;
        int32_t textId;
        int title = -1;
    };
    void SetFrameCaptions(const char* frame, std::initializer_list<FrameCaption> captions);

    // Fluid page handlers.
    void FLInletTempText_Change(int index);
    // The rule Enter runs in an inlet box (OnFluidEnter does the rest).
    void FLInletTempText_Enter(int index);
    void FLInletTempText_LostFocus(int index);
    void ApplyZeroEntryRule(int index);
    void PushInletTemp(int mode);
    void FLFlowRateText_Change();
    void FLFlowRateText_LostFocus();
    // A flow rate of 0 takes 3; the linked loads window takes the flow rate (and rates its heat
    // pumps at it for `rerate`).
    void TakeFlowRate(bool rerate);
    void ShowFluidProperty(bool specificHeat, double factorMetric);

    // Soil page handlers.
    void SOGroundTempText_Change();
    void SOGroundTempText_LostFocus();
    void ShowSoilProperty(bool conductivity);
    void SOTimeText_Change(int index);
    void SOTimeText_LostFocus(int index);
    void ShowDiffusionLimit();
    void SOModelingTimeButton_Click();

    // Pipe page handlers.
    void PIPipeDiameterCombo_Click();
    void PIPipeResistanceCombo_Click(int index);
    void PIConfigurationOption_Click(int index);
    void PIPlacementOption_Click(int index);
    void PIPipeDiameterText_Change(int index);
    void PIPipeDiameterText_LostFocus(int index);
    void PIPipeResistanceText_Change();
    void PIPipeResistanceText_LostFocus();
    void PIBoreholeDiameterText_Change();
    void PIBoreholeDiameterText_LostFocus();
    void PIGroutConductivityText_Change();
    void PIGroutConductivityText_LostFocus();
    void PIThermalResistanceText_LostFocus();
    void PIPipeTablesCommand_Click();
    void ShowPipeDiameters();
    void ShowPipeValue(const char* name, double value, bool resistance);
    void ShowBoreholeDiameter();
    void ShowGroutConductivity();
    void ShowBoreholeResistance();
    void SelectConfigurationOption();
    void RecomputeResistances();
    double BundleWidth() const;

    // Arrangement page handlers.
    void PAPatternRowsText_Change(int index);
    void PAPatternRowsText_LostFocus(int index);
    void PASeparationText_Change(int index);
    void PASeparationText_LostFocus(int index);
    void PABoresPerParallelLoopText_Change();
    void PABoresPerParallelLoopText_LostFocus();
    void PAFixedLengthModeCheck_Click();
    void PALengthModeOption_Click(int index);
    // Both boxes of rows box `index` show the stored whole rows.
    void ShowPatternRows(int index);
    void ShowBoreholeNumber();
    void ShowSeparation();
    void ShowFixedLength();
    void PushFixedLengthTemperatures();

    // Grid file handlers.
    void PAFileNameText_Change(int index);
    void PAGridBrowseCommand_Click(int index);
    void PAUseExternalFileCheck_Click(int index);
    void SelectGridFile();
    void ClearGridFile();
    void ShowGridFileData();
    void ShowGridFileName();
    void ForgetGridFile();
    void CAGFunctionCheck_Click();

    // Calculate step.
    void connectCalculate();
    borehole::BoreholeSizing Sizing();
    void RunCalculate();
    void HideTimeStepResults();
    void ResetHybridShare(bool keepTowerSizes);
    // A fixed-length solve that found no inlet for a loaded mode: no loaded mode is sized.
    void MarkFixedLengthRefusals();
    // After MarkFixedLengthRefusals: no mode shown with an inlet or a length, the results
    // refused, and one message for each such mode saying why, with
    // the least length a bore that carries the loads (`carryingLength` ft; 0: none up to the
    // longest) and, where the other mode found its inlet, that it shows none either.
    void ShowFixedLengthFailed(const borehole::FixedLengthOutcome& outcome,
                               std::optional<double> carryingLength);
    // A mode's column of the results found; a mode refused shows no length, inlet, outlet,
    // capacity, demand or efficiency.
    void ShowFoundMode(int mode, const FoundResults& found);
    void ClearFoundRows(int mode);
    // The design's zones rated at trial inlets as the linked loads window rates its units;
    // nothing where no zone's unit follows the inlet (typed in, or no loads window).
    borehole::RateUnitsAt UnitRating(std::shared_ptr<const modLoads::ZoneUnitRater> rater);
    // Where a solved inlet lies outside the rating data of every catalogue unit of the zones;
    // said once for each mode, side of the data and range, not at each Calculate that finds it
    // so again.
    void ShowInletBeyondRatingData(const modLoads::ZoneUnitRater* rater);
    // A fixed length whose ground changes against a mode beyond the sizing's limit: says so and
    // names the length a bore that holds the change to the limit.
    void ShowChangeBeyondLimit(const borehole::ChangeBeyondLimit& beyond);
    // The sizing's change limit and a bore length as the messages name them.
    QString ShownChangeLimit() const;
    QString ShownBoreLength(double feet) const;
    void ShowSimulationButtons(bool finished);
    // A solved inlet beyond the rating data: its mode, the side of the data and the data's
    // range (deg F).
    struct InletBeyondData {
        int mode = 0;
        bool above = false;
        double low = 0;
        double high = 0;
        bool operator==(const InletBeyondData&) const = default;
    };
    // Those the beyond-data message named, each until a run of its mode comes back within the
    // data.
    std::vector<InletBeyondData> beyondDataSaid_;
    // Load-balance sliders and Peak boxes.
    void connectHybridControls();
    void CAHybridSlider_Change(int index);
    void CAPeakOnlyCheck_Click(int index);
    void RunHybridRecalculation();
    // The cooling tower's flow up-down beside its range, then the three up-downs' handlers.
    // Monthly Data run and its report.
    void connectMonthlyData();
    void CATimeDataCommand_Click();
    void RunMonthlySimulation();
    // Writes the report and keeps the rows; the report's path.
    std::filesystem::path WriteMonthlyReport(const borehole::MonthlyResult& result);
    // Hourly run ("H"), its loads file and its report.
    void connectHourlyData();
    void CATimeDataHourlyCommand_Click();
    void RunHourlySimulation();
    void ReadHourlyLoadsFile();
    std::filesystem::path WriteHourlyReport(const borehole::HourlyResult& result);
    // The graph of the last monthly run.
    void connectGraph();
    void CATimeGraphCommand_Click();
    // What both runs share: the linked average block window with monthly loads (nullptr after
    // saying why not), the field and pump, the results kept, the report file.
    frmAvgBlock* AverageBlockLoads();
    // Runs a simulation; a run that cannot start, a missing property or a report that cannot
    // be written says why and stops.
    static void RunSimulation(const std::function<void()>& run);
    // The sized field without its g-function, which is built once the run's checks have
    // passed (a field without a size has none).
    borehole::FieldInputs SimulationField() const;
    void BuildSimulationGFunction(borehole::FieldInputs& in);
    borehole::PumpPower SimulationPump(frmAvgBlock& loads);
    void KeepExtremes(const borehole::TimeStepExtremes& result);
    // Drops the last time-step run: its table and the extremes it found go together.
    void DiscardTimeStepRun();
    static std::filesystem::path NewReportPath(const char* folderName, const char* prefix,
                                               const QDateTime& now);
    // Tells the user where the report of a finished run is.
    void SayReportWritten(const std::filesystem::path& report);
    // The report's header, its column titles (the first headed by text `firstTitle`; the hourly
    // report's `splitPower` adds the heating and cooling power columns), their units and a
    // blank line.
    void WriteReportOpening(runtime::TextFileWriter& report, const QDateTime& now,
                            int32_t firstTitle, bool splitPower) const;
    std::string ReportUnitsLine(bool splitPower) const;
    static std::string ReportRow(int number, std::span<const double> values);
    void ResizeTimeSteps(int count, bool hourly);
    void StoreTimeStep(int step, const std::array<double, 8>& values);
    double ShownTemperature(double fahrenheit) const;
    double ShownHeatRate(double perFoot) const;
    // Results page.
    void AddResultsPanel();
    void HighlightHybridArea();

    std::array<double, 2> shapeFactor_{};
    borehole::PipeTable pipeTable_{};
    std::vector<std::array<double, 2>> gridPoints_;  // metres, for the Show list only
    // Opened from a file that does not say whether the sizing takes the g-function method.
    bool gFunctionUnsaid_ = false;
    // Opened from a file that does not say which method its results were found with.
    bool methodOfResultsUnsaid_ = false;
    borehole::SizingState sizing_;
    bool hybridRecalculation_ = false;
    // True while the arrangement page shows the stored length mode in its check box.
    bool showingLengthMode_ = false;
    // At a fixed length, the inlets of the zones: those the mode found them with, or were given
    // since; the design file keeps those the mode found as the user's (savedInletTemp).
    std::optional<std::array<double, 2>> zoneInletTemp_;
    // The hourly loads of the last file read, kBtu/h; all 0 before the first. The rows the
    // file filled: the later hours are 0.
    std::unique_ptr<borehole::HourlyLoadTable> hourlyLoads_ =
        std::make_unique<borehole::HourlyLoadTable>();
    int hourlyLoadRows_ = 0;
    int16_t LOPrintOption_ = 0;
    TimeSteps timeSteps_;
    std::array<std::array<double, 2>, 2> inletAvgMaxMin_{};
    std::array<std::array<double, 2>, 2> inletPkMaxMin_{};
    std::array<double, 2> outletAvgMaxMin_{};
    std::array<double, 2> outletPkMaxMin_{};
};
