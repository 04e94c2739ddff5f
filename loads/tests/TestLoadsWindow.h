// A small loads window for the tests of the loads-panel procedures: it implements the
// loads-window interface, carries the panel's controls under their names (as either loads
// window, by form name), shows the selected zone when the list selection changes, and has the
// Change handlers of the boxes the user edits, which store into the first selected zone and
// mark the zones unsaved unless code is filling the panel.
#pragma once

#include <QCheckBox>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "shell/LoadsWindow.h"
#include "loads/LoadsPanel.h"

class QAbstractButton;
class QLineEdit;

namespace loads_tests {

class TestLoadsWindow : public QWidget, public LoadsWindow {
public:
    explicit TestLoadsWindow(const QString& formName);

    // The control named `name` (for tests, as a user finds it by its label).
    template <typename T = QWidget>
    T& control(const std::string& name) const {
        T* found = findChild<T*>(QString::fromStdString(name));
        if (found == nullptr) throw std::runtime_error("no control " + name);
        return *found;
    }
    QString text(const std::string& name) const;
    void type(const std::string& name, const QString& value);  // as a user types
    void click(const std::string& name);
    bool enabled(const std::string& name) const;
    bool shown(const std::string& name) const;         // not hidden, whatever its frame
    void selectEntries(const std::vector<int>& rows);  // a user's selection in LOZoneList

    // LoadsWindow.
    QString Name() const override { return objectName(); }
    int16_t zoneNumber() const override { return panel_.zones().zoneNumber(); }
    const Zone& ZoneList(int zone) const override;
    int16_t designLinkID() const override { return 0; }
    void setDesignLinkID(int16_t) override {}
    QAbstractButton* LOSaveCommand() const override;
    void LOSaveCommand_Click() override;
    // What the user changed of the set shown, as the loads windows keep it.
    ZonesEdit zonesEdit() const override;
    void setZonesEdit(const ZonesEdit& edit) override;
    void MarkZonesEdited() override;
    bool SaveZoneFile() override;
    const std::filesystem::path& workingZoneDirectory() const override {
        return panel_.zones().workingFile.workingZoneDirectory;
    }
    const QString& workingZoneFile() const override;
    bool workingFileCheck() const override { return panel_.zones().workingFile.workingFileCheck; }
    int16_t zavTotalSeriesCount() const override { return panel_.catalogue.zavTotalSeriesCount; }
    QCheckBox* MetricCheck() const override { return metricCheck_; }
    modLoads::LoadsPanel& loadsPanel() override { return panel_; }
    bool settingUnits() const override { return settingUnits_; }
    void setSettingUnits(bool value) override { settingUnits_ = value; }
    QString FileName() const override { return fileName; }
    void SetFluidsTabbedPaneVariables() override {
        steps.push_back("SetFluidsTabbedPaneVariables");
    }
    void SetFluidsTabbedPaneSwitchVariables() override {
        steps.push_back("SetFluidsTabbedPaneSwitchVariables");
    }
    void InitializeHeatPumpLists() override { steps.push_back("InitializeHeatPumpLists"); }
    void SetLoadsTabbedPaneSwitchVariables() override {
        steps.push_back("SetLoadsTabbedPaneSwitchVariables");
    }
    void SetHeatPumpTabbedPaneSwitchVariables() override {
        steps.push_back("SetHeatPumpTabbedPaneSwitchVariables");
    }
    bool openCall() const override { return openCallSet; }
    bool saveCancelled() const override { return saveCancelledSet; }
    bool ResidentialView() const override { return residential; }
    void Import1_Click(const QString& importFileName, int16_t fileType) override {
        handedOver.emplace_back(importFileName, fileType);
    }

    // The window's LOOpenZoneFile: takes the working file and reads it.
    void LOOpenZoneFile(bool check, const std::filesystem::path& folder,
                        const std::string& file) override;

    // What the main window would hold, and what the window was asked to do.
    QString fileName;
    bool openCallSet = false;
    bool saveCancelledSet = false;
    bool residential = false;
    std::vector<std::string> steps;
    std::vector<std::pair<QString, int16_t>> handedOver;
    int shows = 0;  // zones shown through the list handler

private:
    void addControls();
    void connectHandlers();
    void ShowSelectedZone();
    Zone* firstSelectedZone();
    // A Change handler: stores only a user's edit and marks the zones unsaved.
    void onEdit(const std::string& name, std::function<void(Zone&, const QString&)> store,
                bool marksUnsaved = true);

    modLoads::LoadsPanel panel_;
    bool settingUnits_ = false;
    QCheckBox* metricCheck_;
    mutable QString workingZoneFileText_;
};

}  // namespace loads_tests
