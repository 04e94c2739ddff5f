// The rules of the conductivity window's boxes, in the project's English units. The boxes'
// handlers and the project and defaults file readers both take them from here, so that a file
// can never hand the analysis a value that the window refuses.
//
// Values that no box shows (the stored results, the coefficients of "Other") are refused on
// reading when they lie outside kStoredValue's range: no calculation gives such a value.
#pragma once

#include "runtime/FieldRule.h"

namespace conductivity::FieldRules {

using runtime::FieldRule;

// Drilling page: ground temperature (deg F; left at 0 it is freezing), borehole length (ft),
// borehole diameter (in; above 10 in when the box is left, 5), grout conductivity
// (Btu/(h ft F)) and drilling time (hours).
inline constexpr FieldRule kGroundTemperature{0, 212, 62, 32};
inline constexpr FieldRule kBoreholeLength{0, 10000, 300, 300};
inline constexpr FieldRule kBoreholeDiameter{0, 10, 5};
inline constexpr FieldRule kGroutConductivity{0, 10, 0.85, 0.85};
inline constexpr FieldRule kDrillingTime{0, 1000, 5};
// The pipe size list's index and the pipe configuration (a count that no box changes).
inline constexpr FieldRule kPipeSizeIndex{0, 3, 1, {}, true};
inline constexpr FieldRule kPipeConfiguration{0, 32767, 0, {}, true};

// Results page: either end of the calculation interval (hours) and a quality threshold (%).
inline constexpr FieldRule kCalculationInterval{0, 1000, 12};
inline constexpr FieldRule kQualityThreshold{0, 100, 5};

// Diffusivity page: diffusivity (ft2/day), conductivity (Btu/(h ft F)), dry specific heat
// (Btu/(lb F)) and dry density (lb/ft3), each left at 0 taking its default, moisture (%).
inline constexpr FieldRule kDiffusivity{0, 1000, 0.75};
inline constexpr FieldRule kConductivity{0, 1000, 1.3};
inline constexpr FieldRule kSpecificHeat{0, 10000, 0.2, 0.2};
inline constexpr FieldRule kDryDensity{0, 10000, 165, 100};
inline constexpr FieldRule kMoisture{0, 100, 0};

// Flow page: a fit point's flow (gpm) and pressure drop (psi).
inline constexpr FieldRule kFitFlowRate{0, 1000, 0};
inline constexpr FieldRule kFitPressureDrop{0, 1000, 0};

// Stored values without a box: finite and of at most 16 digits before the point.
inline constexpr FieldRule kStoredValue{-1e15, 1e15, 0};
// The number of comment lines of a project file.
inline constexpr FieldRule kCommentLines{0, 32767, 1, {}, true};

// A box's rule while the user types: the range alone, since a 0 may be the start of an entry;
// leaving the box applies the whole rule.
inline FieldRule WhileTyping(FieldRule rule) {
    rule.zero.reset();
    return rule;
}

}  // namespace conductivity::FieldRules
