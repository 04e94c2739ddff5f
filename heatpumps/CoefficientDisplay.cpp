/*
 * Turns a pump's fitted curves into display values and those into box texts. Fill copies the
 * curves of both modes out of the pump, expands them for Celsius and kilowatts when asked, and
 * stores them in the values it is given, which for the prepare steps are the editor's
 * coefficientDisplayValues. ShowCoefficients then formats that shared state without looking at the
 * pump, so a prepare step has to run before the texts can match a pump. RefreshCoefficientDisplay
 * runs both steps for the selected pump.
 */
#include "heatpumps/CoefficientDisplay.h"

#include "heatpumps/HPEditorCatalogue.h"
#include "heatpumps/UnitFactors.h"
#include "runtime/Format.h"

namespace heatpumps {

namespace {

using Curve = IndexedMember2<double, 4, 2>;

// A source curve asks for three of the four stored terms, so its fourth is neither converted nor
// shown.
template <std::size_t Terms>
std::array<double, Terms> CurveTerms(const Curve& curve, int mode) {
    std::array<double, Terms> terms{};
    for (std::size_t k = 0; k < Terms; ++k) terms[k] = curve(static_cast<int>(k), mode);
    return terms;
}

// t_F = 1.8 t_C + 32 substituted into a + b t_F + c t_F^2 + d t_F^3 and expanded.
std::array<double, 4> CelsiusCubic(const std::array<double, 4>& f) {
    // The constants are powers of 1.8 and 32 with binomial factors, such as 115.2 = 2 x 1.8 x 32.
    // The curve {0, 1, 0, 0}, which returns t_F itself, becomes {32, 1.8, 0, 0}, and at 10 deg C
    // that gives 50.
    const auto [a, b, c, d] = f;
    return {a + 32 * b + 1024 * c + 32768 * d, 1.8 * b + 115.2 * c + 5529.6 * d,
            3.24 * c + 311.04 * d, 5.832 * d};
}

// The cubic expansion with d = 0. Watts use it as it stands, since only their temperature scale
// changes and not their own unit.
std::array<double, 3> CelsiusQuadratic(const std::array<double, 3>& f) {
    const auto [a, b, c] = f;
    return {a + 32 * b + 1024 * c, 1.8 * b + 115.2 * c, 3.24 * c};
}

// The capacity curve also goes from kBtu/h to kW. Its constants are the established ones
// of this display (9.382 and 300.075 rather than 0.2931 x 32 and 0.2931 x 1024), kept so that
// the metric boxes read as they always have.
std::array<double, 3> CelsiusKilowattCapacity(const std::array<double, 3>& f) {
    // Each constant folds the kilowatt factor into the Celsius expansion: 0.528 stands close to
    // 0.2931 x 1.8 = 0.52758.
    const auto [a, b, c] = f;
    return {kKilowattsPerKiloBtuHour * a + 9.382 * b + 300.075 * c, 0.528 * b + 33.75 * c,
            0.949 * c};
}

// Works on copies of the curves and takes the pump as const, so each change of units starts again
// from the stored English values and conversions never pile up.
void Fill(CoefficientDisplayValues& values, const pump& p, bool metric) {
    const coefficients& c = p.coefficients;
    for (int m = 0; m <= 1; ++m) {
        auto capacity = CurveTerms<3>(c.capacity, m);
        auto watts = CurveTerms<3>(c.watts, m);
        auto capacityCorrection = CurveTerms<4>(c.capacityCorrection, m);
        auto wattsCorrection = CurveTerms<4>(c.wattsCorrection, m);
        if (metric) {
            capacity = CelsiusKilowattCapacity(capacity);
            watts = CelsiusQuadratic(watts);
            capacityCorrection = CelsiusCubic(capacityCorrection);
            wattsCorrection = CelsiusCubic(wattsCorrection);
        }
        values.capacity[m] = capacity;
        values.watts[m] = watts;
        values.capacityCorrection[m] = capacityCorrection;
        values.wattsCorrection[m] = wattsCorrection;
        // Load flow is a percent of nominal in both unit systems.
        values.capacityFlowCorrection[m] = CurveTerms<4>(c.capacityFlowCorrection, m);
        values.wattsFlowCorrection[m] = CurveTerms<4>(c.wattsFlowCorrection, m);
    }
}

void ShowSourceCurve(std::array<std::string, 3>& boxes, const std::array<double, 3>& values) {
    for (std::size_t k = 0; k < 3; ++k) boxes[k] = runtime::Format(values[k], "###0.00000");
}

// A factor's a and b to five places, c to six, d to seven.
void ShowFactor(std::array<std::string, 8>& boxes, std::size_t first,
                const std::array<double, 4>& values) {
    static constexpr const char* kPatterns[4] = {"###0.00000", "###0.00000", "###0.000000",
                                                 "###0.0000000"};
    // `first` must not exceed 4, or first + k runs past the eight boxes. The extra places keep
    // small higher terms visible: 0.0000123 shows in full as d, but five places would leave
    // 0.00001.
    for (std::size_t k = 0; k < 4; ++k) boxes[first + k] = runtime::Format(values[k], kPatterns[k]);
}

}  // namespace

void PrepareCoefficientsEnglish(HPEditorState& editor, int16_t pumpIndex) {
    // The slot is looked up before Fill starts to write, which is why a refused index leaves the
    // display values untouched.
    Fill(editor.coefficientDisplayValues, SlotOf(editor.editorPumps, pumpIndex), false);
}

void PrepareCoefficientsMetric(HPEditorState& editor, int16_t pumpIndex) {
    Fill(editor.coefficientDisplayValues, SlotOf(editor.editorPumps, pumpIndex), true);
}

CoefficientDisplayValues MetricCoefficients(const pump& p) {
    CoefficientDisplayValues values;
    Fill(values, p, true);
    return values;
}

CoefficientBoxTexts ShowCoefficients(const HPEditorState& editor) {
    const CoefficientDisplayValues& v = editor.coefficientDisplayValues;
    CoefficientBoxTexts texts;
    ShowSourceCurve(texts.CoolingCoefficientsCapacityText, v.capacity[kCooling]);
    ShowSourceCurve(texts.HeatingCoefficientsCapacityText, v.capacity[kHeating]);
    ShowSourceCurve(texts.CoolingCoefficientsPowerText, v.watts[kCooling]);
    ShowSourceCurve(texts.HeatingCoefficientsPowerText, v.watts[kHeating]);
    ShowFactor(texts.CoolingCorrectionsCapacityCoefficientsText, 0, v.capacityCorrection[kCooling]);
    ShowFactor(texts.HeatingCorrectionsCapacityCoefficientsText, 0, v.capacityCorrection[kHeating]);
    ShowFactor(texts.CoolingCorrectionsPowerCoefficientsText, 0, v.wattsCorrection[kCooling]);
    ShowFactor(texts.HeatingCorrectionsPowerCoefficientsText, 0, v.wattsCorrection[kHeating]);
    ShowFactor(texts.CoolingCorrectionsCapacityCoefficientsText, 4,
               v.capacityFlowCorrection[kCooling]);
    ShowFactor(texts.HeatingCorrectionsCapacityCoefficientsText, 4,
               v.capacityFlowCorrection[kHeating]);
    ShowFactor(texts.CoolingCorrectionsPowerCoefficientsText, 4, v.wattsFlowCorrection[kCooling]);
    ShowFactor(texts.HeatingCorrectionsPowerCoefficientsText, 4, v.wattsFlowCorrection[kHeating]);
    return texts;
}

CoefficientBoxTexts RefreshCoefficientDisplay(HPEditorState& editor, bool metric) {
    const int16_t index = editor.PumpNamesList.ListIndex;
    // This test also proves that the index lies inside editorPumps, so the prepare step is not
    // asked for a slot that does not exist. Without a selection the texts repeat whatever was
    // prepared last.
    if (SelectedPump(editor) != nullptr) {
        if (metric) {
            PrepareCoefficientsMetric(editor, index);
        } else {
            PrepareCoefficientsEnglish(editor, index);
        }
    }
    return ShowCoefficients(editor);
}

}  // namespace heatpumps
