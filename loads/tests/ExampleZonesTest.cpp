// Builds the example zone files shipped in data/zones with pumps of the example catalogue,
// rated by the catalogue's performance model, and checks that the shipped files are exactly
// what the program's writer gives and that they read back. Run with
// KORVANE_REGENERATE_EXAMPLES=1 to rewrite the shipped files instead.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "LoadsTestSupport.h"
#include "heatpumps/ModPumpsIO.h"
#include "heatpumps/PumpPerformance.h"
#include "loads/BlockLoads.h"
#include "loads/ZoneFile.h"
#include "runtime/Val.h"

namespace {

using heatpumps::LoadsPumpRows;
using heatpumps::pump;

// Scales, rounds to the nearest whole number with halves away from zero, and scales back:
// Round(13.045, 1) gives 130.45, then 130, then 13.0.
double Round(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// Each pair is indexed by mode, cooling first and heating second. These values feed the pump
// ratings and are also written to the files, so a change here means rewriting the shipped files.
const ModLoadsIO::ZoneDesignConditions kConditions = {
    3.0, {85, 50}, "Northfield ThermalNW Series", {67, 70}, {55, 100}};

// What MakeZone needs for one zone. Pairs hold cooling, then heating.
struct ExampleZone {
    const char* title;
    std::array<double, 4> cooling;  // design-day block loads, kBtu/h, periods 0-3
    std::array<double, 4> heating;
    std::array<int, 2> hours;
    double days;
    // Given without folder or extension. RatedPump also compares it with "NorthfieldNH" to choose
    // the series name.
    const char* seriesFile;
    const char* pumpName;
    int16_t units;
};

// The catalogue pump named `name` of series file `seriesFile`, rated at the design conditions
// with 3 gpm per ton of source flow and the pump's nominal load flow.
MiniPump RatedPump(const char* seriesFile, const char* name, int16_t units) {
    LoadsPumpRows rows;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. The same holds for ADD_FAILURE below, after which an unrated pump is
    // returned.
    EXPECT_EQ(heatpumps::ModPumpsIO::ReadPumpSeriesFile(seriesFile, 0, rows), std::nullopt);
    const pump* found = nullptr;
    for (int i = 0; i < rows.Size(0); ++i) {
        // The pointer refers into `rows`, which must therefore stay alive and unchanged until the
        // rating is done. The loop does not stop at a match, so the last of several equal names
        // would win.
        if (rows.PumpList(0, i).name == name) found = &rows.PumpList(0, i);
    }
    MiniPump rated;
    if (found == nullptr) {
        ADD_FAILURE() << name << " is not in " << seriesFile;
        return rated;
    }
    const pump& p = *found;
    const bool air = p.pumpType == heatpumps::kWaterToAir;
    rated.setName(p.name);
    rated.setMfgName(p.mfgInfo.mfgName);
    // Building a std::string makes this a comparison of text; two `const char*` would compare
    // addresses.
    rated.setSeriesName(seriesFile == std::string("NorthfieldNH") ? "NH Series" : "NW Series");
    rated.setPumpType(p.pumpType);
    rated.setNumber(units);
    rated.setCustomPump(0);
    // The nominal flow is kept as a whole number here, while the load flow set for each mode below
    // keeps the catalogue's unrounded value.
    rated.setNominalFlow(static_cast<int16_t>(std::lround(p.nominalFlow)));
    const double sourceFlow = heatpumps::SecondRatingFlow(p);
    for (int mode = 0; mode <= 1; ++mode) {
        // A water-to-air pump is rated at the entering air temperature, any other type at the
        // entering water temperature.
        const double loadTemp =
            air ? kConditions.inletLoadAirTemp[mode] : kConditions.inletLoadWaterTemp[mode];
        const heatpumps::PumpRating rating = heatpumps::EvaluatePumpModel(
            p, mode, {kConditions.inletTemp[mode], sourceFlow, loadTemp, p.nominalFlow});
        rated.setCapacity(mode, Round(rating.capacity, 1));
        rated.setWatts(mode, Round(rating.power, 2));
        // 0.2931 turns kBtu/h into kW, so this is a COP. It is taken from the unrounded capacity
        // and power, so their rounding does not add up: 24 kBtu/h at 1.4 kW gives 7.0344 / 1.4,
        // stored as 5.02.
        rated.setEfficiency(mode, Round(rating.capacity * 0.2931 / rating.power, 2));
        rated.setFlowRate(mode, sourceFlow);
        rated.setPlf(mode, mode == 0 ? 0.85 : 0.9);
        rated.setElt(mode, loadTemp);
        rated.setElf(mode, p.nominalFlow);
    }
    return rated;
}

// Fills a zone that already has a pump with the rated pump and the example's loads. The second
// index of the gains is the mode, 0 for cooling and 1 for heating.
Zone MakeZone(const ExampleZone& example) {
    Zone zone = loads_tests::ZoneWithPump();
    *zone.pump() = RatedPump(example.seriesFile, example.pumpName, example.units);
    zone.setTitle(example.title);
    for (int period = 0; period < 4; ++period) {
        zone.setGains(period, 0, example.cooling[static_cast<std::size_t>(period)]);
        zone.setGains(period, 1, example.heating[static_cast<std::size_t>(period)]);
    }
    zone.setHours(0, example.hours[0]);
    zone.setHours(1, example.hours[1]);
    zone.setDays(example.days);
    for (int mode = 0; mode <= 1; ++mode) zone.setHoursAtPeak(mode, 3);
    return zone;
}

// A small office: three zones from the zone manager, loads per time of day.
std::vector<Zone> ExampleOffice() {
    const ExampleZone zones[] = {
        {"Reception and lobby",
         {18.5, 24.0, 16.0, 4.5},
         {22.0, 12.5, 14.0, 26.0},
         {1150, 980},
         5,
         "NorthfieldNW",
         "NW024",
         1},
        {"Open office, south",
         {38.0, 52.5, 41.0, 9.0},
         {34.0, 18.0, 22.5, 44.0},
         {1320, 870},
         5,
         "NorthfieldNW",
         "NW048",
         1},
        {"Server room",
         {20.5, 21.0, 21.0, 20.5},
         {0, 0, 0, 0},
         {6400, 0},
         7,
         "NorthfieldNH",
         "NH036",
         1},
    };
    // The zones go into the file in this order, and the read-back test expects three of them.
    std::vector<Zone> office;
    for (const ExampleZone& zone : zones) office.push_back(MakeZone(zone));
    return office;
}

// A house from the average block loads window: one zone with its monthly loads, the block
// loads derived from the peak months as the window derives them.
std::vector<Zone> ExampleHouse() {
    // The empty lists leave block loads and hours at zero; the loop over the modes below sets
    // them. The 7 days match the 7 passed to BlockLoadsFromPeak.
    Zone house = MakeZone({"Two-storey house", {}, {}, {0, 0}, 7, "NorthfieldNW", "NW036", 1});
    // kBtu and Btu/h, January first.
    const double coolingTotals[12] = {0, 0, 150, 900, 2600, 5200, 7400, 7100, 3900, 1100, 80, 0};
    const double coolingPeaks[12] = {0,     0,     8000,  14500, 21000, 27500,
                                     31000, 30500, 24000, 15500, 6000,  0};
    const double heatingTotals[12] = {12800, 10900, 8200, 4300, 1200, 150,
                                      0,     0,     600,  3500, 7600, 11600};
    const double heatingPeaks[12] = {38000, 36500, 31000, 24000, 15000, 6000,
                                     0,     0,     9000,  21000, 29500, 35500};
    for (int month = 0; month < 12; ++month) {
        house.setTotalLoads(month, 0, coolingTotals[month]);
        house.setPeakLoads(month, 0, coolingPeaks[month]);
        house.setTotalLoads(month, 1, heatingTotals[month]);
        house.setPeakLoads(month, 1, heatingPeaks[month]);
    }
    // July cooling and January heating: factor = total / (31 x 24 x peak / 1000).
    const struct {
        // These repeat the July and January entries of the tables above and the sums of their
        // totals (28430 and 60850), so table and copy must be changed together.
        int mode;
        double total;
        double peak;
        double yearTotal;
    } modes[] = {{0, 7400, 31000, 28430}, {1, 12800, 38000, 60850}};
    for (const auto& m : modes) {
        // Cooling: 7400 / (744 x 31) is about 0.321. Heating: 12800 / (744 x 38) is about 0.453.
        const double plf = m.total / (31 * 24 * m.peak / 1000);
        // The peak is passed in kBtu/h, the unit of the gains. Cooling puts 31 in period 1 and
        // (7400 / 31 - 4 x 31) / 20, rounded to 5.74, in the others; heating puts 38 in period 0
        // and 13.05 elsewhere.
        const auto blocks = modLoads::BlockLoadsFromPeak(m.mode, m.peak / 1000, plf, 7);
        for (int period = 0; period < 4; ++period) {
            house.setGains(period, m.mode, Round(blocks[static_cast<std::size_t>(period)], 2));
        }
        // Hours at full peak that would give the year's total: about 917 for cooling and 1601 for
        // heating. The factor 1000 brings kBtu to the Btu of the peak.
        house.setHours(m.mode, m.yearTotal * 1000 / m.peak);
    }
    return {house};
}

struct ExampleFile {
    const char* name;
    // A function rather than a ready list, because building the zones reads the catalogue, which
    // the test must install first. The read-back test also tells the examples apart by this
    // pointer.
    std::vector<Zone> (*zones)();
};

const ExampleFile kExamples[] = {
    {"Example Office.zon", ExampleOffice},
    {"Example House.zon", ExampleHouse},
};

// Lies in the source tree, so regenerating changes the shipped data itself and not a copy in the
// program folder.
const std::filesystem::path kShippedFolder =
    std::filesystem::path(KORVANE_SOURCE_DIR) / "data" / "zones";

// Number lines may differ in the last bits between builds; everything else must match.
bool SameLine(const std::string& written, const std::string& shipped) {
    if (written == shipped) return true;
    // Both lines must consist of number characters alone before the tolerance applies; a title
    // that differs in one letter is a mismatch.
    const bool numbers = written.find_first_not_of("0123456789.-+e") == std::string::npos &&
                         shipped.find_first_not_of("0123456789.-+e") == std::string::npos;
    const double a = runtime::Val(written);
    const double b = runtime::Val(shipped);
    // The tolerance is relative above 1 and absolute below: 31000 may differ by 0.000031, 0.5 by
    // 0.000000001.
    return numbers && std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a));
}

TEST(ExampleZonesTest, TheShippedZoneFilesAreWhatTheProgramWrites) {
    // Must come before example.zones() is called, since RatedPump reads the series files.
    loads_tests::InstallExampleCatalogue();
    const auto written = platform::ProgramFolder() / "examples";
    std::filesystem::create_directories(written);
    for (const ExampleFile& example : kExamples) {
        ModLoadsIO::WriteZoneFile(written / example.name, example.zones(), kConditions);
        // Only the presence of the variable counts, so a value of 0 rewrites the files too. The
        // copy is made before the comparison, which then compares the new file with its own copy.
        if (std::getenv("KORVANE_REGENERATE_EXAMPLES") != nullptr) {
            std::filesystem::create_directories(kShippedFolder);
            std::filesystem::copy_file(written / example.name, kShippedFolder / example.name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        const auto ours = loads_tests::ReadLines(written / example.name);
        const auto shipped = loads_tests::ReadLines(kShippedFolder / example.name);
        // Stops the test on a different line count, so that the loop below can index both lists by
        // the same number.
        ASSERT_EQ(ours.size(), shipped.size())
            << example.name << ": rewrite data/zones with KORVANE_REGENERATE_EXAMPLES=1";
        for (std::size_t line = 0; line < ours.size(); ++line) {
            ASSERT_TRUE(SameLine(ours[line], shipped[line]))
                << example.name << ":" << line + 1 << " '" << ours[line] << "' vs '"
                << shipped[line] << "'";
        }
    }
}

// Reads straight from the source tree, so it needs neither the program folder nor the files
// written by the test above.
TEST(ExampleZonesTest, TheShippedZoneFilesReadBack) {
    for (const ExampleFile& example : kExamples) {
        const auto read = ModLoadsIO::ReadZoneFile(kShippedFolder / example.name, "");
        EXPECT_EQ(read.version, 6.5);
        // Compares with the same constant the files were written from, so every design condition
        // has to survive the round trip through text.
        EXPECT_EQ(read.conditions, kConditions);
        EXPECT_EQ(read.zones.size(), example.zones == ExampleOffice ? 3u : 1u);
        for (const Zone& zone : read.zones) {
            // Plausible ratings: a cooling COP between 3 and 7.
            EXPECT_GT(zone.pump()->efficiency(0), 3.0) << zone.title();
            EXPECT_LT(zone.pump()->efficiency(0), 7.0) << zone.title();
        }
    }
}

}  // namespace
