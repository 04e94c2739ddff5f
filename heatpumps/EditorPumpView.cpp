/*
 * Shows one pump by clearing the stale marks and then turning the test state, flow factors and
 * coefficients into texts.
 */
#include "heatpumps/EditorPumpView.h"

#include "heatpumps/CoefficientFitting.h"

namespace heatpumps {

EditorPumpView ShowPump(HPEditorState& editor, int16_t pumpIndex, bool metric) {
    // Looked up first, so that a refused index leaves the command state unchanged.
    const pump& p = SlotOf(editor.editorPumps, pumpIndex);
    EditorCommandState& commands = editor.commands;
    commands.sourceFitStale = {};
    commands.correctionFitStale = {};
    commands.testStale = false;

    EditorPumpView view;
    view.testInputs = FormatTestInputs(editor.test, p.pumpType, metric);
    view.testResults = FormatTestResults(editor.test, metric);
    view.CoolingFlowFactorText = FlowFactorTexts(p, kCooling);
    view.HeatingFlowFactorText = FlowFactorTexts(p, kHeating);
    if (metric) {
        PrepareCoefficientsMetric(editor, pumpIndex);
    } else {
        PrepareCoefficientsEnglish(editor, pumpIndex);
    }
    // Formats what the prepare step has just stored, so it has to come after it.
    view.coefficients = ShowCoefficients(editor);
    return view;
}

}  // namespace heatpumps
