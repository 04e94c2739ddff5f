// Inlet temperatures the borehole field cannot deliver, with the ground at 62 F, and a field
// packed too tightly to be sized.
#include "design/borehole/tests/BoreholeWindowFixture.h"
#include "design/tests/OfficeZoneLoads.h"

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
         "bores 0.01 ft apart",
         nullptr,
         {"62.0 °F"},
         {{"PASeparationText(0)", "0.01"}},
         11702,
         true,
         "20"},
    };
    expectSizedOrRefused(cases, "CABoreholeLengthLabel");
}

}  // namespace
}  // namespace borehole_tests
