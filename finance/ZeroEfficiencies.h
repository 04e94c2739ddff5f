// The units whose energy the cost engine counts as nothing because their efficiency is 0:
// the geothermal heat pump, the hybrid equipment and each alternate, per mode, wherever
// full-load hours and a capacity ask an electric or fuel-fired unit for energy. The engine
// guards the division and counts 0; the window names these inputs so that a cost comparison
// is never made on them unnoticed.
//
// An alternate is named like any other unit once it carries a load (an import or the
// geothermal inputs give every alternate hours and a capacity): one that was never set up
// would otherwise be costed as free. A cooling tower is never named: it has no efficiency,
// its fans are its energy.
#pragma once

#include <vector>

#include "finance/FinanceModel.h"

namespace finance {

struct ZeroEfficiency {
    const SystemDetails* system;
    int alternate;  // the alternate's index; -1 for the geothermal system and its hybrid
    int mode;       // 0 cooling, 1 heating
};

// In the order geothermal, hybrid, alternates 0 .. numberOfAlternateSystems - 1; cooling first.
std::vector<ZeroEfficiency> ZeroEfficiencies(const FinanceModel& model);

}  // namespace finance
