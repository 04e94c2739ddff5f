// Inlet temperatures the borehole field cannot deliver, with the ground at 62 F.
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
    };
    expectSizedOrRefused(cases, "CABoreholeLengthLabel");
}

}  // namespace
}  // namespace borehole_tests
