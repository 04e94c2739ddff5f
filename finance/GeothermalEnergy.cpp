/*
 * Works out a year's electricity, fuel and water for the geothermal system and its hybrid
 * component from capacity, efficiency and full-load hours. CalcGeoAnnualEnergy reads the pump
 * input power that CalcGeoPumpInputPower stored, so the pump step has to run first for each mode.
 * It ends by pricing the amounts, while ShowGeoAnnualEnergy only converts and formats what is
 * stored.
 */
#include "finance/GeothermalEnergy.h"

#include "finance/FinanceDisplay.h"
#include "finance/FinanceTexts.h"
#include "finance/Fuels.h"
#include "finance/GeothermalCosts.h"
#include "finance/SystemAmounts.h"
#include "runtime/CheckedMath.h"
#include "runtime/Format.h"

namespace finance {

namespace {

// The mode is used as an array index, so it is checked before any access; -1 and 2 are both
// refused.
int CheckedMode(int16_t mode) {
    if (mode < 0 || mode > 1) runtime::Raise(runtime::kSubscriptOutOfRange);
    return mode;
}

// Electric energy of the unit itself over the full-load hours, kWh.
double UnitEnergy(double capacity, double efficiency, int16_t hours) {
    // The efficiency is a COP, turned into kBtu per kWh by the factor. A capacity of 120 kBtu/h at
    // COP 4 draws about 8.79 kW, or some 8790 kWh in 1000 hours. Callers leave out an efficiency
    // of 0.
    return runtime::Divide(capacity, efficiency * kKBtuPerKilowattHour) * hours;
}

}  // namespace

void CalcGeoPumpInputPower(FinanceModel& model, int16_t mode, GeothermalAmountsView& view,
                           bool recalculate) {
    const int i = CheckedMode(mode);
    SystemDetails& geo = model.geoSystem;
    if (recalculate) {
        const double efficiency = geo.circulationPumpMotorEfficiency[i];
        // The motor efficiency is a percentage: 3.4 kW at 85 needs 3.4 / 0.85 = 4 kW. Zero is
        // caught before the division.
        geo.circulationPumpInputPower[i] =
            efficiency == 0 ? 0 : runtime::Divide(geo.circulationPumpPower[i], efficiency / 100);
    }
    view.lblGeoCirculationPumpInputPower[i] =
        runtime::Format(geo.circulationPumpInputPower[i], kAmountPattern);
}

void CalcGeoAnnualEnergy(FinanceModel& model) {
    SystemDetails& geo = model.geoSystem;
    SystemDetails& hybrid = model.hybridSystem;
    // Slot 2 is cleared too, but only geoTotalPower gets its sum there; the other yearly totals
    // have fields of their own.
    for (int k = 0; k < 3; ++k) {
        geo.annualPower[k] = 0;
        hybrid.annualPower[k] = 0;
        hybrid.annualWaterAmount[k] = 0;
        model.geoTotalPower[k] = 0;
        hybrid.annualFuelAmount[k] = 0;
    }
    const std::string electricity = model.ResourceText(text::kElectricity);
    for (int i = 0; i < 2; ++i) {
        double geoPower = (geo.annualAdditionalPower[i] + geo.circulationPumpInputPower[i]) *
                          geo.eqvFullLoadHours[i];
        // Without a unit efficiency only the pump and additional power count, and no division by 0
        // takes place.
        if (geo.unitEfficiency[i] != 0) {
            geoPower = UnitEnergy(geo.installedCapacity[i], geo.unitEfficiency[i],
                                  geo.eqvFullLoadHours[i]) +
                       geoPower;
        }
        // Fuel-fired hybrid equipment adds only its pumps and fans to the electric energy.
        double hybridPower = hybrid.eqvFullLoadHours[i] * hybrid.annualAdditionalPower[i];
        if (hybrid.unitEfficiency[i] != 0 && hybrid.fuelType[i] == electricity) {
            hybridPower = UnitEnergy(hybrid.installedCapacity[i], hybrid.unitEfficiency[i],
                                     hybrid.eqvFullLoadHours[i]) +
                          hybridPower;
        }
        geo.annualPower[i] = geoPower;
        hybrid.annualPower[i] = hybridPower;
        model.geoTotalPower[i] = hybridPower + geoPower;
    }
    geo.totalAnnualPower = geo.annualPower[1] + geo.annualPower[0];
    hybrid.totalAnnualPower = hybrid.annualPower[1] + hybrid.annualPower[0];
    model.geoTotalPower[2] = model.geoTotalPower[1] + model.geoTotalPower[0];

    for (int i = 0; i < 2; ++i) {
        const Fuel fuel = model.FuelOf(hybrid.fuelType[i]);
        // Capacity times hours is the heat delivered in kBtu. For gas, 100000 kBtu at efficiency
        // 0.8 takes 125000 / 1.031, about 121242 ft^3. Electricity gives 0, so its energy is not
        // counted twice.
        hybrid.annualFuelAmount[i] =
            FuelAmount(fuel, hybrid.eqvFullLoadHours[i] * hybrid.installedCapacity[i],
                       hybrid.unitEfficiency[i]);
    }
    for (int i = 0; i < 2; ++i) hybrid.annualWaterAmount[i] = AnnualWaterAmount(hybrid, i);
    hybrid.totalAnnualWaterAmount = hybrid.annualWaterAmount[1] + hybrid.annualWaterAmount[0];

    // Comes last because the costs multiply the power, fuel and water just stored, and maintenance
    // tests the total power. CO2 is not part of this call.
    CalcGeoAnnualCosts(model);
}

void ShowGeoAnnualEnergy(const FinanceModel& model, bool metric, GeothermalAmountsView& view) {
    const SystemDetails& geo = model.geoSystem;
    const SystemDetails& hybrid = model.hybridSystem;
    const auto amount = [](double value) { return runtime::Format(value, kAmountPattern); };
    for (int i = 0; i < 2; ++i) {
        view.lblSeasonalTotalAnnualPower[i] = amount(model.geoTotalPower[i]);
        view.lblTotalGeothermalPower[i] = amount(geo.annualPower[i]);
        view.lblTotalExtraPower[i] = amount(hybrid.annualPower[i]);
    }
    view.lblSeasonalTotalAnnualPower[2] = amount(model.geoTotalPower[2]);
    view.lblTotalGeothermalPower[2] = amount(geo.totalAnnualPower);
    view.lblTotalExtraPower[2] = amount(hybrid.totalAnnualPower);

    // Water is stored in gallons and converted only for display, so the model stays the same in
    // both unit systems.
    const double waterFactor = metric ? kLitresPerGallon : 1;
    for (int i = 0; i < 2; ++i) {
        view.lblHybridRequiredWater[i] = amount(hybrid.annualWaterAmount[i] * waterFactor);
        const Fuel fuel = model.FuelOf(hybrid.fuelType[i]);
        // An unknown fuel is not treated as electricity: it takes the amount branch with a stored
        // amount of 0.
        view.lblHybridOtherFuel[i] =
            fuel == Fuel::kElectricity
                ? model.ResourceText(text::kNone)
                : amount(FuelAmountForDisplay(fuel, hybrid.annualFuelAmount[i], metric));
    }
    // Water can be summed over the modes. Fuel cannot, since each mode may burn a different one
    // measured in gallons, ft^3 or tons.
    view.lblHybridRequiredWater[2] = amount(hybrid.totalAnnualWaterAmount * waterFactor);
}

}  // namespace finance
