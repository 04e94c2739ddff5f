// The thermal diffusivity calculator: a single-instance child window that computes the
// diffusivity of a moist soil from its conductivity, dry specific heat, dry density and
// moisture content, again after every accepted entry.
//
// Values are kept in English units and shown in the units of the window's unit box. Entries
// outside a box's range are replaced by its reset value; a diffusivity above the result box's
// range is shown as computed.
#pragma once

#include "calc/CalculatorWindow.h"
#include "calc/ValueBoxes.h"

class frmDiffusivityCalc : public CalculatorWindow {
    Q_OBJECT

public:
    explicit frmDiffusivityCalc(MainWindow& main);

    void Form_Load() override;

protected:
    void MetricCheck_Click() override;

private:
    void SetDefaultValues();
    void SetCaptions();
    void SetUnits();
    void CalculateDiffusivity();
    void cmdDiffCalc_Click(int index);

    double thermalDiffusivity = 0.0;   // ft2/day
    double thermalConductivity = 0.0;  // Btu/(h ft F)
    double specificHeat = 0.0;         // Btu/(lb F), dry soil
    double dryDensity = 0.0;           // lb/ft3
    double moistureContent = 0.0;      // percent by weight
    ValueBoxes boxes_;
};
