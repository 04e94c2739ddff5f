// The average block loads window: the single-zone loads window. It holds one zone with its
// design-day block loads, full-load hours, monthly loads and catalogue heat pump, rated at the
// window's design entering water temperatures and loop flow, opens, saves and imports zone
// files, and feeds the design windows linked to it.
//
// Typed values are checked as they are stored: a text that is not a number stores the box's
// fallback, a value out of range its reset value, silently. Code that fills the controls stores
// nothing. Errors inside a control's handler end that handler (file and memory errors with a
// warning); errors in members other windows call reach their caller.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <map>
#include <optional>

#include "heatpumps/PumpRecords.h"
#include "loads/LoadsWindowBase.h"

class QComboBox;
class QLineEdit;
class QWidget;

class frmAvgBlock : public LoadsWindowBase {
    Q_OBJECT

public:
    explicit frmAvgBlock(MainWindow& main);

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
    void LOOpenZoneFile(bool flag, const std::filesystem::path& folder,
                        const std::string& file) override;
    void LOSaveCommand_Click() override;
    int16_t checkZoneFile() override;
    void LOUpdatePumpsCommand_Click() override;
    void LOSelectCommand_Click() override;
    void LOCancelCommand_Click() override;

    // Members only this loads window has, for the borehole simulations and the reports.
    // The year totals, largest monthly peaks and equivalent full-load hours of zone 0's
    // monthly loads, and the grid's year-total cells.
    void calculateTotalsAndPeakMax();
    double yearTotal(int mode) const;  // kBtu; mode 0 or 1, else error 9
    // A copy of the catalogue data of the zone's pump; the given pump named "No Pump" when the
    // pump is not in its series.
    void LOGetActivePump(heatpumps::pump& activePump);
    // `activePump` rated with zone `zoneIndex`'s units at one entering water temperature (deg F)
    // and the given loads (kBtu/h) into `result`.
    void LOGetWatts(heatpumps::pump& activePump, MiniPump& result, int16_t zoneIndex,
                    double enteringWaterTemp, double coolingLoad, double heatingLoad);

    // The zone report chosen in the report options dialog; 0 when cancelled.
    int16_t LOPrintOption() const { return LOPrintOption_; }
    void setLOPrintOption(int16_t value) { LOPrintOption_ = value; }

protected:
    void Form_Unload(bool& cancel) override;

private:
    // A cell of the monthly grid: month 0-11 of a mode's totals or peaks.
    struct GridCell {
        int mode = 0;
        bool peak = false;
        int month = 0;
    };

    // Layout and wiring (frmAvgBlockLayout.cpp).
    void layOutControls();
    void decorateControls();
    void connectHandlers();
    void connectFileCommands();
    void connectDesignConditions();
    void connectPanelInputs();
    void connectMonthlyGrid();
    void connectLoadingCommands();
    void connectPumpPanel();

    // Zone file commands and closing (frmAvgBlockFiles.cpp).
    void LOOpenCommand_Click();
    void LOImportCommand_Click();
    int16_t CheckForSave();
    void keepOneZone();

    // Design entering water temperature and loop flow (frmAvgBlockConditions.cpp).
    void LOInletTempText_Change(int index);
    void LOInletTempText_Leave(int index);
    void FLFlowRateText_Change();
    void FLFlowRateText_Leave();
    void moveFocusToPumpName();
    QString temperatureText(double fahrenheit) const;

    // Loads panel inputs (frmAvgBlockInputs.cpp).
    void LONewCommand_Click();
    void LOClearCommand_Click();
    void ShowSelectedZone(int16_t index);
    void LOZoneList_Click();
    void LOGainsText_Change(int index);
    void LOGainsText_Leave(int index);
    void LOHoursText_Change(int index);
    void LOHoursText_Leave(int index);
    void LODaysperWeekText_Change();
    void LODaysperWeekText_Leave();
    void LOInletLoadsTempText_Change(int index);
    void LOInletLoadsTempText_Leave(int index);
    void pumpValueChange(const char* name, int mode);
    void pumpValueLeave(const char* name, int mode);
    void LOPLFText_Change(int mode);
    void LOPLFText_Leave(int mode);
    void markCustomPump();

    // Monthly loads grid (frmAvgBlockMonthly.cpp).
    void openMonthlyGrid();
    void cmdImport_Click(int index);
    void monthlyCell_Click(bool peak, int index);
    void putEditBoxOn(const GridCell& cell);
    void txtImport1_Change();
    void txtImport1_Leave();
    bool txtImport1_KeyPress(int key, Qt::KeyboardModifiers modifiers);
    bool PasteMonthlyCell();
    void PasteMonthlyTable();
    void clearMonthlyColumn(int button);
    void updateFromMonthlyGrid();
    void cancelMonthlyGrid();
    void txtHoursAtPeak_Change(int mode);
    void txtHoursAtPeak_Leave(int mode);
    double storedCellValue(const GridCell& cell) const;
    void storeCellValue(const GridCell& cell, double shown);
    QWidget& cellLabel(const GridCell& cell) const;

    // Equivalent hours, transfer, custom pump and print (frmAvgBlockCommands.cpp).
    void LOEqvHoursCommand_Click(int index);
    void LOCustomPumpCheck_Click();
    void LOPrintCommand_Click();

    // Heat-pump catalogue and selection panel (frmAvgBlockPumps.cpp).
    void SetUpLoadsSeriesList(const QString& manufacturer);
    void showLoadsPumps(int16_t zoneIndex);
    void LOMfgCombo_Click();
    void LOSeriesCombo_Click();
    void LOSelectPumpCommand_Click();
    void LODetailsCommand_Click();
    void LOReturnCommand_Click();
    void LOClearPumpsCommand_Click();
    void readSeries(const std::string& fileName, int slot);
    void readSeriesWithKey(const std::string& key, int slot);
    void loadZonePumpSeries(const MiniPump& pump);
    int findPump(int slot, const std::string& name) const;
    void SetPumpValues(const heatpumps::pump& pump, int16_t units, int16_t zoneIndex);

    QString FileName_;
    bool beenHere_ = false;
    bool selectingPump_ = false;
    bool updating_ = false;
    bool samePumpUpdated_ = false;
    bool returningFromDetails_ = false;
    std::array<double, 2> temporaryInletTemp_{67, 70};
    std::array<double, 2> temporaryInletFlow_{};
    int16_t LOPrintOption_ = 0;

    // The monthly grid: the zone's values when it was opened, the part-load factors of the last
    // Update, and the cell the edit box is on.
    std::array<std::array<double, 2>, 12> savedTotalLoads_{};
    std::array<std::array<double, 2>, 12> savedPeakLoads_{};
    std::array<double, 2> savedHours_{};
    std::array<double, 2> peakMonthPLF_{};
    std::optional<GridCell> editCell_;
};
