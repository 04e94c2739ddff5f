/*
 * Runs the file dialogs of a loads window and carries zones between disk and the window's panel.
 * Saving goes from a proposed name through the dialog and the caller's veto to the writer. Opening
 * reads into a separate structure before the panel is touched, then sets buttons, pump lists, zone
 * list and edit state in a fixed order. Importing passes the chosen export to the import engine
 * together with the first selected zone and the shared monthly buffers. Run-time errors from
 * reading or writing become messages, except while a design is being reopened.
 */
#include "loads/ModLoadsIO.h"

#include <QListWidget>

#include "shell/LoadsWindow.h"
#include "loads/LoadProgramImport.h"
#include "loads/LoadsFileMessage.h"
#include "loads/LoadsPanel.h"
#include "loads/PanelControls.h"
#include "loads/ZoneListOperations.h"
#include "loads/ZonesAsFiled.h"
#include "loads/modLoads.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"

namespace ModLoadsIO {

namespace {

using modLoads::FormOf;
using modLoads::ResourceText;

QString PathQText(const std::filesystem::path& path) {
    return QString::fromStdString(platform::PathText(path));
}

// Goes through UTF-8 as char8_t, so the path constructor decodes the bytes as UTF-8 on any
// platform. A plain char string would be read in the native narrow encoding, which can garble
// names with accents.
std::filesystem::path ChosenPath(const QString& chosen) {
    const QByteArray utf8 = chosen.toUtf8();
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// Only fills in the request; the caller picks the open or save dialog and passes the matching
// flag.
platform::FileDialogRequest ZoneFileDialog(const WorkingZoneFile& working,
                                           const std::string& fileName, bool save) {
    platform::FileDialogRequest request;
    request.filter = QString::fromLatin1(kZoneFileFilter);
    request.filterIndex = kZoneFileFilterIndex;
    request.initialDirectory = PathQText(ZoneDialogFolder(working));
    request.fileName = QString::fromStdString(fileName);
    request.save = save;
    return request;
}

// After a save or read: the file has no unsaved changes and the box names it.
void FinishBookkeeping(LoadsWindow& window) {
    const QWidget& form = FormOf(window);
    // The working file must already be settled when this runs, because its name is copied into the
    // box below.
    WorkingZoneFile& working = window.loadsPanel().zones().workingFile;
    working.workingFileCheck = true;
    modLoads::SetControlText(modLoads::ControlNamed(form, "LOWorkingZoneText"),
                             QString::fromStdString(working.workingZoneFile));
}

// The buttons that a read enables for the zones it brought.
void EnableForReadZones(LoadsWindow& window) {
    const QWidget& form = FormOf(window);
    // The form's name decides which buttons are touched: this group belongs to the zone manager,
    // while the clear button further down is enabled on either kind of form.
    if (modLoads::LoadsFormNamed(window.Name().toStdString()) ==
        modLoads::LoadsForm::frmZoneManage) {
        for (const char* name : {"LORemoveCommand", "LOCopyCommand", "LORenumberCommand",
                                 "LOPrintCommand", "LOImportCommand", "LOAutoSelectAllCommand",
                                 "LOUpdatePumpsCommand", "LOSummaryCommand"}) {
            modLoads::SetEnabled(form, name, true);
        }
        modLoads::SetVisible(form, "LOSummaryPicture", false);
    }
    modLoads::SetEnabled(form, "LOClearCommand", true);
}

// A file without zones leaves nothing for the zone buttons to act on.
void DisableForNoZones(LoadsWindow& window) {
    const QWidget& form = FormOf(window);
    const bool zoneManager =
        modLoads::LoadsFormNamed(window.Name().toStdString()) == modLoads::LoadsForm::frmZoneManage;
    if (zoneManager) {
        for (const char* name :
             {"LORemoveCommand", "LOCopyCommand", "LORenumberCommand", "LOAutoSelectAllCommand",
              "LOUpdatePumpsCommand", "LOSummaryCommand"}) {
            modLoads::SetEnabled(form, name, false);
        }
    }
    for (const char* name : {"LOClearCommand", "LOPrintCommand", "LOImportCommand"}) {
        modLoads::SetEnabled(form, name, false);
    }
    modLoads::SetVisible(form, "LOZoneFrame", false);
}

// The zone of the lowest selected entry of LOZoneList; nullptr when none is selected.
Zone* FirstSelectedZone(LoadsWindow& window) {
    const QListWidget& list = modLoads::ZoneListBox(FormOf(window));
    std::vector<Zone>& zones = window.loadsPanel().zones().ZoneList;
    // List rows and zones are paired by position, so the loop stops at the shorter of the two. The
    // pointer returned leads into ZoneList itself and is good only until that vector is resized or
    // replaced.
    for (int row = 0; row < list.count() && row < static_cast<int>(zones.size()); ++row) {
        if (list.item(row)->isSelected()) return &zones[static_cast<std::size_t>(row)];
    }
    return nullptr;
}

}  // namespace

bool SaveZoneSet(modLoads::ZoneSet& set, const std::string& projectFileName, QWidget* parent,
                 const std::function<bool(const std::filesystem::path&)>& mayWrite) {
    modLoads::ZonePanel& zones = set.zones;
    // Checked before the dialog, so an empty set asks the user nothing.
    if (zones.zoneNumber() == 0) return false;
    const std::string proposed =
        ProposedSaveName(zones.workingFile, projectFileName, ResourceText(kUntitledText));
    const platform::FileDialogResult chosen =
        platform::GetSaveFileName(ZoneFileDialog(zones.workingFile, proposed, true), parent);
    if (!chosen) return false;

    const std::filesystem::path path = ChosenPath(*chosen);
    // An empty mayWrite means no veto. A refusal returns without a message from here, so the
    // callback has to tell the user whatever needs telling.
    if (mayWrite && !mayWrite(path)) return false;
    try {
        WriteZoneFile(path, zones.ZoneList, set.conditions);
    } catch (const runtime::RunTimeError& error) {
        modLoads::ShowMessage(LoadsFileErrorMessage(error), parent);
        return false;
    }
    // Reached only after a successful write; a failed one leaves the old working file and the
    // unsaved flag as they were.
    zones.workingFile = LocateZoneFile(path);
    set.unsaved = false;
    return true;
}

bool OpenZoneFile(LoadsWindow& window) {
    modLoads::LoadsPanel& panel = window.loadsPanel();
    const bool openCall = window.openCall();
    std::filesystem::path path;
    if (openCall) {
        // The path comes from the design's stored working file, which is why that record is not
        // replaced further down in this case.
        path = StoredZoneFilePath(panel.zones().workingFile);
    } else {
        const platform::FileDialogResult chosen = platform::GetOpenFileName(
            ZoneFileDialog(panel.zones().workingFile, ProposedOpenName(panel.zones().workingFile),
                           false),
            &FormOf(window));
        if (!chosen) return false;
        path = ChosenPath(*chosen);
    }

    // The file is read into a local first. If reading throws, the panel still holds its former
    // zones and conditions.
    ZoneFileContents contents;
    try {
        contents = ReadZoneFile(path, DefaultActiveSeries(panel.catalogue),
                                modLoads::LoadsFormNamed(window.Name().toStdString()));
    } catch (const runtime::RunTimeError& error) {
        if (openCall) throw;  // the design being opened reports it
        modLoads::ShowMessage(LoadsFileErrorMessage(error), &FormOf(window));
        return false;
    }

    // Both facts are noted before the contents are moved into the panel, since a moved-from vector
    // says nothing reliable about what it held. The second is needed at the very end, after the
    // edit state has been reset; marking the zones edited any earlier would be undone by that
    // reset.
    const bool hasZones = !contents.zones.empty();
    const bool valuesReplaced = contents.valuesReplaced;
    panel.conditions() = std::move(contents.conditions);
    const modLoads::ListOutcome outcome =
        modLoads::TakeZonesFromFile(panel.zones(), std::move(contents.zones), ResourceText);
    if (hasZones) {
        EnableForReadZones(window);
    } else {
        DisableForNoZones(window);
    }
    window.InitializeHeatPumpLists();
    if (modLoads::LoadsFormNamed(window.Name().toStdString()) ==
        modLoads::LoadsForm::frmZoneManage) {
        window.SetHeatPumpTabbedPaneSwitchVariables();
    } else {
        window.SetLoadsTabbedPaneSwitchVariables();
    }
    // Must precede FinishBookkeeping, which shows the name recorded here.
    if (!openCall) panel.zones().workingFile = LocateZoneFile(path);
    modLoads::ApplyListOutcome(window, outcome);
    FinishBookkeeping(window);
    // Zones read are no change of anyone's: no zones taken before carry them.
    window.setZonesEdit({false, NextZonesEdit()});
    modLoads::TakeAsRead(*panel.shown);
    // Values that the boxes' rules replaced are the window's, not the file's: saving keeps them.
    if (valuesReplaced) window.MarkZonesEdited();
    return true;
}

bool ImportLoadProgramFile(LoadsWindow& window) {
    platform::FileDialogRequest request;
    request.filter = QString::fromLatin1(kLoadProgramFilter);
    request.filterIndex = 1;
    request.initialDirectory = PathQText(platform::ProgramPath("\\zones"));
    const platform::FileDialogResult chosen = platform::GetOpenFileName(request, &FormOf(window));
    if (!chosen) return false;

    const std::filesystem::path path = ChosenPath(*chosen);
    // Passed beside the selected zone because a null zone alone cannot tell an empty list from a
    // list with nothing selected.
    const bool hasZones = window.loadsPanel().zones().zoneNumber() > 0;
    const LoadProgramImport result =
        ImportLoadProgramFile(path, hasZones, FirstSelectedZone(window), MonthlyBuffers());
    // The message is shown whether or not the import succeeded; the flag on the next line alone
    // decides if the window goes on.
    if (result.message) modLoads::ShowMessage(*result.message, &FormOf(window));
    if (!result.imported) return false;
    // The window gets the file name without its folder.
    window.Import1_Click(PathQText(path.filename()), result.fileType);
    window.MarkZonesEdited();
    return true;
}

}  // namespace ModLoadsIO
