// Inlet temperatures the borehole field cannot deliver, with the ground at 62 F, a field packed
// too tightly to be sized, and unbalanced fields the larger mode's length sizes.
#include "design/borehole/tests/BoreholeWindowFixture.h"
#include "design/tests/OfficeZoneLoads.h"
#include "loads/LoadsPanel.h"
#include "platform/ProgramFolder.h"

#include <filesystem>
#include <fstream>

namespace borehole_tests {
namespace {

using LoopTemperatureTest = design_tests::LoopTemperatureTest<BoreholeWindowTest>;

TEST_F(LoopTemperatureTest, AnInletTheFieldCannotDeliverIsRefusedNamingItsTemperatures) {
    const Case cases[] = {
        {1, "61", "2016.9", {}},
        {1, "65", nullptr, {"65.0 °F", "62.0 °F"}},
        {1, "80", nullptr, {"80.0 °F", "62.0 °F"}},
        {0, "55", nullptr, {"55.0 °F", "62.0 °F"}},
        // Bores packed so tightly that the penalty runs away in both modes.
        {0,
         "bores 0.2 ft apart",
         nullptr,
         {"62.0 °F"},
         {{"PASeparationText(0)", "0.2"}},
         11702,
         true,
         "20"},
    };
    expectSizedOrRefused(cases, "CABoreholeLengthLabel");
}

TEST_F(LoopTemperatureTest, TheLargerModesLengthServesTheOtherAndTheFieldCanBeSimulated) {
    const auto grid = platform::ProgramFolder() / "Grid Files";
    std::filesystem::create_directories(grid);
    std::ofstream(grid / "six.txt") << "Metric\n0,0\n6,0\n12,0\n0,6\n6,6\n12,6\n";
    const auto gridFile = [this, grid](QWidget& w) {
        clickOn(w, "PAUseExternalFileCheck(1)");
        dialogs.fileAnswers.push_back(QString::fromStdString((grid / "six.txt").string()));
        clickOn(w, "PAGridBrowseCommand(0)");
    };
    const auto rows = [](const char* across, const char* down, const char* separation) {
        return std::vector<std::pair<const char*, const char*>>{{"PAPatternRowsText(0)", across},
                                                                {"PAPatternRowsText(1)", down},
                                                                {"PASeparationText(0)", separation}};
    };
    const Unbalanced cases[] = {
        // Cooling all summer: the heating takes a warmer ground.
        {"3 x 2 bores at 20 ft", {"36", "6"}, {"2000", "300"}, rows("3", "2", "20"), 0},
        {"4 x 4 bores at 15 ft", {"36", "12"}, {"2000", "300"}, rows("4", "4", "15"), 0},
        {"4 x 4 bores at 20 ft, 3,000 h", {"36", "6"}, {"3000", "800"}, rows("4", "4", "20"), 0},
        {"an annual load that outweighs the heating", {"36", "5"}, {"2000", "200"},
         rows("3", "3", "20"), 0},
        {"six bores of a grid file", {"36", "6"}, {"3000", "300"}, {}, 0, gridFile},
        // Heating all winter: the cooling takes a cooler ground.
        {"the design's own bores, heating", {"10", "36"}, {"300", "2500"}, {}, 1},
        {"4 x 4 bores at 15 ft, heating", {"10", "36"}, {"300", "2500"}, rows("4", "4", "15"), 1},
        {"six bores of a grid file, heating", {"10", "36"}, {"300", "2500"}, {}, 1, gridFile},
    };
    expectSizedByTheLargerMode(cases, [this](frmBHDesign& w) {
        EXPECT_TRUE(enabled(w, "CATimeDataCommand(1)"));
        // Monthly Data runs on the zone's monthly loads: its peaks and full-load hours spread
        // evenly over the year.
        Zone& zone = loads_->loadsPanel().zones.ZoneList[0];
        for (int month = 0; month < 12; ++month) {
            for (int mode = 0; mode <= 1; ++mode) {
                const double peak = w.design().results.peakLoad[mode];
                zone.setTotalLoads(month, mode, peak * zone.hours(mode) / 12);
                zone.setPeakLoads(month, mode, peak);
            }
        }
        // The zone's pump is none of the catalogue's: the run says so and goes on.
        clickOn(w, "CATimeDataCommand(0)");
        EXPECT_EQ(w.numberOfTimeSteps(), 15 * 12);
    });
}

}  // namespace
}  // namespace borehole_tests
