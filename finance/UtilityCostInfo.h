// One energy source of the finance model (electricity, a fuel or water) with its rates.
//
// A plain record. `cost` slot 0 is the summer rate (cooling), slot 1 the winter rate
// (heating); slot 2 is never used. An index outside the slots raises run-time error 9.
#pragma once

#include <string>

#include "finance/Slots.h"

namespace finance {

struct UtilityCostInfo {
    std::string name;
    PerMode<double> cost;       // $ per kWh, gallon, ft^3 or ton of the source
    PerMode<double> nightCost;  // stored only: kept in the files, used by no calculation
    double inflationRate = 0;   // % per year
};

}  // namespace finance
