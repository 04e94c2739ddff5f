// What each zone report form fills beyond the shared frame: its name, its logo rule, its
// captions, its unit captions and the columns it drops without days per week.
#pragma once

#include <array>

#include "reports/ZoneReportControls.h"
#include "reports/ZoneReportFrame.h"

namespace reports {

// The heat pump columns the Short Form and the Equipment form share: heads and unit captions.
inline constexpr std::array<ReportCaption, 14> kPumpColumnCaptions{{
    {"ZoneLabel", 2815},
    {"ModeLabel", 9214},
    {"PumpLabel", 4246},
    {"UnitNumberLabel", 9201},
    {"CoolingLabel1", 2839},
    {"HeatingLabel1", 2840},
    {"CapacityLabel", 4233},
    {"PowerLabel", 4236},
    {"PowerUnitsLabel", 4234},  // kW in both unit systems
    {"FlowRateLabel", 9212},
    {"PLFLabel", 9204},
    {"LoadTempLabel", 9213},
    {"LoadFlowLabel1", 9218},
    {"LoadFlowLabel2", 9212},
}};
// The cooling efficiency is an EER in English units, so that column is headed "EER/COP" there.
// The load-flow heading names both flow kinds: air for water-to-air pumps, water for the others.
inline constexpr std::array<ReportUnitCaption, 7> kPumpColumnUnits{{
    {"UnitInletLabel", 2109, 2110},
    {"COPLabel", 2844, 2845},
    {"CapacityUnitsLabel", 4234, 4235},
    {"FlowRateUnitsLabel", 9205, 9206},
    {"LoadTempUnitsLabel", 4231, 4232},
    {"LoadFlowUnitsLabel1", 2873, 2874, true},
    {"LoadFlowUnitsLabel2", 3214, 3215, true},
}};

const ZoneReportFormFill& ShortFormFill();
const ZoneReportFormFill& LongFormFill();
const ZoneReportFormFill& EquipmentFormFill();
const ZoneReportFormFill& LoadsFormFill();
const ZoneReportFormFill& NamesFormFill();

}  // namespace reports
