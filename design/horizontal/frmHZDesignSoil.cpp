// The horizontal window's soil page: the ground temperature, the soil's conductivity and
// diffusivity (typed, or in the residential layout taken from the shared soil list), the air
// temperature swing and the design days, and the buttons to the soil tables and the
// diffusivity calculator. The page follows the main window's Units menu.
#include <QAbstractButton>

#include "app/Korvane.h"
#include "app/modResource.h"
#include "design/DesignBoxes.h"
#include "design/horizontal/frmHZDesign.h"
#include "platform/TrappedConnection.h"

using design_boxes::Shown;

namespace {

QString Text(int32_t id) { return modResource::ResourceQText(id); }

}  // namespace

void frmHZDesign::connectSoilPage() {
    connectSoilList();
    // The swing table is one of the soil tables.
    for (int index : {0, 2}) {
        OnClick(Button("SOSoilCommand", index), [this] { korvane().SoilProperties_Click(); });
    }
    OnClick(Button("SOSoilCommand", 1), [this] { korvane().mnuDiffCalc_Click(); });
}

void frmHZDesign::SetSoilCaptions() {
    const QString strip = QStringLiteral("  ");
    SetCaption("SOFrame", 0, Text(2301));
    SetCaption("SOFrame", 1, Text(2302));
    SetCaption("HZTitleLabel", 9, strip + Text(2302));
    SetCaption(QStringLiteral("SOTempCorrectionsFrame"), Text(3304));
    SetCaption("HZTitleLabel", 11, strip + Text(3304));
    SetCaption("SOFrame", 2, Text(2304));
    SetCaption("HZTitleLabel", 10, strip + Text(2304));
    SetCaption(QStringLiteral("SOGroundTempLabel"), Text(2303));
    SetCaption(QStringLiteral("SOThermalConductivityLabel"), Text(2445) + ':');
    SetCaption(QStringLiteral("SOThermalDiffusivityLabel"), Text(5139) + ':');
    SetCaption(QStringLiteral("SOSoilTypeLabel"), Text(3308) + ':');
    SetCaption("SOSoilCommand", 0, Text(2311));
    SetCaption("SOSoilCommand", 1, Text(1037));
    SetCaption("SOSoilCommand", 2, Text(5042));
    SetCaption(QStringLiteral("SOAirTempSwingLabel"), Text(3312));
    SetCaption("SOSeasonLabel", 1, Text(3313));
    SetCaption("SOSeasonLabel", 0, Text(3314));
    SetCaption(QStringLiteral("SOExtremeDayLabel"), Text(3315));
    FillSoilList();
    for (int index = 0; index <= 1; ++index) {
        Write(Box("SODayText", index), Shown(design_.extremeDay[index], "###0"));
    }
}

void frmHZDesign::SetSoilUnits() {
    // The page follows the main window's Metric item, which activation keeps in step.
    const bool metric = menuMetric();
    SetCaption(QStringLiteral("SOGroundTempUnitsLabel"), Text(metric ? 2205 : 2206));
    SetCaption(QStringLiteral("SOSwingdegCLabel"), Text(metric ? 2205 : 2206));
    SetCaption(QStringLiteral("SOThermalConductivityUnitsLabel"), Text(metric ? 2306 : 2428));
    SetCaption(QStringLiteral("SOThermalDiffusivityUnitsLabel"), Text(metric ? 2309 : 2310));
    ShowPageBoxes("SO", metric);
}
