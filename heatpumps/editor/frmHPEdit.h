// The heat-pump catalogue editor: a single-instance child window in which the user keeps the
// catalogue's manufacturers, series and pump models with their rating points, correction points
// and fitted coefficients. It is the only writer of the catalogue index and the series files.
//
// The window owns the editor state of the catalogue engine and mirrors it onto its controls;
// values stay in English units and are converted only where they are shown or typed. A file
// that cannot be read or written is reported in a message box and leaves the open series as it
// was; an answer of Yes to a save question whose save then fails stops the action like Cancel.
#pragma once

#include <QHash>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shell/ChildWindow.h"
#include "heatpumps/CatalogueMessage.h"
#include "heatpumps/HPEditorCatalogue.h"
#include "heatpumps/HPEditorState.h"
#include "heatpumps/editor/CatalogueIndexEdits.h"
#include "heatpumps/editor/RatingEntry.h"
#include "platform/FormBuilder.h"

class QPushButton;

class frmHPEdit : public ChildWindow {
    Q_OBJECT

public:
    explicit frmHPEdit(MainWindow& main);

    void Form_Load() override;
    void Form_Activate() override;

    // Captions, tool tips and tab captions; the unit labels of the chosen unit system.
    void SetEditorCaptions();
    void SetEditorUnitLabels();
    void SetPumpInfoFrameVariables();

    // Reads the catalogue index again and refills the three manufacturer and series lists.
    void FillManufacturerCombos();
    // Fills the series list for a manufacturer list entry, or opens the entry frame for the
    // new-series row.
    void FillEditorSeriesCombo(const QString& entry);
    // Shows pumps(index) on every pump page.
    void ShowPump(int16_t index);
    void ShowSeriesInfoForEdit();

    const heatpumps::HPEditorState& editorState() const { return state_; }
    bool settingUnits() const { return settingUnits_; }
    bool fillingControls() const { return fillingControls_; }
    const std::string& seriesEntryMode() const { return seriesEntryMode_; }
    const QStringList& mfgComboRows() const { return mfgComboRows_; }

protected:
    void Form_Unload(bool& cancel) override;
    void MetricCheck_Click() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class View { Start, Entry, Series };

    // Layout and wiring (frmHPEditLayout.cpp).
    void buildControls();
    void connectHandlers();
    void connectEntryBoxes();

    template <typename T>
    T& control(const QString& name) const {
        return platform::Control<T>(*this, name);
    }
    template <typename T>
    T& control(const QString& name, int index) const {
        return platform::Control<T>(*this, IndexedName(name, index));
    }
    static QString IndexedName(const QString& name, int index);

    // Window-wide steps (frmHPEdit.cpp).
    bool metric() const;
    using QWidget::metric;  // the paint-device query keeps its name beside the unit system's
    void showView(View view);
    void applyCommands();
    void paintStale(QPushButton& button, bool stale);
    void showMessage(const heatpumps::CatalogueMessage& message);
    void showMessages(const std::vector<heatpumps::CatalogueMessage>& messages);
    // The save question of an action that drops unsaved pumps: false stops the action.
    bool AskToSaveSeries();
    void ExitCommand_Click();
    // Runs a handler under the program's error policy.
    void handle(const std::function<void()>& body);

    // Manufacturer and series selection, series deletion (frmHPEditSeries.cpp).
    void MfgCombo_Click();
    void SeriesCombo_Click();
    heatpumps::SeriesLoad readSeries(const std::string& FileName);
    void rebuildManufacturerLists();
    void fillManufacturerCombo(QStringList rows, const QString& name);
    void selectComboText(const QString& name, const QString& text);
    void DeleteSeriesCommand_Click();

    // The Pump Information frame (frmHPEditEntry.cpp).
    void SelectMfgCombo_Click();
    void ProceedCommand_Click();
    void CancelCommand_Click();
    void SeriesInfoText_LostFocus();
    // Each applies an accepted entry and writes or reads its series file; false when the
    // series file could not be written (the message was shown).
    bool AddManufacturerAndSeries(const hpeditor::SeriesEntry& entry);
    bool AddSeriesToManufacturer(const hpeditor::SeriesEntry& entry);
    bool UpdateSeriesInfo(const hpeditor::SeriesEntry& entry);
    bool writeOpenSeries(const std::string& FileName);
    hpeditor::SeriesEntry typedEntry() const;
    void setManufacturerBoxesEditable(bool editable);
    void EditSeriesCommand_Click();

    // The pump pages and pump list commands (frmHPEditPumps.cpp).
    void showPumpNames();
    void selectPump(int row);
    void PumpNamesList_Click(int row);
    void NewCommand_Click();
    void CopyCommand_Click();
    void RemoveCommand_Click();
    void ReorderCommand_Click();
    void ClearCommand_Click();
    // False when the series file could not be written.
    bool SaveCommand_Click();
    void PumpModelText_Change();
    void PumpTypeOption_Click();
    void showTypeCaptions(int16_t pumpType);
    void cmdZeroZap_Click(int index);
    void CalculateCoefficientsCommand_Click(int16_t index);
    void CoefficientsCalculateCommand_Click(int16_t index);
    void TestCommand_Click();
    void showCoefficientBoxes();
    void showTestResults();
    void writeBoxes(const std::vector<hpeditor::BoxWrite>& writes);

    // Rating, correction and Test entry (frmHPEditRating.cpp).
    void entryChanged(hpeditor::EntryMember member, int index);
    void entryLeft(hpeditor::EntryMember member, int index);

    heatpumps::HPEditorState state_;
    bool settingUnits_ = false;
    bool fillingControls_ = false;
    std::string seriesEntryMode_;
    bool existingMfgSelected_ = false;
    int16_t selectedMfg_ = 0;
    QStringList mfgComboRows_;
    QHash<QObject*, std::pair<hpeditor::EntryMember, int>> entryBoxes_;
};
