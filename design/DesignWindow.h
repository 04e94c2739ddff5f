// What the three design windows (borehole, horizontal, surface water) share: their place in the
// main window's registry, the binding to their design file, the link to a loads window, the
// save prompt of their close step and the two files they write.
//
// A write that fails is reported by the program's error policy (file not found, input past end
// and out of memory warn; other errors end the save quietly) and leaves the old file in place.
#pragma once

#include <QPointer>
#include <vector>

#include "app/ChildWindow.h"
#include "app/DesignKind.h"
#include "app/DocumentWindow.h"
#include "loads/Zone.h"

class DesignWindow : public ChildWindow, public DocumentWindow {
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

    // The zone file taken over from the loads window when its zones were saved for the design.
    const std::filesystem::path& workingZoneDirectory() const { return workingZoneDirectory_; }
    const QString& workingZoneFile() const { return workingZoneFile_; }
    bool workingFileCheck() const { return workingFileCheck_; }

    int16_t checkZoneFile() override;
    void saveZAVFile(const std::filesystem::path& path) override;
    void saveINIFile() override;
    void Print_Click() override;

    void Form_Load() override;
    void Form_Activate() override;

protected:
    void Form_Unload(bool& cancel) override;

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
    std::filesystem::path workingZoneDirectory_;
    QString workingZoneFile_;
    bool workingFileCheck_ = false;
};
