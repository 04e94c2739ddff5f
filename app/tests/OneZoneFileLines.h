// The lines of a one-zone file that the values a user types land on.
#pragma once

#include <cstddef>

namespace one_zone_file {

constexpr std::size_t kCoolingGainLine = 2;
constexpr std::size_t kDaysLine = 24;
constexpr std::size_t kFlowLine = 35;
constexpr std::size_t kCoolingInletLine = 36;
constexpr std::size_t kHeatingInletLine = 37;

}  // namespace one_zone_file
