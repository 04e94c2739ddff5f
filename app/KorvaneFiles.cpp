// The main window's file commands for design projects: Open creates a window of the kind the
// chosen file names, Save and Save As bind the active design window to its file and let it
// write, Print runs the project report options dialog and hands the choice to the window.
#include <QMdiArea>

#include "shell/DocumentWindow.h"
#include "app/Korvane.h"
#include "app/frmPROptions.h"
#include "shell/modResource.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "platform/ProgramFolder.h"
#include "runtime/RunTimeError.h"
#include "runtime/TextFile.h"

namespace {

// "Text Files" runs straight into "(*.txt)", as the dialogs have always shown it.
const QString kDesignFileFilter = QStringLiteral("All Files (*.*)|*.*|Text Files") +
                                  QStringLiteral("(*.txt)|*.txt|Korvane Files (*.zav)|*.zav");
constexpr int kKorvaneFilesEntry = 3;
// "The file "%1" is not a borehole, horizontal or surface water design: File Open cannot ..."
constexpr int32_t kNoDesignFileText = 11860;

std::filesystem::path PathOf(const QString& text) {
    return std::filesystem::path(text.toStdString());
}

QString TextOf(const std::filesystem::path& path) {
    return QString::fromStdString(platform::PathText(path));
}

// Made again when it has gone: a dialog started in a missing folder would start elsewhere and
// offer the folder's name as the file name.
std::filesystem::path WorkFilesFolder() {
    std::filesystem::path folder = platform::ProgramPath("\\work files");
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

// The window's own file: its folder and file name.
std::filesystem::path CurrentPath(const DocumentWindow& window) {
    return window.directoryName() / PathOf(window.FileName());
}

// The design kind a file names on its second line; nothing when the file cannot be read, is
// shorter than two lines, or names no kind.
std::optional<DesignKind> KindOfDesignFile(const std::filesystem::path& path) {
    try {
        runtime::TextFileReader reader(path);
        reader.LineInput();
        return DesignKindOfFileLine(reader.LineInput());
    } catch (const runtime::RunTimeError&) {
        return std::nullopt;
    }
}

}  // namespace

bool Korvane::isOpenInAnyWindow(const std::filesystem::path& path,
                                const std::filesystem::path& except) const {
    // Compared as canonical paths, so that no file is ever shown in two windows.
    const auto wanted = platform::CanonicalPath(path);
    const bool hasException = !except.empty();
    const auto exception = hasException ? platform::CanonicalPath(except) : wanted;
    const int highest = registry_.HighestOpenIndex();
    for (int index = 1; index <= highest; ++index) {
        for (int kind = 0; kind <= 2; ++kind) {
            const auto& shown = registry_.openWindowFiles(kind, index);
            if (shown.empty()) continue;
            const auto canonical = platform::CanonicalPath(shown);
            if (canonical == wanted && !(hasException && canonical == exception)) return true;
        }
    }
    return false;
}

void Korvane::mnuFileOpen_Click() {
    HideSplash();
    std::filesystem::path folder = WorkFilesFolder();
    QString preset;
    if (registry_.HighestOpenIndex() > 0) {
        // Only a borehole or surface-water window lends its folder and name.
        const DocumentWindow* active = ActiveDocument();
        if (active != nullptr &&
            DesignKindOfForm(ActiveForm()->objectName().toStdString()) != DesignKind::Horizontal) {
            folder = active->directoryName();
            preset = active->FileName();
        }
    }
    platform::FileDialogRequest request;
    request.filter = kDesignFileFilter;
    request.filterIndex = kKorvaneFilesEntry;
    request.initialDirectory = TextOf(folder);
    request.fileName = preset;
    const platform::FileDialogResult chosen = platform::GetOpenFileName(request, this);
    if (!chosen) return;
    const std::filesystem::path path = PathOf(*chosen);

    if (isOpenInAnyWindow(path)) {
        platform::MsgBox(modResource::ResourceQText(1201), platform::Buttons::OK,
                         platform::Icon::Warning, {}, this);
        return;
    }
    const auto kind = KindOfDesignFile(path);
    if (!kind) {
        // Chosen on purpose, so never passed over in silence: a finance or zone file, say.
        platform::MsgBox(modResource::ResourceQText(kNoDesignFileText).arg(TextOf(path.filename())),
                         platform::Buttons::OK, platform::Icon::Warning, {}, this);
        return;
    }

    MainCommonDialog_.FileName = path;
    registry_.setOpenCall(true);
    registry_.setTempDirectory(path.parent_path());
    try {
        DocumentWindow* window = NewDesignWindow(*kind);
        if (window != nullptr && window->currentFileCheck()) {
            registry_.setOpenWindowFiles(Info(*kind).openWindowFilesKind, window->counter(), path);
        }
    } catch (const runtime::RunTimeError&) {
        // Any other error ends the command where it happened.
    }
    registry_.setOpenCall(false);
}

int16_t Korvane::askAboutLoads(DocumentWindow& window) {
    // A design unlinked keeps its zones and their changes: they are asked about all the same.
    return window.checkZoneFile();
}

void Korvane::mnuFileSave_Click() {
    DocumentWindow* window = ActiveDocument();
    if (window == nullptr) return;
    if (!window->currentFileCheck()) {
        mnuFileSaveAs_Click();
        return;
    }
    registry_.setSaveCancelled(false);
    const int16_t answer = askAboutLoads(*window);
    if (answer == 7 || (answer == 6 && !registry_.saveCancelled())) {
        window->saveZAVFile(CurrentPath(*window));
        window->saveINIFile();
    }
}

void Korvane::mnuFileSaveAs_Click() {
    DocumentWindow* window = ActiveDocument();
    if (window == nullptr) return;
    registry_.setSaveCancelled(false);
    const int16_t answer = askAboutLoads(*window);
    if (!(answer == 7 || (answer == 6 && !registry_.saveCancelled()))) return;

    platform::FileDialogRequest request;
    request.filter = kDesignFileFilter;
    request.filterIndex = kKorvaneFilesEntry;
    request.save = true;
    if (window->currentFileCheck()) {
        request.initialDirectory = TextOf(window->directoryName());
        request.fileName = window->FileName();
    } else {
        request.initialDirectory = TextOf(WorkFilesFolder());
        request.fileName = window->Caption();
    }
    const platform::FileDialogResult chosen = platform::GetSaveFileName(request, this);
    if (!chosen) {
        registry_.setSaveCancelled(true);
        return;
    }
    const std::filesystem::path path = PathOf(*chosen);
    // Saving over the window's own file is allowed; the dialog has asked about overwriting.
    if (isOpenInAnyWindow(path, CurrentPath(*window))) {
        platform::MsgBox(modResource::ResourceQText(1201), platform::Buttons::OK,
                         platform::Icon::Warning, {}, this);
        registry_.setSaveCancelled(true);
        return;
    }
    // Bound only once its design is written: a failed save keeps the window's old file.
    window->saveZAVFile(path);
    if (!registry_.saveCancelled()) bindToFile(*window, path);
    window->saveINIFile();
}

void Korvane::bindToFile(DocumentWindow& window, const std::filesystem::path& path) {
    const auto kind = DesignKindOfForm(ActiveForm()->objectName().toStdString());
    const QString name = TextOf(path.filename());
    const QString title = name.section(QLatin1Char('.'), 0, 0);
    window.setCaption(modResource::ResourceQText(Info(*kind).captionTextId) +
                      QStringLiteral(" - ") + title);
    registry_.setOpenWindowFiles(Info(*kind).openWindowFilesKind, window.counter(), path);
    window.setCurrentFileCheck(true);
    window.setFileName(name);
    window.setDirectoryName(path.parent_path());
}

void Korvane::mnuFilePrint_Click() {
    DocumentWindow* window = ActiveDocument();
    if (window == nullptr) return;
    platform::RunReportingOutOfMemory(
        [&] {
            const int16_t remembered = registry_.PrintOption();
            {
                frmPROptions options(*this);
                options.Form_Load();
                options.exec();
            }
            // The design window is active again and takes its File items back.
            ActivateCurrentChild();
            if (registry_.PrintOption() == frmPROptions::kCancelled) {
                registry_.setPrintOption(remembered);
                return;
            }
            window->Print_Click();
        },
        this);
}

void Korvane::mnuFilePrintSetup_Click() {
    // The printer chosen here is the one every later print starts from.
    platform::ShowPrintSetup(this);
}
