// The cooling tower of a hybrid design: its capacity, water flow and range trade against each
// other through the heat the tower water carries, and its operating hours follow from the
// tower's share of the annual cooling load. What the tower up-downs of the borehole and
// horizontal windows compute; English units (kBtu/h, gpm, deg F).
#pragma once

namespace design_tower {

// The tower of a design's results.
struct Tower {
    double& capacity;         // kBtu/h
    double& minimumCapacity;  // kBtu/h, what the hybrid sizing left to the tower; 0 for none
    double& flowRate;         // gpm
    double& range;            // deg F
    double& hours;            // h/yr
};

// What the tower water and the cooling load are.
struct TowerDuty {
    double fluidDensity;      // lb/ft3
    double specificHeat;      // Btu/(lb F)
    double coolingTonHours;   // annual cooling load, ton-hours
    double coolingShare;      // percent of the cooling load on the tower
};

// Heat carried per deg F of range and gpm of flow, kBtu/h.
double RateFactor(const TowerDuty& duty);

// A capacity chosen by the user: the flow and hours follow; no capacity, or a fluid that
// carries no heat, gives no flow and no hours; a range of 0 gives no flow.
void TakeCapacity(const Tower& tower, const TowerDuty& duty, double capacity);
// A range chosen by the user: the capacity follows the flow, but never falls below the
// minimum, where the flow rises to carry it instead.
void TakeRange(const Tower& tower, const TowerDuty& duty, double range);
// A flow chosen by the user: refused (the flow stays) when the capacity would fall below the
// minimum, and always when there is no tower.
void TakeFlowRate(const Tower& tower, const TowerDuty& duty, double flowRate);

}  // namespace design_tower
