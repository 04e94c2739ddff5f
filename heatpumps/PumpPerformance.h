// The performance model of a catalogue heat pump: capacity (kBtu/h) and power (kW) in one mode
// at any source entering water temperature, source flow, load temperature and load flow.
//
// value = (source curve at T) x (load-temperature factor at E) x (load-flow factor at the
// percent of nominal flow), then moved along the straight line through the two rating flows
// that the source-flow factor sets. Nothing is clamped; a result that is not finite raises
// the overflow error (6).
#pragma once

#include "heatpumps/PumpRecords.h"

namespace heatpumps {

struct PumpOperatingPoint {
    double sourceEWT = 0;   // T, deg F
    double sourceFlow = 0;  // F, gpm
    double loadTemp = 0;    // E, deg F: entering air (wet bulb cooling, dry bulb heating) or water
    double loadFlow = 0;    // L, in the unit of nominalFlow; 0 skips the load-flow factor
};

struct PumpRating {
    double capacity = 0;  // kBtu/h
    double power = 0;     // kW
};

PumpRating EvaluatePumpModel(const pump& p, int mode, const PumpOperatingPoint& point);

// The lowest and highest source entering water temperatures (deg F) of a mode's catalogue rating
// rows (rows 0-2 heating, 3-5 cooling): the model's curves are fitted there and nowhere else.
struct EnteringRange {
    double lowest = 0;
    double highest = 0;
};
EnteringRange RatedEnteringRange(const pump& p, int mode);

// The pump's two rating flows, FR1 and FR2 (gpm): flow points 0 and 1 of rating row 3, which
// serve both modes.
double FirstRatingFlow(const pump& p);
double SecondRatingFlow(const pump& p);

}  // namespace heatpumps
