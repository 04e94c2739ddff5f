/*
 * Derives each alternate's yearly power, fuel and water per mode from installed capacity, full
 * load hours and efficiency, and formats them for display. CalcAltAnnualEnergy overwrites the
 * amounts in the model, which the cost and CO2 calculations then read. ShowAltAnnualEnergy
 * converts to metric only while formatting, so the stored amounts keep one unit system.
 */
#include "finance/AlternateEnergy.h"

#include "finance/FinanceDisplay.h"
#include "finance/FinanceTexts.h"
#include "finance/Fuels.h"
#include "finance/SystemAmounts.h"
#include "runtime/CheckedMath.h"
#include "runtime/Format.h"

namespace finance {

namespace {

constexpr std::string_view kAmountsPattern = "#,##0.0";

void CalcSystemEnergy(const FinanceModel& model, SystemDetails& system) {
    // Three slots are cleared but only modes 0 and 1 are calculated below, so slot 2 stays 0.
    for (int k = 0; k < 3; ++k) {
        system.annualPower[k] = 0;
        system.annualFuelAmount[k] = 0;
        system.annualWaterAmount[k] = 0;
    }
    for (int i = 0; i < 2; ++i) {
        const int16_t hours = system.eqvFullLoadHours[i];
        const double efficiency = system.unitEfficiency[i];
        const Fuel fuel = model.FuelOf(system.fuelType[i]);
        // Only an electric mode turns capacity into power. The efficiency test keeps a zero out of
        // the divisor; such a mode falls to the branch that counts additional power alone.
        if (efficiency != 0 && fuel == Fuel::kElectricity) {
            // Capacity over efficiency gives the load, additional power is added, and the sum runs
            // for the full load hours: a capacity of 300 with a divisor of 10 is 30, plus 2
            // additional is 32, times 1,000 hours is 32,000 kWh.
            system.annualPower[i] =
                (runtime::Divide(system.installedCapacity[i], efficiency * kKBtuPerKilowattHour) +
                 system.annualAdditionalPower[i]) *
                hours;
        } else {
            system.annualPower[i] = system.annualAdditionalPower[i] * hours;
        }
    }
    system.totalAnnualPower = system.annualPower[1] + system.annualPower[0];

    for (int i = 0; i < 2; ++i) {
        // Full load hours times capacity is the yearly output that FuelAmount converts using the
        // mode's fuel and efficiency.
        system.annualFuelAmount[i] = FuelAmount(
            model.FuelOf(system.fuelType[i]),
            system.eqvFullLoadHours[i] * system.installedCapacity[i], system.unitEfficiency[i]);
    }
    for (int i = 0; i < 2; ++i) {
        system.annualWaterAmount[i] = AnnualWaterAmount(system, i);
    }
    system.totalAnnualWaterAmount = system.annualWaterAmount[1] + system.annualWaterAmount[0];
}

}  // namespace

void CalcAltAnnualEnergy(FinanceModel& model) {
    for (int j = 0; j < model.numberOfAlternateSystems; ++j) {
        CalcSystemEnergy(model, model.alternateSystem[j]);
    }
}

void ShowAltAnnualEnergy(const FinanceModel& model, bool metric, ConventionalAmountsView& view) {
    const SystemDetails& system = model.alternateSystem[model.currentAlternateSystem];
    const auto amount = [](double value) { return runtime::Format(value, kAmountsPattern); };
    for (int i = 0; i < 2; ++i) view.lblAltPower[i] = amount(system.annualPower[i]);
    view.lblAltPower[2] = amount(system.totalAnnualPower);

    for (int i = 0; i < 2; ++i) {
        // The factor applies to the shown text only; a factor of 1 leaves the stored gallons.
        view.lblAltRequiredWater[i] =
            amount(system.annualWaterAmount[i] * (metric ? kLitresPerGallon : 1));
        const Fuel fuel = model.FuelOf(system.fuelType[i]);
        view.lblAltOtherFuel[i] =
            fuel == Fuel::kElectricity
                ? model.ResourceText(text::kNone)
                : amount(FuelAmountForDisplay(fuel, system.annualFuelAmount[i], metric));
    }
    // The total is converted from the stored sum, not from the rounded mode texts, so the last
    // digit can differ: 0.04 and 0.04 gallons show as 0.0 each, their total as 0.1.
    view.lblAltRequiredWater[2] =
        metric ? runtime::Format(system.totalAnnualWaterAmount * kLitresPerGallon, "###,###,##0.0")
               : runtime::Format(system.totalAnnualWaterAmount, "#,###,##0.0");
}

}  // namespace finance
