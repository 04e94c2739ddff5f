/*
 * Turns the design period and the peak block into three pulse times, each time into a G factor
 * through its Fourier number, and the differences between the factors into resistances.
 */
#include "calc/GroundResistances.h"

#include "calc/GroundLoopPrimitives.h"

namespace modCalculations {

void ComputePulseTimes(const PeakBlocks& peakBlock, PulseArray& pulseTimes, double years) {
    // Block 3 is the 12-hour night block.
    const double peakHours = (peakBlock[kCooling] == 3 || peakBlock[kHeating] == 3) ? 12.0 : 4.0;
    // For 10 years and a 4-hour peak: t1 = 3650, t2 = 3680, tf = 3680.167, so the times are
    // 3680.167, 30.167 and 0.167 days.
    const double t1 = 365.0 * years;
    const double t2 = t1 + 30.0;
    const double tf = t2 + peakHours / 24.0;
    pulseTimes = {tf, tf - t1, tf - t2};
}

void ComputeGroundResistances(PulseArray& groundResistances, const PeakBlocks& peakBlock,
                              double diameter, double years, double diffusivity,
                              double conductivity) {
    PulseArray pulseTimes{};
    ComputePulseTimes(peakBlock, pulseTimes, years);
    PulseArray g{};
    for (int i = 0; i < 3; ++i) {
        g[i] = ComputeGFactor(ComputeFourierNumber(diffusivity, pulseTimes[i], diameter));
    }
    if (conductivity == 0.0) {
        groundResistances = {0.0, 0.0, 0.0};
        return;
    }
    // The differences telescope: the three resistances add up to g[0] / conductivity.
    groundResistances = {(g[0] - g[1]) / conductivity, (g[1] - g[2]) / conductivity,
                         g[2] / conductivity};
}

}  // namespace modCalculations
