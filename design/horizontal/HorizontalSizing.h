// The sizing of a horizontal trench loop: the steps that hand the design's zones and inputs to
// the calculation library, the trench resistance model, and the iteration of the pipe lengths
// and the temperature penalty that the Calculate command runs; then the slinky correction and
// the pipe length laid. English units throughout (deg F, ft, in, kBtu/h, kW).
//
// Engine code. Steps raise the run-time error to their caller, except the length step, which
// turns any error into lengths of 1 ft so that the iteration drops both modes. A sizing whose
// results no field rule holds (a non-finite or an absurd number) raises overflow (6).
#pragma once

#include <array>
#include <optional>

#include "calc/CalculationTypes.h"
#include "calc/CalculationWindow.h"
#include "calc/RequiredLength.h"
#include "design/GroundLoopSizing.h"
#include "design/horizontal/HorizontalDesign.h"

namespace horizontal {

// What the steps keep between them beyond the design's own result slots.
struct SizingState : design_sizing::StepState {
    modCalculations::ZoneModeArray zonePower, zonePartLoad;
    modCalculations::PerMode designPeakLoad{}, designUnitPower{};
    modCalculations::PerMode ratedUnitPower{};
    modCalculations::PerMode loadTonHours{};
    double sizingPipeResistance = 0;  // of one pipe, halved for a slinky coil
    double slinkyFactor = 0;
    bool applyHybrid = false;  // a load-balance control runs the Calculate
};

// How the length iteration ended; a dropped mode is one not required. `failed`: neither mode
// has a length and none is refused; the caller says so.
struct IterationOutcome : design_sizing::LengthIteration {
    // The mode whose results are greyed: heating when cooling needs the longer pipe.
    int16_t greyedMode = 0;
};

class HorizontalSizing : public design_sizing::GroundLoopSizing<HorizontalDesign, SizingState> {
public:
    static constexpr double kRadiationLimit = 25;  // ft, of the temperature penalty

    using GroundLoopSizing::GroundLoopSizing;

    void CalcPeakBlockLoads() { TakeBlockLoads(); }
    void CalcUnitPartLoads() { TakeUnitPower(state_.zonePower, state_.zonePartLoad); }
    // A design whose loads exceed the residential limit is sized on no load at all.
    void ZeroLoads();
    // Peak load and unit power reduced by the load-balance share, during a hybrid run.
    void ApplyHybridShare() { TakeHybridShare(state_.designPeakLoad, state_.designUnitPower); }

    // From the part-load factors to the pipe length laid: the library steps, the trench model,
    // the iteration and the solve of what it left unsettled, the full peak load again
    // after a hybrid run, the slinky correction and the coil length.
    IterationOutcome SizeTrenches();

    // The steps, each a single call of the calculation library or the trench model (with the
    // shared calculateLoadTonHours and InitTemperaturePenalty).
    void CalcBlockEnergy();
    void CalcSystemCOP();
    void CalcHybridSizing();
    void CalcFlowAndLeavingTemps();
    void BuildTrenchModel();
    void CalcRequiredLengths();
    void CountTrenchNeighbours();
    void CalcTemperaturePenalty();

private:
    // The passes, then the solve of the lengths they left unsettled or dropped.
    IterationOutcome Iterate();
    // A mode's design-length equation for the present loads, resistances and temperatures.
    modCalculations::DesignLengthTerms LengthTerms(int mode) const;
    PerMode LengthNumerators() const;
    void CorrectSlinkyLengths();
    void CalcTotalPipeLength();
};

// The least depth of a trench, ft: the one that gives the top pipe of `design` a pipe spacing of
// soil over it (the vertical separation, or a pipe diameter where the trench holds one layer or
// a coil), for a trench shallower than that; none for one at least that deep. No trench
// shallower is sized, and the window corrects a depth typed below it.
std::optional<double> DepthForCover(const HorizontalDesign& design);

// The pipes per trench a configuration can hold: at least one a column, whole columns, and
// no more than kMaxPipesPerTrench (a whole number of columns in every configuration).
int16_t WholeColumns(int16_t pipesPerTrench, int16_t configuration);

// The soil conductivity the sizing divides by: a value of 0 or less takes the soil page's 0.75.
double UsableConductivity(double conductivity);

// Resistance of one pipe of the design's diameters, fluid and flow (h ft F/Btu).
double OnePipeResistance(const HorizontalDesign& design);

}  // namespace horizontal
