// The editor's Test page: one operating point per mode taken from the selected pump, the
// model evaluated there, and the texts its boxes and labels show in either unit system.
//
// Nothing here fails: the model's own guards cover a zero nominal flow, a missing first rating
// flow and a zero power. With no pump selected the page keeps its values.
#pragma once

#include <array>
#include <string>

#include "heatpumps/CatalogueMessage.h"
#include "heatpumps/HPEditorState.h"

namespace heatpumps {

// The default source flow of the Test page: midway between the two rating flows when the
// second is above the first, else the first.
double DefaultTestSourceFlow(const pump& p);

// The operating point from the selected pump (middle rating rows, default source flow, the
// middle load-temperature point in use, nominal flow) and cleared results.
void SetTestDefaults(HPEditorState& editor);

// testCapacity and testPower of both modes from the selected pump at the Test point.
void EvaluateTestPoint(HPEditorState& editor);

// The Test button: evaluates the point and derives testCOP (0 when the power is 0).
void TestCommandClick(HPEditorState& editor);

// The Test input boxes (m = 0 cooling, 1 heating), in the unit system shown.
struct TestInputTexts {
    std::array<std::string, 2> TestSourceEWTText;
    std::array<std::string, 2> TestSourceFlowText;
    std::array<std::string, 2> TestLoadELTText;
    std::array<std::string, 2> TestLoadFlowText;
};

// The result labels; the cooling efficiency reads as an EER in English units.
struct TestResultTexts {
    std::array<std::string, 2> TestCapacityLabel;
    std::array<std::string, 2> TestPowerLabel;
    std::array<std::string, 2> TestCOPLabel;
};

// The unit headings of the Test tab.
struct TestHeadingTexts {
    std::array<std::string, 2> COPLabel;
    std::string CapacityUnitsLabel4;
    std::string PowerUnitsLabel4;
};

TestInputTexts FormatTestInputs(const PumpTestState& test, int16_t pumpType, bool metric);
TestResultTexts FormatTestResults(const PumpTestState& test, bool metric);
TestHeadingTexts FormatTestHeadings(bool metric, const TextLookup& lookup);

}  // namespace heatpumps
