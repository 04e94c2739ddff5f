// The zone file commands both loads windows share: their buttons, Open, the save prompts, the
// hand-over to the linked design and the close step.
#include <QAbstractButton>
#include <QLineEdit>

#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "loads/LoadsWindowBase.h"
#include "loads/ModLoadsIO.h"
#include "loads/modLoads.h"
#include "platform/Dialogs.h"
#include "platform/TrappedConnection.h"

namespace {

constexpr int16_t kCancelled = -1;
constexpr int16_t kCancel = 2;
constexpr int16_t kYes = 6;
constexpr int16_t kNo = 7;
constexpr int kSaveZonesFirstText = 1206;  // "Would you like to save the modified zone file first?"
constexpr int kNotSavedText = 1207;        // "Project file not saved."

}  // namespace

void LoadsWindowBase::connectFileCommands() {
    connectCommands({
        {"LOOpenCommand", [this] { LOOpenCommand_Click(); }},
        {"LOSaveCommand", [this] { LOSaveCommand_Click(); }},
        {"LOImportCommand", [this] { LOImportCommand_Click(); }},
        {"LOPrintCommand", [this] { LOPrintCommand_Click(); }},
    });
    // The box only shows the working file: typing into it puts the name back at once.
    QLineEdit& working = box("LOWorkingZoneText");
    platform::ConnectTrapped(&working, &QLineEdit::textEdited, this, [this, &working] {
        writeBox(working, QString::fromStdString(panel().zones.workingFile.workingZoneFile));
    });
}

void LoadsWindowBase::LOOpenCommand_Click() {
    if (CheckForSave() == kCancelled) return;
    // The dialog starts in the working folder and proposes the working file.
    const ModLoadsIO::WorkingZoneFile working = panel().zones.workingFile;
    LOOpenZoneFile(working.workingFileCheck, working.workingZoneDirectory, working.workingZoneFile);
}

int16_t LoadsWindowBase::CheckForSave() {
    // A new command of the user's: a save cancelled before it is no answer to its question.
    korvane().registry().setSaveCancelled(false);
    // Zones a linked design holds are asked about by its rule and with its note; others by
    // the Save button. Yes followed by a save that did not happen counts as Cancel: nothing
    // is lost.
    const bool kept = korvane().links().ShowsLinkedDesignsZones(*this)
                          ? korvane().links().KeepsShownDesignsZones(*this)
                          : modLoads::PromptSaveZoneFile(*this);
    return kept ? kCancelled : 0;
}

void LoadsWindowBase::clearZonesAfterPrompt() {
    if (CheckForSave() != kCancelled) modLoads::ClearZones(*this);
}

int16_t LoadsWindowBase::checkZoneFile() {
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

void LoadsWindowBase::TransferCall(int16_t id) {
    if (designLinkID() == id) return;
    // The design that last took this window's zones takes them again, so that changes made
    // here reach it before design `id` pushes its own copy in.
    korvane().links().TransferCall(designLinkID());
}

bool LoadsWindowBase::SaveZoneFile() { return ModLoadsIO::SaveZoneFile(*this); }

void LoadsWindowBase::ZonesFiled(bool written) {
    // Keys typed in a design box before are filed now: leaving the box changes nothing more.
    designBoxTyped_ = false;
    modLoads::ZonePanel& zones = loadsPanel().zones;
    zones.asFiled.file = ModLoadsIO::StoredZoneFilePath(zones.workingFile);
    zones.asFiled.stamp = ModLoadsIO::FileStamp(zones.asFiled.file);
    if (written) korvane().registry().setZoneFileWritten(zones.asFiled.file, zones.asFiled.stamp);
    korvane().links().ZonesFiled(*this);
}

void LoadsWindowBase::Form_Unload(bool& cancel) {
    bool cancelled = false;
    handle([&] {
        // The linked designs' zones are theirs to ask about; the window's own question is
        // for zones no linked design holds.
        cancelled = !korvane().links().ReleaseLinkedDesigns(*this) ||
                    (!korvane().links().ShowsLinkedDesignsZones(*this) &&
                     modLoads::PromptSaveZoneFile(*this));
    });
    if (cancelled) {
        cancel = true;
        return;
    }
    clearWindowExists();
    // Unlink breaks every link to this window, whose flag is now clear.
    unregister();
}
