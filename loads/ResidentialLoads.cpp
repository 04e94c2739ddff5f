/*
 * Converts between a zone's four time blocks and one maximum per mode; reading changes nothing,
 * while storing overwrites all four blocks of that mode.
 */
#include "loads/ResidentialLoads.h"

#include "loads/ZonePumpRating.h"

namespace modLoads {

double ShownBlockLoad(const Zone& zone, int period, int mode, bool maximumOnly) {
    if (maximumOnly && period == kResidentialPeriod) return PeakBlockLoad(zone, mode);
    return zone.gains(period, mode);
}

void SetMaximumLoad(Zone& zone, int mode, double maximum) {
    for (int period = 0; period < 4; ++period) {
        zone.setGains(period, mode, period == kResidentialPeriod ? maximum : 0.0);
    }
}

}  // namespace modLoads
