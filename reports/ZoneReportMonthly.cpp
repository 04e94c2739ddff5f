/*
 * Fills the monthly loads block one control at a time and decides which report sections are shown.
 * A control's name alone determines its content: CellOf turns a value label's name into a place in
 * the window's total or peak grid, and other names are looked up among the captions and then the
 * unit captions. Both grids are flat, with thirteen cooling cells followed by thirteen heating
 * cells.
 */
#include <string_view>

#include "platform/Report.h"
#include "reports/ZoneReportFrame.h"

namespace reports {
namespace {

constexpr ReportCaption kMonthlyCaptions[] = {
    {"MonthlyLoadsDataLabel", 9015},
    {"CoolingLoadsLabel", 2839},
    {"HeatingLoadsLabel", 2840},
    {"TotalCoolingLabel", 1511},
    {"TotalHeatingLabel", 1511},
    {"PeakCoolingLabel", 1512},
    {"PeakHeatingLabel", 1512},
    {"JanuaryLabel", 5113},
    {"FebruaryLabel", 5114},
    {"MarchLabel", 5115},
    {"AprilLabel", 5116},
    {"MayLabel", 5117},
    {"JuneLabel", 5118},
    {"JulyLabel", 5119},
    {"AugustLabel", 5120},
    {"SeptemberLabel", 5121},
    {"OctoberLabel", 5122},
    {"NovemberLabel", 5123},
    {"DecemberLabel", 5124},
    {"TotalLabel", 1511},
    {"PeakHoursLabel", 9017},
};

// Year totals in kWh or kBtu, peaks in kW or kBtu/hr.
constexpr ReportUnitCaption kMonthlyUnits[] = {
    {"TotalCoolingUnits", 9020, 9019},
    {"TotalHeatingUnits", 9020, 9019},
    {"PeakCoolingUnits", 4234, 4235},
    {"PeakHeatingUnits", 4234, 4235},
};

// The position in this list is the month's offset in the grid, so the order must stay January to
// December.
constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The grid cell a value label of the block shows: `total` picks the total or the peak grid.
struct GridCell {
    bool total;
    int index;
};

// "TextTotalCoolMar" is the cooling total of March, "TextPeakHeat" the heating hours at peak.
bool CellOf(std::string_view name, GridCell& cell) {
    // Tries the four prefixes in turn. Whatever follows the prefix must be empty or exactly a
    // month's short name; "TextTotalCoolXyz" matches nothing, and the cell is left as it was.
    for (const bool total : {true, false}) {
        for (const int mode : {0, 1}) {
            std::string_view prefix = total ? (mode == 0 ? "TextTotalCool" : "TextTotalHeat")
                                            : (mode == 0 ? "TextPeakCool" : "TextPeakHeat");
            if (!name.starts_with(prefix)) continue;
            const std::string_view month = name.substr(prefix.size());
            // Cooling starts at 0 and heating at 13. "TextTotalHeatMar" gives 13 + 2 = 15, and
            // "TextTotalHeat" with no month gives 13 + 12 = 25, so both grids need 26 entries.
            const int first = 13 * mode;
            if (month.empty()) {
                cell = {total, first + 12};
                return true;
            }
            for (int m = 0; m < 12; ++m) {
                if (month == kMonths[m]) {
                    cell = {total, first + m};
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

bool FillMonthlyLoadsBlock(platform::ReportControl& control, const ZoneReportInputs& inputs) {
    GridCell cell{};
    if (CellOf(control.Name(), cell)) {
        SetReportLabel(
            control, cell.total ? inputs.monthlyTotal[cell.index] : inputs.monthlyPeak[cell.index]);
        return true;
    }
    // The unit captions are tried only when no plain caption matches; false tells the caller that
    // the control belongs to another part of the report.
    return SetCaptionFrom(control, kMonthlyCaptions) ||
           SetUnitCaptionFrom(control, kMonthlyUnits, inputs.metric);
}

void ShowSectionsForWindow(const platform::Report& report, const ZoneReportInputs& inputs) {
    const bool zoneManager = inputs.formName == "frmZoneManage";
    for (const auto& section : report.Sections()) {
        // A section without controls keeps the visibility it already had.
        if (section->Controls().Count() == 0) continue;
        section->SetVisible(!(zoneManager && section->Name() == "ProjectID_Footer"));
    }
}

}  // namespace reports
