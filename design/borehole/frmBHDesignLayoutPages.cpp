// The input pages of the borehole window, each inside its page frame.
#include <QDateEdit>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSpinBox>
#include <QTextEdit>
#include <cmath>
#include <tuple>

#include "design/borehole/frmBHDesignLayout.h"
#include "design/borehole/frmBHDesignLayoutRows.h"
#include "platform/UpDownArrows.h"

namespace borehole_layout {

namespace {

// On the fluid page the hidden rows overlap visible ones: FLFreezePointCombo spans 1960 to 2960 at
// the same top as FLPercentAntifreezeText, which starts at 2640. The two groups are alternatives,
// so code that shows one has to hide the other.
constexpr unsigned kHidden = platform::kHidden;
// In kPatternRows this marks the grid file's label, name box and three buttons, and the fixed
// length's label, box and units. The check box beside each group has no such flag, so it can be
// used from the start while its group waits to be enabled. The compact panel's copies of these
// fields start disabled too.
constexpr unsigned kDisabled = platform::kDisabled;

// Fluid temperatures and flow rate, and the solution properties.
const ControlSpec kFluidRows[] = {
    C("FLFrame(0)", kFrame, 60, 60, 6240, 5760),
    Title("BHTitleLabel(18)", 240, "FLFrame(0)"),
    C("FLFrame(1)", kFrame, 120, 480, 6000, 800, "FLFrame(0)"),
    C("FLInletTempLabel(0)", kLabel, 240, 330, 1000, 255, "FLFrame(1)"),
    C("FLInletTempText(0)", kText, 1300, 300, 900, 315, "FLFrame(1)"),
    C("FLdegCLabel(0)", kLabel, 2260, 330, 500, 255, "FLFrame(1)"),
    C("FLInletTempLabel(1)", kLabel, 3100, 330, 1000, 255, "FLFrame(1)"),
    C("FLInletTempText(1)", kText, 4160, 300, 900, 315, "FLFrame(1)"),
    C("FLdegCLabel(1)", kLabel, 5120, 330, 500, 255, "FLFrame(1)"),
    Title("BHTitleLabel(19)", 1380, "FLFrame(0)"),
    C("FLFrame(2)", kFrame, 120, 1620, 6000, 650, "FLFrame(0)"),
    C("FLFlowRateLabel", kLabel, 240, 300, 1500, 255, "FLFrame(2)"),
    C("FLFlowRateText", kText, 1800, 270, 900, 315, "FLFrame(2)"),
    C("FLFlowRateUnitsLabel", kLabel, 2760, 300, 1800, 255, "FLFrame(2)"),
    Title("BHTitleLabel(20)", 2380, "FLFrame(0)"),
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

// Ground temperature, soil properties (or the residential soil list) and the modelling time.
const ControlSpec kSoilRows[] = {
    C("SOFrame(0)", kFrame, 60, 60, 6240, 5760),
    Title("BHTitleLabel(14)", 240, "SOFrame(0)"),
    C("SOFrame(1)", kFrame, 120, 480, 6000, 700, "SOFrame(0)"),
    C("SOGroundTempLabel", kLabel, 240, 330, 2000, 255, "SOFrame(1)"),
    C("SOGroundTempText", kText, 2300, 300, 900, 315, "SOFrame(1)"),
    C("SOGroundTempUnitsLabel", kLabel, 3260, 330, 800, 255, "SOFrame(1)"),
    Title("BHTitleLabel(15)", 1280, "SOFrame(0)"),
    C("SOFrame(2)", kFrame, 120, 1520, 6000, 1935, "SOFrame(0)"),
    C("SOSoilCommand(0)", kCommand, 240, 300, 2600, 375, "SOFrame(2)"),
    C("SOSoilCommand(1)", kCommand, 3120, 300, 2600, 375, "SOFrame(2)"),
    C("SOThermalConductivityLabel", kLabel, 240, 930, 2200, 255, "SOFrame(2)"),
    C("SOThermalConductivityText", kText, 2500, 900, 900, 315, "SOFrame(2)"),
    C("SOThermalConductivityUnitsLabel", kLabel, 3460, 930, 2000, 255, "SOFrame(2)"),
    C("SOThermalDiffusivityLabel", kLabel, 240, 1380, 2200, 255, "SOFrame(2)"),
    C("SOThermalDiffusivityText", kText, 2500, 1350, 900, 315, "SOFrame(2)"),
    C("SOThermalDiffusivityUnitsLabel", kLabel, 3460, 1380, 2000, 255, "SOFrame(2)"),
    // The residential view shows it in place of the buttons and the typed properties.
    C("SOSoilComboPanel", kFrame, 30, 180, 5940, 760, "SOFrame(2)", kHidden),
    C("SOSoilTypeLabel", kLabel, 120, 300, 1500, 255, "SOSoilComboPanel"),
    C("SOSoilTypeCombo", kCombo, 1680, 270, 3200, 315, "SOSoilComboPanel"),
    Title("BHTitleLabel(16)", 3560, "SOFrame(0)"),
    C("SOFrame(4)", kFrame, 120, 3800, 6000, 1200, "SOFrame(0)"),
    C("SOTimeLabel(0)", kLabel, 240, 330, 1800, 255, "SOFrame(4)"),
    C("SOTimeText(0)", kText, 2100, 300, 900, 315, "SOFrame(4)"),
    C("SOTimeUnitsLabel(0)", kLabel, 3060, 330, 900, 255, "SOFrame(4)"),
    C("SOTimeLabel(1)", kLabel, 240, 750, 1800, 255, "SOFrame(4)"),
    C("SOTimeText(1)", kText, 2100, 720, 900, 315, "SOFrame(4)"),
    C("SOTimeUnitsLabel(1)", kLabel, 3060, 750, 900, 255, "SOFrame(4)"),
    C("SOModelingTimeButton", kCommand, 4200, 270, 375, 375, "SOFrame(4)", kHidden, "?"),
};

// Borehole resistance, pipe parameters, radial placement, borehole diameter and grout. The
// places are the commercial ones; the residential view moves some (frmBHDesignView.cpp).
const ControlSpec kPipeRows[] = {
    C("PIFrame(0)", kFrame, 60, 60, 6240, 5760),
    Title("BHTitleLabel(12)", 240, "PIFrame(0)"),
    C("PIFrame(1)", kFrame, 120, 480, 6015, 640, "PIFrame(0)"),
    C("PIThermalResistanceLabel", kLabel, 240, 300, 3000, 255, "PIFrame(1)"),
    C("PIThermalResistanceText", kText, 3300, 270, 900, 315, "PIFrame(1)"),
    C("PIThermalResistanceUnitsLabel", kLabel, 4260, 300, 1700, 255, "PIFrame(1)"),
    Title("BHTitleLabel(13)", 1200, "PIFrame(0)"),
    C("PIFrame(2)", kFrame, 120, 1440, 6015, kCommercialPipeFrameHeight, "PIFrame(0)"),
    C("PIPipeResistanceLabel(3)", kLabel, 180, 510, 1400, 255, "PIFrame(2)"),
    C("PIPipeDiameterCombo", kCombo, 1650, 450, 2300, 315, "PIFrame(2)"),
    C("PIPipeTablesCommand", kCommand, 4100, 420, 1800, 375, "PIFrame(2)"),
    C("PIPipeDiameterLabel(0)", kLabel, 180, 870, 1600, 255, "PIFrame(2)"),
    C("PIPipeDiameterText(0)", kText, 1800, 840, 750, 315, "PIFrame(2)"),
    C("PIPipeDiameterUnitsLabel(0)", kLabel, 2600, 870, 450, 255, "PIFrame(2)"),
    C("PIPipeDiameterLabel(1)", kLabel, 3060, 870, 1480, 255, "PIFrame(2)"),
    C("PIPipeDiameterText(1)", kText, 4550, 840, 800, 315, "PIFrame(2)"),
    C("PIPipeDiameterUnitsLabel(1)", kLabel, 5400, 870, 500, 255, "PIFrame(2)"),
    C("PIPipeResistanceLabel(0)", kLabel, 180, 1230, 1600, 255, "PIFrame(2)"),
    C("PIPipeResistanceText", kText, 1800, 1200, 750, 315, "PIFrame(2)"),
    C("PIPipeResistanceUnitsLabel", kLabel, 2600, 1230, 1500, 255, "PIFrame(2)"),
    C("PIPipeResistanceLabel(1)", kLabel, 180, 1590, 1400, 255, "PIFrame(2)"),
    C("PIPipeResistanceCombo(0)", kCombo, 1650, 1530, 1500, 315, "PIFrame(2)"),
    C("PIPipeResistanceLabel(2)", kLabel, 180, 1950, 1400, 255, "PIFrame(2)"),
    C("PIPipeResistanceCombo(1)", kCombo, 1650, 1890, 1500, 315, "PIFrame(2)"),
    C("PIFrame(6)", kFrame, 3400, 1380, 2500, 900, "PIFrame(2)"),
    C("PIConfigurationOption(0)", kOption, 120, 300, 1100, 255, "PIFrame(6)"),
    C("PIConfigurationOption(1)", kOption, 120, 600, 1100, 255, "PIFrame(6)"),
    C("imgBore(3)", kPicture, 1300, 240, 500, 500, "PIFrame(6)"),
    C("imgBore(4)", kPicture, 1900, 240, 500, 500, "PIFrame(6)"),
    C("PIFrame(3)", kFrame, 120, 4200, 2300, 1500, "PIFrame(0)"),
    C("PIPlacementOption(0)", kOption, 60, 300, 1850, 255, "PIFrame(3)"),
    C("PIPlacementOption(1)", kOption, 60, 700, 1850, 255, "PIFrame(3)"),
    C("PIPlacementOption(2)", kOption, 60, 1100, 1850, 255, "PIFrame(3)"),
    C("imgBore(0)", kPicture, 1920, 260, 340, 340, "PIFrame(3)"),
    C("imgBore(1)", kPicture, 1920, 660, 340, 340, "PIFrame(3)"),
    C("imgBore(2)", kPicture, 1920, 1060, 340, 340, "PIFrame(3)"),
    C("PIFrame(4)", kFrame, 2520, 3840, 3615, 900, "PIFrame(0)"),
    C("PIBoreholeDiameterLabel", kLabel, 120, 330, 1750, 255, "PIFrame(4)"),
    C("PIBoreholeDiameterText", kText, 1900, 300, 750, 315, "PIFrame(4)"),
    C("PIBoreholeDiameterUnitsLabel", kLabel, 2700, 330, 850, 255, "PIFrame(4)"),
    C("PIFrame(5)", kFrame, 2520, 4800, 3615, 900, "PIFrame(0)"),
    C("PIGroutConductivityLabel", kLabel, 120, 330, 2000, 255, "PIFrame(5)"),
    C("PIGroutConductivityText", kText, 2130, 300, 650, 315, "PIFrame(5)"),
    C("PIGroutThermalConductivityUnitsLabel", kLabel, 2820, 330, 780, 500, "PIFrame(5)"),
};

// Grid arrangement with the grid file, bores per circuit and the fixed length mode (commercial
// places; the residential view moves the grid and fixed length frames).
const ControlSpec kPatternRows[] = {
    C("PAFrame(0)", kFrame, 60, 60, 6240, 5760),
    Title("BHTitleLabel(2)", 240, "PAFrame(0)"),
    C("PAFrame(1)", kFrame, 120, 600, 6000, 2700, "PAFrame(0)"),
    C("PARowsLabel(0)", kLabel, 240, 330, 1500, 255, "PAFrame(1)"),
    C("PAPatternRowsText(0)", kText, 1800, 300, 700, 315, "PAFrame(1)"),
    C("PARowsLabel(1)", kLabel, 3100, 330, 1500, 255, "PAFrame(1)"),
    C("PAPatternRowsText(1)", kText, 4660, 300, 700, 315, "PAFrame(1)"),
    C("PASeparationLabel(0)", kLabel, 240, 750, 2000, 255, "PAFrame(1)"),
    C("PASeparationText(0)", kText, 2300, 720, 900, 315, "PAFrame(1)"),
    C("PASeparationUnitsLabel(0)", kLabel, 3260, 750, 500, 255, "PAFrame(1)"),
    C("CABoreholeNumberLabel(5)", kLabel, 3800, 750, 1600, 255, "PAFrame(1)"),
    C("CABoreholeNumberLabel(6)", kLabel, 5400, 750, 500, 255, "PAFrame(1)"),
    C("PAUseExternalFileCheck(1)", kCheck, 240, 1200, 2600, 315, "PAFrame(1)"),
    C("PARowsLabel(4)", kLabel, 240, 1650, 1000, 255, "PAFrame(1)", kDisabled),
    C("PAFileNameText(0)", kText, 1300, 1620, 4400, 315, "PAFrame(1)", kDisabled),
    C("PAGridBrowseCommand(0)", kCommand, 240, 2100, 1200, 375, "PAFrame(1)", kDisabled),
    C("PAGridBrowseCommand(1)", kCommand, 1560, 2100, 1200, 375, "PAFrame(1)", kDisabled),
    C("PAGridBrowseCommand(2)", kCommand, 2880, 2100, 1200, 375, "PAFrame(1)", kDisabled, "Show"),
    Title("BHTitleLabel(4)", 3400, "PAFrame(0)"),
    C("PAFrame(3)", kFrame, 120, 3640, 6000, 700, "PAFrame(0)"),
    C("PABoresPerParallelLoopLabel", kLabel, 240, 330, 2500, 255, "PAFrame(3)"),
    C("PABoresPerParallelLoopText", kText, 2800, 300, 700, 315, "PAFrame(3)"),
    Title("BHTitleLabel(3)", 4800, "PAFrame(0)"),
    C("PAFrame(4)", kFrame, 120, 5100, 6000, 600, "PAFrame(0)"),
    C("PAFixedLengthModeCheck", kCheck, 120, 270, 1000, 300, "PAFrame(4)"),
    C("PASeparationLabel(2)", kLabel, 1200, 300, 1500, 255, "PAFrame(4)", kDisabled),
    C("PASeparationText(2)", kText, 2760, 270, 800, 315, "PAFrame(4)", kDisabled),
    C("PASeparationUnitsLabel(2)", kLabel, 3620, 300, 400, 255, "PAFrame(4)", kDisabled),
};

// Circulation pumps, additional power and the optional cooling tower.
const ControlSpec kExtraPowerRows[] = {
    C("EKWFrame(0)", kFrame, 60, 60, 6240, 5760),
    Title("BHTitleLabel(6)", 240, "EKWFrame(0)"),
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
    Title("BHTitleLabel(5)", 1980, "EKWFrame(0)"),
    C("EKWFrame(2)", kFrame, 120, 2220, 6000, 640, "EKWFrame(0)"),
    C("EKWPumpPowerLabel(2)", kLabel, 240, 300, 2200, 255, "EKWFrame(2)"),
    C("EKWPumpPowerText(2)", kText, 2500, 270, 900, 315, "EKWFrame(2)"),
    C("EKWPumpPowerUnitsLabel(2)", kLabel, 3460, 300, 500, 255, "EKWFrame(2)"),
    Title("BHTitleLabel(8)", 2960, "EKWFrame(0)"),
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
    C("EKWPumpPowerUnitsLabel(3)", kLabel, 4900, 630, 500, 255, "EKWFrame(3)"),
    C("EKWCoolingTowerLabel(1)", kLabel, 120, 1030, 1000, 255, "EKWFrame(3)"),
    C("EKWPumpPowerText(6)", kText, 1200, 1000, 800, 315, "EKWFrame(3)"),
    C("EKWPumpPowerUnitsLabel(6)", kLabel, 2050, 1030, 500, 255, "EKWFrame(3)"),
    C("EKWPumpEfficiencyText(2)", kText, 2700, 1000, 700, 315, "EKWFrame(3)"),
    C("EKWPumpEfficiencyLabel(4)", kLabel, 3450, 1030, 300, 255, "EKWFrame(3)", 0, "%"),
    C("EKWPumpPowerText(5)", kText, 4050, 1000, 800, 315, "EKWFrame(3)", 0, nullptr, kBold),
    C("EKWPumpPowerUnitsLabel(5)", kLabel, 4900, 1030, 500, 255, "EKWFrame(3)"),
    C("EKWPumpPowerCommand", kCommand, 120, 5160, 2500, 375, "EKWFrame(0)"),
};

// Names, address, contacts and dates; the comments box below them.
const ControlSpec kInformationRows[] = {
    C("INTitleFrame", kFrame, 60, 60, 6240, 5760),
    Title("BHTitleLabel(17)", 240, "INTitleFrame"),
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

// The illustrations of the radial placements and U-tube configurations: a borehole with the
// pipes of one U-tube (or two) close together, at an average spacing or along the wall.
QPixmap BoreSketch(int pipes, double spread) {
    // The canvas is 48 by 48 with its centre at (24, 24); all sizes and spreads below are in these
    // pixels. Changing the canvas means changing the centre, the radii and the callers' spreads
    // along with it.
    QPixmap sketch(48, 48);
    // Without this the corners outside the round borehole would show undefined pixels, since a new
    // QPixmap isn't cleared.
    sketch.fill(Qt::transparent);
    QPainter painter(&sketch);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 1.5));
    painter.setBrush(QColor(225, 215, 190));
    // The borehole has a radius of 22, and half the 1.5 pen adds 0.75, so its outline reaches
    // 22.75 from the centre and isn't cut off at the canvas edge, 24 away.
    painter.drawEllipse(QPointF(24, 24), 22, 22);
    // Only the fill changes here. The dark grey pen stays in force, so the pipes get the same
    // outline as the borehole wall.
    painter.setBrush(QColor(40, 90, 170));
    // Spaces the pipes evenly around the centre. Two pipes get the angles 0 and pi and lie left
    // and right of it; four get steps of pi / 2. With a count of 0 the loop doesn't run, so the
    // division by pipes isn't reached.
    for (int pipe = 0; pipe < pipes; ++pipe) {
        // The order of the factors matters: 2 * M_PI * pipe is already a double when it is
        // divided. Grouped as (pipe / pipes), the integer division would give 0 for each pipe and
        // stack them all at angle 0.
        const double angle = 2 * M_PI * pipe / pipes;
        // The spread is the distance from the borehole's centre to a pipe's centre, and each pipe
        // has a radius of 4.5. Two pipes therefore overlap below a spread of 4.5, and four below
        // about 6.4. At a spread of 16 the outline reaches 16 + 4.5 + 0.75 = 21.25, which is just
        // the inner edge of the wall's outline, so a larger spread would draw over the wall.
        painter.drawEllipse(QPointF(24 + spread * std::cos(angle), 24 + spread * std::sin(angle)),
                            4.5, 4.5);
    }
    return sketch;
}

// Looks the label up by name within the page, so the page's rows must be built first and the name
// must belong to a QLabel. The label keeps its own copy of the pixmap, which is why callers can
// pass a temporary.
void SetSketch(QWidget& page, const char* name, const QPixmap& sketch) {
    platform::Control<QLabel>(page, QString::fromUtf8(name)).setPixmap(sketch);
}

}  // namespace

// Builds the rows first, because the antifreeze arrows are then placed inside FLFrame(3), which
// one of those rows creates.
void BuildFluidPage(QWidget& page) {
    Build(page, kFluidRows);
    // The place follows from FLPercentAntifreezeText: that box starts at 2640 and is 700 wide, so
    // the arrows begin at 3340 with the same top and height. They end at 3620, short of the
    // percent sign at 3660. Moving or widening the box means moving the arrows as well.
    auto* spinner = Place<QSpinBox>(Frame(page, "FLFrame(3)"), "FLPercentAntifreezeUpDown", 3340,
                                    720, 280, 315);
    // A QSpinBox runs from 0 to 99 unless told otherwise, so 100 would be out of reach without
    // this. A value set from code is held to the range too: 120 becomes 100.
    spinner->setRange(0, 100);
    spinner->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // The number belongs in the text box to the left, and at 280 twips, under 19 pixels at 96 dpi,
    // the spin box has no room for one of its own. Nothing in this function connects the two, so
    // their values have to be kept in step elsewhere.
    platform::ShowOnlyArrows(*spinner);
}

// Builds both forms of the soil input at once, the buttons with typed properties and the soil
// list. The panel with the list starts hidden, so the page first shows the typed form.
void BuildSoilPage(QWidget& page) {
    Build(page, kSoilRows);
    // A child widget doesn't paint a background by default, so the two soil buttons under the
    // panel would show through it. The fill hides them, as the panel spans 180 to 940 and they end
    // at 675. It doesn't cover the typed properties: the conductivity box starts at 900 and the
    // diffusivity box at 1350, so both rows need hiding on their own when the panel is shown.
    Frame(page, "SOSoilComboPanel").setAutoFillBackground(true);
}

// The sketches go into labels that the rows create, so Build comes first. PIFrame(2) takes its
// height from kCommercialPipeFrameHeight: 1440 + 2340 = 3780, which is 60 above PIFrame(4) at
// 3840. PIFrame(6) inside it ends at 2280, so the commercial height can shrink by no more than 60
// before it cuts that frame off.
void BuildPipePage(QWidget& page) {
    Build(page, kPipeRows);
    // Pictures (0) to (2) stand beside the three placement options and differ only in spread. At 6
    // the pipe centres are 12 apart, which leaves a gap of 3 between pipes of diameter 9; at 11
    // the gap is 13; at 16 the pipes touch the wall.
    SetSketch(page, "imgBore(0)", BoreSketch(2, 6));
    SetSketch(page, "imgBore(1)", BoreSketch(2, 11));
    SetSketch(page, "imgBore(2)", BoreSketch(2, 16));
    // Pictures (3) and (4) stand beside the two configuration options, so here the spread stays at
    // 11 and only the count changes: two pipes for one U-tube, four for two. With four pipes at
    // 11, neighbouring centres are about 15.6 apart and the pipes stay clear of each other.
    SetSketch(page, "imgBore(3)", BoreSketch(2, 11));
    SetSketch(page, "imgBore(4)", BoreSketch(4, 11));
}

// The table alone is enough here, since the page has only kinds of control that rows can describe.
// The grid file fields and the fixed length fields have twins in the compact panel under other
// indexes, such as PAFileNameText(1) for (0), so a change of state here usually concerns both.
void BuildPatternPage(QWidget& page) { Build(page, kPatternRows); }

// The indexes in this table don't follow the places on the page: EKWPumpPowerText(1) stands above
// (0), and (4) stands to the left of (3). Code that reaches a box by index has to go by the table
// and not by the order seen on screen. The boxes marked kBold are (0), (3) and (5).
void BuildExtraPowerPage(QWidget& page) { Build(page, kExtraPowerRows); }

// The table holds the labels and one-line boxes; the two date fields and the comments box are
// added by hand because they need settings that the rows don't carry. All three go into
// INTitleFrame, so the table has to be built first.
void BuildInformationPage(QWidget& page) {
    Build(page, kInformationRows);
    QWidget& frame = Frame(page, "INTitleFrame");
    // The numbers are written as doubles so that both tuples have the same type. The braced list
    // needs a single element type, and an integer in one of them would keep this from compiling.
    for (const auto& [name, left, width] : {std::tuple{"INDateDTPicker", 1700.0, 1500.0},
                                            std::tuple{"INStartDateDTPicker", 4760.0, 1240.0}}) {
        // The top of 1360 is 30 above the date labels at 1390, the same offset the text boxes on
        // this page have. The first field ends at 3200, before the next label at 3250, and the
        // second ends at 6000, flush with the long text boxes.
        auto* picker = Place<QDateEdit>(frame, name, left, 1360, width, 315);
        picker->setCalendarPopup(true);
    }
    // Starts below its label, which ends at 4305, and ends at 5630, within the frame's height of
    // 5760. The right edge at 6000 lines up with the boxes above.
    auto* comments = Place<QTextEdit>(frame, "INCommentsRichTextBox", 120, 4330, 5880, 1300);
    // Despite the control's name, text that a user pastes or drops in loses its formatting and
    // arrives plain. The setting governs user input only; code can still put formatted text into
    // the box.
    comments->setAcceptRichText(false);
}

}  // namespace borehole_layout
