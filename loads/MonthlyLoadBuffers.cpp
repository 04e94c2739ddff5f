/*
 * Keeps one set of monthly load figures for the whole program behind bounds-checked getters and
 * setters. Each access passes its indexes through CheckedIndex before touching an array. The
 * figures are independent: storing a month does not update the yearly total, the largest peak or
 * the hours, so a writer must set those itself.
 */
#include "loads/MonthlyLoadBuffers.h"

#include "zones/RecordIndex.h"

namespace ModLoadsIO {

using loads_records::CheckedIndex;

double MonthlyLoadBuffers::monthlyTotalLoads(int month, int mode) const {
    return monthlyTotalLoads_[CheckedIndex(month, kMonths)][CheckedIndex(mode, 2)];
}
void MonthlyLoadBuffers::setMonthlyTotalLoads(int month, int mode, double value) {
    // Month 12 is accepted and month 13 refused.
    monthlyTotalLoads_[CheckedIndex(month, kMonths)][CheckedIndex(mode, 2)] = value;
}

double MonthlyLoadBuffers::monthlyPeakLoads(int month, int mode) const {
    return monthlyPeakLoads_[CheckedIndex(month, kMonths)][CheckedIndex(mode, 2)];
}
void MonthlyLoadBuffers::setMonthlyPeakLoads(int month, int mode, double value) {
    monthlyPeakLoads_[CheckedIndex(month, kMonths)][CheckedIndex(mode, 2)] = value;
}

double MonthlyLoadBuffers::monthlyYearTotal(int mode) const {
    return monthlyYearTotal_[CheckedIndex(mode, 2)];
}
void MonthlyLoadBuffers::setMonthlyYearTotal(int mode, double value) {
    monthlyYearTotal_[CheckedIndex(mode, 2)] = value;
}

double MonthlyLoadBuffers::monthlyPeakMax(int mode) const {
    return monthlyPeakMax_[CheckedIndex(mode, 2)];
}
void MonthlyLoadBuffers::setMonthlyPeakMax(int mode, double value) {
    monthlyPeakMax_[CheckedIndex(mode, 2)] = value;
}

double MonthlyLoadBuffers::monthlyEqvHours(int mode) const {
    return monthlyEqvHours_[CheckedIndex(mode, 2)];
}
void MonthlyLoadBuffers::setMonthlyEqvHours(int mode, double value) {
    monthlyEqvHours_[CheckedIndex(mode, 2)] = value;
}

MonthlyLoadBuffers& MonthlyBuffers() {
    // Created at the first call and kept until the program ends, so figures stay until
    // overwritten. Access is not locked.
    static MonthlyLoadBuffers buffers;
    return buffers;
}

}  // namespace ModLoadsIO
