#include "calc/EquivalentHoursTransfer.h"

#include <algorithm>

#include "zones/Zone.h"

namespace calculators {

void TransferEquivalentHoursToZone(Zone& zone, int mode, double fullLoad, double eqvHours,
                                   double& partLoadFactor) {
    for (int block = 0; block <= 3; ++block) zone.setGains(block, mode, 0.0);
    const int peakBlock = mode == 0 ? 1 : 0;
    zone.setGains(peakBlock, mode, fullLoad);
    zone.setHours(mode, eqvHours);
    partLoadFactor = std::min(partLoadFactor, 1.0);
    zone.setDays(7);
    // The peak block alone runs 4 hours a day: no smaller factor is possible.
    const double leastFactor = zone.days() * 4.0 / 168.0;
    if (partLoadFactor < leastFactor) {
        partLoadFactor = leastFactor;
        return;
    }
    // The other 20 hours of the day carry the rest of the day's energy.
    const double otherBlocks = (fullLoad * 24.0 * partLoadFactor - fullLoad * 4.0) / 20.0;
    for (int block = 0; block <= 3; ++block) {
        if (block != peakBlock) zone.setGains(block, mode, otherBlocks);
    }
}

}  // namespace calculators
