// The average block loads window's zone file commands (Open, Save, Import), its two save
// checks and its close step. The window keeps one zone; of a zone file's zones it keeps the
// first, says so on opening, and asks before a save replaces a file of several zones by one.
#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "loads/ModLoadsIO.h"
#include "loads/PanelControls.h"
#include "loads/ZoneFile.h"
#include "loads/frmAvgBlock.h"
#include "loads/modLoads.h"
#include "platform/Dialogs.h"
#include "platform/TrappedConnection.h"
#include "runtime/RunTimeError.h"

namespace {

// The number of zones a zone file holds; 0 for a file that is absent or cannot be read, which
// a save may replace as before.
std::size_t ZonesInFile(const std::filesystem::path& path) {
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) return 0;
    try {
        return ModLoadsIO::ReadZoneFile(path, {}).zones.size();
    } catch (const runtime::RunTimeError&) {
        return 0;
    }
}

}  // namespace

void frmAvgBlock::connectWindowCommands() {
    connectCommands({
        {"LONewCommand", [this] { LONewCommand_Click(); }},
        {"LOClearCommand", [this] { LOClearCommand_Click(); }},
    });
}

void frmAvgBlock::LOOpenCommand_Click() {
    LoadsWindowBase::LOOpenCommand_Click();
    if (modLoads::ZoneListBox(*this).count() > 0) calculateTotalsAndPeakMax();
}

void frmAvgBlock::LOOpenZoneFile(bool flag, const std::filesystem::path& folder,
                                 const std::string& file) {
    loadsPanel().zones().workingFile = {flag, file, folder};
    const bool opened = ModLoadsIO::OpenZoneFile(*this);
    const int zonesRead = modLoads::ZoneListBox(*this).count();
    // Also after a cancelled dialog, when the window already had its zone.
    if (zonesRead > 0) {
        modLoads::SnapshotZone(0, *this);
        control(QStringLiteral("LONewCommand")).setEnabled(false);
        control(QStringLiteral("LOPrintCommand")).setEnabled(true);
        control(QStringLiteral("LOImportCommand")).setEnabled(true);
        SetFluidsTabbedPaneSwitchVariables();
        keepOneZone();
    }
    // The file stays as it is; the window's copy loses a unit its loads cannot rate.
    if (opened && zonesRead > 0) rateForLoadsThatCame();
    if (opened && zonesRead > 1) {
        platform::MsgBox(
            QStringLiteral("%1 holds %2 zones: only the first of the %2 zones is used.")
                .arg(QString::fromStdString(panel().zones().workingFile.workingZoneFile))
                .arg(zonesRead),
            platform::Buttons::OK, platform::Icon::Information, {}, this);
    }
    // A link clean-up may have hidden them.
    for (const char* name : {"LOHoursText(0)", "LOHoursText(1)", "LODaysperWeekText",
                             "LOLoadsLabel(1)", "LODaysperWeekLabel(0)"}) {
        control(QString::fromLatin1(name)).setVisible(true);
    }
    // The one zone kept of several is the file's as this window reads it.
    if (opened) ZonesFiled(false);
}

void frmAvgBlock::keepOneZone() {
    modLoads::ZonePanel& zones = loadsPanel().zones();
    zones.zoneCount = 1;
    zones.ZoneList.resize(1);
    zones.ListIndex = 0;
    QListWidget& list = modLoads::ZoneListBox(*this);
    {
        const QSignalBlocker blocker(list);
        list.clear();
        list.addItem(QStringLiteral(" "));
    }
    // Selecting the entry shows zone 0.
    list.setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
}

bool frmAvgBlock::zoneFileMayBeWritten(const std::filesystem::path& path) {
    const std::size_t held = ZonesInFile(path);
    if (held <= 1) return true;
    const QString question =
        QStringLiteral(
            "%1 holds %2 zones. Saving writes this window's zone alone and the "
            "others are lost. Save over it?")
            .arg(QString::fromStdString(path.filename().string()))
            .arg(held);
    return platform::MsgBox(question, platform::Buttons::YesNo, platform::Icon::Warning, {},
                            this) == platform::Answer::Yes;
}

void frmAvgBlock::LOImportCommand_Click() {
    const bool imported = ModLoadsIO::ImportLoadProgramFile(*this);
    if (zoneNumber() > 0) ShowSelectedZone(0);
    // New loads need their pump chosen again; a cancelled or failed import keeps it.
    if (imported) LOClearPumpsCommand_Click();
}

void frmAvgBlock::clearWindowExists() { korvane().registry().setFrmAvgBlockWindowExists(false); }
