// The conductivity window's files: the test data import, the project file's Open and Save, and
// the defaults file that every save writes and every new project reads.
#include <QChartView>
#include <QLineEdit>
#include <QPushButton>

#include "conductivity/ConductivityFiles.h"
#include "conductivity/TestDataImport.h"
#include "conductivity/frmConductivity.h"
#include "conductivity/modConductivityCharts.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/UnchangedFile.h"
#include "runtime/RunTimeError.h"

namespace {

const char kDataFolder[] = "\\Thermal Conductivity\\Thermal Conductivity Data Files";
const char kProjectFolder[] = "\\Thermal Conductivity";

// The file dialog's Cancel, reported as the failure the import treats it as.
constexpr int32_t kCancelSelected = 32755;
const char kCancelDescription[] = "Cancel was selected.";

QString PathQText(const std::filesystem::path& path) {
    return QString::fromStdString(platform::PathText(path));
}

// The path of `path` below `folder` in the program's backslash form, when every part of it is
// a plain name; empty when the file lies elsewhere.
std::string BackslashPathBelow(const std::filesystem::path& folder,
                               const std::filesystem::path& path) {
    const std::filesystem::path relative =
        platform::CanonicalPath(path).lexically_relative(platform::CanonicalPath(folder));
    std::string text;
    for (const std::filesystem::path& part : relative) {
        const std::string name = platform::PathText(part);
        if (!platform::IsPlainFileName(name)) return {};
        if (!text.empty()) text += '\\';
        text += name;
    }
    return text;
}

bool AllPartsPlain(const std::string& backslashPath) {
    if (backslashPath.empty()) return false;
    size_t start = 0;
    while (true) {
        const size_t end = backslashPath.find('\\', start);
        const std::string part =
            backslashPath.substr(start, end == std::string::npos ? end : end - start);
        if (!platform::IsPlainFileName(part)) return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

// Open and Save warn of a missing file, of one that ends early and of a value that a file
// cannot hold.
bool IsReported(const runtime::RunTimeError& error) {
    return error.number() == runtime::kFileNotFound ||
           error.number() == runtime::kInputPastEndOfFile ||
           error.number() == runtime::kInvalidFileValue;
}

void ReportFileError(const runtime::RunTimeError& error, QWidget* parent) {
    if (IsReported(error)) {
        platform::MsgBox(QString::fromStdString(error.warningText()), platform::Buttons::OK,
                         platform::Icon::Warning, QString(), parent);
    }
}

// "The test data file of this project, %1, cannot be read (%2). ..."
constexpr int32_t kUnreadableLogText = 11656;

const char kProjectFilter[] =
    "All Files (*.*)|*.*|Text Files(*.txt)|*.txt|Thermal Conductivity Files (*.vtc)|*.vtc";

}  // namespace

void frmConductivity::TCImportCommand_Click() {
    try {
        ImportTestData(false);
    } catch (const runtime::RunTimeError& error) {
        platform::MsgBox(QString::fromStdString(error.description()));
    }
}

std::filesystem::path frmConductivity::ReimportPath() const {
    // A test file chosen outside the data folder is kept by its full path.
    const std::filesystem::path named = project_.importFileName;
    if (named.is_absolute()) return named;
    // A relative name must stay inside the data folder.
    if (!AllPartsPlain(project_.importFileName)) runtime::Raise(runtime::kFileNotFound);
    return platform::ProgramPath(kDataFolder) /
           platform::NativeRelativePath(project_.importFileName);
}

void frmConductivity::ImportTestData(bool reimport) {
    const std::filesystem::path dataFolder = platform::ProgramPath(kDataFolder);
    std::filesystem::path chosen;
    if (reimport) {
        chosen = ReimportPath();
    } else {
        platform::FileDialogRequest request;
        request.filter =
            QStringLiteral("All Files (*.*)|*.*|Text Files(*.txt)|*.txt|CSV Files (*.csv)|*.csv");
        request.filterIndex = 3;
        request.initialDirectory = PathQText(dataFolder);
        const platform::FileDialogResult answer = platform::GetOpenFileName(request, this);
        // Cancel is reported like a failure; nothing changes.
        if (!answer) runtime::Raise(kCancelSelected, kCancelDescription);
        chosen = answer->toStdString();
    }
    conductivity::TestLog read =
        conductivity::ReadTestDataFile(chosen, project_.inputs.groundTemperature);
    log_ = std::move(read);
    // A file inside the data folder is kept relative to it, any other by its full path, so
    // that reopening the project finds the same file.
    std::string name = BackslashPathBelow(dataFolder, chosen);
    if (name.empty()) name = platform::PathText(platform::CanonicalPath(chosen));
    project_.importFileName = name;
    // Results stay only with the log they were found on, which a reopened project reads again.
    if (!reimport) ClearResults();
    ShowFileNames();
    auto& calculate = control<QPushButton>("cmdCalculate");
    calculate.setEnabled(true);
    MarkResultsStale();
    FlowFromPressureDrop();
    BuildTCChartData();
}

void frmConductivity::TCOpenCommand_Click() {
    platform::FileDialogRequest request;
    request.filter = QString::fromUtf8(kProjectFilter);
    request.filterIndex = 3;
    if (projectFileKnown_) {
        request.initialDirectory =
            PathQText(platform::ProgramPath(workingDirectory_.toStdString()));
        request.fileName = workingFileName_;
    } else {
        request.initialDirectory = PathQText(platform::ProgramPath(kProjectFolder));
    }
    const platform::FileDialogResult answer = platform::GetOpenFileName(request, this);
    if (!answer) return;
    OpenProject(answer->toStdString());
}

bool frmConductivity::OpenProject(const std::filesystem::path& path) {
    // A failed open puts everything back as it was.
    const conductivity::ConductivityProject previousProject = project_;
    const conductivity::TestLog previousLog = log_;
    const conductivity::TCChartData previousChart = chart_;
    const bool chartShown = tcChart_->view().isVisible();
    const QString previousName = workingFileName_;
    const QString previousFolder = workingDirectory_;

    bool opened = false;
    try {
        NewTCProject();
        const bool listed = conductivity::ReadProjectFile(path, project_);
        opened = true;
        if (!listed) platform::MsgBox(Text(11557));
        RememberProjectFile(path, QString::fromStdString(platform::PathText(path.filename())));
        if (!project_.importFileName.empty()) ReimportTestData();
    } catch (const runtime::RunTimeError& error) {
        ReportFileError(error, this);
        if (!opened) {
            project_ = previousProject;
            log_ = previousLog;
            chart_ = previousChart;
            workingFileName_ = previousName;
            workingDirectory_ = previousFolder;
            tcChart_->view().setVisible(chartShown);
        }
    }
    // The pages show what was read, also after a data file that could not be read again.
    settingUnits = true;
    RefreshPages();
    ShowFileNames();
    settingUnits = false;
    return opened;
}

void frmConductivity::ReimportTestData() {
    try {
        ImportTestData(true);
    } catch (const runtime::RunTimeError& error) {
        // The results came from the file: without it the project holds neither, as one whose
        // test data were never imported, and the message names the file to put back.
        QString file = QString::fromStdString(project_.importFileName);
        try {
            file = PathQText(ReimportPath());
        } catch (const runtime::RunTimeError&) {
            // A name that leads out of the data folder is shown as the project keeps it.
        }
        log_.ClearTestRecords();
        project_.importFileName.clear();
        ClearResults();
        tcChart_->view().setVisible(false);
        platform::MsgBox(
            Text(kUnreadableLogText).arg(file, QString::fromStdString(error.warningText())),
            platform::Buttons::OK, platform::Icon::Warning, QString(), this);
    }
}

void frmConductivity::RememberProjectFile(const std::filesystem::path& path,
                                          const QString& relativeName) {
    workingFileName_ = relativeName;
    projectPath_ = path;
    const std::filesystem::path programFolder = platform::ProgramFolder();
    const std::string folder = BackslashPathBelow(programFolder, path.parent_path());
    const bool inProgramFolder =
        platform::CanonicalPath(path.parent_path()) == platform::CanonicalPath(programFolder);
    if (inProgramFolder) {
        workingDirectory_.clear();
    } else if (!folder.empty()) {
        workingDirectory_ = QString::fromStdString(folder);
    } else {
        workingDirectory_ = QStringLiteral("Thermal Conductivity");
    }
    projectFileKnown_ = true;
    ShowFileNames();
}

void frmConductivity::TCSaveCommand_Click() { SaveProject(); }

bool frmConductivity::ProjectFileUpToDate() const {
    return projectFileKnown_ &&
           platform::WouldWriteSameFile(projectPath_, [this](const std::filesystem::path& copy) {
               conductivity::WriteProjectFile(copy, project_);
           });
}

bool frmConductivity::SaveProject() {
    platform::FileDialogRequest request;
    request.filter = QString::fromUtf8(kProjectFilter);
    request.filterIndex = 3;
    request.save = true;
    if (projectFileKnown_) {
        request.initialDirectory =
            PathQText(platform::ProgramPath(workingDirectory_.toStdString()));
        request.fileName = workingFileName_;
    } else {
        request.initialDirectory = PathQText(platform::ProgramPath(kProjectFolder));
        request.fileName =
            workingFileName_.isEmpty() ? Text(1204) + QStringLiteral(".vtc") : workingFileName_;
    }
    const platform::FileDialogResult answer = platform::GetSaveFileName(request, this);
    if (!answer) return false;
    const std::filesystem::path path = answer->toStdString();
    try {
        conductivity::WriteProjectFile(path, project_);
    } catch (const runtime::RunTimeError& error) {
        ReportFileError(error, this);
        return false;
    }
    RememberProjectFile(path, QString::fromStdString(platform::PathText(path.filename())));
    try {
        saveINIFile();
    } catch (const runtime::RunTimeError& error) {
        ReportFileError(error, this);
    }
    return true;
}

void frmConductivity::saveINIFile() {
    conductivity::WriteDefaultsFile(platform::ProgramPath("\\vtytc.ini"), project_);
}

void frmConductivity::ReadTCDefaults() {
    try {
        conductivity::ReadDefaultsFile(platform::ProgramPath("\\vtytc.ini"), project_);
    } catch (const runtime::RunTimeError& error) {
        // A file cut short keeps what was read before its end; a value it cannot hold keeps
        // the new project's values. Either way the user learns why.
        if (error.number() == runtime::kInputPastEndOfFile ||
            error.number() == runtime::kInvalidFileValue) {
            platform::MsgBox(QString::fromStdString(error.warningText()), platform::Buttons::OK,
                             platform::Icon::Warning, QString(), this);
        }
    }
}
