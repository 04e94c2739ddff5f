// What showing a pump puts on the editor's Test and coefficient boxes, as texts: the part of
// the editor's pump display that the catalogue engine owns. The window fills its rating pages
// itself and copies these texts onto the named controls.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "heatpumps/CoefficientDisplay.h"
#include "heatpumps/HPEditorState.h"
#include "heatpumps/PumpTestPoint.h"

namespace heatpumps {

struct EditorPumpView {
    TestInputTexts testInputs;
    TestResultTexts testResults;
    CoefficientBoxTexts coefficients;
    std::array<std::string, 2> CoolingFlowFactorText;
    std::array<std::string, 2> HeatingFlowFactorText;
};

// Shows editorPumps(pumpIndex): paints the four Calculate Coefficients buttons and the Test
// button in the normal colour, formats the Test state and the flow factors, and prepares and
// formats the coefficients in the unit system given. Error 9 for an index outside the pumps.
EditorPumpView ShowPump(HPEditorState& editor, int16_t pumpIndex, bool metric);

}  // namespace heatpumps
