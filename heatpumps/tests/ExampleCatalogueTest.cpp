// Builds the example catalogue shipped in data/pumps with the program's own fitting and
// writers, and checks that the shipped files are exactly what they write. Run with
// KORVANE_REGENERATE_EXAMPLES=1 to rewrite the shipped files instead.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "CatalogueTestSupport.h"
#include "heatpumps/CoefficientFitting.h"
#include "heatpumps/HPEditorCatalogue.h"
#include "heatpumps/ModPumpsIO.h"
#include "heatpumps/PumpIndexFile.h"
#include "heatpumps/PumpPerformance.h"
#include "runtime/Val.h"

namespace heatpumps {
namespace {

using namespace std::chrono_literals;

// Fixed because the date is written into the index: with the current date, the series date lines
// would stop matching the shipped PumpList.zav from one day to the next.
constexpr runtime::Date kCatalogueDate{2024y, std::chrono::May, 1d};

// One row of a series table. RatedPump derives all ratings from it, so size and efficiency are the
// whole difference between two models of the same series.
struct ExampleModel {
    std::string name;
    double tons;        // nominal size, 12 kBtu/h each
    double efficiency;  // scales capacity up and power down around the series' curves
};

// manufacturer is a zero-based position in kManufacturers and, through ExampleIndex, the same
// position in mfgList. fileName has no extension; ShippedFileNames adds ".hpd" for the name on
// disk. pumpType selects the nominal flow and the load points in RatedPump.
struct ExampleSeries {
    int manufacturer;
    std::string seriesName;
    std::string fileName;
    int16_t pumpType;
    std::vector<ExampleModel> models;
};

// Series refer to these entries by position, so reordering them moves series to another
// manufacturer. The read-back test expects a count of 2.
const std::vector<PumpManufacturerInfo> kManufacturers = {
    {"Northfield Thermal", "1400 Kestrel Way", "Suite 200", "USA", "555-0142"},
    {"Aldergrove Climate", "Unit 4, Harrow Business Park", "Fernbridge", "Canada", "555-0188"},
};

// The order here is the order of series within their manufacturer and of pumps within their file,
// so moving a row changes what is written. The read-back test expects 3 series and 5 + 3 + 4 = 12
// pumps; an added row has to be carried over there, and the shipped files rewritten.
const std::vector<ExampleSeries> kExampleSeries = {
    {0,
     "NW Series",
     "NorthfieldNW",
     kWaterToAir,
     {{"NW018", 1.5, 1.00},
      {"NW024", 2, 1.02},
      {"NW030", 2.5, 1.01},
      {"NW036", 3, 1.03},
      {"NW048", 4, 0.99}}},
    {0,
     "NH Series",
     "NorthfieldNH",
     kWaterToWater,
     {{"NH036", 3, 0.96}, {"NH060", 5, 0.98}, {"NH072", 6, 0.97}}},
    {1,
     "AG Series",
     "AldergroveAG",
     kWaterToAir,
     {{"AG024", 2, 0.98}, {"AG036", 3, 1.00}, {"AG048", 4, 1.01}, {"AG060", 5, 0.99}}},
};

double Round(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// Smooth per-ton curves around the rating rows: cooling at 75, 85 and 95 F, heating at 35,
// 50 and 70 F entering source water.
double CoolingCapacity(double tons, double eff, double t) {
    // At 75 F d is 0 and the constant alone counts. For the NW018 (1.5 tons, efficiency 1.00) at
    // 85 F, d = 10 gives 1.08 - 0.042 - 0.004 = 1.034, so 1.5 * 12 * 1.034 = 18.612 kBtu/h, which
    // RatedPump rounds to 18.6.
    const double d = t - 75;
    return tons * 12 * (1.08 - 0.0042 * d - 0.00004 * d * d) * eff;
}
double CoolingPower(double tons, double eff, double t) {
    // The NW018 at 85 F draws 1.5 * (0.66 + 0.088 + 0.008) = 1.134 kW. Efficiency divides here and
    // multiplies in the capacity, so it enters the COP squared: 1.02 raises the COP by about 4
    // percent.
    const double d = t - 75;
    return tons * (0.66 + 0.0088 * d + 0.00008 * d * d) / eff;
}
double HeatingCapacity(double tons, double eff, double t) {
    // Centred on the middle heating row, where the NW018 gives 1.5 * 12 * 0.74 = 13.32 kBtu/h.
    // Below 50 F d is negative but its square still subtracts: at 35 F the factor is 0.74 - 0.2025
    // - 0.00675 = 0.53075.
    const double d = t - 50;
    return tons * 12 * (0.74 + 0.0135 * d - 0.00003 * d * d) * eff;
}
double HeatingPower(double tons, double eff, double t) {
    const double d = t - 50;
    return tons * (0.80 + 0.0045 * d + 0.00002 * d * d) / eff;
}

using Points = std::array<double, 5>;

// Parallel arrays: entry j of all three describes the same load temperature. In the tables below
// entry 2 has corrections of 1.0, which makes it the point where the ratings hold unchanged.
struct CorrectionPoints {
    Points temperature, capacity, watts;
};

// Fills entries 0 to 4 of eat (load temperature) and elf (load flow in percent of nominal) for one
// mode and leaves the other mode alone, so a complete pump needs one call for cooling and one for
// heating.
void SetLoadPoints(pump& p, int mode, const CorrectionPoints& temperature,
                   const Points& flowCapacity, const Points& flowWatts) {
    static constexpr Points kPercents{80, 90, 100, 110, 120};
    for (int j = 0; j < 5; ++j) {
        const auto s = static_cast<std::size_t>(j);
        p.eat(j).temperature(mode) = temperature.temperature[s];
        p.eat(j).capacityCorrection(mode) = temperature.capacity[s];
        p.eat(j).wattsCorrection(mode) = temperature.watts[s];
        p.elf(j).percent(mode) = kPercents[s];
        p.elf(j).capacityCorrection(mode) = flowCapacity[s];
        p.elf(j).wattsCorrection(mode) = flowWatts[s];
    }
}

// Sets the ratings and leaves the coefficients unset; they are fitted later, in
// WriteExampleCatalogue. Rows 0 to 2 of ewt hold the heating ratings and rows 3 to 5 the cooling
// ratings.
pump RatedPump(const ExampleSeries& series, const ExampleModel& model) {
    pump p;
    p.name = model.name;
    p.pumpType = series.pumpType;
    const double tons = model.tons;
    const double eff = model.efficiency;
    const bool air = series.pumpType == kWaterToAir;
    // A water-to-air pump of 1.5 tons gets 600, a water-to-water pump of 3 tons gets 9.0. The
    // read-back test passes this value as the load flow, which puts the model at 100 percent.
    p.nominalFlow = air ? Round(400 * tons, 0) : Round(3 * tons, 1);

    // The editor keeps the one pair of rating flows in row 3.
    p.ewt(3).flowRate(0).flowRate = Round(2.25 * tons * 2, 0) / 2;
    // Doubling before the rounding and halving after it gives steps of 0.5. For 1.5 tons the first
    // flow is 2.25 * 1.5 * 2 = 6.75, rounded to 7 and halved to 3.5; the second is 9 / 2 = 4.5.
    p.ewt(3).flowRate(1).flowRate = Round(3 * tons * 2, 0) / 2;
    const double heatingRows[3] = {35, 50, 70};
    const double coolingRows[3] = {75, 85, 95};
    for (int j = 0; j < 3; ++j) {
        ewt& heating = p.ewt(j);
        heating.temperature = heatingRows[j];
        const double qh = HeatingCapacity(tons, eff, heating.temperature);
        const double ph = HeatingPower(tons, eff, heating.temperature);
        // Power comes first, then capacity. Both are plain numbers, so a swap would compile and
        // show up only in the fitted results.
        heating.flowRate(0).HeatMode(kHeating) = {Round(ph, 2), Round(qh, 1)};
        heating.flowRate(1).HeatMode(kHeating) = {Round(ph * 1.01, 2), Round(qh * 1.03, 1)};

        ewt& cooling = p.ewt(3 + j);
        cooling.temperature = coolingRows[j];
        const double qc = CoolingCapacity(tons, eff, cooling.temperature);
        const double pc = CoolingPower(tons, eff, cooling.temperature);
        cooling.flowRate(0).HeatMode(kCooling) = {Round(pc, 2), Round(qc, 1)};
        // The higher source flow helps cooling twice, with less power and more capacity, whereas
        // in heating the power rises slightly too. The factors apply to the unrounded values, so
        // each rating is rounded once.
        cooling.flowRate(1).HeatMode(kCooling) = {Round(pc * 0.965, 2), Round(qc * 1.025, 1)};
    }

    if (air) {
        // The middle point is 67 F in cooling and 70 F in heating; the water-to-water pumps below
        // use 55 F and 110 F instead.
        SetLoadPoints(p, kCooling,
                      {{61, 64, 67, 70, 73},
                       {0.934, 0.967, 1.0, 1.032, 1.063},
                       {0.978, 0.989, 1.0, 1.012, 1.025}},
                      {0.962, 0.982, 1.0, 1.015, 1.028}, {0.985, 0.993, 1.0, 1.007, 1.013});
        SetLoadPoints(p, kHeating,
                      {{60, 65, 70, 75, 80},
                       {1.022, 1.011, 1.0, 0.989, 0.977},
                       {0.93, 0.964, 1.0, 1.037, 1.076}},
                      {0.975, 0.988, 1.0, 1.009, 1.017}, {1.045, 1.021, 1.0, 0.983, 0.968});
    } else {
        SetLoadPoints(p, kCooling,
                      {{50, 53, 55, 57, 60},
                       {0.94, 0.976, 1.0, 1.024, 1.061},
                       {0.985, 0.994, 1.0, 1.006, 1.016}},
                      {0.975, 0.988, 1.0, 1.008, 1.015}, {1.01, 1.005, 1.0, 0.997, 0.995});
        SetLoadPoints(p, kHeating,
                      {{90, 100, 110, 115, 120},
                       {1.035, 1.017, 1.0, 0.991, 0.982},
                       {0.82, 0.91, 1.0, 1.047, 1.095}},
                      {0.985, 0.993, 1.0, 1.006, 1.011}, {1.035, 1.016, 1.0, 0.987, 0.976});
    }
    return p;
}

// The catalogue index the editor would hold after the three series were added.
HPEditorState ExampleIndex() {
    HPEditorState editor;
    editor.mfgCount = static_cast<double>(kManufacturers.size());
    // One slot more than there are manufacturers: the last one stays empty, as it does in a list
    // filled by the readers.
    editor.mfgList.resize(kManufacturers.size() + 1);
    for (std::size_t m = 0; m < kManufacturers.size(); ++m) {
        editor.mfgList[m].mfgInfo = kManufacturers[m];
    }
    for (const ExampleSeries& series : kExampleSeries) {
        PumpList& entry = editor.mfgList[static_cast<std::size_t>(series.manufacturer)];
        // seriesCount is the next free slot as well as the count, so the increment appends. After
        // the loop the two manufacturers hold 2 and 1 series.
        entry.seriesInfo(entry.seriesCount++) = {series.seriesName, series.fileName,
                                                 kCatalogueDate};
        ++editor.totalSeriesCount;
    }
    return editor;
}

// Opens each series in the editor, rates and fits every pump as the editor's commands do,
// and writes the series files and the index into the program folder.
void WriteExampleCatalogue() {
    HPEditorState editor = ExampleIndex();
    ASSERT_EQ(WritePumpList(editor), std::nullopt);
    for (const ExampleSeries& series : kExampleSeries) {
        editor.currentMfgIndex = static_cast<int16_t>(series.manufacturer);
        const PumpList& entry = editor.mfgList[static_cast<std::size_t>(series.manufacturer)];
        // The search needs currentMfgIndex, set just above, and its key is the series name
        // followed by one space. The result is dereferenced, so the series has to be in the index
        // from ExampleIndex already; the assertion below confirms by file name that the right one
        // was found.
        editor.currentSeriesIndex =
            *FindSeries(editor, editor.currentMfgIndex, series.seriesName + " ");
        ASSERT_EQ(entry.seriesInfo(editor.currentSeriesIndex).FileName, series.fileName);
        editor.editorPumps.clear();
        // The name list and editorPumps run in parallel, so both are emptied before the next
        // series is filled in.
        editor.PumpNamesList = {};
        for (const ExampleModel& model : series.models) {
            editor.editorPumps.push_back(RatedPump(series, model));
            editor.PumpNamesList.items.push_back(model.name);
        }
        for (int16_t i = 0; i < static_cast<int16_t>(series.models.size()); ++i) {
            // The commands receive no pump, so the selection has to be set before they are called.
            // Both run for each mode, 0 for cooling and 1 for heating, before the series file is
            // written, so that the file holds the fitted coefficients.
            editor.PumpNamesList.ListIndex = i;
            for (int16_t index = 0; index <= 1; ++index) {
                EXPECT_TRUE(CalculateCoefficientsCommandClick(editor, index, false).empty());
                EXPECT_TRUE(CoefficientsCalculateCommandClick(editor, index, false).empty());
            }
        }
        ASSERT_EQ(WritePumpSeriesFile(editor, series.fileName), std::nullopt);
    }
}

std::vector<std::string> ShippedFileNames() {
    std::vector<std::string> names = {"PumpList.zav"};
    for (const ExampleSeries& series : kExampleSeries) names.push_back(series.fileName + ".hpd");
    return names;
}

// Number lines may differ in the last bits between builds; everything else must match.
bool SameLine(const std::string& written, const std::string& shipped) {
    if (written == shipped) return true;
    const double a = runtime::Val(written);
    const double b = runtime::Val(shipped);
    const bool numbers = written.find_first_not_of("0123456789.-+e") == std::string::npos &&
                         shipped.find_first_not_of("0123456789.-+e") == std::string::npos;
    // The tolerance is absolute up to a magnitude of 1 and relative above it: 1200 may differ by
    // 1.2e-6. A line with any other character, such as NW018 or a date between # marks, has to be
    // identical.
    return numbers && std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a));
}

const std::filesystem::path kShippedFolder =
    std::filesystem::path(KORVANE_SOURCE_DIR) / "data" / "pumps";

class ExampleCatalogueTest : public tests::PumpsFolderTest {};

TEST_F(ExampleCatalogueTest, TheShippedCatalogueIsWhatTheProgramWrites) {
    WriteExampleCatalogue();
    // The variable counts as set whatever its value, even 0. The comparison below still runs after
    // the copying and then checks the new copies against their source.
    if (std::getenv("KORVANE_REGENERATE_EXAMPLES") != nullptr) {
        std::filesystem::create_directories(kShippedFolder);
        for (const std::string& name : ShippedFileNames()) {
            std::filesystem::copy_file(tests::PumpsFolder() / name, kShippedFolder / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    for (const std::string& name : ShippedFileNames()) {
        const std::vector<std::string> written = tests::ReadLines(tests::PumpsFolder() / name);
        const std::vector<std::string> shipped = tests::ReadLines(kShippedFolder / name);
        // Checked before the loop, which uses one index for both files.
        ASSERT_EQ(written.size(), shipped.size())
            << name << ": rewrite data/pumps with KORVANE_REGENERATE_EXAMPLES=1";
        for (std::size_t line = 0; line < written.size(); ++line) {
            ASSERT_TRUE(SameLine(written[line], shipped[line]))
                << name << ":" << line + 1 << " '" << written[line] << "' vs '" << shipped[line]
                << "'";
        }
    }
}

TEST_F(ExampleCatalogueTest, EveryPumpReadsBackAndMatchesItsRatings) {
    WriteExampleCatalogue();
    LoadsPumpIndex index;
    ASSERT_EQ(ModPumpsIO::ReadPumpListFile(index), std::nullopt);
    EXPECT_EQ(index.zavMfgCount, 2);
    EXPECT_EQ(index.zavTotalSeriesCount, 3);

    int pumps = 0;
    for (const ExampleSeries& series : kExampleSeries) {
        // A new object for each series, so each file is loaded into row 1 and read back from
        // there.
        LoadsPumpRows rows;
        ASSERT_EQ(ModPumpsIO::ReadPumpSeriesFile(series.fileName, 1, rows), std::nullopt);
        ASSERT_EQ(rows.Size(1), static_cast<int16_t>(series.models.size()));
        for (int i = 0; i < rows.Size(1); ++i) {
            const pump& p = rows.PumpList(1, i);
            ++pumps;
            // RatedPump sets no manufacturer, so this record must have been filled in between
            // building the pump and reading it back.
            EXPECT_EQ(p.mfgInfo, kManufacturers[static_cast<std::size_t>(series.manufacturer)]);
            // At the middle rating rows, the rating flow and the middle load point the model
            // gives the rated values back.
            for (int mode = 0; mode <= 1; ++mode) {
                // Row 4 is 85 F cooling and row 1 is 50 F heating. The fit need not pass exactly
                // through the rounded ratings, hence the 2 percent allowance below.
                const ewt& row = p.ewt(mode == kCooling ? 4 : 1);
                const PumpOperatingPoint point{row.temperature, FirstRatingFlow(p),
                                               p.eat(2).temperature(mode), p.nominalFlow};
                const PumpRating rating = EvaluatePumpModel(p, mode, point);
                const HeatMode& rated = row.flowRate(0).HeatMode(mode);
                EXPECT_NEAR(rating.capacity, rated.capacity, 0.02 * rated.capacity) << p.name;
                EXPECT_NEAR(rating.power, rated.watts, 0.02 * rated.watts) << p.name;
                // 0.2931 turns kBtu/h into kW. From its ratings the NW018 reaches 18.6 * 0.2931 /
                // 1.13 = 4.82 in cooling and 13.3 * 0.2931 / 1.20 = 3.25 in heating, well inside
                // the limits.
                const double cop = rating.capacity * 0.2931 / rating.power;
                EXPECT_GT(cop, mode == kCooling ? 3.5 : 2.5) << p.name;
                EXPECT_LT(cop, mode == kCooling ? 7.0 : 4.5) << p.name;
            }
        }
    }
    EXPECT_EQ(pumps, 12);
}

}  // namespace
}  // namespace heatpumps
