#include "finance/FinanceDefaultsFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string_view>

#include "finance/FinanceFileBlocks.h"
#include "finance/FinanceModel.h"
#include "runtime/ProgramVersion.h"
#include "runtime/Rounding.h"
#include "runtime/RunTimeError.h"
#include "runtime/TextFile.h"
#include "runtime/Val.h"

namespace finance {

namespace {

constexpr double kMinYears = 1;
constexpr double kMaxYears = 999;  // the years box's own limit; bounds the present-worth sums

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

// A count or index that would reach past the model's tables.
struct RefusedValue {
    std::string detail;
};

class DefaultsReader {
public:
    explicit DefaultsReader(const std::filesystem::path& path) : file_(path) {}

    std::string Text() { return file_.LineInput(); }
    double Number() { return runtime::Val(file_.LineInput()); }
    // The shared blocks read through these.
    void Text(std::string& value) { value = Text(); }
    void Number(double& value) { value = Number(); }
    int16_t Whole() { return runtime::CInt(Number()); }

    // A whole number in 0..last; anything else refuses the file.
    int16_t Bounded(std::string_view what, int last) {
        const double value = runtime::RoundHalfEven(Number());
        if (value < 0 || value > last) {
            std::ostringstream detail;
            detail << what << " " << value << " on line " << file_.lineNumber()
                   << " is outside 0 to " << last;
            throw RefusedValue{detail.str()};
        }
        return static_cast<int16_t>(value);
    }

private:
    runtime::TextFileReader file_;
};

void ReadUtilities(DefaultsReader& file, DefaultsValues& values) {
    values.numberOfUtilities = file.Bounded("numberOfUtilities", kMaxUtilities);
    for (int u = 0; u < values.numberOfUtilities; ++u) UtilityBlock(file, values.utility[u]);
}

void ReadCatalogue(DefaultsReader& file, DefaultsValues& values) {
    values.numberOfCostSystems = file.Bounded("numberOfCostSystems", kMaxCostSystems);
    values.numberOfFuelTypes = file.Bounded("numberOfFuelTypes", kMaxFuelTypes);
    values.currentCostSystem = file.Bounded("currentCostSystem", kMaxCostSystems - 1);
    values.currentCostFuel = file.Bounded("currentCostFuel", kMaxFuelTypes - 1);
    for (int k = 0; k < values.numberOfCostSystems; ++k) {
        CatalogueBlock(file, values.systemTypeCosts[k], values.numberOfFuelTypes);
    }
}

void ReadAll(DefaultsReader& file, DefaultsValues& values, int alternateSystems) {
    file.Text();  // header; its version decides nothing yet
    file.Text();  // "Finance"
    values.discountRate = std::max(0.0, file.Number());
    values.numberOfYears = std::clamp(file.Number(), kMinYears, kMaxYears);
    values.currentAlternateSystem =
        file.Bounded("currentAlternateSystem", std::max(alternateSystems, 1) - 1);
    values.currentUtility = file.Bounded("currentUtility", kMaxUtilities - 1);
    ReadUtilities(file, values);
    ReadCatalogue(file, values);

    values.emissionsData.cost = file.Number();
    values.emissionsData.delay = std::max<int16_t>(0, file.Whole());
    values.emissionsData.rate = file.Number();
    values.floorSpace = file.Number();
    values.constructionCost = file.Number();
    values.leaseValue = file.Number();
    values.taxData.name = file.Text();
    values.taxData.fixedTaxCredit = file.Number();
    values.taxData.percentageTaxCredit = file.Number();
    values.taxData.acceleratedDepreciationSchedule = file.Whole();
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

DefaultsReadStatus ReadFinanceDefaults(FinanceModel& model, const std::filesystem::path& path) {
    using Outcome = DefaultsReadStatus::Outcome;
    DefaultsValues values = Capture(model);
    try {
        DefaultsReader file(path);
        ReadAll(file, values, model.numberOfAlternateSystems);
    } catch (const RefusedValue& refused) {
        DefaultsReadStatus status;
        status.outcome = Outcome::kRefused;
        status.errorNumber = runtime::kSubscriptOutOfRange;
        status.description = runtime::StandardDescription(runtime::kSubscriptOutOfRange);
        status.detail = refused.detail;
        return status;
    } catch (const runtime::RunTimeError& e) {
        // The values read before the failure stay, over the built-in ones.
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

void WriteFinanceDefaults(const FinanceModel& model, const std::filesystem::path& path) {
    runtime::TextFileWriter file(path);
    const auto number = [&file](double value) { file.WriteLine(runtime::ListItemText(value)); };
    file.WriteLine("Vantry Initialization File Version " + runtime::ProgramVersionText());
    file.WriteLine("Finance");
    number(model.discountRate);
    number(model.numberOfYears);
    number(model.currentAlternateSystem);
    number(model.currentUtility);
    number(model.numberOfUtilities);
    LineWriter blocks(file);
    for (int u = 0; u < model.numberOfUtilities; ++u) UtilityBlock(blocks, model.utility[u]);
    number(model.numberOfCostSystems);
    number(model.numberOfFuelTypes);
    number(model.currentCostSystem);
    number(model.currentCostFuel);
    for (int k = 0; k < model.numberOfCostSystems; ++k) {
        CatalogueBlock(blocks, model.systemTypeCosts[k], model.numberOfFuelTypes);
    }
    number(model.emissionsData.cost);
    number(model.emissionsData.delay);
    number(model.emissionsData.rate);
    number(model.floorSpace);
    number(model.constructionCost);
    number(model.leaseValue);
    file.WriteLine(model.taxData.name);
    number(model.taxData.fixedTaxCredit);
    number(model.taxData.percentageTaxCredit);
    number(model.taxData.acceleratedDepreciationSchedule);
    file.Commit();
}

}  // namespace finance
