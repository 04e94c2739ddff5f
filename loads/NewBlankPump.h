// The neutral catalogue pump into which the average block loads window copies a catalogue
// pump's ratings before it rates a zone's heat pump. Every part a pump uses is present, its
// capacity and power curves are 0 and every correction is the constant 1, so a value the caller
// does not copy changes nothing. Reads nothing, shows nothing and cannot fail.
#pragma once

#include <cstdint>

#include "heatpumps/PumpRecords.h"

namespace modLoads {

// Replaces `target` with a new blank pump of `pumpType` (any type other than 0 is taken as
// water-to-water), dated today.
void NewBlankPump(heatpumps::pump& target, int16_t pumpType);

}  // namespace modLoads
