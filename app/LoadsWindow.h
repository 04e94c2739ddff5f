// The loads-window interface: what the design windows and the main window reach on the two
// loads windows (average block loads and zone manager), which implement it.
//
// A zone index outside 0 to zoneNumber() - 1 raises run-time error 9. The members that only
// the loads procedures (modLoads, ModLoadsIO) reach raise run-time error 438 on a window that
// does not provide them, as a call by name to a missing member did.
#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>

#include "runtime/RunTimeError.h"

class QAbstractButton;
class QCheckBox;
class Zone;
namespace modLoads {
struct LoadsPanel;
}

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

    // The zone-file save button: enabled while the zones have unsaved changes.
    virtual QAbstractButton* LOSaveCommand() const = 0;
    virtual void LOSaveCommand_Click() = 0;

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
};
