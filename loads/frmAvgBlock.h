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
    void InitializeHeatPumpLists() override;
    void SetFluidsTabbedPaneVariables() override;
    void LOOpenZoneFile(bool flag, const std::filesystem::path& folder,
                        const std::string& file) override;
    // Asks before a file of several zones is replaced by this window's one.
    bool zoneFileMayBeWritten(const std::filesystem::path& path) override;
    void LOUpdatePumpsCommand_Click() override;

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

protected:
    void clearWindowExists() override;
    std::optional<modLoads::SeriesPosition> startingSeries() const override;
    void showInUnits() override;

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
    void connectWindowCommands();
    void connectPanelInputs();
    void connectMonthlyGrid();
    void connectLoadingCommands();

    // Zone file commands and closing (frmAvgBlockFiles.cpp).
    void LOOpenCommand_Click() override;
    void LOImportCommand_Click() override;
    void keepOneZone();

    // Design entering water temperature and loop flow (frmAvgBlockConditions.cpp).
    void designBoxLeft(int box);
    void moveFocusToPumpName();

    // Loads panel inputs (frmAvgBlockInputs.cpp).
    void LONewCommand_Click();
    void LOClearCommand_Click();
    void ShowSelectedZone(int16_t index) override;
    void LOInletLoadsTempText_Change(int index);
    void LOInletLoadsTempText_Leave(int index);
    void LOPLFText_Change(int mode);
    void LOPLFText_Leave(int mode);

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
    // Stores a month shown in the window's units; `typing` leaves the rule to the box's leave step.
    void storeCellValue(const GridCell& cell, double shown, bool typing = false);
    QWidget& cellLabel(const GridCell& cell) const;
    // The cell `step` cells on from `cell` across the grid's rows.
    static GridCell neighbourCell(const GridCell& cell, int step);

    // Equivalent hours, transfer, custom pump and print (frmAvgBlockCommands.cpp).
    void LOEqvHoursCommand_Click(int index) override;
    void LOPrintCommand_Click() override;

    // Heat-pump catalogue and selection panel (frmAvgBlockPumps.cpp).
    void LOSeriesCombo_Click() override;
    void LOSelectPumpCommand_Click() override;
    void LOClearPumpsCommand_Click() override;
    void enableLoadSideBoxes(bool enabled) override;
    void loadZonePumpSeries(const MiniPump& pump);
    int findPump(int slot, const std::string& name) const;
    void SetPumpValues(const heatpumps::pump& pump, int16_t units, int16_t zoneIndex) override;
    modLoads::ZoneUnitRater::Rule unitRatingRule() const override {
        return modLoads::ZoneUnitRater::Rule::kAverageBlock;
    }

    // The monthly grid: the zone's values when it was opened, the part-load factors of the last
    // Update, and the cell the edit box is on.
    std::array<std::array<double, 2>, 12> savedTotalLoads_{};
    std::array<std::array<double, 2>, 12> savedPeakLoads_{};
    std::array<double, 2> savedHours_{};
    std::array<double, 2> peakMonthPLF_{};
    std::optional<GridCell> editCell_;
    // The cell the edit box lies over, hidden under it.
    QWidget* cellUnderEditBox_ = nullptr;
    void uncoverCell();
};
