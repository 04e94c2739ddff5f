/*
 * Runs the window's life from an empty project to closing. The constructor makes the controls and
 * connects them, and Form_Load then starts a new project and fills the pages from it. The project
 * keeps English values, so a change of units rewrites boxes and converts nothing that is stored.
 * While code fills boxes, settingUnits is up, and change handlers that test it return before they
 * store the text. Closing goes through PromptSaveTCProject, which can keep the window open.
 */
#include "conductivity/frmConductivity.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <fstream>

#include "shell/MainWindow.h"
#include "shell/WindowFont.h"
#include "shell/modResource.h"
#include "conductivity/modConductivityCharts.h"
#include "platform/Dialogs.h"
#include "platform/FormBuilder.h"
#include "platform/ProgramFolder.h"

frmConductivity::frmConductivity(MainWindow& main)
    : ChildWindow(main, QStringLiteral("frmConductivity")) {
    createMetricCheck();
    // Later steps find controls by name, so the layout has to come before the first control()
    // call.
    LayOut();
    // The time view is the one chosen until the user picks another.
    control<QCheckBox>("GRGraphCheck", 0).setChecked(true);
    ConnectControls();
}

// The window owns the chart. This body runs before the base class destroys the child widgets, so
// the chart goes while they still exist.
frmConductivity::~frmConductivity() { delete tcChart_; }

void frmConductivity::Form_Load() {
    ApplyWindowFont(this);
    setFormSize(6350, 7170);
    const double clientWidth = korvane().ScaleSize().width();
    // A client width of 20000 gives 20000 - 9000 - 2000 = 9000; below 10000 the result is
    // negative.
    setFormLeft(clientWidth - 9000 - 0.1 * clientWidth);
    setCaption(Text(11500));
    auto& tabs = control<QTabWidget>("TCTabs");
    const int32_t tabCaptions[] = {9025, 11507, 11540, 9212, 11529, 2010};
    for (int tab = 0; tab < 6; ++tab) tabs.setTabText(tab, Text(tabCaptions[tab]));
    control<QPushButton>("TCOpenCommand").setToolTip(Text(11502));
    control<QPushButton>("TCSaveCommand").setToolTip(Text(11503));
    control<QPushButton>("TCPrintCommand").setToolTip(Text(1010));
    control<QPushButton>("TCImportCommand").setToolTip(Text(1500));
    control<QLabel>("lblDataFile(0)").setText(Text(11523) + QStringLiteral(":"));
    control<QLabel>("lblDataFile(1)").setText(Text(11556) + QStringLiteral(":"));
    // Raised before any box is filled and lowered after the last page, so handlers that test it do
    // not take the rounded text for user entries.
    settingUnits = true;
    NewTCProject();
    RefreshPages();
    settingUnits = false;
}

// Raises settingUnits and leaves it up; Form_Load lowers it once the pages are filled.
void frmConductivity::NewTCProject() {
    log_.ClearTestRecords();
    tcChart_->view().setVisible(false);
    workingFileName_.clear();
    workingDirectory_ = QStringLiteral("Thermal Conductivity");
    settingUnits = true;
    // Comes before the model list, because LoadTCUnitModels checks the project's selected model
    // against the list it read.
    conductivity::SetNewProjectInputs(project_);
    LoadTCUnitModels();
    FillModelCombo();
    // Without this file the inputs set above stand. It is read after them, so they cannot
    // overwrite what it supplies.
    if (CheckForFile(platform::ProgramPath("\\vtytc.ini"))) ReadTCDefaults();
    ShowFileNames();
}

void frmConductivity::LoadTCUnitModels() {
    const std::filesystem::path path =
        platform::ProgramPath("\\Thermal Conductivity\\ModelCoefficients.txt");
    conductivity::ModelList list = conductivity::LoadTCUnitModels(path, Text(11204).toStdString());
    using conductivity::ModelListProblem;
    if (list.problem == ModelListProblem::Missing) {
        platform::MsgBox(
            Text(2455) + QStringLiteral("\n\n") + QString::fromStdString(platform::PathText(path)),
            platform::Buttons::OK, platform::Icon::Warning);
    } else if (list.problem == ModelListProblem::BadDesignation) {
        platform::MsgBox(Text(9059));
    }
    // A missing list leaves the one the window has; the first time that is "Other" alone.
    if (list.problem != ModelListProblem::Missing || project_.tcUnits.empty()) {
        project_.tcUnits = std::move(list.units);
    }
    // The first model is the new project's choice; without one, "Other".
    if (project_.selectedTCUnit >= static_cast<int>(project_.tcUnits.size())) {
        project_.selectedTCUnit = 0;
    }
}

void frmConductivity::FillModelCombo() {
    QComboBox& combo = control<QComboBox>("cbxModelName");
    {
        // Clearing and refilling move the current index. Blocked, they cannot run the pick handler
        // on a half-filled list, and it runs once below.
        const QSignalBlocker quiet(combo);
        combo.clear();
        for (const conductivity::TCUnit& unit : project_.tcUnits) {
            combo.addItem(QString::fromStdString(unit.name));
        }
        combo.setCurrentIndex(project_.selectedTCUnit);
    }
    // A selection set from code acts as the user's pick.
    cbxModelName_Click();
}

// The caption methods also fill what does not depend on units, such as moisture, drilling time and
// the pipe list. That is why MetricCheck_Click can repeat the value methods alone.
void frmConductivity::RefreshPages() {
    SetResultsCaptions();
    ShowResultValues();
    SetChartViewCaptions();
    SetDrillingCaptions();
    ShowDrillingValues();
    SetFlowRateCaptions();
    ShowFlowRateValues();
    SetDiffusivityCaptions();
    ShowDiffusivityValues();
    ShowProjectInformation();
}

void frmConductivity::SetChartViewCaptions() {
    control<QLabel>("TCTitleLabel(2)").setText(Text(11509));
    control<QLabel>("lblNoImportedFile").setText(Text(9055));
}

void frmConductivity::ShowFileNames() {
    const QString none = Text(9052);
    const QString importName = QString::fromStdString(project_.importFileName);
    Write(control<QLineEdit>("txtImportFileName"), importName.isEmpty() ? none : importName);
    Write(control<QLineEdit>("txtWorkingConductivityFile"),
          workingFileName_.isEmpty() ? none : workingFileName_);
}

void frmConductivity::MetricCheck_Click() {
    settingUnits = true;
    ShowDrillingValues();
    ShowDiffusivityValues();
    ShowFlowRateValues();
    ShowResultValues();
    settingUnits = false;
}

// True means the closing must stop. A save already cancelled in the registry, or a file that is up
// to date, lets it go on without a question.
bool frmConductivity::PromptSaveTCProject() {
    if (korvane().registry().saveCancelled()) return false;
    if (ProjectFileUpToDate()) return false;
    const QString name =
        workingFileName_.isEmpty() ? Text(1204) + QStringLiteral(".vtc") : workingFileName_;
    const platform::Answer answer = platform::MsgBox(
        Text(1202) + QLatin1Char(' ') + name + QLatin1Char(' ') + Text(1203),
        platform::Buttons::YesNoCancel, platform::Icon::Question, Text(1205), this);
    if (answer == platform::Answer::Cancel) return true;
    // A save that did not happen (its dialog cancelled, or failed) keeps the window open.
    if (answer == platform::Answer::Yes) return !SaveProject();
    return false;
}

void frmConductivity::Form_Unload(bool& cancel) {
    if (PromptSaveTCProject()) {
        cancel = true;
        return;
    }
    WindowRegistry& registry = korvane().registry();
    // Reached once the closing is certain; counted down earlier, a cancelled closing would leave
    // an open window uncounted.
    registry.setFrmThermalConductivityWindowExists(false);
    registry.setWindowCounter(static_cast<int16_t>(registry.windowCounter() - 1));
}

bool frmConductivity::CheckForFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Opening alone does not prove a file, since some systems let a directory be opened as a
    // stream.
    return file.good() && std::filesystem::is_regular_file(path);
}

bool frmConductivity::metric() const { return MetricCheck()->isChecked(); }

QString frmConductivity::Text(int32_t id) const { return modResource::ResourceQText(id); }

void frmConductivity::Write(QLineEdit& box, const QString& text) {
    // Setting a text moves the cursor to the end and drops the undo history, so an equal text is
    // left alone.
    if (box.text() != text) box.setText(text);
}
