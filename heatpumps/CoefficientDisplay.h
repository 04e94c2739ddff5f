// The coefficient boxes of the editor: the fitted curves of a pump as stored (English units)
// or re-expanded for temperatures in deg C and capacity in kW, so that the shown polynomial
// evaluated in metric units gives the same curve. The pump record itself is never converted.
//
// A pump index outside editorPumps raises error 9 and leaves the display values as they were.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "heatpumps/HPEditorState.h"

namespace heatpumps {

// Copies the 44 coefficients of editorPumps(pumpIndex) into coefficientDisplayValues.
void PrepareCoefficientsEnglish(HPEditorState& editor, int16_t pumpIndex);

// Fills coefficientDisplayValues with the metric expansion of editorPumps(pumpIndex).
void PrepareCoefficientsMetric(HPEditorState& editor, int16_t pumpIndex);

// The metric expansion alone, for one pump.
CoefficientDisplayValues MetricCoefficients(const pump& p);

// The texts of the coefficient boxes: a, b, c of the source curves; a to d of the
// load-temperature factors in boxes 0-3 and of the load-flow factors in boxes 4-7.
struct CoefficientBoxTexts {
    std::array<std::string, 3> CoolingCoefficientsCapacityText;
    std::array<std::string, 3> HeatingCoefficientsCapacityText;
    std::array<std::string, 3> CoolingCoefficientsPowerText;
    std::array<std::string, 3> HeatingCoefficientsPowerText;
    std::array<std::string, 8> CoolingCorrectionsCapacityCoefficientsText;
    std::array<std::string, 8> HeatingCorrectionsCapacityCoefficientsText;
    std::array<std::string, 8> CoolingCorrectionsPowerCoefficientsText;
    std::array<std::string, 8> HeatingCorrectionsPowerCoefficientsText;
};

CoefficientBoxTexts ShowCoefficients(const HPEditorState& editor);

// Shows the selected pump's coefficients in the unit system given: the prepare step for it,
// then ShowCoefficients. No pump selected: the display values stay.
CoefficientBoxTexts RefreshCoefficientDisplay(HPEditorState& editor, bool metric);

}  // namespace heatpumps
