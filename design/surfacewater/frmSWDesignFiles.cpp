// The surface-water window's files: opening a design file (and re-opening the loads window and
// zone file it names), and reading the defaults file every new surface-water window starts from.
#include "shell/MainWindow.h"
#include "design/DesignFileSteps.h"
#include "design/surfacewater/SurfaceWaterFiles.h"
#include "design/surfacewater/SurfaceWaterSizing.h"
#include "design/surfacewater/frmSWDesign.h"
#include "runtime/RunTimeError.h"

void frmSWDesign::OpenDesignFile(const std::filesystem::path& path) {
    surfacewater::SurfaceWaterDesignFile file;
    file.design = design_;
    file.information = projectInformation();
    try {
        surfacewater::ReadSurfaceWaterDesignFile(path, file);
    } catch (const runtime::RunTimeError& error) {
        ShowFileError(error);
        // A file cut short keeps what it held before its end; any other failure leaves the
        // window as it was.
        if (error.number() != runtime::kInputPastEndOfFile) return;
        // The results of a design read in part are not its results.
        openedWithReplacedValues_ = true;
        file.link.linkType.clear();
        file.link.workingZoneFile.clear();
    }
    openedWithReplacedValues_ = openedWithReplacedValues_ || file.valuesReplaced;
    ShowReplacedLines(file.replacedLines, path);
    // Named after the file only once the window holds what the file held, so that Save never
    // writes the window's defaults over a file it could not read. The zones come with the loads
    // window's zone file; until they are taken the copy holds none, and counts none.
    design_ = file.design;
    TakeSavedResults(file.saved);
    TakeOpenedFile(*this, path, korvane().registry().TempDirectory(), file.information, file.link);
    if (!workingZoneFile().isEmpty()) RestoreLinkOfOpenedDesign();
    // Linked or not, the stored results show which mode governs.
    HighlightLongerMode(design_.results.totalLength);
    // The file does not keep the flows; they follow from what it does keep.
    CalculateFlows();
}

void frmSWDesign::ReadDefaultsFile() {
    auto defaults = DefaultsOf<surfacewater::SurfaceWaterDefaults>(*this, design_);
    try {
        surfacewater::ReadSurfaceWaterDefaultsFile(DefaultsFilePath(*this), defaults);
    } catch (const runtime::RunTimeError& error) {
        ShowFileError(error);
        if (error.number() != runtime::kInputPastEndOfFile) return;
    }
    design_ = defaults.design;
    setActiveSeries(QString::fromStdString(defaults.activeSeries));
}
