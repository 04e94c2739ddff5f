// The equivalent hours calculator's results as a loads window's transfer command puts them into
// one zone: the peak load in the time-of-day block where the mode peaks, the full-load hours,
// a seven-day week, and the other blocks from the part-load factor.
//
// Mode 0 cooling peaks from noon to 4 p.m. (block 1), mode 1 heating from 8 a.m. to noon
// (block 0). Hours outside the 16-bit range raise overflow (6) from the zone, after the blocks
// were cleared and the peak written.
#pragma once

class Zone;

namespace calculators {

// `fullLoad` in kBtu/h, `eqvHours` in hours a year. `partLoadFactor` is the part-load factor
// the calculator left for the transfer; it is limited to 1 and, when it is below what a
// four-hour peak block over the week allows (days x 4 / 168), raised to that least value, in
// which case the other blocks stay 0.
void TransferEquivalentHoursToZone(Zone& zone, int mode, double fullLoad, double eqvHours,
                                   double& partLoadFactor);

}  // namespace calculators
