// Values only a file can hold: every item of a program-written horizontal design file and
// defaults file in turn holds 0, -1, 1e308, 1e-308, nothing or text. The file either reads into
// a design whose every value a box would keep, or the reading stops with a message that names
// the file and the line; a Calculate of what was read either sizes, with every result a number
// a box can show, or says why it cannot.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "design/borehole/BoreholeTables.h"
#include "design/horizontal/HorizontalFieldRules.h"
#include "design/horizontal/HorizontalFiles.h"
#include "design/horizontal/HorizontalSizing.h"
#include "design/tests/CommentCountChecks.h"
#include "design/tests/DesignFileFixtures.h"
#include "design/testing/SizingRun.h"
#include "runtime/RunTimeError.h"
#include "runtime/TextFile.h"

namespace horizontal {
namespace {

using design_tests::EditLines;
using design_tests::FilePath;
using design_tests::Lines;

constexpr const char* kEdgeValues[] = {"0", "-1", "1e308", "1e-308", "", "text"};

struct CheckedSizing : design_test::SizingRun<HorizontalSizing, HorizontalDesign, SizingState> {
    explicit CheckedSizing(HorizontalDesign design)
        : SizingRun(design_test::OneOfficeZone({1000, 1200}), std::move(design)) {}
    // The engine part of Calculate; the sizing checks that its results can be shown.
    void Calculate() {
        sizing.CalcPeakBlockLoads();
        sizing.CalcUnitPartLoads();
        if (state.applyHybrid) sizing.ApplyHybridShare();
        sizing.SizeTrenches();
    }
};

// Two columns of four pipes in three trenches with a cooling tower share, sized.
HorizontalDesignFile SoundFile() {
    HorizontalDesign start;
    start.configurationOption = kTwoColumns;
    start.pipesPerTrench = 4;
    start.trenchCount = 3;
    start.extraKW = {1, 0.85, 0, 0, 0, 0, 2};
    start.results.hybridPercent = {20, 0};
    CheckedSizing run(start);
    run.state.applyHybrid = true;
    run.Calculate();
    HorizontalDesignFile file;
    file.information = NewProjectInformation();
    file.design = run.design;
    file.link = {"frmZoneManage", "AcmeSeries X", "office.zon", "zones", 1};
    return file;
}

std::vector<double> Numbers(const HorizontalDesign& d) {
    const HorizontalResults& r = d.results;
    std::vector<double> all = {d.flowRate, d.percentAntifreeze, d.freezePoint, d.specificHeat,
                               d.fluidDensity, d.groundTemp, d.thermalConductivity,
                               d.thermalDiffusivity, d.airTempSwing, d.pipeResistance,
                               d.numberOfYears, d.pumpMotorEfficiency, r.annualGroundLoad,
                               r.condenserCapacity, r.minCondenserCapacity,
                               r.coolingTowerFlowRate, r.coolingRange, r.coolingTowerHours,
                               r.boilerCapacity};
    for (const auto* pair : {&d.inletTemp, &d.unitOutletTemp, &d.extremeDay, &d.pipeDiameter,
                             &d.pipeSeparation, &d.slinkyLoop, &d.towerMotorEfficiency,
                             &r.peakLoad, &r.peakDemand, &r.heatPumpCOP, &r.systemCOP,
                             &r.systemFlowRate, &r.temperaturePenalty, &r.requiredLength,
                             &r.totalPipeLength, &r.hybridPercent}) {
        all.insert(all.end(), pair->begin(), pair->end());
    }
    all.insert(all.end(), d.trenchLayout.begin(), d.trenchLayout.end());
    all.insert(all.end(), d.extraKW.begin(), d.extraKW.end());
    if (r.pulseResistance) {
        all.insert(all.end(), r.pulseResistance->begin(), r.pulseResistance->end());
    }
    return all;
}

bool Within(double value, double low, double high) { return value >= low && value <= high; }

// What the boxes would keep, checked without the rules table, for the values the sizing takes.
void ExpectSound(const HorizontalDesign& d) {
    for (const double value : Numbers(d)) ASSERT_TRUE(std::isfinite(value)) << value;
    for (const double value : Numbers(d)) EXPECT_LE(std::abs(value), 1e9);
    EXPECT_TRUE(Within(d.inletTemp[0], 0, 212) && Within(d.inletTemp[1], 0, 212));
    EXPECT_TRUE(Within(d.groundTemp, 0, 212)) << d.groundTemp;
    for (const double positive :
         {d.flowRate, d.specificHeat, d.fluidDensity, d.thermalConductivity,
          d.thermalDiffusivity, d.numberOfYears, d.trenchLayout[0], d.trenchLayout[1],
          d.trenchLayout[2], d.pipeSeparation[0], d.pipeSeparation[1], d.pumpMotorEfficiency}) {
        EXPECT_GT(positive, 0);
    }
    EXPECT_LE(d.numberOfYears, 100);
    EXPECT_TRUE(Within(d.slinkyLoop[0], 10, 56));
    EXPECT_TRUE(Within(d.pipeDiameter[1], 0, d.pipeDiameter[0]) && d.pipeDiameter[1] > 0);
    EXPECT_TRUE(Within(d.pipeTypeIndex, 0, 5) && Within(d.pipeSizeIndex, 0, 3) &&
                Within(d.flowType, 0, 2) && Within(d.fluidType, 0, 7) &&
                Within(d.soilType, 0, 9) && Within(d.configurationOption, 0, 4));
    EXPECT_TRUE(Within(d.trenchCount, 1, 1000));
    EXPECT_TRUE(Within(d.pipesPerTrench, 1, kMaxPipesPerTrench));
    EXPECT_EQ(d.pipesPerTrench % ColumnsOf(d.configurationOption), 0);
    for (const double percent : d.results.hybridPercent) EXPECT_TRUE(Within(percent, 0, 100));
}

// A Calculate either sizes, with finite results, or says why; true when it sized.
bool ExpectSizesOrSaysWhy(const HorizontalDesign& design) {
    // The window names the depth such a trench needs instead of sizing it.
    if (DepthForCover(design)) return false;
    CheckedSizing run(design);
    try {
        run.Calculate();
    } catch (const runtime::RunTimeError&) {
        return false;
    }
    for (const double value : Numbers(run.design)) EXPECT_TRUE(std::isfinite(value));
    return true;
}

std::vector<std::string> Items(const std::string& line) {
    std::vector<std::string> items;
    std::stringstream stream(line);
    for (std::string item; std::getline(stream, item, ',');) items.push_back(item);
    if (line.empty() || line.back() == ',') items.emplace_back();
    return items;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string line;
    for (size_t i = 0; i < items.size(); ++i) line += (i > 0 ? "," : "") + items[i];
    return line;
}

// Every item of the lines from `first` on but `texts`, each edge value in turn.
template <typename Read>
void SweepEveryItem(const std::filesystem::path& path, const std::vector<std::string>& sound,
                    int first, const std::set<int>& texts, Read read) {
    int reads = 0;
    int sized = 0;
    for (int line = first; line <= static_cast<int>(sound.size()); ++line) {
        if (texts.count(line) == 1) continue;
        const std::vector<std::string> items = Items(sound[line - 1]);
        for (size_t item = 0; item < items.size(); ++item) {
            for (const char* value : kEdgeValues) {
                SCOPED_TRACE("line " + std::to_string(line) + " item " + std::to_string(item) +
                             " holds \"" + value + "\"");
                std::vector<std::string> edited = items;
                edited[item] = value;
                std::vector<std::string> lines = sound;
                lines[line - 1] = Joined(edited);
                design_tests::WriteLines(path, lines);
                try {
                    const HorizontalDesign design = read(path);
                    ExpectSound(design);
                    ++reads;
                    if (ExpectSizesOrSaysWhy(design)) ++sized;
                } catch (const runtime::RunTimeError& error) {
                    EXPECT_EQ(error.number(), runtime::kInvalidFileValue) << error.warningText();
                    EXPECT_NE(error.description().find(path.filename().string()),
                              std::string::npos);
                    EXPECT_NE(error.description().find("line " + std::to_string(line) + " "),
                              std::string::npos)
                        << error.description();
                }
                if (testing::Test::HasFatalFailure()) return;
            }
        }
    }
    // Nearly every value the rules keep still sizes.
    EXPECT_GT(sized, reads * 9 / 10);
}

TEST(HorizontalFileValues, EveryItemOfADesignFileMeetsItsBoxOrTheReadingSaysWhy) {
    const auto path = FilePath("Edge.zav");
    WriteHorizontalDesignFile(path, SoundFile());
    const std::vector<std::string> sound = Lines(path);
    ASSERT_EQ(sound.size(), 103u);
    EXPECT_FALSE(ReadHorizontalDesignFile(path).replaced);
    // One comment line: the items start on line 19; these hold texts, the last two the digest
    // of the zones and the line that opens what the results were found with.
    constexpr int k = 18;
    SweepEveryItem(path, sound, k + 1, {k + 19, k + 45, k + 46, k + 47, k + 61, k + 73, k + 76},
                   [](const std::filesystem::path& file) {
                       const HorizontalDesignFile read = ReadHorizontalDesignFile(file);
                       // What Save writes of it reads back as it is.
                       WriteHorizontalDesignFile(FilePath("Saved.zav"), read);
                       const HorizontalDesignFile again =
                           ReadHorizontalDesignFile(FilePath("Saved.zav"));
                       EXPECT_FALSE(again.replaced);
                       EXPECT_EQ(again.design, read.design);
                       EXPECT_GE(read.link.zoneNumber, 0);
                       return read.design;
                   });
}

TEST(HorizontalFileValues, EveryItemOfADefaultsFileMeetsItsBoxOrTheReadingSaysWhy) {
    const auto path = FilePath("vtyhz.ini");
    WriteHorizontalDefaultsFile(path, {SoundFile().design, "AcmeSeries X"});
    const std::vector<std::string> sound = Lines(path);
    ASSERT_EQ(sound.size(), 39u);
    SweepEveryItem(path, sound, 3, {14, 38}, [](const std::filesystem::path& file) {
        return ReadHorizontalDefaultsFile(file, {}).design;
    });
}

// The values the issue names, and others no box takes, with what the box would have kept.
TEST(HorizontalFileValues, RefusedValuesAreReplacedAsTheBoxReplacesThem) {
    const HorizontalDesignFile sound = SoundFile();
    const HorizontalDesign& s = sound.design;
    using Kept = double (*)(const HorizontalDesign&);
    struct Case {
        int line;
        const char* value;
        Kept kept;
        double expected;
    };
    constexpr int k = 18;
    const Case cases[] = {
        {k + 20, "0", [](const HorizontalDesign& d) { return d.fluidDensity; }, 62.4},
        {k + 21, "-1", [](const HorizontalDesign& d) { return d.specificHeat; }, 1},
        {k + 35, "0,6,8", [](const HorizontalDesign& d) { return d.trenchLayout[0]; }, 15},
        {k + 35, "20,-1,8", [](const HorizontalDesign& d) { return d.trenchLayout[1]; }, 6},
        {k + 35, "20,6,0", [](const HorizontalDesign& d) { return d.trenchLayout[2]; }, 8},
        {k + 34, "0", [](const HorizontalDesign& d) { return double(d.trenchCount); }, 1},
        {k + 39, "0", [](const HorizontalDesign& d) { return d.numberOfYears; }, 10},
        {k + 39, "-1", [](const HorizontalDesign& d) { return d.numberOfYears; }, 10},
        // a configuration no option shows, and pipes that fill no whole column
        {k + 32, "-1", [](const HorizontalDesign& d) { return double(d.configurationOption); }, 0},
        {k + 33, "3", [](const HorizontalDesign& d) { return double(d.pipesPerTrench); }, 4},
        // a pipe whose inner diameter is above its outer one takes the table's
        {k + 5, "1.32,2", [](const HorizontalDesign& d) { return d.pipeDiameter[1]; },
         s.pipeDiameter[1]},
        // stored results no sizing gives
        {k + 2, "1e308,34", [](const HorizontalDesign& d) { return d.unitOutletTemp[0]; }, 95},
        {k + 56, "1e308,1800",
         [](const HorizontalDesign& d) { return d.results.requiredLength[0]; }, 0},
        {k + 17, "1e308", [](const HorizontalDesign& d) { return d.percentAntifreeze; }, 100},
    };
    const auto path = FilePath("Named.zav");
    for (const Case& c : cases) {
        SCOPED_TRACE("line " + std::to_string(c.line) + " holds " + c.value);
        WriteHorizontalDesignFile(path, sound);
        EditLines(path, [&c](auto& lines) { lines[c.line - 1] = c.value; });
        const HorizontalDesignFile read = ReadHorizontalDesignFile(path);
        EXPECT_DOUBLE_EQ(c.kept(read.design), c.expected);
        EXPECT_TRUE(read.replaced);
    }
}

// An item nearer 0 than its least value is the 0 the box shows, and takes the box's rule for 0;
// the least value itself stays. A box that shows one place shows 0.04 as 0.0, and one that
// shows 0.1 m shows 0.15 ft as 0.0: what it shows as 0 is a 0. Either way a Calculate sizes or
// names what stops it.
TEST(HorizontalFileValues, ValuesBelowTheirLeastValueAreTakenAsTheBoxTakesZero) {
    const HorizontalDesignFile sound = SoundFile();
    struct Case {
        int line;
        size_t item;
        double (*kept)(const HorizontalDesign&);
        double least;
        double zero;
    };
    constexpr int k = 18;
    const Case cases[] = {
        {k + 20, 0, [](const HorizontalDesign& d) { return d.fluidDensity; }, 0.1, 62.4},
        {k + 21, 0, [](const HorizontalDesign& d) { return d.specificHeat; }, 0.01, 1},
        {k + 23, 0, [](const HorizontalDesign& d) { return d.thermalConductivity; }, 0.01, 0.75},
        {k + 24, 0, [](const HorizontalDesign& d) { return d.thermalDiffusivity; }, 0.01, 0.62},
        // trench separation and depth (0.1 ft or m), width (0.1 in or 1 cm): 0 where both show 0
        {k + 35, 0, [](const HorizontalDesign& d) { return d.trenchLayout[0]; }, 0.05, 15},
        {k + 35, 1, [](const HorizontalDesign& d) { return d.trenchLayout[1]; }, 0.05, 6},
        {k + 35, 2, [](const HorizontalDesign& d) { return d.trenchLayout[2]; }, 0.05, 8},
        // boxes of one place: an inlet, the flow, the ground, the years; the air temperature
        // swing (0.1 deg C); the extreme day, a whole day
        {k + 1, 0, [](const HorizontalDesign& d) { return d.inletTemp[0]; }, 0.05, 32},
        {k + 16, 0, [](const HorizontalDesign& d) { return d.flowRate; }, 0.05, 3},
        {k + 22, 0, [](const HorizontalDesign& d) { return d.groundTemp; }, 0.05, 32},
        {k + 39, 0, [](const HorizontalDesign& d) { return d.numberOfYears; }, 0.05, 10},
        {k + 25, 0, [](const HorizontalDesign& d) { return d.airTempSwing; }, 0.05, 0},
        {k + 26, 0, [](const HorizontalDesign& d) { return d.extremeDay[0]; }, 0.5, 225},
        // the antifreeze share, the inner pipe diameter (the table's) and the pipe resistance
        {k + 17, 0, [](const HorizontalDesign& d) { return d.percentAntifreeze; }, 0.01, 0},
        {k + 5, 1, [](const HorizontalDesign& d) { return d.pipeDiameter[1]; }, 0.01,
         sound.design.pipeDiameter[1]},
        {k + 31, 0, [](const HorizontalDesign& d) { return d.pipeResistance; }, 0.0005, 0},
    };
    const auto path = FilePath("Least.zav");
    for (const Case& c : cases) {
        const std::pair<double, double> valuesKept[] = {{1e-308, c.zero},
                                                        {c.least * 0.99, c.zero},
                                                        {c.least * 0.5, c.zero},
                                                        {c.least, c.least}};
        for (const auto& [value, kept] : valuesKept) {
            SCOPED_TRACE("line " + std::to_string(c.line) + " item " + std::to_string(c.item) +
                         " holds " + std::to_string(value));
            WriteHorizontalDesignFile(path, sound);
            const std::string text = runtime::ListItemText(value);
            EditLines(path, [&](auto& lines) {
                std::vector<std::string> items = Items(lines[c.line - 1]);
                items[c.item] = text;
                lines[c.line - 1] = Joined(items);
            });
            const HorizontalDesignFile read = ReadHorizontalDesignFile(path);
            EXPECT_DOUBLE_EQ(c.kept(read.design), kept);
            if (DepthForCover(read.design)) continue;  // the window names the depth it needs
            CheckedSizing run(read.design);
            try {
                run.Calculate();
            } catch (const runtime::RunTimeError& error) {
                EXPECT_NE(error.description(), runtime::StandardDescription(error.number()));
            }
        }
    }
}

// The pipe count a file holds becomes the one the pipe up-down can show: whole columns from
// one layer up to its stop at 24, and one pipe for a coil.
TEST(HorizontalFileValues, APipeCountIsHeldToWhatThePipeUpDownShows) {
    struct Case {
        const char* configuration;
        const char* pipes;
        int16_t kept;
        bool replaced;
    };
    constexpr int k = 18;
    const Case cases[] = {
        {"0", "30", 24, true},
        {"0", "24", 24, false},
        {"0", "25", 24, true},
        {"2", "30", 24, true},
        {"2", "7", 9, true},
        {"1", "0", 2, true},
        {"0", "-3", 1, true},
        {"3", "30", 1, true},
        {"4", "1", 1, false},
    };
    const auto path = FilePath("Pipes.zav");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("configuration ") + c.configuration + ", " + c.pipes + " pipes");
        HorizontalDesignFile start = SoundFile();
        // Coils take the small pipe, so that the count is the only value replaced.
        start.design.pipeSizeIndex = 0;
        start.design.pipeDiameter = borehole::PipeDimensions()[start.design.pipeTypeIndex][0];
        start.design.pipeResistance = OnePipeResistance(start.design);
        WriteHorizontalDesignFile(path, start);
        EditLines(path, [&c](auto& lines) {
            lines[k + 32 - 1] = c.configuration;
            lines[k + 33 - 1] = c.pipes;
        });
        const HorizontalDesignFile read = ReadHorizontalDesignFile(path);
        EXPECT_EQ(read.design.pipesPerTrench, c.kept);
        EXPECT_EQ(read.replaced, c.replaced);
    }
}

// A line no item can be made of stops the reading, naming the file, the line and what it holds.
TEST(HorizontalFileValues, ALineNoItemCanBeMadeOfIsNamed) {
    constexpr int k = 18;
    struct Case {
        int line;
        const char* text;
        std::string takes = {};
    };
    const auto path = FilePath("Unread.zav");
    // A whole-number item names what it takes as well.
    const std::string sixteenBits = "; it takes a whole number from -32768 to 32767";
    for (const Case& c : {Case{k + 20, "1e999"}, Case{k + 2, "95,1e999"},
                         Case{k + 34, "1e308", sixteenBits}, Case{k + 32, "40000", sixteenBits},
                         Case{k + 40, "1e999,100,0"}}) {
        SCOPED_TRACE(c.line);
        WriteHorizontalDesignFile(path, SoundFile());
        EditLines(path, [&c](auto& lines) { lines[c.line - 1] = c.text; });
        try {
            ReadHorizontalDesignFile(path);
            ADD_FAILURE();
        } catch (const runtime::RunTimeError& error) {
            EXPECT_EQ(error.warningText(), "The file \"Unread.zav\" cannot be read: line " +
                                               std::to_string(c.line) + " holds \"" + c.text +
                                               "\"" + c.takes + ". - 380");
        }
    }
}

TEST(HorizontalFileValues, ACommentCountOffTheCommentLinesStopsTheReading) {
    const auto path = FilePath("Above.zav");
    HorizontalDesignFile file = SoundFile();
    file.information.comments = "a\r\nb";
    design_tests::ExpectCommentCountsOffTheLinesRefused(
        path, [&] { WriteHorizontalDesignFile(path, file); },
        [&] {
            ReadHorizontalDesignFile(path);
            return false;
        },
        runtime::kInputPastEndOfFile);
}

TEST(HorizontalFileValues, EachCountIsReadByTheLayoutItsLinesHold) {
    const auto path = FilePath("Counted.zav");
    HorizontalDesignFile file = SoundFile();
    design_tests::ExpectEveryCountReadByTheLinesItFits(
        path,
        [&](const std::string& comments) {
            file.information.comments = comments;
            WriteHorizontalDesignFile(path, file);
        },
        89, 3, [&] {
            const HorizontalDesignFile read = ReadHorizontalDesignFile(path);
            return design_tests::CountedRead{read.information.comments, read.saved};
        });
}

// A new design's file, nothing linked, cut within its kept block: told as cut short.
TEST(HorizontalFileValues, AFileCutInItsKeptBlockIsToldAsCutShort) {
    const auto path = FilePath("Cut.zav");
    HorizontalDesignFile file;
    file.information = NewProjectInformation();
    design_tests::ExpectEveryCutInTheKeptBlockToldAsCutShort(
        path, [&] { WriteHorizontalDesignFile(path, file); },
        [&]() -> std::optional<runtime::RunTimeError> {
            ReadHorizontalDesignFile(path);
            return std::nullopt;
        },
        13, 3);
}

}  // namespace
}  // namespace horizontal
