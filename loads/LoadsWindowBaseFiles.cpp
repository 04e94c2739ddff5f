// The zone file commands both loads windows share: their buttons, Open, the save prompts, the
// hand-over to the linked design and the close step.
#include <QAbstractButton>
#include <QLineEdit>
#include <optional>
#include <string>
#include <utility>

#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "loads/LoadsWindowBase.h"
#include "loads/ModLoadsIO.h"
#include "loads/ZoneFile.h"
#include "loads/ZoneSet.h"
#include "loads/modLoads.h"
#include "platform/Dialogs.h"
#include "platform/TextWhenLeft.h"
#include "platform/TrappedConnection.h"

namespace {

constexpr int16_t kCancelled = -1;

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
        writeBox(working, QString::fromStdString(panel().zones().workingFile.workingZoneFile));
    });
}

void LoadsWindowBase::LOOpenCommand_Click() {
    if (CheckForSave() == kCancelled) return;
    // The dialog starts in the working folder and proposes the working file.
    const ModLoadsIO::WorkingZoneFile working = panel().zones().workingFile;
    LOOpenZoneFile(working.workingFileCheck, working.workingZoneDirectory, working.workingZoneFile);
}

int16_t LoadsWindowBase::CheckForSave() {
    // A new command of the user's: a save cancelled before it is no answer to its question.
    korvane().registry().setSaveCancelled(false);
    // Yes followed by a save that did not happen counts as Cancel: nothing is lost.
    const bool kept = korvane().links().KeepsZoneSet(*panel_.shown, FileName(), this, this);
    return kept ? kCancelled : 0;
}

void LoadsWindowBase::clearZonesAfterPrompt() {
    if (CheckForSave() != kCancelled) modLoads::ClearZones(*this);
}

int16_t LoadsWindowBase::checkZoneFile() {
    bool notSaved = false;
    return korvane().links().CheckZoneSet(*panel_.shown, FileName(), this, this, notSaved);
}

bool LoadsWindowBase::SaveZoneFile() { return SaveZoneSet(*panel_.shown, FileName()); }

bool LoadsWindowBase::SaveZoneSet(modLoads::ZoneSet& set, const QString& projectFileName) {
    korvane().links().CommitBoxesInUse();
    const bool shown = &set == panel_.shown.get();
    const bool written = ModLoadsIO::SaveZoneSet(
        set, projectFileName.toStdString(), this,
        [this](const std::filesystem::path& path) { return zoneFileMayBeWritten(path); });
    if (!written) return false;
    // Keys typed in a box before are filed now: leaving the box changes nothing more.
    if (shown) fileTyping();
    korvane().links().ZoneSetFiled(set, true);
    return true;
}

void LoadsWindowBase::ZonesFiled(bool written) {
    // What was typed before went with the set the file replaced or took.
    fileTyping();
    korvane().links().ZoneSetFiled(*panel_.shown, written);
    // The conditions read are the design's now: its boxes show them, one typed in included.
    if (!written) korvane().links().ZoneConditionsChanged(*this);
}

void LoadsWindowBase::CommitBoxInUse() {
    // Code filling the boxes holds no typing of the user's.
    if (settingUnits()) return;
    platform::LeaveTypingInPlace(*this, [this](QWidget& control) {
        const auto found = leaveHandlers_.find(&control);
        if (found != leaveHandlers_.end()) handle(found->second);
    });
}

void LoadsWindowBase::fileTyping() {
    designBoxTypedFor_.reset();
    platform::TypingFiled(*this);
}

void LoadsWindowBase::ShowNewZoneSet() {
    const FillingControls filling(*this);
    // Nothing the user typed for the set given up and never filed reaches another set: the
    // window keeps the conditions its file holds, or a new window's where it has none, and
    // shows them, so that a set started here is seen to start from them.
    std::optional<ModLoadsIO::ZoneDesignConditions> filed =
        modLoads::FiledConditions(*panel_.shown, ModLoadsIO::DefaultActiveSeries(panel_.catalogue),
                                  modLoads::LoadsFormNamed(Name().toStdString()));
    // No design's and none the user started: a key typed there would be kept for no one.
    auto leftBehind = std::make_shared<modLoads::ZoneSet>();
    leftBehind->leftBehind = true;
    modLoads::ShowZoneSet(*this, leftBehind);
    InitializeVariables();
    if (filed) panel_.conditions() = std::move(*filed);
    // The series kept too, on the window's lists.
    InitializeHeatPumpLists();
    SetFluidsTabbedPaneVariables();
    showInUnits();
    modLoads::ShowFiling(*this);
}

void LoadsWindowBase::Form_Unload(bool& cancel) {
    bool cancelled = false;
    handle([&] {
        cancelled = !korvane().links().ReleaseLinkedDesigns(*this);
    });
    if (cancelled) {
        cancel = true;
        return;
    }
    clearWindowExists();
    // Unlink breaks every link to this window, whose flag is now clear.
    unregister();
}
