// The link options dialog: asks which loads window a design window is linked to when both are
// open, and leaves the answer in the window links' LinkOption: the index of the checked option
// (Select, 0 average block loads, 1 zone manager) or 100 (Cancel).
//
// Closing it any other way leaves LinkOption as it was. Each showing needs a new dialog.
#pragma once

#include <QDialog>
#include <cstdint>

class MainWindow;
class QRadioButton;

class frmLinkOptions : public QDialog {
    Q_OBJECT

public:
    static constexpr int16_t kCancelled = 100;

    explicit frmLinkOptions(MainWindow& main);

    // Captions, the last choice checked and the place over the main window.
    void Form_Load();

    QRadioButton& optLink(int index) const;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void Form_Activate();
    void cmdSelect_Click();
    void cmdCancel_Click();

    MainWindow& main_;
};
