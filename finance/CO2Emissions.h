// The CO2 settings of the finance model: emission rate of the electric supply, cost of the
// emissions and the year from which that cost counts. A plain record.
#pragma once

#include <cstdint>

namespace finance {

struct CO2Emissions {
    int16_t delay = 0;  // years: first year of the CO2 cost series
    double rate = 0;    // lb of CO2 per kWh
    double cost = 0;    // $ per short ton of CO2
};

}  // namespace finance
