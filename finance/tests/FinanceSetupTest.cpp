/*
 * Checks how a finance model gets its starting values: first the built-in figures, then a defaults
 * file laid over them. InitializeFinanceModel resets a model and also reads vtyfi.ini when the
 * program folder holds one, while ReadFinanceDefaults reads a file given by path into a model
 * already set up. The tests of damaged files load the 432-line fixture, change or cut lines by
 * position, write the result to a case file and read it back, then compare the outcome and the
 * model. The program folder outlives a single test, so the test that puts a vtyfi.ini there takes
 * it away again.
 */
#include "finance/FinanceSetup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "finance/tests/EnglishTexts.h"
#include "platform/ProgramFolder.h"
#include "runtime/RunTimeError.h"

namespace finance {
namespace {

namespace fs = std::filesystem;
using Outcome = DefaultsReadStatus::Outcome;

// The fixture holds 432 lines with CR LF ends, all values unlike the built-in ones.
std::vector<std::string> FixtureLines() {
    std::ifstream file(fs::path(KORVANE_TEST_DATA_DIR) / "vtyfi.ini");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        // getline cuts at LF only, so the CR is still at the end. It has to go here because
        // WriteDefaults adds CR LF itself, and a kept CR would be doubled in the case files.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Writes the lines as a case file and returns its path. The stream closes when the function
// returns, so the text is on disk before a caller reads it. An existing file of the same name is
// overwritten, which lets the loops below reuse one name for case after case.
fs::path WriteDefaults(const std::string& name, const std::vector<std::string>& lines) {
    // A subfolder keeps the case files apart from the vtyfi.ini that InitializeFinanceModel looks
    // for in the program folder itself.
    const fs::path folder = platform::ProgramFolder() / "defaults-cases";
    fs::create_directories(folder);
    const fs::path path = folder / name;
    // Binary mode writes the CR LF pairs exactly as given on any platform.
    std::ofstream file(path, std::ios::binary);
    for (const std::string& line : lines) file << line << "\r\n";
    return path;
}

// The calendar day in local time, built for comparison with the dates the model is given at setup.
// The C fields need shifting: tm_year counts from 1900 and tm_mon from 0, so January, stored as 0,
// becomes month 1.
runtime::Date Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return runtime::Date{std::chrono::year{local.tm_year + 1900},
                         std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                         std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

// GoogleTest builds a new fixture object for each test, so no test sees model values left by
// another. Loops inside one test have to reset the model themselves.
class FinanceSetupTest : public ::testing::Test {
protected:
    FinanceModel model{testing::EnglishTexts()};
};

TEST_F(FinanceSetupTest, BuiltInModelWithoutDefaultsFile) {
    // The built-in values can only be seen while no defaults file is in the folder; with one
    // present the checks below would fail for the wrong reason, so the test stops here.
    ASSERT_FALSE(fs::exists(platform::ProgramPath("\\vtyfi.ini")));
    // A leftover value shows that setup also clears a model already in use; the name must be empty
    // further down.
    model.projectName = "left from before";
    EXPECT_EQ(InitializeFinanceModel(model).outcome, Outcome::kNotRead);

    EXPECT_EQ(model.numberOfYears, 20);
    EXPECT_EQ(model.discountRate, 4.0);
    EXPECT_EQ(model.numberOfAlternateSystems, 5);
    EXPECT_EQ(model.numberOfUtilities, 8);
    EXPECT_EQ(model.numberOfCostSystems, 11);
    EXPECT_EQ(model.numberOfFuelTypes, 8);
    EXPECT_EQ(model.emissionsData.rate, 1.5);
    EXPECT_EQ(model.emissionsData.cost, 20.0);
    EXPECT_EQ(model.emissionsData.delay, 2);
    EXPECT_EQ(model.floorSpace, 10000);
    EXPECT_EQ(model.constructionCost, 160);
    EXPECT_EQ(model.leaseValue, 1.25);
    EXPECT_EQ(model.taxData.name, "Incentives");
    EXPECT_EQ(model.financeDirectory, platform::ProgramFolder() / "finance");
    EXPECT_EQ(model.FIPrintOption, 0);

    EXPECT_EQ(model.geoSystem.name, "Geothermal");
    EXPECT_EQ(model.geoSystem.equipmentName[1], "Geothermal Heat Pump");
    EXPECT_EQ(model.hybridSystem.name, "Hybrid Type");
    EXPECT_EQ(model.hybridSystem.equipmentName[0], "Cooling Tower");
    EXPECT_EQ(model.hybridSystem.equipmentName[1], "Boiler");
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(model.alternateSystem[j].name, "Alternate");
        EXPECT_EQ(model.alternateSystem[j].equipmentName[0], "Air-cooled Chiller");
        EXPECT_EQ(model.alternateSystem[j].fuelType[1], "Electricity");
        EXPECT_EQ(model.alternateSystem[j].unitEfficiency[0], 0);
    }
    // The five alternates have indexes 0 to 4, so 5 is the first index that must not exist, in the
    // systems and in both cost arrays.
    EXPECT_FALSE(model.alternateSystem.Exists(5));
    EXPECT_FALSE(model.altAnnualCosts.Exists(5));
    EXPECT_FALSE(model.altLifecycleCosts.Exists(5));

    EXPECT_TRUE(model.projectName.empty());
    EXPECT_EQ(model.currentDate, Today());
    EXPECT_EQ(model.projectStartDate, Today());
}

TEST_F(FinanceSetupTest, BuiltInEnergySources) {
    InitializeFinanceModel(model);
    struct Source {
        const char* name;
        double rate, inflation;
    };
    // Listed in the order of model.utility, where Biomass is 6 and Water is 7.
    const Source sources[] = {
        {"Electricity", 0.09, 3.0}, {"Fuel Oil", 4.0, 8.0}, {"Natural Gas", 0.015, 8.0},
        {"Propane", 3.5, 7.0},      {"Wood", 300, 4.0},     {"Coal", 40, 4.0},
        {"Biomass", 300, 4.0},      {"Water", 0.0015, 4.0},
    };
    for (int u = 0; u < 8; ++u) {
        const UtilityCostInfo& source = model.utility[u];
        EXPECT_EQ(source.name, sources[u].name);
        EXPECT_EQ(source.cost[0], sources[u].rate) << u;
        // Cost entries 0 and 1 both start at the source's one rate, while entry 2 and the night
        // costs start at 0.
        EXPECT_EQ(source.cost[1], sources[u].rate) << u;
        EXPECT_EQ(source.cost[2], 0) << u;
        EXPECT_EQ(source.nightCost[0], 0) << u;
        EXPECT_EQ(source.nightCost[1], 0) << u;
        EXPECT_EQ(source.inflationRate, sources[u].inflation) << u;
    }
}

TEST_F(FinanceSetupTest, BuiltInCostCatalogue) {
    InitializeFinanceModel(model);
    // The catalogue has its own fuel order: Water is slot 6 and Biomass slot 7, the reverse of
    // model.utility. An index taken from one list therefore names a different fuel in the other.
    const char* slotNames[] = {"Electricity", "Fuel Oil", "Natural Gas", "Propane",
                               "Wood",        "Coal",     "Water",       "Biomass"};
    for (int k = 0; k < 11; ++k) {
        for (int f = 0; f < 8; ++f) EXPECT_EQ(model.systemTypeCosts[k].fuelType[f], slotNames[f]);
        EXPECT_EQ(model.systemTypeCosts[k].fuelType[8], "");
    }
    EXPECT_EQ(model.systemTypeCosts[10].name, kPackagedSystemName);
    EXPECT_EQ(model.systemTypeCosts[5].name, "Gas-Fired Heat Pump");

    struct Slot {
        int entry, slot;
        double installation, maintenance, salvage;
    };
    // Samples of the catalogue, with slot numbers that index slotNames. The rows of zeros matter
    // as much as the others, since they show that a cost stands only under certain fuels: entry 5,
    // the Gas-Fired Heat Pump, has 0 under Electricity (slot 0) but 3.5 under Propane (slot 3).
    const Slot expectedSlots[] = {
        {0, 0, 5.5, 0.1, 0.05},  {0, 1, 0, 0, 0},          {0, 3, 5.5, 0.1, 0.05},
        {1, 5, 2.0, 0.25, 0.1},  {1, 6, 0, 0, 0},          {1, 7, 2.0, 0.25, 0.1},
        {2, 0, 1.5, 0.2, 0.2},   {2, 2, 0, 0, 0},          {3, 4, 2.0, 0.25, 0.1},
        {4, 2, 3.5, 0.19, 0.05}, {5, 0, 0, 0, 0},          {5, 3, 3.5, 0.19, 0.05},
        {6, 0, 3.0, 0.5, 0.06},  {7, 2, 3.0, 0.5, 0.06},   {8, 7, 0, 0, 0},
        {9, 0, 2.25, 0.5, 0.05}, {10, 3, 2.25, 0.5, 0.05}, {10, 1, 0, 0, 0},
    };
    for (const Slot& s : expectedSlots) {
        const SystemCosts& entry = model.systemTypeCosts[s.entry];
        EXPECT_EQ(entry.installationCost[s.slot], s.installation) << s.entry << "/" << s.slot;
        EXPECT_EQ(entry.maintenanceCost[s.slot], s.maintenance) << s.entry << "/" << s.slot;
        EXPECT_EQ(entry.salvageValue[s.slot], s.salvage) << s.entry << "/" << s.slot;
    }
}

TEST_F(FinanceSetupTest, DefaultsFileInTheProgramFolderReplacesTheBuiltIns) {
    const fs::path path = platform::ProgramPath("\\vtyfi.ini");
    fs::copy_file(fs::path(KORVANE_TEST_DATA_DIR) / "vtyfi.ini", path);
    const DefaultsReadStatus status = InitializeFinanceModel(model);
    // Removed straight after the read and before the checks, because
    // BuiltInModelWithoutDefaultsFile requires a folder without this file.
    fs::remove(path);

    EXPECT_EQ(status.outcome, Outcome::kRead);
    EXPECT_FALSE(status.ShowsWarning());
    EXPECT_EQ(model.discountRate, 5.5);
    EXPECT_EQ(model.numberOfYears, 25);
    EXPECT_EQ(model.currentAlternateSystem, 2);
    EXPECT_EQ(model.currentUtility, 3);
    EXPECT_EQ(model.utility[1].inflationRate, 6);
    // The two costs and two night costs of this source are four different numbers, so values read
    // in the wrong order would show up here.
    EXPECT_EQ(model.utility[1].cost[0], 3.8);
    EXPECT_EQ(model.utility[1].nightCost[0], 1.9);
    EXPECT_EQ(model.utility[1].cost[1], 3.42);
    EXPECT_EQ(model.utility[1].nightCost[1], 1.52);
    EXPECT_EQ(model.currentCostSystem, 4);
    EXPECT_EQ(model.currentCostFuel, 2);
    EXPECT_EQ(model.systemTypeCosts[10].name, "Packaged Rooftop Unit");
    // A cell deep in the catalogue, entry 3 and slot 7, comes out right only if the rows before it
    // were read with the right number of lines.
    EXPECT_EQ(model.systemTypeCosts[3].installationCost[7], 4.7);
    EXPECT_EQ(model.systemTypeCosts[3].maintenanceCost[7], 0.04);
    EXPECT_EQ(model.systemTypeCosts[3].salvageValue[7], 0.16);
    EXPECT_EQ(model.emissionsData.cost, 30);
    EXPECT_EQ(model.emissionsData.delay, 3);
    EXPECT_EQ(model.emissionsData.rate, 1.2);
    EXPECT_EQ(model.floorSpace, 12000);
    EXPECT_EQ(model.constructionCost, 150);
    EXPECT_EQ(model.leaseValue, 1.5);
    EXPECT_EQ(model.taxData.name, "Tax Credits");
    EXPECT_EQ(model.taxData.fixedTaxCredit, 1000);
    EXPECT_EQ(model.taxData.percentageTaxCredit, 10);
    EXPECT_EQ(model.taxData.acceleratedDepreciationSchedule, 5);
    // Neither the systems nor the project information come from the file.
    EXPECT_EQ(model.geoSystem.name, "Geothermal");
    EXPECT_TRUE(model.projectName.empty());
    EXPECT_EQ(model.currentDate, Today());
}

TEST_F(FinanceSetupTest, FileEndingEarlyKeepsWhatWasReadAndWarns) {
    // The built-in values must be in place first, because the fields whose lines are cut off are
    // expected to keep them.
    InitializeFinanceModel(model);
    std::vector<std::string> lines = FixtureLines();
    lines.resize(425);  // up to the three CO2 lines
    const DefaultsReadStatus status =
        ReadFinanceDefaults(model, WriteDefaults("ends-after-co2.ini", lines));

    EXPECT_EQ(status.outcome, Outcome::kEndedEarly);
    EXPECT_TRUE(status.ShowsWarning());
    EXPECT_EQ(status.Message(), runtime::StandardDescription(62) + " - 62");
    EXPECT_EQ(model.discountRate, 5.5);
    EXPECT_EQ(model.emissionsData.cost, 30);
    EXPECT_EQ(model.emissionsData.rate, 1.2);
    EXPECT_EQ(model.floorSpace, 10000);
    EXPECT_EQ(model.leaseValue, 1.25);
    EXPECT_EQ(model.taxData.name, "Incentives");
}

TEST_F(FinanceSetupTest, ACountTheRowsCannotFollowRefusesTheWholeFileNamingTheLine) {
    struct Case {
        // Counted from 1, as the message counts it; the vector index is one less.
        int line;
        const char* text;
        bool namesTheCount = true;  // else the line where the rows stop following it
    };
    const Case cases[] = {
        {7, "9"},                      // numberOfUtilities: sources 1 to 8
        {7, "0"},                      // no source, while eight follow
        {7, "-1"},        {56, "12"},  // numberOfCostSystems
        {56, "40000"},                 // beyond 16 bits as well
        {57, "0"},                     // numberOfFuelTypes
        {57, "abc"},      {57, "12"},
        {7, "7", false},   // the last source's name stands where a count must
        {57, "7", false},  // the catalogue ends early: lines are left after the last value
    };
    for (const Case& c : cases) {
        FinanceModel fresh{testing::EnglishTexts()};
        InitializeFinanceModel(fresh);
        std::vector<std::string> lines = FixtureLines();
        lines[c.line - 1] = c.text;
        const DefaultsReadStatus status =
            ReadFinanceDefaults(fresh, WriteDefaults("refused.ini", lines));
        EXPECT_EQ(status.outcome, Outcome::kRefused) << c.line << ": " << c.text;
        EXPECT_TRUE(status.ShowsWarning());
        EXPECT_EQ(status.errorNumber, runtime::kInvalidFileValue);
        EXPECT_NE(status.Message().find("\"refused.ini\""), std::string::npos) << status.Message();
        if (c.namesTheCount) {
            EXPECT_NE(status.Message().find("line " + std::to_string(c.line) + " holds \"" +
                                            c.text + "\""),
                      std::string::npos)
                << status.Message();
        }
        // Nothing of the file is taken, not even the lines before the fault.
        EXPECT_EQ(fresh.discountRate, 4.0) << c.line;
        EXPECT_EQ(fresh.numberOfUtilities, 8) << c.line;
        EXPECT_EQ(fresh.numberOfCostSystems, 11) << c.line;
        EXPECT_EQ(fresh.numberOfFuelTypes, 8) << c.line;
    }
}

// Each value is replaced as its box would replace it; the rest of the file is taken.
TEST_F(FinanceSetupTest, AValueABoxWouldRefuseIsReplacedAsTheBoxReplacesIt) {
    struct Case {
        int line;
        const char* text;
        // Picks the field to check. The lambdas below capture nothing, so they convert to this
        // plain function pointer.
        double (*stored)(const FinanceModel&);
        double expected;
    };
    // A value out of range goes to a fixed replacement, not to the nearest limit: 1E9 years become
    // 1, and 150 percent becomes 0. The index cases use the first value past the end, such as 5
    // for the alternates 0 to 4. A fraction is rounded half to even, so 12.5 years become 12.
    const Case cases[] = {
        {3, "-150", [](const FinanceModel& m) { return m.discountRate; }, 0},
        {3, "1e308", [](const FinanceModel& m) { return m.discountRate; }, 0},
        {4, "0", [](const FinanceModel& m) { return m.numberOfYears; }, 1},
        {4, "-20", [](const FinanceModel& m) { return m.numberOfYears; }, 1},
        {4, "1E9", [](const FinanceModel& m) { return m.numberOfYears; }, 1},
        {4, "12.5", [](const FinanceModel& m) { return m.numberOfYears; }, 12},
        // indexes of what the pages show: the first entry when outside the entries
        {5, "5",
         [](const FinanceModel& m) { return static_cast<double>(m.currentAlternateSystem); }, 0},
        {6, "8", [](const FinanceModel& m) { return static_cast<double>(m.currentUtility); }, 0},
        {58, "11", [](const FinanceModel& m) { return static_cast<double>(m.currentCostSystem); },
         0},
        {59, "-1", [](const FinanceModel& m) { return static_cast<double>(m.currentCostFuel); }, 0},
        {10, "1e308", [](const FinanceModel& m) { return m.utility[0].cost[0]; }, 0},
        {424, "-3",
         [](const FinanceModel& m) { return static_cast<double>(m.emissionsData.delay); }, 0},
        {432, "1E9",
         [](const FinanceModel& m) {
             return static_cast<double>(m.taxData.acceleratedDepreciationSchedule);
         },
         0},
        {431, "150", [](const FinanceModel& m) { return m.taxData.percentageTaxCredit; }, 0},
    };
    for (const Case& c : cases) {
        // Resets the shared model, so that a replacement stored in one round cannot satisfy the
        // next.
        InitializeFinanceModel(model);
        std::vector<std::string> lines = FixtureLines();
        lines[c.line - 1] = c.text;
        const DefaultsReadStatus status =
            ReadFinanceDefaults(model, WriteDefaults("replaced.ini", lines));
        // A replaced value still counts as a normal read, unlike a bad count, which refuses the
        // file.
        EXPECT_EQ(status.outcome, Outcome::kRead) << c.line << ": " << c.text;
        EXPECT_EQ(c.stored(model), c.expected) << c.line << ": " << c.text;
        EXPECT_EQ(model.floorSpace, 12000) << c.line;  // the rest is taken
    }
}

TEST_F(FinanceSetupTest, CountsRoundHalfToEven) {
    InitializeFinanceModel(model);
    std::vector<std::string> lines = FixtureLines();
    lines[6] = "7.5";  // eight sources
    EXPECT_EQ(ReadFinanceDefaults(model, WriteDefaults("half-count.ini", lines)).outcome,
              Outcome::kRead);
    EXPECT_EQ(model.numberOfUtilities, 8);
    // The last line of the file reads correctly only if eight sources were really consumed.
    EXPECT_EQ(model.taxData.acceleratedDepreciationSchedule, 5);
}

TEST_F(FinanceSetupTest, LinesReadTheirLeadingNumber) {
    InitializeFinanceModel(model);
    std::vector<std::string> lines = FixtureLines();
    lines[422] = "thirty";       // CO2 cost: no number reads 0
    lines[424] = "0.45 lb/kWh";  // CO2 rate: the leading number
    // Leading blanks are skipped and reading stops at the first character that cannot belong to
    // the number, so the 2 of "ft2" does not join the 12500.
    lines[425] = "  12500 ft2";  // floor space
    lines[426] = "n/a";          // construction cost
    lines[7] = "";               // an empty source name stays empty
    EXPECT_EQ(ReadFinanceDefaults(model, WriteDefaults("lenient.ini", lines)).outcome,
              Outcome::kRead);
    EXPECT_EQ(model.emissionsData.cost, 0);
    EXPECT_EQ(model.emissionsData.rate, 0.45);
    EXPECT_EQ(model.floorSpace, 12500);
    EXPECT_EQ(model.constructionCost, 0);
    EXPECT_EQ(model.utility[0].name, "");
}

TEST(FinanceFileExists, ReportsWhetherTheFileOpens) {
    EXPECT_TRUE(FinanceFileExists(fs::path(KORVANE_TEST_DATA_DIR) / "vtyfi.ini"));
    EXPECT_FALSE(FinanceFileExists(platform::ProgramPath("\\no such file.ini")));
}

}  // namespace
}  // namespace finance
