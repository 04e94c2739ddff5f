// The average block loads window's zone file commands (Open, Save, Import), its two save
// checks and its close step. The window keeps one zone; of a zone file's zones it keeps the
// first.
#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/Korvane.h"
#include "app/modResource.h"
#include "loads/ModLoadsIO.h"
#include "loads/PanelControls.h"
#include "loads/frmAvgBlock.h"
#include "loads/modLoads.h"
#include "platform/Dialogs.h"

namespace {

constexpr int16_t kCancelled = -1;
constexpr int16_t kCancel = 2;
constexpr int16_t kYes = 6;
constexpr int16_t kNo = 7;
constexpr int kSaveZonesFirstText = 1206;  // "Would you like to save the modified zone file first?"
constexpr int kNotSavedText = 1207;        // "Project file not saved."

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
    for (const auto& [name, command] : commands) {
        auto& button = static_cast<QAbstractButton&>(control(QString::fromLatin1(name)));
        connect(&button, &QAbstractButton::clicked, this,
                [this, command] { handle([this, command] { (this->*command)(); }); });
    }
    // The box only shows the working file: typing into it puts the name back at once.
    QLineEdit& working = box("LOWorkingZoneText");
    connect(&working, &QLineEdit::textEdited, this, [this, &working] {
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
    ModLoadsIO::OpenZoneFile(*this);
    // Also after a cancelled dialog, when the window already had its zone.
    if (modLoads::ZoneListBox(*this).count() > 0) {
        modLoads::SnapshotZone(0, *this);
        control(QStringLiteral("LONewCommand")).setEnabled(false);
        control(QStringLiteral("LOPrintCommand")).setEnabled(true);
        control(QStringLiteral("LOImportCommand")).setEnabled(true);
        SetFluidsTabbedPaneSwitchVariables();
        keepOneZone();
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

void frmAvgBlock::LOSaveCommand_Click() { ModLoadsIO::SaveZoneFile(*this); }

void frmAvgBlock::LOImportCommand_Click() {
    ModLoadsIO::ImportLoadProgramFile(*this);
    // Also after a cancelled dialog: the zone is shown again and its pump cleared.
    if (zoneNumber() > 0) ShowSelectedZone(0);
    LOClearPumpsCommand_Click();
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
