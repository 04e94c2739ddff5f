/*
 * Splits a design day into four blocks, the peak in one and an equal share of the remaining load
 * in each other.
 */
#include "loads/BlockLoads.h"

#include "zones/RecordIndex.h"

namespace modLoads {

int PeakPeriod(int mode) { return loads_records::CheckedIndex(mode, 2) == 0 ? 1 : 0; }

std::array<double, 4> BlockLoadsFromPeak(int mode, double peak, double plf, double days) {
    std::array<double, 4> blocks{};
    const int peakPeriod = PeakPeriod(mode);
    blocks[static_cast<std::size_t>(peakPeriod)] = peak;

    const double minimum = days * 4 / 168;
    if (plf > 1) plf = 1;
    if (plf < minimum) return blocks;
    // Peak 100 at factor 0.5 gives (1200 - 400) / 20 = 40 in each other block.
    const double other = (peak * 24 * plf - peak * 4) / 20;
    for (int period = 0; period < 4; ++period) {
        if (period != peakPeriod) blocks[static_cast<std::size_t>(period)] = other;
    }
    return blocks;
}

}  // namespace modLoads
