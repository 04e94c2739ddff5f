// The design-length method of the ground heat exchanger: the system flow and the fluid
// temperature leaving the heat pumps, and the bore or pipe length that the design-length
// equation requires for each mode. English units (kBtu/h, kW, gpm, F, lb/ft3, Btu/(lb F),
// h ft F/Btu, ft); heat drawn from the ground is positive, so each mode's load is taken with
// the sign -1 in cooling and +1 in heating.
#pragma once

#include "calc/CalculationTypes.h"

namespace modCalculations {

// flow = flowPerTon x Q / 12 and leaving = entering - 1000 (s Q - 3.412 power) / (flow x 60 x
// 0.1337 x density x specificHeat), with Q the full load during a hybrid rerun and the
// ground-loop load otherwise. A zero flow, density or specific heat leaves the fluid at its
// entering temperature.
void ComputeFluidTemperatures(PerMode& systemFlow, const PerMode& groundLoopLoad, double flowPerTon,
                              bool hybrid, const PerMode& fullLoad,
                              const PerMode& enteringTemperature, PerMode& leavingTemperature,
                              const PerMode& heatPumpPower, double fluidDensity,
                              double fluidSpecificHeat);

// The design-length equation of one mode as L = numerator / (difference - tp): the numerator
// (ft F) and the difference tg - (entering + leaving) / 2 (F), with the arguments of
// ComputeRequiredLength.
struct DesignLengthTerms {
    double numerator = 0;
    double difference = 0;
};
DesignLengthTerms ComputeDesignLengthTerms(
    int mode, double boreResistance, double shortCircuitFactor, const PerMode& groundLoopLoad,
    double annualGroundLoad, const PulseArray& groundResistances, const PerMode& heatPumpPower,
    const PerMode& partLoadFactor, const PerMode& groundTemperature,
    const PerMode& enteringTemperature, const PerMode& leavingTemperature);

// The required length per mode, 0 for a mode without load. A mode whose mean fluid
// temperature lies beyond tg - tp gets a negative length. When tg - (entering + leaving) / 2
// - tp is exactly 0 it raises 11 (division by zero) before writing that mode's length; the
// cooling length is then already written when heating fails.
void ComputeRequiredLength(double boreResistance, double shortCircuitFactor,
                           const PerMode& groundLoopLoad, PerMode& requiredLength,
                           double annualGroundLoad, const PulseArray& groundResistances,
                           const PerMode& heatPumpPower, const PerMode& partLoadFactor,
                           const PerMode& groundTemperature, const PerMode& enteringTemperature,
                           const PerMode& leavingTemperature, const PerMode& temperaturePenalty);

}  // namespace modCalculations
