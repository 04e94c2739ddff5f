// The zone manager's residential view: one maximum load per mode in place of the four
// time-of-day blocks. A zone made there holds its load in block 1 and nothing in the others; a
// zone read from a file may hold larger loads in other blocks, which the sizing takes. So the
// view shows the largest block, and a maximum entered there is the whole of the mode's loads.
//
// Engine code; loads in kBtu/h, mode 0 cooling and 1 heating.
#pragma once

#include "loads/ZonePanel.h"
#include "zones/Zone.h"

namespace modLoads {

// The block the residential view shows and enters: noon to 4 p.m.
inline constexpr int kResidentialPeriod = 1;

// Whether the loads panel shows one maximum load per mode.
inline bool ShowsMaximumLoads(LoadsForm form, bool residential) {
    return residential && form == LoadsForm::frmZoneManage;
}

// The load a block's box shows: where the panel shows one maximum per mode, block 1's box
// shows the largest block (never below 0).
double ShownBlockLoad(const Zone& zone, int period, int mode, bool maximumOnly);

// The mode's loads become the one maximum: block 1 holds it and the others nothing. Each
// keystroke stores anew, so a passing value (the 4 of 44) leaves nothing behind.
void SetMaximumLoad(Zone& zone, int mode, double maximum);

}  // namespace modLoads
