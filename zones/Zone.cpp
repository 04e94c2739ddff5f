/*
 * Gives checked access to a zone's load tables and hours. Each index is tested against its own
 * dimension, and the hours alone are converted on the way in, from double to a 16-bit whole
 * number.
 */
#include "zones/Zone.h"

#include "zones/RecordIndex.h"
#include "runtime/Rounding.h"

using loads_records::CheckedIndex;

double Zone::totalLoads(int month, int mode) const {
    return totalLoads_[CheckedIndex(month, kMonths)][CheckedIndex(mode, 2)];
}
void Zone::setTotalLoads(int month, int mode, double value) {
    // Both indexes need their own check: month 0 with mode 2 would otherwise land on the slot of
    // month 1, mode 0.
    totalLoads_[CheckedIndex(month, kMonths)][CheckedIndex(mode, 2)] = value;
}

double Zone::peakLoads(int month, int mode) const {
    return peakLoads_[CheckedIndex(month, kMonths)][CheckedIndex(mode, 2)];
}
void Zone::setPeakLoads(int month, int mode, double value) {
    peakLoads_[CheckedIndex(month, kMonths)][CheckedIndex(mode, 2)] = value;
}

double Zone::hoursAtPeak(int mode) const { return hoursAtPeak_[CheckedIndex(mode, 2)]; }
void Zone::setHoursAtPeak(int mode, double value) { hoursAtPeak_[CheckedIndex(mode, 2)] = value; }

double Zone::gains(int period, int mode) const {
    return gains_[CheckedIndex(period, kPeriods)][CheckedIndex(mode, 3)];
}
void Zone::setGains(int period, int mode, double value) {
    gains_[CheckedIndex(period, kPeriods)][CheckedIndex(mode, 3)] = value;
}

double Zone::hours(int mode) const { return hours_[CheckedIndex(mode, 3)]; }
void Zone::setHours(int mode, double value) {
    // The mode is checked before the value is converted, so mode 3 with 40000 raises 9, not 6. A
    // valid 1200.5 is stored, and read back, as 1200.
    const int index = CheckedIndex(mode, 3);
    hours_[index] = runtime::CInt(value);  // raises before anything is stored
}
