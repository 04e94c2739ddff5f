// The input boxes of the finance window's Conventional tab. Each stores its entry, in English
// units, into the alternate system shown; leaving a box tidies an emptied entry to zero and
// recalculates the alternates' annual energy.
#include <QComboBox>
#include <QLineEdit>

#include "finance/FinanceFieldRules.h"
#include "finance/FuelChoices.h"
#include "finance/frmFinance.h"
#include "runtime/CheckedMath.h"
#include "runtime/UnitFactors.h"

namespace {

// Multiplies a metric entry into square feet: 100 square metres are stored as 1076.
constexpr double kSquareFeetPerSquareMetre = 10.76;
constexpr double kLitresPerSecondPerGpm = 0.063082;

// The conversion for a box whose number is stored unchanged in either unit system.
double AsEntered(double value) { return value; }

}  // namespace

// Typing only stores: the annual energy follows when the box is left, through LeaveAltBox. A
// metric entry is divided into thousands of Btu per hour, so 100 kW is stored as about 341. Text
// that is no number stores the final argument, 0.
void frmFinance::txtAltInstalledCapacity_Change(int mode) {
    if (settingValues) return;
    const bool metricEntry = metric();
    StoreNumber(
        Box("txtAltInstalledCapacity", mode), currentSystem().installedCapacity[mode],
        [metricEntry](double x) { return metricEntry ? x / runtime::kKilowattsPerKBtuPerHour : x; },
        finance::rules::kCapacity, "###0.0", 0);
}

void frmFinance::txtAltUnitEfficiency_Change(int mode) {
    if (settingValues) return;
    const QString equipment = Combo("cbxAltEquipmentType", mode).currentText();
    // The equipment type is known only by its caption in the list, so the row is found by
    // comparing texts within the same mode. The loop runs to the end, so the last of several
    // matching rows would win.
    const finance::AlternateEquipment* row = nullptr;
    for (const finance::AlternateEquipment& candidate : finance::kAlternateEquipment) {
        if (candidate.fuels.mode == mode && Text(candidate.fuels.equipment) == equipment) {
            row = &candidate;
        }
    }
    // Without a known equipment type the entry cannot be read: nothing is stored.
    if (row == nullptr) return;
    const bool metricEntry = metric();
    const finance::EfficiencyKind kind = row->efficiency;
    // Whatever unit the equipment is rated in, the model holds a plain ratio of output to input.
    StoreNumber(
        Box("txtAltUnitEfficiency", mode), currentSystem().unitEfficiency[mode],
        [metricEntry, kind](double x) {
            switch (kind) {
                // An English EER of 12 is stored as a COP of about 3.5; a metric entry is already
                // a COP.
                case finance::EfficiencyKind::kEer:
                    return metricEntry ? x : x / runtime::kEerPerCop;
                case finance::EfficiencyKind::kKilowattPerTon:
                    // Zero is returned before the division, which has no result for it.
                    if (metricEntry || x == 0) return x;
                    // Kilowatts per ton fall as efficiency rises, so the entry is the divisor: 0.6
                    // kW per ton gives about 3.52 / 0.6, a COP of about 5.9.
                    return runtime::Divide(12 / runtime::kEerPerCop, x);
                // Percentages convert alike in both unit systems: 85 is stored as 0.85.
                case finance::EfficiencyKind::kPercent:
                    return x / 100;
                case finance::EfficiencyKind::kCop:
                    break;
            }
            return x;
        },
        finance::rules::kAlternateEfficiency, "###0.0", 0);
}

void frmFinance::txtAltAdditionalPower_Change(int mode) {
    if (settingValues) return;
    StoreNumber(Box("txtAltAdditionalPower", mode), currentSystem().annualAdditionalPower[mode],
                AsEntered, finance::rules::kPower, "###0.0", 0);
}

void frmFinance::txtAltInstallationArea_Change(int mode) {
    if (settingValues) return;
    const bool metricEntry = metric();
    StoreNumber(
        Box("txtAltInstallationArea", mode), currentSystem().installationArea[mode],
        [metricEntry](double x) { return metricEntry ? x * kSquareFeetPerSquareMetre : x; },
        finance::rules::kArea, "###0.0", 0);
}

void frmFinance::txtAltWaterUsage_Change(int mode) {
    if (settingValues) return;
    const bool metricEntry = metric();
    StoreNumber(
        Box("txtAltWaterUsage", mode), currentSystem().waterUsage[mode],
        [metricEntry](double x) {
            // Litres per second per kilowatt become gallons per minute per ton, a ton being 12
            // thousand Btu per hour: 0.054 / 0.063082 * 12 * 0.293 is about 3.0.
            return metricEntry ? x / kLitresPerSecondPerGpm * 12 * runtime::kKilowattsPerKBtuPerHour
                               : x;
        },
        finance::rules::kWaterUsage, "###0.00", 0);
}

// The shared leave step of the boxes that affect annual energy. The caller passes the value the
// Change handler already stored, in English units.
void frmFinance::LeaveAltBox(int mode, const char* name, double stored, std::string_view pattern,
                             bool testsSettingValues) {
    // With testsSettingValues false, as for additional power, the step runs even while
    // settingValues is set.
    if (testsSettingValues && settingValues) return;
    ShowZero(Box(name, mode), stored, pattern);
    CalcAndShowAltEnergy();
    MarkChanged();
}

void frmFinance::txtAltInstalledCapacity_LostFocus(int mode) {
    LeaveAltBox(mode, "txtAltInstalledCapacity", currentSystem().installedCapacity[mode], "###0.0",
                true);
}

void frmFinance::txtAltUnitEfficiency_LostFocus(int mode) {
    LeaveAltBox(mode, "txtAltUnitEfficiency", currentSystem().unitEfficiency[mode], "###0.0", true);
}

void frmFinance::txtAltAdditionalPower_LostFocus(int mode) {
    LeaveAltBox(mode, "txtAltAdditionalPower", currentSystem().annualAdditionalPower[mode],
                "###0.0", false);
}

void frmFinance::txtAltWaterUsage_LostFocus(int mode) {
    LeaveAltBox(mode, "txtAltWaterUsage", currentSystem().waterUsage[mode], "###0.00", true);
}

// Bypasses LeaveAltBox, so no energy is recalculated; settingValues holds back only the redisplay
// of a zero, not the unsaved-changes mark.
void frmFinance::txtAltInstallationArea_LostFocus(int mode) {
    if (!settingValues) {
        ShowZero(Box("txtAltInstallationArea", mode), currentSystem().installationArea[mode],
                 "###0.0");
    }
    // The area enters only the lease cost, at the next Calculate.
    MarkChanged();
}
