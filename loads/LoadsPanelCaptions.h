// The captions and tool tips of a loads panel, from the resource texts: those that do not
// depend on the unit system, and the unit captions for metric or English display. The zone
// manager's own controls get theirs only when the form is the zone manager. The pump-name
// rule ("(Select)" in an empty pump name box) needs the box and is left to the caller.
#pragma once

#include "heatpumps/CatalogueMessage.h"
#include "loads/PanelTexts.h"
#include "loads/ZonePanel.h"

namespace modLoads {

PanelTexts LoadsPanelCaptions(LoadsForm form, const heatpumps::TextLookup& lookup);

// `residential`: the main window's Residential view, which heads the summary's loads column
// "Maximum Loads".
PanelTexts LoadsPanelUnitCaptions(LoadsForm form, bool metric, bool residential,
                                  const heatpumps::TextLookup& lookup);

}  // namespace modLoads
