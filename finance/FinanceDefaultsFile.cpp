#include "finance/FinanceDefaultsFile.h"

#include <array>
#include <fstream>

#include "finance/FinanceFieldRules.h"
#include "finance/FinanceFileBlocks.h"
#include "finance/FinanceFileLines.h"
#include "finance/FinanceModel.h"
#include "runtime/ProgramVersion.h"
#include "runtime/RunTimeError.h"

namespace finance {

namespace {

// The part of the model that the defaults file holds, read into a copy first.
struct DefaultsValues {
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
};

// Copies the values a defaults file holds between the model and a scratch copy; both sides
// name them alike. Records are assigned in place, never replaced.
template <typename From, typename To>
void CopyDefaultsValues(const From& from, To& to) {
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

DefaultsValues Capture(const FinanceModel& model) {
    DefaultsValues values;
    CopyDefaultsValues(model, values);
    return values;
}

void Apply(const DefaultsValues& values, FinanceModel& model) { CopyDefaultsValues(values, model); }

// The whole file, in order; the loops take their bounds from the counts just written or
// read. The file does not hold the alternates' count: the model's bounds the one shown.
template <typename File, typename Values>
void Body(File& file, Values& v, int alternateSystems) {
    using rules::IndexRule;
    using rules::kNotNegative;
    file.Header("Vantry Initialization File Version " + runtime::ProgramVersionText());
    file.Header("Finance");
    file.Number(v.discountRate, kNotNegative);
    file.Number(v.numberOfYears, rules::kYears);
    file.Integer(v.currentAlternateSystem, IndexRule(alternateSystems));
    SettingsBlock(file, v);
    file.End();
}

DefaultsReadStatus Failure(DefaultsReadStatus::Outcome outcome, const runtime::RunTimeError& e) {
    DefaultsReadStatus status;
    status.outcome = outcome;
    status.errorNumber = e.number();
    status.description = e.description();
    return status;
}

}  // namespace

std::string DefaultsReadStatus::Message() const {
    return runtime::RunTimeError(errorNumber, description).warningText();
}

bool FinanceFileExists(const std::filesystem::path& path) {
    std::ifstream file(path);
    return file.is_open();
}

DefaultsReadStatus ReadFinanceDefaults(FinanceModel& model, runtime::TextFileReader& file,
                                       const std::string& fileName) {
    using Outcome = DefaultsReadStatus::Outcome;
    DefaultsValues values = Capture(model);
    const int alternates = model.numberOfAlternateSystems;
    try {
        ReadFileLines(file, fileName, values, [alternates](LineReader& lines, DefaultsValues& v) {
            Body(lines, v, alternates);
        });
    } catch (const runtime::RunTimeError& e) {
        // A file that is not what its counts say gives nothing; after any other failure the
        // values read before it stay, over the built-in ones.
        if (e.number() == runtime::kInvalidFileValue) return Failure(Outcome::kRefused, e);
        Apply(values, model);
        return Failure(
            e.number() == runtime::kInputPastEndOfFile ? Outcome::kEndedEarly : Outcome::kStopped,
            e);
    }
    Apply(values, model);
    DefaultsReadStatus status;
    status.outcome = Outcome::kRead;
    return status;
}

DefaultsReadStatus ReadFinanceDefaults(FinanceModel& model, const std::filesystem::path& path) {
    try {
        runtime::TextFileReader file(path);
        return ReadFinanceDefaults(model, file, path.filename().string());
    } catch (const runtime::RunTimeError& e) {
        return Failure(DefaultsReadStatus::Outcome::kStopped, e);  // the file cannot be read
    }
}

std::vector<std::string> FinanceDefaultsLines(const FinanceModel& model) {
    LineWriter lines;
    Body(lines, model, model.numberOfAlternateSystems);
    return lines.lines();
}

void WriteFinanceDefaults(const FinanceModel& model, const std::filesystem::path& path) {
    WriteFileLines(FinanceDefaultsLines(model), path);
}

}  // namespace finance
