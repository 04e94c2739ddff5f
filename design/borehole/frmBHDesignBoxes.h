// Small helpers the borehole window's page files share: number texts in display patterns and
// the two readings of a typed number.
#pragma once

#include "design/DesignBoxes.h"

namespace borehole_boxes {

using design_boxes::Lenient;
using design_boxes::Shown;
using design_boxes::Strict;

}  // namespace borehole_boxes
