// The equivalent full load hours calculator: a single-instance child window of the main window.
#pragma once

#include "calc/CalculatorWindow.h"

class frmEqvHoursCalc : public CalculatorWindow {
    Q_OBJECT

public:
    explicit frmEqvHoursCalc(Korvane& main);
};
