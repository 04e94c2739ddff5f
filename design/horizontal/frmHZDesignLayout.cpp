// The controls of the horizontal design window with their places in twips: the tab strip with
// its seven pages, the summary panels beside it and the status strip with the link lights.
// Every control the window's pages, the sizing and the reports reach by name gets that name.
#include "design/horizontal/frmHZDesignLayout.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <tuple>

#include "design/DesignLayout.h"
#include "design/horizontal/HorizontalSizing.h"
#include "design/horizontal/TrenchPictures.h"
#include "platform/TypedUpDown.h"
#include "platform/UpDownArrows.h"

namespace horizontal_layout {

namespace {

using namespace design_layout;
// Short local names for the platform's flags, so that the table rows below stay on one line. A
// hidden control still has its place and its name, and later code can show it without laying it
// out again.
constexpr unsigned kHidden = platform::kHidden;
// Used for the in-trench boxes 1 and 2, which start out visible but closed to typing.
constexpr unsigned kDisabled = platform::kDisabled;

// A title strip of the panel left of the tab strip.
constexpr ControlSpec PanelTitle(const char* name, double top) {
    // The strip is fitted to CATopFrame(1), which is 2400 wide: a left of 60 and a width of 2280
    // leave 60 free on the right. Only the top varies. In the tables a frame's row stands before
    // the rows of the controls inside it, so CATopFrame(1) comes ahead of the first title; keep
    // that order when adding rows.
    return C(name, kLabel, 60, top, 2280, 255, "CATopFrame(1)", 0, nullptr, kBold);
}

// The summary panels: lengths and temperatures above the tab strip, the configuration, inlet
// temperatures and load balance left of it.
const ControlSpec kFormRows[] = {
    C("HZPicture", kPicture, 0, 0, 6600, 7170),
    C("CATopFrame(0)", kFrame, 0, 0, 8880, 1200, nullptr, kHidden),
    C("HZTitleLabel(1)", kLabel, 60, 60, 2500, 255, "CATopFrame(0)", 0, nullptr, kBold),
    C("CATopLabel(2)", kLabel, 2600, 360, 1200, 255, "CATopFrame(0)"),
    C("CATopLabel(3)", kLabel, 3900, 360, 1200, 255, "CATopFrame(0)"),
    C("CATotalLengthLabel(3)", kLabel, 60, 620, 2500, 255, "CATopFrame(0)"),
    C("CATotalLengthLabel(4)", kLabel, 2600, 620, 1200, 255, "CATopFrame(0)"),
    C("CATotalLengthLabel(5)", kLabel, 3900, 620, 1200, 255, "CATopFrame(0)"),
    C("CATrenchLengthLabel(3)", kLabel, 60, 880, 2500, 255, "CATopFrame(0)"),
    C("CATrenchLengthLabel(4)", kLabel, 2600, 880, 1200, 255, "CATopFrame(0)"),
    C("CATrenchLengthLabel(5)", kLabel, 3900, 880, 1200, 255, "CATopFrame(0)"),
    C("HZTitleLabel(0)", kLabel, 5200, 60, 3000, 255, "CATopFrame(0)", 0, nullptr, kBold),
    C("CATopLabel(4)", kLabel, 6300, 360, 1000, 255, "CATopFrame(0)"),
    C("CATopLabel(5)", kLabel, 7400, 360, 1000, 255, "CATopFrame(0)"),
    C("CAUnitInletLabel(5)", kLabel, 5200, 620, 1000, 255, "CATopFrame(0)"),
    C("CAUnitInletLabel(6)", kLabel, 6300, 620, 1000, 255, "CATopFrame(0)"),
    C("CAUnitInletLabel(7)", kLabel, 7400, 620, 1000, 255, "CATopFrame(0)"),
    C("CAUnitOutletLabel(5)", kLabel, 5200, 880, 1000, 255, "CATopFrame(0)"),
    C("CAUnitOutletLabel(6)", kLabel, 6300, 880, 1000, 255, "CATopFrame(0)"),
    C("CAUnitOutletLabel(7)", kLabel, 7400, 880, 1000, 255, "CATopFrame(0)"),
    C("CATopFrame(1)", kFrame, 0, 1200, 2400, 6600, nullptr, kHidden),
    PanelTitle("HZTitleLabel(2)", 60),
    C("CACalculateCommand(1)", kCommand, 60, 360, 2250, 420, "CATopFrame(1)", kHidden),
    PanelTitle("HZTitleLabel(3)", 900),
    C("PALengthModeOption(0)", kOption, 60, 1200, 2250, 255, "CATopFrame(1)"),
    C("FLInletTempLabel(2)", kLabel, 60, 1470, 2250, 255, "CATopFrame(1)"),
    C("FLInletTempText(2)", kText, 60, 1740, 750, 315, "CATopFrame(1)"),
    C("FLdegCLabel(2)", kLabel, 840, 1770, 350, 255, "CATopFrame(1)"),
    C("FLInletTempText(3)", kText, 1230, 1740, 750, 315, "CATopFrame(1)"),
    C("FLdegCLabel(3)", kLabel, 2010, 1770, 350, 255, "CATopFrame(1)"),
    PanelTitle("HZTitleLabel(4)", 2160),
    C("PASeparationLabel(5)", kLabel, 60, 2490, 1300, 255, "CATopFrame(1)"),
    C("PASeparationText(3)", kText, 1380, 2460, 600, 315, "CATopFrame(1)"),
    C("PASeparationUnitsLabel(3)", kLabel, 2010, 2490, 350, 255, "CATopFrame(1)"),
    C("PASeparationLabel(9)", kLabel, 60, 2850, 1300, 255, "CATopFrame(1)"),
    C("PASeparationText(4)", kText, 1380, 2820, 600, 315, "CATopFrame(1)"),
    C("PASeparationUnitsLabel(5)", kLabel, 2010, 2850, 350, 255, "CATopFrame(1)"),
    C("PASeparationLabel(8)", kLabel, 60, 3210, 1300, 255, "CATopFrame(1)"),
    C("PASeparationText(5)", kText, 1380, 3180, 600, 315, "CATopFrame(1)"),
    C("PASeparationUnitsLabel(4)", kLabel, 2010, 3210, 350, 255, "CATopFrame(1)"),
    C("PASeparationLabel(7)", kLabel, 60, 3570, 1300, 255, "CATopFrame(1)"),
    C("PASeparationText(7)", kText, 1380, 3540, 600, 315, "CATopFrame(1)"),
    C("PATimeLabel(1)", kLabel, 60, 3930, 2250, 255, "CATopFrame(1)"),
    C("PATimeText(1)", kText, 60, 4200, 750, 315, "CATopFrame(1)"),
    C("PATimeUnitsLabel(1)", kLabel, 860, 4230, 700, 255, "CATopFrame(1)"),
    PanelTitle("HZTitleLabel(5)", 4680),
    C("CAPercentHybridLabel(5)", kLabel, 60, 4980, 2250, 255, "CATopFrame(1)"),
    C("CAPercentHybridLabel(4)", kLabel, 1560, 5280, 750, 255, "CATopFrame(1)"),
    C("CAPercentHybridLabel(6)", kLabel, 1560, 5880, 750, 255, "CATopFrame(1)"),
    C("picStatus", kFrame, 20, 6320, 6440, 300),
};

// The results: both modes' rows, the cooling tower and boiler, the Calculate button.
const ControlSpec kResultsRows[] = {
    C("CATitleFrame", kFrame, 60, 60, 6240, 5760),
    C("CATopLabel(0)", kLabel, 3300, 270, 1300, 255, "CATitleFrame", 0, nullptr, kBold),
    C("CATopLabel(1)", kLabel, 4700, 270, 1300, 255, "CATitleFrame", 0, nullptr, kBold),
    C("CATotalLengthLabel(2)", kLabel, 120, 540, 3100, 255, "CATitleFrame"),
    C("CATotalLengthLabel(0)", kLabel, 3300, 540, 1300, 255, "CATitleFrame"),
    C("CATotalLengthLabel(1)", kLabel, 4700, 540, 1300, 255, "CATitleFrame"),
    C("CATrenchLengthLabel(2)", kLabel, 120, 780, 3100, 255, "CATitleFrame"),
    C("CATrenchLengthLabel(0)", kLabel, 3300, 780, 1300, 255, "CATitleFrame"),
    C("CATrenchLengthLabel(1)", kLabel, 4700, 780, 1300, 255, "CATitleFrame"),
    C("CATotalPipeLengthLabel(2)", kLabel, 120, 1020, 3100, 255, "CATitleFrame"),
    C("CATotalPipeLengthLabel(0)", kLabel, 3300, 1020, 1300, 255, "CATitleFrame"),
    C("CATotalPipeLengthLabel(1)", kLabel, 4700, 1020, 1300, 255, "CATitleFrame"),
    C("CAPipeLengthPerTrenchLabel(2)", kLabel, 120, 1260, 3100, 255, "CATitleFrame"),
    C("CAPipeLengthPerTrenchLabel(0)", kLabel, 3300, 1260, 1300, 255, "CATitleFrame"),
    C("CAPipeLengthPerTrenchLabel(1)", kLabel, 4700, 1260, 1300, 255, "CATitleFrame"),
    C("CATrenchNumberLabel(2)", kLabel, 120, 1500, 3100, 255, "CATitleFrame"),
    C("CATrenchNumberLabel(0)", kLabel, 3300, 1500, 1300, 255, "CATitleFrame"),
    C("CATrenchNumberLabel(1)", kLabel, 4700, 1500, 1300, 255, "CATitleFrame"),
    C("CAUnitInletLabel(2)", kLabel, 120, 1740, 3100, 255, "CATitleFrame"),
    C("CAUnitInletLabel(0)", kLabel, 3300, 1740, 1300, 255, "CATitleFrame"),
    C("CAUnitInletLabel(1)", kLabel, 4700, 1740, 1300, 255, "CATitleFrame"),
    C("CAUnitOutletLabel(2)", kLabel, 120, 1980, 3100, 255, "CATitleFrame"),
    C("CAUnitOutletLabel(0)", kLabel, 3300, 1980, 1300, 255, "CATitleFrame"),
    C("CAUnitOutletLabel(1)", kLabel, 4700, 1980, 1300, 255, "CATitleFrame"),
    C("CATotalCapacityLabel(2)", kLabel, 120, 2220, 3100, 255, "CATitleFrame"),
    C("CATotalCapacityLabel(0)", kLabel, 3300, 2220, 1300, 255, "CATitleFrame"),
    C("CATotalCapacityLabel(1)", kLabel, 4700, 2220, 1300, 255, "CATitleFrame"),
    C("CAPeakLoadLabel(2)", kLabel, 120, 2460, 3100, 255, "CATitleFrame"),
    C("CAPeakLoadLabel(0)", kLabel, 3300, 2460, 1300, 255, "CATitleFrame"),
    C("CAPeakLoadLabel(1)", kLabel, 4700, 2460, 1300, 255, "CATitleFrame"),
    C("CAPeakDemandLabel(2)", kLabel, 120, 2700, 3100, 255, "CATitleFrame"),
    C("CAPeakDemandLabel(0)", kLabel, 3300, 2700, 1300, 255, "CATitleFrame"),
    C("CAPeakDemandLabel(1)", kLabel, 4700, 2700, 1300, 255, "CATitleFrame"),
    C("CAPumpCOPLabel(2)", kLabel, 120, 2940, 3100, 255, "CATitleFrame"),
    C("CAPumpCOPLabel(0)", kLabel, 3300, 2940, 1300, 255, "CATitleFrame"),
    C("CAPumpCOPLabel(1)", kLabel, 4700, 2940, 1300, 255, "CATitleFrame"),
    C("CASystemCOPLabel(2)", kLabel, 120, 3180, 3100, 255, "CATitleFrame"),
    C("CASystemCOPLabel(0)", kLabel, 3300, 3180, 1300, 255, "CATitleFrame"),
    C("CASystemCOPLabel(1)", kLabel, 4700, 3180, 1300, 255, "CATitleFrame"),
    C("CAFlowRateLabel(2)", kLabel, 120, 3420, 3100, 255, "CATitleFrame"),
    C("CAFlowRateLabel(0)", kLabel, 3300, 3420, 1300, 255, "CATitleFrame"),
    C("CAFlowRateLabel(1)", kLabel, 4700, 3420, 1300, 255, "CATitleFrame"),
    C("CASoilTempChangeLabel(2)", kLabel, 120, 3660, 3100, 255, "CATitleFrame"),
    C("CASoilTempChangeLabel(0)", kLabel, 3300, 3660, 1300, 255, "CATitleFrame"),
    C("CASoilTempChangeLabel(1)", kLabel, 4700, 3660, 1300, 255, "CATitleFrame"),
    C("CAHybridFrame", kFrame, 120, 3960, 6000, 1140, "CATitleFrame"),
    C("CACondenserCapacityLabel(4)", kLabel, 120, 270, 1200, 255, "CAHybridFrame", 0, "Cooling Tower"),
    C("CAPercentHybridLabel(2)", kLabel, 1320, 270, 1100, 255, "CAHybridFrame"),
    C("CAPercentHybridLabel(0)", kLabel, 2420, 270, 600, 255, "CAHybridFrame"),
    C("CACondenserCapacityLabel(5)", kLabel, 3120, 270, 1200, 255, "CAHybridFrame", 0, "Boiler"),
    C("CAPercentHybridLabel(1)", kLabel, 4320, 270, 600, 255, "CAHybridFrame"),
    C("CAPeakOnlyCheck(0)", kCheck, 2000, 560, 900, 255, "CAHybridFrame", 0, "Peak"),
    C("CAPeakOnlyCheck(1)", kCheck, 5000, 560, 900, 255, "CAHybridFrame", 0, "Peak"),
    C("CACondenserCapacityLabel(2)", kLabel, 120, 840, 2000, 255, "CAHybridFrame"),
    C("CACondenserCapacityLabel(0)", kLabel, 2140, 840, 700, 255, "CAHybridFrame"),
    C("CACondenserCapacityLabel(1)", kLabel, 3120, 840, 1900, 255, "CAHybridFrame"),
    C("CACondenserCapacityLabel(3)", kLabel, 5040, 840, 700, 255, "CAHybridFrame"),
    // The tower's flow and range, each with its up-down, stand on the left, clear of the
    // Calculate button in the corner.
    C("CACoolingTowerFlowRateLabel(2)", kLabel, 120, 5140, 2400, 255, "CATitleFrame"),
    C("CACoolingTowerFlowRateLabel(0)", kLabel, 2520, 5140, 500, 255, "CATitleFrame"),
    C("CACoolingTowerHoursLabel(2)", kLabel, 3300, 5140, 2400, 255, "CATitleFrame"),
    C("CACoolingTowerHoursLabel(0)", kLabel, 5700, 5140, 480, 255, "CATitleFrame"),
    C("CACoolingTowerRangeLabel(2)", kLabel, 120, 5400, 2400, 255, "CATitleFrame"),
    C("CACoolingTowerRangeLabel(0)", kLabel, 2520, 5400, 500, 255, "CATitleFrame"),
    C("CACalculateCommand(0)", kCommand, 4200, 5400, 1800, 330, "CATitleFrame"),
};

// Inlet temperatures, flow rate and the fluid.
const ControlSpec kFluidRows[] = {
    C("FLFrame(0)", kFrame, 60, 60, 6240, 5760),
    Title("HZTitleLabel(6)", 240, "FLFrame(0)"),
    C("FLFrame(1)", kFrame, 120, 480, 6000, 800, "FLFrame(0)"),
    C("FLInletTempLabel(0)", kLabel, 240, 330, 1000, 255, "FLFrame(1)"),
    C("FLInletTempText(0)", kText, 1300, 300, 900, 315, "FLFrame(1)"),
    C("FLdegCLabel(0)", kLabel, 2260, 330, 500, 255, "FLFrame(1)"),
    C("FLInletTempLabel(1)", kLabel, 3100, 330, 1000, 255, "FLFrame(1)"),
    C("FLInletTempText(1)", kText, 4160, 300, 900, 315, "FLFrame(1)"),
    C("FLdegCLabel(1)", kLabel, 5120, 330, 500, 255, "FLFrame(1)"),
    Title("HZTitleLabel(7)", 1380, "FLFrame(0)"),
    C("FLFrame(2)", kFrame, 120, 1620, 6000, 650, "FLFrame(0)"),
    C("FLFlowRateLabel", kLabel, 240, 300, 1500, 255, "FLFrame(2)"),
    C("FLFlowRateText", kText, 1800, 270, 900, 315, "FLFrame(2)"),
    C("FLFlowRateUnitsLabel", kLabel, 2760, 300, 1800, 255, "FLFrame(2)"),
    Title("HZTitleLabel(8)", 2380, "FLFrame(0)"),
    C("FLFrame(3)", kFrame, 120, 2620, 6000, 2835, "FLFrame(0)"),
    C("FLFluidTypeLabel", kLabel, 60, 330, 1850, 255, "FLFrame(3)"),
    C("FLFluidTypeCombo", kCombo, 2640, 300, 2600, 315, "FLFrame(3)"),
    C("FLPercentAntifreezeText", kText, 2640, 720, 700, 315, "FLFrame(3)"),
    C("FLPercentLabel", kLabel, 3660, 750, 300, 255, "FLFrame(3)", 0, "%"),
    C("FLFreezingPointLabel(0)", kLabel, 60, 750, 1850, 255, "FLFrame(3)", kHidden),
    C("FLFreezePointCombo", kCombo, 1960, 720, 1000, 315, "FLFrame(3)", kHidden),
    C("FLFreezingPointLabel(1)", kLabel, 3020, 750, 400, 255, "FLFrame(3)", kHidden),
    C("FLFreezingPointLabel(2)", kLabel, 3480, 750, 800, 255, "FLFrame(3)", kHidden),
    C("FLFreezingPointLabel(3)", kLabel, 4300, 750, 1400, 255, "FLFrame(3)", kHidden, "by Weight"),
    C("FLFrame(4)", kFrame, 120, 1080, 5760, 900, "FLFrame(3)"),
    C("FLSpecificHeatLabel", kLabel, 120, 240, 2000, 255, "FLFrame(4)"),
    C("FLSpecificHeatText", kText, 2160, 210, 900, 315, "FLFrame(4)"),
    C("FLSpecificHeatUnitsLabel", kLabel, 3120, 240, 2000, 255, "FLFrame(4)"),
    C("FLDensityLabel", kLabel, 120, 600, 2000, 255, "FLFrame(4)"),
    C("FLFluidDensityText", kText, 2160, 570, 900, 315, "FLFrame(4)"),
    C("FLDensityUnitsLabel", kLabel, 3120, 600, 2000, 255, "FLFrame(4)"),
    // Below the properties frame where the automatic entry lowers it.
    C("FLAutoEntryCheck", kCheck, 120, 2500, 3000, 300, "FLFrame(3)"),
    C("FLTablesButton", kCommand, 3500, 2440, 2300, 360, "FLFrame(3)"),
};

// Ground temperature, soil properties, the air temperature swing and the design days.
const ControlSpec kSoilRows[] = {
    C("SOFrame(0)", kFrame, 60, 60, 6240, 5760),
    Title("HZTitleLabel(9)", 240, "SOFrame(0)"),
    C("SOFrame(1)", kFrame, 120, 480, 6000, 700, "SOFrame(0)"),
    C("SOGroundTempLabel", kLabel, 240, 330, 2000, 255, "SOFrame(1)"),
    C("SOGroundTempText", kText, 2300, 300, 900, 315, "SOFrame(1)"),
    C("SOGroundTempUnitsLabel", kLabel, 3260, 330, 800, 255, "SOFrame(1)"),
    Title("HZTitleLabel(10)", 1280, "SOFrame(0)"),
    C("SOFrame(2)", kFrame, 120, 1520, 6000, 1935, "SOFrame(0)"),
    C("SOSoilCommand(0)", kCommand, 240, 300, 2600, 375, "SOFrame(2)"),
    C("SOSoilCommand(1)", kCommand, 3120, 300, 2600, 375, "SOFrame(2)"),
    C("SOThermalConductivityLabel", kLabel, 240, 930, 2200, 255, "SOFrame(2)"),
    C("SOThermalConductivityText", kText, 2500, 900, 900, 315, "SOFrame(2)"),
    C("SOThermalConductivityUnitsLabel", kLabel, 3460, 930, 2000, 255, "SOFrame(2)"),
    C("SOThermalDiffusivityLabel", kLabel, 240, 1380, 2200, 255, "SOFrame(2)"),
    C("SOThermalDiffusivityText", kText, 2500, 1350, 900, 315, "SOFrame(2)"),
    C("SOThermalDiffusivityUnitsLabel", kLabel, 3460, 1380, 2000, 255, "SOFrame(2)"),
    // The residential soil list covers the two buttons.
    C("SOSoilComboPanel", kFrame, 30, 180, 5940, 620, "SOFrame(2)", kHidden),
    C("SOSoilTypeLabel", kLabel, 120, 210, 1500, 255, "SOSoilComboPanel"),
    C("SOSoilTypeCombo", kCombo, 1680, 180, 3200, 315, "SOSoilComboPanel"),
    Title("HZTitleLabel(11)", 3560, "SOFrame(0)"),
    C("SOTempCorrectionsFrame", kFrame, 120, 3800, 6000, 1900, "SOFrame(0)"),
    C("SOAirTempSwingLabel", kLabel, 240, 330, 2200, 255, "SOTempCorrectionsFrame"),
    C("SOAirTempSwingText", kText, 2500, 300, 900, 315, "SOTempCorrectionsFrame"),
    C("SOSwingdegCLabel", kLabel, 3460, 330, 500, 255, "SOTempCorrectionsFrame"),
    C("SOSoilCommand(2)", kCommand, 3700, 270, 2250, 375, "SOTempCorrectionsFrame"),
    C("SOExtremeDayLabel", kLabel, 240, 730, 5600, 255, "SOTempCorrectionsFrame"),
    C("SOSeasonLabel(0)", kLabel, 240, 1110, 1200, 255, "SOTempCorrectionsFrame"),
    C("SODayText(0)", kText, 1500, 1080, 900, 315, "SOTempCorrectionsFrame"),
    C("SOSeasonLabel(1)", kLabel, 2700, 1110, 1200, 255, "SOTempCorrectionsFrame"),
    C("SODayText(1)", kText, 3960, 1080, 900, 315, "SOTempCorrectionsFrame"),
};

// Pipe type, size, flow regime, diameters and the pipe resistance.
const ControlSpec kPipeRows[] = {
    C("PIFrame(0)", kFrame, 60, 60, 6240, 5760),
    Title("HZTitleLabel(12)", 240, "PIFrame(0)"),
    C("PIFrame(2)", kFrame, 120, 480, 6015, 3200, "PIFrame(0)"),
    C("PIPipeResistanceLabel(3)", kLabel, 180, 570, 1400, 255, "PIFrame(2)"),
    C("PIPipeDiameterCombo", kCombo, 1650, 510, 2300, 315, "PIFrame(2)"),
    C("PIPipeDiameterLabel(0)", kLabel, 180, 990, 1600, 255, "PIFrame(2)"),
    C("PIPipeDiameterText(0)", kText, 1800, 960, 750, 315, "PIFrame(2)"),
    C("PIPipeDiameterUnitsLabel(0)", kLabel, 2600, 990, 450, 255, "PIFrame(2)"),
    C("PIPipeDiameterLabel(1)", kLabel, 3060, 990, 1480, 255, "PIFrame(2)"),
    C("PIPipeDiameterText(1)", kText, 4550, 960, 800, 315, "PIFrame(2)"),
    C("PIPipeDiameterUnitsLabel(1)", kLabel, 5400, 990, 500, 255, "PIFrame(2)"),
    C("PIPipeResistanceLabel(0)", kLabel, 180, 1350, 1600, 255, "PIFrame(2)"),
    C("PIPipeResistanceText", kText, 1800, 1320, 750, 315, "PIFrame(2)"),
    C("PIPipeResistanceUnitsLabel", kLabel, 2600, 1350, 1500, 255, "PIFrame(2)"),
    C("PIPipeResistanceLabel(1)", kLabel, 180, 1695, 1400, 255, "PIFrame(2)"),
    C("PIPipeResistanceCombo(0)", kCombo, 1650, 1650, 1500, 315, "PIFrame(2)"),
    C("PIPipeResistanceLabel(2)", kLabel, 180, 2100, 1400, 255, "PIFrame(2)"),
    C("PIPipeResistanceCombo(1)", kCombo, 1650, 2055, 1500, 315, "PIFrame(2)"),
    C("PIPipeTablesCommand", kCommand, 180, 2760, 1800, 375, "PIFrame(2)"),
};

// The trench configuration: the trench layout, the five pipe configurations with their
// cross-sections, the pipes in the trench with the diagram of their spacings, and the
// prediction time.
const ControlSpec kConfigurationRows[] = {
    C("PAFrame(0)", kFrame, 60, 60, 6240, 5760),
    Title("HZTitleLabel(13)", 240, "PAFrame(0)"),
    C("PAFrame(1)", kFrame, 120, 480, 6000, 1020, "PAFrame(0)"),
    C("PASeparationLabel(0)", kLabel, 120, 270, 1500, 255, "PAFrame(1)"),
    C("PASeparationText(0)", kText, 1650, 240, 800, 315, "PAFrame(1)"),
    C("PASeparationUnitsLabel(0)", kLabel, 2500, 270, 400, 255, "PAFrame(1)"),
    C("PASeparationLabel(1)", kLabel, 120, 630, 1500, 255, "PAFrame(1)"),
    C("PASeparationText(1)", kText, 1650, 600, 800, 315, "PAFrame(1)"),
    C("PASeparationUnitsLabel(1)", kLabel, 2500, 630, 400, 255, "PAFrame(1)"),
    C("PASeparationLabel(3)", kLabel, 3120, 270, 1300, 255, "PAFrame(1)"),
    C("PASeparationText(6)", kText, 4450, 240, 800, 315, "PAFrame(1)"),
    C("PASeparationLabel(2)", kLabel, 3120, 630, 1300, 255, "PAFrame(1)"),
    C("PASeparationText(2)", kText, 4450, 600, 800, 315, "PAFrame(1)"),
    C("PASeparationUnitsLabel(2)", kLabel, 5300, 630, 400, 255, "PAFrame(1)"),
    Title("HZTitleLabel(14)", 1560, "PAFrame(0)"),
    C("PAFrame(3)", kFrame, 120, 1800, 6000, 2940, "PAFrame(0)"),
    C("PAConfigurationOption(0)", kOption, 120, 900, 1150, 255, "PAFrame(3)", 0, "1 Column"),
    C("PAConfigurationOption(1)", kOption, 1290, 900, 1150, 255, "PAFrame(3)", 0, "2 Columns"),
    C("PAConfigurationOption(2)", kOption, 2460, 900, 1150, 255, "PAFrame(3)", 0, "3 Columns"),
    C("PAConfigurationOption(3)", kOption, 3630, 900, 1150, 255, "PAFrame(3)", 0, "Vertical"),
    C("PAConfigurationOption(4)", kOption, 4800, 900, 1150, 255, "PAFrame(3)", 0, "Horizontal"),
    C("PAInTrenchConfigurationLabel(0)", kLabel, 120, 1350, 2200, 255, "PAFrame(3)"),
    C("PAInTrenchConfigurationText(0)", kText, 2350, 1320, 700, 315, "PAFrame(3)", kHidden),
    C("PAInTrenchConfigurationLabel(3)", kLabel, 2350, 1350, 400, 255, "PAFrame(3)"),
    C("PAInTrenchConfigurationUnitsLabel(0)", kLabel, 3100, 1350, 400, 255, "PAFrame(3)", kHidden),
    C("PAInTrenchConfigurationLabel(1)", kLabel, 120, 1710, 2200, 255, "PAFrame(3)"),
    C("PAInTrenchConfigurationText(1)", kText, 2350, 1680, 700, 315, "PAFrame(3)", kDisabled),
    C("PAInTrenchConfigurationUnitsLabel(1)", kLabel, 3100, 1710, 400, 255, "PAFrame(3)"),
    C("PAInTrenchConfigurationLabel(2)", kLabel, 120, 2070, 2200, 255, "PAFrame(3)"),
    C("PAInTrenchConfigurationText(2)", kText, 2350, 2040, 700, 315, "PAFrame(3)", kDisabled),
    C("PAInTrenchConfigurationUnitsLabel(2)", kLabel, 3100, 2070, 400, 255, "PAFrame(3)"),
    C("PAOffsetCheck", kCheck, 120, 2430, 2000, 255, "PAFrame(3)", kHidden),
    C("CODetailsButton", kCommand, 3100, 2400, 375, 375, "PAFrame(3)", 0, "?"),
    C("PADiagramPicture(0)", kPicture, 3660, 1260, 2220, 1560, "PAFrame(3)", kHidden),
    C("PADiagramPicture(1)", kPicture, 3660, 1260, 2220, 1560, "PAFrame(3)"),
    C("PADiagramPicture(2)", kPicture, 3660, 1260, 2220, 1560, "PAFrame(3)", kHidden),
    Title("HZTitleLabel(15)", 4820, "PAFrame(0)"),
    C("PAFrame(4)", kFrame, 120, 5060, 6000, 640, "PAFrame(0)"),
    C("PATimeLabel(0)", kLabel, 120, 270, 1500, 255, "PAFrame(4)"),
    C("PATimeText(0)", kText, 1650, 240, 800, 315, "PAFrame(4)"),
    C("PATimeUnitsLabel(0)", kLabel, 2500, 270, 600, 255, "PAFrame(4)"),
};

// Circulation pumps, additional power and the optional cooling tower.
const ControlSpec kExtraPowerRows[] = {
    C("EKWFrame(0)", kFrame, 60, 60, 6240, 5760),
    Title("HZTitleLabel(16)", 240, "EKWFrame(0)"),
    C("EKWFrame(1)", kFrame, 120, 480, 6000, 1400, "EKWFrame(0)"),
    C("EKWPumpPowerLabel(1)", kLabel, 240, 300, 2200, 255, "EKWFrame(1)"),
    C("EKWPumpPowerText(1)", kText, 2500, 270, 900, 315, "EKWFrame(1)"),
    C("EKWPumpPowerUnitsLabel(1)", kLabel, 3460, 300, 500, 255, "EKWFrame(1)"),
    C("EKWPumpEfficiencyLabel(0)", kLabel, 240, 690, 2200, 255, "EKWFrame(1)"),
    C("EKWPumpEfficiencyText(0)", kText, 2500, 660, 900, 315, "EKWFrame(1)"),
    C("EKWPumpEfficiencyLabel(1)", kLabel, 3460, 690, 300, 255, "EKWFrame(1)", 0, "%"),
    C("EKWPumpPowerLabel(0)", kLabel, 240, 1080, 2200, 255, "EKWFrame(1)"),
    C("EKWPumpPowerText(0)", kText, 2500, 1050, 900, 315, "EKWFrame(1)", 0, nullptr, kBold),
    C("EKWPumpPowerUnitsLabel(0)", kLabel, 3460, 1080, 500, 255, "EKWFrame(1)"),
    Title("HZTitleLabel(18)", 1980, "EKWFrame(0)"),
    C("EKWFrame(2)", kFrame, 120, 2220, 6000, 640, "EKWFrame(0)"),
    C("EKWPumpPowerLabel(2)", kLabel, 240, 300, 2200, 255, "EKWFrame(2)"),
    C("EKWPumpPowerText(2)", kText, 2500, 270, 900, 315, "EKWFrame(2)"),
    C("EKWPumpPowerUnitsLabel(2)", kLabel, 3460, 300, 500, 255, "EKWFrame(2)"),
    Title("HZTitleLabel(17)", 2960, "EKWFrame(0)"),
    C("EKWFrame(3)", kFrame, 120, 3200, 6000, 1400, "EKWFrame(0)"),
    C("EKWPumpPowerLabel(3)", kLabel, 1200, 240, 1300, 255, "EKWFrame(3)"),
    C("EKWPumpEfficiencyLabel(3)", kLabel, 2700, 240, 1500, 255, "EKWFrame(3)"),
    C("EKWPumpPowerLabel(4)", kLabel, 4050, 240, 1900, 255, "EKWFrame(3)"),
    C("EKWCoolingTowerLabel(0)", kLabel, 120, 630, 1000, 255, "EKWFrame(3)"),
    C("EKWPumpPowerText(4)", kText, 1200, 600, 800, 315, "EKWFrame(3)"),
    C("EKWPumpPowerUnitsLabel(4)", kLabel, 2050, 630, 500, 255, "EKWFrame(3)"),
    C("EKWPumpEfficiencyText(1)", kText, 2700, 600, 700, 315, "EKWFrame(3)"),
    C("EKWPumpEfficiencyLabel(2)", kLabel, 3450, 630, 300, 255, "EKWFrame(3)", 0, "%"),
    C("EKWPumpPowerText(3)", kText, 4050, 600, 800, 315, "EKWFrame(3)", 0, nullptr, kBold),
    C("EKWPumpPowerUnitsLabel(3)", kLabel, 4900, 630, 500, 255, "EKWFrame(3)", 0, "kW"),
    C("EKWCoolingTowerLabel(1)", kLabel, 120, 1030, 1000, 255, "EKWFrame(3)"),
    C("EKWPumpPowerText(6)", kText, 1200, 1000, 800, 315, "EKWFrame(3)"),
    C("EKWPumpPowerUnitsLabel(6)", kLabel, 2050, 1030, 500, 255, "EKWFrame(3)"),
    C("EKWPumpEfficiencyText(2)", kText, 2700, 1000, 700, 315, "EKWFrame(3)"),
    C("EKWPumpEfficiencyLabel(4)", kLabel, 3450, 1030, 300, 255, "EKWFrame(3)", 0, "%"),
    C("EKWPumpPowerText(5)", kText, 4050, 1000, 800, 315, "EKWFrame(3)", 0, nullptr, kBold),
    C("EKWPumpPowerUnitsLabel(5)", kLabel, 4900, 1030, 500, 255, "EKWFrame(3)", 0, "kW"),
    C("EKWPumpPowerCommand", kCommand, 120, 5160, 2500, 375, "EKWFrame(0)"),
};

// Names, address, contacts and dates; the comments box below them.
const ControlSpec kInformationRows[] = {
    C("INTitleFrame", kFrame, 60, 60, 6240, 5760),
    Title("HZTitleLabel(19)", 240, "INTitleFrame"),
    C("INProjectNameLabel", kLabel, 120, 630, 1550, 255, "INTitleFrame"),
    C("INProjectNameText", kText, 1700, 600, 4300, 315, "INTitleFrame"),
    C("INDesignerNameLabel", kLabel, 120, 1010, 1550, 255, "INTitleFrame"),
    C("INDesignerNameText", kText, 1700, 980, 4300, 315, "INTitleFrame"),
    C("INDateLabel", kLabel, 120, 1390, 1550, 255, "INTitleFrame"),
    C("INProjectStartDateLabel", kLabel, 3250, 1390, 1500, 255, "INTitleFrame"),
    C("INClientNameLabel", kLabel, 120, 1770, 1550, 255, "INTitleFrame"),
    C("INClientNameText", kText, 1700, 1740, 4300, 315, "INTitleFrame"),
    C("INAddressLine1Label", kLabel, 120, 2150, 1550, 255, "INTitleFrame"),
    C("INAddressLine1Text", kText, 1700, 2120, 4300, 315, "INTitleFrame"),
    C("INAddressLine2Label", kLabel, 120, 2530, 1550, 255, "INTitleFrame"),
    C("INAddressLine2Text", kText, 1700, 2500, 4300, 315, "INTitleFrame"),
    C("INCityLabel", kLabel, 120, 2910, 1550, 255, "INTitleFrame"),
    C("INCityText", kText, 1700, 2880, 1500, 315, "INTitleFrame"),
    C("INStateLabel", kLabel, 3300, 2910, 1400, 255, "INTitleFrame"),
    C("INStateText", kText, 4700, 2880, 1300, 315, "INTitleFrame"),
    C("INZipLabel", kLabel, 120, 3290, 1550, 255, "INTitleFrame"),
    C("INZipText", kText, 1700, 3260, 1500, 315, "INTitleFrame"),
    C("INPhoneLabel", kLabel, 3300, 3290, 1400, 255, "INTitleFrame"),
    C("INPhoneText", kText, 4700, 3260, 1300, 315, "INTitleFrame"),
    C("INFaxLabel", kLabel, 120, 3670, 1550, 255, "INTitleFrame"),
    C("INFaxText", kText, 1700, 3640, 1500, 315, "INTitleFrame"),
    C("INEmailLabel", kLabel, 3300, 3670, 1400, 255, "INTitleFrame"),
    C("INEmailText", kText, 4700, 3640, 1300, 315, "INTitleFrame"),
    C("INCommentsLabel", kLabel, 120, 4050, 1550, 255, "INTitleFrame"),
};

// Places the sliders and up-downs of the results page and of the left panel, which need ranges and
// other settings that the table rows do not carry. It looks its frames up by name, so the tables
// must have been built and the pages must already be in the tab strip.
void AddResultsControls(QWidget& form) {
    QWidget& hybrid = Frame(form, "CAHybridFrame");
    QWidget& panel = Frame(form, "CATopFrame(1)");
    // Sliders 0 and 1 belong to the results page, 2 and 3 to the summary panel. The parent decides
    // the width below. In the panel each slider sits 5 twips under its percent label: label 4 ends
    // at 5280 + 255 = 5535 and slider 2 starts at 5540; label 6 ends at 6135 and slider 3 starts
    // at 6140.
    const std::tuple<QWidget*, const char*, double, double> sliders[] = {
        {&hybrid, "CAHybridSlider(0)", 120, 540}, {&hybrid, "CAHybridSlider(1)", 3120, 540},
        {&panel, "CAHybridSlider(2)", 60, 5540}, {&panel, "CAHybridSlider(3)", 60, 6140}};
    for (const auto& [parent, name, left, top] : sliders) {
        // On the results page a width of 1800 keeps the sliders clear of the Peak boxes: slider 0
        // ends at 120 + 1800 = 1920 with its box at 2000, and slider 1 ends at 4920 with its box
        // at 5000. The panel is narrower, so its sliders get 1450.
        auto* slider = Place<QSlider>(*parent, name, left, top, parent == &hybrid ? 1800 : 1450, 300);
        // A QSlider is vertical unless told otherwise.
        slider->setOrientation(Qt::Horizontal);
        // Whole percents. Qt's own default range ends at 99, so without this line the slider could
        // not reach 100.
        slider->setRange(0, 100);
        // The sliders start disabled; whatever lets the user set a share has to enable them first.
        slider->setEnabled(false);
    }
    // Stands directly against CACondenserCapacityLabel(0), whose right edge is 2140 + 700 = 2840,
    // and ends at 3095, short of the next label at 3120. Moving or widening that label means
    // moving this control too.
    auto* capacity = Place<QDoubleSpinBox>(hybrid, "CACondenserCapacityUpDown", 2840, 810, 255, 315);
    // The default maximum of a QDoubleSpinBox is 99.99, and a larger value would be cut down to it
    // without notice, so the range is opened before a capacity is put in.
    capacity->setRange(0, 1e6);
    // The control rounds the value it holds to its decimals, so one decimal here limits the stored
    // number and not just its look. The default would be two.
    capacity->setDecimals(1);
    // The label on the left shows the number, so the edit part of the spin box would only repeat
    // it.
    platform::ShowOnlyArrows(*capacity);
    // The tower's two up-downs stand in the outer results frame, not in the hybrid frame, because
    // the labels they step are there as well.
    QWidget& results = Frame(form, "CATitleFrame");
    // Both tower up-downs start at 3020, the right edge of the labels they belong to (2520 + 500),
    // and 30 twips above the label's top so that the taller control is centred on the text: 5370
    // against 5400, and 5110 against 5140. No range is given here, so they begin with Qt's default
    // of 0 to 99.99.
    platform::ShowOnlyArrows(
        *Place<QDoubleSpinBox>(results, "CACoolingRangeUpDown", 3020, 5370, 255, 315));
    platform::ShowOnlyArrows(
        *Place<QDoubleSpinBox>(results, "CACoolingTowerFlowRateUpDown", 3020, 5110, 255, 315));
}

// Gets the whole form, although the parameter is called page; the frames are found by their names
// wherever they sit, which is how the soil page's panel can be handled here too.
void AddFluidControls(QWidget& page) {
    // Fits between the antifreeze box and its percent sign: the box ends at 2640 + 700 = 3340,
    // where the spinner starts, and the spinner ends at 3620, before the sign at 3660. Top and
    // height equal those of the box.
    auto* spinner = Place<QSpinBox>(Frame(page, "FLFrame(3)"), "FLPercentAntifreezeUpDown", 3340,
                                    720, 280, 315);
    // Percent of antifreeze. A QSpinBox goes up to 99 by default, so 100 needs the explicit range.
    spinner->setRange(0, 100);
    // Asks for arrows outright, since a style may draw plus and minus signs instead.
    spinner->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    platform::ShowOnlyArrows(*spinner);
    // A plain widget does not paint its background, so the two soil buttons under this panel would
    // show through it. The panel reaches from 30 to 5970 across and from 180 to 800 down, which
    // takes in both buttons (240 to 5720, 300 to 675). Keep it that large if the buttons move.
    Frame(page, "SOSoilComboPanel").setAutoFillBackground(true);
}

// Up-downs that show only their arrows beside the number they step; keys typed into them are
// read as the boxes beside them read theirs.
QSpinBox* AddUpDown(QWidget& frame, const char* name, double left, double top, int high) {
    // TypedUpDown instead of a plain QSpinBox, because of the way typed keys have to be read; the
    // size is the same for every counter made here.
    auto* upDown = Place<platform::TypedUpDown>(frame, name, left, top, 300, 315);
    // The counters start at 1, as there is no design with 0 trenches or pipes. Setting the range
    // also lifts the spin box's initial value of 0 to 1, so its value is valid from the start.
    upDown->setRange(1, high);
    platform::ShowOnlyArrows(*upDown);
    return upDown;
}

// Needs the form and not a single page, because its up-downs stand partly on the configuration
// page and partly in the summary panel. The diagrams it fills were made by the table rows, while
// the cross-sections are created here.
void AddConfigurationControls(QWidget& form) {
    // Touches the right edge of PASeparationText(6), which is at 4450 + 800 = 5250, and shares its
    // top of 240. The limit is 1000.
    AddUpDown(Frame(form, "PAFrame(1)"), "PAConfigurationUpDown(0)", 5250, 240, 1000);
    QWidget& pipes = Frame(form, "PAFrame(3)");
    // Starts at 2750, where PAInTrenchConfigurationLabel(3) ends (2350 + 400). That label is what
    // is visible at first; the text box at the same place starts hidden. The upper limit is the
    // design's own constant, so the arrows cannot step past the number of pipes a trench may have.
    AddUpDown(pipes, "PAConfigurationUpDown(1)", 2750, 1320,
              horizontal::kMaxPipesPerTrench);
    // The summary panel's counterpart has the same limit of 1000 as up-down 0, so a number reached
    // in one is also within the range of the other.
    AddUpDown(Frame(form, "CATopFrame(1)"), "PAConfigurationUpDown(2)", 1980, 3360, 1000);
    // The grey cross-sections lie under the black ones, the offset ones over both.
    constexpr int kStacking[] = {5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 10, 11, 12};
    // Qt draws a child created later above its earlier siblings, so the order of the list is the
    // stacking order: 5 to 9 at the bottom, then 0 to 4, then 10 to 12. Sorting the list by number
    // would put the grey pictures above the black ones.
    for (int index : kStacking) {
        // Finds the column a picture belongs to. Pictures 2 and 7 both give 2, as 7 % 5 = 2, so
        // they cover each other; 10, 11 and 12 give 0, 1 and 2, the three columns that have an
        // offset picture.
        const int configuration = index >= 10 ? index - 10 : index % 5;
        // Held in a variable because Place takes a plain pointer: the bytes must still exist while
        // the call uses constData().
        const QByteArray name = QStringLiteral("imgConfiguration(%1)").arg(index).toUtf8();
        // Columns are 1170 apart, which puts the pictures at 120, 1290, 2460, 3630 and 4800, the
        // left edges of the five configuration options below them. A width of 1050 leaves a gap of
        // 120, and the bottom at 840 stays above the options at 900.
        auto* picture =
            Place<QLabel>(pipes, name.constData(), 120 + 1170 * configuration, 240, 1050, 600);
        // The picture is drawn for the label's actual size, so the label has to be placed first.
        picture->setPixmap(trench_pictures::ConfigurationPicture(index, picture->size()));
        // The filled background makes the label opaque; without it a picture below would show
        // through the one lying on top.
        picture->setAutoFillBackground(true);
        // At the start just the grey pictures 5 to 9 are visible. Showing a black or an offset
        // picture is then enough to cover the grey one in its column, and hiding it again uncovers
        // the grey one, with no need to touch the grey picture itself.
        picture->setVisible(index >= 5 && index <= 9);
    }
    // The three diagram labels come from the configuration table, all at the same place and of the
    // same size, with 1 visible and 0 and 2 hidden. Here they only get their pictures, drawn to
    // the size the table gave them.
    for (int index = 0; index <= 2; ++index) {
        auto& diagram =
            platform::Control<QLabel>(pipes, QStringLiteral("PADiagramPicture(%1)").arg(index));
        diagram.setPixmap(trench_pictures::DiagramPicture(index, diagram.size()));
    }
    // Puts diagram 2 in front of its siblings, so that once shown it covers the other diagrams at
    // the same place, whether or not they are hidden.
    platform::Control<QLabel>(pipes, QStringLiteral("PADiagramPicture(2)")).raise();
    // The window's one design method.
    platform::Control<QRadioButton>(form, u"PALengthModeOption(0)").setChecked(true);
}

// Adds the two dates and the comments box to the information page, between and below the labels
// and text boxes that the table has already placed.
void AddInformationControls(QWidget& page) {
    QWidget& frame = Frame(page, "INTitleFrame");
    // The dates share one row with their labels. The first runs from 1700 to 3200, just before the
    // second label at 3250; the second starts 10 after that label's end at 4750 and stops at 6000,
    // the right edge of the wide text boxes (1700 + 4300).
    for (const auto& [name, left, width] : {std::tuple{"INDateDTPicker", 1700.0, 1500.0},
                                            std::tuple{"INStartDateDTPicker", 4760.0, 1240.0}}) {
        auto* picker = Place<QDateEdit>(frame, name, left, 1360, width, 315);
        // Opens a calendar from the arrow in place of the up and down buttons that step one part
        // of the date.
        picker->setCalendarPopup(true);
    }
    // Fills the rest of the frame: it starts below the comments label, which ends at 4305, reaches
    // the same right edge of 6000 as the boxes above, and ends at 5630 within a frame 5760 high.
    auto* comments = Place<QTextEdit>(frame, "INCommentsRichTextBox", 120, 4330, 5880, 1300);
    // Text pasted from elsewhere loses its formatting, so the comments stay plain text.
    comments->setAcceptRichText(false);
}

}  // namespace

}  // namespace horizontal_layout

// Builds everything into the form and returns the tab strip, which the form holds as its child.
// The steps depend on each other: tables first, then the pages into the strip, and last the
// controls that find their frames by name. Code that looks up a control by name has to run after
// this function.
QTabWidget* LayOutHorizontalWindow(QWidget& form) {
    using namespace horizontal_layout;
    Build(form, kFormRows);
    // The status strip is one of the form rows, so Build has to have run before its frame can be
    // found here.
    AddLinkLights(Frame(form, "picStatus"));
    auto* tabs = Place<QTabWidget>(form, "HZTabs", 0, 120, 6480, 6200);
    // The order of this list is the order of the tabs: results at index 0, then fluid, soil,
    // pipes, configuration, extra power, and information at index 6. Code that selects or captions
    // a tab by number depends on it, so a new page in the middle shifts the ones after it.
    const std::span<const ControlSpec> pages[] = {kResultsRows, kFluidRows, kSoilRows, kPipeRows,
                                                  kConfigurationRows, kExtraPowerRows,
                                                  kInformationRows};
    for (const auto rows : pages) {
        // Created without a parent; addTab below makes the tab strip its owner, so it must not be
        // deleted separately.
        auto* page = new QWidget;
        // Each table is built against its own page, so the frame names in its rows refer to frames
        // of that same table.
        Build(*page, rows);
        // The tabs are added without a title, so the caption of each has to be set afterwards.
        tabs->addTab(page, QString());
    }
    // The pages are children of the form once they sit in the tab strip.
    AddResultsControls(form);
    AddFluidControls(form);
    AddConfigurationControls(form);
    AddInformationControls(form);
    // The picture covers 6600 by 7170 from the top left corner, an area that includes the tab
    // strip, so it is sent behind its siblings. The lookup result is used unchecked: the HZPicture
    // row must stay in the form's table under that name.
    form.findChild<QWidget*>(QStringLiteral("HZPicture"))->lower();
    return tabs;
}
