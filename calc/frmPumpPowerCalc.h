// The circulation pump power calculator: a single-instance child window that computes the
// power a pump needs from its head, flow and efficiency, again after every accepted entry.
//
// Values are kept in English units (ft, gpm, percent, hp) and shown in the units of the
// window's unit box. Entries of 0 or less, or above a box's range, are replaced by its reset
// value; a power above the result box's range is shown as computed.
#pragma once

#include "calc/CalculatorWindow.h"
#include "calc/ValueBoxes.h"

class frmPumpPowerCalc : public CalculatorWindow {
    Q_OBJECT

public:
    explicit frmPumpPowerCalc(MainWindow& main);

    void Form_Load() override;

protected:
    void MetricCheck_Click() override;

private:
    void SetDefaultValues();
    void SetCaptions();
    void SetUnits();
    void CalculatePumpPower();

    double pumpPower = 0.0;       // hp
    double pumpHead = 0.0;        // ft of head
    double pumpFlow = 0.0;        // gpm
    double pumpEfficiency = 0.0;  // percent
    ValueBoxes boxes_;
};
