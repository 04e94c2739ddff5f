// Every line of a program-written finance project file and finance defaults file, changed in
// turn to each value that only a file can hold: the read either keeps every stored value
// within its box's rule or is refused with a message that names the file and the line (380);
// a calculation from what was read gives results in range or raises the error the window
// reports; and the file written again is whole and reads back with nothing to replace.
//
// The files are written once; each case changes one line of the text in memory and reads it
// from there, so the whole product of lines and values runs in a few seconds.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "finance/CalculateCosts.h"
#include "finance/FinanceDefaultsFile.h"
#include "finance/FinanceFieldRules.h"
#include "finance/FinanceProjectFile.h"
#include "finance/tests/BuiltInModel.h"
#include "runtime/RunTimeError.h"

namespace finance {
namespace {

const char* const kEdgeValues[] = {"0", "-1", "1e308", "1e-308", "", "text"};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The message of a refused read names the file, the line and what it holds.
void ExpectRefusal(const runtime::RunTimeError& error, const std::string& fileName, int line,
                   const std::string& value) {
    EXPECT_EQ(error.number(), runtime::kInvalidFileValue) << line << ": " << value;
    EXPECT_NE(error.description().find("\"" + fileName + "\""), std::string::npos)
        << error.description();
    EXPECT_NE(error.description().find("line "), std::string::npos) << error.description();
}

class FileValueSweepTest : public testing::BuiltInModel {
protected:
    // A project with every system in use, so that a changed value reaches the engine.
    FileValueSweepTest() {
        for (int m = 0; m < 2; ++m) {
            SystemDetails& geo = model.geoSystem;
            geo.eqvFullLoadHours[m] = static_cast<int16_t>(1200 + 300 * m);
            geo.installedCapacity[m] = 60 - 10 * m;
            geo.unitEfficiency[m] = 4 - m / 2.0;
            geo.circulationPumpPower[m] = 1.5;
            geo.circulationPumpMotorEfficiency[m] = 85;
            geo.circulationPumpInputPower[m] = 1.5 / 0.85;
            geo.annualAdditionalPower[m] = 0.5;
            geo.installationArea[m] = 120;
            model.hybridSystem.eqvFullLoadHours[m] = 400;
            model.hybridSystem.installedCapacity[m] = 20;
            model.hybridSystem.annualAdditionalPower[m] = 0.8;
            model.hybridSystem.waterUsage[m] = 2.5;
            for (int j = 0; j < model.numberOfAlternateSystems; ++j) {
                SystemDetails& alternate = model.alternateSystem[j];
                alternate.eqvFullLoadHours[m] = geo.eqvFullLoadHours[m];
                alternate.installedCapacity[m] = 80;
                alternate.unitEfficiency[m] = m == 0 ? 3 : 0.8;
                alternate.installationArea[m] = 150;
                alternate.waterUsage[m] = 0.5;
            }
        }
        model.hybridSystem.unitEfficiency[1] = 0.85;
        model.hybridSystem.fuelType[1] = "Natural Gas";
        model.alternateSystem[0].fuelType[1] = "Natural Gas";
        model.alternateSystem[1].fuelType[1] = "Fuel Oil";
        // A short period: the present-worth sums grow with its square, and the sweep
        // calculates thousands of times.
        model.numberOfYears = 3;
        model.taxData.percentageTaxCredit = 10;
        model.taxData.fixedTaxCredit = 500;
        CalculateCosts(model, view);
    }

    // Calculates from what was read: results in range, or an error that the window reports
    // with the results the model held before. Counts the failures.
    void Calculate() {
        try {
            CalculateCosts(model, view);
        } catch (const runtime::RunTimeError&) {
            ++failedCalculations;
        }
    }

    ResultsView view;
    int failedCalculations = 0;
};

TEST_F(FileValueSweepTest, EveryProjectLineAtEveryEdgeValue) {
    const ImportOptions options{.import = true, .manual = false};
    const std::vector<std::string> written = FinanceProjectLines(model, options);
    ASSERT_EQ(written.size(), 976u);

    std::set<int> refusedLines;
    for (size_t index = 0; index < written.size(); ++index) {
        const int line = static_cast<int>(index) + 1;
        for (const char* value : kEdgeValues) {
            std::vector<std::string> lines = written;
            lines[index] = value;
            runtime::TextFileReader file = runtime::TextFileReader::FromText(Joined(lines));
            try {
                ReadFinanceProject(model, file, "sweep.fin");
            } catch (const runtime::RunTimeError& error) {
                ExpectRefusal(error, "sweep.fin", line, value);
                refusedLines.insert(line);
                continue;
            }
            Calculate();
            // Saved again, the file is whole and every value in it meets its rule: read back,
            // nothing is replaced, and the next save is the same.
            const std::vector<std::string> saved = FinanceProjectLines(model, options);
            ASSERT_EQ(saved.size(), 976u) << line << ": " << value;
            runtime::TextFileReader again = runtime::TextFileReader::FromText(Joined(saved));
            ReadFinanceProject(model, again, "saved.fin");
            ASSERT_EQ(FinanceProjectLines(model, options), saved) << line << ": " << value;
        }
    }
    // Only the counts refuse the file: the alternates' (and its repeat after their rows), the
    // sources', the catalogue entries' and their fuel slots'; and the Import and Manual flags,
    // which an empty line or a text is not.
    EXPECT_EQ(refusedLines, (std::set<int>{146, 544, 547, 596, 597, 973, 974}));
    EXPECT_EQ(failedCalculations, 0);
}

TEST_F(FileValueSweepTest, EveryDefaultsLineAtEveryEdgeValue) {
    const std::vector<std::string> written = FinanceDefaultsLines(model);
    ASSERT_EQ(written.size(), 432u);

    std::set<int> refusedLines;
    for (size_t index = 0; index < written.size(); ++index) {
        const int line = static_cast<int>(index) + 1;
        for (const char* value : kEdgeValues) {
            std::vector<std::string> lines = written;
            lines[index] = value;
            runtime::TextFileReader file = runtime::TextFileReader::FromText(Joined(lines));
            const DefaultsReadStatus status = ReadFinanceDefaults(model, file, "vtyfi.ini");
            if (status.outcome == DefaultsReadStatus::Outcome::kRefused) {
                ExpectRefusal(runtime::RunTimeError(status.errorNumber, status.description),
                              "vtyfi.ini", line, value);
                refusedLines.insert(line);
                continue;
            }
            ASSERT_EQ(status.outcome, DefaultsReadStatus::Outcome::kRead) << line << ": " << value;
            Calculate();
            const std::vector<std::string> saved = FinanceDefaultsLines(model);
            ASSERT_EQ(saved.size(), 432u) << line << ": " << value;
            runtime::TextFileReader again = runtime::TextFileReader::FromText(Joined(saved));
            const DefaultsReadStatus reread = ReadFinanceDefaults(model, again, "vtyfi.ini");
            ASSERT_EQ(reread.outcome, DefaultsReadStatus::Outcome::kRead) << line << ": " << value;
            ASSERT_EQ(FinanceDefaultsLines(model), saved) << line << ": " << value;
        }
    }
    EXPECT_EQ(refusedLines, (std::set<int>{7, 56, 57}));
    EXPECT_EQ(failedCalculations, 0);
}

// A count within its rule that does not fit the lines after it reads every later line a few
// lines off: the file is refused naming the count's own line, wherever the misreading shows
// (a later count, the alternates' repeated count, the end of the file). A file cut short with
// its counts right still ends early.
TEST_F(FileValueSweepTest, ACountThatDoesNotFitItsLinesIsNamed) {
    const ImportOptions options{.import = true, .manual = false};
    const std::vector<std::string> project = FinanceProjectLines(model, options);
    const std::vector<std::string> defaults = FinanceDefaultsLines(model);
    struct Case {
        bool isProject;
        int line;
        const char* value;  // nullptr: the file cut to `line` lines
        int raised;
    };
    const Case cases[] = {
        // project: alternates (5), utilities (8), cost systems (11), fuel types (8)
        {true, 146, "4", runtime::kInvalidFileValue},
        {true, 146, "3", runtime::kInvalidFileValue},
        {true, 547, "7", runtime::kInvalidFileValue},
        {true, 547, "6", runtime::kInvalidFileValue},
        {true, 596, "10", runtime::kInvalidFileValue},
        {true, 596, "1", runtime::kInvalidFileValue},
        {true, 597, "7", runtime::kInvalidFileValue},
        {true, 597, "9", runtime::kInvalidFileValue},
        {true, 597, "11", runtime::kInvalidFileValue},
        {true, 500, nullptr, runtime::kInputPastEndOfFile},
        {true, 940, nullptr, runtime::kInputPastEndOfFile},
        // defaults: utilities (8), cost systems (11), fuel types (8)
        {false, 7, "7", runtime::kInvalidFileValue},
        {false, 56, "10", runtime::kInvalidFileValue},
        {false, 57, "7", runtime::kInvalidFileValue},
        {false, 57, "9", runtime::kInvalidFileValue},
        {false, 200, nullptr, runtime::kInputPastEndOfFile},
        {false, 420, nullptr, runtime::kInputPastEndOfFile},
    };
    ASSERT_EQ(project[145], "5");
    ASSERT_EQ(project[546], "8");
    ASSERT_EQ(project[595], "11");
    ASSERT_EQ(project[596], "8");
    ASSERT_EQ(defaults[6], "8");
    ASSERT_EQ(defaults[55], "11");
    ASSERT_EQ(defaults[56], "8");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.isProject ? "project" : "defaults") + " line " +
                     std::to_string(c.line) + " " + (c.value ? c.value : "cut"));
        std::vector<std::string> lines = c.isProject ? project : defaults;
        if (c.value) {
            lines[c.line - 1] = c.value;
        } else {
            lines.resize(c.line);
        }
        runtime::TextFileReader file = runtime::TextFileReader::FromText(Joined(lines));
        int raised = 0;
        std::string description;
        if (c.isProject) {
            try {
                ReadFinanceProject(model, file, "counts.fin");
            } catch (const runtime::RunTimeError& error) {
                raised = error.number();
                description = error.description();
            }
        } else {
            const DefaultsReadStatus status = ReadFinanceDefaults(model, file, "vtyfi.ini");
            raised = status.errorNumber;
            description = status.description;
            // A refused defaults file gives nothing; one cut short the lines before its end.
            EXPECT_EQ(status.outcome, c.value ? DefaultsReadStatus::Outcome::kRefused
                                              : DefaultsReadStatus::Outcome::kEndedEarly);
        }
        EXPECT_EQ(raised, c.raised) << description;
        if (c.value) {
            EXPECT_NE(
                description.find("line " + std::to_string(c.line) + " holds \"" + c.value + "\""),
                std::string::npos)
                << description;
        }
    }
}

// A quantity nearer 0 than its least value costs what a 0 costs: the hybrid's additional power
// (line 88) counts no maintenance, an alternate's capacity (line 163) no life-cycle cost. The
// least value is what the box shows in every unit it has: 0.004 kW shows as 0.0, and so does
// 0.04 kBtu/h in kW.
TEST_F(FileValueSweepTest, AQuantityBelowItsLeastValueCalculatesAsZero) {
    const ImportOptions options{.import = true, .manual = false};
    const std::vector<std::string> written = FinanceProjectLines(model, options);
    const auto calculated = [&](int line, const char* value) {
        std::vector<std::string> lines = written;
        lines[line - 1] = value;
        runtime::TextFileReader file = runtime::TextFileReader::FromText(Joined(lines));
        ReadFinanceProject(model, file, "least.fin");
        CalculateCosts(model, view);
        return FinanceProjectLines(model, options);
    };
    // geothermal capacity, efficiency and area; hybrid power and water; alternate capacity,
    // efficiency, power and area
    for (const int line : {18, 19, 24, 88, 90, 163, 164, 168, 169}) {
        EXPECT_EQ(calculated(line, "1e-308"), calculated(line, "0")) << line;
    }
    const struct {
        int line;
        const char* shownAsZero;
    } cases[] = {
        // hybrid additional power, cooling and heating; alternate capacity, both modes
        {88, "0.004"},
        {114, "0.004"},
        {163, "0.004"},
        {189, "0.004"},
        {163, "0.04"},  // 0.0 kW
        // geothermal capacity, efficiency (0.0 COP and EER), pump power (0.0 kW and hp), motor
        // efficiency, area (0.0 ft2 and m2)
        {18, "0.04"},
        {19, "0.01"},
        {22, "0.03"},
        {21, "0.04"},
        {24, "0.04"},
        // hybrid water usage (0.00 gpm/ton, 0.0000 L/s per kW); alternate efficiency (0.0 as a
        // percent) and power
        {90, "0.002"},
        {164, "0.0004"},
        {168, "0.04"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calculated(c.line, c.shownAsZero), calculated(c.line, "0"))
            << c.line << ": " << c.shownAsZero;
    }
}

// Inputs within their boxes' rules can still ask for more than any result can hold.
TEST_F(FileValueSweepTest, ACalculationOutOfScaleRaisesOverflowAndKeepsTheResultsBefore) {
    model.geoSystem.installedCapacity[0] = rules::kLargestInput;
    model.utility[0].cost[0] = rules::kLargestInput;
    const std::vector<std::string> before = FinanceProjectLines(model, {});
    try {
        CalculateCosts(model, view);
        ADD_FAILURE() << "calculated";
    } catch (const runtime::RunTimeError& error) {
        EXPECT_EQ(error.number(), runtime::kOverflow);
    }
    EXPECT_EQ(FinanceProjectLines(model, {}), before);
}

}  // namespace
}  // namespace finance
