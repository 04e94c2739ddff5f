/*
 * Finds the mean in one pass and the summed squared deviations in a second.
 */
#include "conductivity/modStatistics.h"

#include <cmath>

namespace modStatistics {

double StdDev(std::span<const double> values) {
    const size_t n = values.size();
    // A single value would make the divisor 0.
    if (n < 2) return 0.0;
    double sum = 0;
    for (double x : values) sum += x;
    const double mean = sum / static_cast<double>(n);
    double squares = 0;
    for (double x : values) squares += (x - mean) * (x - mean);
    return std::sqrt(squares / static_cast<double>(n - 1));
}

}  // namespace modStatistics
