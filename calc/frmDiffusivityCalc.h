// The thermal diffusivity calculator: a single-instance child window of the main window.
#pragma once

#include "calc/CalculatorWindow.h"

class frmDiffusivityCalc : public CalculatorWindow {
    Q_OBJECT

public:
    explicit frmDiffusivityCalc(Korvane& main);
};
