// The rules of the surface-water window's boxes, in one table that the boxes' handlers and the
// design and defaults file readers share: a value read from a file meets the rule of the box
// that shows it, so that no file hands a sizing what the window would have refused. English
// units.
//
// A rule (runtime::FieldRule) gives a box's range, the value it stores for a number outside it
// and the value a 0 takes once the user leaves the box. Boxes whose page sets no upper bound
// (depths, lengths, head losses, header lines) take one far past any design, so that every
// sizing stays finite and every number shown stays short. The values a page derives from
// others and the pages' rules between two boxes follow below.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <variant>
#include <vector>

#include "design/DesignFieldRules.h"
#include "design/surfacewater/SurfaceWaterDesign.h"
#include "design/surfacewater/SurfaceWaterTables.h"
#include "runtime/FieldRule.h"
#include "runtime/LeastValues.h"
#include "runtime/UnitFactors.h"

namespace surfacewater {

using runtime::FieldRule;
namespace least = runtime::least;
// The extra power page and the antifreeze share follow the rules every design window shares
// (design/DesignFieldRules.h).

// Fluid page. Inlet temperatures per mode; a 0 left in a temperature box is freezing, 32 deg F.
inline constexpr std::array<FieldRule, 2> kInletTempRules{
    {FieldRule{0, 212, 85, 32}.Least(least::kTemperature).ShownTo(1),
     FieldRule{0, 212, 55, 32}.Least(least::kTemperature).ShownTo(1)}};
inline constexpr FieldRule kFlowRateRule =
    FieldRule{0, 212, 3, 3}.Least(least::kFlowRate).ShownTo(1);  // gpm per ton
inline constexpr FieldRule kMinFlowRule =
    FieldRule{0, 212, 3, 3}.Least(least::kFlowRate).ShownTo(1);  // gpm, one circuit
inline constexpr FieldRule kSpecificHeatRule =
    FieldRule{0, 10000, 1, 1}.Least(least::kSpecificHeat);  // Btu/(lb F)
inline constexpr FieldRule kFluidDensityRule =
    FieldRule{0, 10000, 62.4, 62.4}.Least(least::kDensity);  // lb/ft3
// The fluid list's fluids 0-6 and 7, a name of the user's own; an index the list cannot show
// is taken as such a name.
inline constexpr FieldRule kFluidTypeRule{0, 7, 7, {}, true};
inline constexpr FieldRule kFreezePointRule{15, 32, 32};  // deg F, the freezing-point list's span
// The heat pumps' rating conditions the loads window sets: entering load air and water, deg F.
inline constexpr std::array<FieldRule, 2> kLoadAirTempRules{
    {FieldRule{0, 212, 67}.Least(least::kTemperature),
     FieldRule{0, 212, 70}.Least(least::kTemperature)}};
inline constexpr std::array<FieldRule, 2> kLoadWaterTempRules{
    {FieldRule{0, 212, 55}.Least(least::kTemperature),
     FieldRule{0, 212, 100}.Least(least::kTemperature)}};

// Soil page.
inline constexpr FieldRule kGroundTempRule =
    FieldRule{0, 212, 62, 32}.Least(least::kTemperature).ShownTo(1);  // deg F
inline constexpr FieldRule kHeaderDepthRule =
    FieldRule{0, 1000, 0}.Least(least::kLength).ShownTo(1, 2, runtime::kMetresPerFoot);  // ft
inline constexpr FieldRule kAirTempSwingRule =
    FieldRule{0, 212, 22}.Least(least::kTemperature).ShownTo(1, 1, 5.0 / 9);  // deg F
// Warmest and coldest day of the year.
inline constexpr std::array<FieldRule, 2> kExtremeDayRules{
    {{0, 365, 225, 225, true}, {0, 365, 34, 34, true}}};
// The soil list's rows; a file's soil type outside them is none of the list, and the design
// then keeps a diffusivity of its own.
inline constexpr int16_t kNoSoilType = -1;
inline constexpr FieldRule kSoilTypeRule{kNoSoilType, 2, kNoSoilType, {}, true};
inline constexpr FieldRule kSoilDiffusivityRule =
    FieldRule{0, 1000, 0.6}.Least(least::kDiffusivity);  // ft2/day

// Piping page.
inline constexpr FieldRule kLoopStyleRule{0, 1, 0, {}, true};     // coil, slinky
inline constexpr FieldRule kLoopPipeSizeRule{0, 3, 1, {}, true};  // the circuit pipe list
inline constexpr FieldRule kHeaderPipeSizeRule{0, 7, kFallbackHeaderPipe, {}, true};
// Parallel circuits per mode: at least one, and what 16 bits hold (see SixteenBit).
inline constexpr FieldRule kParallelLoopsRule{1, 32767, 1, 1, true};
// Primary and branch header lines, whole lines: at least one primary line; less than one
// branch line is none.
inline constexpr std::array<FieldRule, 2> kHeaderLinesRules{
    {{1, 32767, 1, {}, true}, {1, 32767, 0, {}, true}}};
// ft of head per 100 ft of pipe; the metric boxes show it times the metres of a foot
inline constexpr FieldRule kHeadLossRule =
    FieldRule{0, 1000, 0}.Least(least::kLength).ShownTo(1, 2, runtime::kMetresPerFoot);
// ft: header runs, extra circuit length
inline constexpr FieldRule kLengthRule =
    FieldRule{0, 1e6, 0}.Least(least::kLength).ShownTo(1, 1, runtime::kMetresPerFoot);

// Surface water page. Water at circuit depth per season, at header depth primary summer and
// winter, then branch summer and winter.
inline constexpr std::array<FieldRule, 2> kWaterLoopTempRules{
    {FieldRule{0, 212, 46, 32}.Least(least::kTemperature).ShownTo(1),
     FieldRule{0, 212, 39.2, 32}.Least(least::kTemperature).ShownTo(1)}};
inline constexpr std::array<FieldRule, 4> kWaterHeaderTempRules{
    {FieldRule{0, 212, 70, 32}.Least(least::kTemperature).ShownTo(1),
     FieldRule{0, 212, 35, 32}.Least(least::kTemperature).ShownTo(1),
     FieldRule{0, 212, 70, 32}.Least(least::kTemperature).ShownTo(1),
     FieldRule{0, 212, 35, 32}.Least(least::kTemperature).ShownTo(1)}};
inline constexpr FieldRule kWaterBodyRule{0, 4, 1, {}, true};  // the water body list
// ft2 and ft, for reference; the area shows whole ft2 or tenths of a m2
inline constexpr double kSquareMetresPerSquareFoot =
    runtime::kMetresPerFoot * runtime::kMetresPerFoot;
inline constexpr FieldRule kSurfaceAreaRule =
    FieldRule{0, 1e12, 0}.Least(least::kLength).ShownTo(0, 1, kSquareMetresPerSquareFoot);
inline constexpr FieldRule kLoopPipeDepthRule =
    FieldRule{0, 10000, 0}.Least(least::kLength).ShownTo(1, 1, runtime::kMetresPerFoot);

// What a sizing leaves: no result of the window's inputs comes near the limit; a sizing that
// would pass it raises overflow (6), and a file's results past it are not the results of any
// sizing.
inline constexpr double kResultLimit = 1e9;
inline constexpr FieldRule kResultRule{-kResultLimit, kResultLimit, 0};
// Values a page derives from others, which the derivation replaces after reading.
inline constexpr FieldRule kDerivedRule{std::numeric_limits<double>::lowest(),
                                        std::numeric_limits<double>::max(), 0};
// The link's zone count, which the loads window's zones replace on opening.
inline constexpr FieldRule kZoneCountRule{0, 32767, 0, {}, true};

// The whole number a 16-bit box takes of a number before its rule applies: rounded half to
// even, and at most what 16 bits hold (99999 is 32767, a day of -1e308 is as far out
// of the year as -1). A fraction that rounds to 0 is a 0, which the rule's zero value then
// replaces. NaN stays NaN.
double SixteenBit(double value);
// The rule while the user types: the range and the whole numbers; a 0 stays until the box is
// left.
double WhileTyping(const FieldRule& rule, double typed);
// The rule when the box is left: a 0 takes the rule's zero value. True when it did.
bool OnLeaving(const FieldRule& rule, double& stored);

// One number of the design and defaults files and the rule of the box that shows it.
struct RuledField {
    std::variant<double*, int16_t*> value;
    const FieldRule* rule;
    bool result = false;  // a stored result: one past the rule drops them all
};
// Every number the design file holds of `design`, and its link's zone count.
std::vector<RuledField> RuledFields(SurfaceWaterDesign& design, int16_t& zoneCount);

// The soil type's diffusivity (a type outside the list keeps the design's own) and the ground
// temperatures at header depth that the soil inputs give. True when a stored value changed.
// Raises what GroundTempAtHeaderDepth raises.
bool DeriveSoilValues(SurfaceWaterDesign& design);
// The circuit pipe's diameter and the header pipes' coefficients of their list rows. True when
// one changed.
bool DerivePipeValues(SurfaceWaterDesign& design);
// The header runs the piping page clears: the branch runs when there is no branch line, and the
// branch run in soil beside a primary run in water (the primary one wins). True when one was.
// The page's rule when one of its boxes is left; the readers keep the runs they read.
bool ClearExcludedHeaderRuns(SurfaceWaterDesign& design);
// The water box's check, when the user leaves it, against the inlet temperature of its season
// (WaterTakesInlet, SurfaceWaterSizing.h). The water temperature the check leaves, 0.2 deg F
// past the inlet; none when it passes. It compares two boxes, so it is no rule of either: the
// readers keep the water temperatures they read, and Calculate refuses a mode whose inlet the
// water does not take.
std::optional<double> CheckedWaterLoopTemp(const SurfaceWaterDesign& design, int season);

}  // namespace surfacewater
