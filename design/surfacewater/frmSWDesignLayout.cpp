/*
 * Builds the window's controls from tables of rows that give name, kind, place, size, parent and
 * optional flags, caption and style. LayOutSurfaceWaterWindow puts the form's own rows and the
 * link lights on the window, then fills a tab widget with seven pages. Parents are given by name,
 * and in each table a frame's row stands before the rows inside it. Spin box, date boxes, comments
 * box and inner tabs are placed by code once the frame or page that holds them exists. The
 * window's other code finds controls by these names, so a renamed row must be renamed there too.
 */
#include "design/surfacewater/frmSWDesignLayout.h"

#include <QDateEdit>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>

#include "design/DesignLayout.h"
#include "platform/UpDownArrows.h"

namespace {

// The frame that fills a page leaves room for the tab strip above the page.
constexpr double kPageFrameHeight = 5760;

using namespace design_layout;
// Short form for the flags column of the rows. A control with this flag is still created and can
// be found by name, but starts out of sight, so code can fill it before it is ever shown.
constexpr unsigned kHidden = platform::kHidden;

// Results summary and compact panel above the tabs, and the status picture.
const ControlSpec kFormRows[] = {
    C("SWPicture", kPicture, 0, 0, 6600, 7170),
    C("CATopFrame(0)", kFrame, 0, 0, 8880, 1200, nullptr, kHidden),
    C("SWTitleLabel(0)", kLabel, 60, 120, 2200, 255, "CATopFrame(0)"),
    C("SWTitleLabel(1)", kLabel, 2400, 120, 2200, 255, "CATopFrame(0)"),
    C("SWTitleLabel(2)", kLabel, 4700, 120, 2000, 255, "CATopFrame(0)"),
    C("SWTitleLabel(3)", kLabel, 6800, 120, 2000, 255, "CATopFrame(0)", kHidden),
    C("SWTitleLabel(4)", kLabel, 6800, 120, 2000, 255, "CATopFrame(0)", kHidden),
    C("SWTitleLabel(5)", kLabel, 6800, 120, 2000, 255, "CATopFrame(0)", kHidden),
    C("PALengthModeOption(0)", kOption, 6800, 400, 2000, 255, "CATopFrame(0)", kHidden),
    C("CATopLabel(2)", kLabel, 1300, 400, 900, 255, "CATopFrame(0)", 0, "Cooling"),
    C("CATopLabel(3)", kLabel, 2300, 400, 900, 255, "CATopFrame(0)", 0, "Heating"),
    C("CATopLabel(4)", kLabel, 5500, 400, 900, 255, "CATopFrame(0)", 0, "Cooling"),
    C("CATopLabel(5)", kLabel, 6500, 400, 900, 255, "CATopFrame(0)", 0, "Heating"),
    C("CATotalLengthLabel(3)", kLabel, 60, 660, 1200, 255, "CATopFrame(0)"),
    C("CATotalLengthLabel(4)", kLabel, 1300, 660, 900, 255, "CATopFrame(0)"),
    C("CATotalLengthLabel(5)", kLabel, 2300, 660, 900, 255, "CATopFrame(0)"),
    C("CALoopLengthLabel(3)", kLabel, 60, 900, 1200, 255, "CATopFrame(0)"),
    C("CALoopLengthLabel(4)", kLabel, 1300, 900, 900, 255, "CATopFrame(0)"),
    C("CALoopLengthLabel(5)", kLabel, 2300, 900, 900, 255, "CATopFrame(0)"),
    C("CAUnitInletLabel(5)", kLabel, 3300, 660, 2100, 255, "CATopFrame(0)"),
    C("CAUnitInletLabel(6)", kLabel, 5500, 660, 900, 255, "CATopFrame(0)"),
    C("CAUnitInletLabel(7)", kLabel, 6500, 660, 900, 255, "CATopFrame(0)"),
    C("CAUnitOutletLabel(5)", kLabel, 3300, 900, 2100, 255, "CATopFrame(0)"),
    C("CAUnitOutletLabel(6)", kLabel, 5500, 900, 900, 255, "CATopFrame(0)"),
    C("CAUnitOutletLabel(7)", kLabel, 6500, 900, 900, 255, "CATopFrame(0)"),
    C("CATopFrame(1)", kFrame, 0, 1200, 2400, 6600, nullptr, kHidden),
    C("FLInletTempLabel(2)", kLabel, 60, 240, 2250, 255, "CATopFrame(1)", 0, "Inlet Temperatures"),
    C("FLInletTempText(2)", kText, 60, 540, 750, 315, "CATopFrame(1)"),
    C("FLdegCLabel(2)", kLabel, 840, 570, 350, 255, "CATopFrame(1)"),
    C("FLInletTempText(3)", kText, 1230, 540, 750, 315, "CATopFrame(1)"),
    C("FLdegCLabel(3)", kLabel, 2010, 570, 350, 255, "CATopFrame(1)"),
    C("PILoopParametersLabel(0)", kLabel, 60, 1000, 2250, 255, "CATopFrame(1)"),
    C("PIParallelLoopsText(2)", kText, 60, 1300, 750, 315, "CATopFrame(1)"),
    C("PIParallelLoopsText(3)", kText, 1230, 1300, 750, 315, "CATopFrame(1)"),
    C("PILoopParametersLabel(1)", kLabel, 60, 1760, 2250, 255, "CATopFrame(1)"),
    C("PILoopStyleFrame(1)", kFrame, 60, 2020, 2250, 700, "CATopFrame(1)"),
    C("PICoilOption(1)", kOption, 60, 120, 2000, 255, "PILoopStyleFrame(1)"),
    C("PISlinkyOption(1)", kOption, 60, 400, 2000, 255, "PILoopStyleFrame(1)"),
    C("CACalculateCommand(1)", kCommand, 60, 2900, 2250, 420, "CATopFrame(1)", kHidden),
    C("picStatus", kFrame, 40, 6400, 6440, 300),
};

// The results of both modes: value columns 0 cooling and 1 heating, caption 2.
const ControlSpec kResultsRows[] = {
    C("CATitleFrame", kFrame, 60, 60, 6240, kPageFrameHeight),
    C("CACalculateCommand(0)", kCommand, 120, 300, 1800, 420, "CATitleFrame"),
    // The column heads stand above the first result row (see AddResultRows).
    C("CATopLabel(0)", kLabel, 3300, 930, 1200, 255, "CATitleFrame", 0, nullptr, kBold),
    C("CATopLabel(1)", kLabel, 4700, 930, 1200, 255, "CATitleFrame", 0, nullptr, kBold),
};

// Result rows in display order; the branch header row sits just above the circuit flow row,
// which moves up into its place in the residential view.
const char* const kResultRows[] = {
    "CATotalLengthLabel",  "CALoopLengthLabel",    "CALoopNumberLabel",
    "CAMaxParallelLoopNumberLabel", "CAApproachTempLabel", "CAUnitInletLabel",
    "CAUnitOutletLabel",   "CATotalCapacityLabel", "CAPeakLoadLabel",
    "CAPeakDemandLabel",   "CAPumpCOPLabel",       "CASystemCOPLabel",
    "CALoopLossLabel",     "CAHeaderLossLabel",    "CATotalLossLabel",
    "CAFlowRateLabel",     "CAPrimaryHeaderFlowRateLabel", "CABranchHeaderFlowRateLabel",
    "CACircuitFlowRateLabel",
};

// Fluid temperatures and flow rates, and the solution.
const ControlSpec kFluidRows[] = {
    C("FLFrame(0)", kFrame, 60, 60, 6240, kPageFrameHeight),
    Title("SWTitleLabel(6)", 240, "FLFrame(0)"),
    C("FLFrame(1)", kFrame, 120, 480, 6000, 700, "FLFrame(0)"),
    C("FLInletTempLabel(0)", kLabel, 240, 300, 1000, 255, "FLFrame(1)"),
    C("FLInletTempText(0)", kText, 1300, 270, 900, 315, "FLFrame(1)"),
    C("FLdegCLabel(0)", kLabel, 2260, 300, 500, 255, "FLFrame(1)"),
    C("FLInletTempLabel(1)", kLabel, 3100, 300, 1000, 255, "FLFrame(1)"),
    C("FLInletTempText(1)", kText, 4160, 270, 900, 315, "FLFrame(1)"),
    C("FLdegCLabel(1)", kLabel, 5120, 300, 500, 255, "FLFrame(1)"),
    Title("SWTitleLabel(7)", 1240, "FLFrame(0)"),
    C("FLFrame(2)", kFrame, 120, 1480, 2900, 650, "FLFrame(0)"),
    C("FLFlowRateLabel", kLabel, 60, 300, 1000, 255, "FLFrame(2)"),
    C("FLFlowRateText", kText, 1080, 270, 700, 315, "FLFrame(2)"),
    C("FLFlowRateUnitsLabel", kLabel, 1820, 300, 1050, 255, "FLFrame(2)"),
    C("FLFrame(4)", kFrame, 3120, 1480, 3000, 1000, "FLFrame(0)"),
    C("FLMinFlowLabel(0)", kLabel, 60, 300, 1000, 255, "FLFrame(4)"),
    C("FLMinFlowText(0)", kText, 1100, 270, 800, 315, "FLFrame(4)"),
    C("FLMinFlowUnitsLabel(0)", kLabel, 1960, 300, 900, 255, "FLFrame(4)"),
    C("FLMinFlowLabel(1)", kLabel, 60, 640, 1000, 255, "FLFrame(4)"),
    C("FLMinFlowText(1)", kText, 1100, 610, 800, 315, "FLFrame(4)"),
    C("FLMinFlowUnitsLabel(1)", kLabel, 1960, 640, 900, 255, "FLFrame(4)"),
    Title("SWTitleLabel(8)", 2560, "FLFrame(0)"),
    C("FLFrame(3)", kFrame, 120, 2800, 6000, 2775, "FLFrame(0)"),
    C("FLFluidTypeLabel", kLabel, 60, 330, 1850, 255, "FLFrame(3)"),
    C("FLFluidTypeCombo", kCombo, 2640, 300, 2600, 315, "FLFrame(3)"),
    C("FLPercentAntifreezeText", kText, 2640, 720, 700, 315, "FLFrame(3)"),
    C("FLPercentLabel", kLabel, 3700, 750, 300, 255, "FLFrame(3)", 0, "%"),
    C("FLFreezingPointLabel(0)", kLabel, 60, 750, 1850, 255, "FLFrame(3)", kHidden),
    C("FLFreezePointCombo", kCombo, 1960, 720, 1000, 315, "FLFrame(3)", kHidden),
    C("FLFreezingPointLabel(1)", kLabel, 3020, 750, 400, 255, "FLFrame(3)", kHidden),
    C("FLFreezingPointLabel(2)", kLabel, 3480, 750, 800, 255, "FLFrame(3)", kHidden),
    C("FLFreezingPointLabel(3)", kLabel, 4300, 750, 1400, 255, "FLFrame(3)", kHidden,
      "by Weight"),
    C("FLFrame(5)", kFrame, 120, 1080, 5760, 900, "FLFrame(3)"),
    C("FLSpecificHeatLabel", kLabel, 120, 240, 2000, 255, "FLFrame(5)"),
    C("FLSpecificHeatText", kText, 2160, 210, 900, 315, "FLFrame(5)"),
    C("FLSpecificHeatUnitsLabel", kLabel, 3120, 240, 2000, 255, "FLFrame(5)"),
    C("FLDensityLabel", kLabel, 120, 600, 2000, 255, "FLFrame(5)"),
    C("FLFluidDensityText", kText, 2160, 570, 900, 315, "FLFrame(5)"),
    C("FLDensityUnitsLabel", kLabel, 3120, 600, 2000, 255, "FLFrame(5)"),
    C("FLAutoEntryCheck", kCheck, 120, 2300, 3000, 300, "FLFrame(3)"),
    C("FLTablesButton", kCommand, 3500, 2240, 2300, 360, "FLFrame(3)"),
};

// Ground temperature and the corrections at header depth.
const ControlSpec kSoilRows[] = {
    C("SOTitleFrame", kFrame, 60, 60, 6240, kPageFrameHeight),
    Title("SWTitleLabel(9)", 240, "SOTitleFrame"),
    C("SOGroundTempFrame", kFrame, 120, 480, 6000, 700, "SOTitleFrame"),
    C("SOGroundTempLabel", kLabel, 240, 300, 2400, 255, "SOGroundTempFrame"),
    C("SOGroundTempText", kText, 2700, 270, 900, 315, "SOGroundTempFrame"),
    C("SOGroundTempUnitsLabel", kLabel, 3660, 300, 500, 255, "SOGroundTempFrame"),
    Title("SWTitleLabel(10)", 1300, "SOTitleFrame"),
    C("SOTempCorrectionsFrame", kFrame, 120, 1540, 6000, 3300, "SOTitleFrame"),
    C("SOHeaderDepthLabel", kLabel, 240, 300, 2800, 255, "SOTempCorrectionsFrame"),
    C("SOHeaderDepthText", kText, 3100, 270, 900, 315, "SOTempCorrectionsFrame"),
    C("SOHeaderDepthUnitsLabel", kLabel, 4060, 300, 500, 255, "SOTempCorrectionsFrame"),
    C("SOSoilTypeLabel", kLabel, 240, 700, 2800, 255, "SOTempCorrectionsFrame"),
    C("SOSoilTypeCombo", kCombo, 3100, 670, 1500, 315, "SOTempCorrectionsFrame"),
    C("SOAirTempSwingLabel", kLabel, 240, 1100, 2800, 255, "SOTempCorrectionsFrame"),
    C("SOAirTempSwingText", kText, 3100, 1070, 900, 315, "SOTempCorrectionsFrame"),
    C("SOSwingdegCLabel", kLabel, 4060, 1100, 500, 255, "SOTempCorrectionsFrame"),
    C("SOSeasonLabel(0)", kLabel, 3100, 1500, 900, 255, "SOTempCorrectionsFrame"),
    C("SOSeasonLabel(1)", kLabel, 4200, 1500, 900, 255, "SOTempCorrectionsFrame"),
    C("SOExtremeDayLabel", kLabel, 240, 1830, 2800, 255, "SOTempCorrectionsFrame"),
    C("SODayText(0)", kText, 3100, 1800, 900, 315, "SOTempCorrectionsFrame"),
    C("SODayText(1)", kText, 4200, 1800, 900, 315, "SOTempCorrectionsFrame"),
    C("SOCorrectedTempLabel", kLabel, 240, 2230, 2800, 255, "SOTempCorrectionsFrame"),
    C("SOCorrectedTempText(0)", kText, 3100, 2200, 900, 315, "SOTempCorrectionsFrame",
      platform::kDisabled),
    C("SOCorrectedTempText(1)", kText, 4200, 2200, 900, 315, "SOTempCorrectionsFrame",
      platform::kDisabled),
    C("SOSoilCommand(0)", kCommand, 240, 5000, 2400, 420, "SOTitleFrame"),
};

// Surface water temperatures and the reference details.
const ControlSpec kWaterRows[] = {
    C("WATitleFrame", kFrame, 60, 60, 6240, kPageFrameHeight),
    Title("SWTitleLabel(17)", 240, "WATitleFrame"),
    C("WALoopTempFrame", kFrame, 120, 480, 6000, 700, "WATitleFrame"),
    C("WALoopTempLabel(0)", kLabel, 240, 300, 1000, 255, "WALoopTempFrame"),
    C("WALoopTempText(0)", kText, 1300, 270, 900, 315, "WALoopTempFrame"),
    C("WALoopTempUnitsLabel(0)", kLabel, 2260, 300, 500, 255, "WALoopTempFrame"),
    C("WALoopTempLabel(1)", kLabel, 3100, 300, 1000, 255, "WALoopTempFrame"),
    C("WALoopTempText(1)", kText, 4160, 270, 900, 315, "WALoopTempFrame"),
    C("WALoopTempUnitsLabel(1)", kLabel, 5120, 300, 500, 255, "WALoopTempFrame"),
    Title("SWTitleLabel(18)", 1300, "WATitleFrame"),
    C("WAHeaderTempFrame", kFrame, 120, 1540, 6000, 2200, "WATitleFrame"),
    C("WAHeaderFrame(0)", kFrame, 120, 300, 2800, 1100, "WAHeaderTempFrame"),
    C("WAHeaderTempLabel(0)", kLabel, 60, 300, 1000, 255, "WAHeaderFrame(0)"),
    C("WAHeaderTempText(0)", kText, 1100, 270, 900, 315, "WAHeaderFrame(0)"),
    C("WAHeaderTempUnitsLabel(0)", kLabel, 2060, 300, 500, 255, "WAHeaderFrame(0)"),
    C("WAHeaderTempLabel(1)", kLabel, 60, 700, 1000, 255, "WAHeaderFrame(0)"),
    C("WAHeaderTempText(1)", kText, 1100, 670, 900, 315, "WAHeaderFrame(0)"),
    C("WAHeaderTempUnitsLabel(1)", kLabel, 2060, 700, 500, 255, "WAHeaderFrame(0)"),
    C("WAHeaderFrame(1)", kFrame, 3060, 300, 2800, 1100, "WAHeaderTempFrame"),
    C("WAHeaderTempLabel(2)", kLabel, 60, 300, 1000, 255, "WAHeaderFrame(1)"),
    C("WAHeaderTempText(2)", kText, 1100, 270, 900, 315, "WAHeaderFrame(1)"),
    C("WAHeaderTempUnitsLabel(2)", kLabel, 2060, 300, 500, 255, "WAHeaderFrame(1)"),
    C("WAHeaderTempLabel(3)", kLabel, 60, 700, 1000, 255, "WAHeaderFrame(1)"),
    C("WAHeaderTempText(3)", kText, 1100, 670, 900, 315, "WAHeaderFrame(1)"),
    C("WAHeaderTempUnitsLabel(3)", kLabel, 2060, 700, 500, 255, "WAHeaderFrame(1)"),
    Title("SWTitleLabel(19)", 3840, "WATitleFrame"),
    C("WADetailsFrame", kFrame, 120, 4080, 6000, 1500, "WATitleFrame"),
    C("WASurfaceWaterTypeLabel", kLabel, 240, 300, 2400, 255, "WADetailsFrame"),
    C("WASurfaceWaterTypeCombo", kCombo, 2700, 270, 1600, 315, "WADetailsFrame"),
    C("WASurfaceAreaLabel", kLabel, 240, 700, 2400, 255, "WADetailsFrame"),
    C("WASurfaceAreaText", kText, 2700, 670, 1200, 315, "WADetailsFrame"),
    C("WASurfaceAreaUnitsLabel", kLabel, 3960, 700, 600, 255, "WADetailsFrame"),
    C("WALoopPipeDepthLabel", kLabel, 240, 1100, 2400, 255, "WADetailsFrame"),
    C("WALoopPipeDepthText", kText, 2700, 1070, 900, 315, "WADetailsFrame"),
    C("WALoopPipeDepthUnitsLabel", kLabel, 3660, 1100, 600, 255, "WADetailsFrame"),
};

// The circuit tab of the piping page.
const ControlSpec kCircuitRows[] = {
    Title("SWTitleLabel(11)", 60, nullptr),
    C("PILoopParametersFrame", kFrame, 60, 300, 6000, 650),
    C("PILoopPipeSizeLabel", kLabel, 240, 300, 2000, 255, "PILoopParametersFrame"),
    C("PILoopPipeSizeCombo", kCombo, 2300, 270, 2200, 315, "PILoopParametersFrame"),
    Title("SWTitleLabel(12)", 1020, nullptr),
    C("PINumberOfParallelLoopsFrame", kFrame, 60, 1260, 6000, 650),
    C("PIParallelLoopsLabel(0)", kLabel, 240, 300, 900, 255, "PINumberOfParallelLoopsFrame"),
    C("PIParallelLoopsText(0)", kText, 1200, 270, 800, 315, "PINumberOfParallelLoopsFrame"),
    C("PIParallelLoopsLabel(1)", kLabel, 3100, 300, 900, 255, "PINumberOfParallelLoopsFrame"),
    C("PIParallelLoopsText(1)", kText, 4060, 270, 800, 315, "PINumberOfParallelLoopsFrame"),
    Title("SWTitleLabel(13)", 1980, nullptr),
    C("PILoopStyleFrame", kFrame, 60, 2220, 6000, 650),
    C("PICoilOption(0)", kOption, 240, 300, 1500, 255, "PILoopStyleFrame"),
    C("PISlinkyOption(0)", kOption, 3100, 300, 1500, 255, "PILoopStyleFrame"),
    Title("SWTitleLabel(14)", 2940, nullptr),
    C("PIHeadLossFrame", kFrame, 60, 3180, 6000, 1100),
    C("PILoopHeadLossLabel(0)", kLabel, 240, 300, 900, 255, "PIHeadLossFrame"),
    C("PILoopHeadLossText(0)", kText, 1200, 270, 800, 315, "PIHeadLossFrame"),
    C("PILoopHeadLossUnitsLabel(0)", kLabel, 2060, 300, 700, 255, "PIHeadLossFrame"),
    C("PILoopHeadLossLabel(1)", kLabel, 3100, 300, 900, 255, "PIHeadLossFrame"),
    C("PILoopHeadLossText(1)", kText, 4060, 270, 800, 315, "PIHeadLossFrame"),
    C("PILoopHeadLossUnitsLabel(1)", kLabel, 4920, 300, 700, 255, "PIHeadLossFrame"),
    C("PIExtraEqvLengthLabel", kLabel, 240, 700, 3300, 255, "PIHeadLossFrame"),
    C("PIExtraEqvLengthText", kText, 4060, 670, 800, 315, "PIHeadLossFrame"),
    C("PIExtraEqvLengthUnitsLabel", kLabel, 4920, 700, 700, 255, "PIHeadLossFrame"),
};

// The header tab of the piping page: primary and branch headers side by side.
const ControlSpec kHeaderRows[] = {
    C("PIHeaderParametersFrame", kFrame, 60, 60, 6000, 5100),
    Title("SWTitleLabel(15)", 240, "PIHeaderParametersFrame"),
    C("PIHeaderFrame(0)", kFrame, 60, 480, 2900, 4400, "PIHeaderParametersFrame"),
    C("PIHeaderPipeLabel(0)", kLabel, 60, 300, 1200, 255, "PIHeaderFrame(0)"),
    C("PIHeaderPipeSizeCombo(0)", kCombo, 60, 570, 2700, 315, "PIHeaderFrame(0)"),
    C("PINumberOfHeadersLabel(0)", kLabel, 60, 1000, 1600, 255, "PIHeaderFrame(0)"),
    C("PIHeaderNumberText(0)", kText, 1700, 970, 700, 315, "PIHeaderFrame(0)"),
    C("PIHeaderLengthFrame(0)", kFrame, 60, 1400, 2750, 1100, "PIHeaderFrame(0)"),
    C("PIHeaderLengthLabel(0)", kLabel, 60, 300, 900, 255, "PIHeaderLengthFrame(0)"),
    C("PIHeaderLengthText(0)", kText, 1000, 270, 800, 315, "PIHeaderLengthFrame(0)"),
    C("PIHeaderLengthUnitsLabel(0)", kLabel, 1860, 300, 500, 255, "PIHeaderLengthFrame(0)"),
    C("PIHeaderLengthLabel(1)", kLabel, 60, 680, 900, 255, "PIHeaderLengthFrame(0)"),
    C("PIHeaderLengthText(1)", kText, 1000, 650, 800, 315, "PIHeaderLengthFrame(0)"),
    C("PIHeaderLengthUnitsLabel(1)", kLabel, 1860, 680, 500, 255, "PIHeaderLengthFrame(0)"),
    C("PIHeaderHeadLossFrame(0)", kFrame, 60, 2600, 2750, 1100, "PIHeaderFrame(0)"),
    C("PIHeaderHeadLossLabel(0)", kLabel, 60, 300, 900, 255, "PIHeaderHeadLossFrame(0)"),
    C("PIHeaderHeadLossText(0)", kText, 1000, 270, 800, 315, "PIHeaderHeadLossFrame(0)"),
    C("PIHeaderHeadLossUnitsLabel(0)", kLabel, 1860, 300, 600, 255, "PIHeaderHeadLossFrame(0)"),
    C("PIHeaderHeadLossLabel(1)", kLabel, 60, 680, 900, 255, "PIHeaderHeadLossFrame(0)"),
    C("PIHeaderHeadLossText(1)", kText, 1000, 650, 800, 315, "PIHeaderHeadLossFrame(0)"),
    C("PIHeaderHeadLossUnitsLabel(1)", kLabel, 1860, 680, 600, 255, "PIHeaderHeadLossFrame(0)"),
    C("SWTitleLabel(16)", kLabel, 3060, 240, 2900, 255, "PIHeaderParametersFrame", 0, nullptr,
      kBold),
    C("PIHeaderFrame(1)", kFrame, 3060, 480, 2900, 4400, "PIHeaderParametersFrame"),
    C("PIHeaderPipeLabel(1)", kLabel, 60, 300, 1200, 255, "PIHeaderFrame(1)"),
    C("PIHeaderPipeSizeCombo(1)", kCombo, 60, 570, 2700, 315, "PIHeaderFrame(1)"),
    C("PINumberOfHeadersLabel(1)", kLabel, 60, 1000, 1600, 255, "PIHeaderFrame(1)"),
    C("PIHeaderNumberText(1)", kText, 1700, 970, 700, 315, "PIHeaderFrame(1)"),
    C("PIHeaderLengthFrame(1)", kFrame, 60, 1400, 2750, 1100, "PIHeaderFrame(1)"),
    C("PIHeaderLengthLabel(2)", kLabel, 60, 300, 900, 255, "PIHeaderLengthFrame(1)"),
    C("PIHeaderLengthText(2)", kText, 1000, 270, 800, 315, "PIHeaderLengthFrame(1)"),
    C("PIHeaderLengthUnitsLabel(2)", kLabel, 1860, 300, 500, 255, "PIHeaderLengthFrame(1)"),
    C("PIHeaderLengthLabel(3)", kLabel, 60, 680, 900, 255, "PIHeaderLengthFrame(1)"),
    C("PIHeaderLengthText(3)", kText, 1000, 650, 800, 315, "PIHeaderLengthFrame(1)"),
    C("PIHeaderLengthUnitsLabel(3)", kLabel, 1860, 680, 500, 255, "PIHeaderLengthFrame(1)"),
    C("PIHeaderHeadLossFrame(1)", kFrame, 60, 2600, 2750, 1100, "PIHeaderFrame(1)"),
    C("PIHeaderHeadLossLabel(2)", kLabel, 60, 300, 900, 255, "PIHeaderHeadLossFrame(1)"),
    C("PIHeaderHeadLossText(2)", kText, 1000, 270, 800, 315, "PIHeaderHeadLossFrame(1)"),
    C("PIHeaderHeadLossUnitsLabel(2)", kLabel, 1860, 300, 600, 255, "PIHeaderHeadLossFrame(1)"),
    C("PIHeaderHeadLossLabel(3)", kLabel, 60, 680, 900, 255, "PIHeaderHeadLossFrame(1)"),
    C("PIHeaderHeadLossText(3)", kText, 1000, 650, 800, 315, "PIHeaderHeadLossFrame(1)"),
    C("PIHeaderHeadLossUnitsLabel(3)", kLabel, 1860, 680, 600, 255, "PIHeaderHeadLossFrame(1)"),
};

// Extra power: the circulation pump and any further power.
const ControlSpec kExtraPowerRows[] = {
    C("EKWFrame(0)", kFrame, 60, 60, 6240, kPageFrameHeight),
    Title("SWTitleLabel(20)", 240, "EKWFrame(0)"),
    C("EKWFrame(1)", kFrame, 120, 480, 6000, 1900, "EKWFrame(0)"),
    C("EKWPumpPowerLabel(1)", kLabel, 240, 300, 2600, 255, "EKWFrame(1)"),
    C("EKWPumpPowerText(1)", kText, 2900, 270, 900, 315, "EKWFrame(1)"),
    C("EKWPumpPowerUnitsLabel(1)", kLabel, 3860, 300, 500, 255, "EKWFrame(1)"),
    C("EKWPumpEfficiencyLabel(0)", kLabel, 240, 700, 2600, 255, "EKWFrame(1)"),
    C("EKWPumpEfficiencyText", kText, 2900, 670, 900, 315, "EKWFrame(1)"),
    C("EKWPumpEfficiencyLabel(1)", kLabel, 3860, 700, 300, 255, "EKWFrame(1)", 0, "%"),
    C("EKWPumpPowerLabel(0)", kLabel, 240, 1100, 2600, 255, "EKWFrame(1)"),
    C("EKWPumpPowerText(0)", kText, 2900, 1070, 900, 315, "EKWFrame(1)", 0, nullptr, kBold),
    C("EKWPumpPowerUnitsLabel(0)", kLabel, 3860, 1100, 500, 255, "EKWFrame(1)"),
    C("EKWPumpPowerCommand", kCommand, 240, 1450, 2600, 360, "EKWFrame(1)"),
    Title("SWTitleLabel(21)", 2500, "EKWFrame(0)"),
    C("EKWFrame(2)", kFrame, 120, 2740, 6000, 700, "EKWFrame(0)"),
    C("EKWPumpPowerLabel(2)", kLabel, 240, 300, 2600, 255, "EKWFrame(2)"),
    C("EKWPumpPowerText(2)", kText, 2900, 270, 900, 315, "EKWFrame(2)"),
    C("EKWPumpPowerUnitsLabel(2)", kLabel, 3860, 300, 500, 255, "EKWFrame(2)"),
};

// Lines follow each other at steps of 360, from 600 for the project name to 4200 for the comments.
// A text box starts 30 above its label because it is 60 taller, 315 against 255, which puts both
// on one centre line: 570 + 157.5 and 600 + 127.5 are both 727.5. City and state share a line, as
// do phone and fax. The two date boxes and the comments box have labels here but no rows of their
// own; BuildInformationPage adds them, so moving one of those labels means moving its box there as
// well.
const ControlSpec kInformationRows[] = {
    C("INTitleFrame", kFrame, 60, 60, 6240, kPageFrameHeight),
    Title("SWTitleLabel(22)", 240, "INTitleFrame"),
    C("INProjectNameLabel", kLabel, 120, 600, 1700, 255, "INTitleFrame"),
    C("INProjectNameText", kText, 1900, 570, 4200, 315, "INTitleFrame"),
    C("INDesignerNameLabel", kLabel, 120, 960, 1700, 255, "INTitleFrame"),
    C("INDesignerNameText", kText, 1900, 930, 4200, 315, "INTitleFrame"),
    C("INDateLabel", kLabel, 120, 1320, 1700, 255, "INTitleFrame"),
    C("INProjectStartDateLabel", kLabel, 3200, 1320, 1500, 255, "INTitleFrame"),
    C("INClientNameLabel", kLabel, 120, 1680, 1700, 255, "INTitleFrame"),
    C("INClientNameText", kText, 1900, 1650, 4200, 315, "INTitleFrame"),
    C("INAddressLine1Label", kLabel, 120, 2040, 1700, 255, "INTitleFrame"),
    C("INAddressLine1Text", kText, 1900, 2010, 4200, 315, "INTitleFrame"),
    C("INAddressLine2Label", kLabel, 120, 2400, 1700, 255, "INTitleFrame"),
    C("INAddressLine2Text", kText, 1900, 2370, 4200, 315, "INTitleFrame"),
    C("INCityLabel", kLabel, 120, 2760, 1700, 255, "INTitleFrame"),
    C("INCityText", kText, 1900, 2730, 1800, 315, "INTitleFrame"),
    C("INStateLabel", kLabel, 3800, 2760, 700, 255, "INTitleFrame"),
    C("INStateText", kText, 4500, 2730, 600, 315, "INTitleFrame"),
    C("INZipLabel", kLabel, 120, 3120, 1700, 255, "INTitleFrame"),
    C("INZipText", kText, 1900, 3090, 1800, 315, "INTitleFrame"),
    C("INPhoneLabel", kLabel, 120, 3480, 1700, 255, "INTitleFrame"),
    C("INPhoneText", kText, 1900, 3450, 1800, 315, "INTitleFrame"),
    C("INFaxLabel", kLabel, 3800, 3480, 700, 255, "INTitleFrame"),
    C("INFaxText", kText, 4500, 3450, 1600, 315, "INTitleFrame"),
    C("INEmailLabel", kLabel, 120, 3840, 1700, 255, "INTitleFrame"),
    C("INEmailText", kText, 1900, 3810, 4200, 315, "INTitleFrame"),
    C("INCommentsLabel", kLabel, 120, 4200, 1700, 255, "INTitleFrame"),
};

// Finds a control by name below the given widget, whatever its kind. The plain QWidget it returns
// is enough for what is done here: acting as a parent, setting a property or changing the stacking
// order. The control has to exist already, so each call comes after the Build that creates it.
QWidget& Named(const QWidget& form, const char* name) {
    return platform::Control<QWidget>(form, QString::fromUtf8(name));
}

// Places the results grid, three labels for each of the 19 names in kResultRows, 57 in all. The
// rows are regular, so their places are worked out here instead of being listed in kResultsRows.
// CATitleFrame must have been built first, since it becomes the parent of all the labels.
void AddResultRows(QWidget& page) {
    QWidget& frame = Named(page, "CATitleFrame");
    // Counts back from a known place. The branch header row is at position 17 counting from zero,
    // so starting 17 rows of 240 above kCircuitFlowTopResidential puts that row exactly there,
    // which is the place the circuit flow row takes in the residential view. Adding or removing a
    // name before the branch header row means changing the 17 as well, or the two places no longer
    // agree.
    double top = kCircuitFlowTopResidential - 17 * 240;
    for (const char* row : kResultRows) {
        const QString name = QString::fromUtf8(row);
        // The circuit flow row does not follow the running position but takes its own constant.
        // The place for the normal view and the one for the residential view are thus both named
        // constants, and moving the row between them needs no knowledge of the grid.
        const double rowTop = QLatin1String(row) == QLatin1String("CACircuitFlowRateLabel")
                                  ? kCircuitFlowTop
                                  : top;
        // Listed in label index order, not from left to right: indexes 0 and 1 are the value
        // columns, under the heads at 3300 and 4700, and index 2 is the caption at the far left.
        // The caption runs from 120 to 3220 and so stops 80 short of the first value column, and
        // that column ends at 4500, 200 short of the second.
        const double lefts[] = {3300, 4700, 120};
        const double widths[] = {1200, 1200, 3100};
        for (int index = 0; index <= 2; ++index) {
            // Gives names such as CATotalLengthLabel(0), the same pattern as the indexed names in
            // the tables, so that the labels are found in the same way. The bytes are kept in a
            // local variable because constData() points into them and must stay valid until Place
            // has returned.
            const QByteArray labelName = QStringLiteral("%1(%2)").arg(name).arg(index).toUtf8();
            // The height equals the step between rows, so consecutive rows touch without
            // overlapping. A taller label would run into the row below it.
            Place<QLabel>(frame, labelName.constData(), lefts[index], rowTop, widths[index], 240);
        }
        // Moves on by one row whichever place was used. The circuit flow row is last in the list,
        // so its separate place does not shift any other row; a name added after it would carry on
        // from the running position, not from below the circuit flow row.
        top += 240;
    }
}

// This page holds a second tab widget in place of a single frame, with the circuit on the first
// inner tab and the headers on the second. It takes the same place and size as the frames that
// fill the other pages, 6240 by kPageFrameHeight at 60, 60.
void BuildPipePage(QWidget& page) {
    auto* inner = Place<QTabWidget>(page, "PIPipeParametersSSTab", 60, 60, 6240, kPageFrameHeight);
    // Created without a parent and filled first; addTab below makes the inner tab widget its
    // owner, so nothing here needs deleting. The outermost circuit rows name no parent, so their
    // positions count from this widget's corner.
    auto* circuit = new QWidget;
    Build(*circuit, kCircuitRows);
    auto* header = new QWidget;
    Build(*header, kHeaderRows);
    // The order of the two addTab calls sets the inner tab numbers, 0 for the circuit and 1 for
    // the headers. The titles start empty.
    inner->addTab(circuit, QString());
    inner->addTab(header, QString());
}

// Adds to the fluid rows what a row cannot express: the spin box beside the antifreeze percentage
// and the fluid list that accepts typing. Both steps look up controls by name, so they have to
// follow Build.
void BuildFluidPage(QWidget& page) {
    Build(page, kFluidRows);
    auto* spinner =
        Place<QSpinBox>(Named(page, "FLFrame(3)"), "FLPercentAntifreezeUpDown", 3360, 720, 300, 315);
    // A QSpinBox runs from 0 to 99 unless told otherwise, so without this line the arrows could
    // not reach 100 percent.
    spinner->setRange(0, 100);
    spinner->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // The percentage is shown in FLPercentAntifreezeText, so the spin box gives up its own number
    // and keeps only its arrows. Two visible numbers side by side could differ while the user is
    // typing.
    platform::ShowOnlyArrows(*spinner);
    // Set through the property system because Named returns a plain QWidget. "editable" is a
    // property of QComboBox, so this has the same effect as setEditable(true) and lets the user
    // type a fluid as well as pick one.
    Named(page, "FLFluidTypeCombo").setProperty("editable", true);
}

// Adds the two date boxes and the comments box to the rows of kInformationRows, all inside
// INTitleFrame, which Build has to create first. Their names are the ones the window's information
// page uses to connect and fill them.
void BuildInformationPage(QWidget& page) {
    Build(page, kInformationRows);
    QWidget& frame = Named(page, "INTitleFrame");
    // Sits on the line of its label, whose top is 1320, raised by 30 like the text boxes. It ends
    // at 3150, just before the start date's label at 3200.
    Place<QDateEdit>(frame, "INDateDTPicker", 1900, 1290, 1250, 315);
    // Begins at 4700, exactly where its label ends (3200 + 1500), and ends at 6100, in line with
    // the right edge of the wide text boxes above and below it.
    Place<QDateEdit>(frame, "INStartDateDTPicker", 4700, 1290, 1400, 315);
    // Fills the rest of the frame under its label: it runs down to 5650, inside the frame's 5760,
    // and its right edge is at 6100 like that of the wide text boxes. Another line of fields above
    // it would have to take its height from here.
    auto* comments = Place<QTextEdit>(frame, "INCommentsRichTextBox", 120, 4500, 5980, 1150);
    // Only the plain text of the comments is stored, so formatting brought in by pasting would
    // vanish when the page is next filled. Refusing it here means that the user sees what will be
    // kept.
    comments->setAcceptRichText(false);
}

}  // namespace

// Fills an empty form and returns the main tab widget, so the caller need not look it up. The
// form's own rows come first because the link lights need picStatus, and the tabs are added after
// them. Tab titles and many captions are still empty on return.
QTabWidget* LayOutSurfaceWaterWindow(QWidget& form) {
    Build(form, kFormRows);
    AddLinkLights(Named(form, "picStatus"));

    // The height is worked out from two places in kNormalLayout, so the tabs reach exactly from
    // tabsTop down to the status line and follow if either is moved. The width of 6480 holds the
    // page frames, which are 6240 wide and start at 60.
    auto* tabs = Place<QTabWidget>(form, "SWTabs", kNormalLayout.tabsLeft, kNormalLayout.tabsTop,
                                   6480, kNormalLayout.statusTop - kNormalLayout.tabsTop);
    using Builder = void (*)(QWidget&);
    // The order here is the tab order, from 0 for the results to 6 for the project information, so
    // code that picks a page by number depends on it. Lambdas without captures convert to plain
    // function pointers, which lets them stand in one array with the named builders. Pages that
    // need nothing beyond their rows use a lambda with a single Build.
    const Builder pages[] = {
        [](QWidget& page) {
            Build(page, kResultsRows);
            AddResultRows(page);
        },
        BuildFluidPage,
        [](QWidget& page) { Build(page, kSoilRows); },
        BuildPipePage,
        [](QWidget& page) { Build(page, kWaterRows); },
        [](QWidget& page) { Build(page, kExtraPowerRows); },
        BuildInformationPage,
    };
    for (Builder build : pages) {
        // The page has no parent until addTab hands it to the tab widget, which then owns it. It
        // is filled before that, so the builders' lookups by name search this page alone and
        // cannot reach a control on another page.
        auto* page = new QWidget;
        build(*page);
        // The title starts empty, so a tab can be recognised only by its number at this point.
        tabs->addTab(page, QString());
    }
    // The picture covers 6600 by 7170 from the form's corner, the same area as the status frame
    // and other controls. At the bottom of the stacking order it stays behind them, whatever was
    // added before or after it.
    Named(form, "SWPicture").lower();
    return tabs;
}
