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

constexpr int16_t kCancelled = -1;
constexpr int16_t kCancel = 2;
constexpr int16_t kYes = 6;
constexpr int16_t kNo = 7;
constexpr int kSaveZonesFirstText = 1206;  // "Would you like to save the modified zone file first?"
constexpr int kNotSavedText = 1207;        // "Project file not saved."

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

void frmAvgBlock::connectFileCommands() {
    const std::pair<const char*, void (frmAvgBlock::*)()> commands[] = {
        {"LOOpenCommand", &frmAvgBlock::LOOpenCommand_Click},
        {"LOSaveCommand", &frmAvgBlock::LOSaveCommand_Click},
        {"LOImportCommand", &frmAvgBlock::LOImportCommand_Click},
        {"LONewCommand", &frmAvgBlock::LONewCommand_Click},
        {"LOClearCommand", &frmAvgBlock::LOClearCommand_Click},
        {"LOPrintCommand", &frmAvgBlock::LOPrintCommand_Click},
    };
    for (const auto& entry : commands) {
        const auto command = entry.second;
        auto& button = static_cast<QAbstractButton&>(control(QString::fromLatin1(entry.first)));
        platform::ConnectTrapped(&button, &QAbstractButton::clicked, this,
                                 [this, command] { (this->*command)(); });
    }
    // The box only shows the working file: typing into it puts the name back at once.
    QLineEdit& working = box("LOWorkingZoneText");
    platform::ConnectTrapped(&working, &QLineEdit::textEdited, this, [this, &working] {
        writeBox(working, QString::fromStdString(panel().zones.workingFile.workingZoneFile));
    });
}

void frmAvgBlock::LOOpenCommand_Click() {
    if (CheckForSave() == kCancelled) return;
    // The dialog starts in the working folder and proposes the working file.
    const ModLoadsIO::WorkingZoneFile working = panel().zones.workingFile;
    LOOpenZoneFile(working.workingFileCheck, working.workingZoneDirectory, working.workingZoneFile);
    if (modLoads::ZoneListBox(*this).count() > 0) calculateTotalsAndPeakMax();
}

void frmAvgBlock::LOOpenZoneFile(bool flag, const std::filesystem::path& folder,
                                 const std::string& file) {
    loadsPanel().zones.workingFile = {flag, file, folder};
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
    if (opened && zonesRead > 1) {
        platform::MsgBox(
            QStringLiteral("%1 holds %2 zones: only the first of the %2 zones is used.")
                .arg(QString::fromStdString(panel().zones.workingFile.workingZoneFile))
                .arg(zonesRead),
            platform::Buttons::OK, platform::Icon::Information, {}, this);
    }
    // A link clean-up may have hidden them.
    for (const char* name : {"LOHoursText(0)", "LOHoursText(1)", "LODaysperWeekText",
                             "LOLoadsLabel(1)", "LODaysperWeekLabel(0)"}) {
        control(QString::fromLatin1(name)).setVisible(true);
    }
}

void frmAvgBlock::keepOneZone() {
    modLoads::ZonePanel& zones = loadsPanel().zones;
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

void frmAvgBlock::LOSaveCommand_Click() {
    ModLoadsIO::SaveZoneFile(*this, [this](const std::filesystem::path& path) {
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
    });
}

void frmAvgBlock::LOImportCommand_Click() {
    const bool imported = ModLoadsIO::ImportLoadProgramFile(*this);
    if (zoneNumber() > 0) ShowSelectedZone(0);
    // New loads need their pump chosen again; a cancelled or failed import keeps it.
    if (imported) LOClearPumpsCommand_Click();
}

int16_t frmAvgBlock::CheckForSave() {
    // Yes followed by a save that did not happen counts as Cancel: nothing is lost.
    return modLoads::PromptSaveZoneFile(*this) ? kCancelled : 0;
}

int16_t frmAvgBlock::checkZoneFile() {
    if (!LOSaveCommand()->isEnabled()) return kNo;
    const platform::Answer answer =
        platform::MsgBox(modResource::ResourceQText(kSaveZonesFirstText),
                         platform::Buttons::YesNoCancel, platform::Icon::None, {}, this);
    const auto notSaved = [this] {
        platform::MsgBox(modResource::ResourceQText(kNotSavedText), platform::Buttons::OK,
                         platform::Icon::Warning, {}, this);
        korvane().registry().setSaveCancelled(true);
    };
    if (answer == platform::Answer::Cancel) {
        notSaved();
        return kCancel;
    }
    if (answer != platform::Answer::Yes) return kNo;
    LOSaveCommand_Click();
    if (LOSaveCommand()->isEnabled()) notSaved();
    return kYes;
}

void frmAvgBlock::Form_Unload(bool& cancel) {
    bool cancelled = false;
    handle([&] { cancelled = CheckForSave() == kCancelled; });
    if (cancelled) {
        cancel = true;
        return;
    }
    korvane().registry().setFrmAvgBlockWindowExists(false);
    // Unlink breaks every link to this window, whose flag is now clear.
    unregister();
}
