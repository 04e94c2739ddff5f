// The annual average ground load qa of the sizing equation and, during a hybrid rerun, the
// sizes of the optional cooling tower (condenser) and boiler that take a share of the peak off
// the ground loop. English units (kBtu/h, ton-hours, gpm, F). Divisions by a COP, a condenser
// capacity or the tower's heat-capacity rate are guarded and give their fallbacks; an error of
// the window passes through, with its `settingUnits` flag cleared again.
#pragma once

#include "calc/CalculationTypes.h"
#include "calc/CalculationWindow.h"

namespace modCalculations {

// qa is positive when heating dominates. Outside a hybrid rerun only qa and the total
// ton-hours are written. During one, the condenser capacity, tower hours and minimum capacity
// (all 0 when the cooling share is 0; the up-down is then left alone), the window's condenser
// up-down minimum (x 0.2931 in metric), the cooling range and the boiler capacity are written.
void ComputeHybridSystem(CalculationWindow& window, double& annualGroundLoad,
                         PerMode& totalTonHours, const ZoneModeArray& tonHours,
                         const PerMode& heatPumpCOP, bool hybrid, const PerModeFlag& peakOnly,
                         const PerMode& loadBalanceShare, double& condenserCapacity,
                         double& towerOperatingHours, double& minimumCondenserCapacity,
                         const PerMode& groundLoopLoad, const PerMode& fullLoad,
                         double towerFlowRate, double fluidDensity, double fluidSpecificHeat,
                         double& coolingRange, double& boilerCapacity);

}  // namespace modCalculations
