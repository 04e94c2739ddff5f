// The finance window's project file commands (Save, Open), the defaults file written after
// every save, and the save prompt of its close step.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "shell/MainWindow.h"
#include "shell/ReplacedLinesText.h"
#include "finance/FinanceDefaultsFile.h"
#include "finance/FinanceProjectFile.h"
#include "finance/frmFinance.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "runtime/RunTimeError.h"

namespace fs = std::filesystem;

namespace {

const QString kProjectFilter =
    QStringLiteral("All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Finance Files (*.fin)|*.fin");

// Every failure of a file command is reported: a file left unwritten or unread is never
// passed over in silence.
void ReportFileError(const runtime::RunTimeError& error, QWidget* parent) {
    platform::MsgBox(QString::fromStdString(error.warningText()), platform::Buttons::OK,
                     platform::Icon::Warning, {}, parent);
}

fs::path ChosenPath(const QString& chosen) { return fs::path(chosen.toStdString()); }

}  // namespace

void frmFinance::FISaveCommand_Click() { SaveProject(); }

bool frmFinance::SaveProject() {
    platform::FileDialogRequest request;
    request.filter = kProjectFilter;
    request.filterIndex = 3;
    request.save = true;
    if (model_.hasWorkingFile) {
        request.initialDirectory =
            QString::fromStdString(platform::PathText(model_.financeDirectory));
        request.fileName = QString::fromStdString(model_.financeFileName);
    } else {
        request.initialDirectory =
            QString::fromStdString(platform::PathText(platform::ProgramPath("\\finance")));
        request.fileName = model_.suggestedFileName.empty()
                               ? Text(1204) + ".fin"
                               : QString::fromStdString(model_.suggestedFileName);
    }
    const platform::FileDialogResult chosen = platform::GetSaveFileName(request, this);
    if (!chosen) return false;

    const fs::path path = ChosenPath(*chosen);
    try {
        finance::WriteFinanceProject(model_, CurrentImportOptions(), path);
    } catch (const runtime::RunTimeError& error) {
        // The old file, the working name and the unsaved state stay as they were.
        ReportFileError(error, this);
        return false;
    }
    SetWorkingFile(path);
    FISaveCommand().setEnabled(false);
    try {
        saveINIFile();
    } catch (const runtime::RunTimeError& error) {
        ReportFileError(error, this);
    }
    return true;
}

void frmFinance::saveINIFile() {
    finance::WriteFinanceDefaults(model_, platform::ProgramPath("\\vtyfi.ini"));
}

void frmFinance::FIOpenCommand_Click() {
    platform::FileDialogRequest request;
    request.filter = kProjectFilter;
    request.filterIndex = 3;
    if (model_.hasWorkingFile) {
        request.initialDirectory =
            QString::fromStdString(platform::PathText(model_.financeDirectory));
        request.fileName = QString::fromStdString(model_.financeFileName);
    } else {
        request.initialDirectory =
            QString::fromStdString(platform::PathText(platform::ProgramPath("\\finance")));
    }
    const platform::FileDialogResult chosen = platform::GetOpenFileName(request, this);
    if (!chosen) return;

    const fs::path path = ChosenPath(*chosen);
    finance::ImportOptions options;
    runtime::ReplacedLines replaced;
    try {
        // A file that cannot be read whole leaves the model as it was.
        options = finance::ReadFinanceProject(model_, path, &replaced);
    } catch (const runtime::RunTimeError& error) {
        ReportFileError(error, this);
        return;
    }
    if (!replaced.empty()) {
        const QString fileName = QString::fromStdString(path.filename().string());
        platform::MsgBox(modResource::ReplacedLinesText(replaced, fileName),
                         platform::Buttons::OK, platform::Icon::Information, {}, this);
    }
    ApplyImportOptions(options);
    SetWorkingFile(path);
    // An opened project counts as changed (a value replaced on reading among others), whether
    // or not the calculation below succeeds.
    MarkChanged();

    settingValues = true;
    try {
        ShowAllPages();
    } catch (const runtime::RunTimeError&) {
        // Ends quietly; what was shown so far stays.
    }
    settingValues = false;
    CACalculateCommand_Click();
}

void frmFinance::SetWorkingFile(const fs::path& path) {
    model_.financeFileName = platform::PathText(path.filename());
    // The next dialog starts in the file's folder when it lies inside the program folder, in
    // the program's finance folder otherwise.
    const fs::path folder = platform::CanonicalPath(path.parent_path());
    const fs::path program = platform::CanonicalPath(platform::ProgramFolder());
    const auto [programEnd, folderAt] =
        std::mismatch(program.begin(), program.end(), folder.begin(), folder.end());
    model_.financeDirectory =
        programEnd == program.end() ? folder : platform::ProgramPath("\\finance");
    model_.hasWorkingFile = true;
    WriteBox(Box("txtWorkingFinanceFile"), QString::fromStdString(model_.financeFileName));
}

finance::ImportOptions frmFinance::CurrentImportOptions() const {
    return {optImport(0).isChecked(), optImport(1).isChecked()};
}

void frmFinance::ApplyImportOptions(const finance::ImportOptions& options) {
    // In file order: the Import flag, then the Manual flag; a newly selected option runs its
    // click handling.
    SelectImportOption(0, options.import);
    SelectImportOption(1, options.manual);
}

// --- closing --------------------------------------------------------------------------------

int16_t frmFinance::PromptSaveFinanceProject() {
    QString name = Text(1204) + ".fin";
    if (!model_.financeFileName.empty()) {
        name = QString::fromStdString(model_.financeFileName);
    } else if (!model_.suggestedFileName.empty()) {
        name = QString::fromStdString(model_.suggestedFileName);
    }
    if (!FISaveCommand().isEnabled() || korvane().registry().saveCancelled()) return 0;

    const platform::Answer answer =
        platform::MsgBox(Text(1202) + " " + name + " " + Text(1203), platform::Buttons::YesNoCancel,
                         platform::Icon::Question, Text(1205), this);
    switch (answer) {
        case platform::Answer::Cancel:
            return -1;
        case platform::Answer::Yes:
            // A save that was cancelled or failed keeps the window and its inputs.
            return SaveProject() ? 0 : -1;
        default:
            return 0;
    }
}
