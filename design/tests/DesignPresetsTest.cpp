/*
 * Pins the antifreeze and soil lookups to their expected rows and to what they give for keys
 * without one: the antifreeze lookup answers with an empty optional, the soil lookup throws.
 */
#include <gtest/gtest.h>

#include "design/DesignPresets.h"
#include "runtime/RunTimeError.h"

namespace design_antifreeze {
namespace {

TEST(AntifreezeTableTest, RowsByFluidAndFreezePoint) {
    struct Case {
        int16_t fluid;
        double freezePoint;
        // Falls as the freeze point rises: 15 gives 4, 30 gives 1, and 32 gives 0 with no
        // antifreeze.
        int16_t position;
        double percent, density, specificHeat;
    };
    const Case cases[] = {
        {1, 15, 4, 13.6, 61.19, 1.012},
        {1, 20, 3, 10, 56.448, 1.022},  // the table's own methanol density
        {5, 25, 2, 6.4, 65.454, 0.9195},
        {3, 30, 1, 2.5, 62.612, 1.001},
        {6, 20, 3, 11.3, 68.895, 0.835},
        {4, 32, 0, 0, 62.4, 1},
        // Calcium chloride has no rows at 25 and 30 deg F: no antifreeze.
        {6, 25, 0, 0, 62.4, 1},
        {6, 30, 0, 0, 62.4, 1},
    };
    for (const Case& c : cases) {
        const std::optional<AntifreezeRow> row = AntifreezeTableRow(c.fluid, c.freezePoint);
        // Ends the test here, before an empty optional would be dereferenced below.
        ASSERT_TRUE(row) << c.fluid << " " << c.freezePoint;
        EXPECT_EQ(row->freezeListPosition, c.position) << c.fluid << " " << c.freezePoint;
        EXPECT_EQ(row->percentAntifreeze, c.percent);
        EXPECT_EQ(row->fluidDensity, c.density);
        EXPECT_EQ(row->specificHeat, c.specificHeat);
    }
}

TEST(AntifreezeTableTest, WaterTypedFluidsAndOtherFreezePointsHaveNoRow) {
    EXPECT_FALSE(AntifreezeTableRow(kWater, 20));
    EXPECT_FALSE(AntifreezeTableRow(kTypedFluid, 20));
    // Fluid 1 has rows at 15 and 20, but 22 is neither rounded nor interpolated to them.
    EXPECT_FALSE(AntifreezeTableRow(1, 22));
}

}  // namespace
}  // namespace design_antifreeze

namespace design_soil {
namespace {

TEST(SoilPresetsTest, RowsOfTheListAndNoneBeyond) {
    EXPECT_DOUBLE_EQ(SoilPresetOf(0).conductivity, 0.2);
    // The other-soil entry is still a row with values of its own, unlike the typed soil.
    EXPECT_DOUBLE_EQ(SoilPresetOf(kOtherSoilRow).diffusivity, 0.6);
    EXPECT_DOUBLE_EQ(SoilPresetOf(8).conductivity, 2.0);
    EXPECT_DOUBLE_EQ(SoilPresetOf(8).diffusivity, 1.2);
    EXPECT_THROW(SoilPresetOf(kTypedSoil), runtime::RunTimeError);
}

}  // namespace
}  // namespace design_soil
