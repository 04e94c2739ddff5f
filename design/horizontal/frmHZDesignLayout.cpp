// The controls of the horizontal design window with their places in twips: the tab strip with
// its seven pages, the summary panels beside it and the status strip with the link lights.
// Every control the window's pages, the sizing and the reports reach by name gets that name.
#include "design/horizontal/frmHZDesignLayout.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <tuple>

#include "design/DesignLayout.h"
#include "platform/UpDownArrows.h"

namespace horizontal_layout {

namespace {

using namespace design_layout;
constexpr unsigned kHidden = platform::kHidden;
constexpr unsigned kDisabled = platform::kDisabled;

// The summary panels: lengths and temperatures above the tab strip, the configuration, inlet
// temperatures and load balance left of it.
const ControlSpec kFormRows[] = {
    C("HZPicture", kPicture, 0, 0, 6600, 7170),
    C("CATopFrame(0)", kFrame, 0, 0, 8880, 1200, nullptr, kHidden),
    Title("HZTitleLabel(0)", 60, "CATopFrame(0)"),
    C("CATopLabel(2)", kLabel, 2600, 360, 1200, 255, "CATopFrame(0)"),
    C("CATopLabel(3)", kLabel, 3900, 360, 1200, 255, "CATopFrame(0)"),
    C("CATotalLengthLabel(3)", kLabel, 60, 620, 2500, 255, "CATopFrame(0)"),
    C("CATotalLengthLabel(4)", kLabel, 2600, 620, 1200, 255, "CATopFrame(0)"),
    C("CATotalLengthLabel(5)", kLabel, 3900, 620, 1200, 255, "CATopFrame(0)"),
    C("CATrenchLengthLabel(3)", kLabel, 60, 880, 2500, 255, "CATopFrame(0)"),
    C("CATrenchLengthLabel(4)", kLabel, 2600, 880, 1200, 255, "CATopFrame(0)"),
    C("CATrenchLengthLabel(5)", kLabel, 3900, 880, 1200, 255, "CATopFrame(0)"),
    Title("HZTitleLabel(1)", 60, "CATopFrame(0)"),
    C("CATopLabel(4)", kLabel, 5200, 360, 1000, 255, "CATopFrame(0)"),
    C("CATopLabel(5)", kLabel, 6300, 360, 1000, 255, "CATopFrame(0)"),
    C("CAUnitInletLabel(5)", kLabel, 5200, 620, 1000, 255, "CATopFrame(0)"),
    C("CAUnitInletLabel(6)", kLabel, 6300, 620, 1000, 255, "CATopFrame(0)"),
    C("CAUnitInletLabel(7)", kLabel, 7400, 620, 1000, 255, "CATopFrame(0)"),
    C("CAUnitOutletLabel(5)", kLabel, 5200, 880, 1000, 255, "CATopFrame(0)"),
    C("CAUnitOutletLabel(6)", kLabel, 6300, 880, 1000, 255, "CATopFrame(0)"),
    C("CAUnitOutletLabel(7)", kLabel, 7400, 880, 1000, 255, "CATopFrame(0)"),
    C("CATopFrame(1)", kFrame, 0, 1200, 2400, 6600, nullptr, kHidden),
    Title("HZTitleLabel(2)", 60, "CATopFrame(1)"),
    C("CACalculateCommand(1)", kCommand, 60, 360, 2250, 420, "CATopFrame(1)", kHidden),
    Title("HZTitleLabel(3)", 900, "CATopFrame(1)"),
    C("FLInletTempText(2)", kText, 60, 1200, 750, 315, "CATopFrame(1)"),
    C("FLdegCLabel(2)", kLabel, 840, 1230, 350, 255, "CATopFrame(1)"),
    C("FLInletTempText(3)", kText, 1230, 1200, 750, 315, "CATopFrame(1)"),
    C("FLdegCLabel(3)", kLabel, 2010, 1230, 350, 255, "CATopFrame(1)"),
    Title("HZTitleLabel(4)", 1620, "CATopFrame(1)"),
    C("PASeparationText(3)", kText, 60, 1920, 700, 315, "CATopFrame(1)"),
    C("PASeparationText(4)", kText, 820, 1920, 700, 315, "CATopFrame(1)"),
    C("PASeparationText(5)", kText, 1580, 1920, 700, 315, "CATopFrame(1)"),
    C("PASeparationText(7)", kText, 60, 2320, 700, 315, "CATopFrame(1)"),
    C("PATimeText(1)", kText, 60, 2720, 700, 315, "CATopFrame(1)"),
    Title("HZTitleLabel(5)", 3120, "CATopFrame(1)"),
    C("CAPercentHybridLabel(5)", kLabel, 60, 3420, 2250, 255, "CATopFrame(1)"),
    C("CAPercentHybridLabel(4)", kLabel, 1560, 3720, 750, 255, "CATopFrame(1)"),
    C("CAPercentHybridLabel(6)", kLabel, 1560, 4320, 750, 255, "CATopFrame(1)"),
    C("picStatus", kFrame, 20, 6320, 6440, 300),
};

// The results: both modes' rows, the cooling tower and boiler, the Calculate button.
const ControlSpec kResultsRows[] = {
    C("CATitleFrame", kFrame, 60, 60, 6240, 5760),
    C("CATopLabel(0)", kLabel, 3300, 300, 1300, 255, "CATitleFrame", 0, nullptr, kBold),
    C("CATopLabel(1)", kLabel, 4700, 300, 1300, 255, "CATitleFrame", 0, nullptr, kBold),
    C("CATotalLengthLabel(2)", kLabel, 120, 600, 3100, 255, "CATitleFrame"),
    C("CATotalLengthLabel(0)", kLabel, 3300, 600, 1300, 255, "CATitleFrame"),
    C("CATotalLengthLabel(1)", kLabel, 4700, 600, 1300, 255, "CATitleFrame"),
    C("CATrenchLengthLabel(2)", kLabel, 120, 840, 3100, 255, "CATitleFrame"),
    C("CATrenchLengthLabel(0)", kLabel, 3300, 840, 1300, 255, "CATitleFrame"),
    C("CATrenchLengthLabel(1)", kLabel, 4700, 840, 1300, 255, "CATitleFrame"),
    C("CATotalPipeLengthLabel(2)", kLabel, 120, 1080, 3100, 255, "CATitleFrame"),
    C("CATotalPipeLengthLabel(0)", kLabel, 3300, 1080, 1300, 255, "CATitleFrame"),
    C("CATotalPipeLengthLabel(1)", kLabel, 4700, 1080, 1300, 255, "CATitleFrame"),
    C("CAPipeLengthPerTrenchLabel(2)", kLabel, 120, 1320, 3100, 255, "CATitleFrame"),
    C("CAPipeLengthPerTrenchLabel(0)", kLabel, 3300, 1320, 1300, 255, "CATitleFrame"),
    C("CAPipeLengthPerTrenchLabel(1)", kLabel, 4700, 1320, 1300, 255, "CATitleFrame"),
    C("CATrenchNumberLabel(2)", kLabel, 120, 1560, 3100, 255, "CATitleFrame"),
    C("CATrenchNumberLabel(0)", kLabel, 3300, 1560, 1300, 255, "CATitleFrame"),
    C("CATrenchNumberLabel(1)", kLabel, 4700, 1560, 1300, 255, "CATitleFrame"),
    C("CAUnitInletLabel(2)", kLabel, 120, 1800, 3100, 255, "CATitleFrame"),
    C("CAUnitInletLabel(0)", kLabel, 3300, 1800, 1300, 255, "CATitleFrame"),
    C("CAUnitInletLabel(1)", kLabel, 4700, 1800, 1300, 255, "CATitleFrame"),
    C("CAUnitOutletLabel(2)", kLabel, 120, 2040, 3100, 255, "CATitleFrame"),
    C("CAUnitOutletLabel(0)", kLabel, 3300, 2040, 1300, 255, "CATitleFrame"),
    C("CAUnitOutletLabel(1)", kLabel, 4700, 2040, 1300, 255, "CATitleFrame"),
    C("CATotalCapacityLabel(2)", kLabel, 120, 2280, 3100, 255, "CATitleFrame"),
    C("CATotalCapacityLabel(0)", kLabel, 3300, 2280, 1300, 255, "CATitleFrame"),
    C("CATotalCapacityLabel(1)", kLabel, 4700, 2280, 1300, 255, "CATitleFrame"),
    C("CAPeakLoadLabel(2)", kLabel, 120, 2520, 3100, 255, "CATitleFrame"),
    C("CAPeakLoadLabel(0)", kLabel, 3300, 2520, 1300, 255, "CATitleFrame"),
    C("CAPeakLoadLabel(1)", kLabel, 4700, 2520, 1300, 255, "CATitleFrame"),
    C("CAPeakDemandLabel(2)", kLabel, 120, 2760, 3100, 255, "CATitleFrame"),
    C("CAPeakDemandLabel(0)", kLabel, 3300, 2760, 1300, 255, "CATitleFrame"),
    C("CAPeakDemandLabel(1)", kLabel, 4700, 2760, 1300, 255, "CATitleFrame"),
    C("CAPumpCOPLabel(2)", kLabel, 120, 3000, 3100, 255, "CATitleFrame"),
    C("CAPumpCOPLabel(0)", kLabel, 3300, 3000, 1300, 255, "CATitleFrame"),
    C("CAPumpCOPLabel(1)", kLabel, 4700, 3000, 1300, 255, "CATitleFrame"),
    C("CASystemCOPLabel(2)", kLabel, 120, 3240, 3100, 255, "CATitleFrame"),
    C("CASystemCOPLabel(0)", kLabel, 3300, 3240, 1300, 255, "CATitleFrame"),
    C("CASystemCOPLabel(1)", kLabel, 4700, 3240, 1300, 255, "CATitleFrame"),
    C("CAFlowRateLabel(2)", kLabel, 120, 3480, 3100, 255, "CATitleFrame"),
    C("CAFlowRateLabel(0)", kLabel, 3300, 3480, 1300, 255, "CATitleFrame"),
    C("CAFlowRateLabel(1)", kLabel, 4700, 3480, 1300, 255, "CATitleFrame"),
    C("CASoilTempChangeLabel(2)", kLabel, 120, 3720, 3100, 255, "CATitleFrame"),
    C("CASoilTempChangeLabel(0)", kLabel, 3300, 3720, 1300, 255, "CATitleFrame"),
    C("CASoilTempChangeLabel(1)", kLabel, 4700, 3720, 1300, 255, "CATitleFrame"),
    C("CAHybridFrame", kFrame, 120, 4020, 6000, 1200, "CATitleFrame"),
    C("CAPercentHybridLabel(2)", kLabel, 120, 240, 1200, 255, "CAHybridFrame"),
    C("CAPercentHybridLabel(0)", kLabel, 1320, 240, 600, 255, "CAHybridFrame"),
    C("CAPercentHybridLabel(1)", kLabel, 4320, 240, 600, 255, "CAHybridFrame"),
    C("CAPeakOnlyCheck(0)", kCheck, 2000, 560, 900, 255, "CAHybridFrame", 0, "Peak"),
    C("CAPeakOnlyCheck(1)", kCheck, 5000, 560, 900, 255, "CAHybridFrame", 0, "Peak"),
    C("CACondenserCapacityLabel(4)", kLabel, 120, 0, 1200, 255, "CAHybridFrame", 0, "Cooling Tower"),
    C("CACondenserCapacityLabel(5)", kLabel, 3120, 0, 1200, 255, "CAHybridFrame", 0, "Boiler"),
    C("CACondenserCapacityLabel(2)", kLabel, 120, 860, 2000, 255, "CAHybridFrame"),
    C("CACondenserCapacityLabel(0)", kLabel, 2140, 860, 700, 255, "CAHybridFrame"),
    C("CACondenserCapacityLabel(1)", kLabel, 3120, 860, 1900, 255, "CAHybridFrame"),
    C("CACondenserCapacityLabel(3)", kLabel, 5040, 860, 700, 255, "CAHybridFrame"),
    C("CACoolingTowerFlowRateLabel(2)", kLabel, 120, 5250, 2400, 255, "CATitleFrame"),
    C("CACoolingTowerFlowRateLabel(0)", kLabel, 2520, 5250, 500, 255, "CATitleFrame"),
    C("CACoolingTowerRangeLabel(2)", kLabel, 3300, 5250, 1800, 255, "CATitleFrame"),
    C("CACoolingTowerRangeLabel(0)", kLabel, 5100, 5250, 500, 255, "CATitleFrame"),
    C("CACoolingTowerHoursLabel(2)", kLabel, 120, 5500, 2400, 255, "CATitleFrame"),
    C("CACoolingTowerHoursLabel(0)", kLabel, 2520, 5500, 700, 255, "CATitleFrame"),
    C("CACalculateCommand(0)", kCommand, 4200, 5380, 1800, 360, "CATitleFrame"),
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
    C("FLFrame(3)", kFrame, 120, 2620, 6000, 2775, "FLFrame(0)"),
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
    C("FLAutoEntryCheck", kCheck, 120, 2440, 3000, 300, "FLFrame(3)"),
    C("FLTablesButton", kCommand, 3500, 2380, 2300, 360, "FLFrame(3)"),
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

// The trench configuration: the five layouts, the trench boxes, the pipes in the trench and
// the diagram of the chosen layout.
const ControlSpec kConfigurationRows[] = {
    C("PAFrame(0)", kFrame, 60, 60, 6240, 5760),
    Title("HZTitleLabel(13)", 240, "PAFrame(0)"),
    C("PAConfigurationOption(0)", kOption, 180, 540, 1150, 255, "PAFrame(0)", 0, "1 Column"),
    C("PAConfigurationOption(1)", kOption, 1380, 540, 1150, 255, "PAFrame(0)", 0, "2 Columns"),
    C("PAConfigurationOption(2)", kOption, 2580, 540, 1150, 255, "PAFrame(0)", 0, "3 Columns"),
    C("PAConfigurationOption(3)", kOption, 3780, 540, 1150, 255, "PAFrame(0)", 0, "Vertical"),
    C("PAConfigurationOption(4)", kOption, 4980, 540, 1150, 255, "PAFrame(0)", 0, "Horizontal"),
    C("PASeparationLabel(0)", kLabel, 180, 930, 2000, 255, "PAFrame(0)"),
    C("PASeparationText(0)", kText, 2200, 900, 800, 315, "PAFrame(0)"),
    C("PASeparationUnitsLabel(0)", kLabel, 3050, 930, 400, 255, "PAFrame(0)"),
    C("PASeparationLabel(1)", kLabel, 180, 1290, 2000, 255, "PAFrame(0)"),
    C("PASeparationText(1)", kText, 2200, 1260, 800, 315, "PAFrame(0)"),
    C("PASeparationUnitsLabel(1)", kLabel, 3050, 1290, 400, 255, "PAFrame(0)"),
    C("PASeparationLabel(2)", kLabel, 180, 1650, 2000, 255, "PAFrame(0)"),
    C("PASeparationText(2)", kText, 2200, 1620, 800, 315, "PAFrame(0)"),
    C("PASeparationUnitsLabel(2)", kLabel, 3050, 1650, 400, 255, "PAFrame(0)"),
    C("PASeparationLabel(3)", kLabel, 180, 2010, 2000, 255, "PAFrame(0)"),
    C("PASeparationText(6)", kText, 2200, 1980, 800, 315, "PAFrame(0)"),
    C("PAInTrenchConfigurationLabel(0)", kLabel, 180, 2490, 2000, 255, "PAFrame(0)"),
    C("PAInTrenchConfigurationText(0)", kText, 2200, 2460, 800, 315, "PAFrame(0)", kHidden),
    C("PAInTrenchConfigurationLabel(3)", kLabel, 2200, 2490, 500, 255, "PAFrame(0)"),
    C("PAInTrenchConfigurationUnitsLabel(0)", kLabel, 3050, 2490, 400, 255, "PAFrame(0)", kHidden),
    C("PAInTrenchConfigurationLabel(1)", kLabel, 180, 2850, 2000, 255, "PAFrame(0)"),
    C("PAInTrenchConfigurationText(1)", kText, 2200, 2820, 800, 315, "PAFrame(0)", kDisabled),
    C("PAInTrenchConfigurationUnitsLabel(1)", kLabel, 3050, 2850, 400, 255, "PAFrame(0)"),
    C("PAInTrenchConfigurationLabel(2)", kLabel, 180, 3210, 2000, 255, "PAFrame(0)"),
    C("PAInTrenchConfigurationText(2)", kText, 2200, 3180, 800, 315, "PAFrame(0)", kDisabled),
    C("PAInTrenchConfigurationUnitsLabel(2)", kLabel, 3050, 3210, 400, 255, "PAFrame(0)"),
    C("PAOffsetCheck", kCheck, 180, 3570, 2000, 255, "PAFrame(0)", kHidden),
    C("PATimeLabel(0)", kLabel, 180, 3930, 2000, 255, "PAFrame(0)"),
    C("PATimeText(0)", kText, 2200, 3900, 800, 315, "PAFrame(0)"),
    C("PATimeUnitsLabel(0)", kLabel, 3050, 3930, 600, 255, "PAFrame(0)"),
    C("CODetailsButton", kCommand, 5700, 900, 375, 375, "PAFrame(0)", 0, "?"),
    C("PADiagramPicture(0)", kPicture, 3600, 1400, 2500, 2300, "PAFrame(0)", kHidden),
    C("PADiagramPicture(1)", kPicture, 3600, 1400, 2500, 2300, "PAFrame(0)"),
    C("PADiagramPicture(2)", kPicture, 3600, 1400, 2500, 2300, "PAFrame(0)", kHidden),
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

void AddResultsControls(QWidget& form) {
    QWidget& hybrid = Frame(form, "CAHybridFrame");
    QWidget& panel = Frame(form, "CATopFrame(1)");
    const std::tuple<QWidget*, const char*, double, double> sliders[] = {
        {&hybrid, "CAHybridSlider(0)", 120, 540}, {&hybrid, "CAHybridSlider(1)", 3120, 540},
        {&panel, "CAHybridSlider(2)", 60, 3980}, {&panel, "CAHybridSlider(3)", 60, 4580}};
    for (const auto& [parent, name, left, top] : sliders) {
        auto* slider = Place<QSlider>(*parent, name, left, top, parent == &hybrid ? 1800 : 1450, 300);
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, 100);
        slider->setEnabled(false);
    }
    auto* capacity = Place<QDoubleSpinBox>(hybrid, "CACondenserCapacityUpDown", 2140, 860, 900, 300);
    capacity->setRange(0, 1e6);
    capacity->setDecimals(1);
    platform::ShowOnlyArrows(*capacity);
    QWidget& results = Frame(form, "CATitleFrame");
    platform::ShowOnlyArrows(
        *Place<QDoubleSpinBox>(results, "CACoolingRangeUpDown", 5600, 5250, 500, 255));
    platform::ShowOnlyArrows(
        *Place<QDoubleSpinBox>(results, "CACoolingTowerFlowRateUpDown", 3020, 5250, 260, 255));
}

void AddFluidControls(QWidget& page) {
    auto* spinner = Place<QSpinBox>(Frame(page, "FLFrame(3)"), "FLPercentAntifreezeUpDown", 3340,
                                    720, 280, 315);
    spinner->setRange(0, 100);
    spinner->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    platform::ShowOnlyArrows(*spinner);
    Frame(page, "SOSoilComboPanel").setAutoFillBackground(true);
}

void AddConfigurationControls(QWidget& page) {
    QWidget& frame = Frame(page, "PAFrame(0)");
    for (const auto& [name, top] : {std::pair{"PAConfigurationUpDown(0)", 1980.0},
                                    std::pair{"PAConfigurationUpDown(1)", 2460.0}}) {
        auto* spinner = Place<QSpinBox>(frame, name, 3050, top, 500, 315);
        spinner->setRange(1, 1000);
    }
    auto* twin = Place<QSpinBox>(Frame(page, "CATopFrame(1)"), "PAConfigurationUpDown(2)", 820,
                                 2320, 500, 315);
    twin->setRange(1, 1000);
    static_cast<QSpinBox*>(frame.findChild<QWidget*>(QStringLiteral("PAConfigurationUpDown(1)")))
        ->setRange(1, 24);
}

void AddInformationControls(QWidget& page) {
    QWidget& frame = Frame(page, "INTitleFrame");
    for (const auto& [name, left, width] : {std::tuple{"INDateDTPicker", 1700.0, 1500.0},
                                            std::tuple{"INStartDateDTPicker", 4760.0, 1240.0}}) {
        auto* picker = Place<QDateEdit>(frame, name, left, 1360, width, 315);
        picker->setCalendarPopup(true);
    }
    auto* comments = Place<QTextEdit>(frame, "INCommentsRichTextBox", 120, 4330, 5880, 1300);
    comments->setAcceptRichText(false);
}

}  // namespace

}  // namespace horizontal_layout

QTabWidget* LayOutHorizontalWindow(QWidget& form) {
    using namespace horizontal_layout;
    Build(form, kFormRows);
    AddLinkLights(Frame(form, "picStatus"));
    auto* tabs = Place<QTabWidget>(form, "HZTabs", 0, 120, 6480, 6200);
    const std::span<const ControlSpec> pages[] = {kResultsRows, kFluidRows, kSoilRows, kPipeRows,
                                                  kConfigurationRows, kExtraPowerRows,
                                                  kInformationRows};
    for (const auto rows : pages) {
        auto* page = new QWidget;
        Build(*page, rows);
        tabs->addTab(page, QString());
    }
    // The pages are children of the form once they sit in the tab strip.
    AddResultsControls(form);
    AddFluidControls(form);
    AddConfigurationControls(form);
    AddInformationControls(form);
    form.findChild<QWidget*>(QStringLiteral("HZPicture"))->lower();
    return tabs;
}
