// Shared arithmetic of the yearly amounts of a compared system.
#pragma once

#include "finance/SystemDetails.h"
#include "runtime/UnitFactors.h"

namespace finance {

inline constexpr double kKBtuPerKilowattHour = runtime::kKBtuPerHourPerKilowatt;

// Gallons of water a year: full-load hours x gpm per ton x 60 minutes x tons (kBtu/h / 12).
inline double AnnualWaterAmount(const SystemDetails& system, int mode) {
    return system.eqvFullLoadHours[mode] * system.waterUsage[mode] * 60 *
           system.installedCapacity[mode] / 12;
}

}  // namespace finance
