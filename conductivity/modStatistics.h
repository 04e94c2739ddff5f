// Sample statistics of the data-quality tests.
#pragma once

#include <span>

namespace modStatistics {

// Sample standard deviation (n - 1 in the denominator); 0 for fewer than two values.
double StdDev(std::span<const double> values);

}  // namespace modStatistics
