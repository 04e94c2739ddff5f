// The life-cycle (present-worth) cost breakdown of one compared system, in $. A plain record
// that the cost engine fills; only the geothermal one gets `InstallationAfterIncentives`.
#pragma once

namespace finance {

struct LifeCycleCosts {
    double Energy = 0;
    double CO2Emissions = 0;
    double Water = 0;
    double Maintenance = 0;
    double MechanicalRoomLease = 0;
    double Installation = 0;
    double InstallationAfterIncentives = 0;
    double Salvage = 0;  // a credit, subtracted in the total
    double Total = 0;
};

}  // namespace finance
