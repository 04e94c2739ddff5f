// The scan for the inlet at which a fixed length agrees with the heat pumps rated there: from
// the undisturbed ground outward to the edge of the inlets the boxes take, the nearest inlet
// that the fixed length gives back within what the inlet label can tell apart.
//
// Engine code. The scan sees the solve only through the difference it scans, so that it can be
// checked on differences shaped for it.
#pragma once

#include <functional>
#include <optional>

namespace borehole {

// How much further out than `inlet` the fixed length puts the inlet, deg F, with the units
// rated at `inlet`; nothing where they cannot be rated there.
using InletDifference = std::function<std::optional<double>(double inlet)>;

struct InletScanRange {
    double ground = 0;  // deg F, where the scan starts
    double edge = 0;    // deg F, where it ends: above the ground in cooling, below in heating
    // Deg F: an inlet the fixed length gives back within this agrees. Half the last place the
    // inlet label shows: what the label cannot tell from agreement is agreement.
    double agreeWithin = 0.05;
};

// The agreeing inlet nearest the ground: the first run of inlets whose difference lies within the
// agreement, at the inlet where the difference crosses 0 inside that run, smoothly or by a step,
// else at the run's first inlet. A step across 0 larger than the agreement on either side agrees
// nowhere, and the scan goes on past it. Inlets where the units cannot be rated are stepped
// through; a run cut off by them ends there. The scan steps no further than the difference can come
// within the agreement at twice the slope last seen, so that it passes no such run where the
// difference changes no faster. Where it lands further from where the trend last seen foretold it
// than the slope moves it over the step, a step of the rating may lie within: its sides are closed
// until no inlet between them can agree, to the finest step, or closer where a run may begin or end
// at it, the near side scanned as any inlet, and the scan goes on from its far side, so that no run
// of agreeing inlets ending at it is passed, nor a crossing behind it, whatever the difference does
// on either side; sides left wider than the finest step show no step between them, and the scan
// goes on at the pace between them. The middle of every step toward 0 of a degree or more is looked
// at, and scanned first where not foretold: a dip across 0 and back may lie inside. A band's edge
// is closed wherever a step lands in the band, however far the difference lies from agreement.
// Nothing where no inlet up to the edge agrees.
std::optional<double> NearestAgreeingInlet(const InletScanRange& range,
                                           const InletDifference& beyond);

}  // namespace borehole
