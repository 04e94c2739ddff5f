// The fixed factors between the stored English values of a borehole design and the metric
// values the window shows. Each quantity converts with its own factor, as the original did:
// the specific heat is shown with 4.184 and read back with 4.186, and the grid files use
// 0.304799 m per ft where every other length uses 0.3048.
#pragma once

#include "design/DesignUnits.h"

namespace borehole {
namespace units = ::design_units;
}  // namespace borehole
