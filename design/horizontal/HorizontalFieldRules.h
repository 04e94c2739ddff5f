// The rules of the horizontal window's boxes, kept beside the design so that the boxes'
// handlers and the readers of the design and defaults files apply the same ones: a file can
// hand the sizing no value that a box would have refused. English units, as the design holds
// them (deg F, ft, in, gpm per ton, kW, %). The extra power page's and the antifreeze share's
// rules are those of every design kind (design/DesignFieldRules.h).
//
// Most boxes have a fixed rule (below). A few take a value that depends on other inputs: the
// pipes per trench come in whole columns, the loop pitch is held to what the coil model takes,
// the pipe size to what the pipe type and configuration allow, the pipe diameters go back to
// the pipe table's and the pipe resistance is computed afresh; ApplyFieldRules does those after
// the fixed ones.
#pragma once

#include <array>
#include <vector>

#include "design/DesignFieldRules.h"
#include "design/DesignFileLines.h"
#include "design/horizontal/HorizontalDesign.h"
#include "runtime/FieldRule.h"
#include "runtime/LeastValues.h"

namespace horizontal::rules {

using runtime::FieldRule;
namespace least = runtime::least;

// Fluid page: as every design window's.
using design_rules::kFlowRate;
using design_rules::kFluidDensity;
using design_rules::kInletTemp;
using design_rules::kSpecificHeat;

// Soil page.
inline constexpr FieldRule kGroundTemp =
    FieldRule{0, 212, 62, 32}.Least(least::kTemperature).ShownTo(1);
inline constexpr FieldRule kConductivity =
    FieldRule{0, 1000, 0.75, 0.75}.Least(least::kConductivity);  // Btu/(h ft F)
inline constexpr FieldRule kDiffusivity =
    FieldRule{0, 1000, 0.62, 0.62}.Least(least::kDiffusivity);  // ft2/day
// A temperature difference, deg F; 5/9 deg C each.
inline constexpr FieldRule kAirTempSwing =
    FieldRule{0, 212, 22}.Least(least::kTemperature).ShownTo(1, 1, 5.0 / 9);
inline constexpr FieldRule kExtremeDay[2]{
    FieldRule{0, 365, 225, 225}.Least(least::kTime).ShownTo(0),
    FieldRule{0, 365, 34, 34}.Least(least::kTime).ShownTo(0)};

// Pipe page: a diameter of 0 or outside its rule takes the pipe table's diameter of the chosen
// type and size, as does an inner diameter above the outer one; a resistance outside its rule
// is computed for the diameters.
using design_rules::kPipeDiameter;
using design_rules::kResistance;

// Configuration page: trench separation ft, depth ft, width in; the pipe spacings Y and X in.
// Feet show to 0.1 ft or 0.1 m, inches to 0.1 in or 1 cm.
inline constexpr double kCentimetresShownPerInch = design_units::kMillimetresPerInch / 10;
inline constexpr FieldRule kTrenchLayout[3]{
    FieldRule{0, 1000, 15, 15}.Least(least::kLength).ShownTo(1, 1, design_units::kMetresPerFoot),
    FieldRule{0, 1000, 6, 6}.Least(least::kLength).ShownTo(1, 1, design_units::kMetresPerFoot),
    FieldRule{0, 1000, 8, 8}.Least(least::kLength).ShownTo(1, 0, kCentimetresShownPerInch)};
inline constexpr FieldRule kTrenchCount{1, 1000, 1, {}, true};
inline constexpr FieldRule kPipeSeparation =
    FieldRule{0, 1000, 12, 12}.Least(least::kLength).ShownTo(1, 0, kCentimetresShownPerInch);
// in; then held to 10-56
inline constexpr FieldRule kSlinkyPitch =
    FieldRule{0, 100, 18, 20}.Least(least::kLength).ShownTo(1, 0, kCentimetresShownPerInch);
inline constexpr FieldRule kLoopDiameter =
    FieldRule{0, 100, 36}.Least(least::kLength).ShownTo(1, 0, kCentimetresShownPerInch);  // in
inline constexpr FieldRule kPredictionTime =
    FieldRule{0, 100, 10, 10}.Least(least::kTime).ShownTo(1);  // years

// A result that a results box shows: no wider than ten digits before the point.
inline constexpr FieldRule kResult{-1e9, 1e9, 0};

// Applies every box's rule to a design read from a file, the fixed rules first, then those
// that depend on other inputs. The stored results are held to what a results box can show;
// values the design carries without a box only to finite ones. True when a value changed.
bool ApplyFieldRules(HorizontalDesign& design);

// The fields of `design` that a file fills and the rules of their boxes, for naming the lines
// those rules replaced.
std::vector<FieldOfRule> FieldsOfRules(HorizontalDesign& design);

// After a sizing: raises overflow (6) unless every result it stored in `design`, and the
// installed capacity per mode (kBtu/h) beside them, lies within the rule of the box that
// shows it; the message names the first result that does not.
void RaiseUnlessShowable(const HorizontalDesign& design,
                         const std::array<double, 2>& totalCapacity);

}  // namespace horizontal::rules
