// Conductivity project and defaults files changed one line at a time, as only a file can be:
// every input read meets the rule of the box that shows it, a stored value that no box shows
// stays in range, and the analysis of a sound test log on what was read gives finite results
// or an error the window reports. What a file cannot hold stops the reading with a message
// naming the file (380).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "calc/CalculatorFormulas.h"
#include "conductivity/ConductivityFieldRules.h"
#include "conductivity/ConductivityFiles.h"
#include "conductivity/LineSourceAnalysis.h"
#include "conductivity/tests/SyntheticTest.h"
#include "runtime/RunTimeError.h"

namespace conductivity {
namespace {

using runtime::FieldRule;

ConductivityProject ProjectWithRigA() {
    ConductivityProject project;
    project.tcUnits = {{"Other", {}}, {"Rig A", {0.5, 4, -0.1}}};
    SetNewProjectInputs(project);
    return project;
}

// A project with a result of its own in every field, its model "Other".
ConductivityProject SavedProject() {
    ConductivityProject project = ProjectWithRigA();
    project.information.comments = "one comment";
    project.importFileName = "site 7/log.csv";
    project.results = {1.31, 4.5, 2.5, 20.2, 6060, 8.25};
    project.inputs.diffusivity = 1.57;
    project.selectedTCUnit = 0;
    project.tcUnits[0].flowCoefficients = {0.1, 4.9, 0.02};
    return project;
}

std::filesystem::path Changed(const std::vector<std::string>& lines, std::size_t line,
                              const std::string& text, const std::string& name) {
    std::ostringstream file;
    for (std::size_t k = 0; k < lines.size(); ++k)
        file << (k + 1 == line ? text : lines[k]) << "\r\n";
    return testing::WriteFixture(name, file.str());
}

void ExpectInputsWithinRules(const ConductivityProject& read) {
    const auto holds = [](const FieldRule& rule, double value) {
        EXPECT_TRUE(rule.Holds(value)) << value << " outside " << rule.low << ".." << rule.high;
    };
    const TCInputs& in = read.inputs;
    holds(FieldRules::kGroundTemperature, in.groundTemperature);
    for (const double hours : in.calculationInterval)
        holds(FieldRules::kCalculationInterval, hours);
    holds(FieldRules::kBoreholeLength, in.boreholeLength);
    holds(FieldRules::kBoreholeDiameter, in.boreholeDiameter);
    holds(FieldRules::kPipeConfiguration, in.pipeConfiguration);
    holds(FieldRules::kPipeSizeIndex, in.pipeSizeIndex);
    holds(FieldRules::kGroutConductivity, in.groutConductivity);
    holds(FieldRules::kDrillingTime, in.drillingTime);
    holds(FieldRules::kDiffusivity, in.diffusivity);
    holds(FieldRules::kSpecificHeat, in.specificHeat);
    holds(FieldRules::kDryDensity, in.dryDensity);
    holds(FieldRules::kMoisture, in.moisture);
    for (const auto& row : in.qualityThresholds) {
        for (const double threshold : row) holds(FieldRules::kQualityThreshold, threshold);
    }
    for (const double flow : in.fitFlowRates) holds(FieldRules::kFitFlowRate, flow);
    for (const double drop : in.fitPressureDrops) holds(FieldRules::kFitPressureDrop, drop);
    for (const double coefficient : read.tcUnits[0].flowCoefficients) {
        holds(FieldRules::kStoredValue, coefficient);
    }
}

void ExpectResultsWithinRules(const ConductivityProject& read) {
    const TCResults& results = read.results;
    EXPECT_TRUE(FieldRules::kConductivity.Holds(results.conductivity)) << results.conductivity;
    for (const double stored : {results.slope, results.slopeCelsius, results.heatFlux,
                                results.averagePower, results.averageFlow}) {
        EXPECT_TRUE(FieldRules::kStoredValue.Holds(stored)) << stored;
    }
}

// Calculate on a sound 48-hour test with what was read: finite results, or a run-time error,
// which the window's Calculate shows. Returns the error number, 0 for none.
int32_t AnalyseWith(const TCInputs& inputs) {
    static const TestLog log = testing::SyntheticTest{}.Log(48);
    try {
        const LineSourceResult result =
            AnalyseLineSource(log, inputs.calculationInterval, inputs.boreholeLength);
        for (const double value : {result.conductivity, result.heatFlux, result.averagePower,
                                   result.slope, result.slopeCelsius, result.intercept}) {
            EXPECT_TRUE(std::isfinite(value));
        }
        const double diffusivity = calculators::MoistSoilDiffusivity(
            result.conductivity, inputs.specificHeat, inputs.dryDensity, inputs.moisture);
        EXPECT_TRUE(std::isfinite(diffusivity));
        EXPECT_GE(diffusivity, 0);
        EXPECT_GT(result.conductivity, 0);
        return 0;
    } catch (const runtime::RunTimeError& error) {
        return error.number();
    }
}

const char* const kEdges[] = {"0", "-1", "1e308", "1e-308", "", "text", "-1e999"};

// Every line of `lines` but the `texts` at every edge value, read by `read` into a new project:
// either the reading names the file (380), or every input meets its box's rule and the
// analysis on it gives finite results. Only an interval that holds no two records (5, the
// interval's `intervalLines`) or a result beyond any number (6) stops the analysis; Calculate
// shows either.
void SweepEveryLine(const std::vector<std::string>& lines, const std::set<std::size_t>& texts,
                    const std::string& name,
                    void (*read)(const std::filesystem::path&, ConductivityProject&),
                    std::set<std::size_t> intervalLines) {
    for (std::size_t line = 1; line <= lines.size(); ++line) {
        if (texts.count(line) != 0) continue;
        for (const char* edge : kEdges) {
            SCOPED_TRACE("line " + std::to_string(line) + " \"" + edge + "\"");
            ConductivityProject project = ProjectWithRigA();
            try {
                read(Changed(lines, line, edge, name), project);
            } catch (const runtime::RunTimeError& error) {
                EXPECT_EQ(error.number(), runtime::kInvalidFileValue);
                EXPECT_NE(error.description().find(name), std::string::npos);
                continue;
            }
            ExpectInputsWithinRules(project);
            ExpectResultsWithinRules(project);
            const int32_t error = AnalyseWith(project.inputs);
            EXPECT_TRUE(error == 0 || error == runtime::kOverflow ||
                        (error == runtime::kInvalidProcedureCall && intervalLines.count(line) != 0))
                << error;
        }
    }
}

void ReadProject(const std::filesystem::path& path, ConductivityProject& project) {
    ReadProjectFile(path, project);
}

TEST(ConductivityFileSweep, EveryLineOfAProjectFileAtEveryEdgeValue) {
    const auto path = testing::WriteFixture("base.vtc", "");
    WriteProjectFile(path, SavedProject());
    const std::vector<std::string> lines = testing::FileLines(path);
    ASSERT_EQ(lines.size(), 83u);
    // Texts: header, kind, names, addresses, the comment, the data file, the drilling method,
    // the model name.
    SweepEveryLine(lines, {1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 28, 74},
                   "changed.vtc", ReadProject, {21, 22});
}

TEST(ConductivityFileSweep, EveryLineOfADefaultsFileAtEveryEdgeValue) {
    const auto path = testing::WriteFixture("base.ini", "");
    WriteDefaultsFile(path, SavedProject());
    const std::vector<std::string> lines = testing::FileLines(path);
    ASSERT_EQ(lines.size(), 48u);
    SweepEveryLine(lines, {1, 2, 11, 39}, "changed.ini", ReadDefaultsFile, {4, 5});
}

TEST(ConductivityFileSweep, AValueTheBoxWouldReplaceIsReplacedAsTheBoxWould) {
    const auto path = testing::WriteFixture("seen.vtc", "");
    WriteProjectFile(path, SavedProject());
    const std::vector<std::string> lines = testing::FileLines(path);
    struct Case {
        std::size_t line;
        const char* text;
        double TCInputs::*member;
        double kept;
    };
    const Case cases[] = {
        {20, "0", &TCInputs::groundTemperature, 32},   {20, "-1", &TCInputs::groundTemperature, 62},
        {23, "-1", &TCInputs::boreholeLength, 300},    {23, "0", &TCInputs::boreholeLength, 300},
        {24, "-1", &TCInputs::boreholeDiameter, 5},    {24, "12", &TCInputs::boreholeDiameter, 5},
        {27, "0", &TCInputs::groutConductivity, 0.85}, {29, "-1", &TCInputs::drillingTime, 5},
        {31, "-1", &TCInputs::specificHeat, 0.2},      {31, "0", &TCInputs::specificHeat, 0.2},
        {32, "-1", &TCInputs::dryDensity, 165},        {32, "0", &TCInputs::dryDensity, 100},
        {33, "101", &TCInputs::moisture, 0},           {39, "1e308", &TCInputs::diffusivity, 0.75},
        // nearer 0 than the least specific heat, as a 0; the least value itself stays
        {31, "1e-308", &TCInputs::specificHeat, 0.2},  {31, "0.0099", &TCInputs::specificHeat, 0.2},
        {31, "0.01", &TCInputs::specificHeat, 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("line " + std::to_string(c.line) + " \"" + c.text + "\"");
        ConductivityProject read = ProjectWithRigA();
        ReadProjectFile(Changed(lines, c.line, c.text, "seen-changed.vtc"), read);
        EXPECT_EQ(read.inputs.*c.member, c.kept);
    }
    // The length the analysis divides by, and the diffusivity it derives, stay sound.
    ConductivityProject read = ProjectWithRigA();
    ReadProjectFile(Changed(lines, 23, "-1", "seen-changed.vtc"), read);
    EXPECT_EQ(AnalyseWith(read.inputs), 0);
}

TEST(ConductivityFileSweep, WhatAFileCannotHoldNamesTheFileTheLineAndTheText) {
    const auto path = testing::WriteFixture("held.vtc", "");
    WriteProjectFile(path, SavedProject());
    const std::vector<std::string> lines = testing::FileLines(path);
    // Where the line fills a field of known rule, the message names what the field takes.
    const char* const count = "; the number of comment lines takes a whole number from 0 to 32767";
    const char* const follow = "; the number of comment lines does not match the lines that follow";
    const char* const stored = "; it takes a number from -1e+15 to 1e+15";
    const struct {
        std::size_t line;
        const char* text;
        const char* takes = "";
    } cases[] = {
        {17, "-1", count},                    // comment count
        {17, "0", follow},                    // a count that leaves a line unread
        {17, "2", follow},                    // one that reads a line off
        {17, "3", follow},                    // ones that read past the end
        {17, "40", follow},   {17, "9999", follow},
        {17, "1e308", count}, {5, ""},        // report date
        {35, "1e308", stored},                // slope
        {43, ""},                             // pass flag of row 0
        {43, "yes"},   {75, "1e300", stored},  // a coefficient of "Other"
        // beyond any double, on the second end of the calculation interval
        {22, "1e999", "; it takes a number from 0 to 1000 (0 or at least 0.05)"},
    };
    for (const auto& c : cases) {
        ConductivityProject read = ProjectWithRigA();
        try {
            ReadProjectFile(Changed(lines, c.line, c.text, "held-changed.vtc"), read);
            ADD_FAILURE() << "line " << c.line << " read";
        } catch (const runtime::RunTimeError& error) {
            EXPECT_EQ(error.description(), "The file \"held-changed.vtc\" cannot be read: line " +
                                               std::to_string(c.line) + " holds \"" + c.text +
                                               "\"" + c.takes + ".");
        }
    }
}

}  // namespace
}  // namespace conductivity
