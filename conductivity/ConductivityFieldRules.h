// The rules of the conductivity window's boxes, in the project's English units. The boxes'
// handlers and the project and defaults file readers both take them from here, so that a file
// can never hand the analysis a value that the window refuses.
//
// Values that no box shows (the stored results, the coefficients of "Other") are refused on
// reading when they lie outside kStoredValue's range: no calculation gives such a value.
#pragma once

#include "runtime/FieldRule.h"
#include "runtime/LeastValues.h"
#include "runtime/UnitFactors.h"

namespace conductivity::FieldRules {

using runtime::FieldRule;
namespace least = runtime::least;

// Drilling page: ground temperature (deg F; left at 0 it is freezing), borehole length (ft),
// borehole diameter (in; above 10 in when the box is left, 5), grout conductivity
// (Btu/(h ft F)) and drilling time (hours).
inline constexpr FieldRule kGroundTemperature =
    FieldRule{0, 212, 62, 32}.Least(least::kTemperature).ShownTo(1);
inline constexpr FieldRule kBoreholeLength =
    FieldRule{0, 10000, 300, 300}.Least(least::kLength).ShownTo(1, 1, runtime::kMetresPerFoot);
inline constexpr FieldRule kBoreholeDiameter = FieldRule{0, 10, 5}.Least(least::kLength);
inline constexpr FieldRule kGroutConductivity =
    FieldRule{0, 10, 0.85, 0.85}.Least(least::kConductivity);
inline constexpr FieldRule kDrillingTime = FieldRule{0, 1000, 5}.Least(least::kTime).ShownTo(1);
// The pipe size list's index and the pipe configuration (a count that no box changes).
inline constexpr FieldRule kPipeSizeIndex{0, 3, 1, {}, true};
inline constexpr FieldRule kPipeConfiguration{0, 32767, 0, {}, true};

// Results page: either end of the calculation interval (hours) and a quality threshold (%).
inline constexpr FieldRule kCalculationInterval =
    FieldRule{0, 1000, 12}.Least(least::kTime).ShownTo(1);
inline constexpr FieldRule kQualityThreshold = FieldRule{0, 100, 5}.Least(least::kPercent);

// Diffusivity page: diffusivity (ft2/day), conductivity (Btu/(h ft F)), dry specific heat
// (Btu/(lb F)) and dry density (lb/ft3), each left at 0 taking its default, moisture (%).
inline constexpr FieldRule kDiffusivity = FieldRule{0, 1000, 0.75}.Least(least::kDiffusivity);
inline constexpr FieldRule kConductivity = FieldRule{0, 1000, 1.3}.Least(least::kConductivity);
inline constexpr FieldRule kSpecificHeat =
    FieldRule{0, 10000, 0.2, 0.2}.Least(least::kSpecificHeat);
inline constexpr FieldRule kDryDensity = FieldRule{0, 10000, 165, 100}.Least(least::kDensity);
inline constexpr FieldRule kMoisture = FieldRule{0, 100, 0}.Least(least::kPercent).ShownTo(1);

// Flow page: a fit point's flow (gpm) and pressure drop (psi).
inline constexpr FieldRule kFitFlowRate = FieldRule{0, 1000, 0}.Least(least::kFlowRate).ShownTo(1);
inline constexpr FieldRule kFitPressureDrop =
    FieldRule{0, 1000, 0}.Least(least::kAmount).ShownTo(2);

// Stored values without a box: finite and of at most 16 digits before the point.
inline constexpr FieldRule kStoredValue{-1e15, 1e15, 0};
// The number of comment lines of a project file.
inline constexpr FieldRule kCommentLines =
    FieldRule{0, 32767, 1, {}, true}.Named("number of comment lines");

// A box's rule while the user types: the range alone, since a 0 may be the start of an entry;
// leaving the box applies the whole rule.
inline FieldRule WhileTyping(FieldRule rule) {
    rule.zero.reset();
    return rule;
}

}  // namespace conductivity::FieldRules
