// The horizontal window's files: opening a design file (and re-opening the loads window and zone
// file it names), reading the defaults file every new horizontal window starts from, and the
// project reports of File Print.
#include <optional>

#include "shell/MainWindow.h"
#include "design/DesignFileSteps.h"
#include "design/horizontal/HorizontalFiles.h"
#include "design/horizontal/frmHZDesign.h"
#include "platform/ErrorTrap.h"
#include "runtime/RunTimeError.h"

std::function<void(frmHZDesign&, frmHZDesign::Report)> frmHZDesign::ReportPrinter;

void frmHZDesign::OpenDesignFile(const std::filesystem::path& path) {
    horizontal::HorizontalDesignFile file;
    // A file that cannot be read whole leaves the window as it was, and not bound to the file;
    // one that ends early says so.
    if (!platform::RunTrapped([&] { file = horizontal::ReadHorizontalDesignFile(path); }, {},
                              this)) {
        return;
    }
    design_ = file.design;
    TakeSavedResults(file.saved);
    openedWithReplacedValues_ = file.replaced;
    ShowReplacedLines(file.replacedLines, path);
    TakeOpenedFile(*this, path, korvane().registry().TempDirectory(), file.information, file.link);
    if (!workingZoneFile().isEmpty() && RestoreLinkOfOpenedDesign()) {
        HighlightLongerMode(design_.results.requiredLength);
    }
}

void frmHZDesign::ReadDefaultsFile() {
    // The defaults count only when the whole file was read.
    const auto read = ReadDefaultsOver(*this, design_, &horizontal::ReadHorizontalDefaultsFile);
    if (read) design_ = read->design;
}

void frmHZDesign::Print_Click() {
    const std::optional<Report> report =
        ChosenReport(Report::Residential, {Report::Concise, Report::Detailed});
    if (report && ReportPrinter) ReportPrinter(*this, *report);
}
