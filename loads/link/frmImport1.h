// The monthly loads importer: a single-instance child window of the main window that holds one
// year of monthly totals and peaks per mode, shows one mode at a time with each month's load
// factor, the Total/Max row and the full-load hours, and takes values typed into its cells or
// pasted from the clipboard.
//
// Typed text that is not a number stores 0; clipboard text without a line end pastes nothing.
// Nothing is kept on disk: closing discards the data without a prompt.
#pragma once

#include <QString>
#include <cstdint>

#include "shell/ChildWindow.h"
#include "loads/link/MonthlyImportTable.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmImport1 : public ChildWindow {
    Q_OBJECT

public:
    explicit frmImport1(MainWindow& main);

    void Form_Load() override;
    void Form_Activate() override;

    // The imported file's name without its folder.
    const QString& importFileName() const { return importFileName_; }
    void setImportFileName(const QString& value) { importFileName_ = value; }
    // The kind of export: 1 System Analyzer, 2 Trace 700, anything else unknown.
    int16_t fileType() const { return fileType_; }
    void setFileType(int16_t value) { fileType_ = value; }

    // The year of loads; the window links' transfers read and fill it.
    import1::MonthlyImportTable& table() { return table_; }
    const import1::MonthlyImportTable& table() const { return table_; }

    // Shows cooling (0) or heating (1).
    void cmdCoolHeat_Click(int index);
    void cmdImport_Click(int index);
    void MetricCheck_Click() override;
    // The mode shown: 0 cooling, 1 heating.
    int shownMode() const;

protected:
    void Form_Unload(bool& cancel) override;
    Qt::WindowFlags subWindowFlags() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOutControls();
    void connectHandlers();
    QLabel& label(const char* name, int index) const;
    QLineEdit& editor() const;
    QPushButton& button(const char* name, int index) const;

    void ClearImportTable();
    void ShowImportTable();
    void SetImportUnits();
    void redraw();
    void setRowColours(int mode);
    // The Clear button's steps: an empty table without a file, cooling shown.
    void clearImport();
    void PasteMonthlyTable();
    void PasteMonthlyColumn();
    // Asks for an export file and takes its months, yearly figures and hours; a cancelled
    // dialog changes nothing, an unrecognised name only the file type.
    void ReadImportFile();

    // The cell editor.
    void placeEditor(import1::ImportColumn column, int month);
    void txtImport1_Change();
    void txtImport1_LostFocus();
    bool txtImport1_KeyPress(int key, Qt::KeyboardModifiers modifiers);
    void showZeroInCell();

    QString importFileName_;
    int16_t fileType_ = 0;
    import1::MonthlyImportTable table_;
    import1::ImportColumn editColumn_ = import1::ImportColumn::None;
    int editMonth_ = 0;
    // Keeps the editor visible while its own LostFocus step redraws.
    bool holdEditor_ = false;
    // Set while code writes the editor; its Change rule then stores nothing.
    bool writingEditor_ = false;
};
