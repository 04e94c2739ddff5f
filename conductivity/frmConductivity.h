// The thermal conductivity window: a single-instance child window that evaluates one thermal
// response test. It owns the test log, the project's inputs and results, the test-unit model
// list and the chart, and shows them on six pages (results, graphs, bore, flow, diffusivity,
// information). Unlike the other units-aware windows it leaves the main menu's unit check marks
// alone when it becomes active.
//
// Input boxes store into the project as the user types; code that fills a box never changes a
// stored value. Imports and opens read into a copy and change nothing when they fail. The
// results page shows only results found on the log and the interval shown: a new import, an
// edit of the interval and a Calculate that cannot evaluate them leave it empty.
#pragma once

#include <QPixmap>
#include <QString>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <unordered_map>

#include "shell/ChildWindow.h"
#include "conductivity/ConductivityProject.h"
#include "conductivity/LineSourceAnalysis.h"
#include "conductivity/TCChartData.h"
#include "conductivity/TestLog.h"
#include "platform/FormBuilder.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TCChart;

class frmConductivity : public ChildWindow {
    Q_OBJECT

public:
    explicit frmConductivity(MainWindow& main);
    ~frmConductivity() override;

    void Form_Load() override;
    void Form_Activate() override {}

    // The state the pages show; the report and the tests read it.
    const conductivity::ConductivityProject& project() const { return project_; }
    const conductivity::TestLog& testLog() const { return log_; }
    const conductivity::TCChartData& chartData() const { return chart_; }
    // The records and hours the last Calculate found its results on.
    const conductivity::IntervalRecords& resultInterval() const { return intervalIndex_; }
    TCChart& chart() const { return *tcChart_; }
    int16_t TCPrintOption() const { return TCPrintOption_; }
    void setTCPrintOption(int16_t value) { TCPrintOption_ = value; }
    const QString& workingFileName() const { return workingFileName_; }
    const QString& workingDirectory() const { return workingDirectory_; }

    // Commands of the button strip and the results page.
    void TCImportCommand_Click();
    void TCOpenCommand_Click();
    void TCSaveCommand_Click();
    void TCPrintCommand_Click();
    // The print command's report, after the analysis and the chart pictures: the reports set it
    // (reports::InstallPrintCommands); empty, the command prints nothing.
    static std::function<void(const frmConductivity&)> ReportPrinter;
    void cmdCalculate_Click();
    // The analysis behind Calculate; false when it could not be made and has said why, and
    // the window then holds no results.
    bool Calculate();
    void cmdCalculateCoefficients_Click();
    // True when the closing is cancelled.
    bool PromptSaveTCProject();
    // The four chart views as pictures, in view order; the report takes them.
    std::array<QPixmap, 4> CaptureChartViews();

    // True when the file can be opened for reading.
    static bool CheckForFile(const std::filesystem::path& path);

protected:
    void Form_Unload(bool& cancel) override;
    void MetricCheck_Click() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout and wiring (frmConductivityLayout.cpp).
    void LayOut();
    void LayOutTopStrip();
    void LayOutPages(QTabWidget& tabs);
    void LayOutInformationPage(QWidget& page);
    void ConnectControls();
    void ConnectNumberBoxes();
    void ConnectInformationPage();
    void onLeave(QWidget& control, std::function<void()> handler);
    void onEnterMoveTo(QWidget& control, QWidget& next);

    // Project life (frmConductivity.cpp).
    void NewTCProject();
    void LoadTCUnitModels();
    void FillModelCombo();
    void RefreshPages();
    void SetChartViewCaptions();
    void ShowFileNames();

    // Results page (frmConductivityResults.cpp).
    void SetResultsCaptions();
    // The analysis and the pages that show it; false when it could not be made.
    bool CalculateResults();
    void ShowResultValues();
    void ShowQualityPictures();
    // Empties the results, the quality marks and the fitted lines: they belong to a log or
    // an interval no longer shown.
    void ClearResults();
    // Why a log whose fluid temperatures do not move the way its heat drives them over the
    // interval, or that holds no heat, gives no conductivity.
    void ShowNoConductivity(const conductivity::LineSourceResult& result);
    void txtCalculationInterval_Change(int index);
    void txtCalculationInterval_LostFocus(int index);
    void txtQualityThreshold_Change(int column, int index);
    void txtQualityThreshold_LostFocus(int column, int index);
    void MarkResultsStale();
    void MarkResultsCurrent();

    // Charts (frmConductivityCharts.cpp).
    void BuildTCChartData();
    void GRGraphCheck_Click(int index);
    // Box 0 checked and the others clear, the chart's series and axes matching.
    void ShowTimeView();
    void UpdateChartAxes();
    QString SecondaryAxisTitle() const;
    QString TemperatureAxisTitle() const;

    // Drilling details page (frmConductivityDrilling.cpp).
    void SetDrillingCaptions();
    void ShowDrillingValues();
    bool CheckPipeFit();
    void cbxPipeDiameter_Click();
    void DrillingBoxChange(const char* name);
    void DrillingBoxLeave(const char* name);

    // Flow page (frmConductivityFlow.cpp).
    void SetFlowRateCaptions();
    void ShowFlowRateValues();
    void cbxModelName_Click();
    void FlowFromPressureDrop();
    void txtFitFlowRate_Change(int index);
    void txtFitPressureDrop_Change(int index);
    void txtFitFlowRate_LostFocus(int index);
    void txtFitPressureDrop_LostFocus(int index);
    void MarkCoefficientsStale(bool stale);

    // Diffusivity page (frmConductivityDiffusivity.cpp).
    void SetDiffusivityCaptions();
    void ShowDiffusivityValues();
    // The diffusivity box: empty while the project holds no results to find it from.
    void ShowDiffusivityResult();
    void CalculateDiffusivity();
    void txtDiffCalc_Change(int index);
    void txtDiffCalc_LostFocus(int index);
    double& DiffusivityMember(int index);
    std::filesystem::path ReimportPath() const;

    // Information page (frmConductivityDrilling.cpp).
    void ShowProjectInformation();

    // Files (frmConductivityFiles.cpp).
    void ImportTestData(bool reimport);
    void ReadTCDefaults();
    void saveINIFile();
    // True when the project file was written.
    bool SaveProject();
    bool OpenProject(const std::filesystem::path& path);
    // An opened project's test data; a file that cannot be read leaves the project without
    // test data and results, and says which file it was.
    void ReimportTestData();
    // True when the project was opened or saved and its file holds what saving would write.
    bool ProjectFileUpToDate() const;
    void RememberProjectFile(const std::filesystem::path& path, const QString& relativeName);

    // Small helpers.
    bool metric() const;
    using QWidget::metric;  // the paint-device query keeps its name beside the unit system's
    QString Text(int32_t id) const;
    void Write(QLineEdit& box, const QString& text);
    template <typename T>
    T& control(const char* name) const {
        return platform::Control<T>(*this, QString::fromUtf8(name));
    }
    template <typename T>
    T& control(const char* name, int index) const {
        return platform::Control<T>(
            *this, QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(index));
    }

    conductivity::ConductivityProject project_;
    conductivity::TestLog log_;
    conductivity::TCChartData chart_;
    conductivity::IntervalRecords intervalIndex_;
    QString workingFileName_;
    QString workingDirectory_;
    bool projectFileKnown_ = false;
    std::filesystem::path projectPath_;  // the project file last opened or saved
    bool settingUnits = false;
    bool restoringPipeSize_ = false;
    int16_t TCPrintOption_ = 0;
    TCChart* tcChart_ = nullptr;
    // LostFocus handlers and Enter-key focus moves by control.
    std::unordered_map<const QObject*, std::function<void()>> leaveHandlers_;
    std::unordered_map<const QObject*, QWidget*> enterMoves_;
};
