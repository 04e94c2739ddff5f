// The borehole window's files: opening a design file (and re-opening the loads window and zone
// file it names), and reading the defaults file every new borehole window starts from.
#include "shell/MainWindow.h"
#include "design/DesignFileSteps.h"
#include "design/borehole/BoreholeFiles.h"
#include "design/borehole/frmBHDesign.h"
#include "platform/ErrorTrap.h"
#include "runtime/RunTimeError.h"

void frmBHDesign::OpenDesignFile(const std::filesystem::path& path) {
    borehole::BoreholeDesignFile file;
    // A file that cannot be read leaves the window as it was, and not bound to the file, so
    // that Save cannot write the window's defaults over it; one that ends early keeps what was
    // read before its end and says so.
    if (!platform::RunTrapped([&] { file = borehole::ReadBoreholeDesignFile(path); }, {}, this)) {
        return;
    }
    design_ = file.design;
    SetUsesGFunction(file.design.useGFunction);
    gFunctionUnsaid_ = !file.gFunctionSaid;
    methodOfResultsUnsaid_ = !file.methodKept;
    // The lengths saved stand for the field saved, whatever rows are typed after.
    if (design_.results.boreholeNumber == 0) {
        design_.results.boreholeNumber = design_.boreholeNumber;
    }
    TakeSavedResults(file.saved);
    openedWithReplacedValues_ = file.replaced.any();
    ShowReplacedLines(file.replacedLines, path);
    TakeOpenedFile(*this, path, korvane().registry().TempDirectory(), file.information, file.link);
    if (file.version >= 5) {
        DiscardTimeStepRun();
    }
    // The zones themselves come with the loads window's zone file; until they are taken the
    // count stays the file's, shown with the stored results, and Calculate finds no zones.
    setZoneNumber(file.link.zoneNumber);
    if (file.cutShort) {
        ShowFileError(*file.cutShort);
        return;  // a link read in part is not restored
    }
    if (!workingZoneFile().isEmpty() && RestoreLinkOfOpenedDesign()) {
        HighlightLongerMode(design_.results.requiredLength);
    }
}

void frmBHDesign::ReadDefaultsFile() {
    // An unreadable file counts for nothing; one that ends early gives the items before its
    // end and says so.
    const auto read = ReadDefaultsOver(*this, design_, &borehole::ReadBoreholeDefaultsFile);
    if (!read) return;
    design_ = read->design;
    design_.boreholeNumber = borehole::RowsProduct(design_.patternRows);
    if (read->cutShort) ShowFileError(*read->cutShort);
}

borehole::BoreholeDesign frmBHDesign::DefaultsDesign() const {
    borehole::BoreholeDesign defaults = design_;
    if (defaults.fixedLengthMode) {
        defaults.inletTemp = zoneInletTemp_.value_or(design_.savedInletTemp);
        defaults.unitOutletTemp = design_.savedOutletTemp;
    }
    return defaults;
}
