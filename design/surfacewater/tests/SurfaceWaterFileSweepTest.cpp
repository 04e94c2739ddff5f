// Every item of a design file and of a defaults file the program wrote, changed one at a time
// to each value a box refuses or a damaged file may hold: the reading either keeps a design
// whose every value meets the rule of the box that shows it, or stops with error 380 naming the
// file, the line and the value; a sizing of what it kept either sizes, with results the window
// can show, or raises the error the window reports. And the cases of the issue, by their lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/testing/FakeCalculationWindow.h"
#include "design/PeakDemand.h"
#include "design/surfacewater/SurfaceWaterFieldRules.h"
#include "design/surfacewater/SurfaceWaterFiles.h"
#include "design/surfacewater/SurfaceWaterSizing.h"
#include "design/tests/DesignFileFixtures.h"
#include "design/testing/SizingRun.h"
#include "runtime/RunTimeError.h"
#include "runtime/Val.h"
#include "runtime/testing/RaisedError.h"

namespace surfacewater {
namespace {

using design_tests::FilePath;
using runtime::tests::RaisedNumber;

const char* const kEdgeValues[] = {"0", "-1", "1e308", "1e-308", "", "text"};

// The line of the first item after the project information, with the one comment line of
// empty comments.
constexpr size_t kFirstItemLine = 19;

class SurfaceWaterFileSweepTest : public testing::Test {
protected:
    SurfaceWaterFileSweepTest() {
        window.zones.push_back(calc_test::MakeZone(design_test::OneOfficeZone({1000, 1000})));
    }

    // Sizes `d` on the test's zone as Calculate does: the error number it raised, or 0.
    int32_t Size(SurfaceWaterDesign& d) const {
        return RaisedNumber([&] { SizeLoop(window, d, CalculateBlockLoads(window, d)); });
    }

    // A design as a user saves it: branch headers, head losses, extra power, a soil of its own
    // (read from a file that named none of the list), sized.
    SurfaceWaterDesignFile SavedDesign() const {
        SurfaceWaterDesignFile file;
        file.information.comments.clear();
        SurfaceWaterDesign& d = file.design;
        d.headerLines = {2, 3};
        d.headerLength = {40, 60, 25, 0};
        d.headerHeadLossPer100 = {1.5, 1.6, 0.8, 0.9};
        d.loopHeadLossPer100 = {2.5, 2.8};
        d.extraEqvLength = 30;
        d.extraKW = {9.375, 7.5, 2};
        d.parallelLoops = {4, 4};
        d.soilType = kNoSoilType;
        d.soilDiffusivity = 0.5;
        DeriveSoilValues(d);
        file.link = {"frmZoneManage", "AcmeSeries", "pond.zon", "zones", 1};
        EXPECT_EQ(Size(d), 0);
        return file;
    }

    calc_test::FakeCalculationWindow window;
};

// Every value within the rule of its box, and the values the pages derive as they derive them.
void ExpectMeetsItsRules(SurfaceWaterDesign d, int16_t zoneCount, const std::string& where) {
    for (const RuledField& field : RuledFields(d, zoneCount)) {
        const double value =
            std::visit([](auto* stored) { return static_cast<double>(*stored); }, field.value);
        EXPECT_TRUE(field.rule->Holds(value)) << where << ": " << value;
    }
    EXPECT_FALSE(DerivePipeValues(d)) << where;
    EXPECT_FALSE(DeriveSoilValues(d)) << where;
}

// The results panel shows the results, the peak demand with the extra power (whose input power
// the extra power page derives from the efficiency) and the total head loss: all of them short
// finite numbers.
void ExpectShowable(const SurfaceWaterDesign& d, const std::string& where) {
    const SizingResults& r = d.results;
    EXPECT_EQ(RaisedNumber([&] { CheckResults(r); }), 0) << where;
    std::array<double, 7> extraKW = d.extraKW;
    if (d.pumpMotorEfficiency != 0) extraKW[0] = extraKW[1] / (d.pumpMotorEfficiency / 100);
    for (int mode = 0; mode <= 1; ++mode) {
        for (const double shown : {design_demand::ShownPeakDemand(mode, r.unitPower[mode], extraKW, 0),
                                   r.loopHeadLoss[mode] + r.headerHeadLoss[mode]}) {
            EXPECT_TRUE(std::abs(shown) <= 3 * kResultLimit) << where << ": " << shown;
        }
    }
}

std::string Where(size_t line, const char* value) {
    return "line " + std::to_string(line) + " holding \"" + value + "\"";
}

// Error 380 for `line` holding `value` of the file `name`, and what the line takes where the
// reading knows it.
void ExpectRefusedAt(const runtime::RunTimeError& error, const std::string& name, size_t line,
                     const char* value) {
    EXPECT_EQ(error.number(), runtime::kInvalidFileValue) << Where(line, value);
    const std::string named = "The file \"" + name + "\" cannot be read: line " +
                              std::to_string(line) + " holds \"" + value + "\"";
    const std::string& description = error.description();
    EXPECT_TRUE(description == named + "." ||
                description == named + "; it takes a whole number from -32768 to 32767.")
        << description;
}

// `lines` with line `line` (from 1) holding `value`, written to `path`.
std::vector<std::string> WriteEdited(const std::filesystem::path& path,
                                     std::vector<std::string> lines, size_t line,
                                     const char* value) {
    lines[line - 1] = value;
    design_tests::WriteLines(path, lines);
    return lines;
}

// Each line of the file at `path` from `first` on holding each edge value in turn, read by
// `read` into a File: `check` sees each reading that ended, with the lines it read; one that
// stopped did so with error 380 naming the line and the value. The number that stopped.
template <typename File, typename Read, typename Check>
int SweepEdgeValues(const std::filesystem::path& path, size_t first, const Read& read,
                    const Check& check) {
    const std::vector<std::string> lines = design_tests::Lines(path);
    int refused = 0;
    for (size_t line = first; line <= lines.size(); ++line) {
        for (const char* value : kEdgeValues) {
            const std::vector<std::string> edited = WriteEdited(path, lines, line, value);
            File file;
            try {
                read(path, file);
            } catch (const runtime::RunTimeError& error) {
                ExpectRefusedAt(error, path.filename().string(), line, value);
                ++refused;
                continue;
            }
            check(file, edited, Where(line, value));
        }
    }
    return refused;
}

TEST_F(SurfaceWaterFileSweepTest, EveryItemOfADesignFileAtEachEdgeValue) {
    const auto path = FilePath("sweep.zav");
    WriteSurfaceWaterDesignFile(path, SavedDesign());
    int sized = 0;
    const int refused = SweepEdgeValues<SurfaceWaterDesignFile>(
        path, kFirstItemLine, ReadSurfaceWaterDesignFile,
        [&](const SurfaceWaterDesignFile& read, const std::vector<std::string>& edited,
            const std::string& where) {
            ExpectMeetsItsRules(read.design, read.link.zoneNumber, where);
            ExpectShowable(read.design, where);
            // A design kept as the file held it writes the file's numbers back; one a rule
            // changed writes another file, which Save and the close question see.
            const std::vector<std::string> written = design_tests::WrittenLines(
                FilePath("again.zav"), WriteSurfaceWaterDesignFile, read);
            bool same = true;
            // The last twelve lines keep how the results stood, not values of the design.
            for (size_t k = kFirstItemLine - 1; k + 12 < written.size(); ++k) {
                same = same && runtime::Val(written[k]) == runtime::Val(edited[k]);
            }
            EXPECT_EQ(read.valuesReplaced, !same) << where;

            SurfaceWaterDesign design = read.design;
            if (Size(design) != 0) return;
            ExpectShowable(design, where);
            ++sized;
        });
    // The sweep reaches both ends: most edits size, a few cannot be mended.
    EXPECT_GT(refused, 0);
    EXPECT_GT(sized, 400);
}

TEST_F(SurfaceWaterFileSweepTest, EveryItemOfADefaultsFileAtEachEdgeValue) {
    const auto path = FilePath("vtysw.ini");
    WriteSurfaceWaterDefaultsFile(path, {SavedDesign().design, "AcmeSeries"});
    SweepEdgeValues<SurfaceWaterDefaults>(
        path, 3, ReadSurfaceWaterDefaultsFile,
        [&](const SurfaceWaterDefaults& read, const std::vector<std::string>&,
            const std::string& where) {
            ExpectMeetsItsRules(read.design, 0, where);
            SurfaceWaterDesign design = read.design;
            if (Size(design) == 0) ExpectShowable(design, where);
        });
}

// The design file's lines of the issue's cases: what each holds after reading.
TEST_F(SurfaceWaterFileSweepTest, TheValuesOfTheIssueAreReplacedAsTheirBoxesWould) {
    const auto path = FilePath("cases.zav");
    const SurfaceWaterDesignFile saved = SavedDesign();
    const std::vector<std::string> lines =
        design_tests::WrittenLines(path, WriteSurfaceWaterDesignFile, saved);
    struct Case {
        size_t line;
        const char* value;
        double (*kept)(const SurfaceWaterDesign&);
        double expected;
    };
    const Case cases[] = {
        // Heating water at circuit depth: a 0 is freezing, kept below the heating inlet of
        // 36 deg F (Calculate refuses heating then). Out of range, the box's reset.
        {39, "0", [](const SurfaceWaterDesign& d) { return d.waterLoopTemp[1]; }, 32},
        {39, "-1", [](const SurfaceWaterDesign& d) { return d.waterLoopTemp[1]; }, 39.2},
        // Primary header lines: at least one.
        {28, "0", [](const SurfaceWaterDesign& d) { return d.headerLines[0]; }, 1},
        {28, "-1", [](const SurfaceWaterDesign& d) { return d.headerLines[0]; }, 1},
        {28, "1e308", [](const SurfaceWaterDesign& d) { return d.headerLines[0]; }, 1},
        // Header pipe coefficients follow the pipe size (1 1/2 in.).
        {30, "1e308", [](const SurfaceWaterDesign& d) { return d.headerWaterCoefficient[0]; }, 0.011},
        {31, "1e308", [](const SurfaceWaterDesign& d) { return d.headerSoilCoefficient[0]; }, 0.0017},
        // Head losses per 100 ft of the circuits and the primary header.
        {27, "1e308", [](const SurfaceWaterDesign& d) { return d.loopHeadLossPer100[0]; }, 0},
        {40, "1e308", [](const SurfaceWaterDesign& d) { return d.loopHeadLossPer100[1]; }, 0},
        {49, "1e308", [](const SurfaceWaterDesign& d) { return d.headerHeadLossPer100[0]; }, 0},
        {52, "1e308", [](const SurfaceWaterDesign& d) { return d.headerHeadLossPer100[1]; }, 0},
        // Header depth, density and specific heat.
        {67, "1e308", [](const SurfaceWaterDesign& d) { return d.headerDepth; }, 0},
        {64, "0", [](const SurfaceWaterDesign& d) { return d.fluidDensity; }, 62.4},
        {65, "0", [](const SurfaceWaterDesign& d) { return d.specificHeat; }, 1},
        // Nearer 0 than their least values, a motor efficiency is a 0, which the box makes 100,
        // and the design's own diffusivity a 0, which it keeps.
        {78, "1e-308", [](const SurfaceWaterDesign& d) { return d.pumpMotorEfficiency; }, 100},
        {70, "1e-308", [](const SurfaceWaterDesign& d) { return d.soilDiffusivity; }, 0},
        // A stored result past any sizing: the design is not sized.
        {89, "1e308", [](const SurfaceWaterDesign& d) { return d.results.totalLength[0]; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Where(c.line, c.value));
        WriteEdited(path, lines, c.line, c.value);
        SurfaceWaterDesignFile read;
        ReadSurfaceWaterDesignFile(path, read);
        EXPECT_NEAR(c.kept(read.design), c.expected, 1e-12);
        EXPECT_TRUE(read.valuesReplaced);
    }
}

// Density and specific heat nearer 0 than their least values read as the boxes take a 0, and
// the least values themselves stay; a sizing of either never stops with a bare overflow.
TEST_F(SurfaceWaterFileSweepTest, ValuesBelowTheirLeastValueAreTakenAsTheBoxTakesZero) {
    const auto path = FilePath("least.zav");
    const std::vector<std::string> lines =
        design_tests::WrittenLines(path, WriteSurfaceWaterDesignFile, SavedDesign());
    const struct {
        size_t line;
        const char* value;
        double (*kept)(const SurfaceWaterDesign&);
        double expected;
    } cases[] = {
        {64, "1e-308", [](const SurfaceWaterDesign& d) { return d.fluidDensity; }, 62.4},
        {64, "0.099", [](const SurfaceWaterDesign& d) { return d.fluidDensity; }, 62.4},
        {64, "0.1", [](const SurfaceWaterDesign& d) { return d.fluidDensity; }, 0.1},
        {65, "1e-308", [](const SurfaceWaterDesign& d) { return d.specificHeat; }, 1},
        {65, "0.0099", [](const SurfaceWaterDesign& d) { return d.specificHeat; }, 1},
        {65, "0.01", [](const SurfaceWaterDesign& d) { return d.specificHeat; }, 0.01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Where(c.line, c.value));
        WriteEdited(path, lines, c.line, c.value);
        SurfaceWaterDesignFile read;
        ReadSurfaceWaterDesignFile(path, read);
        EXPECT_DOUBLE_EQ(c.kept(read.design), c.expected);
        try {
            SizeLoop(window, read.design, CalculateBlockLoads(window, read.design));
        } catch (const runtime::RunTimeError& error) {
            EXPECT_NE(error.description(), runtime::StandardDescription(error.number()));
        }
    }
}

TEST_F(SurfaceWaterFileSweepTest, ValuesNoRuleCanMendStopTheReadingWhereTheyStand) {
    const auto path = FilePath("refused.zav");
    const std::vector<std::string> lines =
        design_tests::WrittenLines(path, WriteSurfaceWaterDesignFile, SavedDesign());
    const struct {
        size_t line;
        const char* value;
    } cases[] = {
        {90, "40000"},   // parallel circuits past what 16 bits hold
    };
    for (const auto& c : cases) {
        WriteEdited(path, lines, c.line, c.value);
        SurfaceWaterDesignFile read;
        try {
            ReadSurfaceWaterDesignFile(path, read);
            ADD_FAILURE() << Where(c.line, c.value);
        } catch (const runtime::RunTimeError& error) {
            ExpectRefusedAt(error, "refused.zav", c.line, c.value);
        }
    }
}

}  // namespace
}  // namespace surfacewater
