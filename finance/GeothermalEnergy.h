// Yearly amounts of the geothermal system and its hybrid component: electric energy per mode
// and together, the hybrid component's fuel and water, and the circulation pump's input power.
//
// The calculations write only model records and end in the annual costs; the display steps
// only format model values into the Geothermal tab's texts. Modes are 0 cooling, 1 heating;
// another mode raises run-time error 9.
#pragma once

#include <cstdint>

#include "finance/FinanceModel.h"
#include "finance/FinanceViews.h"

namespace finance {

// Input power of the circulation pump of one mode (kW) from its power and motor efficiency,
// 0 at an efficiency of 0; then shows the stored value. Without `recalculate` it only shows.
void CalcGeoPumpInputPower(FinanceModel& model, int16_t mode, GeothermalAmountsView& view,
                           bool recalculate = true);

// Annual electric energy (kWh), fuel and water amounts; then CalcGeoAnnualCosts.
void CalcGeoAnnualEnergy(FinanceModel& model);

// The amounts block of the Geothermal tab; energy in kWh in both unit systems.
void ShowGeoAnnualEnergy(const FinanceModel& model, bool metric, GeothermalAmountsView& view);

}  // namespace finance
