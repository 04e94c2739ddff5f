#include "calc/frmDiffusivityCalc.h"

namespace {

const CalculatorWindow::Frame kFrame{
    "frmDiffusivityCalc", 1037, 5550, 4200, 0.1, 0.2, &WindowRegistry::setFrmDiffusivityCalcExists};

}  // namespace

frmDiffusivityCalc::frmDiffusivityCalc(Korvane& main) : CalculatorWindow(main, kFrame) {}
