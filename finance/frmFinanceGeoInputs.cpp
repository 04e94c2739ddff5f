// The input boxes of the finance window's Geothermal tab: the analysis period, the primary
// geothermal system and its hybrid component. A box stores its entry in English units as it
// is typed; leaving it tidies an emptied entry to zero and recalculates the annual energy.
#include <QLineEdit>
#include <vector>

#include "finance/FinanceFieldRules.h"
#include "finance/frmFinance.h"
#include "platform/TextWhenLeft.h"
#include "runtime/Format.h"
#include "runtime/Rounding.h"
#include "runtime/UnitFactors.h"

namespace {

// Pump power is kept in kilowatts in either unit system, so it is the English entry that gets
// converted: 10 hp is stored as 7.4571 kW.
constexpr double kKWPerHp = 0.74571;
// Areas are kept in square feet. An entry of 100 square metres in the primary system's box is
// stored as 1076.39.
constexpr double kGeoSquareFeetPerSquareMetre = 10.7639104;
constexpr double kSquareFeetPerSquareMetre = 10.76;
constexpr double kLitresPerSecondPerGpm = 0.063082;
// The conversion handed to StoreNumber for boxes whose unit is the same in both unit systems, such
// as the motor efficiency and the additional power.
double AsEntered(double value) { return value; }

}  // namespace

// --- analysis period ------------------------------------------------------------------------

void frmFinance::txtYears_Change(int) {
    // While settingValues is set the text is not read, so a figure the window itself writes is not
    // parsed back in the rounded form the box shows.
    if (settingValues) return;
    auto years = static_cast<int16_t>(model_.numberOfYears);  // 1 to 999 by the box's rule
    // A text that is no number counts 1 year, which the box shows once left.
    if (!StoreWhole(Box("txtYears"), years, finance::rules::kYears, "###0", 1)) {
        // Reached only when StoreWhole did not accept the text. The fallback is then in years but
        // not in the box, so its display is put off until the user leaves and the typing is not
        // disturbed.
        ShowWhenLeft(Box("txtYears"), years, "###0");
    }
    // Runs for an accepted and a refused text alike, so the model and the heading set next agree
    // on the same period.
    model_.numberOfYears = years;
    // The heading names the years the sums are for, whatever the box reads.
    SetLifecycleHeading();
}

// Unlike most boxes here, leaving this one does not call CalcAndShowGeoEnergy: the period enters
// the life-cycle sums, not the annual energy.
void frmFinance::txtYears_LostFocus(int) {
    ShowZero(Box("txtYears"), model_.numberOfYears, "###0");
    // The life-cycle sums take the new period at the next Calculate.
    MarkChanged();
}

// A period taken from elsewhere obeys the years box: whole years, 1 to 999.
int16_t frmFinance::AnalysisYears(double years) {
    // The rule is applied to the double first. Its result, at most 999, fits 16 bits, whereas
    // casting a huge input directly would be undefined.
    return static_cast<int16_t>(finance::rules::kYears.Applied(years));
}

// --- geothermal system ----------------------------------------------------------------------

void frmFinance::txtGeoEqvFullLoadHours_Change(int mode) {
    if (settingValues) return;
    // Mode 0 is cooling and mode 1 heating throughout these handlers. The alternates follow the
    // typing only for an accepted text; after a refused one they wait for LostFocus.
    if (StoreWhole(Box("txtGeoEqvFullLoadHours", mode), model_.geoSystem.eqvFullLoadHours[mode],
                   finance::rules::kHours, "###0", 0)) {
        CopyHoursToAlternates(mode);
    }
}

// Gives the alternate systems in use the geothermal hours of one mode, replacing what they held.
// It runs on typing and again on leaving, so an alternate cannot keep different hours past a visit
// to the geothermal box.
void frmFinance::CopyHoursToAlternates(int mode) {
    for (int i = 0; i < model_.numberOfAlternateSystems; ++i) {
        model_.alternateSystem[i].eqvFullLoadHours[mode] = model_.geoSystem.eqvFullLoadHours[mode];
    }
    // The label reads the current alternate back from the model, so it has to come after the loop
    // or it would show the old hours.
    SetLabel(
        "lblAltEqvHours", mode,
        QString::fromStdString(runtime::Format(currentSystem().eqvFullLoadHours[mode], "###0")));
}

// Leaving the box is what passes the hours on to the hybrid component; typing reaches only the
// alternates. A different figure entered earlier in the hybrid box is replaced each time this box
// is left, even if its text was not touched.
void frmFinance::txtGeoEqvFullLoadHours_LostFocus(int mode) {
    const int16_t hours = model_.geoSystem.eqvFullLoadHours[mode];
    ShowZero(Box("txtGeoEqvFullLoadHours", mode), hours, "###0");
    // The hybrid component runs the geothermal hours of the same mode.
    model_.hybridSystem.eqvFullLoadHours[mode] = hours;
    WriteBox(Box("txtHybridEqvFullLoadHours", mode), hours, "###0");
    // Repeated here because the Change handler copies only when StoreWhole accepts the text.
    CopyHoursToAlternates(mode);
    // Must follow the copies above, or the energy would be worked out with the hybrid component's
    // previous hours.
    CalcAndShowGeoEnergy();
    MarkChanged();
}

void frmFinance::txtGeoInstalledCapacity_Change(int mode) {
    if (settingValues) return;
    StoreCapacity(Box("txtGeoInstalledCapacity", mode), model_.geoSystem.installedCapacity[mode],
                  mode);
}

// Shared by the geothermal and the hybrid capacity boxes. An accepted entry goes into member and
// the sum of both components into the alternates. Otherwise the alternates go back to their values
// before the typing: if they stood at 100, typing "6" and then "6x" ends with 100 again, not with
// the sum made from the 6.
void frmFinance::StoreCapacity(QLineEdit& box, double& member, int mode) {
    // What the typing changes, as it was before the first key: a text that gives no capacity
    // ends as the same text pasted ends, with the alternates as they were (and the capacity too,
    // for a number past a double), not with what a key on the way stored in them.
    const double before = platform::ValueBeforeTyping(box, member);
    // These have to be collected before StoreNumber runs, as an accepted entry overwrites the
    // alternates. The number i + 1 tells the alternates' remembered values apart from one another
    // and from the box's own, which is asked for without a number.
    std::vector<double> alternates;
    for (int i = 0; i < model_.numberOfAlternateSystems; ++i) {
        alternates.push_back(platform::ValueBeforeTyping(
            box, model_.alternateSystem[i].installedCapacity[mode], i + 1));
    }
    const bool metricEntry = metric();
    if (StoreNumber(
            box, member,
            [metricEntry](double x) {
                // Capacity is kept in thousands of Btu per hour, so 10 kW is stored as about
                // 34.12.
                return metricEntry ? x / runtime::kKilowattsPerKBtuPerHour : x;
            },
            finance::rules::kCapacity, "###0.0", 0)) {
        // member refers into the model, and the sum reads both components from there, so it can
        // only be formed after the store.
        SumCapacityIntoAlternates(mode);
        return;
    }
    double number = 0;
    // Only a text that reads as a number yet was refused puts the old capacity back. A text that
    // is no number keeps what StoreNumber left in member, while the loop below restores the
    // alternates in both cases.
    if (ReadNumber(box, number) != Entry::kTypeMismatch) member = before;
    for (int i = 0; i < model_.numberOfAlternateSystems; ++i) {
        model_.alternateSystem[i].installedCapacity[mode] = alternates[static_cast<size_t>(i)];
    }
    ShowAltCapacity(mode);
}

// Each alternate has to match the geothermal system and its hybrid component together: 60 and 40
// give every alternate in use 100 for that mode.
void frmFinance::SumCapacityIntoAlternates(int mode) {
    const double sum =
        model_.hybridSystem.installedCapacity[mode] + model_.geoSystem.installedCapacity[mode];
    for (int i = 0; i < model_.numberOfAlternateSystems; ++i) {
        model_.alternateSystem[i].installedCapacity[mode] = sum;
    }
    ShowAltCapacity(mode);
}

// Converts for display only. A stored 100 thousand Btu per hour shows as 29.3 in kilowatts, and
// the model is not written.
void frmFinance::ShowAltCapacity(int mode) {
    // The current alternate keeps the exact sum, whatever its box shows.
    WriteBox(Box("txtAltInstalledCapacity", mode),
             currentSystem().installedCapacity[mode] *
                 (metric() ? runtime::kKilowattsPerKBtuPerHour : 1),
             "###0.0");
}

// The alternates need no work here, because StoreCapacity has already settled them at the last
// change of the text.
void frmFinance::txtGeoInstalledCapacity_LostFocus(int mode) {
    ShowZero(Box("txtGeoInstalledCapacity", mode), model_.geoSystem.installedCapacity[mode],
             "###0.0");
    CalcAndShowGeoEnergy();
    MarkChanged();
}

void frmFinance::txtGeoSeasonalEfficiency_Change(int mode) {
    if (settingValues) return;
    // The English cooling box takes an EER.
    const bool eer = mode == 0 && !metric();
    // The model holds a coefficient of performance for both modes. With about 3.412 EER to one
    // COP, an English cooling entry of 17.06 is stored as 5; heating and metric entries are stored
    // as typed.
    StoreNumber(
        Box("txtGeoSeasonalEfficiency", mode), model_.geoSystem.unitEfficiency[mode],
        [eer](double x) { return eer ? x / runtime::kEerPerCop : x; }, finance::rules::kEfficiency,
        "###0.0", 0);
}

void frmFinance::txtGeoSeasonalEfficiency_LostFocus(int mode) {
    // The flag holds back only the rewriting of the box; the energy is recalculated and the change
    // marked in either case.
    if (!settingValues) {
        ShowZero(Box("txtGeoSeasonalEfficiency", mode), model_.geoSystem.unitEfficiency[mode],
                 "###0.0");
    }
    CalcAndShowGeoEnergy();
    MarkChanged();
}

void frmFinance::txtGeoCirculationPumpPower_Change(int mode) {
    // With settingValues set only the storing is skipped: the pump's input power is still
    // recomputed from the stored power. A refused entry returns early and leaves the input power
    // as it was.
    if (!settingValues) {
        const bool metricEntry = metric();
        if (!StoreNumber(
                Box("txtGeoCirculationPumpPower", mode),
                model_.geoSystem.circulationPumpPower[mode],
                [metricEntry](double x) { return metricEntry ? x : x * kKWPerHp; },
                finance::rules::kPumpPower, "###0.0", 0)) {
            return;
        }
    }
    if (model_.geoSystem.circulationPumpPower[mode] != 0) CalcGeoPumpInputPower(mode);
}

void frmFinance::txtGeoCirculationPumpPower_LostFocus(int mode) {
    ShowZero(Box("txtGeoCirculationPumpPower", mode), model_.geoSystem.circulationPumpPower[mode],
             "###0.0");
    // The zero case, which the Change handler passes over, so that clearing the box to type a new
    // figure does not disturb the input power meanwhile.
    if (model_.geoSystem.circulationPumpPower[mode] == 0) CalcGeoPumpInputPower(mode);
    CalcAndShowGeoEnergy();
    MarkChanged();
}

void frmFinance::txtGeoCirculationPumpMotorEfficiency_Change(int mode) {
    double& efficiency = model_.geoSystem.circulationPumpMotorEfficiency[mode];
    // efficiency refers to the model's field, so the second test sees the value just stored.
    // StoreNumber must therefore stay on the left of the &&.
    if (StoreNumber(Box("txtGeoCirculationPumpMotorEfficiency", mode), efficiency, AsEntered,
                    finance::rules::kMotorEfficiency, "###0.0", 0) &&
        efficiency != 0) {
        CalcGeoPumpInputPower(mode);
    }
}

void frmFinance::txtGeoCirculationPumpMotorEfficiency_LostFocus(int mode) {
    ShowZero(Box("txtGeoCirculationPumpMotorEfficiency", mode),
             model_.geoSystem.circulationPumpMotorEfficiency[mode], "###0.0");
    // Called for a zero as well, unlike in the Change handler, and before the energy sums so that
    // they find the new input power.
    CalcGeoPumpInputPower(mode);
    CalcAndShowGeoEnergy();
    MarkChanged();
}

void frmFinance::txtGeoAdditionalPower_Change(int mode) {
    if (settingValues) return;
    StoreNumber(Box("txtGeoAdditionalPower", mode), model_.geoSystem.annualAdditionalPower[mode],
                AsEntered, finance::rules::kPower, "###0.0", 0);
}

void frmFinance::txtGeoAdditionalPower_LostFocus(int mode) {
    ShowZero(Box("txtGeoAdditionalPower", mode), model_.geoSystem.annualAdditionalPower[mode],
             "###0.0");
    CalcAndShowGeoEnergy();
    MarkChanged();
}

void frmFinance::txtGeoInstallationArea_Change(int mode) {
    if (settingValues) return;
    const bool metricEntry = metric();
    StoreNumber(
        Box("txtGeoInstallationArea", mode), model_.geoSystem.installationArea[mode],
        [metricEntry](double x) { return metricEntry ? x * kGeoSquareFeetPerSquareMetre : x; },
        finance::rules::kArea, "###0.0", 0);
}

void frmFinance::txtGeoInstallationArea_LostFocus(int mode) {
    if (!settingValues) {
        ShowZero(Box("txtGeoInstallationArea", mode), model_.geoSystem.installationArea[mode],
                 "###0.0");
    }
    // The area enters only the costs, at the next Calculate.
    MarkChanged();
}

// --- hybrid component ---------------------------------------------------------------------

void frmFinance::txtHybridEqvFullLoadHours_Change(int mode) {
    if (settingValues) return;
    // Hours typed here stay with the hybrid component and do not reach the alternates. They last
    // until the geothermal hours box of the same mode is next left.
    StoreWhole(Box("txtHybridEqvFullLoadHours", mode), model_.hybridSystem.eqvFullLoadHours[mode],
               finance::rules::kHours, "###0", 0);
}

void frmFinance::txtHybridEqvFullLoadHours_LostFocus(int mode) {
    ShowZero(Box("txtHybridEqvFullLoadHours", mode), model_.hybridSystem.eqvFullLoadHours[mode],
             "###0");
    CalcAndShowGeoEnergy();
    MarkChanged();
}

void frmFinance::txtHybridInstalledCapacity_Change(int mode) {
    if (settingValues) return;
    // Goes through the same routine as the geothermal box, since a change in either component
    // changes the sum the alternates carry.
    StoreCapacity(Box("txtHybridInstalledCapacity", mode),
                  model_.hybridSystem.installedCapacity[mode], mode);
}

void frmFinance::txtHybridInstalledCapacity_LostFocus(int mode) {
    ShowZero(Box("txtHybridInstalledCapacity", mode), model_.hybridSystem.installedCapacity[mode],
             "###0.0");
    CalcAndShowGeoEnergy();
    MarkChanged();
}

void frmFinance::txtHybridUnitEfficiency_Change(int mode) {
    if (settingValues) return;
    // A percent; the English cooling box's percent is of an EER.
    const bool eer = mode == 0 && !metric();
    // Stored as a fraction: a boiler's 80 becomes 0.8. An English cooling entry is divided by the
    // EER factor too, so about 341.2 becomes 1.
    StoreNumber(
        Box("txtHybridUnitEfficiency", mode), model_.hybridSystem.unitEfficiency[mode],
        [eer](double x) { return (eer ? x / runtime::kEerPerCop : x) / 100; },
        finance::rules::kHybridEfficiency, "###0.0", 0);
}

void frmFinance::txtHybridUnitEfficiency_LostFocus(int mode) {
    // Here the flag stops the whole handler, including the recalculation, unlike in the geothermal
    // efficiency box.
    if (settingValues) return;
    ShowZero(Box("txtHybridUnitEfficiency", mode), model_.hybridSystem.unitEfficiency[mode],
             "###0.0");
    CalcAndShowGeoEnergy();
    MarkChanged();
}

void frmFinance::txtHybridAdditionalPower_Change(int mode) {
    if (settingValues) return;
    StoreNumber(Box("txtHybridAdditionalPower", mode),
                model_.hybridSystem.annualAdditionalPower[mode], AsEntered, finance::rules::kPower,
                "###0.0", 0);
}

void frmFinance::txtHybridAdditionalPower_LostFocus(int mode) {
    ShowZero(Box("txtHybridAdditionalPower", mode), model_.hybridSystem.annualAdditionalPower[mode],
             "###0.0");
    CalcAndShowGeoEnergy();
    MarkChanged();
}

void frmFinance::txtHybridInstallationArea_Change(int mode) {
    if (settingValues) return;
    const bool metricEntry = metric();
    StoreNumber(
        Box("txtHybridInstallationArea", mode), model_.hybridSystem.installationArea[mode],
        [metricEntry](double x) { return metricEntry ? x * kSquareFeetPerSquareMetre : x; },
        finance::rules::kArea, "###0.0", 0);
}

void frmFinance::txtHybridInstallationArea_LostFocus(int mode) {
    if (!settingValues) {
        ShowZero(Box("txtHybridInstallationArea", mode), model_.hybridSystem.installationArea[mode],
                 "###0.0");
    }
    MarkChanged();
}

void frmFinance::txtHybridWaterUsage_Change(int mode) {
    if (settingValues) return;
    const bool metricEntry = metric();
    StoreNumber(
        Box("txtHybridWaterUsage", mode), model_.hybridSystem.waterUsage[mode],
        [metricEntry](double x) {
            // From L/s per kW to gpm per ton: the division gives gpm per kW, and 12 thousand Btu
            // per hour to the ton, times the kilowatt factor, is about 3.517 kW per ton. An entry
            // of 0.05 becomes 0.7926 and then about 2.79.
            return metricEntry ? x / kLitresPerSecondPerGpm * 12 * runtime::kKilowattsPerKBtuPerHour
                               : x;
        },
        finance::rules::kWaterUsage, "###0.00", 0);
}

void frmFinance::txtHybridWaterUsage_LostFocus(int mode) {
    if (settingValues) return;
    ShowZero(Box("txtHybridWaterUsage", mode), model_.hybridSystem.waterUsage[mode], "###0.00");
    CalcAndShowGeoEnergy();
    MarkChanged();
}
