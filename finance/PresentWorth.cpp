#include "finance/PresentWorth.h"

#include "runtime/CheckedMath.h"
#include "runtime/Rounding.h"

namespace finance {

double PowerOf(double x, int16_t exponent) {
    double result = 1.0;
    for (int count = 1; count <= exponent; ++count) result = runtime::CheckFinite(result * x);
    return result;
}

double PresentWorth(double amount, double escalation, double discount, double numberOfYears,
                    int16_t startYear) {
    double sum = 0;
    int64_t first = startYear;
    if (startYear == 0) {
        sum = amount;
        first = 1;
    }
    // Each term recomputes its powers by repeated multiplication (not pow), which fixes the
    // rounding of every term. The 16-bit year index bounds the loop for any period.
    for (int64_t i = first; static_cast<double>(i) <= numberOfYears - 1; ++i) {
        const int16_t year = runtime::ToInt16(i);
        const double escalated = runtime::CheckFinite(amount * PowerOf(1 + escalation, year));
        sum += runtime::Divide(escalated, PowerOf(1 + discount, year));
    }
    return runtime::CheckFinite(sum);
}

double SalvageDivisor(double discountRatePercent, double numberOfYears) {
    return PowerOf(1 + discountRatePercent / 100, runtime::CInt(numberOfYears - 1));
}

}  // namespace finance
