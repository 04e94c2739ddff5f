// The zone report options dialog: the user picks one of the zone report forms, and the choice
// is left in the active loads window's LOPrintOption (1 Short Form to 5 Name; 0 for none).
//
// Every request starts with the Short Form selected. Closing the dialog any way other than by
// OK (Cancel, Esc or the title-bar box) stores 0, so nothing prints. From the average block
// loads window the Equipment and Name forms are not offered.
#pragma once

#include <QDialog>
#include <cstdint>

class MainWindow;
class QRadioButton;

class frmZNOptions : public QDialog {
    Q_OBJECT

public:
    static constexpr int kOptions = 5;

    explicit frmZNOptions(MainWindow& main);

    void Form_Load();

    // Cancel, Esc and the title-bar box.
    void reject() override;

protected:
    bool event(QEvent* event) override;

private:
    void Form_Activate();
    void cmdOK_Click();
    QRadioButton& LOPrintOption(int index) const;

    MainWindow& main_;
};
