// The pump a New, Copy or Reorder command places in the open series: every part created for it
// alone, the first pump of a list with the default rating temperatures and load points, a
// later one with the points of the pump before it.
//
// Rating values start at 0, correction factors and flow factors at 1 and every correction curve
// at the constant 1. Positions outside the pumps raise error 9.
#pragma once

#include <vector>

#include "heatpumps/PumpRecords.h"
#include "runtime/TextFile.h"

namespace hpeditor {

// Replaces pumps[index] with a new pump. `listRows` is the number of pumps the list shows; the
// type follows the first pump when it shows any, the points follow pumps[index - 1].
void InitNewPump(std::vector<heatpumps::pump>& pumps, int index, int listRows, runtime::Date today);

}  // namespace hpeditor
