/*
 * Sums the zones' ton-hours by mode, converts them to heat exchanged with the ground and averages
 * the net over the year. In a hybrid run it first sizes the condenser and boiler from the gap
 * between full load and ground-loop load, then reduces each mode's energy by its share. The
 * results go out through the reference arguments, and the condenser minimum also goes to the
 * window.
 */
#include "calc/HybridSystem.h"

#include "runtime/RunTimeError.h"
#include "runtime/UnitFactors.h"

namespace modCalculations {
namespace {

constexpr double kKBtuPerTonHour = 12.0;
constexpr double kHoursPerYear = 8760.0;
constexpr double kMinutesPerHour = 60.0;
constexpr double kCubicFeetPerGallon = 0.1337;

// Clears the window's settingUnits flag when the write ends, also through an error, so that
// its Change handlers do not stay switched off.
class SettingUnitsScope {
public:
    // The destructor sets the flag to false rather than to its earlier value, so these scopes must
    // not be nested.
    explicit SettingUnitsScope(CalculationWindow& window) : window_(window) {
        window_.setSettingUnits(true);
    }
    ~SettingUnitsScope() { window_.setSettingUnits(false); }
    // A copy would clear the flag when it is destroyed, while the first scope is still writing.
    SettingUnitsScope(const SettingUnitsScope&) = delete;
    SettingUnitsScope& operator=(const SettingUnitsScope&) = delete;

private:
    CalculationWindow& window_;
};

void WriteCondenserMinimum(CalculationWindow& window, double minimum) {
    // Must be in place before the setter runs, so that the flag is already set when the value
    // changes.
    SettingUnitsScope scope(window);
    // Only the displayed value is converted; the caller's minimum stays in kBtu/h.
    window.setCACondenserCapacityUpDownMin(
        window.MetricCheckValue() == 1 ? minimum * runtime::kKilowattsPerKBtuPerHour : minimum);
}

}  // namespace

void ComputeHybridSystem(CalculationWindow& window, double& annualGroundLoad,
                         PerMode& totalTonHours, const ZoneModeArray& tonHours,
                         const PerMode& heatPumpCOP, bool hybrid, const PerModeFlag& peakOnly,
                         const PerMode& loadBalanceShare, double& condenserCapacity,
                         double& towerOperatingHours, double& minimumCondenserCapacity,
                         const PerMode& groundLoopLoad, const PerMode& fullLoad,
                         double towerFlowRate, double fluidDensity, double fluidSpecificHeat,
                         double& coolingRange, double& boilerCapacity) {
    const int zones = window.zoneNumber();
    // Checked before the totals are touched, since the loop below indexes tonHours by zone.
    if (zones > static_cast<int>(tonHours.size())) runtime::Raise(runtime::kSubscriptOutOfRange);
    for (int mode = 0; mode < 2; ++mode) {
        totalTonHours[mode] = 0.0;
        for (int zone = 0; zone < zones; ++zone) totalTonHours[mode] += tonHours[zone][mode];
    }

    // Heat that reaches the ground per unit of load: the compressor's heat adds to the
    // rejected heat in cooling and is taken off the extracted heat in heating.
    const double cop0 = heatPumpCOP[kCooling];
    const double cop1 = heatPumpCOP[kHeating];
    // A COP of 4 gives 1.25 here and 0.75 for heating. A COP of 0 counts the load unchanged.
    const double coolingFactor = cop0 != 0.0 ? (cop0 + 1.0) / cop0 : 1.0;
    const double heatingFactor = cop1 != 0.0 ? (cop1 - 1.0) / cop1 : 1.0;

    if (hybrid) {
        const double coolingShare = loadBalanceShare[kCooling];
        if (coolingShare == 0.0) {
            condenserCapacity = 0.0;
            towerOperatingHours = 0.0;
            minimumCondenserCapacity = 0.0;
        } else {
            condenserCapacity = fullLoad[kCooling] - groundLoopLoad[kCooling];
            const double th0 = totalTonHours[kCooling];
            // The cooling energy moved to the tower (kBtu) over its capacity.
            towerOperatingHours = condenserCapacity != 0.0
                                      ? kKBtuPerTonHour *
                                            (th0 - th0 * (1.0 - coolingShare / 100.0)) /
                                            condenserCapacity
                                      : 0.0;
            minimumCondenserCapacity = condenserCapacity;
            WriteCondenserMinimum(window, minimumCondenserCapacity);
        }
        boilerCapacity =
            loadBalanceShare[kHeating] == 0.0 ? 0.0 : fullLoad[kHeating] - groundLoopLoad[kHeating];
        // gpm becomes cubic feet per hour, then Btu/(h F). 30 gpm at density 62.4 and specific
        // heat 1 gives about 15017.
        const double heatCapacityRate = towerFlowRate * kMinutesPerHour * kCubicFeetPerGallon *
                                        fluidDensity * fluidSpecificHeat;
        // Uses the condenser capacity set above, so it must follow that branch; the 1000 turns
        // kBtu into Btu. A capacity of 150 kBtu/h over the rate of 15017 gives a range of about 10
        // F.
        coolingRange = towerFlowRate != 0.0 && fluidDensity != 0.0 && fluidSpecificHeat != 0.0
                           ? 1000.0 * condenserCapacity / heatCapacityRate
                           : 0.0;
    }

    double coolingEnergy = coolingFactor * totalTonHours[kCooling];
    double heatingEnergy = heatingFactor * totalTonHours[kHeating];
    if (hybrid) {
        // A mode whose "Peak" box is checked keeps its whole energy on the ground.
        coolingEnergy *= 1.0 - loadBalanceShare[kCooling] * (1 - peakOnly[kCooling]) / 100.0;
        // With a share of 40, a flag of 0 leaves 60 percent of the energy on the ground and a flag
        // of 1 leaves all of it.
        heatingEnergy *= 1.0 - loadBalanceShare[kHeating] * (1 - peakOnly[kHeating]) / 100.0;
    }
    // Spreads the net energy over all hours of the year: 10000 ton-hours more heating than cooling
    // gives about 13.7 kBtu/h.
    annualGroundLoad = kKBtuPerTonHour * (heatingEnergy - coolingEnergy) / kHoursPerYear;
}

}  // namespace modCalculations
