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
#include "loads/ZoneManagerRating.h"
#include "loads/ZoneSummary.h"

class frmZoneManage : public LoadsWindowBase {
    Q_OBJECT

public:
    explicit frmZoneManage(MainWindow& main);

    void Form_Load() override;
    void Form_Activate() override;

    // The loads-window interface.
    void InitializeHeatPumpLists() override;
    void SetFluidsTabbedPaneVariables() override;
    void SetHeatPumpTabbedPaneSwitchVariables() override;
    void LOOpenZoneFile(bool flag, const std::filesystem::path& folder,
                        const std::string& file) override;
    void LOUpdatePumpsCommand_Click() override;

    // Members only the zone manager has; callers test the form name first.
    // Rates catalogue pump `pump` for `number` units into zone `zoneIndex` and shows the zone.
    void SetPumpValues(const heatpumps::pump& pump, int16_t number, int16_t zoneIndex) override;
    modLoads::ZoneUnitRater::Rule unitRatingRule() const override {
        return modLoads::ZoneUnitRater::Rule::kZoneManager;
    }
    // The model of the active series (row 0) for the first selected zone; writes the units
    // tried into the zone's pump. kNoPumpChosen when none covers the loads, 0 without a zone.
    modLoads::PumpChoice AutoFindBestPump();
    void LOAutoSelectCommand_Click();
    void LOAutoSelectAllCommand_Click();
    void LOSummaryCommand_Click();

    // The design load-side temperatures of the heat-pump page, deg F per mode.
    const std::array<double, 2>& inletLoadAirTemp() const;
    const std::array<double, 2>& inletLoadWaterTemp() const;

protected:
    void clearWindowExists() override;
    std::optional<modLoads::SeriesPosition> startingSeries() const override;
    void showInUnits() override;
    void layOutForView(bool residential) override;

private:
    // Layout (frmZoneManageLayout.cpp).
    void layOutControls();
    void decorateControls();
    void placeTabPages();
    void connectHandlers();
    void connectButtons();

    // Design loop conditions (frmZoneManageConditions.cpp).
    void connectDesignBoxes();
    void designBoxLeft(int box, bool byEnter);
    void moveFocusOffDesignBoxes();
    bool focusLeavingDesignBoxes_ = false;

    // Zone list and loads entry (frmZoneManageLoads.cpp).
    void LOHelpRunTimeButton_Click();
    void LOPrintCommand_Click() override;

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
    void connectAutomaticSelection();
    void LOSeriesCombo_Click() override;
    void LOSelectPumpCommand_Click() override;
    void LOClearPumpsCommand_Click() override;
    void loadActiveSeries(int16_t slot);
    void enableLoadSideBoxes(bool enabled) override;
    // Reports a search without result: the model passed over because it cannot be rated for
    // the zone, else that none covers it; true when a pump was chosen.
    bool pumpChosen(const modLoads::PumpChoice& choice, int zone);

    // Pump detail entry (frmZoneManageSpecs.cpp).
    void connectPumpDetails();
    void LOInletLoadsTempText_Change(int index);
    void LOInletLoadsTempText_Leave(int index);
    void LOInletLoadsFlowText_Change(int index);
    void LOInletLoadsFlowText_Leave(int index);
    void LONumberOfUnitsText_Change(int index);

    // Zone files and the residential paste (frmZoneManageFiles.cpp).
    void LOImportCommand_Click() override;
    void PasteResidentialLoads();

    // Summary page (frmZoneManageSummary.cpp).
    void LOReturnFromSummaryCommand_Click();
    void FillZoneSummaryLists();
    void setListCommandsEnabled(bool enabled);

    bool settingItems_ = false;
};
