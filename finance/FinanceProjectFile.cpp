/*
 * Turns the finance model into the lines of a project file and back. One template, Body, fixes the
 * order of the lines for both directions: LineWriter runs it over const values, LineReader over
 * values it fills. Neither touches the model directly: Capture copies it into a ProjectValues, and
 * after a read Apply copies that back. Apply runs only when the whole body was read, so an error
 * thrown on the way leaves the model as it was. A change to the order or number of the calls in
 * Body or its blocks changes the file format for writer and reader at once.
 */
#include "finance/FinanceProjectFile.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "finance/FinanceFieldRules.h"
#include "finance/FinanceFileBlocks.h"
#include "finance/FinanceFileLines.h"
#include "runtime/ProgramVersion.h"

namespace finance {

namespace {

// The version text is appended on writing. The reader skips this line whatever it says, so the
// version never decides how a file is read.
constexpr char kHeader[] = "Vantry Finance Data File Version ";

// The part of the model the file holds, read into a copy first.
struct ProjectValues {
    SystemDetails geoSystem;
    SystemDetails hybridSystem;
    AnnualCosts geoAnnualCosts;
    LifeCycleCosts geoLifecycleCosts;
    int16_t numberOfAlternateSystems = 0;
    // Plain arrays of five, where the model has six slots that may be empty: here every element
    // exists, so Body needs no check before it uses one.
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
    // Not part of the model, so CopyScalars passes it by: the writer sets it after Capture, and
    // the reader hands it back as its result.
    ImportOptions options;
};

// Copies the values the file holds between the model and a scratch copy; both sides name them
// alike. Records are assigned in place, never replaced.
template <typename From, typename To>
void CopyScalars(const From& from, To& to) {
    // The alternates' three tables are missing here on purpose: a model slot may hold no record
    // and would raise 91, so Capture and Apply copy them behind a check.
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
    // Copies all eight slots whatever numberOfUtilities says, so a slot that a read does not fill
    // gets back the value Capture took from it.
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

// Serves reading as well as writing: a read starts from the model's present values, so whatever
// the file leaves out comes back unchanged through Apply.
ProjectValues Capture(const FinanceModel& model) {
    ProjectValues values;
    CopyScalars(model, values);
    // The set-up creates every alternate's records; a slot without them is left out.
    for (int j = 0; j < kMaxAlternateSystems; ++j) {
        // One check covers three tables, because SetUpSystems creates an alternate's system,
        // annual and life cycle records together. Creating one without the others would make the
        // lines below raise 91.
        if (!model.alternateSystem.Exists(j)) continue;
        values.alternateSystem[j] = model.alternateSystem[j];
        values.altAnnualCosts[j] = model.altAnnualCosts[j];
        values.altLifecycleCosts[j] = model.altLifecycleCosts[j];
    }
    return values;
}

void Apply(const ProjectValues& values, FinanceModel& model) {
    CopyScalars(values, model);
    // Runs over all five slots, not the count read. After a file with two alternates, slots 0 and
    // 1 hold the file's values and slots 2 to 4 get back what Capture took.
    for (int j = 0; j < kMaxAlternateSystems; ++j) {
        if (!model.alternateSystem.Exists(j)) continue;
        model.alternateSystem[j] = values.alternateSystem[j];
        model.altAnnualCosts[j] = values.altAnnualCosts[j];
        model.altLifecycleCosts[j] = values.altLifecycleCosts[j];
    }
}

// The 65 lines of one system: its inputs with their boxes' rules, the engine's amounts and
// costs with the results' rule. `efficiency` is the rule of the system's efficiency boxes.
template <typename File, typename System>
void SystemBlock(File& file, System& system,
                 const runtime::FieldRule& efficiency = rules::kEfficiency) {
    using rules::kResult;
    // One line for the name, 12 totals and two modes of 26 lines each (11 inputs, 15 results) make
    // 1 + 12 + 52 = 65. Adding a field here moves every later line of the file.
    file.Text(system.name);
    // The order of this list is the order in the file. All twelve share one rule, so two swapped
    // entries would read existing files with their values exchanged and raise no error.
    for (auto* total : {&system.totalAnnualWaterAmount, &system.totalAnnualWaterCost,
                        &system.totalLifecycleWaterCost, &system.totalAnnualPower,
                        &system.totalAnnualPowerCost, &system.totalLifeCyclePowerCost,
                        &system.totalAnnualOtherEnergy, &system.totalAnnualOtherEnergyCost,
                        &system.totalLifecycleOtherEnergyCost, &system.totalAnnualCO2Amount,
                        &system.totalAnnualCO2Cost, &system.totalLifecycleCO2Cost}) {
        file.Number(*total, kResult);
    }
    // Mode 0 is cooling and 1 heating, as NameSystem fills them; all lines of mode 0 come before
    // those of mode 1.
    for (int m = 0; m < 2; ++m) {
        file.Text(system.equipmentName[m]);
        file.Text(system.fuelType[m]);
        file.Integer(system.eqvFullLoadHours[m], rules::kHours);
        file.Number(system.installedCapacity[m], rules::kCapacity);
        file.Number(system.unitEfficiency[m], efficiency);
        file.Number(system.circulationPumpInputPower[m], rules::kPumpInputPower);
        file.Number(system.circulationPumpMotorEfficiency[m], rules::kMotorEfficiency);
        file.Number(system.circulationPumpPower[m], rules::kPumpPower);
        file.Number(system.annualAdditionalPower[m], rules::kPower);
        file.Number(system.installationArea[m], rules::kArea);
        file.Number(system.waterUsage[m], rules::kWaterUsage);
        // Pointers to the two-element arrays, so that each is indexed with the current mode. For
        // the writer they point to const arrays, since Body then gets const values.
        for (auto* amount :
             {&system.annualCO2Amount, &system.annualCO2Cost, &system.annualFuelAmount,
              &system.annualOtherEnergy, &system.annualOtherEnergyCO2Amount,
              &system.annualOtherEnergyCost, &system.annualPower, &system.annualPowerCO2Amount,
              &system.annualPowerCost, &system.annualWaterAmount, &system.annualWaterCost,
              &system.lifecycleCO2Cost, &system.lifecycleOtherEnergyCost,
              &system.lifecyclePowerCost, &system.lifecycleWaterCost}) {
            file.Number((*amount)[m], kResult);
        }
    }
}

template <typename File, typename Costs>
void AnnualBlock(File& file, Costs& costs) {
    // Six lines in the order of this list, which is part of the file format.
    for (auto* cost : {&costs.CO2Emissions, &costs.Energy, &costs.Maintenance,
                       &costs.MechanicalRoomLease, &costs.Total, &costs.Water}) {
        file.Number(*cost, rules::kResult);
    }
}

template <typename File, typename Costs>
void LifecycleBlock(File& file, Costs& costs) {
    // Eight lines. With SystemBlock's 65 and AnnualBlock's 6, one alternate takes 79 lines.
    for (auto* cost : {&costs.CO2Emissions, &costs.Energy, &costs.Installation, &costs.Maintenance,
                       &costs.MechanicalRoomLease, &costs.Salvage, &costs.Total, &costs.Water}) {
        file.Number(*cost, rules::kResult);
    }
}

// The whole file, in order. Each count bounds the loop after it with the value just written
// or read; the alternates' count comes again after their rows, and the same.
template <typename File, typename Values>
void Body(File& file, Values& v) {
    using rules::CountRule;
    using rules::IndexRule;
    using rules::kNotNegative;
    file.Header(kHeader + runtime::ProgramVersionText());
    SystemBlock(file, v.geoSystem);
    // The geothermal system takes the default efficiency rule; the hybrid component and the
    // alternates each pass their own.
    SystemBlock(file, v.hybridSystem, rules::kHybridEfficiency);
    AnnualBlock(file, v.geoAnnualCosts);
    LifecycleBlock(file, v.geoLifecycleCosts);
    file.Count(v.numberOfAlternateSystems,
               CountRule(kMaxAlternateSystems, "number of alternate systems"));
    for (int k = 0; k < v.numberOfAlternateSystems; ++k) {
        SystemBlock(file, v.alternateSystem[k], rules::kAlternateEfficiency);
        AnnualBlock(file, v.altAnnualCosts[k]);
        LifecycleBlock(file, v.altLifecycleCosts[k]);
    }
    file.Number(v.discountRate, kNotNegative);
    file.Number(v.numberOfYears, rules::kYears);
    // Passed by value: the reader only compares the line with the count it already has. A
    // different value means that the rows and the count disagree, and the read stops here.
    file.SameCount(v.numberOfAlternateSystems);
    // The rule is built from the count read above, so this line can only come after it.
    file.Integer(v.currentAlternateSystem, IndexRule(v.numberOfAlternateSystems));
    SettingsBlock(file, v);
    file.Flag(v.options.import);
    file.Flag(v.options.manual);
    file.Integer(v.currentCostSystem, IndexRule(kMaxCostSystems));
    file.Integer(v.currentCostFuel, IndexRule(kMaxFuelTypes));
    // Does nothing when writing. When reading, it refuses text left over, such as rows beyond what
    // a count announced.
    file.End();
}

}  // namespace

std::vector<std::string> FinanceProjectLines(const FinanceModel& model,
                                             const ImportOptions& options) {
    ProjectValues values = Capture(model);
    // Must follow Capture, which leaves the options at their defaults.
    values.options = options;
    LineWriter lines;
    // The const view makes Body's pointers const, so writing cannot change the captured values.
    Body(lines, std::as_const(values));
    return lines.lines();
}

void WriteFinanceProject(const FinanceModel& model, const ImportOptions& options,
                         const std::filesystem::path& path) {
    // All lines are built in memory before the file is touched, so a failure while collecting them
    // leaves an existing file alone.
    WriteFileLines(FinanceProjectLines(model, options), path);
}

ImportOptions ReadFinanceProject(FinanceModel& model, runtime::TextFileReader& file,
                                 const std::string& fileName, runtime::ReplacedLines* replaced) {
    ProjectValues values = Capture(model);
    // The lambda wraps Body because a template cannot be passed as an object. ReadFileLines may
    // call it again on scratch copies while it looks for a misfit count, so it must change nothing
    // but its two arguments.
    runtime::ReplacedLines lines = ReadFileLines(
        file, fileName, values, [](LineReader& reader, ProjectValues& v) { Body(reader, v); });
    // Reached only when the read succeeded; `replaced` is likewise left untouched by a failed
    // read.
    Apply(values, model);
    if (replaced != nullptr) *replaced = std::move(lines);
    return values.options;
}

ImportOptions ReadFinanceProject(FinanceModel& model, const std::filesystem::path& path,
                                 runtime::ReplacedLines* replaced) {
    runtime::TextFileReader file(path);
    // Messages name the file without its folder.
    return ReadFinanceProject(model, file, path.filename().string(), replaced);
}

}  // namespace finance
