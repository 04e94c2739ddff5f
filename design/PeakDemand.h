// The peak demand a design's results show for a mode, kW: the heat pumps' demand with the extra
// power's circulation pump input and additional power, and in cooling, while a cooling tower
// takes part of the load, the tower pump's and fan's input powers.
#pragma once

#include <array>

namespace design_demand {

inline double ShownPeakDemand(int mode, double heatPumpDemand, const std::array<double, 7>& extraKW,
                              double coolingHybridPercent) {
    double demand = heatPumpDemand + extraKW[0] + extraKW[2];
    if (mode == 0 && coolingHybridPercent != 0) demand += extraKW[3] + extraKW[5];
    return demand;
}

}  // namespace design_demand
