// The finance window's Conventional tab: the alternate system shown, its captions and values
// in the unit system shown, and its equipment and fuel choice.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "shell/modResource.h"
#include "finance/FinanceDisplay.h"
#include "finance/FuelChoices.h"
#include "finance/frmFinance.h"
#include "runtime/CheckedMath.h"
#include "runtime/Format.h"
#include "runtime/UnitFactors.h"

namespace {

// Areas are stored in square feet and divided by this for metric display: 1076 square feet show as
// 100.0 square metres.
constexpr double kSquareFeetPerSquareMetre = 10.76;
constexpr double kWaterUsageFactor = 0.063082 / 3.5172;  // gpm per ton to L/s per kW

// Finds the table row by the caption shown in the list, not by the name stored in the model, and
// only among rows of the given mode (0 cooling, 1 heating). The result points into the table and
// is null for a name the table lacks, so callers test it before use.
const finance::AlternateEquipment* AlternateRow(int mode, const QString& equipment) {
    for (const finance::AlternateEquipment& row : finance::kAlternateEquipment) {
        if (row.fuels.mode == mode &&
            modResource::ResourceQText(row.fuels.equipment) == equipment) {
            return &row;
        }
    }
    return nullptr;
}

// A chiller's COP as kW of input per ton of cooling; "0.0" for no COP.
QString KilowattPerTonText(double cop) {
    // The test keeps a missing COP out of the division below. Otherwise COP times kEerPerCop is
    // the EER, and 12 divided by the EER is kW per ton: an EER of 12 gives 1 kW per ton.
    if (cop == 0) return QStringLiteral("0.0");
    return QString::fromStdString(runtime::FormatWithPlacesNeeded(
        runtime::CheckFinite(runtime::Divide(1, cop) * 12 / runtime::kEerPerCop), "###0.00"));
}

}  // namespace

// Returns a reference into the model, so an assignment through it changes the stored system. The
// index counts from 0 and must name an existing alternate.
finance::SystemDetails& frmFinance::currentSystem() {
    return model_.alternateSystem[model_.currentAlternateSystem];
}

// Does more than set captions: it also selects the stored equipment and fuel in the lists and
// copies the geothermal hours into the model's alternates.
void frmFinance::SetConventionalCaptions() {
    SetLabel("lblFinanceTitle", 4, " " + Text(11006));
    SetLabel("lblFinanceTitle", 10, " " + Text(11007));
    SetLabel("lblAlternativeTop", 2, 11018, ":");
    const std::pair<int, int32_t> heads[] = {
        {3, 2102}, {4, 2103}, {5, 11010}, {1, 2102}, {0, 2103}};
    for (const auto& [element, id] : heads) SetLabel("lblAlternativeTop", element, id);
    SetLabel("lblAltPower", 3, 11203, ":");
    SetLabel("lblAltOtherFuel", 2, 2224, ":");
    SetLabel("lblAltOtherFuel", 3, 11204, ":");
    const std::pair<int, int32_t> rows[] = {{4, 11011}, {0, 11012}, {6, 11013}, {3, 11014},
                                            {1, 11015}, {2, 11016}, {5, 11017}, {7, 11213}};
    for (const auto& [element, id] : rows) SetLabel("lblAlternateHeater", element, id, ":");
    SetLabel("lblCoolingExtraAnnualKWUnits", 2, 5111);
    SetLabel("lblHeatingExtraAnnualKWUnits", 2, 5111);
    SetLabel("lblCoolingExtraAnnualKWUnits", 0, 2605);
    SetLabel("lblHeatingExtraAnnualKWUnits", 0, 2605);
    for (int i = 0; i < 3; ++i) SetLabel("lblAltPowerUnits", i, 5105);

    // The woodstove is not offered; a system that holds it is still shown and handled.
    const finance::SystemDetails& shown = currentSystem();
    using namespace finance::text;
    FillCombo(Combo("cbxAltEquipmentType", 0),
              {Text(kAirCooledChiller), Text(kWaterCooledChiller), Text(kUnitaryAirConditioner)},
              QString::fromStdString(shown.equipmentName[0]));
    // Only the text of the fuel list is set here. Its entries depend on the equipment and come
    // from FillAltFuelChoices.
    SetComboText(Combo("cbxAltFuelType", 0), QString::fromStdString(shown.fuelType[0]));
    FillCombo(Combo("cbxAltEquipmentType", 1),
              {Text(kBoiler), Text(kFurnace), Text(kAirSourceHeatPump), Text(kGasFiredHeatPump)},
              QString::fromStdString(shown.equipmentName[1]));
    SetComboText(Combo("cbxAltFuelType", 1), QString::fromStdString(shown.fuelType[1]));

    // Every alternate runs the geothermal system's hours.
    for (int i = 0; i < model_.numberOfAlternateSystems; ++i) {
        // Both modes of every alternate are updated, not just the system shown, so a switch to
        // another alternate finds the same hours. This has to precede the next loop, which
        // displays them.
        for (int m = 0; m < 2; ++m) {
            model_.alternateSystem[i].eqvFullLoadHours[m] = model_.geoSystem.eqvFullLoadHours[m];
        }
    }
    for (int m = 0; m < 2; ++m) {
        SetLabel(
            "lblAltEqvHours", m,
            QString::fromStdString(runtime::Format(currentSystem().eqvFullLoadHours[m], "###0")));
        WriteBox(Box("txtAltAdditionalPower", m), currentSystem().annualAdditionalPower[m],
                 "###0.0");
    }
    // Reads the heating equipment back from its list, so it must follow the FillCombo call that
    // selects it.
    ShowHeatingEfficiency();
    SetLabel("lblCurrentSystem", 0,
             QString::fromStdString(runtime::Format(model_.currentAlternateSystem + 1, "####")));
}

// A percent efficiency is stored as a fraction, so 0.8 shows as "80.0". Other kinds are shown as
// stored, so a COP of 3.5 shows as "3.5".
void frmFinance::ShowHeatingEfficiency() {
    const finance::AlternateEquipment* row =
        AlternateRow(1, Combo("cbxAltEquipmentType", 1).currentText());
    if (row == nullptr) return;  // an unknown heater keeps the box as it was
    const double efficiency = currentSystem().unitEfficiency[1];
    const bool percent = row->efficiency == finance::EfficiencyKind::kPercent;
    WriteBox(Box("txtAltUnitEfficiency", 1), percent ? efficiency * 100 : efficiency, "###0.0");
}

// The order matters. Filling a fuel list may select the equipment's default fuel when the stored
// one is not offered; the click handler then stores that selection in the model and recalculates.
// Only after that are the units and amounts below written, so they belong to the fuel now in
// force.
void frmFinance::ShowConventionalValues() {
    FillAltFuelChoices(0);
    cbxAltFuelType_Click(0);
    FillAltFuelChoices(1);
    cbxAltFuelType_Click(1);

    const bool metricUnits = metric();
    const auto unit = [metricUnits](int32_t english, int32_t metricId) {
        return Text(metricUnits ? metricId : english);
    };
    // Elements 0, 1, 4 and 5 of this label array are left out because the fuel handlers set them,
    // as mode and mode + 4.
    for (int element : {2, 3, 6}) SetLabel("lblAltOtherFuelUnits", element, unit(11126, 11127));
    SetLabel("lblCoolingExtraAnnualKWUnits", 1, unit(2822, 5104));
    SetLabel("lblHeatingExtraAnnualKWUnits", 1, unit(2822, 5104));
    SetLabel("lblCoolingExtraAnnualKWUnits", 3, unit(3515, 3514));
    SetLabel("lblHeatingExtraAnnualKWUnits", 3, unit(3515, 3514));
    for (int m = 0; m < 2; ++m) SetLabel("lblAltWaterUsageUnits", m, unit(11214, 11215));

    const finance::SystemDetails& shown = currentSystem();
    for (int m = 0; m < 2; ++m) {
        // The model keeps kBtu/h, and the conversion is applied as the text is written: 100 kBtu/h
        // show as 29.3 kW.
        WriteBox(Box("txtAltInstalledCapacity", m),
                 shown.installedCapacity[m] * (metricUnits ? runtime::kKilowattsPerKBtuPerHour : 1),
                 "###0.0");
        WriteBox(Box("txtAltInstallationArea", m),
                 shown.installationArea[m] / (metricUnits ? kSquareFeetPerSquareMetre : 1),
                 "###0.0");
        // The metric figure is about 56 times smaller, hence the extra decimals: 3 gpm per ton
        // shows as "3.00" in English units and as "0.0538" in metric, where two places would leave
        // just 0.05.
        if (metricUnits) {
            WriteBox(Box("txtAltWaterUsage", m), kWaterUsageFactor * shown.waterUsage[m],
                     "###0.0000");
        } else {
            WriteBox(Box("txtAltWaterUsage", m), shown.waterUsage[m], "###0.00");
        }
        const finance::Fuel fuel = model_.FuelOf(shown.fuelType[m]);
        if (!metricUnits) {
            // The stored amount is already in English units and needs no conversion. In metric
            // units only a burnt fuel's amount is rewritten; for any other fuel the label keeps
            // the text that the fuel handling above gave it.
            SetLabel("lblAltOtherFuel", m,
                     QString::fromStdString(runtime::Format(shown.annualFuelAmount[m], "###0.0")));
        } else if (finance::IsBurntFuel(fuel)) {
            SetLabel("lblAltOtherFuel", m,
                     QString::fromStdString(runtime::Format(
                         finance::FuelAmountForDisplay(fuel, shown.annualFuelAmount[m], true),
                         "###0.0")));
        }
    }

    // The cooling efficiency: an EER or kW per ton in English units, a COP in metric.
    const finance::AlternateEquipment* cooler =
        AlternateRow(0, Combo("cbxAltEquipmentType", 0).currentText());
    // Equipment missing from the table leaves the efficiency box as it was. This is the last step,
    // so nothing else is skipped.
    if (cooler == nullptr) return;
    const double cop = shown.unitEfficiency[0];
    QLineEdit& box = Box("txtAltUnitEfficiency", 0);
    // The unit system is tested before the kind of efficiency, because in metric every cooler
    // shows the stored COP directly.
    if (metricUnits) {
        WriteBox(box, cop, "###0.0");
    } else if (cooler->efficiency == finance::EfficiencyKind::kKilowattPerTon) {
        WriteBox(box, KilowattPerTonText(cop));
    } else {
        WriteBox(box, cop * runtime::kEerPerCop, "###0.0");
    }
}

// Refits the tab to the equipment selected in the list: fuels offered, efficiency unit and value,
// and the equipment name in the model. It does not store a fuel; cbxAltFuelType_Click does that.
void frmFinance::FillAltFuelChoices(int mode) {
    finance::SystemDetails& shown = currentSystem();
    // Judged by the fuel in the model, as the list still holds its old entries at this point.
    const bool electric = shown.fuelType[mode] == Std(finance::text::kElectricity);
    Label("lblAltOtherFuelUnits", mode).setVisible(!electric);
    Label("lblAltOtherFuelUnits", mode + 4).setVisible(!electric);
    if (electric) SetLabel("lblAltOtherFuel", mode, finance::text::kNone);

    const finance::AlternateEquipment* row =
        AlternateRow(mode, Combo("cbxAltEquipmentType", mode).currentText());
    if (row == nullptr) return;

    QStringList fuels;
    // The default fuel stands unless the stored one is among those listed. If the new equipment
    // offers the stored fuel, the selection survives the change of equipment.
    QString shownFuel = Text(row->fuels.defaultFuel);
    for (int32_t fuel : row->fuels.listed()) {
        fuels << Text(fuel);
        if (Std(fuel) == shown.fuelType[mode]) shownFuel = Text(fuel);
    }
    FillCombo(Combo("cbxAltFuelType", mode), fuels, shownFuel);

    const bool metricUnits = metric();
    SetLabel(mode == 0 ? "lblCoolerEfficiencyUnits" : "lblHeaterEfficiencyUnits", 0,
             Text(metricUnits ? row->metricUnit : row->englishUnit));
    const double efficiency = shown.unitEfficiency[mode];
    QLineEdit& box = Box("txtAltUnitEfficiency", mode);
    // Percent and COP read the same in both unit systems and are written either way, while the two
    // cooling kinds are written here in English units only.
    switch (row->efficiency) {
        case finance::EfficiencyKind::kEer:
            // In metric the box shows a COP, written with the other values.
            if (!metricUnits) WriteBox(box, efficiency * runtime::kEerPerCop, "###0.0");
            break;
        case finance::EfficiencyKind::kKilowattPerTon:
            if (!metricUnits) WriteBox(box, KilowattPerTonText(efficiency));
            break;
        case finance::EfficiencyKind::kPercent:
            WriteBox(box, efficiency * 100, "###0.0");
            break;
        case finance::EfficiencyKind::kCop:
            WriteBox(box, efficiency, "###0.0");
            break;
    }
    // Reached only when a table row was found, so an unknown equipment name in the model is never
    // overwritten.
    shown.equipmentName[mode] = Std(row->fuels.equipment);
}

void frmFinance::cbxAltEquipmentType_Click(int mode) {
    // The model keeps its fuel until one is picked or the tab is shown again.
    FillAltFuelChoices(mode);
    MarkChanged();
}

// Also called by ShowConventionalValues, so it must work from the list's current text and not
// assume that the user has just picked something.
void frmFinance::cbxAltFuelType_Click(int mode) {
    const QString fuel = Combo("cbxAltFuelType", mode).currentText();
    const bool electric = fuel == Text(finance::text::kElectricity);
    QLabel& unit = Label("lblAltOtherFuelUnits", mode);
    QLabel& name = Label("lblAltOtherFuelUnits", mode + 4);
    unit.setVisible(!electric);
    name.setVisible(!electric);
    if (electric) {
        currentSystem().fuelType[mode] = Std(finance::text::kElectricity);
        SetLabel("lblAltOtherFuel", mode, finance::text::kNone);
    } else {
        // The fuel is stored only once its row is found. Text that matches no row leaves the
        // model's fuel and both label texts unchanged, though the calculation below still runs.
        for (const finance::FuelUnit& fuelUnit : finance::kFuelUnits) {
            if (Text(fuelUnit.fuel) != fuel) continue;
            currentSystem().fuelType[mode] = fuel.toStdString();
            name.setText(fuel);
            unit.setText(Text(metric() ? fuelUnit.metric : fuelUnit.english));
            break;
        }
    }
    CalcAndShowAltEnergy();
    MarkChanged();
}
