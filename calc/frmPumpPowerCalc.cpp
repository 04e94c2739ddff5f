#include "calc/frmPumpPowerCalc.h"

namespace {

const CalculatorWindow::Frame kFrame{
    "frmPumpPowerCalc", 5155, 5550, 4200, 0.05, 0.15, &WindowRegistry::setFrmPumpPowerCalcExists};

}  // namespace

frmPumpPowerCalc::frmPumpPowerCalc(Korvane& main) : CalculatorWindow(main, kFrame) {}
