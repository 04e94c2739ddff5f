// Blocks that two zone report layouts print alike.
#pragma once

#include "reports/ZoneReportControls.h"

namespace reports::layout {

// The Long and Short Forms' band with the design entering water temperature of each mode
// under its mode head.
inline constexpr std::array<ReportControlSpec, 6> kUnitInletBand{{
    Box("Shape3", 0, 0, 8955, 690),
    Label("CoolingLabel2", 4185, 105, 1455, 225, "COOLING", kCentre, kHeadingFont),
    Label("HeatingLabel2", 6465, 105, 1530, 225, "HEATING", kCentre, kHeadingFont),
    Label("UnitInletLabel", 630, 390, 2985, 225, "Unit Inlet (deg C):"),
    Label("UnitInletCoolingTextLabel", 4350, 390, 1125, 225, "0.0", kCentre),
    Label("UnitInletHeatingTextLabel", 6675, 390, 1110, 225, "0.0", kCentre),
}};

// The monthly loads block that the Long Form and the Loads form print once after the last
// zone of an average block loads window: per mode the total and the peak of every month, the
// year totals and the hours at peak, under a title band and the column headings. The two
// layouts add the boxes around the mode headings under names of their own.
inline constexpr std::array<ReportControlSpec, 81> kMonthlyLoadsBlock{{
    Box("Shape7", 0, 180, 8955, 270, kTitleGrey),
    Label("MonthlyLoadsDataLabel", 3015, 195, 3150, 240, "Monthly Loads Data", kCentre,
          kHeadingFont),
    Label("CoolingLoadsLabel", 2655, 915, 1290, 240, "Cooling", kCentre, kHeadingFont),
    Label("HeatingLoadsLabel", 5790, 915, 1290, 240, "Heating", kCentre, kHeadingFont),
    // Column headings: each value column's head and its unit beside it.
    Label("TotalCoolingLabel", 1770, 1275, 600, 240, "Total", kRight),
    Label("TotalCoolingUnits", 2415, 1275, 900, 240, "MBtu"),
    Label("PeakCoolingLabel", 3345, 1275, 600, 240, "Peak", kRight),
    Label("PeakCoolingUnits", 3990, 1275, 900, 240, "MBtu/hr"),
    Label("TotalHeatingLabel", 4905, 1275, 600, 240, "Total", kRight),
    Label("TotalHeatingUnits", 5550, 1275, 900, 240, "MBtu"),
    Label("PeakHeatingLabel", 6480, 1275, 600, 240, "Peak", kRight),
    Label("PeakHeatingUnits", 7125, 1275, 900, 240, "MBtu/hr"),
    Rule("Line6", 375, 1620, 7845),
    Label("JanuaryLabel", 375, 1725, 1290, 240, "January"),
    Label("TextTotalCoolJan", 1770, 1725, 1290, 240, "Load", kRight),
    Label("TextPeakCoolJan", 3345, 1725, 1290, 240, "Peak", kRight),
    Label("TextTotalHeatJan", 4905, 1725, 1290, 240, "Load", kRight),
    Label("TextPeakHeatJan", 6480, 1725, 1290, 240, "Peak", kRight),
    Label("FebruaryLabel", 375, 1965, 1290, 240, "February"),
    Label("TextTotalCoolFeb", 1770, 1965, 1290, 240, "Load", kRight),
    Label("TextPeakCoolFeb", 3345, 1965, 1290, 240, "Peak", kRight),
    Label("TextTotalHeatFeb", 4905, 1965, 1290, 240, "Load", kRight),
    Label("TextPeakHeatFeb", 6480, 1965, 1290, 240, "Peak", kRight),
    Label("MarchLabel", 375, 2205, 1290, 240, "March"),
    Label("TextTotalCoolMar", 1770, 2205, 1290, 240, "Load", kRight),
    Label("TextPeakCoolMar", 3345, 2205, 1290, 240, "Peak", kRight),
    Label("TextTotalHeatMar", 4905, 2205, 1290, 240, "Load", kRight),
    Label("TextPeakHeatMar", 6480, 2205, 1290, 240, "Peak", kRight),
    Label("AprilLabel", 375, 2460, 1290, 240, "April"),
    Label("TextTotalCoolApr", 1770, 2460, 1290, 240, "Load", kRight),
    Label("TextPeakCoolApr", 3345, 2460, 1290, 240, "Peak", kRight),
    Label("TextTotalHeatApr", 4905, 2460, 1290, 240, "Load", kRight),
    Label("TextPeakHeatApr", 6480, 2460, 1290, 240, "Peak", kRight),
    Label("MayLabel", 375, 2700, 1290, 240, "May"),
    Label("TextTotalCoolMay", 1770, 2700, 1290, 240, "Load", kRight),
    Label("TextPeakCoolMay", 3345, 2700, 1290, 240, "Peak", kRight),
    Label("TextTotalHeatMay", 4905, 2700, 1290, 240, "Load", kRight),
    Label("TextPeakHeatMay", 6480, 2700, 1290, 240, "Peak", kRight),
    Label("JuneLabel", 375, 2940, 1290, 240, "June"),
    Label("TextTotalCoolJun", 1770, 2940, 1290, 240, "Load", kRight),
    Label("TextPeakCoolJun", 3345, 2940, 1290, 240, "Peak", kRight),
    Label("TextTotalHeatJun", 4905, 2940, 1290, 240, "Load", kRight),
    Label("TextPeakHeatJun", 6480, 2940, 1290, 240, "Peak", kRight),
    Label("JulyLabel", 375, 3195, 1290, 240, "July"),
    Label("TextTotalCoolJul", 1770, 3195, 1290, 240, "Load", kRight),
    Label("TextPeakCoolJul", 3345, 3195, 1290, 240, "Peak", kRight),
    Label("TextTotalHeatJul", 4905, 3195, 1290, 240, "Load", kRight),
    Label("TextPeakHeatJul", 6480, 3195, 1290, 240, "Peak", kRight),
    Label("AugustLabel", 375, 3435, 1290, 240, "August"),
    Label("TextTotalCoolAug", 1770, 3435, 1290, 240, "Load", kRight),
    Label("TextPeakCoolAug", 3345, 3435, 1290, 240, "Peak", kRight),
    Label("TextTotalHeatAug", 4905, 3435, 1290, 240, "Load", kRight),
    Label("TextPeakHeatAug", 6480, 3435, 1290, 240, "Peak", kRight),
    Label("SeptemberLabel", 375, 3675, 1290, 240, "September"),
    Label("TextTotalCoolSep", 1770, 3675, 1290, 240, "Load", kRight),
    Label("TextPeakCoolSep", 3345, 3675, 1290, 240, "Peak", kRight),
    Label("TextTotalHeatSep", 4905, 3675, 1290, 240, "Load", kRight),
    Label("TextPeakHeatSep", 6480, 3675, 1290, 240, "Peak", kRight),
    Label("OctoberLabel", 375, 3915, 1290, 240, "October"),
    Label("TextTotalCoolOct", 1770, 3915, 1290, 240, "Load", kRight),
    Label("TextPeakCoolOct", 3345, 3915, 1290, 240, "Peak", kRight),
    Label("TextTotalHeatOct", 4905, 3915, 1290, 240, "Load", kRight),
    Label("TextPeakHeatOct", 6480, 3915, 1290, 240, "Peak", kRight),
    Label("NovemberLabel", 375, 4155, 1290, 240, "November"),
    Label("TextTotalCoolNov", 1770, 4155, 1290, 240, "Load", kRight),
    Label("TextPeakCoolNov", 3345, 4155, 1290, 240, "Peak", kRight),
    Label("TextTotalHeatNov", 4905, 4155, 1290, 240, "Load", kRight),
    Label("TextPeakHeatNov", 6480, 4155, 1290, 240, "Peak", kRight),
    Label("DecemberLabel", 375, 4410, 1290, 240, "December"),
    Label("TextTotalCoolDec", 1770, 4410, 1290, 240, "Load", kRight),
    Label("TextPeakCoolDec", 3345, 4410, 1290, 240, "Peak", kRight),
    Label("TextTotalHeatDec", 4905, 4410, 1290, 240, "Load", kRight),
    Label("TextPeakHeatDec", 6480, 4410, 1290, 240, "Peak", kRight),
    Rule("Line8", 375, 4665, 7845),
    Label("TotalLabel", 375, 4740, 1290, 240, "Total"),
    Label("TextTotalCool", 1770, 4740, 1290, 240, "MBtu", kRight),
    Label("TextTotalHeat", 4905, 4740, 1290, 240, "MBtu", kRight),
    Label("PeakHoursLabel", 375, 5040, 1290, 240, "Peak Hours"),
    Label("TextPeakCool", 3345, 5040, 1290, 240, "hours", kRight),
    Label("TextPeakHeat", 6480, 5040, 1290, 240, "hours", kRight),
    Rule("Line7", 375, 5340, 7845),
}};

// The boxes around the two mode headings.
inline constexpr double kCoolingBoxLeft = 2580;
// Both box lefts lie 75 twips left of their heading label: 2655 - 2580 = 75 for CoolingLoadsLabel
// and 5790 - 5715 = 75 for HeatingLoadsLabel. The boxes are not part of kMonthlyLoadsBlock, so
// moving a heading in that table does not move its box; change the matching constant by the same
// amount.
inline constexpr double kHeatingBoxLeft = 5715;
// One top serves both boxes because both headings sit at 915, which leaves 30 twips of space above
// the text. The grey title band ends at 180 + 270 = 450, so the boxes start 435 twips below it. If
// the headings ever get different tops, a single constant no longer fits both.
inline constexpr double kModeBoxTop = 885;
// The heading width plus the 75 twips of margin on either side: 1290 + 2 * 75 = 1440. The cooling
// box therefore runs from 2580 to 4020 and the heating box from 5715 to 7155, 1695 twips apart.
// Each box has the same centre as its heading, 3300 for cooling and 6435 for heating, so the
// centred captions stand in the middle of their boxes. Widening a heading means widening this by
// the same amount, and shifting the lefts if its centre moves.
inline constexpr double kModeBoxWidth = 1440;
// The heading height plus the 30 twips of margin above and below: 240 + 2 * 30 = 300. The boxes
// end at 885 + 300 = 1185, which leaves 90 twips before the column headings at 1275. A height
// above 390 would run into those headings.
inline constexpr double kModeBoxHeight = 300;

}  // namespace reports::layout
