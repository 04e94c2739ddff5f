// What the three design windows (borehole, horizontal, surface water) share: their place in the
// main window's registry, the binding to their design file, the link to a loads window, the
// save prompt of their close step and the two files they write.
//
// A write that fails is reported by the program's error policy (file not found, input past end
// and out of memory warn; other errors end the save quietly) and leaves the old file in place.
// The design's copy of the linked zones raises run-time error 9 for an index outside it.
#pragma once

#include <QPointer>
#include <vector>

#include "app/ChildWindow.h"
#include "app/DesignKind.h"
#include "app/DocumentWindow.h"
#include "calc/CalculationWindow.h"
#include "design/ProjectInformation.h"
#include "loads/Zone.h"
#include "platform/Dialogs.h"

class DesignWindow : public ChildWindow, public DocumentWindow, public CalculationWindow {
    Q_OBJECT

public:
    DesignWindow(Korvane& main, DesignKind kind);

    DesignKind designKind() const { return kind_; }

    int16_t counter() const override { return counter_; }
    void setCounter(int16_t value) override { counter_ = value; }
    int16_t myID() const override { return myID_; }
    void setMyID(int16_t value) override { myID_ = value; }
    QCheckBox* MetricCheck() const override { return ChildWindow::MetricCheck(); }
    bool settingUnits() const override { return settingUnits_; }
    void setSettingUnits(bool value) override { settingUnits_ = value; }

    const std::filesystem::path& directoryName() const override { return directoryName_; }
    void setDirectoryName(std::filesystem::path value) override {
        directoryName_ = std::move(value);
    }
    const QString& FileName() const override { return FileName_; }
    void setFileName(const QString& value) override { FileName_ = value; }
    bool currentFileCheck() const override { return currentFileCheck_; }
    void setCurrentFileCheck(bool value) override { currentFileCheck_ = value; }
    QString Caption() const override { return ChildWindow::Caption(); }
    void setCaption(const QString& value) override { ChildWindow::setCaption(value); }

    const QString& linkType() const override { return linkType_; }
    void setLinkType(const QString& value) override { linkType_ = value; }
    LoadsWindow* LoadsHome() const override;
    void setLoadsHome(LoadsWindow* value) override;

    int16_t zoneNumber() const override;
    const Zone& ZoneList(int zone) const override;
    // The copy of the zones: entries 0 to n after ReDimZoneList(n), all empty (no pump), while
    // zoneNumber counts the zones in use; zoneCount numbers the zones the copy took.
    void setZoneNumber(int16_t value) { zoneNumber_ = value; }
    Zone& zoneAt(int zone);
    void ReDimZoneList(int16_t n);
    // Whether the copy holds each of the zoneNumber zones: a design opened without its zones
    // counts zones it does not hold.
    bool holdsZones() const;
    int16_t zoneCount() const { return zoneCount_; }
    void setZoneCount(int16_t value) { zoneCount_ = value; }

    // The zone file taken over from the loads window when its zones were saved for the design.
    const std::filesystem::path& workingZoneDirectory() const { return workingZoneDirectory_; }
    const QString& workingZoneFile() const { return workingZoneFile_; }
    bool workingFileCheck() const { return workingFileCheck_; }
    void setWorkingZoneDirectory(std::filesystem::path value) {
        workingZoneDirectory_ = std::move(value);
    }
    void setWorkingZoneFile(const QString& value) { workingZoneFile_ = value; }
    void setWorkingFileCheck(bool value) { workingFileCheck_ = value; }
    // The heat-pump series of the zones: manufacturer name directly followed by series name.
    const QString& activeSeries() const { return activeSeries_; }
    void setActiveSeries(const QString& value) { activeSeries_ = value; }
    // True when the zone-file save that checkZoneFile started did not take place.
    bool zoneSaveCancelled() const { return zoneSaveCancelled_; }

    // The project information; the information page edits it and the transfers copy it into
    // the loads window.
    const ProjectInformation& projectInformation() const { return projectInformation_; }
    void setProjectInformation(const ProjectInformation& value) { projectInformation_ = value; }
    QString projectName() const override;
    QString designerName() const override;
    QString clientName() const override;
    QString addressLine1() const override;
    QString addressLine2() const override;
    QString city() const override;
    QString state() const override;
    QString zip() const override;
    QString country() const override;
    QString phone() const override;
    QString fax() const override;
    QString email() const override;
    QDate currentDate() const override;
    QDate projectStartDate() const override;

    // The calculation library's view of the window.
    int MetricCheckValue() const override;
    void setCACondenserCapacityUpDownMin(double minimum) override;

    // The loads transfers of the link; a window kind without them takes and pushes nothing.
    virtual void TransferLoadsVariablesIn() {}
    virtual void TransferLoadsVariablesOut() {}
    // The open design window of a link id (registry index, + 50 surface water, + 100
    // horizontal); nullptr when none is open under it.
    static DesignWindow* OfLinkId(const Korvane& main, int16_t linkId);

    int16_t checkZoneFile() override;
    void saveZAVFile(const std::filesystem::path& path) override;
    void saveINIFile() override;
    void Print_Click() override;

    void Form_Load() override;
    void Form_Activate() override;

protected:
    void Form_Unload(bool& cancel) override;
    // The close step's question (text 1202, the file name or caption, text 1203): Yes saves
    // through File Save. True when the window may close; Cancel, and a save that did not
    // happen, keep it open with Save and Save As enabled.
    bool AskToSaveBeforeClosing(platform::Answer& answer);
    // Out of the registry: its flag, its file entry and one window fewer.
    void Deregister();
    // With no child window left, Save, Save As and toolbar buttons 3 and 4 go off.
    void DisableSavingWhenLastWindow();

private:
    DesignKind kind_;
    int16_t counter_ = 0;
    int16_t myID_ = 0;
    bool settingUnits_ = false;
    std::filesystem::path directoryName_;
    QString FileName_;
    bool currentFileCheck_ = false;
    QString linkType_;
    QPointer<QWidget> LoadsHome_;
    std::vector<Zone> zones_;
    int16_t zoneNumber_ = 0;
    int16_t zoneCount_ = 0;
    std::filesystem::path workingZoneDirectory_;
    QString workingZoneFile_;
    bool workingFileCheck_ = false;
    QString activeSeries_;
    bool zoneSaveCancelled_ = false;
    ProjectInformation projectInformation_ = NewProjectInformation();
};
