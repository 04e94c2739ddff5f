// The transfer options dialog: a modal choice between two options, left in the window links'
// TransferOption as the index of the checked option (Select) or 100 (Cancel). The close box and
// Esc are Cancel: a dismissed choice must never act on the previous one.
//
// As loaded it asks which loads to transfer to, cooling or heating; a caller may recaption and
// move its options before showing it. Each showing needs a new dialog.
#pragma once

#include <QDialog>
#include <cstdint>

class MainWindow;
class QRadioButton;

class frmTransferOptions : public QDialog {
    Q_OBJECT

public:
    static constexpr int16_t kCancelled = 100;

    frmTransferOptions(MainWindow& main, QWidget* parent);

    // Captions, and the option of the last choice checked.
    void Form_Load();

    QRadioButton& optMode(int index) const;

    // Every way of dismissing the dialog (Cancel, the close box, Esc) ends here.
    void reject() override;

private:
    void cmdSelect_Click();
    void cmdCancel_Click();

    MainWindow& main_;
};
