// The finance model that one finance window owns for its whole life: the compared systems,
// the energy sources, the cost catalogue, the CO2, building and tax values, the cost results
// and the project information.
//
// Plain state: the set-up (InitializeFinanceModel) gives it its values, the input pages, the
// files and the cost engine change them. Records are created once and never replaced, so
// references to them stay valid; the model is neither copied nor moved. Indexed members raise
// run-time error 9 outside their slots, and 91 for an alternate slot that holds no record.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "finance/AnnualCosts.h"
#include "finance/CO2Emissions.h"
#include "finance/Fuels.h"
#include "finance/LifeCycleCosts.h"
#include "finance/Slots.h"
#include "finance/SystemCosts.h"
#include "finance/SystemDetails.h"
#include "finance/TaxIncentives.h"
#include "finance/TextLookup.h"
#include "finance/UtilityCostInfo.h"
#include "runtime/TextFile.h"

namespace finance {

// Capacities of the model's tables; the counts never exceed them.
inline constexpr int kMaxAlternateSystems = 5;
inline constexpr int kMaxUtilities = 8;
inline constexpr int kMaxCostSystems = 11;
inline constexpr int kMaxFuelTypes = 11;

class FinanceModel {
public:
    explicit FinanceModel(TextLookup resourceText);
    FinanceModel(const FinanceModel&) = delete;
    FinanceModel& operator=(const FinanceModel&) = delete;

    // The resource text of an id, for names that are stored and recognised as texts.
    std::string ResourceText(int32_t id) const { return resourceText_(id); }
    // The fuel a system's fuelType names, by exact comparison with the resource texts.
    Fuel FuelOf(std::string_view fuelType) const { return RecogniseFuel(resourceText_, fuelType); }

    // Members the finance reports and the import reach by name.
    int16_t FIPrintOption = 0;  // chosen finance report, 0 when the options dialog was cancelled
    double numberOfYears = 0;   // analysis period, years
    SystemDetails geoSystem;
    SystemDetails hybridSystem;
    int16_t numberOfAlternateSystems = 0;
    int16_t numberOfCostSystems = 0;
    int16_t numberOfFuelTypes = 0;
    RecordSlots<SystemDetails, kMaxAlternateSystems + 1> alternateSystem;  // slot 5 stays empty
    Slots<SystemCosts, kMaxCostSystems> systemTypeCosts;
    Slots<UtilityCostInfo, kMaxUtilities> utility;
    Slots<double, 4> geoTotalPower;     // kWh: 0 cooling, 1 heating, 2 both; 3 unused
    Slots<double, 3> geoWater;          // stored only
    Slots<double, 3> geoOtherFuelCost;  // stored only
    AnnualCosts geoAnnualCosts;         // geothermal system with its hybrid component
    LifeCycleCosts geoLifecycleCosts;
    TaxIncentives taxData;
    std::string projectName;
    std::string designerName;
    std::string clientName;
    std::string addressLine1;
    std::string addressLine2;
    std::string city;
    std::string state;
    std::string zip;
    std::string country;
    std::string phone;
    std::string fax;
    std::string email;
    std::string comments;
    runtime::Date currentDate;
    runtime::Date projectStartDate;

    // Values the window keeps to itself.
    double discountRate = 0;  // %, never negative
    int16_t numberOfUtilities = 0;
    int16_t currentAlternateSystem = 0;  // alternate shown on the Conventional and Results tabs
    int16_t currentUtility = 0;          // source shown in the inflation box
    int16_t currentCostSystem = 0;       // catalogue entry shown on the Other Costs tab
    int16_t currentCostFuel = 0;         // fuel slot shown there
    CO2Emissions emissionsData;
    double floorSpace = 0;        // ft^2 of the building
    double constructionCost = 0;  // $ per ft^2
    double leaseValue = 0;        // $ per ft^2 per year
    RecordSlots<AnnualCosts, kMaxAlternateSystems + 1> altAnnualCosts;
    RecordSlots<LifeCycleCosts, kMaxAlternateSystems + 1> altLifecycleCosts;
    std::filesystem::path financeDirectory;
    std::string financeFileName;
    std::string suggestedFileName;
    bool hasWorkingFile = false;
    bool importLinked = false;

private:
    TextLookup resourceText_;
};

}  // namespace finance
