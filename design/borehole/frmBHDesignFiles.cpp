// The borehole window's files: opening a design file (and re-opening the loads window and zone
// file it names), saving it, and the defaults file every new borehole window starts from.
#include <QAction>
#include <fstream>

#include "app/Korvane.h"
#include "app/LoadsWindow.h"
#include "app/modResource.h"
#include "design/borehole/BoreholeFiles.h"
#include "design/borehole/frmBHDesign.h"
#include "loads/LoadsPanel.h"
#include "loads/WorkingZoneFile.h"
#include "loads/frmAvgBlock.h"
#include "loads/frmZoneManage.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "platform/ProgramFolder.h"
#include "runtime/RunTimeError.h"

namespace {

std::filesystem::path DefaultsFile() { return platform::ProgramPath("\\vtybh.ini"); }

QString CaptionTail(const QString& caption) {
    const qsizetype dash = caption.indexOf(QLatin1Char('-'));
    return dash < 0 ? caption : caption.mid(dash + 1);
}

// The warning of a file that ended before its last item.
void ShowCutShort(QWidget* parent) {
    platform::MsgBox(
        QString::fromStdString(runtime::RunTimeError(runtime::kInputPastEndOfFile).warningText()),
        platform::Buttons::OK, platform::Icon::Warning, {}, parent);
}

void ShowLight(QWidget& form, int index, bool visible) {
    if (auto* light = form.findChild<QWidget*>(QStringLiteral("imgLinkLight(%1)").arg(index))) {
        light->setVisible(visible);
    }
}

}  // namespace

bool frmBHDesign::FileExists(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    return std::ifstream(path).is_open();
}

void frmBHDesign::OpenDesignFile(const std::filesystem::path& path) {
    const QString name = QString::fromStdString(platform::PathText(path.filename()));
    setCaption(modResource::ResourceQText(2001) + QStringLiteral(" - ") +
               name.section(QLatin1Char('.'), 0, 0));
    setDirectoryName(korvane().registry().TempDirectory());
    setFileName(name);

    borehole::BoreholeDesignFile file;
    // A file that cannot be read leaves the window as it was; one that ends early keeps what
    // was read before its end and says so.
    if (!platform::RunTrapped([&] { file = borehole::ReadBoreholeDesignFile(path); }, {}, this)) {
        return;
    }
    design_ = file.design;
    setProjectInformation(file.information);
    setLinkType(QString::fromStdString(file.link.linkType));
    setActiveSeries(QString::fromStdString(file.link.activeSeries));
    setWorkingZoneFile(QString::fromStdString(file.link.workingZoneFile));
    setWorkingZoneDirectory(std::filesystem::path(file.link.workingZoneDirectory));
    setWorkingFileCheck(!file.link.workingZoneFile.empty());
    if (file.version >= 5) {
        inletAvgMaxMin_ = {};
        inletPkMaxMin_ = {};
        outletAvgMaxMin_ = {};
        outletPkMaxMin_ = {};
    }
    // The zones themselves come with the loads window's zone file; until they are taken the
    // count stays the file's, shown with the stored results, and Calculate finds no zones.
    setZoneNumber(file.link.zoneNumber);
    if (file.cutShort) {
        ShowCutShort(this);
        return;  // a link read in part is not restored
    }
    if (!workingZoneFile().isEmpty()) platform::RunTrapped([this] { RestoreLink(); }, {}, this);
}

void frmBHDesign::RestoreLink() {
    bool found = false;
    try {
        found = FileExists(ModLoadsIO::StoredZoneFilePath(
            {workingFileCheck(), workingZoneFile().toStdString(), workingZoneDirectory()}));
    } catch (const runtime::RunTimeError&) {
        found = false;  // a name from the file that is not a plain file name
    }
    if (!found) {
        platform::MsgBox(modResource::ResourceQText(2876), platform::Buttons::OK,
                         platform::Icon::Information, {}, this);
        setWorkingZoneFile({});
        setWorkingZoneDirectory({});
        setWorkingFileCheck(false);
        setLinkType({});
        ShowLight(*this, 0, false);
        ShowLight(*this, 8, false);
        return;
    }
    // The residential view has the zone manager only.
    if (korvane().ResidentialView() && !linkType().isEmpty()) {
        setLinkType(QStringLiteral("frmZoneManage"));
    }
    int32_t loadsText = 0;
    int light = 0;
    if (linkType().isEmpty() || linkType() == QLatin1String("frmZoneManage")) {
        korvane().mnuZoneManage_Click();
        setLoadsHome(korvane().NewFrmZoneManage());
        setLinkType(QStringLiteral("frmZoneManage"));
        loadsText = 1031;
    } else if (linkType() == QLatin1String("frmAvgBlock")) {
        korvane().mnuAvgBlock_Click();
        setLoadsHome(korvane().NewFrmAvgBlock());
        loadsText = 1030;
        light = 8;
    }
    LoadsWindow* loads = LoadsHome();
    // A loads window that could not open (no heat-pump catalogue) leaves the design unlinked.
    if (loads == nullptr || loadsText == 0) return;
    auto& loadsForm = *dynamic_cast<QWidget*>(loads);
    loadsForm.setWindowTitle(modResource::ResourceQText(loadsText) + QStringLiteral(" - ") +
                             CaptionTail(Caption()));
    ShowLight(*this, light, true);
    ShowLight(loadsForm, 0, true);
    ShowLight(loadsForm, 6, false);
    // The design the loads window shows takes its unsaved zones first.
    if (loads->LOSaveCommand()->isEnabled() && loads->designLinkID() != myID()) {
        loads->TransferCall(myID());
    }
    loads->setDesignLinkID(myID());
    loads->LOOpenZoneFile(workingFileCheck(), workingZoneDirectory(),
                          workingZoneFile().toStdString());
    loads->loadsPanel().conditions.activeSeries = activeSeries().toStdString();
    loads->InitializeHeatPumpLists();
    const auto& required = design_.results.requiredLength;
    if (required[0] > required[1]) HighlightGoverningMode(1);
    if (required[1] > required[0]) HighlightGoverningMode(0);
}

void frmBHDesign::ReadDefaultsFile() {
    // An unreadable file counts for nothing; one that ends early gives the items before its
    // end and says so.
    platform::RunTrapped(
        [this] {
            const borehole::BoreholeDefaults read = borehole::ReadBoreholeDefaultsFile(
                DefaultsFile(), {design_, activeSeries().toStdString()});
            borehole::BoreholeDesign design = read.design;
            design.boreholeNumber = borehole::RowsProduct(design.patternRows);
            design_ = design;
            setActiveSeries(QString::fromStdString(read.activeSeries));
            if (read.cutShort) ShowCutShort(this);
        },
        {}, this);
}

namespace {

void ReportFailedWrite(const runtime::RunTimeError& error, QWidget* parent) {
    platform::MsgBox(QString::fromStdString(error.warningText()), platform::Buttons::OK,
                     platform::Icon::Warning, {}, parent);
}

}  // namespace

void frmBHDesign::saveZAVFile(const std::filesystem::path& path) {
    borehole::BoreholeDesignFile file;
    file.information = projectInformation();
    file.design = design_;
    file.link.linkType = linkType().toStdString();
    file.link.activeSeries = activeSeries().toStdString();
    file.link.workingZoneFile = workingZoneFile().toStdString();
    file.link.workingZoneDirectory = platform::PathText(workingZoneDirectory());
    file.link.zoneNumber = zoneNumber();
    try {
        borehole::WriteBoreholeDesignFile(path, file);
    } catch (const runtime::RunTimeError& error) {
        // A design that was not written counts as not saved, so a closing window stays open.
        ReportFailedWrite(error, this);
        korvane().registry().setSaveCancelled(true);
    }
}

void frmBHDesign::saveINIFile() {
    try {
        borehole::WriteBoreholeDefaultsFile(DefaultsFile(),
                                            {design_, activeSeries().toStdString()});
    } catch (const runtime::RunTimeError& error) {
        ReportFailedWrite(error, this);
    }
}
