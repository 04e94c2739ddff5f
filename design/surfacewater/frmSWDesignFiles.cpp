// The surface-water window's files: opening a design file (and re-opening the loads window and
// zone file it names), saving it, and the defaults file every new surface-water window starts
// from.
#include "app/Korvane.h"
#include "design/DesignLinkFields.h"
#include "design/DesignLinkRestore.h"
#include "design/surfacewater/SurfaceWaterFiles.h"
#include "design/surfacewater/SurfaceWaterSizing.h"
#include "design/surfacewater/frmSWDesign.h"
#include "platform/ProgramFolder.h"
#include "runtime/RunTimeError.h"

namespace {

std::filesystem::path DefaultsFile() { return platform::ProgramPath("\\vtysw.ini"); }

}  // namespace

bool frmSWDesign::FileExists(const std::filesystem::path& path) { return DesignFileExists(path); }

void frmSWDesign::OpenDesignFile(const std::filesystem::path& path) {
    surfacewater::SurfaceWaterDesignFile file;
    file.design = design_;
    file.information = projectInformation();
    try {
        surfacewater::ReadSurfaceWaterDesignFile(path, file);
    } catch (const runtime::RunTimeError& error) {
        ReportFileError(error, this);
        // A file cut short keeps what it held before its end; any other failure leaves the
        // window as it was.
        if (error.number() != runtime::kInputPastEndOfFile) return;
        file.link.linkType.clear();
        file.link.workingZoneFile.clear();
    }
    // Named after the file only once the window holds what the file held, so that Save never
    // writes the window's defaults over a file it could not read.
    NameAfterOpenedFile(*this, path, korvane().registry().TempDirectory(), 3001);
    design_ = file.design;
    setProjectInformation(file.information);
    setLinkType(QString::fromStdString(file.link.linkType));
    setActiveSeries(QString::fromStdString(file.link.activeSeries));
    setWorkingZoneFile(QString::fromStdString(file.link.workingZoneFile));
    setWorkingZoneDirectory(std::filesystem::path(file.link.workingZoneDirectory));
    setWorkingFileCheck(!file.link.workingZoneFile.empty());
    // The zones come with the loads window's zone file; until they are taken the copy holds
    // none, and counts none.
    setZoneNumber(0);
    if (!workingZoneFile().isEmpty()) RestoreDesignLink(*this, korvane());

    const auto& length = design_.results.totalLength;
    if (length[0] > length[1]) HighlightGoverningMode(1);
    if (length[1] > length[0]) HighlightGoverningMode(0);
    // The file does not keep the flows; they follow from what it does keep.
    CalculateFlows();
}

void frmSWDesign::ReadDefaultsFile() {
    surfacewater::SurfaceWaterDefaults defaults{design_, activeSeries().toStdString()};
    try {
        surfacewater::ReadSurfaceWaterDefaultsFile(DefaultsFile(), defaults);
    } catch (const runtime::RunTimeError& error) {
        ReportFileError(error, this);
        if (error.number() != runtime::kInputPastEndOfFile) return;
    }
    design_ = defaults.design;
    setActiveSeries(QString::fromStdString(defaults.activeSeries));
}

void frmSWDesign::saveZAVFile(const std::filesystem::path& path) {
    surfacewater::SurfaceWaterDesignFile file;
    file.information = projectInformation();
    file.design = design_;
    file.link.linkType = linkType().toStdString();
    file.link.activeSeries = activeSeries().toStdString();
    file.link.workingZoneFile = workingZoneFile().toStdString();
    file.link.workingZoneDirectory = platform::PathText(workingZoneDirectory());
    file.link.zoneNumber = zoneNumber();
    try {
        surfacewater::WriteSurfaceWaterDesignFile(path, file);
    } catch (const runtime::RunTimeError& error) {
        // A design that was not written counts as not saved, so a closing window stays open.
        ReportFileError(error, this);
        korvane().registry().setSaveCancelled(true);
    }
}

void frmSWDesign::saveINIFile() {
    try {
        surfacewater::WriteSurfaceWaterDefaultsFile(DefaultsFile(),
                                                    {design_, activeSeries().toStdString()});
    } catch (const runtime::RunTimeError& error) {
        ReportFileError(error, this);
    }
}
