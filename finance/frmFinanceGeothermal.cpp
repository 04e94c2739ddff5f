// The finance window's Geothermal tab: captions and values in the unit system shown, the
// Import/Manual choice, and the hybrid component's equipment and fuel choice.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "finance/FinanceDisplay.h"
#include "finance/FuelChoices.h"
#include "finance/frmFinance.h"
#include "platform/FormBuilder.h"
#include "platform/VbColor.h"
#include "runtime/Format.h"
#include "runtime/UnitFactors.h"

namespace {

constexpr double kKWPerHp = 0.74571;
constexpr double kGeoSquareFeetPerSquareMetre = 10.7639104;
// gpm per ton to L/s per kW: 0.063082 L/s per gpm over 3.5172 kW per ton.
constexpr double kWaterUsageFactor = 0.063082 / 3.5172;

constexpr uint32_t kChosenOptionColour = 0x000000;
constexpr uint32_t kOtherOptionColour = 0x808080;

}  // namespace

// Sets the texts and values that are the same in both unit systems; ShowGeothermalValues does
// those that change with the units. The combo boxes are filled here too, which the fuel handlers
// at the end of that method rely on.
void frmFinance::SetGeothermalCaptions() {
    SetLabel("lblFinanceTitle", 2, " " + Text(11200));
    optImport(0).setText(Text(1500));
    optImport(1).setText(Text(11070));
    SetLabel("lblGeothermalTop", 4, 2102);
    SetLabel("lblGeothermalTop", 5, 2103);
    SetLabel("lblGeothermalTop", 6, 11010);
    SetLabel("lblTotalGeothermalPower", 3, 11201, ":");
    SetLabel("lblTotalExtraPower", 3, 11202, ":");
    SetLabel("lblSeasonalTotalAnnualPower", 3, 11203, ":");
    SetLabel("lblHybridOtherFuel", 2, 11204, ":");
    SetLabel("lblHybridRequiredWater", 3, 2224, ":");

    auto& pages = platform::Control<QTabWidget>(*this, u"sstGeothermal");
    pages.setTabText(0, Text(11205));
    pages.setTabText(1, Text(11206));
    SetLabel("lblGeothermalTop", 0, 2102);
    SetLabel("lblGeothermalTop", 2, 2102);
    SetLabel("lblGeothermalTop", 1, 2103);
    SetLabel("lblGeothermalTop", 3, 2103);

    const std::pair<const char*, int32_t> rows[] = {
        {"lblGeothermal(0)", 11011},
        {"lblGeothermal(3)", 11019},
        {"lblGeothermal(1)", 11207},
        {"lblGeothermal(4)", 2604},
        {"lblRequiredInputPower", 11208},
        {"lblCirculationPumpPower", 5159},
        {"lblCirculationPumpEfficiency", 2621},
        {"lblGeothermal(2)", 11017},
        {"lblAnnualRunningTime", 11011},
        {"lblHybridType", 11209},
        {"lblFuelType(1)", 11210},
        {"lblHybridDetails(0)", 11211},
        {"lblHybridDetails(1)", 11212},
        {"lblHybridDetails(2)", 2604},
        {"lblHybridDetails(3)", 11017},
        {"lblHybridWaterUsage", 11213},
    };
    // The names in the table already carry their index or have none, so -1 is passed in place of
    // one.
    for (const auto& [name, id] : rows) SetLabel(name, -1, id, ":");

    for (int i = 0; i < 3; ++i) {
        SetLabel("lblTotalGeothermalPowerUnits", i, 5105);
        SetLabel("lblTotalExtraPowerUnits", i, 5105);
        SetLabel("lblTotalSeasonalAnnualPowerUnits", i, 5105);
    }
    for (int m = 0; m < 2; ++m) {
        SetLabel("lblRequiredInputPowerUnits", m, 2605);
        SetLabel("lblGeoAdditionalPowerUnits", m, 2605);
        SetLabel("lblCirculationPumpEfficiencyUnits", m, 11064);
        SetLabel("lblAnnualRunningHoursUnits", m, 5111);
        SetLabel("lblAnnualRunningTimeUnits", m, 5111);
        // The unit labels of this name run in pairs down the hybrid page, cooling then heating: 0
        // and 1 for capacity, 2 and 3 for efficiency, 4 and 5 for additional power, 6 and 7 for
        // area. ShowGeothermalValues later gives number 2 a text of its own.
        SetLabel("lblHybridEfficiencyUnits", m + 2, 11063);
        SetLabel("lblHybridEfficiencyUnits", m + 4, 2605);
    }

    // The hybrid equipment lists hold one entry each; a stored name from a project file that
    // is not in the list is shown all the same.
    const finance::SystemDetails& hybrid = model_.hybridSystem;
    // Indexed by mode: the cooling side offers the tower, the heating side the boiler.
    const int32_t equipment[] = {finance::text::kCoolingTower, finance::text::kBoiler};
    for (int m = 0; m < 2; ++m) {
        FillCombo(Combo("cbxHybridEquipmentType", m), {Text(equipment[m])},
                  QString::fromStdString(hybrid.equipmentName[m]));
        // Reads the equipment from the combo box, so the box must be filled first. It also puts
        // the equipment's default fuel in the fuel box, which is why the stored fuel is written
        // after it and not before.
        FillHybridFuelChoices(m);
        SetComboText(Combo("cbxHybridFuelType", m), QString::fromStdString(hybrid.fuelType[m]));
    }
    SetLabel("lblYearsUnit", -1, 2511);

    const finance::SystemDetails& geo = model_.geoSystem;
    for (int m = 0; m < 2; ++m) {
        // Hours, additional power and motor efficiency have one unit in both systems, so
        // ShowGeothermalValues does not write them again.
        WriteBox(Box("txtGeoEqvFullLoadHours", m), geo.eqvFullLoadHours[m], "###0");
        WriteBox(Box("txtHybridEqvFullLoadHours", m), hybrid.eqvFullLoadHours[m], "###0");
        WriteBox(Box("txtGeoAdditionalPower", m), geo.annualAdditionalPower[m], "###0.0");
        WriteBox(Box("txtHybridAdditionalPower", m), hybrid.annualAdditionalPower[m], "###0.0");
        SetLabel("lblGeoCirculationPumpInputPower", m,
                 QString::fromStdString(
                     runtime::Format(geo.circulationPumpInputPower[m], finance::kAmountPattern)));
        WriteBox(Box("txtGeoCirculationPumpMotorEfficiency", m),
                 geo.circulationPumpMotorEfficiency[m], "###0.0");
        // Writing the motor efficiency recomputes the pump's input power from what is stored.
        if (geo.circulationPumpMotorEfficiency[m] != 0) CalcGeoPumpInputPower(m);
    }
    // A whole count of years, shown as its box shows it once left.
    WriteBox(Box("txtYears"), model_.numberOfYears, "###0");
}

// Writes the unit labels and then the stored values converted to the units shown; the conversions
// leave the model's figures alone. It ends by running both fuel handlers, so a call also
// recalculates the energy and marks the window changed.
void frmFinance::ShowGeothermalValues() {
    const bool metricUnits = metric();
    const auto unit = [metricUnits](int32_t english, int32_t metricId) {
        return Text(metricUnits ? metricId : english);
    };
    for (int i = 0; i < 3; ++i) SetLabel("lblHybridRequiredWaterUnits", i, unit(11126, 11127));
    for (int m = 0; m < 2; ++m) {
        // Numbers 2 and 3 of this label stand beside the capacity boxes, so they carry a capacity
        // unit that follows the unit system, while 0 and 1 stay with the hours.
        SetLabel("lblAnnualRunningHoursUnits", m + 2, unit(2822, 5104));
        SetLabel("lblHybridEfficiencyUnits", m, unit(2822, 5104));
        SetLabel("lblHybridEfficiencyUnits", m + 6, unit(3515, 3514));
        SetLabel("lblCirculationPumpPowerUnits", m, unit(2606, 2605));
        SetLabel("lblHybridWaterUsageUnits", m, unit(11214, 11215));
    }
    // Only the cooling label changes, since the heating efficiency has the same unit in both
    // systems. Number 2, set further down, is the unit of the installation area.
    SetLabel("lblHeatPumpEfficiencyUnits", 0, unit(4264, 2844));
    SetLabel("lblHeatPumpEfficiencyUnits", 1, 2844);
    SetLabel("lblHybridEfficiencyUnits", 2, 11062);
    SetLabel("lblHybridEfficiencyUnits", 3, 11063);
    SetLabel("lblHeatPumpEfficiencyUnits", 2, unit(3515, 3514));

    const finance::SystemDetails& geo = model_.geoSystem;
    const finance::SystemDetails& hybrid = model_.hybridSystem;
    for (int m = 0; m < 2; ++m) {
        // The stored capacity is in thousands of Btu per hour: 34.12 shows as 10.0 in kilowatts
        // and as 34.1 in English units.
        const double capacityFactor = metricUnits ? runtime::kKilowattsPerKBtuPerHour : 1;
        WriteBox(Box("txtGeoInstalledCapacity", m), geo.installedCapacity[m] * capacityFactor,
                 "###0.0");
        WriteBox(Box("txtHybridInstalledCapacity", m), hybrid.installedCapacity[m] * capacityFactor,
                 "###0.0");
        // The cooling efficiency is an EER in English units.
        const double eer = (!metricUnits && m == 0) ? runtime::kEerPerCop : 1;
        // A stored COP of 4 shows as 13.6 in the English cooling box and as 4.0 in the others.
        WriteBox(Box("txtGeoSeasonalEfficiency", m), geo.unitEfficiency[m] * eer, "###0.0");
        // The hybrid efficiency is stored as a fraction and shown as a percent, so 0.8 on the
        // heating side reads 80.0. This reverses the conversion in txtHybridUnitEfficiency_Change.
        WriteBox(Box("txtHybridUnitEfficiency", m), hybrid.unitEfficiency[m] * eer * 100, "###0.0");
        WriteBox(Box("txtGeoCirculationPumpPower", m),
                 metricUnits ? geo.circulationPumpPower[m] : geo.circulationPumpPower[m] / kKWPerHp,
                 "###0.0");
        // Writing the pump power recomputes the pump's input power when there is a power.
        if (geo.circulationPumpPower[m] != 0) CalcGeoPumpInputPower(m);
        // Both components' areas are stored in square feet: 1076.39 shows as 100.0 square metres.
        const double areaDivisor = metricUnits ? kGeoSquareFeetPerSquareMetre : 1;
        WriteBox(Box("txtGeoInstallationArea", m), geo.installationArea[m] / areaDivisor, "###0.0");
        WriteBox(Box("txtHybridInstallationArea", m), hybrid.installationArea[m] / areaDivisor,
                 "###0.0");
        if (metricUnits) {
            // The metric figures are small, hence four decimals: a stored 3 gpm per ton shows as
            // 0.0538 L/s per kW.
            WriteBox(Box("txtHybridWaterUsage", m), kWaterUsageFactor * hybrid.waterUsage[m],
                     "###0.0000");
        } else {
            WriteBox(Box("txtHybridWaterUsage", m), hybrid.waterUsage[m], "###0.00");
        }
    }
    // The unit beside each fuel amount also depends on the unit system, and these handlers choose
    // it. They read the fuel boxes, which have to be filled by now.
    cbxHybridFuelType_Click(0);
    cbxHybridFuelType_Click(1);
}

// Option 0 is Import and option 1 Manual. Manual opens the years box for typing; Import locks it.
void frmFinance::optImport_Click(int index) {
    const auto colour = [this](int k, uint32_t bbggrr) {
        QPalette palette = optImport(k).palette();
        palette.setColor(QPalette::WindowText, platform::VbColor(bbggrr));
        optImport(k).setPalette(palette);
    };
    colour(index, kChosenOptionColour);
    // Finds the other button of the pair, so index must be 0 or 1.
    colour(1 - index, kOtherOptionColour);
    QLineEdit& years = Box("txtYears");
    if (index == 1) {
        years.setEnabled(true);
        QPalette palette = years.palette();
        palette.setColor(QPalette::Base, platform::VbColor(0xFFFFFF));
        years.setPalette(palette);
        // A period entered by hand no longer follows an imported design. Choosing Import leaves
        // the flag as it stands.
        model_.importLinked = false;
    } else {
        // Choosing Import by hand imports nothing: the Import command selects it itself.
        years.setEnabled(false);
    }
}

// Selects or clears an option from code and does nothing if it is already in that state. Selecting
// runs optImport_Click directly while the button's signals are blocked, so the handler does not
// also run through a connection. Clearing runs no handler, which leaves the colours and the years
// box as they were.
void frmFinance::SelectImportOption(int index, bool selected) {
    QRadioButton& option = optImport(index);
    if (option.isChecked() == selected) return;
    if (selected) {
        {
            const QSignalBlocker blocker(option);
            option.setChecked(true);
        }
        optImport_Click(index);
        return;
    }
    // An exclusive option cannot be cleared by itself: both may end unselected.
    const QSignalBlocker blocker(option);
    option.setAutoExclusive(false);
    option.setChecked(false);
    // Exclusivity is switched back on so that the next choice of one option clears the other
    // again.
    option.setAutoExclusive(true);
}

// --- hybrid equipment and fuel -------------------------------------------------------------

void frmFinance::FillHybridFuelChoices(int mode) {
    // Works from the text in the equipment box, not from the model, so that box must hold the
    // equipment before this is called.
    const QString equipment = Combo("cbxHybridEquipmentType", mode).currentText();
    if (mode == 0) {
        // A cooling tower burns no fuel of its own: its fuel unit and name are hidden and its
        // efficiency box and percent label disabled. Heating has no such case.
        const bool notATower = equipment != Text(finance::text::kCoolingTower);
        Label("lblHybridOtherFuelUnits", 0).setVisible(notATower);
        Label("lblHybridOtherFuelUnits", 2).setVisible(notATower);
        Box("txtHybridUnitEfficiency", 0).setEnabled(notATower);
        Label("lblHybridEfficiencyUnits", 2).setEnabled(notATower);
    }
    for (const finance::EquipmentFuels& row : finance::kHybridEquipment) {
        // Equipment is matched by its displayed text, as that is all the box holds. A stored name
        // that matches no row of the mode leaves the fuel list as it was.
        if (row.mode != mode || Text(row.equipment) != equipment) continue;
        QStringList fuels;
        for (int32_t fuel : row.listed()) fuels << Text(fuel);
        // The model keeps its fuel until the user picks one.
        FillCombo(Combo("cbxHybridFuelType", mode), fuels, Text(row.defaultFuel));
        return;
    }
}

// Refreshes the list of fuels but neither stores a fuel nor recalculates; both are done in
// cbxHybridFuelType_Click.
void frmFinance::cbxHybridEquipmentType_Click(int mode) {
    FillHybridFuelChoices(mode);
    MarkChanged();
}

// Takes the fuel from the box into the model and then recalculates. The label group
// lblHybridOtherFuelUnits serves two purposes: numbers 0 and 1 hold the units, 2 and 3 the fuel
// names, hence mode + 2.
void frmFinance::cbxHybridFuelType_Click(int mode) {
    const QString fuel = Combo("cbxHybridFuelType", mode).currentText();
    const bool electric = fuel == Text(finance::text::kElectricity);
    QLabel& amount = Label("lblHybridOtherFuel", mode);
    QLabel& unit = Label("lblHybridOtherFuelUnits", mode);
    QLabel& name = Label("lblHybridOtherFuelUnits", mode + 2);
    // The amount label is only ever shown here, not hidden: for electricity it stays in place and
    // reads as none, while its unit and fuel name disappear.
    if (!electric) amount.setVisible(true);
    unit.setVisible(!electric);
    name.setVisible(!electric);
    if (electric) {
        amount.setText(Text(finance::text::kNone));
        model_.hybridSystem.fuelType[mode] = Std(finance::text::kElectricity);
    } else {
        // A text that names no fuel in the table changes neither the model's fuel nor the labels'
        // texts, though the energy is still recalculated below.
        for (const finance::FuelUnit& fuelUnit : finance::kFuelUnits) {
            if (Text(fuelUnit.fuel) != fuel) continue;
            model_.hybridSystem.fuelType[mode] = fuel.toStdString();
            name.setText(fuel);
            unit.setText(Text(metric() ? fuelUnit.metric : fuelUnit.english));
            break;
        }
    }
    // Follows the store above, so the sums use the fuel just chosen.
    CalcAndShowGeoEnergy();
    MarkChanged();
}
