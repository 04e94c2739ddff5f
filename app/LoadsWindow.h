// The loads-window interface: what the design windows and the main window reach on the two
// loads windows (average block loads and zone manager), which implement it.
//
// A zone index outside 0 to zoneNumber() - 1 raises run-time error 9.
#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>

class QAbstractButton;
class QCheckBox;
class Zone;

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
};
