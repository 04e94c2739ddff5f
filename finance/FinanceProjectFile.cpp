#include "finance/FinanceProjectFile.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "finance/FinanceFileBlocks.h"
#include "runtime/ProgramVersion.h"
#include "runtime/Rounding.h"
#include "runtime/RunTimeError.h"
#include "runtime/TextFile.h"
#include "runtime/Val.h"

namespace finance {

namespace {

constexpr char kHeader[] = "Vantry Finance Data File Version ";
constexpr double kMinYears = 1;
constexpr double kMaxYears = 999;  // the years box's own limit; bounds the present-worth sums

// The part of the model the file holds, read into a copy first.
struct ProjectValues {
    SystemDetails geoSystem;
    SystemDetails hybridSystem;
    AnnualCosts geoAnnualCosts;
    LifeCycleCosts geoLifecycleCosts;
    int16_t numberOfAlternateSystems = 0;
    std::array<SystemDetails, kMaxAlternateSystems> alternateSystem;
    std::array<AnnualCosts, kMaxAlternateSystems> altAnnualCosts;
    std::array<LifeCycleCosts, kMaxAlternateSystems> altLifecycleCosts;
    double discountRate = 0;
    double numberOfYears = 0;
    int16_t currentAlternateSystem = 0;
    int16_t currentUtility = 0;
    int16_t numberOfUtilities = 0;
    std::array<UtilityCostInfo, kMaxUtilities> utility;
    int16_t numberOfCostSystems = 0;
    int16_t numberOfFuelTypes = 0;
    int16_t currentCostSystem = 0;
    int16_t currentCostFuel = 0;
    std::array<SystemCosts, kMaxCostSystems> systemTypeCosts;
    CO2Emissions emissionsData;
    double floorSpace = 0;
    double constructionCost = 0;
    double leaseValue = 0;
    TaxIncentives taxData;
    ImportOptions options;
};

// Copies the values the file holds between the model and a scratch copy; both sides name them
// alike. Records are assigned in place, never replaced.
template <typename From, typename To>
void CopyScalars(const From& from, To& to) {
    to.geoSystem = from.geoSystem;
    to.hybridSystem = from.hybridSystem;
    to.geoAnnualCosts = from.geoAnnualCosts;
    to.geoLifecycleCosts = from.geoLifecycleCosts;
    to.numberOfAlternateSystems = from.numberOfAlternateSystems;
    to.discountRate = from.discountRate;
    to.numberOfYears = from.numberOfYears;
    to.currentAlternateSystem = from.currentAlternateSystem;
    to.currentUtility = from.currentUtility;
    to.numberOfUtilities = from.numberOfUtilities;
    for (int u = 0; u < kMaxUtilities; ++u) to.utility[u] = from.utility[u];
    to.numberOfCostSystems = from.numberOfCostSystems;
    to.numberOfFuelTypes = from.numberOfFuelTypes;
    to.currentCostSystem = from.currentCostSystem;
    to.currentCostFuel = from.currentCostFuel;
    for (int k = 0; k < kMaxCostSystems; ++k) to.systemTypeCosts[k] = from.systemTypeCosts[k];
    to.emissionsData = from.emissionsData;
    to.floorSpace = from.floorSpace;
    to.constructionCost = from.constructionCost;
    to.leaseValue = from.leaseValue;
    to.taxData = from.taxData;
}

ProjectValues Capture(const FinanceModel& model) {
    ProjectValues values;
    CopyScalars(model, values);
    // The set-up creates every alternate's records; a slot without them is left out.
    for (int j = 0; j < kMaxAlternateSystems; ++j) {
        if (!model.alternateSystem.Exists(j)) continue;
        values.alternateSystem[j] = model.alternateSystem[j];
        values.altAnnualCosts[j] = model.altAnnualCosts[j];
        values.altLifecycleCosts[j] = model.altLifecycleCosts[j];
    }
    return values;
}

void Apply(const ProjectValues& values, FinanceModel& model) {
    CopyScalars(values, model);
    for (int j = 0; j < kMaxAlternateSystems; ++j) {
        if (!model.alternateSystem.Exists(j)) continue;
        model.alternateSystem[j] = values.alternateSystem[j];
        model.altAnnualCosts[j] = values.altAnnualCosts[j];
        model.altLifecycleCosts[j] = values.altLifecycleCosts[j];
    }
}

class LineReader {
public:
    explicit LineReader(runtime::TextFileReader& file) : file_(file) {}

    void Text(std::string& value) { value = file_.LineInput(); }
    void Number(double& value) { value = runtime::Val(file_.LineInput()); }
    void Integer(int16_t& value) { value = runtime::CInt(runtime::Val(file_.LineInput())); }
    // Only the exact text "False" leaves an option unselected.
    void Flag(bool& value) { value = file_.LineInput() != "False"; }
    // A count above the model's table, or an index past it, would reach a record that is not
    // there: the file is refused.
    void Count(int16_t& value, int capacity) { Bounded(value, capacity); }
    void Index(int16_t& value, int last) { Bounded(value, last); }

private:
    void Bounded(int16_t& value, int last) {
        int16_t read = 0;
        Integer(read);
        if (read < 0 || read > last) runtime::Raise(runtime::kSubscriptOutOfRange);
        value = read;
    }

    runtime::TextFileReader& file_;
};

// The 65 lines of one system.
template <typename File, typename System>
void SystemBlock(File& file, System& system) {
    file.Text(system.name);
    file.Number(system.totalAnnualWaterAmount);
    file.Number(system.totalAnnualWaterCost);
    file.Number(system.totalLifecycleWaterCost);
    file.Number(system.totalAnnualPower);
    file.Number(system.totalAnnualPowerCost);
    file.Number(system.totalLifeCyclePowerCost);
    file.Number(system.totalAnnualOtherEnergy);
    file.Number(system.totalAnnualOtherEnergyCost);
    file.Number(system.totalLifecycleOtherEnergyCost);
    file.Number(system.totalAnnualCO2Amount);
    file.Number(system.totalAnnualCO2Cost);
    file.Number(system.totalLifecycleCO2Cost);
    for (int m = 0; m < 2; ++m) {
        file.Text(system.equipmentName[m]);
        file.Text(system.fuelType[m]);
        file.Integer(system.eqvFullLoadHours[m]);
        file.Number(system.installedCapacity[m]);
        file.Number(system.unitEfficiency[m]);
        file.Number(system.circulationPumpInputPower[m]);
        file.Number(system.circulationPumpMotorEfficiency[m]);
        file.Number(system.circulationPumpPower[m]);
        file.Number(system.annualAdditionalPower[m]);
        file.Number(system.installationArea[m]);
        file.Number(system.waterUsage[m]);
        file.Number(system.annualCO2Amount[m]);
        file.Number(system.annualCO2Cost[m]);
        file.Number(system.annualFuelAmount[m]);
        file.Number(system.annualOtherEnergy[m]);
        file.Number(system.annualOtherEnergyCO2Amount[m]);
        file.Number(system.annualOtherEnergyCost[m]);
        file.Number(system.annualPower[m]);
        file.Number(system.annualPowerCO2Amount[m]);
        file.Number(system.annualPowerCost[m]);
        file.Number(system.annualWaterAmount[m]);
        file.Number(system.annualWaterCost[m]);
        file.Number(system.lifecycleCO2Cost[m]);
        file.Number(system.lifecycleOtherEnergyCost[m]);
        file.Number(system.lifecyclePowerCost[m]);
        file.Number(system.lifecycleWaterCost[m]);
    }
}

template <typename File, typename Costs>
void AnnualBlock(File& file, Costs& costs) {
    file.Number(costs.CO2Emissions);
    file.Number(costs.Energy);
    file.Number(costs.Maintenance);
    file.Number(costs.MechanicalRoomLease);
    file.Number(costs.Total);
    file.Number(costs.Water);
}

template <typename File, typename Costs>
void LifecycleBlock(File& file, Costs& costs) {
    file.Number(costs.CO2Emissions);
    file.Number(costs.Energy);
    file.Number(costs.Installation);
    file.Number(costs.Maintenance);
    file.Number(costs.MechanicalRoomLease);
    file.Number(costs.Salvage);
    file.Number(costs.Total);
    file.Number(costs.Water);
}

// The file after its header line, in order. Each count bounds the loop after it with the
// value just written or read.
template <typename File, typename Values>
void Body(File& file, Values& v) {
    SystemBlock(file, v.geoSystem);
    SystemBlock(file, v.hybridSystem);
    AnnualBlock(file, v.geoAnnualCosts);
    LifecycleBlock(file, v.geoLifecycleCosts);
    file.Count(v.numberOfAlternateSystems, kMaxAlternateSystems);
    for (int k = 0; k < v.numberOfAlternateSystems; ++k) {
        SystemBlock(file, v.alternateSystem[k]);
        AnnualBlock(file, v.altAnnualCosts[k]);
        LifecycleBlock(file, v.altLifecycleCosts[k]);
    }
    file.Number(v.discountRate);
    file.Number(v.numberOfYears);
    file.Count(v.numberOfAlternateSystems, kMaxAlternateSystems);
    file.Index(v.currentAlternateSystem, kMaxAlternateSystems - 1);
    file.Index(v.currentUtility, kMaxUtilities - 1);
    file.Count(v.numberOfUtilities, kMaxUtilities);
    for (int j = 0; j < v.numberOfUtilities; ++j) UtilityBlock(file, v.utility[j]);
    file.Count(v.numberOfCostSystems, kMaxCostSystems);
    file.Count(v.numberOfFuelTypes, kMaxFuelTypes);
    file.Index(v.currentCostSystem, kMaxCostSystems - 1);
    file.Index(v.currentCostFuel, kMaxFuelTypes - 1);
    for (int e = 0; e < v.numberOfCostSystems; ++e) {
        CatalogueBlock(file, v.systemTypeCosts[e], v.numberOfFuelTypes);
    }
    file.Number(v.emissionsData.cost);
    file.Integer(v.emissionsData.delay);
    file.Number(v.emissionsData.rate);
    file.Number(v.floorSpace);
    file.Number(v.constructionCost);
    file.Number(v.leaseValue);
    file.Text(v.taxData.name);
    file.Number(v.taxData.fixedTaxCredit);
    file.Number(v.taxData.percentageTaxCredit);
    file.Integer(v.taxData.acceleratedDepreciationSchedule);
    file.Flag(v.options.import);
    file.Flag(v.options.manual);
    file.Index(v.currentCostSystem, kMaxCostSystems - 1);
    file.Index(v.currentCostFuel, kMaxFuelTypes - 1);
}

}  // namespace

void WriteFinanceProject(const FinanceModel& model, const ImportOptions& options,
                         const std::filesystem::path& path) {
    ProjectValues values = Capture(model);
    values.options = options;
    runtime::TextFileWriter file(path);
    file.WriteLine(kHeader + runtime::ProgramVersionText());
    LineWriter lines(file);
    Body(lines, std::as_const(values));
    file.Commit();
}

ImportOptions ReadFinanceProject(FinanceModel& model, const std::filesystem::path& path) {
    ProjectValues values = Capture(model);
    runtime::TextFileReader file(path);
    file.LineInput();  // header: any text is read the same way
    LineReader lines(file);
    Body(lines, values);
    // Values the cost engine cannot work with, from a file edited by hand.
    values.discountRate = std::max(0.0, values.discountRate);
    values.numberOfYears = std::clamp(values.numberOfYears, kMinYears, kMaxYears);
    values.emissionsData.delay = std::max<int16_t>(0, values.emissionsData.delay);
    Apply(values, model);
    return values.options;
}

}  // namespace finance
