// The finance project file and the writer of the finance defaults file: line layout, a whole
// model back unchanged, lenient reading of hand-edited lines, and files that are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "finance/FinanceDefaultsFile.h"
#include "finance/FinanceProjectFile.h"
#include "finance/tests/BuiltInModel.h"
#include "platform/ProgramFolder.h"
#include "runtime/RunTimeError.h"

namespace finance {
namespace {

namespace fs = std::filesystem;

// Lines of the project file with the built-in counts: 1 header, 2 x 65 system lines, 6 + 8
// geothermal costs, then the first alternate's 79 lines from line 147.
constexpr int kGeoHoursCoolingLine = 17;  // header, name, 12 totals, equipment, fuel, hours
constexpr int kDiscountRateLine = 1 + 65 + 65 + 6 + 8 + 1 + 5 * 79 + 1;
constexpr int kNumberOfYearsLine = kDiscountRateLine + 1;
constexpr int kAlternateCountLine = 1 + 65 + 65 + 6 + 8 + 1;
constexpr int kUtilityCountLine = kNumberOfYearsLine + 4;  // after N again and two indexes
// The hybrid system's cooling additional power; the first alternate's cooling capacity.
constexpr int kHybridAdditionalPowerLine = kGeoHoursCoolingLine + 6 + 65;
constexpr int kAlternateCapacityLine = kAlternateCountLine + 17;

// Splits at LF only and, through binary mode, keeps a CR as the last character of a line, so CRLF
// endings would show up in the comparisons. The LF after the last line adds no empty entry, which
// lets the size be compared with a line count.
std::vector<std::string> ReadLines(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Ends lines with CRLF by default although the writer under test uses LF, so files rebuilt through
// it also make the reader cope with the other line end. Opening the stream truncates the file,
// which is why a test can reuse one path for all its cases.
void WriteLines(const fs::path& path, const std::vector<std::string>& lines,
                const char* lineEnd = "\r\n") {
    std::ofstream file(path, std::ios::binary);
    for (const std::string& line : lines) file << line << lineEnd;
}

class ProjectFileTest : public testing::BuiltInModel {
protected:
    // The folder lies under the program's folder, is shared by these tests and is not emptied
    // here. Each test therefore needs file names of its own, and "missing.fin" must not be used
    // for writing.
    fs::path Path(const std::string& name) {
        const fs::path folder = platform::ProgramFolder() / "project-file-cases";
        fs::create_directories(folder);
        return folder / name;
    }

    // Values unlike the built-in ones in every kind of line.
    void FillModel(FinanceModel& target) {
        // The target is a parameter because one test fills a separate source model and keeps the
        // fixture's own model for comparison. Several array writes go to high indexes, such as the
        // last of the five alternates, so that a loop that stops early loses a value.
        SystemDetails& geo = target.geoSystem;
        geo.eqvFullLoadHours[0] = 1234;
        geo.eqvFullLoadHours[1] = 7;
        // The sum is 0.30000000000000004 and not 0.3, so a writer that keeps fewer than 17
        // significant digits would change it.
        geo.installedCapacity[1] = 0.1 + 0.2;  // not a short decimal
        geo.unitEfficiency[0] = 4.0006;
        geo.totalLifecycleCO2Cost = 1e14;
        target.hybridSystem.fuelType[1] = "Natural Gas";
        target.hybridSystem.waterUsage[0] = 2.7878;
        target.alternateSystem[4].equipmentName[1] = "Woodstove";
        target.alternateSystem[4].annualFuelAmount[1] = 123.456789012345678;
        target.altLifecycleCosts[2].Salvage = -3.25;
        target.geoAnnualCosts.Water = 1.5e-9;
        target.discountRate = 5.5;
        target.numberOfYears = 25;
        target.currentAlternateSystem = 3;
        target.currentUtility = 6;
        target.utility[7].nightCost[1] = 0.0004;
        target.currentCostSystem = 9;
        target.currentCostFuel = 7;
        target.systemTypeCosts[10].salvageValue[7] = 12.5;
        target.emissionsData = {.delay = 4, .rate = 1.54323575, .cost = 22.05};
        target.floorSpace = 12000;
        target.constructionCost = 150.25;
        target.leaseValue = 1.3;
        target.taxData = {.name = "Credits",
                          .percentageTaxCredit = 30,
                          .fixedTaxCredit = 1000,
                          .acceleratedDepreciationSchedule = 5};
    }
};

TEST_F(ProjectFileTest, BuiltInCountsGive976LinesUnderTheHeader) {
    const fs::path path = Path("built-in.fin");
    WriteFinanceProject(model, {}, path);
    const std::vector<std::string> lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 976u);
    EXPECT_EQ(lines[0], "Vantry Finance Data File Version 6.5");
    EXPECT_EQ(lines[1], "Geothermal");
    EXPECT_EQ(lines[kAlternateCountLine - 1], "5");
    EXPECT_EQ(lines[kDiscountRateLine - 1], "4");
    EXPECT_EQ(lines[kNumberOfYearsLine - 1], "20");
    // The Import and Manual flags, then the catalogue selection again.
    EXPECT_EQ(lines[972], "False");
    EXPECT_EQ(lines[973], "True");
    EXPECT_EQ(lines[974], "0");
    EXPECT_EQ(ReadText(path).find('\r'), std::string::npos);  // LF line ends
}

TEST_F(ProjectFileTest, EveryHeldValueComesBackAsSaved) {
    FillModel(model);
    const fs::path first = Path("filled.fin");
    WriteFinanceProject(model, {.import = true, .manual = false}, first);

    // Starts from the built-in values, so a filled field that the reader skips keeps its built-in
    // value and shows up either in a direct check or in the comparison of the two files.
    FinanceModel reread{testing::EnglishTexts()};
    InitializeFinanceModel(reread);
    reread.projectName = "not in the file";
    const ImportOptions options = ReadFinanceProject(reread, first);
    EXPECT_TRUE(options.import);
    EXPECT_FALSE(options.manual);
    EXPECT_EQ(reread.geoSystem.installedCapacity[1], 0.1 + 0.2);
    EXPECT_EQ(reread.alternateSystem[4].annualFuelAmount[1], 123.456789012345678);
    EXPECT_EQ(reread.geoSystem.totalLifecycleCO2Cost, 1e14);
    EXPECT_EQ(reread.geoAnnualCosts.Water, 1.5e-9);
    EXPECT_EQ(reread.currentCostFuel, 7);
    EXPECT_EQ(reread.projectName, "not in the file");

    // Written again, the model gives the same file: nothing held was lost or changed.
    const fs::path second = Path("filled-again.fin");
    WriteFinanceProject(reread, options, second);
    EXPECT_EQ(ReadText(second), ReadText(first));
}

TEST_F(ProjectFileTest, HandEditedLinesReadLeniently) {
    const fs::path path = Path("edited.fin");
    WriteFinanceProject(model, {}, path);
    const std::vector<std::string> written = ReadLines(path);
    struct Case {
        int line;
        const char* text;
        // Both values are checked in every case, so the one whose line was not edited must still
        // have its built-in value, 4 for the rate or 0 for the hours.
        double discountRate;
        int16_t coolingHours;
    };
    const Case cases[] = {
        // number lines: the number at the start, blanks skipped, none reads 0
        {kDiscountRateLine, ".5", 0.5, 0},
        {kDiscountRateLine, "1 000", 1000, 0},
        {kDiscountRateLine, "abc", 0, 0},
        {kDiscountRateLine, "6.25 percent", 6.25, 0},
        // integer lines: halves to the even neighbour
        {kGeoHoursCoolingLine, "2.5", 4, 2},
        {kGeoHoursCoolingLine, "3.5", 4, 4},
        {kGeoHoursCoolingLine, "8928.5", 4, 8928},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = written;
        lines[c.line - 1] = c.text;
        lines[0] = "anything at all";  // the header is not interpreted
        WriteLines(path, lines);
        FinanceModel reread{testing::EnglishTexts()};
        InitializeFinanceModel(reread);
        ReadFinanceProject(reread, path);
        EXPECT_EQ(reread.discountRate, c.discountRate) << c.text;
        EXPECT_EQ(reread.geoSystem.eqvFullLoadHours[0], c.coolingHours) << c.text;
    }
}

// The Import and Manual flag lines read as the other files' flags do: True or False in any
// letter case, or a number, true unless 0; any other line is no flag and stops the reading.
TEST_F(ProjectFileTest, FlagLinesReadAsTrueFalseOrANumber) {
    const fs::path path = Path("flags.fin");
    WriteFinanceProject(model, {}, path);
    const std::vector<std::string> written = ReadLines(path);
    struct Case {
        const char* import;
        const char* manual;
        bool importSelected, manualSelected;
        int32_t error = 0;
        const char* names = "";  // what the message quotes
    };
    // " 2.5 " counts as true because it is a number other than 0 with blanks around it. "Falsely"
    // is refused although it begins with a flag word, and "1e999" because it is beyond the range
    // of a double.
    const Case cases[] = {
        {"True", "False", true, false},
        {"true", "FALSE", true, false},
        {"TRUE", "false", true, false},
        {"False", "False", false, false},
        {"1", "0", true, false},
        {"-1", " 2.5 ", true, true},
        // no flag at all
        {"", "True", false, false, runtime::kInvalidFileValue, "line 973 holds \"\""},
        {"True", "yes", false, false, runtime::kInvalidFileValue, "line 974 holds \"yes\""},
        {"Falsely", "True", false, false, runtime::kInvalidFileValue, "line 973"},
        {"True", "1e999", false, false, runtime::kInvalidFileValue, "line 974"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.import) + " / " + c.manual);
        std::vector<std::string> lines = written;
        lines[972] = c.import;
        lines[973] = c.manual;
        WriteLines(path, lines);
        // Both outcomes are tied to c.error: a read that should have failed trips the check
        // against 0, and an unexpected error trips the comparison of its number, as its case has 0
        // there.
        try {
            const ImportOptions options = ReadFinanceProject(model, path);
            EXPECT_EQ(c.error, 0);
            EXPECT_EQ(options.import, c.importSelected);
            EXPECT_EQ(options.manual, c.manualSelected);
        } catch (const runtime::RunTimeError& error) {
            EXPECT_EQ(error.number(), c.error);
            EXPECT_NE(error.description().find(c.names), std::string::npos)
                << error.description();
        }
    }
}

TEST_F(ProjectFileTest, OneAlternateReadsOnlyThatOne) {
    FinanceModel source{testing::EnglishTexts()};
    InitializeFinanceModel(source);
    source.numberOfAlternateSystems = 1;
    source.alternateSystem[0].installedCapacity[0] = 180;
    const fs::path path = Path("one-alternate.fin");
    WriteFinanceProject(source, {}, path);
    EXPECT_EQ(ReadLines(path).size(), 976u - 4 * 79);

    // The file has no block for index 1, so 55 must survive: alternates past the file's count are
    // left as they are and not cleared.
    model.alternateSystem[1].installedCapacity[0] = 55;
    ReadFinanceProject(model, path);
    EXPECT_EQ(model.numberOfAlternateSystems, 1);
    EXPECT_EQ(model.alternateSystem[0].installedCapacity[0], 180);
    EXPECT_EQ(model.alternateSystem[1].installedCapacity[0], 55);
}

// A refused file must leave nothing behind in the model, even when the fault lies at the last line
// and the values before it were readable. The source is filled with values unlike the model's, so
// one value taken over too early makes after.fin differ from before.fin.
TEST_F(ProjectFileTest, AFileThatCannotBeReadWholeLeavesTheModelAsItWas) {
    FinanceModel source{testing::EnglishTexts()};
    InitializeFinanceModel(source);
    FillModel(source);
    const fs::path path = Path("source.fin");
    WriteFinanceProject(source, {}, path);
    const std::vector<std::string> written = ReadLines(path);

    // The saved form of the model serves as its snapshot, because comparing two files covers each
    // value that the writer puts out without listing the fields.
    const fs::path before = Path("before.fin");
    WriteFinanceProject(model, {}, before);
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int32_t error;
        const char* names = "";  // what the message quotes
    };
    // Takes a line number counted from 1 and edits a copy, so the cases do not build on one
    // another.
    const auto changed = [&written](int line, const char* text) {
        std::vector<std::string> lines = written;
        lines[line - 1] = text;
        return lines;
    };
    std::vector<std::string> cut(written.begin(), written.begin() + 500);
    std::vector<std::string> extraLine = written;
    extraLine.push_back("Boiler");
    const Case cases[] = {
        {"cut after line 500", cut, runtime::kInputPastEndOfFile},
        // counts outside their rules, named with their line
        {"six alternates", changed(kAlternateCountLine, "6"), runtime::kInvalidFileValue,
         "line 146 holds \"6\""},
        {"a negative count", changed(kAlternateCountLine, "-1"), runtime::kInvalidFileValue,
         "line 146 holds \"-1\""},
        {"no source", changed(kUtilityCountLine, "0"), runtime::kInvalidFileValue,
         "line 547 holds \"0\""},
        {"no catalogue entry", changed(kUtilityCountLine + 49, "0"), runtime::kInvalidFileValue,
         "line 596 holds \"0\""},
        {"fuel slots as text", changed(kUtilityCountLine + 50, "many"), runtime::kInvalidFileValue,
         "line 597 holds \"many\""},
        // counts that the rows after them do not follow, named with their own line
        {"the alternates' count again, another", changed(kNumberOfYearsLine + 1, "0"),
         runtime::kInvalidFileValue, "line 544 holds \"0\""},
        {"four alternates where five follow", changed(kAlternateCountLine, "4"),
         runtime::kInvalidFileValue, "line 146 holds \"4\""},
        {"seven sources where eight follow", changed(kUtilityCountLine, "7"),
         runtime::kInvalidFileValue, "line 547 holds \"7\""},
        {"a line after the last value", extraLine, runtime::kInvalidFileValue,
         "line 977 holds \"Boiler\""},
        {"a number beyond a double", changed(kDiscountRateLine, "1e999"),
         runtime::kInvalidFileValue, "line 542 holds \"1e999\""},
    };
    for (const Case& c : cases) {
        const fs::path broken = Path("broken.fin");
        WriteLines(broken, c.lines);
        try {
            ReadFinanceProject(model, broken);
            ADD_FAILURE() << c.what << ": read";
        } catch (const runtime::RunTimeError& error) {
            EXPECT_EQ(error.number(), c.error) << c.what;
            // Only the invalid-value errors have to quote the file's name; the cut file raises the
            // end-of-file error, for which the number is what counts.
            if (c.error == runtime::kInvalidFileValue) {
                EXPECT_NE(error.description().find("\"broken.fin\""), std::string::npos)
                    << error.description();
            }
            EXPECT_NE(error.description().find(c.names), std::string::npos)
                << c.what << ": " << error.description();
        }
        // Runs after each case on the same model, which is not reset, so a change made by one case
        // also fails the ones after it.
        const fs::path after = Path("after.fin");
        WriteFinanceProject(model, {}, after);
        EXPECT_EQ(ReadText(after), ReadText(before)) << c.what;
    }
    // The inner handler checks the error number and rethrows, because EXPECT_THROW looks only at
    // the type; without the rethrow the exception would be used up and the macro would report that
    // nothing was thrown.
    EXPECT_THROW(
        {
            try {
                ReadFinanceProject(model, Path("missing.fin"));
            } catch (const runtime::RunTimeError& error) {
                EXPECT_EQ(error.number(), runtime::kFileNotFound);
                throw;
            }
        },
        runtime::RunTimeError);
}

// A value that no box would take is replaced as the box replaces it; the file is read.
TEST_F(ProjectFileTest, AValueABoxWouldRefuseIsReplacedAsTheBoxReplacesIt) {
    const fs::path path = Path("replaced.fin");
    WriteFinanceProject(model, {}, path);
    const std::vector<std::string> written = ReadLines(path);
    constexpr int kGeoEfficiencyCoolingLine = kGeoHoursCoolingLine + 2;
    constexpr int kElectricityRateLine = kUtilityCountLine + 3;
    struct Case {
        int line;
        const char* text;
        double (*stored)(const FinanceModel&);
        double expected;
    };
    // The replacement depends on the field: a number of years out of range becomes 1, while the
    // other refused values here become 0. 40000 hours is replaced without raising an error. The
    // capacity 0.1 kBtu/h stays because it shows as 0.1 in that unit, though it is only about 0.03
    // kW; 0.04 kBtu/h rounds to 0.0 in both.
    const Case cases[] = {
        {kDiscountRateLine, "-3", [](const FinanceModel& m) { return m.discountRate; }, 0},
        {kNumberOfYearsLine, "1e9", [](const FinanceModel& m) { return m.numberOfYears; }, 1},
        {kGeoHoursCoolingLine, "40000",
         [](const FinanceModel& m) { return static_cast<double>(m.geoSystem.eqvFullLoadHours[0]); },
         0},
        {kGeoHoursCoolingLine, "-1.5",
         [](const FinanceModel& m) { return static_cast<double>(m.geoSystem.eqvFullLoadHours[0]); },
         0},
        {kGeoEfficiencyCoolingLine, "1e-308",
         [](const FinanceModel& m) { return m.geoSystem.unitEfficiency[0]; }, 0},
        // quantities nearer 0 than their least value: the hybrid's additional power, an
        // alternate's capacity, a motor efficiency
        {kHybridAdditionalPowerLine, "1e-308",
         [](const FinanceModel& m) { return m.hybridSystem.annualAdditionalPower[0]; }, 0},
        {kAlternateCapacityLine, "1e-308",
         [](const FinanceModel& m) { return m.alternateSystem[0].installedCapacity[0]; }, 0},
        {kGeoHoursCoolingLine + 4, "0.009",
         [](const FinanceModel& m) { return m.geoSystem.circulationPumpMotorEfficiency[0]; }, 0},
        // a capacity its box shows in one of its units stays: 0.1 kBtu/h is 0.0 kW; 0.04
        // kBtu/h shows as 0.0 in both
        {kAlternateCapacityLine, "0.1",
         [](const FinanceModel& m) { return m.alternateSystem[0].installedCapacity[0]; }, 0.1},
        {kAlternateCapacityLine, "0.04",
         [](const FinanceModel& m) { return m.alternateSystem[0].installedCapacity[0]; }, 0},
        {kElectricityRateLine, "1e308", [](const FinanceModel& m) { return m.utility[0].cost[0]; },
         0},
        {3, "1e308",  // a stored total
         [](const FinanceModel& m) { return m.geoSystem.totalAnnualWaterAmount; }, 0},
        {kNumberOfYearsLine + 2, "5",  // the alternate shown: one of five
         [](const FinanceModel& m) { return static_cast<double>(m.currentAlternateSystem); }, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = written;
        lines[c.line - 1] = c.text;
        WriteLines(path, lines);
        FinanceModel reread{testing::EnglishTexts()};
        InitializeFinanceModel(reread);
        // Set to 2 beforehand so that the 0 expected by the last case must come from the reading.
        // Five alternates have indexes 0 to 4, so the file's 5 is one past the end and is replaced
        // by 0 instead of leaving the 2 in place.
        reread.currentAlternateSystem = 2;
        ReadFinanceProject(reread, path);
        EXPECT_EQ(c.stored(reread), c.expected) << c.line << ": " << c.text;
    }
}

// --- the defaults file's writer ----------------------------------------------------------------

TEST_F(ProjectFileTest, DefaultsOfTheBuiltInModelFill432LinesAndReadBackUnchanged) {
    const fs::path path = Path("vtyfi.ini");
    WriteFinanceDefaults(model, path);
    const std::vector<std::string> lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 432u);
    EXPECT_EQ(lines[0], "Vantry Initialization File Version 6.5");
    EXPECT_EQ(lines[1], "Finance");
    EXPECT_EQ(lines[2], "4");  // discount rate
    EXPECT_EQ(lines[7], "Electricity");
    EXPECT_EQ(lines[9], "0.09");  // summer electricity rate
    EXPECT_EQ(lines[431], "0");   // depreciation schedule

    FinanceModel reread{testing::EnglishTexts()};
    InitializeFinanceModel(reread);
    // Set apart from the file's 4, so a reader that reported success without storing the rate
    // would lead to a different second file.
    reread.discountRate = 9;
    EXPECT_EQ(ReadFinanceDefaults(reread, path).outcome, DefaultsReadStatus::Outcome::kRead);
    const fs::path again = Path("vtyfi-again.ini");
    WriteFinanceDefaults(reread, again);
    EXPECT_EQ(ReadText(again), ReadText(path));
}

// A name that ends in a stray CR (a line ended CR CR LF) or holds a line break would end its
// line early when written: it goes out with blanks, and the next write gives the same file.
TEST_F(ProjectFileTest, DefaultsWithLineBreaksInANameReadBackAsWritten) {
    model.taxData.name = "Tax\nCredits";  // as a window might hold it
    const fs::path built = Path("line-break.ini");
    WriteFinanceDefaults(model, built);
    std::vector<std::string> lines = ReadLines(built);
    ASSERT_EQ(lines.size(), 432u);  // no line more
    // The LF inside the name becomes one blank, so the name keeps to its single line, 429, and the
    // three lines after it keep their places.
    EXPECT_EQ(lines[428], "Tax Credits");

    // WriteLines adds CR LF to this, so the file has CR CR LF. One CR goes with the line end; the
    // other stays with the name and is written as the blank at the end of "Electricity ".
    lines[7] = "Electricity\r";  // the first source's name
    const fs::path edited = Path("stray-cr.ini");
    WriteLines(edited, lines);
    const fs::path first = Path("stray-cr-first.ini");
    const fs::path second = Path("stray-cr-second.ini");
    // The first pass may change the text, here CR to blank; the second reads that result and must
    // write it back byte for byte. Each pass uses a new model, so values carry over only through
    // the file.
    for (const auto& [from, to] : {std::pair{edited, first}, std::pair{first, second}}) {
        FinanceModel read{testing::EnglishTexts()};
        InitializeFinanceModel(read);
        ASSERT_EQ(ReadFinanceDefaults(read, from).outcome, DefaultsReadStatus::Outcome::kRead);
        WriteFinanceDefaults(read, to);
    }
    EXPECT_EQ(ReadText(second), ReadText(first));
    EXPECT_EQ(ReadLines(first)[7], "Electricity ");
}

// Checks the fields one by one because a value that the writer left out would be missing from both
// files of a text comparison and go unnoticed there.
TEST_F(ProjectFileTest, DefaultsCarryEveryValueTheyHold) {
    FillModel(model);
    const fs::path path = Path("filled.ini");
    WriteFinanceDefaults(model, path);
    FinanceModel reread{testing::EnglishTexts()};
    InitializeFinanceModel(reread);
    ReadFinanceDefaults(reread, path);
    EXPECT_EQ(reread.discountRate, 5.5);
    EXPECT_EQ(reread.numberOfYears, 25);
    EXPECT_EQ(reread.currentAlternateSystem, 3);
    EXPECT_EQ(reread.currentUtility, 6);
    EXPECT_EQ(reread.utility[7].nightCost[1], 0.0004);
    EXPECT_EQ(reread.currentCostSystem, 9);
    EXPECT_EQ(reread.currentCostFuel, 7);
    EXPECT_EQ(reread.systemTypeCosts[10].salvageValue[7], 12.5);
    EXPECT_EQ(reread.emissionsData.delay, 4);
    // Compared exactly, so the text in the file must carry enough digits to restore the same
    // double.
    EXPECT_EQ(reread.emissionsData.rate, 1.54323575);
    EXPECT_EQ(reread.emissionsData.cost, 22.05);
    EXPECT_EQ(reread.floorSpace, 12000);
    EXPECT_EQ(reread.constructionCost, 150.25);
    EXPECT_EQ(reread.leaseValue, 1.3);
    EXPECT_EQ(reread.taxData.name, "Credits");
    EXPECT_EQ(reread.taxData.fixedTaxCredit, 1000);
    EXPECT_EQ(reread.taxData.percentageTaxCredit, 30);
    EXPECT_EQ(reread.taxData.acceleratedDepreciationSchedule, 5);
}

}  // namespace
}  // namespace finance
