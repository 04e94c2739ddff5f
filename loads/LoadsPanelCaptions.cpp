/*
 * Turns fixed tables of control names and resource text ids into lists of texts for a loads
 * window's controls; no widget is touched here. A table row becomes one entry of control name,
 * looked-up text and kind, through Add for plain captions and tool tips or AddUnits for unit
 * texts. Tables without "ZoneManager" in their name serve both forms, and the others are read only
 * for frmZoneManage. Both public functions give LOSummaryLabel (2) a text, so the unit captions
 * have to be applied after the plain ones, or the English commercial heading would stay.
 */
#include "loads/LoadsPanelCaptions.h"

#include <string>

namespace modLoads {

namespace {

// One control and the text it gets. The suffix follows the looked-up text directly, without a
// space, so LOLoadsLabel (0) shows text 2817 and then a colon.
struct CaptionRow {
    const char* control;
    int index;  // -1 for a control that is not an array element
    int textId;
    // Never null, since it is added to a std::string; a row without a suffix holds "".
    const char* suffix;
};

// Tool tips of the picture buttons of both windows.
constexpr CaptionRow kToolTips[] = {
    {"LONewCommand", -1, 2801, ""},   {"LOOpenCommand", -1, 2807, ""},
    {"LOSaveCommand", -1, 2808, ""},  {"LOPrintCommand", -1, 1010, ""},
    {"LOClearCommand", -1, 2805, ""}, {"LOImportCommand", -1, 1501, ""},
};

constexpr CaptionRow kZoneManagerToolTips[] = {
    {"LOCopyCommand", -1, 2802, ""},          {"LORemoveCommand", -1, 2803, ""},
    {"LORenumberCommand", -1, 2804, ""},      {"LOSummaryCommand", -1, 2806, ""},
    {"LOAutoSelectAllCommand", -1, 2809, ""}, {"LOUpdatePumpsCommand", -1, 2810, ""},
};

// Captions put on both forms. The rows share no control with the zone manager's table or with the
// unit tables: of LODetailsLabel, elements 0, 2, 4, 8 and 10 are here, 6, 9 and 11 in
// kZoneManagerCaptions and 7 in kZoneManagerUnits. Keep it so when adding a row, or the last text
// applied to the control would win.
constexpr CaptionRow kCaptions[] = {
    {"LONoLoadsEnteredLabel", -1, 2814, ""},
    {"LOLoadsLabel", 0, 2817, ":"},
    {"LODesignLoadsFrame", -1, 2818, ""},
    {"LOTimeOfDayLabel", 0, 2819, ""},
    {"LOTimeOfDayLabel", 1, 2824, ""},
    {"LOTimeOfDayLabel", 2, 2825, ""},
    {"LOTimeOfDayLabel", 3, 2826, ""},
    {"LOTimeOfDayLabel", 4, 2827, ""},
    {"LOGainsLabel", 0, 2820, ""},
    {"LOGainsLabel", 1, 2821, ""},
    {"LOLoadsLabel", 1, 2828, ":"},
    {"LOLoadsLabel", 2, 2818, ""},
    {"LODaysperWeekLabel", 0, 9066, ""},
    {"LOEqvHoursCommand", 0, 5127, ""},
    {"LOEqvHoursCommand", 1, 1515, ""},
    {"LOSpecificationsFrame", -1, 2831, ""},
    {"LODetailsFrame", -1, 2831, ""},
    {"LOSelectFrame", -1, 2831, ""},
    {"LODetailsCommand", -1, 2832, ""},
    {"LOClearPumpsCommand", -1, 2833, ""},
    {"LOSelectCommand", -1, 2835, ""},
    {"LOPumpNameLabel", 0, 2836, ""},
    {"LOHeatCoolLabel", 0, 2839, ""},
    {"LOHeatCoolLabel", 1, 2840, ""},
    {"LOSpecLabel", 1, 2843, ""},
    {"LOSpecLabel", 4, 2848, ""},
    {"LOPumpNameLabel", 1, 2836, ""},
    {"LOSelectPumpCommand", -1, 2860, ""},
    {"LOCancelCommand", -1, 2861, ""},
    {"LOCustomPumpCheck", -1, 2864, ""},
    {"LODetailsLabel", 0, 2865, ""},
    {"LODetailsLabel", 2, 2866, ""},
    {"LODetailsLabel", 4, 2867, ""},
    {"LODetailsLabel", 8, 4230, ":"},
    {"LODetailsLabel", 10, 2872, ":"},
    {"LOReturnCommand", -1, 2868, ""},
    {"LOInletLoadsLabel", 0, 2203, ""},
    {"LOInletLoadsLabel", 1, 2204, ""},
    {"LOInletLoadsLabel", 2, 2706, ""},
    {"LOInletLoadsLabel", 3, 2707, ""},
    {"LOInletAirFrame", -1, 2869, ""},
    {"LOInletWaterFrame", -1, 2870, ""},
};

// Added after the shared captions, for the zone manager alone. LOSummaryLabel (8) has no row
// because it holds nothing but a unit, which LoadsPanelUnitCaptions supplies.
constexpr CaptionRow kZoneManagerCaptions[] = {
    {"LOAutoSelectCommand", -1, 2834, ""},
    {"LONumberOfUnitsLabel", 0, 9201, ""},
    {"LONumberOfUnitsLabel", 1, 2838, ""},
    {"LODetailsLabel", 6, 2871, ":"},
    {"LODetailsLabel", 9, 3213, ""},
    {"LODetailsLabel", 11, 3213, ""},
    {"LOInletLoadsLabel", 6, 2203, ""},
    {"LOInletLoadsLabel", 7, 2204, ""},
    {"LOInletLoadsLabel", 8, 2203, ""},
    {"LOInletLoadsLabel", 9, 2204, ""},
    {"LOPeakDemandLabel", 2, 2115, ""},
    {"LOSummaryLabel", 0, 2815, ""},
    {"LOSummaryLabel", 1, 4246, ""},
    // LOSummaryLabel (2) is made of two texts, below.
    {"LOSummaryLabel", 7, 4233, ""},
    {"LOSummaryLabel", 9, 4236, ""},
    {"LOSummaryLabel", 10, 4234, ""},
    {"LOSummaryLabel", 11, 2844, "/"},
    {"LOSummaryLabel", 12, 4264, ""},
    {"LOSummaryLabel", 13, 9204, ""},
    {"LOSummaryLabel", 14, 9201, ""},
    {"LOReturnFromSummaryCommand", -1, 2868, ""},
    {"LOPeakLoadPeriodLabel", 2, 2152, ":"},
    {"LOTopLabel", 0, 2102, ""},
    {"LOTopLabel", 1, 2103, ""},
};

// Unit captions: the metric and the English text of each.
struct UnitRow {
    // Each row names an element of a control array, so the -1 convention of CaptionRow is not used
    // in the tables below, though ControlName would accept it.
    const char* control;
    int index;
    // The metric id comes first. Both ids are plain ints, so a swapped pair would compile and show
    // the wrong unit.
    int metricText;
    int englishText;
};

constexpr UnitRow kZoneManagerUnits[] = {
    {"LODetailsLabel", 7, 2873, 2874},         {"LOInletLoadsUnitsLabel", 4, 3214, 3215},
    {"LOInletLoadsUnitsLabel", 5, 3214, 3215}, {"LOInletLoadsUnitsLabel", 6, 2873, 2874},
    {"LOInletLoadsUnitsLabel", 7, 2873, 2874}, {"LOTotalCapacityLabel", 2, 2122, 2123},
    {"LOPeakLoadLabel", 2, 2113, 2114},        {"LOPumpCOPLabel", 2, 2116, 9102},
};

// Unit texts of both forms. LOGainsLabel (2) and (3) use the same two ids as kKwUnitText and
// kKBtuPerHourUnitText below, so the gains columns and the summary heading show the same unit
// wording.
constexpr UnitRow kUnits[] = {
    {"LOGainsLabel", 2, 4234, 2823},
    {"LOGainsLabel", 3, 4234, 2823},
    {"LOSpecLabel", 0, 2841, 2842},
    {"LOSpecLabel", 2, 2844, 2845},
    {"LOSpecLabel", 3, 2846, 2847},
    {"LOInletLoadsUnitsLabel", 0, 2205, 2206},
    {"LOInletLoadsUnitsLabel", 1, 2205, 2206},
    {"LOInletLoadsUnitsLabel", 2, 2205, 2206},
    {"LOInletLoadsUnitsLabel", 3, 2205, 2206},
};

// Also the caption of LODesignLoadsFrame and LOLoadsLabel (2) in kCaptions; changing the id here
// alone would make the summary heading differ from them.
constexpr int kDesignDayLoadsText = 2818;
constexpr int kMaximumLoadsText = 581;
constexpr int kKBtuPerHourUnitText = 2823;  // "(kBtu/Hr)"
constexpr int kKwUnitText = 4234;           // "( kW )"

// A negative index means the bare control name. Index 0 is already an array element, which is why
// 0 cannot stand for "no index".
std::string ControlName(const char* control, int index) {
    return index < 0 ? std::string(control) : Element(control, index);
}

// Appends to what texts already holds, so calls for several tables build one list in call order.
// The row count N is deduced from the array, and a table can grow without a count to maintain.
template <std::size_t N>
void Add(PanelTexts& texts, const CaptionRow (&rows)[N], TextKind kind,
         const heatpumps::TextLookup& lookup) {
    for (const CaptionRow& row : rows) {
        texts.push_back(
            {ControlName(row.control, row.index), lookup(row.textId) + row.suffix, kind});
    }
}

// One metric flag decides for the whole table: LOSpecLabel (2) gets text 2844 when it is set and
// 2845 when it is not.
template <std::size_t N>
void AddUnits(PanelTexts& texts, const UnitRow (&rows)[N], bool metric,
              const heatpumps::TextLookup& lookup) {
    for (const UnitRow& row : rows) {
        texts.push_back({ControlName(row.control, row.index),
                         lookup(metric ? row.metricText : row.englishText), TextKind::kText});
    }
}

}  // namespace

PanelTexts LoadsPanelCaptions(LoadsForm form, const heatpumps::TextLookup& lookup) {
    const bool zoneManager = form == LoadsForm::frmZoneManage;
    PanelTexts texts;
    Add(texts, kToolTips, TextKind::kToolTip, lookup);
    if (zoneManager) Add(texts, kZoneManagerToolTips, TextKind::kToolTip, lookup);
    Add(texts, kCaptions, TextKind::kText, lookup);
    // Leaves before the zone manager's captions and the composed summary heading, so the other
    // form gets just the shared tool tips and captions.
    if (!zoneManager) return texts;
    Add(texts, kZoneManagerCaptions, TextKind::kText, lookup);
    // The English commercial form; the unit captions put the current one.
    texts.push_back({Element("LOSummaryLabel", 2),
                     lookup(kDesignDayLoadsText) + " " + lookup(kKBtuPerHourUnitText)});
    return texts;
}

// The residential flag changes one text, the heading in LOSummaryLabel (2); for a form other than
// the zone manager it has no effect.
PanelTexts LoadsPanelUnitCaptions(LoadsForm form, bool metric, bool residential,
                                  const heatpumps::TextLookup& lookup) {
    PanelTexts texts;
    if (form == LoadsForm::frmZoneManage) {
        AddUnits(texts, kZoneManagerUnits, metric, lookup);
        // Looked up once for two labels: it ends the heading in LOSummaryLabel (2) and is the
        // whole text of LOSummaryLabel (8). With metric and residential both set, the heading is
        // text 581, a space and text 4234.
        const std::string unit = lookup(metric ? kKwUnitText : kKBtuPerHourUnitText);
        texts.push_back(
            {Element("LOSummaryLabel", 2),
             lookup(residential ? kMaximumLoadsText : kDesignDayLoadsText) + " " + unit});
        texts.push_back({Element("LOSummaryLabel", 8), unit});
    }
    AddUnits(texts, kUnits, metric, lookup);
    return texts;
}

}  // namespace modLoads
