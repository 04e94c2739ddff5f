// Display patterns of the finance window's values.
#pragma once

#include <string>
#include <string_view>

#include "finance/Fuels.h"
#include "runtime/UnitFactors.h"

namespace finance {

inline constexpr std::string_view kMoneyPattern = "#,###,##0.00";
inline constexpr std::string_view kAmountPattern = "###0.0";

// A money value as the Results tab shows it.
std::string MoneyText(double dollars);

// A salvage value: a credit, so a positive one is shown in parentheses.
std::string SalvageText(double dollars);

// Metric display factors of the finance amounts.
inline constexpr double kLitresPerGallon = runtime::kLitresPerGallon;
inline constexpr double kCubicMetresPerCubicFoot = 0.02831685;
inline constexpr double kTonnesPerTon = 0.907185;

// A fuel amount in the display unit: litres, m^3 or tonnes in metric, as held otherwise.
double FuelAmountForDisplay(Fuel fuel, double amount, bool metric);

}  // namespace finance
