#include "design/DesignCoolingTower.h"

namespace design_tower {
namespace {

// 12 kBtu per ton-hour: the tower's share of the annual cooling load over its capacity.
double OperatingHours(const TowerDuty& duty, double capacity) {
    if (capacity == 0) return 0;
    return 12 * duty.coolingTonHours * duty.coolingShare / 100 / capacity;
}

}  // namespace

double RateFactor(const TowerDuty& duty) {
    // 0.1337 ft3 per gallon, 60 min per hour.
    return 60 * 0.1337 * duty.fluidDensity * duty.specificHeat / 1000;
}

void TakeCapacity(const Tower& tower, const TowerDuty& duty, double capacity) {
    tower.capacity = capacity;
    if (capacity == 0 || RateFactor(duty) == 0) {
        tower.hours = 0;
        tower.flowRate = 0;
        return;
    }
    tower.hours = OperatingHours(duty, capacity);
    // Over no range no flow carries the capacity; the hours do not depend on it.
    const double rate = tower.range * RateFactor(duty);
    tower.flowRate = rate != 0 ? capacity / rate : 0;
}

void TakeRange(const Tower& tower, const TowerDuty& duty, double range) {
    tower.range = range;
    const double rate = range * RateFactor(duty);
    double capacity = tower.flowRate * rate;
    if (tower.minimumCapacity == 0 || capacity < tower.minimumCapacity) {
        capacity = tower.minimumCapacity;
        if (rate != 0) tower.flowRate = capacity / rate;
    }
    tower.capacity = capacity;
    tower.hours = OperatingHours(duty, capacity);
}

void TakeFlowRate(const Tower& tower, const TowerDuty& duty, double flowRate) {
    double capacity = tower.range * flowRate * RateFactor(duty);
    if (tower.minimumCapacity == 0 || capacity < tower.minimumCapacity) {
        capacity = tower.minimumCapacity;
    } else {
        tower.flowRate = flowRate;
    }
    tower.capacity = capacity;
    tower.hours = OperatingHours(duty, capacity);
}

}  // namespace design_tower
