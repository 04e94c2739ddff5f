// The finance window's Other Costs tab (CO2, building and equipment-related costs, the cost
// catalogue one equipment type and fuel at a time) and its Incentives tab. Values are kept in
// English units ($, lb, short ton, ft^2) and shown in metric ones (kg, tonne, m^2) on demand.
#include <QComboBox>
#include <QLineEdit>
#include <array>

#include "finance/FinanceDisplay.h"
#include "finance/FinanceFieldRules.h"
#include "finance/FinanceTexts.h"
#include "finance/frmFinance.h"

namespace {

// Stored pounds are divided by this for display and typed kilograms multiplied by it, so both
// directions must use this one constant. A stored rate of 100 lb shows as 45.4 kg.
constexpr double kPoundsPerKilogram = 2.2046225;
// A cost per area and an area convert in opposite directions: $2.00 per ft^2 shows as 21.52 per
// m^2, while 1076 ft^2 shows as 100 m^2.
constexpr double kSquareFeetPerSquareMetre = 10.76;

using finance::kTonnesPerTon;
using finance::rules::kNotNegative;
using namespace finance::text;

// The equipment types the type list offers, in list order, with their catalogue entry and the
// fuels offered for them. Boiler and furnace list wood and biomass in opposite orders.
struct CostType {
    // A text id rather than a string; it is turned into words with Text() both when the list is
    // filled and when a choice is matched.
    int32_t name;
    int entry;
    // The first fuel is the one preselected for the type. Shorter lists leave the remaining
    // elements zero, and zero is skipped when the fuel list is filled.
    std::array<int32_t, 7> fuels;
};

// List order is not catalogue order: the cooling tower is sixth here but entry 2 in the catalogue.
// A list position must therefore never be used as a catalogue index.
constexpr std::array<CostType, 9> kCostTypes = {{
    {kGeothermalHeatPump, 0, {kElectricity, kNaturalGas, kPropane}},
    {kBoiler, 1, {kElectricity, kFuelOil, kNaturalGas, kPropane, kCoal, kWood, kBiomass}},
    {kFurnace, 3, {kElectricity, kFuelOil, kNaturalGas, kPropane, kCoal, kBiomass, kWood}},
    {kAirSourceHeatPump, 4, {kElectricity, kNaturalGas, kPropane}},
    {kGasFiredHeatPump, 5, {kNaturalGas, kPropane}},
    {kCoolingTower, 2, {kElectricity}},
    {kAirCooledChiller, 7, {kElectricity, kNaturalGas, kPropane}},
    {kWaterCooledChiller, 8, {kElectricity, kNaturalGas, kPropane}},
    {kUnitaryAirConditioner, 9, {kElectricity, kNaturalGas, kPropane}},
}};

// Catalogue entries 0-9 by name; entry 10 has a name of its own and is never chosen here.
constexpr std::array<int32_t, 10> kEntryNames = {kGeothermalHeatPump,
                                                 kBoiler,
                                                 kCoolingTower,
                                                 kFurnace,
                                                 kAirSourceHeatPump,
                                                 kGasFiredHeatPump,
                                                 kChiller,
                                                 kAirCooledChiller,
                                                 kWaterCooledChiller,
                                                 kUnitaryAirConditioner};

// Fuels the page offers, with their catalogue slot; the page never offers slot 6, water.
constexpr std::array<std::pair<int32_t, int16_t>, 7> kFuelSlots = {{{kElectricity, 0},
                                                                    {kFuelOil, 1},
                                                                    {kNaturalGas, 2},
                                                                    {kPropane, 3},
                                                                    {kWood, 4},
                                                                    {kCoal, 5},
                                                                    {kBiomass, 7}}};

// Returns 0 for a fuel that is not in the table, which is also the electricity slot, so a caller
// cannot tell the two apart.
int16_t SlotOf(int32_t fuel) {
    for (const auto& [name, slot] : kFuelSlots) {
        if (name == fuel) return slot;
    }
    return 0;
}

constexpr const char* kEquipmentPatterns[] = {"###0.00", "###0.00", "###0.00"};
// Indexed by box number: construction cost, lease value, then floor space, which is shown as a
// whole number.
constexpr const char* kRoomPatterns[] = {"###0.00", "###0.00", "#,###,##0"};

}  // namespace

// Fills the captions and lists that do not depend on the unit system. The unit labels that do are
// left to ShowOtherCostsValues, which can run again without resetting the two lists.
void frmFinance::SetOtherCostsCaptions() {
    SetLabel("lblFinanceTitle", 8, " " + Text(11130));
    SetLabel("lblFinanceTitle", 9, " " + Text(11131));
    SetLabel("lblFinanceTitle", 5, " " + Text(11132));
    SetLabel("lblEmissions", 0, 11133, ":");
    SetLabel("lblEmissions", 1, 11134, ":");
    SetLabel("lblEmissions", 2, 11144, ":");
    // Pairs of label element and text id. The elements do not follow their order on the page:
    // element 7 is the caption of the floor space row, above element 0.
    const std::pair<int, int32_t> facilities[] = {{7, 11143}, {0, 11135}, {1, 11136}, {3, 11137},
                                                  {2, 11210}, {4, 11138}, {5, 11139}, {6, 11140}};
    for (const auto& [element, id] : facilities) SetLabel("lblFacilityCosts", element, id, ":");
    SetLabel("lblEmissionsUnits", 2, 11123);

    QStringList types;
    for (const CostType& type : kCostTypes) types << Text(type.name);
    FillCombo(Combo("cbxSystemMaintenanceType"), types, Text(kGeothermalHeatPump));
    QComboBox& fuels = Combo("cbxMaintenanceFuelType");
    // These are the fuels kCostTypes gives the geothermal heat pump, the type preselected just
    // above. If that default changes, this list must change with it.
    FillCombo(fuels, {Text(kElectricity), Text(kNaturalGas), Text(kPropane)}, Text(kElectricity));
    fuels.setEnabled(true);
    // The delay reads the same in both unit systems, so it is written here and not in
    // ShowOtherCostsValues.
    WriteBox(Box("txtEmissions", 2), model_.emissionsData.delay, "###0");
}

// Rewrites unit labels and boxes from the stored English values without changing those costs. Both
// click handlers raise settingValues around the call, so that a box being filled is not taken for
// an edit and its rounded text stored back.
void frmFinance::ShowOtherCostsValues() {
    // Must come first, because EquipmentCost below reads the entry and fuel that this call sets.
    SelectCostSystemFromText();
    const bool metricUnits = metric();
    const QString dollars = Text(11141);
    const QString area = Text(metricUnits ? 3514 : 3515);
    const QString year = Text(11123);
    SetLabel("lblEmissionsUnits", 0, Text(metricUnits ? 11121 : 11120) + " / " + Text(5105));
    SetLabel("lblEmissionsUnits", 1, dollars + " / " + Text(metricUnits ? 11124 : 11122));
    SetLabel("lblFacilityUnits", 5, area);
    SetLabel("lblFacilityUnits", 0, dollars + " / " + area);
    SetLabel("lblFacilityUnits", 1, dollars + " / (" + area + " * " + year + ")");
    SetLabel("lblFacilityUnits", 2, dollars + " / " + area);
    SetLabel("lblFacilityUnits", 3, dollars + " / " + area + " / " + year);
    SetLabel("lblFacilityUnits", 4, dollars + " / " + area);

    const double perArea = metricUnits ? kSquareFeetPerSquareMetre : 1;
    const finance::CO2Emissions& emissions = model_.emissionsData;
    WriteBox(Box("txtEmissions", 0), emissions.rate / (metricUnits ? kPoundsPerKilogram : 1),
             "###0.0");
    // The price is per ton, so it is divided, not multiplied, by the tonnes in a ton to give a
    // price per tonne.
    WriteBox(Box("txtEmissions", 1), emissions.cost / (metricUnits ? kTonnesPerTon : 1), "###0.00");
    WriteBox(Box("txtMechanicalRoom", 0), model_.constructionCost * perArea, kRoomPatterns[0]);
    WriteBox(Box("txtMechanicalRoom", 1), model_.leaseValue * perArea, kRoomPatterns[1]);
    // Floor space is divided by the factor that multiplies the costs, since it is an area itself.
    WriteBox(Box("txtMechanicalRoom", 2), model_.floorSpace / perArea, kRoomPatterns[2]);
    for (int i = 0; i < 3; ++i) {
        WriteBox(Box("txtEquipmentCosts", i), EquipmentCost(i) * perArea, kEquipmentPatterns[i]);
    }
}

// Turns the words shown in the two lists into catalogue indexes. Text that matches nothing leaves
// the previous index in place. It compares against Text(), so the lists must hold exactly the
// strings Text() returns.
void frmFinance::SelectCostSystemFromText() {
    const QString type = Combo("cbxSystemMaintenanceType").currentText();
    for (int t = 0; t < static_cast<int>(kEntryNames.size()); ++t) {
        // The position in kEntryNames is the catalogue index itself, so that array must keep
        // catalogue order.
        if (Text(kEntryNames[t]) == type) model_.currentCostSystem = static_cast<int16_t>(t);
    }
    const QString fuel = Combo("cbxMaintenanceFuelType").currentText();
    for (const auto& [name, slot] : kFuelSlots) {
        if (Text(name) == fuel) model_.currentCostFuel = slot;
    }
}

// Returns a reference into the catalogue, so the same call serves for reading and for storing an
// edit. With boiler and propane chosen, index 1 gives maintenanceCost[3] of entry 1. Any index
// other than 0 or 1 gives the salvage value.
double& frmFinance::EquipmentCost(int index) {
    finance::SystemCosts& entry = model_.systemTypeCosts[model_.currentCostSystem];
    const int slot = model_.currentCostFuel;
    switch (index) {
        case 0:
            return entry.installationCost[slot];
        case 1:
            return entry.maintenanceCost[slot];
        default:
            return entry.salvageValue[slot];
    }
}

// Rebuilds the fuel list for the chosen type and moves to that type's first fuel, even if the old
// fuel is still offered. Going from a boiler on coal to a gas-fired heat pump selects natural gas,
// slot 2.
void frmFinance::cbxSystemMaintenanceType_Click(int) {
    const QString type = Combo("cbxSystemMaintenanceType").currentText();
    for (const CostType& costType : kCostTypes) {
        if (Text(costType.name) != type) continue;
        QStringList fuels;
        for (int32_t fuel : costType.fuels) {
            if (fuel != 0) fuels << Text(fuel);
        }
        QComboBox& fuelList = Combo("cbxMaintenanceFuelType");
        FillCombo(fuelList, fuels, Text(costType.fuels[0]));
        fuelList.setEnabled(true);
        model_.currentCostFuel = SlotOf(costType.fuels[0]);
        break;
    }
    // While this is set, the Change handlers return at once. It must be cleared again afterwards,
    // or later typing would be ignored.
    settingValues = true;
    ShowOtherCostsValues();
    settingValues = false;
    MarkChanged();
}

// The type stays as it is; only the fuel slot moves, and the three equipment boxes are then
// refilled from that slot.
void frmFinance::cbxMaintenanceFuelType_Click(int) {
    const QString fuel = Combo("cbxMaintenanceFuelType").currentText();
    for (const auto& [name, slot] : kFuelSlots) {
        if (Text(name) == fuel) model_.currentCostFuel = slot;
    }
    settingValues = true;
    ShowOtherCostsValues();
    settingValues = false;
    MarkChanged();
}

// Each entry is converted back to English units, the reverse of ShowOtherCostsValues. A metric
// rate of 10 kg is stored as 22.046225 lb.
void frmFinance::txtEmissions_Change(int index) {
    if (settingValues) return;
    const bool metricEntry = metric();
    finance::CO2Emissions& emissions = model_.emissionsData;
    switch (index) {
        case 0:
            StoreNumber(
                Box("txtEmissions", 0), emissions.rate,
                [metricEntry](double x) { return metricEntry ? x * kPoundsPerKilogram : x; },
                finance::rules::kEmissionsRate, "###0.0", 0);
            break;
        case 1:
            StoreNumber(
                Box("txtEmissions", 1), emissions.cost,
                [metricEntry](double x) { return metricEntry ? x * kTonnesPerTon : x; },
                kNotNegative, "###0.00", 1.0);
            break;
        default:
            // The life-cycle steps rely on a delay of 0 or more.
            StoreWhole(Box("txtEmissions", 2), emissions.delay, finance::rules::kWholeYears, "###0",
                       2);
            break;
    }
}

void frmFinance::txtEmissions_LostFocus(int index) {
    const finance::CO2Emissions& emissions = model_.emissionsData;
    // In box order, which the patterns below must follow. The index is used unchecked, so it has
    // to be 0 to 2.
    const double stored[] = {emissions.rate, emissions.cost, static_cast<double>(emissions.delay)};
    const char* patterns[] = {"###0.0", "###0.00", "###0"};
    ShowZero(Box("txtEmissions", index), stored[index], patterns[index]);
    MarkChanged();
}

void frmFinance::txtMechanicalRoom_Change(int index) {
    if (settingValues) return;
    const double perArea = metric() ? kSquareFeetPerSquareMetre : 1;
    // The order must match the box numbers and kRoomPatterns, as the one index picks from both.
    double* members[] = {&model_.constructionCost, &model_.leaseValue, &model_.floorSpace};
    // Costs are per area, the floor space an area.
    const bool isArea = index == 2;
    // In metric, 100 m^2 typed as floor space is stored as 1076 ft^2, and a cost of 21.52 per m^2
    // as $2.00 per ft^2.
    StoreNumber(
        Box("txtMechanicalRoom", index), *members[index],
        [perArea, isArea](double x) { return isArea ? x * perArea : x / perArea; },
        isArea ? finance::rules::kFloorSpace : kNotNegative, kRoomPatterns[index], 0);
}

void frmFinance::txtMechanicalRoom_LostFocus(int index) {
    const double stored[] = {model_.constructionCost, model_.leaseValue, model_.floorSpace};
    ShowZero(Box("txtMechanicalRoom", index), stored[index], kRoomPatterns[index]);
    MarkChanged();
}

void frmFinance::txtEquipmentCosts_Change(int index) {
    if (settingValues) return;
    // An edit lands in the entry and fuel that the two lists name.
    SelectCostSystemFromText();
    const double perArea = metric() ? kSquareFeetPerSquareMetre : 1;
    // The reference is taken after the selection has been refreshed, so the value goes to the cell
    // now chosen.
    StoreNumber(
        Box("txtEquipmentCosts", index), EquipmentCost(index),
        [perArea](double x) { return x / perArea; }, kNotNegative, kEquipmentPatterns[index], 0);
}

void frmFinance::txtEquipmentCosts_LostFocus(int index) {
    // Reads the cell last selected in the model; unlike the Change handler, it does not read the
    // lists again.
    ShowZero(Box("txtEquipmentCosts", index), EquipmentCost(index), kEquipmentPatterns[index]);
    MarkChanged();
}

// --- Incentives -----------------------------------------------------------------------------

namespace {
constexpr const char* kTaxPatterns[] = {"###0.0", "#,###,##0.00", "###0"};
}  // namespace

// Nothing on this tab depends on the unit system, so captions and values are written together in
// one pass.
void frmFinance::SetIncentivesCaptions() {
    SetLabel("lblFinanceTitle", 1, " " + Text(11072));
    SetLabel("lblTaxCredit", 0, 11073, ":");
    SetLabel("lblTaxCredit", 1, 11074, ":");
    SetLabel("lblTaxCredit", 2, 11075, ":");
    SetLabel("lblTaxCreditUnits", 0, 11064);
    SetLabel("lblTaxCreditUnits", 1, Text(11141) + " / " + Text(11076));
    SetLabel("lblTaxCreditUnits", 2, 11123);
    const finance::TaxIncentives& tax = model_.taxData;
    WriteBox(Box("txtTaxCredit", 0), tax.percentageTaxCredit, kTaxPatterns[0]);
    WriteBox(Box("txtTaxCredit", 1), tax.fixedTaxCredit, kTaxPatterns[1]);
    WriteBox(Box("txtTaxCredit", 2), tax.acceleratedDepreciationSchedule, kTaxPatterns[2]);
}

void frmFinance::txtTaxCredit_Change(int index) {
    if (settingValues) return;
    finance::TaxIncentives& tax = model_.taxData;
    // Percentages and money are stored as typed, but StoreNumber takes a conversion, so this one
    // changes nothing.
    const auto asEntered = [](double x) { return x; };
    switch (index) {
        case 0:
            StoreNumber(Box("txtTaxCredit", 0), tax.percentageTaxCredit, asEntered,
                        finance::rules::kPercent, kTaxPatterns[0], 0);
            break;
        case 1:
            StoreNumber(Box("txtTaxCredit", 1), tax.fixedTaxCredit, asEntered, kNotNegative,
                        kTaxPatterns[1], 0);
            break;
        default:
            StoreWhole(Box("txtTaxCredit", 2), tax.acceleratedDepreciationSchedule,
                       finance::rules::kWholeYears, kTaxPatterns[2], 0);
            break;
    }
}

void frmFinance::txtTaxCredit_LostFocus(int index) {
    const finance::TaxIncentives& tax = model_.taxData;
    // In box order, like kTaxPatterns. The schedule is a whole number and is cast so that it fits
    // the array of doubles.
    const double stored[] = {tax.percentageTaxCredit, tax.fixedTaxCredit,
                             static_cast<double>(tax.acceleratedDepreciationSchedule)};
    ShowZero(Box("txtTaxCredit", index), stored[index], kTaxPatterns[index]);
    MarkChanged();
}
