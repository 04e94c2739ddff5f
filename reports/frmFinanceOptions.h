// The finance report options dialog: the user picks one of the four report forms, or cancels.
//
// A fresh dialog starts on the first form. OK leaves the chosen form's number (1 to 4) in
// choice(); Cancel, Escape and the close box leave 0. The dialog writes nothing into any
// window: the print command that opened it reads the choice.
#pragma once

#include <QDialog>
#include <cstdint>

class MainWindow;

class frmFinanceOptions : public QDialog {
    Q_OBJECT

public:
    explicit frmFinanceOptions(MainWindow& main);

    // Lays the dialog out over the middle of the main window.
    void Form_Load();
    int16_t choice() const { return choice_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Form_Activate();
    void cmdOK_Click();
    void cmdCancel_Click();

    MainWindow& main_;
    int16_t choice_ = 0;
};
