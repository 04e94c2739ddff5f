#include "calc/frmEqvHoursCalc.h"

namespace {

const CalculatorWindow::Frame kFrame{
    "frmEqvHoursCalc", 1038, 3720, 6540, 0.05, 0.05, &WindowRegistry::setFrmEqvHoursCalcExists};

}  // namespace

frmEqvHoursCalc::frmEqvHoursCalc(Korvane& main) : CalculatorWindow(main, kFrame) {}
