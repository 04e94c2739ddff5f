// The rules of the borehole window's boxes, kept beside the design so that the boxes' handlers
// and the readers of the design and defaults files apply the same ones: a file can hand the
// sizing no value that a box would have refused. English units, as the design holds them.
//
// Most boxes have a fixed rule (below). A few take a value that depends on other inputs: the
// pipe diameters go back to the pipe table's, the borehole diameter takes the width of the
// pipe bundle that does not fit, and the pipe and borehole resistances are computed afresh;
// ApplyFieldRules does those after the fixed ones.
#pragma once

#include <vector>

#include "design/DesignFieldRules.h"
#include "design/DesignFileLines.h"
#include "design/borehole/BoreholeDesign.h"
#include "design/borehole/BoreholeUnits.h"
#include "runtime/FieldRule.h"
#include "runtime/LeastValues.h"

namespace borehole::rules {

using runtime::FieldRule;
namespace least = runtime::least;

// Fluid page: as every design window's.
using design_rules::kFlowRate;
using design_rules::kFluidDensity;
using design_rules::kInletTemp;
using design_rules::kSpecificHeat;
inline constexpr FieldRule kFluidType{0, 7, 0, {}, true};

// Soil page.
inline constexpr FieldRule kGroundTemp =
    FieldRule{0, 212, 62, 32}.Least(least::kTemperature).ShownTo(1);  // deg F
inline constexpr FieldRule kThermalConductivity =
    FieldRule{0, 1000, 1.3, 1.3}.Least(least::kConductivity);  // Btu/(h ft F)
inline constexpr FieldRule kThermalDiffusivity =
    FieldRule{0, 1000, 0.75, 0.75}.Least(least::kDiffusivity);  // ft2/day
inline constexpr FieldRule kNumberOfYears =
    FieldRule{0, 1000, 10, 10}.Least(least::kTime).ShownTo(1);
inline constexpr FieldRule kDiffusionLimit =
    FieldRule{0, 1000, 30, 30}.Least(least::kLength).ShownTo(1, 1, units::kMetresPerFoot);  // ft
inline constexpr FieldRule kSoilType{0, 9, 3, {}, true};

// Pipe page: the list indexes, then the boxes. A diameter outside its rule goes back to the
// pipe table's; a pipe resistance outside its rule, and a borehole resistance of 0 or outside
// it, is computed.
inline constexpr FieldRule kPipeSize{0, 3, 3, {}, true};
inline constexpr FieldRule kPipeType{0, 5, 1, {}, true};
inline constexpr FieldRule kFlowType{0, 2, 0, {}, true};
inline constexpr FieldRule kPipePlacement{0, 2, 1, {}, true};
inline constexpr FieldRule kPipeConfiguration{0, 1, 0, {}, true};
using design_rules::kPipeDiameter;
using design_rules::kResistance;
inline constexpr double kMostBoreholeDiameter = 10;      // in; a wider one takes the next
inline constexpr double kWideBoreholeDiameter = 5;       // in
inline constexpr FieldRule kBoreholeDiameter =
    FieldRule{0, kMostBoreholeDiameter, kWideBoreholeDiameter}.ShownTo(2);  // in
inline constexpr FieldRule kGroutConductivity =
    FieldRule{0, 10, 0.85, 0.85}.Least(least::kConductivity);  // Btu/(h ft F)

// Arrangement page. A field has whole rows, and no more boreholes than a 16-bit count holds.
inline constexpr double kMostBoreholes = 32767;
inline constexpr FieldRule kPatternRows{1, kMostBoreholes, 1, {}, true};
inline constexpr FieldRule kBoreSeparation =
    FieldRule{0, 100, 20, 20}.Least(least::kLength).ShownTo(1, 1, units::kMetresPerFoot);  // ft
inline constexpr FieldRule kBoresPerParallelLoop{1, 3, 1, {}, true};
// ft per borehole; the page's box shows a decimal, the summary panel's none.
inline constexpr FieldRule kFixedLength =
    FieldRule{0, 10000, 300, 300}.Least(least::kLength).ShownTo(1, 1, units::kMetresPerFoot);

// Results page: the load-balance sliders and the Peak boxes.
inline constexpr FieldRule kHybridPercent = FieldRule{0, 100, 0}.Least(least::kPercent);
inline constexpr FieldRule kPeakOnly{0, 1, 0, {}, true};

// A result that a results box shows: no wider than ten digits before the point.
inline constexpr FieldRule kResult{-1e9, 1e9, 0};
// A fluid temperature or a temperature difference, deg F.
inline constexpr FieldRule kResultTemperature{-1000, 1000, 0};

// What a file reader's rules replaced: an input (the design then differs from its file and
// its stored results no longer follow from it) or a stored result that no sizing gives.
struct Replaced {
    bool inputs = false;
    bool results = false;
    bool any() const { return inputs || results; }
};

// Applies every box's rule to a design read from a file, the fixed rules first, then those
// that depend on other inputs, and counts the boreholes of a field without a grid file from
// its rows. The stored results are held to what a results box can show; a time or a count
// the design carries without a box only to finite values.
Replaced ApplyFieldRules(BoreholeDesign& design);

// The fields of `design` that a file fills and the rules of their boxes, for naming the lines
// those rules replaced.
std::vector<FieldOfRule> FieldsOfRules(BoreholeDesign& design);

// After a sizing: raises overflow (6) unless every result it stored in `design`, and the
// installed capacity per mode (kBtu/h) beside them, lies within the rule of the box that
// shows it; the message names the first result that does not. An input within its box's rule
// can still take a sizing past any number a box can show.
void RaiseUnlessShowable(const BoreholeDesign& design, const std::array<double, 2>& totalCapacity);

}  // namespace borehole::rules
