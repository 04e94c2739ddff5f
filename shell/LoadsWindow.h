// The loads-window interface: what the design windows and the main window reach on the two
// loads windows (average block loads and zone manager), which implement it.
//
// A zone index outside 0 to zoneNumber() - 1 raises run-time error 9. The members that only
// the loads procedures (modLoads, ModLoadsIO) reach raise run-time error 438 on a window that
// does not provide them, as a call by name to a missing member did.
#pragma once

#include <QAbstractButton>
#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "runtime/RunTimeError.h"

class DocumentWindow;
class QAbstractButton;
class QCheckBox;
class Zone;
namespace modLoads {
struct LoadsPanel;
struct ZoneSet;
class ZoneUnitRater;
}

// The project information of the design a loads window feeds: the design windows write it in
// when loads move, the link clean-up resets it, the zone reports print it.
struct LoadsProjectInformation {
    QString projectName;
    QString designerName;
    QString clientName;
    QString addressLine1;
    QString addressLine2;
    QString city;
    QString state;
    QString zip;
    QString country;
    QString phone;
    QString fax;
    QString email;
    QString comments;
    QDate currentDate;
    QDate projectStartDate;
};

class LoadsWindow {
public:
    virtual ~LoadsWindow() = default;

    // The form name: "frmAvgBlock" or "frmZoneManage".
    virtual QString Name() const = 0;

    // The zones the window holds.
    virtual int16_t zoneNumber() const = 0;
    virtual const Zone& ZoneList(int zone) const = 0;

    // The link id of the design window whose loads the window shows (0 for none).
    virtual int16_t designLinkID() const = 0;
    virtual void setDesignLinkID(int16_t value) = 0;

    // The design window the window is linked to: the loads caption names it and follows its
    // caption, and its next activation takes the window's loads. Every link records it and the
    // clean-up after a design leaves clears it (nullptr, the plain title). Known by identity, as
    // two designs can bear the same caption; the zones may still be those of designLinkID.
    virtual DocumentWindow* linkedDesign() const { runtime::Raise(runtime::kMemberNotFound); }
    virtual void setLinkedDesign(DocumentWindow*) { runtime::Raise(runtime::kMemberNotFound); }

    // The zone-file save button: enabled while the zones have unsaved changes.
    virtual QAbstractButton* LOSaveCommand() const = 0;
    virtual void LOSaveCommand_Click() = 0;
    // What the user changed of the zones shown: the Save button's state, and a number that
    // each change of the user's renews, so that zones taken from the window carry the changes
    // they hold. The linked designs take it with the zones and give it back with them.
    struct ZonesEdit {
        bool unsaved = false;
        int64_t edit = 0;

        bool operator==(const ZonesEdit&) const = default;
    };
    virtual ZonesEdit zonesEdit() const { return {LOSaveCommand()->isEnabled(), 0}; }
    virtual void setZonesEdit(const ZonesEdit& edit) { LOSaveCommand()->setEnabled(edit.unsaved); }
    // A change of the user's to the zones shown: the Save button comes on, with a new number.
    virtual void MarkZonesEdited() { LOSaveCommand()->setEnabled(true); }
    // What the save button does: the zones written to the zone file the save dialog chooses,
    // after the window's own checks. False where nothing was written.
    virtual bool SaveZoneFile() { runtime::Raise(runtime::kMemberNotFound); }
    // The same save of any zone set (a design's that the window does not show), named after
    // `projectFileName` where it has no file.
    virtual bool SaveZoneSet(modLoads::ZoneSet&, const QString& /*projectFileName*/) {
        runtime::Raise(runtime::kMemberNotFound);
    }
    // Shows a new set of the window's own, empty: a design that showed its set there left.
    virtual void ShowNewZoneSet() { runtime::Raise(runtime::kMemberNotFound); }
    // After the window read its zones from their file (`written` false) or wrote them there:
    // the set shown is filed.
    virtual void ZonesFiled(bool /*written*/) {}
    // Before a step that files, compares or hands over the set shown: a box typed in and not
    // left keeps what its own rule keeps, as if the user left it now, the focus staying there.
    virtual void CommitBoxInUse() {}

    // The zone file the window works on.
    virtual const std::filesystem::path& workingZoneDirectory() const = 0;
    virtual const QString& workingZoneFile() const = 0;
    virtual bool workingFileCheck() const = 0;

    // Heat-pump series found in the catalogue index when the window loaded; 0 without one.
    virtual int16_t zavTotalSeriesCount() const = 0;

    // The hidden unit box, checked = metric; setting a new value runs the unit switch.
    virtual QCheckBox* MetricCheck() const = 0;

    // What the loads procedures keep in the window: zones, working zone file, catalogue copy,
    // design conditions.
    virtual modLoads::LoadsPanel& loadsPanel() { runtime::Raise(runtime::kMemberNotFound); }
    // True while code fills the window's controls; the Change handlers then store nothing.
    virtual bool settingUnits() const { runtime::Raise(runtime::kMemberNotFound); }
    virtual void setSettingUnits(bool) { runtime::Raise(runtime::kMemberNotFound); }
    // The project (design) file name, from which a zone-file name is proposed.
    virtual QString FileName() const { runtime::Raise(runtime::kMemberNotFound); }

    // Window steps the loads procedures run: the flow and design-temperature captions and
    // values, the catalogue lists, and the unit captions of the loads panel (average block
    // loads window) or of the heat-pump tab (zone manager).
    virtual void SetFluidsTabbedPaneVariables() { runtime::Raise(runtime::kMemberNotFound); }
    virtual void SetFluidsTabbedPaneSwitchVariables() { runtime::Raise(runtime::kMemberNotFound); }
    virtual void InitializeHeatPumpLists() { runtime::Raise(runtime::kMemberNotFound); }
    virtual void SetLoadsTabbedPaneSwitchVariables() { runtime::Raise(runtime::kMemberNotFound); }
    virtual void SetHeatPumpTabbedPaneSwitchVariables() {
        runtime::Raise(runtime::kMemberNotFound);
    }

    // The main window as the loads procedures see it: File Open reopening a design's zone file,
    // a cancelled or refused save, the Residential view, and the hand-off of an imported file
    // to the monthly loads importer.
    virtual bool openCall() const { runtime::Raise(runtime::kMemberNotFound); }
    virtual bool saveCancelled() const { runtime::Raise(runtime::kMemberNotFound); }
    virtual bool ResidentialView() const { runtime::Raise(runtime::kMemberNotFound); }
    virtual void Import1_Click(const QString&, int16_t) {
        runtime::Raise(runtime::kMemberNotFound);
    }

    // What the design windows and the link commands run on the loads window they feed from.
    // The project file name, written by a design that pushes its loads.
    virtual void setFileName(const QString&) { runtime::Raise(runtime::kMemberNotFound); }
    virtual LoadsProjectInformation& projectInformation() {
        runtime::Raise(runtime::kMemberNotFound);
    }
    // Design conditions, file names and project information back to their defaults.
    virtual void InitializeVariables() { runtime::Raise(runtime::kMemberNotFound); }
    // The unit switch after the unit box (checked = metric).
    virtual void MetricCheck_Click() { runtime::Raise(runtime::kMemberNotFound); }
    // Opens the zone file `file` in `folder` (relative to the program folder, or absolute);
    // with `flag` set the open dialog proposes it, and while File Open reopens a design it is
    // read without a dialog.
    virtual void LOOpenZoneFile(bool, const std::filesystem::path&, const std::string&) {
        runtime::Raise(runtime::kMemberNotFound);
    }
    // Asks whether to save unsaved zones first: 2 Cancel, 6 Yes, 7 No or nothing to save.
    virtual int16_t checkZoneFile() { runtime::Raise(runtime::kMemberNotFound); }
    // Rates the zones' catalogue pumps again at the current design conditions.
    virtual void LOUpdatePumpsCommand_Click() { runtime::Raise(runtime::kMemberNotFound); }
    // What rates the zones' catalogue units at other entering temperatures, quietly and
    // without choosing a model or a count, by this window's rule and at its design loop flow,
    // for a design that rates its copies of the zones at trial inlets.
    virtual std::shared_ptr<const modLoads::ZoneUnitRater> UnitRater() {
        runtime::Raise(runtime::kMemberNotFound);
    }
    // Rates the zones' catalogue units at `inletTemp` (deg F per mode) as UnitRater does; a
    // unit that cannot be rated there keeps its rating. The window's design entering
    // temperatures stay as they are: `inletTemp` is a design's result.
    virtual void RateUnitsAt(const std::array<double, 2>& /*inletTemp*/) {
        runtime::Raise(runtime::kMemberNotFound);
    }
    // What puts back the window's notes on its zones' units (those it rates again as their
    // loads come), by the zones' places, for a caller that puts back the zones it changed; to
    // run after them.
    virtual std::function<void()> KeepUnitNotes() {
        runtime::Raise(runtime::kMemberNotFound);
    }
    // Opens and closes the heat-pump selection frame.
    virtual void LOSelectCommand_Click() { runtime::Raise(runtime::kMemberNotFound); }
    virtual void LOCancelCommand_Click() { runtime::Raise(runtime::kMemberNotFound); }
};
