// The tax incentives that lower the installation cost of the geothermal system. A plain
// record.
#pragma once

#include <cstdint>
#include <string>

namespace finance {

struct TaxIncentives {
    std::string name;
    double percentageTaxCredit = 0;               // % of the installation cost
    double fixedTaxCredit = 0;                    // $ per project
    int16_t acceleratedDepreciationSchedule = 0;  // years; stored only
};

}  // namespace finance
