#include "conductivity/ConductivityFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "conductivity/tests/SyntheticTest.h"
#include "runtime/RunTimeError.h"

namespace conductivity {
namespace {

using testing::FileLines;
using testing::WriteFixture;
using namespace std::chrono;

// "Other" comes first because the tests expect index 0 to receive the coefficients of a model that
// is not listed; its own start as zeros. The two rigs are the listed models, at indices 1 and 2.
std::vector<TCUnit> Models() {
    return {{"Other", {}}, {"Rig A", {0.5, 4, -0.1}}, {"Rig B", {1, 2, 3}}};
}

// Serves both as the base for saved projects and as the target of reads. Its ground temperature of
// 51 and empty project name are what the tests look for when a read must change nothing.
ConductivityProject NewProject() {
    ConductivityProject project;
    project.tcUnits = Models();
    SetNewProjectInputs(project);
    return project;
}

// Holds values that differ from a new project's, such as a ground temperature of 53.5 against 51,
// so that a field the reader skips shows up in a comparison.
ConductivityProject SampleProject() {
    ConductivityProject project = NewProject();
    project.information.projectName = "Ridge school";
    project.information.country = "Canada";
    project.information.comments = "first line\nsecond\nthird";
    project.information.currentDate = 2024y / March / 4;
    project.information.projectStartDate = 2024y / April / 1;
    project.importFileName = "site 7/log.csv";
    project.inputs.groundTemperature = 53.5;
    project.inputs.calculationInterval = {10, 45.5};
    project.inputs.pipeSizeIndex = 2;
    project.inputs.drillingMethod = "Air rotary, cased";
    project.inputs.qualityThresholds[7] = {3, 4};
    project.results = {1.31, 4.5, 2.5, 20.2, 6060, 8.25};
    project.inputs.diffusivity = 1.57;
    project.qualityFlags[kTemperatureFlag] = false;
    project.selectedTCUnit = 2;
    project.inputs.fitFlowRates = {4, 8, 12.5};
    return project;
}

// Creating a folder that already exists is no error, so the tests can call this in any order.
std::filesystem::path Folder() {
    const auto folder = platform::ProgramFolder() / "projects";
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(ConductivityProjectFile, SavesEveryMemberAndReadsItBack) {
    const ConductivityProject saved = SampleProject();
    const auto path = Folder() / "ridge.vtc";
    WriteProjectFile(path, saved);

    const std::vector<std::string> lines = FileLines(path);
    ASSERT_EQ(lines.size(), 82u + 3);
    EXPECT_EQ(lines[0].rfind("Vantry Data File Version ", 0), 0u);
    EXPECT_EQ(lines[1], "Thermal Conductivity Design");
    EXPECT_EQ(lines[4], "#2024-03-04#");
    EXPECT_EQ(lines[16], "3");
    EXPECT_EQ(lines[19], "third");
    EXPECT_EQ(lines[20], "site 7/log.csv");
    EXPECT_EQ(lines[21], "53.5");
    EXPECT_EQ(lines[47], "False");  // pass flag of row 1
    // The model name is at index 72 plus the number of comment lines: 75 here, 73 with a single
    // one.
    EXPECT_EQ(lines[72 + 3], "Rig B");

    ConductivityProject read = NewProject();
    EXPECT_TRUE(ReadProjectFile(path, read));
    EXPECT_EQ(read.information.comments, saved.information.comments);
    EXPECT_EQ(read.information.country, "Canada");
    EXPECT_EQ(read.information.projectStartDate, saved.information.projectStartDate);
    EXPECT_EQ(read.importFileName, saved.importFileName);
    EXPECT_EQ(read.inputs.drillingMethod, saved.inputs.drillingMethod);
    EXPECT_EQ(read.inputs.calculationInterval, saved.inputs.calculationInterval);
    EXPECT_EQ(read.inputs.qualityThresholds, saved.inputs.qualityThresholds);
    EXPECT_EQ(read.qualityFlags, saved.qualityFlags);
    EXPECT_DOUBLE_EQ(read.results.averageFlow, 8.25);
    EXPECT_DOUBLE_EQ(read.inputs.diffusivity, 1.57);
    EXPECT_EQ(read.selectedTCUnit, 2);
    EXPECT_EQ(read.inputs.fitFlowRates, saved.inputs.fitFlowRates);
}

TEST(ConductivityProjectFile, EmptyCommentsTakeOneLine) {
    ConductivityProject project = NewProject();
    const auto path = Folder() / "empty.vtc";
    WriteProjectFile(path, project);
    EXPECT_EQ(FileLines(path).size(), 83u);
    // Without this the comments would be empty already, and the last check would pass even if the
    // reader never set them.
    project.information.comments = "stale";
    ReadProjectFile(path, project);
    EXPECT_EQ(project.information.comments, "");
}

// The \r\n pair must count as one break: the text makes four stored lines, 82 + 4 = 86, where two
// breaks would give 87. Reading joins the lines with \n alone, so the form of each break is not
// kept.
TEST(ConductivityProjectFile, EveryFormOfLineBreakInTheCommentsStartsAStoredLine) {
    ConductivityProject project = NewProject();
    project.information.comments = "one\r\ntwo\rthree\nfour";
    const auto path = Folder() / "breaks.vtc";
    WriteProjectFile(path, project);
    EXPECT_EQ(FileLines(path).size(), 86u);
    ReadProjectFile(path, project);
    EXPECT_EQ(project.information.comments, "one\ntwo\nthree\nfour");
}

// The comment count (line 17) is checked against the lines that really are comments, whatever
// they hold: a count that leaves out a last comment line that is a number is refused as one that
// leaves out a text, and one that fits reads them as comments.
TEST(ConductivityProjectFile, ACommentCountIsCheckedAgainstTheLinesThatAreComments) {
    const auto path = Folder() / "comments.vtc";
    ConductivityProject saved = SampleProject();
    saved.information.comments = "note";
    WriteProjectFile(path, saved);
    const std::vector<std::string> written = FileLines(path);
    ASSERT_EQ(written[17], "note");
    // A count of 1 over "note" and "300" would make "300" the data file name and push "site
    // 7/log.csv" into the ground temperature; a count of 3 would swallow the data file name as a
    // comment. The last case has a fitting count but loses the file's final line, so the error is
    // the end of the file, not the count.
    const struct {
        const char* count;
        std::vector<const char*> comments;
        size_t linesCut;
        int raised;
    } cases[] = {
        {"1", {"note", "300"}, 0, runtime::kInvalidFileValue},
        {"1", {"note", "-2.5"}, 0, runtime::kInvalidFileValue},
        {"2", {"note", "300", "7"}, 0, runtime::kInvalidFileValue},
        {"3", {"note", "300"}, 0, runtime::kInvalidFileValue},
        {"2", {"note", "300"}, 0, 0},
        {"1", {"300"}, 0, 0},
        {"2", {"note", "300"}, 1, runtime::kInputPastEndOfFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " over " + std::to_string(c.comments.size()) +
                     " lines, cut " + std::to_string(c.linesCut));
        std::vector<std::string> lines = written;
        lines[16] = c.count;
        lines.erase(lines.begin() + 17);
        lines.insert(lines.begin() + 17, c.comments.begin(), c.comments.end());
        lines.resize(lines.size() - c.linesCut);
        std::ostringstream text;
        for (const std::string& line : lines) text << line << "\n";
        ConductivityProject read = NewProject();
        try {
            ReadProjectFile(WriteFixture("comments.vtc", text.str()), read);
            EXPECT_EQ(c.raised, 0);
            std::string comments;
            for (const char* line : c.comments)
                comments += (comments.empty() ? "" : "\n") + std::string(line);
            EXPECT_EQ(read.information.comments, comments);
            // The ground temperature is the second line after the comments, so its value shows
            // that the reader went on at the right place.
            EXPECT_DOUBLE_EQ(read.inputs.groundTemperature, 53.5);
        } catch (const runtime::RunTimeError& error) {
            EXPECT_EQ(error.number(), c.raised) << error.warningText();
            if (c.raised == runtime::kInvalidFileValue) {
                EXPECT_NE(error.warningText().find("line 17 holds"), std::string::npos)
                    << error.warningText();
            }
        }
    }
}

// "Retired rig" is known only to the project that writes the file. The reading project's list
// lacks it, so ReadProjectFile returns false, selects index 0 and stores 7, 8, 9 there.
TEST(ConductivityProjectFile, StoredCoefficientsGoToOtherOnlyWhenTheModelIsNotListed) {
    ConductivityProject project = NewProject();
    project.tcUnits.push_back({"Retired rig", {7, 8, 9}});
    project.selectedTCUnit = 3;
    const auto path = Folder() / "retired.vtc";
    WriteProjectFile(path, project);

    ConductivityProject read = NewProject();
    EXPECT_FALSE(ReadProjectFile(path, read));
    EXPECT_EQ(read.selectedTCUnit, 0);
    EXPECT_EQ(read.tcUnits[0].flowCoefficients, (std::array<double, 3>{7, 8, 9}));

    // A listed model keeps the list's coefficients whatever the file says.
    std::vector<std::string> lines = FileLines(path);
    // The empty comments take one line, so the name is at 72 + 1. Only the name changes; the file
    // still holds 7, 8, 9, which must reach neither "Rig A" nor "Other".
    lines[73] = "Rig A";
    std::ostringstream text;
    for (const std::string& line : lines) text << line << "\r\n";
    ConductivityProject listed = NewProject();
    EXPECT_TRUE(ReadProjectFile(WriteFixture("listed.vtc", text.str()), listed));
    EXPECT_EQ(listed.selectedTCUnit, 1);
    EXPECT_EQ(listed.tcUnits[1].flowCoefficients, (std::array<double, 3>{0.5, 4, -0.1}));
    EXPECT_EQ(listed.tcUnits[0].flowCoefficients, (std::array<double, 3>{}));
}

TEST(ConductivityProjectFile, AFileThatEndsEarlyChangesNothing) {
    const auto path = Folder() / "whole.vtc";
    WriteProjectFile(path, SampleProject());
    const std::vector<std::string> whole = FileLines(path);
    // Cut in the middle, and by one or two lines at the end: its comment count still fits.
    for (const std::size_t kept : {std::size_t{40}, whole.size() - 1, whole.size() - 2}) {
        std::vector<std::string> lines = whole;
        lines.resize(kept);
        std::ostringstream text;
        for (const std::string& line : lines) text << line << "\n";
        ConductivityProject project = NewProject();
        try {
            ReadProjectFile(WriteFixture("short.vtc", text.str()), project);
            ADD_FAILURE() << "no error after " << kept << " lines";
        } catch (const runtime::RunTimeError& error) {
            EXPECT_EQ(error.number(), runtime::kInputPastEndOfFile) << kept;
        }
        EXPECT_EQ(project.information.projectName, "");
        EXPECT_DOUBLE_EQ(project.inputs.groundTemperature, 51);
    }
}

TEST(ConductivityDefaultsFile, KeepsTheInputsOfTheLastSavedProject) {
    ConductivityProject saved = SampleProject();
    saved.selectedTCUnit = 0;
    saved.tcUnits[0].flowCoefficients = {0.1, 4.9, 0.02};
    const auto path = Folder() / "vtytc.ini";
    WriteDefaultsFile(path, saved);
    EXPECT_EQ(FileLines(path).size(), 48u);
    EXPECT_EQ(FileLines(path)[1], "Thermal Conductivity");

    ConductivityProject fresh = NewProject();
    ReadDefaultsFile(path, fresh);
    EXPECT_DOUBLE_EQ(fresh.inputs.groundTemperature, 53.5);
    EXPECT_EQ(fresh.inputs.drillingMethod, "Air rotary, cased");
    EXPECT_EQ(fresh.inputs.qualityThresholds, saved.inputs.qualityThresholds);
    EXPECT_EQ(fresh.selectedTCUnit, 0);
    EXPECT_EQ(fresh.tcUnits[0].flowCoefficients, saved.tcUnits[0].flowCoefficients);
    // Never results, flags, project information or the data file.
    EXPECT_DOUBLE_EQ(fresh.results.conductivity, 0);
    // The sample's flag is false, so true here is the new project's own value, untouched by the
    // read.
    EXPECT_TRUE(fresh.qualityFlags[kTemperatureFlag]);
    EXPECT_EQ(fresh.information.projectName, "");
    EXPECT_EQ(fresh.importFileName, "");
}

TEST(ConductivityDefaultsFile, AFileCutShortGivesTheValuesBeforeItsEnd) {
    const auto path = Folder() / "whole.ini";
    WriteDefaultsFile(path, SampleProject());
    const ConductivityProject before = NewProject();
    const struct {
        std::size_t lines;
        double groundTemperature;
        std::array<double, 2> threshold7;  // lines 31 and 32
        std::array<double, 3> fitFlowRates;
    } cases[] = {
        {2, before.inputs.groundTemperature, before.inputs.qualityThresholds[7],
         before.inputs.fitFlowRates},
        {20, 53.5, before.inputs.qualityThresholds[7], before.inputs.fitFlowRates},
        {45, 53.5, {3, 4}, {4, 8, 12.5}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = FileLines(path);
        lines.resize(c.lines);
        std::ostringstream text;
        for (const std::string& line : lines) text << line << "\n";
        ConductivityProject project = NewProject();
        try {
            ReadDefaultsFile(WriteFixture("short.ini", text.str()), project);
            ADD_FAILURE() << "no error after " << c.lines << " lines";
        } catch (const runtime::RunTimeError& error) {
            EXPECT_EQ(error.number(), runtime::kInputPastEndOfFile);
        }
        EXPECT_DOUBLE_EQ(project.inputs.groundTemperature, c.groundTemperature) << c.lines;
        EXPECT_EQ(project.inputs.qualityThresholds[7], c.threshold7) << c.lines;
        EXPECT_EQ(project.inputs.fitFlowRates, c.fitFlowRates) << c.lines;
    }
}

// The fit is strict after an allowance of 0.05: 3.76 + 0.05 = 3.81 exceeds the required 3.8,
// whereas 3.75 only reaches it. The second requirement is 2.1 times the root of 2, about 2.97.
TEST(ConductivityProject, PipesFitWithMoreThanTheNeededDiameter) {
    EXPECT_NEAR(RequiredBoreDiameter(3, 0), 3.8, 1e-12);
    EXPECT_NEAR(RequiredBoreDiameter(0, 1), 2.1 * std::sqrt(2.0), 1e-12);
    EXPECT_FALSE(PipesFit(3.75, 3, 0));  // 3.75 + 0.05 equals the need
    EXPECT_TRUE(PipesFit(3.76, 3, 0));
    EXPECT_TRUE(PipesFit(5.0, 1, 0));
}

}  // namespace
}  // namespace conductivity
