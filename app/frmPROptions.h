// The project report options dialog: the user picks one of six project reports, and the
// choice is left in the main window's PrintOption (0-5), or 100 when the dialog is closed any
// other way than by OK.
//
// Options 2-5 (the loads and temperature reports) are only for a borehole window that is not
// linked to the zone manager; the Residential view offers the concise form alone.
#pragma once

#include <QDialog>
#include <cstdint>

class Korvane;
class QRadioButton;

class frmPROptions : public QDialog {
    Q_OBJECT

public:
    static constexpr int16_t kCancelled = 100;
    static constexpr int kOptions = 6;

    explicit frmPROptions(Korvane& main);

    void Form_Load();

protected:
    bool event(QEvent* event) override;

private:
    void Form_Activate();
    void cmdOK_Click();
    void cmdCancel_Click();
    QRadioButton& PrintOption(int index) const;
    bool offersLoadsReports() const;

    Korvane& main_;
};
