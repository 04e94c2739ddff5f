// Values only a file can hold: every line of a program-written borehole design file and
// defaults file in turn holds 0, -1, 1e308, 1e-308, nothing or text. The file either reads
// into a design whose every value a box would keep, or the reading stops with a message that
// names the file; a Calculate of what was read either sizes, with every result a number a box
// can show, or raises the error the window reports.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/borehole/BoreholeFieldRules.h"
#include "design/borehole/BoreholeFiles.h"
#include "design/borehole/BoreholeResistance.h"
#include "design/borehole/BoreholeSizing.h"
#include "design/borehole/BoreholeTables.h"
#include "design/tests/CommentCountChecks.h"
#include "design/tests/DesignFileFixtures.h"
#include "design/testing/SizingRun.h"
#include "runtime/RunTimeError.h"
#include "runtime/TextFile.h"

namespace borehole {
namespace {

using design_tests::EditLines;
using design_tests::FilePath;
using design_tests::Lines;

// The line the file writes after its kept block: the sizing method ("Use G Function 1").
constexpr std::size_t kSizingMethodLines = 1;

constexpr const char* kEdgeValues[] = {"0", "-1", "1e308", "1e-308", "", "text"};

struct CheckedSizing : design_test::SizingRun<BoreholeSizing, BoreholeDesign, SizingState> {
    explicit CheckedSizing(BoreholeDesign design)
        : SizingRun(design_test::OneOfficeZone({1000, 1500}), std::move(design)) {}
    // The engine part of Calculate, with the check the window makes before it shows results.
    void Calculate() {
        sizing.CalculateBlockLoads();
        sizing.CalculateUnitPower();
        if (design.fixedLengthMode) {
            sizing.SolveFixedLength({});
        } else {
            sizing.ClearUnsettledModes(sizing.SizeField());
        }
        rules::RaiseUnlessShowable(design, state.totalCapacity);
    }
};

// A design as a user leaves it: the built-in inputs, sized.
BoreholeDesignFile SoundFile() {
    BoreholeDesignFile file;
    file.information = NewProjectInformation();
    CheckedSizing run(NewBoreholeDesign(false));
    run.Calculate();
    file.design = run.design;
    return file;
}

std::vector<double> Numbers(const BoreholeDesign& d) {
    const SizingResults& r = d.results;
    std::vector<double> all = {d.flowRate, d.percentAntifreeze, d.freezePoint, d.specificHeat,
                               d.fluidDensity, d.groundTemp, d.thermalConductivity,
                               d.thermalDiffusivity, d.numberOfYears, d.diffusionLimit,
                               d.pipeResistance, d.boreholeDiameter, d.groutConductivity,
                               d.boreholeResistance, d.boreSeparation, d.fixedLength,
                               d.savedFixedLength, d.pumpMotorEfficiency, r.annualGroundLoad,
                               r.condenserCapacity, r.requiredCondenserCapacity,
                               r.coolingTowerFlowRate, r.coolingRange, r.coolingTowerHours,
                               r.boilerCapacity};
    for (const auto* pair :
         {&d.inletTemp, &d.unitOutletTemp, &d.pipeDiameter, &d.patternRows,
          &d.towerMotorEfficiency, &r.peakLoad, &r.peakDemand, &r.pumpCOP, &r.systemCOP,
          &r.systemFlowRate, &r.requiredLength, &r.temperaturePenalty, &r.hybridPercent}) {
        all.insert(all.end(), pair->begin(), pair->end());
    }
    all.insert(all.end(), d.extraKW.begin(), d.extraKW.end());
    return all;
}

bool Within(double value, double low, double high) { return value >= low && value <= high; }

// What the boxes would keep, checked without the rules table, for the values the sizing takes.
void ExpectSound(const BoreholeDesign& d) {
    for (const double value : Numbers(d)) ASSERT_TRUE(std::isfinite(value)) << value;
    for (const double value : Numbers(d)) EXPECT_LE(std::abs(value), 1e9);
    EXPECT_TRUE(Within(d.inletTemp[0], 0, 212) && Within(d.inletTemp[1], 0, 212));
    EXPECT_TRUE(Within(d.groundTemp, 0, 212)) << d.groundTemp;
    for (const double positive : {d.flowRate, d.specificHeat, d.fluidDensity,
                                  d.thermalConductivity, d.thermalDiffusivity, d.numberOfYears,
                                  d.boreSeparation, d.groutConductivity, d.boreholeResistance,
                                  d.pumpMotorEfficiency, d.fixedLength}) {
        EXPECT_GT(positive, 0);
    }
    EXPECT_LE(d.numberOfYears, 1000);
    EXPECT_LE(d.boreSeparation, 100);
    EXPECT_LE(d.pumpMotorEfficiency, 100);
    EXPECT_TRUE(Within(d.pipeDiameter[1], 0, d.pipeDiameter[0]) && d.pipeDiameter[1] > 0);
    EXPECT_LT(BundleWidth(d.pipeDiameter[0], d.pipeConfiguration),
              d.boreholeDiameter + kFitAllowance);
    EXPECT_TRUE(Within(d.pipeType, 0, 5) && Within(d.pipeSize, 0, 3) &&
                Within(d.flowType, 0, 2) && Within(d.pipeConfiguration, 0, 1) &&
                Within(d.fluidType, 0, 7) && Within(d.soilType, 0, 9) &&
                Within(d.boresPerParallelLoop, 1, 3));
    for (const double rows : d.patternRows) {
        EXPECT_GE(rows, 1);
        EXPECT_EQ(rows, std::round(rows));
    }
    if (!d.useExternalFile) {
        EXPECT_EQ(d.boreholeNumber, RowsProduct(d.patternRows));
    }
    EXPECT_GE(d.boreholeNumber, 1);
    for (const double percent : d.results.hybridPercent) EXPECT_TRUE(Within(percent, 0, 100));
}

// A Calculate either sizes, with finite results, or raises; true when it sized.
bool ExpectSizesOrRaises(const BoreholeDesign& design) {
    CheckedSizing run(design);
    try {
        run.Calculate();
    } catch (const runtime::RunTimeError&) {
        return false;
    }
    for (const double value : Numbers(run.design)) EXPECT_TRUE(std::isfinite(value));
    return true;
}

// Reads `path` as `read` does; the read design, or nothing after a 380 naming the file.
template <typename Read>
void SweepEveryLine(const std::filesystem::path& path, const std::vector<std::string>& sound,
                    Read read) {
    int reads = 0;
    int sized = 0;
    for (std::size_t line = 2; line < sound.size(); ++line) {
        for (const char* value : kEdgeValues) {
            SCOPED_TRACE("line " + std::to_string(line + 1) + " holds \"" + value + "\"");
            std::vector<std::string> edited = sound;
            edited[line] = value;
            design_tests::WriteLines(path, edited);
            try {
                const BoreholeDesign design = read(path);
                ExpectSound(design);
                ++reads;
                if (ExpectSizesOrRaises(design)) ++sized;
            } catch (const runtime::RunTimeError& error) {
                EXPECT_EQ(error.number(), runtime::kInvalidFileValue) << error.warningText();
                EXPECT_NE(error.description().find(path.filename().string()), std::string::npos);
                EXPECT_NE(error.description().find("line " + std::to_string(line + 1)),
                          std::string::npos);
            }
            if (testing::Test::HasFatalFailure()) return;
        }
    }
    // Nearly every value the rules keep still sizes.
    EXPECT_GT(sized, reads * 9 / 10);
}

TEST(BoreholeFileValues, EveryLineOfADesignFileMeetsItsBoxOrTheReadingSaysWhy) {
    const auto path = FilePath("Edge.zav");
    WriteBoreholeDesignFile(path, SoundFile());
    SweepEveryLine(path, Lines(path), [](const std::filesystem::path& file) {
        const BoreholeDesignFile read = ReadBoreholeDesignFile(file);
        // What Save writes of it reads back as it is.
        WriteBoreholeDesignFile(FilePath("Saved.zav"), read);
        const BoreholeDesignFile again = ReadBoreholeDesignFile(FilePath("Saved.zav"));
        EXPECT_FALSE(again.replaced.any());
        EXPECT_EQ(again.design, read.design);
        EXPECT_GE(read.link.zoneNumber, 0);
        return read.design;
    });
}

TEST(BoreholeFileValues, EveryLineOfADefaultsFileMeetsItsBoxOrTheReadingSaysWhy) {
    const auto path = FilePath("vtybh.ini");
    WriteBoreholeDefaultsFile(path, {NewBoreholeDesign(false), "AcmeSeries 9"});
    SweepEveryLine(path, Lines(path), [](const std::filesystem::path& file) {
        return ReadBoreholeDefaultsFile(file, {NewBoreholeDesign(false), ""}).design;
    });
}

// The values the issue names, with what the box would have kept.
TEST(BoreholeFileValues, RefusedValuesAreReplacedAsTheBoxReplacesThem) {
    const BoreholeDesignFile sound = SoundFile();
    const BoreholeDesign& s = sound.design;
    struct Case {
        int line;
        const char* value;
        double (*kept)(const BoreholeDesign&);
        double expected;
    };
    const Case cases[] = {
        // fluid
        {44, "0", [](const BoreholeDesign& d) { return d.fluidDensity; }, 62.4},
        {45, "-1", [](const BoreholeDesign& d) { return d.specificHeat; }, 1},
        {23, "1e308", [](const BoreholeDesign& d) { return d.pipeDiameter[0]; }, s.pipeDiameter[0]},
        // soil and prediction time
        {46, "1e308", [](const BoreholeDesign& d) { return d.groundTemp; }, 62},
        {47, "0", [](const BoreholeDesign& d) { return d.thermalConductivity; }, 1.3},
        {47, "-1", [](const BoreholeDesign& d) { return d.thermalConductivity; }, 1.3},
        {62, "0", [](const BoreholeDesign& d) { return d.numberOfYears; }, 10},
        {62, "1e308", [](const BoreholeDesign& d) { return d.numberOfYears; }, 10},
        // borehole: a diameter the bundle does not fit takes its width
        {54, "-1", [](const BoreholeDesign& d) { return d.boreholeDiameter; },
         BundleWidth(s.pipeDiameter[0], s.pipeConfiguration)},
        {57, "0", [](const BoreholeDesign& d) { return d.boreholeResistance; },
         EquivalentBoreholeResistance(s.pipeResistance, s.pipeDiameter[0], s.pipeConfiguration,
                                      s.boreholeDiameter, s.groutConductivity,
                                      ShapeFactor(s.pipePlacement))},
        // arrangement: the bores counted are the rows shown
        {58, "0", [](const BoreholeDesign& d) { return d.patternRows[0]; }, 1},
        {59, "-1", [](const BoreholeDesign& d) { return double(d.boreholeNumber); }, 6},
        {60, "0", [](const BoreholeDesign& d) { return d.boreSeparation; }, 20},
        // load balance
        {91, "1e308", [](const BoreholeDesign& d) { return d.results.hybridPercent[0]; }, 0},
        {105, "-1", [](const BoreholeDesign& d) { return d.results.hybridPercent[1]; }, 0},
    };
    const auto path = FilePath("Named.zav");
    for (const Case& c : cases) {
        SCOPED_TRACE("line " + std::to_string(c.line) + " holds " + c.value);
        WriteBoreholeDesignFile(path, sound);
        EditLines(path, [&c](auto& lines) { lines[c.line - 1] = c.value; });
        const BoreholeDesignFile read = ReadBoreholeDesignFile(path);
        EXPECT_DOUBLE_EQ(c.kept(read.design), c.expected);
        EXPECT_TRUE(read.replaced.any());
    }
    WriteBoreholeDesignFile(path, sound);
    EXPECT_FALSE(ReadBoreholeDesignFile(path).replaced.any());
}

// A value nearer 0 than its least value is the 0 the box shows, and takes the box's rule for 0;
// the least value itself stays. A box that shows one place shows 0.04 as 0.0, and one that
// shows 0.1 m shows 0.15 ft as 0.0: what it shows as 0 is a 0. Either way a Calculate sizes or
// names what stops it.
TEST(BoreholeFileValues, ValuesBelowTheirLeastValueAreTakenAsTheBoxTakesZero) {
    const BoreholeDesignFile sound = SoundFile();
    const BoreholeDesign& s = sound.design;
    struct Case {
        int line;
        double (*kept)(const BoreholeDesign&);
        double least;
        double zero;
    };
    const Case cases[] = {
        {44, [](const BoreholeDesign& d) { return d.fluidDensity; }, 0.1, 62.4},
        {45, [](const BoreholeDesign& d) { return d.specificHeat; }, 0.01, 1},
        {47, [](const BoreholeDesign& d) { return d.thermalConductivity; }, 0.01, 1.3},
        {48, [](const BoreholeDesign& d) { return d.thermalDiffusivity; }, 0.01, 0.75},
        {60, [](const BoreholeDesign& d) { return d.boreSeparation; }, 0.05, 20},
        // boxes of one place: an inlet, the flow, the ground, the years, a pump's input power;
        // a motor efficiency of none
        {19, [](const BoreholeDesign& d) { return d.inletTemp[0]; }, 0.05, 32},
        {40, [](const BoreholeDesign& d) { return d.flowRate; }, 0.05, 3},
        {46, [](const BoreholeDesign& d) { return d.groundTemp; }, 0.05, 32},
        {62, [](const BoreholeDesign& d) { return d.numberOfYears; }, 0.05, 10},
        {37, [](const BoreholeDesign& d) { return d.extraKW[0]; }, 0.05, 0},
        {66, [](const BoreholeDesign& d) { return d.pumpMotorEfficiency; }, 0.5, 100},
        // the antifreeze share, the inner pipe diameter (the table's) and the resistances,
        // three places in h ft F/Btu and in m K/W: a borehole resistance of 0 is computed
        {41, [](const BoreholeDesign& d) { return d.percentAntifreeze; }, 0.01, 0},
        {32, [](const BoreholeDesign& d) { return d.pipeDiameter[1]; }, 0.01, s.pipeDiameter[1]},
        {56, [](const BoreholeDesign& d) { return d.pipeResistance; }, 0.0005, 0},
        {57, [](const BoreholeDesign& d) { return d.boreholeResistance; }, 0.0005,
         EquivalentBoreholeResistance(s.pipeResistance, s.pipeDiameter[0], s.pipeConfiguration,
                                      s.boreholeDiameter, s.groutConductivity,
                                      ShapeFactor(s.pipePlacement))},
    };
    const auto path = FilePath("Least.zav");
    for (const Case& c : cases) {
        const std::pair<double, double> valuesKept[] = {{1e-308, c.zero},
                                                        {c.least * 0.99, c.zero},
                                                        {c.least * 0.5, c.zero},
                                                        {c.least, c.least}};
        for (const auto& [value, kept] : valuesKept) {
            SCOPED_TRACE("line " + std::to_string(c.line) + " holds " + std::to_string(value));
            WriteBoreholeDesignFile(path, sound);
            const std::string text = runtime::ListItemText(value);
            EditLines(path, [&](auto& lines) { lines[c.line - 1] = text; });
            const BoreholeDesignFile read = ReadBoreholeDesignFile(path);
            EXPECT_DOUBLE_EQ(c.kept(read.design), kept);
            CheckedSizing run(read.design);
            try {
                run.Calculate();
            } catch (const runtime::RunTimeError& error) {
                EXPECT_NE(error.description(), runtime::StandardDescription(error.number()));
            }
        }
    }
}

// A borehole resistance of 0.0004 shows as 0.000: the field is sized as for the 0 shown, whose
// resistance is computed, not on a borehole that passes heat without resistance.
TEST(BoreholeFileValues, AResistanceItsBoxShowsAsZeroSizesAsZero) {
    const BoreholeDesignFile sound = SoundFile();
    const auto path = FilePath("Shown.zav");
    const auto sized = [&](const char* resistance) {
        WriteBoreholeDesignFile(path, sound);
        EditLines(path, [resistance](auto& lines) { lines[56] = resistance; });
        CheckedSizing run(ReadBoreholeDesignFile(path).design);
        run.Calculate();
        return run.design.results.requiredLength;
    };
    EXPECT_EQ(sized("0.0004"), sized("0"));
}

// Stored results no sizing gives are not taken as current.
TEST(BoreholeFileValues, StoredResultsBeyondAnyBoxAreReplaced) {
    const auto path = FilePath("Results.zav");
    WriteBoreholeDesignFile(path, SoundFile());
    EditLines(path, [](auto& lines) {
        lines[76] = "1e308";   // requiredLength(0)
        lines[80] = "-1e300";  // peakLoad(1)
    });
    const BoreholeDesignFile read = ReadBoreholeDesignFile(path);
    EXPECT_TRUE(read.replaced.results);
    EXPECT_FALSE(read.replaced.inputs);
    EXPECT_EQ(read.design.results.requiredLength[0], 0);
    EXPECT_EQ(read.design.results.peakLoad[1], 0);
}

// The comment count decides where every later item stands: one that cannot be the count of
// the lines after it stops the reading, naming the file and its line.
TEST(BoreholeFileValues, ACommentCountThatCannotBeRightStopsTheReading) {
    const auto path = FilePath("Count.zav");
    BoreholeDesignFile file = SoundFile();
    file.information.comments = "a\r\nb";
    const std::string takes = "takes a whole number from 1 to 32767";
    const std::string more = "is more than the comment lines that follow";
    const std::pair<const char*, const std::string&> cases[] = {
        {"0", takes},    {"-1", takes},     {"", takes},      {"text", takes},
        {"2.5", takes},  {"1e308", takes},  {"9999", more},   {"3", more},
    };
    for (const auto& [count, rule] : cases) {
        SCOPED_TRACE(count);
        WriteBoreholeDesignFile(path, file);
        const std::string line = count;
        EditLines(path, [&line](auto& lines) { lines[16] = line; });
        try {
            ReadBoreholeDesignFile(path);
            ADD_FAILURE();
        } catch (const runtime::RunTimeError& error) {
            // The field and a rule the count breaks are named beside the line.
            EXPECT_EQ(error.warningText(), "The file \"Count.zav\" cannot be read: line 17 holds \"" +
                                               std::string(count) + "\"; the comment count " +
                                               rule + ". - 380");
        }
    }
    WriteBoreholeDesignFile(path, file);
    EXPECT_EQ(ReadBoreholeDesignFile(path).information.comments, "a\r\nb");
}

TEST(BoreholeFileValues, ACommentCountOffTheCommentLinesStopsTheReading) {
    const auto path = FilePath("Above.zav");
    BoreholeDesignFile file = SoundFile();
    file.information.comments = "a\r\nb";
    design_tests::ExpectCommentCountsOffTheLinesRefused(
        path, [&] { WriteBoreholeDesignFile(path, file); },
        [&] { return ReadBoreholeDesignFile(path).cutShort.has_value(); }, 0, kSizingMethodLines);
}

TEST(BoreholeFileValues, EachCountIsReadByTheLayoutItsLinesHold) {
    const auto path = FilePath("Counted.zav");
    BoreholeDesignFile file = SoundFile();
    design_tests::ExpectEveryCountReadByTheLinesItFits(
        path,
        [&](const std::string& comments) {
            file.information.comments = comments;
            WriteBoreholeDesignFile(path, file);
        },
        115, 7, [&] {
            const BoreholeDesignFile read = ReadBoreholeDesignFile(path);
            return design_tests::CountedRead{read.information.comments, read.saved};
        },
        kSizingMethodLines);
}

// A new design's file, nothing linked, cut within its kept block: told as cut short.
TEST(BoreholeFileValues, AFileCutInItsKeptBlockIsToldAsCutShort) {
    const auto path = FilePath("Cut.zav");
    BoreholeDesignFile file;
    file.information = NewProjectInformation();
    design_tests::ExpectEveryCutInTheKeptBlockToldAsCutShort(
        path, [&] { WriteBoreholeDesignFile(path, file); },
        [&] { return ReadBoreholeDesignFile(path).cutShort; }, 17, 7, kSizingMethodLines);
}

}  // namespace
}  // namespace borehole
