// The zone manager ("Project Loads"): the multi-zone loads window. Loads are entered per zone
// and time of day with the zone's full-load hours and days; a catalogue heat pump is chosen for
// each zone by hand or automatically and rated at the window's design loop conditions; a
// summary page totals all zones; the zones are kept in a zone file and feed the design windows
// linked to the window.
//
// Typed values are checked as they are stored: a text that is not a number stores the box's
// fallback, a value out of range its reset value, silently. Code that fills the controls stores
// nothing. Errors inside a control's handler end that handler (file and memory errors with a
// warning); errors in members other windows call reach their caller.
#pragma once

#include <QString>
#include <array>
#include <string>

#include "heatpumps/PumpRecords.h"
#include "loads/LoadsWindowBase.h"
#include "loads/ZoneSummary.h"

class frmZoneManage : public LoadsWindowBase {
    Q_OBJECT

public:
    explicit frmZoneManage(MainWindow& main);

    void Form_Load() override;
    void Form_Activate() override;

    // The loads-window interface.
    QString FileName() const override { return FileName_; }
    void setFileName(const QString& value) override { FileName_ = value; }
    void InitializeVariables() override;
    void InitializeHeatPumpLists() override;
    void MetricCheck_Click() override;
    void TransferCall(int16_t id) override;
    void SetFluidsTabbedPaneVariables() override;
    void SetFluidsTabbedPaneSwitchVariables() override;
    void SetLoadsTabbedPaneSwitchVariables() override;
    void SetHeatPumpTabbedPaneSwitchVariables() override;
    void LOOpenZoneFile(bool flag, const std::filesystem::path& folder,
                        const std::string& file) override;
    void LOSaveCommand_Click() override;
    int16_t checkZoneFile() override;
    void LOUpdatePumpsCommand_Click() override;
    void LOSelectCommand_Click() override;
    void LOCancelCommand_Click() override;

    // Members only the zone manager has; callers test the form name first.
    // Loads series file `fileName` (no folder, no extension) into row `slot` of PumpList.
    void readPumps(const std::string& fileName, int16_t slot);
    // Rates catalogue pump `pump` for `number` units into zone `zoneIndex` and shows the zone.
    void SetPumpValues(const heatpumps::pump& pump, int16_t number, int16_t zoneIndex);
    // The model of the active series (row 0) for the first selected zone; writes the units
    // tried into the zone's pump. kNoPumpChosen when none covers the loads, 0 without a zone.
    int16_t AutoFindBestPump();
    void LOAutoSelectCommand_Click();
    void LOAutoSelectAllCommand_Click();
    void LOSummaryCommand_Click();

    // The zone report chosen in the report options dialog; 0 when cancelled.
    int16_t LOPrintOption() const { return LOPrintOption_; }
    void setLOPrintOption(int16_t value) { LOPrintOption_ = value; }

    // The design load-side temperatures of the heat-pump page, deg F per mode.
    const std::array<double, 2>& inletLoadAirTemp() const;
    const std::array<double, 2>& inletLoadWaterTemp() const;

protected:
    void Form_Unload(bool& cancel) override;

private:
    // Layout (frmZoneManageLayout.cpp).
    void layOutControls();
    void decorateControls();
    void placeTabPages();
    void connectHandlers();
    void connectButtons();

    // Lifecycle (frmZoneManage.cpp).
    int16_t CheckForSave();
    void layOutForView(bool residential);
    void showSelectedZoneHours();

    // Design loop conditions (frmZoneManageConditions.cpp).
    void connectDesignConditions();
    void LOInletTempText_Change(int index);
    void LOInletTempText_Leave(int index, bool byEnter);
    void FLFlowRateText_Change();
    void FLFlowRateText_Leave(bool byEnter);
    void moveFocusOffDesignBoxes();
    QString temperatureText(double fahrenheit) const;
    QString flowText(double gpmPerTon) const;
    bool focusLeavingDesignBoxes_ = false;

    // Zone list and loads entry (frmZoneManageLoads.cpp).
    void connectLoadsPanel();
    void ShowSelectedZone(int16_t index);
    void LOZoneList_Click();
    void LOGainsText_Change(int index);
    void LOGainsText_Leave(int index);
    void LOHoursText_Change(int mode);
    void LOHoursText_Leave(int mode);
    void LODaysperWeekText_Change();
    void LODaysperWeekText_Leave();
    void LOHelpRunTimeButton_Click();
    void LOEqvHoursCommand_Click(int index);
    void LOPrintCommand_Click();

    // Heat-pump page (frmZoneManageCatalogue.cpp).
    void connectHeatPumpPage();
    void SetHeatPumpTabbedPaneVariables();
    void FillSeriesCombo(const QString& manufacturer);
    void FillSeriesPumpList();
    void HPManufacturerCombo_Click();
    void HPSeriesCombo_Click();
    void HPLoadInletText_Change(int index);
    void HPLoadInletText_Leave(int index);
    double& loadInletTemperature(int index);
    QString manufacturerEntry(int manufacturer) const;
    void setUnsavedWhenZones();

    // Manual selection (frmZoneManagePumps.cpp).
    void connectPumpSelection();
    void SetUpLoadsSeriesList(const QString& manufacturerText);
    void showLoadsPumps(int16_t zoneIndex);
    void LOMfgCombo_Click();
    void LOSeriesCombo_Click();
    void LOSelectPumpCommand_Click();
    void LODetailsCommand_Click();
    void LOReturnCommand_Click();
    void LOClearPumpsCommand_Click();
    void loadSeriesWithKey(const std::string& key, int16_t slot);
    void loadActiveSeries(int16_t slot);
    void enableLoadSideBoxes(bool enabled);
    // Reports a search without result; true when a pump was chosen.
    bool pumpChosen(int chosen, int zone);

    // Pump detail entry (frmZoneManageSpecs.cpp).
    void connectPumpDetails();
    void pumpDetailChange(const char* name, int mode);
    void pumpDetailLeave(const char* name, int mode);
    void LOInletLoadsTempText_Change(int index);
    void LOInletLoadsTempText_Leave(int index);
    void LOInletLoadsFlowText_Change(int index);
    void LOInletLoadsFlowText_Leave(int index);
    void LONumberOfUnitsText_Change(int index);
    void LOCustomPumpCheck_Click();
    void markCustomPump(MiniPump& pump);

    // Zone files and the residential paste (frmZoneManageFiles.cpp).
    void connectFileCommands();
    void LOOpenCommand_Click();
    void LOImportCommand_Click();
    void PasteResidentialLoads();

    // Summary page (frmZoneManageSummary.cpp).
    void LOReturnFromSummaryCommand_Click();
    void FillZoneSummaryLists();
    void setListCommandsEnabled(bool enabled);

    QString FileName_;
    bool settingItems_ = false;
    bool beenHere_ = false;
    bool selectingPump_ = false;
    bool updating_ = false;
    bool samePumpUpdated_ = false;
    bool returningFromDetails_ = false;
    std::array<double, 2> temporaryInletTemp_{67, 70};
    std::array<double, 2> temporaryInletFlow_{};
    int16_t LOPrintOption_ = 0;
};
