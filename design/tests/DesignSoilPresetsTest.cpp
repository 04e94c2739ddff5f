/*
 * Checks conductivity or diffusivity at a few rows of the soil list, and that asking for the typed
 * soil throws rather than returning a row.
 */
#include <gtest/gtest.h>

#include "design/DesignSoilPresets.h"
#include "runtime/RunTimeError.h"

namespace design_soil {
namespace {

TEST(SoilPresetsTest, RowsOfTheListAndNoneBeyond) {
    EXPECT_DOUBLE_EQ(SoilPresetOf(0).conductivity, 0.2);
    EXPECT_DOUBLE_EQ(SoilPresetOf(kOtherSoilRow).diffusivity, 0.6);
    EXPECT_DOUBLE_EQ(SoilPresetOf(8).conductivity, 2.0);
    EXPECT_DOUBLE_EQ(SoilPresetOf(8).diffusivity, 1.2);
    EXPECT_THROW(SoilPresetOf(kTypedSoil), runtime::RunTimeError);
}

}  // namespace
}  // namespace design_soil
