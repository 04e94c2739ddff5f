// The texts the catalogue editor's pump pages show for one pump: model name, source rating
// rows, flow factors, load-temperature and load-flow corrections and the nominal flow, in
// English units or converted for metric display. The Test page and the fitted coefficients
// come from the catalogue engine's pump view.
//
// Pure formatting: the pump is never changed.
#pragma once

#include <vector>

#include "heatpumps/PumpRecords.h"
#include "heatpumps/editor/RatingEntry.h"

namespace hpeditor {

// A load-temperature point stored as 0 is not in use and shows "0.0" in either system; a
// load-flow percent stored as 0 shows "0".
std::vector<BoxWrite> PumpPageTexts(const heatpumps::pump& p, bool metric);

}  // namespace hpeditor
