// The editor's two "Calculate Coefficients" commands on the selected pump: the source fit of
// one mode (capacity and power at the first rating flow as quadratics in the source entering
// water temperature, then the two source-flow factors) and the correction fit (capacity and
// power factors of both modes as polynomials in the load temperature or the load-flow percent).
//
// The fits write the pump in memory, refresh the coefficient display values, enable Save and
// set the button's stale state. The messages for the window to show come back in the order
// they arose. With no pump selected a command does nothing. An Index outside 0-1 raises 9.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "heatpumps/CatalogueMessage.h"
#include "heatpumps/HPEditorState.h"

namespace heatpumps {

inline constexpr int kMinimumFittingValuesText = 4510;  // "Minimum of 3 fitting values required."
inline constexpr int kFittingWarningTitle = 4511;       // "WARNING"
inline constexpr int kCheckFittingValuesText = 4512;    // "Check input fitting values."

// What one fitting command works on: the candidate points and the point-check state.
struct FittingWork {
    std::vector<double> fitX;
    std::vector<double> fitY;
    bool fitPointsValid = false;
    bool fitWarningShown = false;  // at most one point warning per command
    std::vector<CatalogueMessage> messages;
};

// Checks the candidate points in order: the first three need x > 0 and a factor > 0, the
// fourth and fifth are taken while their factor is > 0. Returns the number of leading points
// to fit (3 to 5 when valid) and sets fitPointsValid; a failing point among the first three
// adds the point warning unless one was shown.
int16_t CheckFittingPoints(FittingWork& work, int16_t count);

// CalculateCoefficientsCommand(Index): the source fit of mode Index (0 cooling, 1 heating).
std::vector<CatalogueMessage> CalculateCoefficientsCommandClick(HPEditorState& editor,
                                                                int16_t Index, bool metric);

// CoefficientsCalculateCommand(Index): the four correction fits over the load-temperature
// points (Index 0) or the load-flow points (Index 1). Three valid points give a quadratic,
// four or five a cubic.
std::vector<CatalogueMessage> CoefficientsCalculateCommandClick(HPEditorState& editor,
                                                                int16_t Index, bool metric);

// The source-flow factors of one mode: the mean ratio of the value at flow point 1 to the
// value at flow point 0 over the mode's three rating rows; 1.0 when a flow-point-0 value is 0.
void CalcCoolingFlowFactors(HPEditorState& editor);
void CalcHeatingFlowFactors(HPEditorState& editor);

// CoolingFlowFactorText / HeatingFlowFactorText (0 capacity, 1 power) of a mode.
std::array<std::string, 2> FlowFactorTexts(const pump& p, int mode);

}  // namespace heatpumps
