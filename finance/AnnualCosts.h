// The annual cost breakdown of one compared system, in $ per year. A plain record that the
// cost engine fills.
#pragma once

namespace finance {

struct AnnualCosts {
    double Energy = 0;  // electricity plus fuel
    double CO2Emissions = 0;
    double Water = 0;
    double Maintenance = 0;
    double MechanicalRoomLease = 0;
    double Total = 0;
};

}  // namespace finance
