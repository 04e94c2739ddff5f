// How the surface-water window's pages read what a user typed and show temperatures: the
// design windows' own readings and factors, and the resource texts by number.
#pragma once

#include <QString>

#include "shell/modResource.h"
#include "design/DesignBoxes.h"
#include "design/DesignUnits.h"

namespace surfacewater_entries {

inline QString Text(int32_t id) { return modResource::ResourceQText(id); }

using design_boxes::Lenient;
using design_boxes::Shown;
using design_boxes::Strict;
using design_units::Celsius;
using design_units::Fahrenheit;

}  // namespace surfacewater_entries
