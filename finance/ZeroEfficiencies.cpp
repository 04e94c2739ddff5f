/*
 * Collects each unit and mode that has a load and an energy source but an efficiency of 0, testing
 * the systems one by one without changing the model.
 */
#include "finance/ZeroEfficiencies.h"

#include "finance/FinanceTexts.h"

namespace finance {

namespace {

bool CountsNoEnergy(const FinanceModel& model, const SystemDetails& system, int mode) {
    const Fuel fuel = model.FuelOf(system.fuelType[mode]);
    const bool asksForEnergy =
        system.eqvFullLoadHours[mode] > 0 && system.installedCapacity[mode] > 0;
    // The tower is recognised by comparing its name with the resource text, so both must come from
    // the same text source.
    const bool hasEfficiency =
        system.equipmentName[mode] != model.ResourceText(text::kCoolingTower);
    return asksForEnergy && hasEfficiency && system.unitEfficiency[mode] == 0 &&
           (fuel == Fuel::kElectricity || IsBurntFuel(fuel));
}

}  // namespace

std::vector<ZeroEfficiency> ZeroEfficiencies(const FinanceModel& model) {
    std::vector<ZeroEfficiency> found;
    const auto check = [&](const SystemDetails& system, int alternate) {
        // Slot 2 carries no mode and is skipped.
        for (int mode = 0; mode < 2; ++mode) {
            // Stores the system's address: the entries are usable only while the model's records
            // stay in place.
            if (CountsNoEnergy(model, system, mode)) found.push_back({&system, alternate, mode});
        }
    };
    check(model.geoSystem, -1);
    check(model.hybridSystem, -1);
    for (int j = 0; j < model.numberOfAlternateSystems; ++j) check(model.alternateSystem[j], j);
    return found;
}

}  // namespace finance
