/*
 * Fits a pump's rating and correction points to polynomials and stores the coefficients in the
 * pump itself. Each command makes one FittingWork, which carries the points, the check result and
 * the messages through all its fits. Source fits take their three rows as they are, while
 * correction fits first pass CheckFittingPoints, which decides how many points count. After the
 * fits the display values are refreshed from the pump, and Save and the stale marks are updated.
 */
#include "heatpumps/CoefficientFitting.h"

#include "heatpumps/CoefficientDisplay.h"
#include "heatpumps/HPEditorCatalogue.h"
#include "heatpumps/PolynomialFit.h"
#include "runtime/Format.h"
#include "runtime/RunTimeError.h"

namespace heatpumps {

namespace {

using Curve = IndexedMember2<double, 4, 2>;

constexpr int kSourcePoints = 3;
constexpr int kCorrectionPoints = 5;

// Index later picks a mode or an element of a two-element stale array, so the commands check it
// before anything else, even when no pump is selected.
void CheckIndex(int16_t Index) {
    if (Index < 0 || Index > 1) runtime::Raise(runtime::kSubscriptOutOfRange);
}

CatalogueMessage FittingErrorMessage() {
    // A fixed text of the fitting itself, not a resource text.
    return {0, "Fitting error.", MessageIcon::None, 0};
}

// Fits the first n points and writes terms 0 to order into curve(k, mode); terms above the
// order are set to 0.
void FitInto(FittingWork& work, int n, int order, Curve& curve, int terms, int mode) {
    const PolynomialFitResult fit = PolyFit(work.fitX, work.fitY, n, order);
    if (!fit.solved) work.messages.push_back(FittingErrorMessage());
    for (int k = 0; k < terms; ++k) {
        // The test on k keeps the read within the fitted terms and clears what an earlier fit left
        // behind: with order 2 and four terms, curve(3, mode) becomes 0.
        curve(k, mode) = k <= order ? fit.fitCoefficients[static_cast<std::size_t>(k)] : 0;
    }
}

// The rating rows of a mode: 3, 4, 5 for cooling, 0, 1, 2 for heating.
int RatingRow(int mode, int j) { return mode == kCooling ? 3 + j : j; }

// Three points with distinct temperatures determine a quadratic, so no point is left over to
// smooth an odd rating. Only flow point 0 is read here; flow point 1 enters through the flow
// factors.
void SourceFit(FittingWork& work, pump& p, int mode, bool capacity) {
    work.fitX.assign(kSourcePoints, 0);
    work.fitY.assign(kSourcePoints, 0);
    for (int j = 0; j < kSourcePoints; ++j) {
        const ewt& row = p.ewt(RatingRow(mode, j));
        const HeatMode& rating = row.flowRate(0).HeatMode(mode);
        work.fitX[static_cast<std::size_t>(j)] = row.temperature;
        work.fitY[static_cast<std::size_t>(j)] = capacity ? rating.capacity : rating.watts;
    }
    FitInto(work, kSourcePoints, 2, capacity ? p.coefficients.capacity : p.coefficients.watts, 3,
            mode);
}

// The mean ratio over a mode's rows of the value at flow point 1 to that at flow point 0.
double FlowFactor(const pump& p, int mode, bool capacity) {
    // The ratios are averaged, not the values: 20 to 22, 25 to 30 and 30 to 39 give (1.1 + 1.2 +
    // 1.3) / 3 = 1.2. A zero at flow point 0 in one row drops the whole mean, which also avoids
    // the division.
    double sum = 0;
    for (int j = 0; j < kSourcePoints; ++j) {
        const ewt& row = p.ewt(RatingRow(mode, j));
        const HeatMode& first = row.flowRate(0).HeatMode(mode);
        const HeatMode& second = row.flowRate(1).HeatMode(mode);
        const double at0 = capacity ? first.capacity : first.watts;
        const double at1 = capacity ? second.capacity : second.watts;
        if (at0 == 0) return 1.0;
        sum += at1 / at0;
    }
    return sum / kSourcePoints;
}

void CalcFlowFactors(HPEditorState& editor, int mode) {
    pump* p = SelectedPump(editor);
    if (p == nullptr) return;
    p->flowCf(0, mode) = FlowFactor(*p, mode, true);
    p->flowCf(1, mode) = FlowFactor(*p, mode, false);
}

// One of the four fits of a correction command; false when its points were refused.
bool CorrectionFit(FittingWork& work, pump& p, int16_t Index, int mode, bool capacity) {
    work.fitX.assign(kCorrectionPoints, 0);
    work.fitY.assign(kCorrectionPoints, 0);
    for (int j = 0; j < kCorrectionPoints; ++j) {
        const auto slot = static_cast<std::size_t>(j);
        // Both kinds of point end up in the same two vectors, so the check and the fit below need
        // not know which kind they work on.
        if (Index == 0) {
            const eat& point = p.eat(j);
            work.fitX[slot] = point.temperature(mode);
            work.fitY[slot] =
                capacity ? point.capacityCorrection(mode) : point.wattsCorrection(mode);
        } else {
            const elf& point = p.elf(j);
            work.fitX[slot] = point.percent(mode);
            work.fitY[slot] =
                capacity ? point.capacityCorrection(mode) : point.wattsCorrection(mode);
        }
    }
    const int16_t n = CheckFittingPoints(work, kCorrectionPoints);
    // Refused points return before anything is written, so the curve already stored in the pump
    // stays as it was.
    if (!work.fitPointsValid) return false;

    coefficients& c = p.coefficients;
    Curve& curve = Index == 0 ? (capacity ? c.capacityCorrection : c.wattsCorrection)
                              : (capacity ? c.capacityFlowCorrection : c.wattsFlowCorrection);
    // Three points fix a quadratic; a cubic through them would be decided by rounding residue.
    FitInto(work, n, n == 3 ? 2 : 3, curve, 4, mode);
    return true;
}

}  // namespace

// The count may be used for a fit only when fitPointsValid is set, which happens once the third
// point passes. Positive x with factors 0.9, 1, 1.1, 0, 1.2 stops at j = 3 and returns 3 as valid;
// a zero factor at the second point returns 1 as not valid.
int16_t CheckFittingPoints(FittingWork& work, int16_t count) {
    work.fitPointsValid = false;
    int16_t result = 0;
    for (int16_t j = 0; j < count; ++j) {
        const double x = work.fitX[static_cast<std::size_t>(j)];
        const double y = work.fitY[static_cast<std::size_t>(j)];
        if (j <= 2) {
            if (x <= 0 || y <= 0) {
                if (!work.fitWarningShown) {
                    // An x within half a unit of zero counts as a box not filled in, so the user
                    // is asked for more points. An x of 70 with a factor of 0 asks for the values
                    // to be checked instead.
                    const bool empty = x >= -0.5 && x <= 0.5;
                    work.messages.push_back(
                        {empty ? kMinimumFittingValuesText : kCheckFittingValuesText, "",
                         MessageIcon::Exclamation, kFittingWarningTitle});
                }
                // The flag lives in the FittingWork that the four correction fits share, so four
                // refused fits still give one warning.
                work.fitWarningShown = true;
                return j;
            }
        } else if (y <= 0) {
            return j;  // a later point is ignored even when filled in
        }
        if (j >= 2) {
            result = static_cast<int16_t>(j + 1);
            work.fitPointsValid = true;
        }
    }
    return result;
}

std::vector<CatalogueMessage> CalculateCoefficientsCommandClick(HPEditorState& editor,
                                                                int16_t Index, bool metric) {
    CheckIndex(Index);
    pump* p = SelectedPump(editor);
    if (p == nullptr) return {};
    FittingWork work;
    SourceFit(work, *p, Index, true);
    SourceFit(work, *p, Index, false);
    // Must follow both fits, because it copies the curves out of the pump. The flow factors are
    // not among the display values and can be worked out afterwards.
    RefreshCoefficientDisplay(editor, metric);
    if (Index == kCooling) {
        CalcCoolingFlowFactors(editor);
    } else {
        CalcHeatingFlowFactors(editor);
    }
    editor.commands.saveEnabled = true;
    editor.commands.sourceFitStale[static_cast<std::size_t>(Index)] = false;
    return std::move(work.messages);
}

std::vector<CatalogueMessage> CoefficientsCalculateCommandClick(HPEditorState& editor,
                                                                int16_t Index, bool metric) {
    CheckIndex(Index);
    pump* p = SelectedPump(editor);
    if (p == nullptr) return {};
    FittingWork work;
    bool allFitted = true;
    for (int mode = 0; mode <= 1; ++mode) {
        // The fit stands to the left of && so that it runs even after an earlier refusal; with the
        // operands swapped, the first refused fit would skip the rest.
        allFitted = CorrectionFit(work, *p, Index, mode, true) && allFitted;
        allFitted = CorrectionFit(work, *p, Index, mode, false) && allFitted;
    }
    // One refused fit is enough to leave the button stale, although the curves of the fits that
    // went through are already in the pump.
    editor.commands.correctionFitStale[static_cast<std::size_t>(Index)] = !allFitted;
    RefreshCoefficientDisplay(editor, metric);
    editor.commands.saveEnabled = true;
    return std::move(work.messages);
}

void CalcCoolingFlowFactors(HPEditorState& editor) { CalcFlowFactors(editor, kCooling); }

void CalcHeatingFlowFactors(HPEditorState& editor) { CalcFlowFactors(editor, kHeating); }

std::array<std::string, 2> FlowFactorTexts(const pump& p, int mode) {
    return {runtime::Format(p.flowCf(0, mode), "###0.00"),
            runtime::Format(p.flowCf(1, mode), "###0.00")};
}

}  // namespace heatpumps
