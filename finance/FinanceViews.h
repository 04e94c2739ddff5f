// The texts that the cost engine's display steps write for the finance window, one field per
// label array of the window, named as the labels are. The window copies them into its labels.
//
// A display step writes only the items it owns and leaves the others as they were, so a view
// kept by the window carries the texts of earlier steps as the labels do.
#pragma once

#include <array>
#include <string>

namespace finance {

// The amounts block of the Geothermal tab; items 0 cooling, 1 heating, 2 both modes.
struct GeothermalAmountsView {
    std::array<std::string, 2> lblGeoCirculationPumpInputPower;
    std::array<std::string, 3> lblSeasonalTotalAnnualPower;
    std::array<std::string, 3> lblTotalGeothermalPower;
    std::array<std::string, 3> lblTotalExtraPower;
    std::array<std::string, 2> lblHybridOtherFuel;
    std::array<std::string, 3> lblHybridRequiredWater;
};

// The amounts of the alternate shown on the Conventional tab.
struct ConventionalAmountsView {
    std::array<std::string, 3> lblAltPower;
    std::array<std::string, 3> lblAltRequiredWater;
    std::array<std::string, 2> lblAltOtherFuel;
};

// The value columns of the Results tab and the names above the alternate column.
struct ResultsView {
    std::array<std::string, 14> lblGeothermalCosts;
    std::array<std::string, 14> lblAlternateCosts;
    std::array<std::string, 2> lblAltSystemName;
};

// Items of lblGeothermalCosts and lblAlternateCosts, by row of the Results tab.
namespace results {
inline constexpr int kAnnualEnergy = 0;
inline constexpr int kAnnualCO2 = 1;
inline constexpr int kAnnualMaintenance = 2;
inline constexpr int kAnnualLease = 3;
inline constexpr int kAnnualTotal = 4;
inline constexpr int kLifecycleEnergy = 5;
inline constexpr int kLifecycleCO2 = 6;
inline constexpr int kLifecycleMaintenance = 7;
inline constexpr int kLifecycleLease = 8;
inline constexpr int kLifecycleInstallation = 9;
inline constexpr int kLifecycleSalvage = 10;
inline constexpr int kLifecycleTotal = 11;
inline constexpr int kAnnualWater = 12;
inline constexpr int kLifecycleWater = 13;
}  // namespace results

}  // namespace finance
