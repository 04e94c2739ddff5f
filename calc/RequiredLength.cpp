/*
 * Works out for each mode the system flow and the leaving fluid temperature, then the length that
 * the design-length equation asks for. The leaving temperatures of ComputeFluidTemperatures are an
 * input of the length, so that step has to run first. Both steps use the same heat balance, the
 * signed load less the heat of the pumps' power: that power adds to the heat rejected in cooling
 * and lowers the heat drawn in heating.
 */
#include "calc/RequiredLength.h"

#include "runtime/CheckedMath.h"
#include "runtime/UnitFactors.h"

namespace modCalculations {
namespace {

constexpr double kKBtuPerTon = 12.0;
constexpr double kMinutesPerHour = 60.0;
constexpr double kCubicFeetPerGallon = 0.1337;

// -1 in cooling (heat rejected to the ground), +1 in heating (heat drawn from it).
double LoadSign(int mode) { return mode == kCooling ? -1.0 : 1.0; }

}  // namespace

void ComputeFluidTemperatures(PerMode& systemFlow, const PerMode& groundLoopLoad, double flowPerTon,
                              bool hybrid, const PerMode& fullLoad,
                              const PerMode& enteringTemperature, PerMode& leavingTemperature,
                              const PerMode& heatPumpPower, double fluidDensity,
                              double fluidSpecificHeat) {
    for (int mode = 0; mode < 2; ++mode) {
        const double load = hybrid ? fullLoad[mode] : groundLoopLoad[mode];
        // At 3 gpm per ton, 120 kBtu/h is 10 tons and needs 30 gpm.
        systemFlow[mode] = flowPerTon * load / kKBtuPerTon;
        // Each of the three is a factor of the capacity rate, which is divided by below.
        if (systemFlow[mode] != 0.0 && fluidDensity != 0.0 && fluidSpecificHeat != 0.0) {
            // The fluid's heat-capacity rate, Btu/(h F).
            const double capacityRate = systemFlow[mode] * kMinutesPerHour * kCubicFeetPerGallon *
                                        fluidDensity * fluidSpecificHeat;
            // Cooling 120 kBtu/h with 10 kW of power gives -120 - 34.12 = -154.12 kBtu/h. At 30
            // gpm, 62.4 lb/ft3 and a specific heat of 1 the rate is about 15017, so the fluid
            // leaves some 10.3 F warmer than it entered.
            leavingTemperature[mode] =
                runtime::CheckFinite(enteringTemperature[mode] -
                                     1000.0 *
                                         (LoadSign(mode) * load -
                                          runtime::kKBtuPerHourPerKilowatt * heatPumpPower[mode]) /
                                         capacityRate);
        } else {
            leavingTemperature[mode] = enteringTemperature[mode];
        }
    }
}

DesignLengthTerms ComputeDesignLengthTerms(
    int mode, double boreResistance, double shortCircuitFactor, const PerMode& groundLoopLoad,
    double annualGroundLoad, const PulseArray& groundResistances, const PerMode& heatPumpPower,
    const PerMode& partLoadFactor, const PerMode& groundTemperature,
    const PerMode& enteringTemperature, const PerMode& leavingTemperature) {
    const double rga = groundResistances[0];
    const double rgm = groundResistances[1];
    const double rgd = groundResistances[2];
    DesignLengthTerms terms;
    // The first resistance acts on the annual load alone. The other two act on the mode's own
    // heat, scaled by the part-load factor and the short-circuit factor. The annual load gets no
    // sign here, so it must arrive with heat drawn from the ground as positive.
    terms.numerator =  // ft F
        1000.0 * (annualGroundLoad * rga +
                  (LoadSign(mode) * groundLoopLoad[mode] -
                   runtime::kKBtuPerHourPerKilowatt * heatPumpPower[mode]) *
                      (boreResistance + partLoadFactor[mode] * rgm + shortCircuitFactor * rgd));
    // Ground at 60 F with fluid at 85 and 95 F gives -30. In cooling the numerator is normally
    // negative too, so the length comes out positive.
    terms.difference =  // F
        groundTemperature[mode] - (enteringTemperature[mode] + leavingTemperature[mode]) / 2.0;
    return terms;
}

void ComputeRequiredLength(double boreResistance, double shortCircuitFactor,
                           const PerMode& groundLoopLoad, PerMode& requiredLength,
                           double annualGroundLoad, const PulseArray& groundResistances,
                           const PerMode& heatPumpPower, const PerMode& partLoadFactor,
                           const PerMode& groundTemperature, const PerMode& enteringTemperature,
                           const PerMode& leavingTemperature, const PerMode& temperaturePenalty) {
    for (int mode = 0; mode < 2; ++mode) {
        // Without this, the annual load and the pump power could still give an idle mode a length,
        // or its temperatures a division by zero.
        if (groundLoopLoad[mode] == 0.0) {
            requiredLength[mode] = 0.0;
            continue;
        }
        const DesignLengthTerms terms = ComputeDesignLengthTerms(
            mode, boreResistance, shortCircuitFactor, groundLoopLoad, annualGroundLoad,
            groundResistances, heatPumpPower, partLoadFactor, groundTemperature,
            enteringTemperature, leavingTemperature);
        // A numerator of -300000 over -30 gives 10000 ft. A penalty of -5 F narrows the difference
        // to -25 and lengthens the result to 12000 ft; in heating it is a positive penalty that
        // lengthens.
        requiredLength[mode] =
            runtime::Divide(terms.numerator, terms.difference - temperaturePenalty[mode]);
    }
}

}  // namespace modCalculations
