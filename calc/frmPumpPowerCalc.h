// The circulation pump power calculator: a single-instance child window of the main window.
#pragma once

#include "calc/CalculatorWindow.h"

class frmPumpPowerCalc : public CalculatorWindow {
    Q_OBJECT

public:
    explicit frmPumpPowerCalc(Korvane& main);
};
