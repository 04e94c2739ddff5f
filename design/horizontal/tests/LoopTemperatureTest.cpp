// Inlet temperatures the trench cannot deliver: the ground at the pipes' 6 ft is 71.6 F on the
// cooling design day and 53.4 F on the heating one; trenches packed too tightly to be sized; and
// unbalanced trenches the larger mode's length sizes.
#include "design/horizontal/tests/HorizontalWindowFixture.h"
#include "design/tests/OfficeZoneLoads.h"

namespace horizontal_tests {
namespace {

using LoopTemperatureTest = design_tests::LoopTemperatureTest<HorizontalWindowTest>;

TEST_F(LoopTemperatureTest, AnInletTheTrenchCannotDeliverIsRefusedNamingItsTemperatures) {
    const Case cases[] = {
        {1, "56", "64816.8", {}},
        {1, "57", nullptr, {"57.0 °F", "53.4 °F"}},
        {0, "60", nullptr, {"60.0 °F", "71.6 °F"}},
        // Four trenches packed so tightly that the penalty runs away in both modes.
        {0,
         "trenches 0.2 ft apart",
         nullptr,
         {"71.6 °F"},
         {{"PASeparationText(6)", "4"}, {"PASeparationText(0)", "0.2"}},
         11703,
         true,
         "20"},
    };
    expectSizedOrRefused(cases, "CATrenchLengthLabel");
}

TEST_F(LoopTemperatureTest, TheLargerModesLengthServesTheOther) {
    const auto trenches = [](const char* count, const char* separation) {
        return std::vector<std::pair<const char*, const char*>>{{"PASeparationText(6)", count},
                                                                {"PASeparationText(0)", separation}};
    };
    const Unbalanced cases[] = {
        {"4 trenches at 6 ft, cooling", {"36", "6"}, {"2000", "300"}, trenches("4", "6"), 0},
        {"6 trenches at 4 ft, cooling", {"36", "6"}, {"2000", "300"}, trenches("6", "4"), 0},
        {"4 trenches at 4 ft, heating", {"10", "36"}, {"300", "2500"}, trenches("4", "4"), 1},
        // Heating's own length swings from pass to pass: its penalty outweighs its peak load.
        {"6 trenches at 4 ft, heating", {"10", "36"}, {"300", "2500"}, trenches("6", "4"), 1},
    };
    expectSizedByTheLargerMode(cases, [](const frmHZDesign&) {});
}

}  // namespace
}  // namespace horizontal_tests
