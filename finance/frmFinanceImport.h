// The design module chooser of the finance import: a modal dialog that lists every open
// borehole, horizontal and surface-water design window by caption and leaves the choice in the
// main window's financeDesignerIndex (kind and registry index, or -1 and -1 for Cancel).
//
// Without an open design window it says so and never shows. Closing it by its close box or
// Escape writes nothing, so the pair keeps what it held.
#pragma once

#include <QDialog>
#include <cstdint>
#include <utility>
#include <vector>

class MainWindow;
class QListWidget;

class frmFinanceImport : public QDialog {
    Q_OBJECT

public:
    explicit frmFinanceImport(MainWindow& main);

    // Lays the dialog out and lists the design windows; false, after a message, when none is
    // open.
    bool Form_Load();

private:
    void cmdOK_Click();
    void cmdCancel_Click();
    QListWidget& lstFinanceDesignModule() const;

    MainWindow& main_;
    // Kind and registry index of each list entry, in list order.
    std::vector<std::pair<int16_t, int16_t>> designChoiceTable_;
};
