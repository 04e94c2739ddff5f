// Inlet temperatures the trench cannot deliver: the ground at the pipes' 6 ft is 71.6 F on the
// cooling design day and 53.4 F on the heating one; and trenches packed too tightly to be sized.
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
         "trenches 0.01 ft apart",
         nullptr,
         {"71.6 °F"},
         {{"PASeparationText(6)", "4"}, {"PASeparationText(0)", "0.01"}},
         11703,
         true,
         "20"},
    };
    expectSizedOrRefused(cases, "CATrenchLengthLabel");
}

}  // namespace
}  // namespace horizontal_tests
