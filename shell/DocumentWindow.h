// The document-window interface: what the main window, the link machinery, the finance import
// and the project reports reach on the three design windows (borehole, horizontal and surface
// water), which implement it.
//
// Registry index, link id, file binding and unit box are plain state the main window reads and
// writes; the methods run the window's own steps. A zone index outside 0 to zoneNumber() - 1
// raises run-time error 9.
#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>

#include "shell/ProjectInformation.h"
#include "runtime/RunTimeError.h"

class LoadsWindow;
class QCheckBox;
class Zone;

class DocumentWindow {
public:
    virtual ~DocumentWindow() = default;

    // The window's registry index 1-50 within its kind; set by the main window right after
    // creating the window.
    virtual int16_t counter() const = 0;
    virtual void setCounter(int16_t value) = 0;

    // The link id: the registry index, + 50 for surface water, + 100 for horizontal. Set last
    // by the main window, 0 until then.
    virtual int16_t myID() const = 0;
    virtual void setMyID(int16_t value) = 0;

    // The hidden unit box, checked = metric; setting a new value runs the unit switch.
    virtual QCheckBox* MetricCheck() const = 0;
    // True while code fills the window's controls; its change handlers then return at once.
    virtual bool settingUnits() const = 0;
    virtual void setSettingUnits(bool value) = 0;

    // The folder of the design's file, where its file dialogs start.
    virtual const std::filesystem::path& directoryName() const = 0;
    virtual void setDirectoryName(std::filesystem::path value) = 0;
    // The design file's name without its folder; empty for a new design.
    virtual const QString& FileName() const = 0;
    virtual void setFileName(const QString& value) = 0;
    // True once the window is bound to a file.
    virtual bool currentFileCheck() const = 0;
    virtual void setCurrentFileCheck(bool value) = 0;
    virtual QString Caption() const = 0;
    virtual void setCaption(const QString& value) = 0;

    // Empty when not linked, else the loads window's form name ("frmZoneManage", "frmAvgBlock").
    virtual const QString& linkType() const = 0;
    virtual void setLinkType(const QString& value) = 0;
    // The linked loads window; nullptr when not linked or when that window has closed.
    virtual LoadsWindow* LoadsHome() const = 0;
    virtual void setLoadsHome(LoadsWindow* value) = 0;

    // The window's copy of the loads.
    virtual int16_t zoneNumber() const = 0;
    virtual const Zone& ZoneList(int zone) const = 0;

    // Asks whether to save the linked loads window's unsaved zones first: 2 Cancel, 6 Yes,
    // 7 No (also when nothing is unsaved).
    virtual int16_t checkZoneFile() = 0;
    // Writes the design file at `path`, and the kind's defaults file in the program folder.
    virtual void saveZAVFile(const std::filesystem::path& path) = 0;
    virtual void saveINIFile() = 0;
    // Builds and previews the project report chosen in the main window's PrintOption.
    virtual void Print_Click() = 0;
    // The activation step; the view switches run it again to lay the window out anew.
    virtual void Form_Activate() = 0;

    // What the finance import reads, in English units. A window that lacks one raises run-time
    // error 438, as a call by name to a missing member did; the import then ends quietly.
    // The prediction time, years.
    virtual double numberOfYears() const { runtime::Raise(runtime::kMemberNotFound); }
    // System COP of a mode (0 cooling, 1 heating) from the last calculation.
    virtual double seasonalCOP(int) const { runtime::Raise(runtime::kMemberNotFound); }
    // Extra power, kW: 0 circulation pump input power, 1 its power, 2 additional power, 3-6 the
    // cooling tower pump's and fan's input power and power.
    virtual double extraKW(int) const { runtime::Raise(runtime::kMemberNotFound); }
    virtual double pumpMotorEfficiency() const { runtime::Raise(runtime::kMemberNotFound); }  // %
    // Hybrid results: cooling tower and boiler capacity (kBtu/h), tower hours per year.
    virtual double condenserCapacity2() const { runtime::Raise(runtime::kMemberNotFound); }
    virtual double boilerCapacity2() const { runtime::Raise(runtime::kMemberNotFound); }
    virtual double coolingTowerHours2() const { runtime::Raise(runtime::kMemberNotFound); }

    // The project information: names, address, contacts, comments and the two dates.
    virtual const ProjectInformation& projectInformation() const {
        runtime::Raise(runtime::kMemberNotFound);
    }
};
