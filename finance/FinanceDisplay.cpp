/*
 * Turns stored amounts into display values: text for money, and for fuel a number still to be
 * formatted, whose metric factor depends on the kind of fuel.
 */
#include "finance/FinanceDisplay.h"

#include "runtime/Format.h"

namespace finance {

std::string MoneyText(double dollars) { return runtime::Format(dollars, kMoneyPattern); }

std::string SalvageText(double dollars) {
    const std::string text = MoneyText(dollars);
    // 1234.5 gives (1,234.50); zero or a negative value stays without parentheses.
    return dollars > 0 ? "(" + text + ")" : text;
}

double FuelAmountForDisplay(Fuel fuel, double amount, bool metric) {
    if (!metric) return amount;
    switch (fuel) {
        case Fuel::kFuelOil:
        case Fuel::kPropane:
            return amount * kLitresPerGallon;
        case Fuel::kNaturalGas:
            return amount * kCubicMetresPerCubicFoot;
        case Fuel::kWood:
        case Fuel::kCoal:
        case Fuel::kBiomass:
            return amount * kTonnesPerTon;
        default:
            return amount;  // no fuel amount: 0 in either unit
    }
}

}  // namespace finance
