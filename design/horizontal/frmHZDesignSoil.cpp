// The horizontal window's soil page: the ground temperature, the soil's conductivity and
// diffusivity (typed, or in the residential layout taken from the shared soil list), the air
// temperature swing and the design days, and the buttons to the soil tables and the
// diffusivity calculator. The page follows the main window's Units menu.
#include <QAbstractButton>
#include <QLineEdit>

#include "shell/MainWindow.h"
#include "design/DesignBoxes.h"
#include "design/DesignUnits.h"
#include "design/horizontal/frmHZDesign.h"
#include "platform/TrappedConnection.h"

using design_boxes::Shown;

void frmHZDesign::connectSoilPage() {
    connectSoilList();
    OnLeave(Box("SOGroundTempText"), [this] { SOGroundTempText_LostFocus(); });
    // The swing table is one of the soil tables.
    for (int index : {0, 2}) {
        OnClick(Button("SOSoilCommand", index), [this] { korvane().SoilProperties_Click(); });
    }
    OnClick(Button("SOSoilCommand", 1), [this] { korvane().mnuDiffCalc_Click(); });
}

void frmHZDesign::SetSoilCaptions() {
    SetCaptions({{"SOFrame", 0, 2301},
                 {"SOFrame", 1, 2302},
                 {"SOFrame", 2, 2304},
                 {"SOGroundTempLabel", -1, 2303},
                 {"SOThermalConductivityLabel", -1, 2445, ":"},
                 {"SOThermalDiffusivityLabel", -1, 5139, ":"},
                 {"SOSoilTypeLabel", -1, 3308, ":"},
                 {"SOSoilCommand", 0, 2311},
                 {"SOSoilCommand", 1, 1037},
                 {"SOSoilCommand", 2, 5042}});
    ShowAirSwingCaptions();
    SetPageTitles({{9, 2302}, {11, 3304}, {10, 2304}});
    FillSoilList();
    for (int index = 0; index <= 1; ++index) {
        Write(Box("SODayText", index), Shown(design_.extremeDay[index], "###0"));
    }
}

void frmHZDesign::SetSoilUnits() {
    // The page follows the main window's Metric item, which activation keeps in step.
    const bool metric = menuMetric();
    ShowSoilUnitCaptions(metric, {{"SOSwingdegCLabel", -1, 2205, 2206},
                                  {"SOThermalConductivityUnitsLabel", -1, 2306, 2428},
                                  {"SOThermalDiffusivityUnitsLabel", -1, 2309, 2310}});
    ShowPageBoxes("SO", metric);
}

void frmHZDesign::SOGroundTempText_LostFocus() {
    double& ground = design_.groundTemp;
    if (!ApplyFreezingRule(Box("SOGroundTempText"), ground)) return;
    ShowValue("SOGroundTempText", ground, design_units::Celsius, "###0.0");
}
