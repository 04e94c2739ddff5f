/*
 * Gives a new model its starting state. InitializeFinanceModel runs three steps that fill the
 * systems, the energy sources and the cost catalogue from constant tables, sets the building, CO2
 * and tax values, lets a defaults file override what it holds, and clears the project information
 * last. Names are stored as resource texts looked up through the model, so its lookup must work
 * before the set-up starts. The order matters: the alternates' records have to exist before the
 * defaults are read into them.
 */
#include "finance/FinanceSetup.h"

#include <array>
#include <chrono>
#include <ctime>

#include "finance/FinanceTexts.h"
#include "platform/ProgramFolder.h"

namespace finance {

namespace {

runtime::Date Today() {
    const std::time_t now = std::time(nullptr);
    // localtime_r fills this local struct instead of the C library's shared buffer. It counts
    // years from 1900 and months from 0, so tm_year 100 with tm_mon 0 is January 2000.
    std::tm local{};
    localtime_r(&now, &local);
    return runtime::Date{std::chrono::year{local.tm_year + 1900},
                         std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                         std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

// Index 0 is cooling and 1 heating. Both modes start on electricity, even where the heating
// equipment is a boiler. The fuel is stored as the lookup's own text because FuelOf recognises it
// by exact comparison.
void NameSystem(const FinanceModel& model, SystemDetails& system, int32_t nameId,
                int32_t coolingEquipmentId, int32_t heatingEquipmentId) {
    system.name = model.ResourceText(nameId);
    system.equipmentName[0] = model.ResourceText(coolingEquipmentId);
    system.equipmentName[1] = model.ResourceText(heatingEquipmentId);
    system.fuelType[0] = model.ResourceText(text::kElectricity);
    system.fuelType[1] = model.ResourceText(text::kElectricity);
}

// One row of kSources; its position is the utility slot it fills.
struct BuiltInSource {
    int32_t nameId;
    double rate;           // summer and winter alike
    double inflationRate;  // % per year
};

// Energy sources in utility order: the fuels, then water.
constexpr std::array<BuiltInSource, kMaxUtilities> kSources = {{
    {text::kElectricity, 0.09, 3.0},  // $ per kWh
    {text::kFuelOil, 4.0, 8.0},       // $ per gallon
    {text::kNaturalGas, 0.015, 8.0},  // $ per ft^3
    {text::kPropane, 3.5, 7.0},       // $ per gallon
    {text::kWood, 300.0, 4.0},        // $ per ton
    {text::kCoal, 40.0, 4.0},         // $ per ton
    {text::kBiomass, 300.0, 4.0},     // $ per ton
    {text::kWater, 0.0015, 4.0},      // $ per gallon
}};

// Fuel slots of every catalogue entry; water and biomass swap places against the sources.
constexpr std::array<int32_t, 8> kFuelSlotNames = {
    text::kElectricity, text::kFuelOil, text::kNaturalGas, text::kPropane,
    text::kWood,        text::kCoal,    text::kWater,      text::kBiomass};

// One row of kCatalogue. The three prices go into each slot marked true; the other slots keep the
// defaults of a fresh entry. The marks follow the order of kFuelSlotNames, not that of kSources,
// so index 6 is water and 7 biomass.
struct BuiltInEquipment {
    int32_t nameId;  // 0: the packaged system's own name
    std::array<bool, 8> slotsWithValues;
    double installationCost;  // $ per ft^2
    double maintenanceCost;   // $ per ft^2 per year
    double salvageValue;      // $ per ft^2
};

// True at 0, 2 and 3: electricity, natural gas and propane.
constexpr std::array<bool, 8> kElectricGasPropane = {true,  false, true,  true,
                                                     false, false, false, false};
// The one false is index 6, water.
constexpr std::array<bool, 8> kEveryFuelButWater = {true, true, true,  true,
                                                    true, true, false, true};

// A row's position is its index in systemTypeCosts. Project files save currentCostSystem as such
// an index, so reordering rows would make a saved selection point to other equipment.
constexpr std::array<BuiltInEquipment, kMaxCostSystems> kCatalogue = {{
    {text::kGeothermalHeatPump, kElectricGasPropane, 5.5, 0.1, 0.05},
    {text::kBoiler, kEveryFuelButWater, 2.0, 0.25, 0.1},
    {text::kCoolingTower, {true, false, false, false, false, false, false, false}, 1.5, 0.2, 0.2},
    {text::kFurnace, kEveryFuelButWater, 2.0, 0.25, 0.1},
    {text::kAirSourceHeatPump, kElectricGasPropane, 3.5, 0.19, 0.05},
    {text::kGasFiredHeatPump,
     {false, false, true, true, false, false, false, false},
     3.5,
     0.19,
     0.05},
    {text::kChiller, kElectricGasPropane, 3.0, 0.5, 0.06},
    {text::kAirCooledChiller, kElectricGasPropane, 3.0, 0.5, 0.06},
    {text::kWaterCooledChiller, kElectricGasPropane, 3.0, 0.5, 0.06},
    {text::kUnitaryAirConditioner, kElectricGasPropane, 2.25, 0.5, 0.05},
    {0, kElectricGasPropane, 2.25, 0.5, 0.05},
}};

void SetUpSystems(FinanceModel& model) {
    // Assigned in place, so references to these records stay valid. The reset comes before
    // NameSystem, which would otherwise have its names wiped.
    model.geoAnnualCosts = {};
    model.geoLifecycleCosts = {};
    model.geoSystem = {};
    model.hybridSystem = {};
    NameSystem(model, model.geoSystem, text::kGeothermal, text::kGeothermalHeatPump,
               text::kGeothermalHeatPump);
    NameSystem(model, model.hybridSystem, text::kHybridType, text::kCoolingTower, text::kBoiler);

    model.numberOfAlternateSystems = kMaxAlternateSystems;
    model.numberOfYears = 20;
    // Fills slots 0 to 4 and leaves slot 5 without a record. All five alternates start with the
    // same name and equipment, and each gets its three records together, as the project file's
    // copying relies on.
    for (int j = 0; j < model.numberOfAlternateSystems; ++j) {
        NameSystem(model, model.alternateSystem.Create(j), text::kAlternate,
                   text::kAirCooledChiller, text::kBoiler);
        model.altAnnualCosts.Create(j);
        model.altLifecycleCosts.Create(j);
    }
    model.currentAlternateSystem = 0;
}

void SetUpUtilities(FinanceModel& model) {
    model.numberOfUtilities = kMaxUtilities;
    model.currentUtility = 0;
    for (int u = 0; u < model.numberOfUtilities; ++u) {
        UtilityCostInfo& source = model.utility[u];
        // Clears the whole record first, so that nothing but the name, the two rates and the
        // inflation set below differs from the defaults.
        source = {};
        source.name = model.ResourceText(kSources[u].nameId);
        source.cost[0] = kSources[u].rate;
        source.cost[1] = kSources[u].rate;
        source.inflationRate = kSources[u].inflationRate;
    }
    model.discountRate = 4.0;
}

void SetUpCatalogue(FinanceModel& model) {
    model.numberOfCostSystems = kMaxCostSystems;
    // Eight fuel slots in use, within the capacity of 11 (kMaxFuelTypes).
    model.numberOfFuelTypes = static_cast<int16_t>(kFuelSlotNames.size());
    model.currentCostSystem = 0;
    model.currentCostFuel = 0;
    for (int k = 0; k < model.numberOfCostSystems; ++k) {
        const BuiltInEquipment& equipment = kCatalogue[k];
        SystemCosts& entry = model.systemTypeCosts[k];
        entry = {};
        // Id 0 marks the one row with a fixed name and is never passed to the lookup.
        entry.name = equipment.nameId == 0 ? std::string(kPackagedSystemName)
                                           : model.ResourceText(equipment.nameId);
        for (int f = 0; f < model.numberOfFuelTypes; ++f) {
            // The name is set before the skip, so each entry names all eight fuels, priced or not.
            // The cooling tower gets 1.5, 0.2 and 0.2 in slot 0 only, yet its other slots still
            // carry their fuel names.
            entry.fuelType[f] = model.ResourceText(kFuelSlotNames[f]);
            if (!equipment.slotsWithValues[f]) continue;
            entry.installationCost[f] = equipment.installationCost;
            entry.maintenanceCost[f] = equipment.maintenanceCost;
            entry.salvageValue[f] = equipment.salvageValue;
        }
    }
}

void ClearProjectInformation(FinanceModel& model) {
    for (std::string* text :
         {&model.projectName, &model.designerName, &model.clientName, &model.addressLine1,
          &model.addressLine2, &model.city, &model.state, &model.zip, &model.country, &model.phone,
          &model.fax, &model.email, &model.comments}) {
        text->clear();
    }
    // The clock is read once and the start date copied from it, so the two dates agree even around
    // midnight.
    model.currentDate = Today();
    model.projectStartDate = model.currentDate;
}

}  // namespace

DefaultsReadStatus InitializeFinanceModel(FinanceModel& model) {
    model.suggestedFileName.clear();
    model.financeFileName.clear();
    model.financeDirectory = platform::ProgramPath("\\finance");

    SetUpSystems(model);
    SetUpUtilities(model);
    SetUpCatalogue(model);
    model.emissionsData = {.delay = 2, .rate = 1.5, .cost = 20.0};
    model.floorSpace = 10000;
    model.constructionCost = 160;
    model.leaseValue = 1.25;
    // Reset before the name is set, which it would otherwise erase.
    model.taxData = {};
    model.taxData.name = model.ResourceText(text::kIncentives);

    // Every record exists before the file is read: it only writes into them.
    DefaultsReadStatus status;
    const std::filesystem::path defaultsFile = platform::ProgramPath("\\vtyfi.ini");
    // Without a defaults file the built-in values stand and the status is returned as it was
    // constructed.
    if (FinanceFileExists(defaultsFile)) status = ReadFinanceDefaults(model, defaultsFile);

    // The defaults file holds no project information.
    ClearProjectInformation(model);
    return status;
}

}  // namespace finance
