// What the loads panel shows of one zone: every value of the zone and its rated pump, converted
// to the window's units and formatted, the pump's captions and load-side frame, and in the
// average block loads window the monthly grid with the peak month of each mode in bold. The
// records are only read; nothing here fails for a zone that has its pump.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "heatpumps/CatalogueMessage.h"
#include "loads/PanelTexts.h"
#include "zones/Zone.h"
#include "loads/ZonePanel.h"

namespace modLoads {

struct ZoneDisplayOptions {
    LoadsForm form = LoadsForm::frmAvgBlock;
    bool metric = false;       // the window's MetricCheck is ticked
    bool residential = false;  // the main window's Residential view: hours as running time
    // Average block loads window only: the window's year totals of the zone (kBtu) and the
    // largest monthly peaks (Btu/h, ModLoadsIO::monthlyPeakMax) that mark the peak months.
    std::array<double, 2> yearTotal{};
    std::array<double, 2> monthlyPeakMax{};
};

struct ZoneDisplay {
    PanelTexts texts;                // in the order written
    int customPumpValue = 0;         // LOCustomPumpCheck
    bool airFrameVisible = false;    // LOInletAirFrame
    bool waterFrameVisible = false;  // LOInletWaterFrame
    // lblPeak(0)-(11) and (13)-(24): bold for the peak month of each mode.
    std::vector<std::pair<std::string, bool>> peakBold;
};

// The peak month of a mode in the grid: the last month whose peak reaches `peakMax`; January
// when none does.
int GridPeakMonth(const Zone& zone, int mode, double peakMax);

ZoneDisplay BuildZoneDisplay(const Zone& zone, const ZoneDisplayOptions& options,
                             const heatpumps::TextLookup& lookup);

}  // namespace modLoads
