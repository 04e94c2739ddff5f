// Present worth of a yearly amount over the analysis period, shared by every life-cycle cost.
//
// Year indices run from 0 to n - 1: the amount of year 0 is neither escalated nor discounted,
// that of year i by i whole years. Rates are fractions per year. Year indices beyond the
// 16-bit range raise overflow (6), a zero discount divisor raises division by zero (11), and
// a power beyond the double range raises overflow; nothing returns inf or NaN.
#pragma once

#include <cstdint>

namespace finance {

// The sum over the whole indices i = startYear .. numberOfYears - 1 of
// amount * (1 + escalation)^i / (1 + discount)^i; 0 when startYear >= numberOfYears, and
// the year-0 amount alone when startYear is 0 and the period is 1 year or less.
double PresentWorth(double amount, double escalation, double discount, double numberOfYears,
                    int16_t startYear);

// The divisor that discounts a salvage value from the last year of the period:
// (1 + discountRate / 100) to the power numberOfYears - 1, that exponent rounded half to even
// to a 16-bit whole number (overflow 6 beyond it); 1 for a period of 1.5 years or less.
double SalvageDivisor(double discountRatePercent, double numberOfYears);

// x multiplied into 1.0 `exponent` times; 1.0 for an exponent of 0 or less.
double PowerOf(double x, int16_t exponent);

}  // namespace finance
