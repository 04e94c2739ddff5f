// The soil page of the surface-water window: the ground around the buried headers and its
// temperature at header depth on the summer and winter design days.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "design/surfacewater/SurfaceWaterSizing.h"
#include "design/surfacewater/SurfaceWaterTables.h"
#include "design/surfacewater/frmSWDesign.h"
#include "design/surfacewater/frmSWDesignEntries.h"
#include "platform/TrappedConnection.h"
#include "runtime/Rounding.h"
#include "runtime/RunTimeError.h"
#include "runtime/UnitFactors.h"
#include "runtime/Val.h"

namespace {

using namespace surfacewater_entries;

constexpr std::array<int16_t, 2> kDefaultDays{225, 34};

}  // namespace

void frmSWDesign::connectSoilPage() {
    ConnectBox(
        Box("SOGroundTempText"), [this] { SOGroundTempText_Change(); },
        [this] { SOGroundTempText_LostFocus(); }, [this] { design_.groundTemp = 0; });
    ConnectBoxPair("SOHeaderDepthText", "SOAirTempSwingText", &frmSWDesign::SOSoilText_Change,
                   &frmSWDesign::SOSoilText_LostFocus, design_.headerDepth, design_.airTempSwing);
    ConnectBoxes("SODayText", 2, &frmSWDesign::SODayText_Change, &frmSWDesign::SODayText_LostFocus);
    platform::ConnectTrapped(&Combo("SOSoilTypeCombo"), &QComboBox::activated, this,
                             [this] { SOSoilTypeCombo_Click(); });
    OnClick(Button("SOSoilCommand", 0), [this] { korvane().SoilProperties_Click(); });
}

void frmSWDesign::SetSoilCaptions() {
    SetCaptions({{"SOTitleFrame", -1, 2301},
                 {"SOGroundTempFrame", -1, 2302},
                 {"SOGroundTempLabel", -1, 2303},
                 {"SWTitleLabel", 10, 3304},
                 {"SOHeaderDepthLabel", -1, 3305},
                 {"SOSoilTypeLabel", -1, 3308, ":"},
                 {"SOSoilCommand", 0, 2311}});
    ShowAirSwingCaptions();
    SetPageTitles({{9, 2302}});
    QComboBox& soil = Combo("SOSoilTypeCombo");
    {
        const QSignalBlocker hold(soil);
        soil.clear();
        for (const auto& kind : surfacewater::kSoilKinds) soil.addItem(Text(kind.textId));
        if (design_.soilType >= 0 && design_.soilType <= 2) soil.setCurrentIndex(design_.soilType);
    }
    for (int index : {1, 0}) {
        Write(Box("SODayText", index), Shown(design_.extremeDay[index], "###0"));
    }
}

void frmSWDesign::ShowSoilValue(const char* name) {
    const bool metric = isMetric();
    const QString box = QString::fromUtf8(name);
    if (box == QLatin1String("SOGroundTempText")) {
        Write(Box(name),
              Shown(metric ? Celsius(design_.groundTemp) : design_.groundTemp, "###0.0"));
    } else if (box == QLatin1String("SOHeaderDepthText")) {
        Write(Box(name), metric ? Shown(design_.headerDepth * runtime::kMetresPerFoot, "###0.00")
                                : Shown(design_.headerDepth, "###0.0"));
    } else {
        Write(Box(name),
              Shown(metric ? design_.airTempSwing * 5 / 9 : design_.airTempSwing, "###0.0"));
    }
}

void frmSWDesign::SetSoilUnits() {
    const bool metric = isMetric();
    ShowSoilUnitCaptions(metric, {{"SOHeaderDepthUnitsLabel", -1, 3306, 3307},
                                  {"SOSwingdegCLabel", -1, 2205, 2206},
                                  {"SOCorrectedTempLabel", -1, 3316, 3317}});
    for (const char* name : {"SOGroundTempText", "SOHeaderDepthText", "SOAirTempSwingText"}) {
        ShowSoilValue(name);
    }
    for (int index : {1, 0}) {
        const double t = design_.correctedGroundTemp[index];
        Write(Box("SOCorrectedTempText", index), Shown(metric ? Celsius(t) : t, "###0.0"));
    }
}

void frmSWDesign::DeriveSoilValues() {
    const int16_t soil = design_.soilType;
    if (soil >= 0 && soil <= 2)
        design_.soilDiffusivity = surfacewater::kSoilKinds[soil].diffusivity;
    design_.correctedGroundTemp = surfacewater::GroundTempAtHeaderDepth(design_);
}

void frmSWDesign::GroundTempAtHeaderDepth() {
    design_.correctedGroundTemp = surfacewater::GroundTempAtHeaderDepth(design_);
    const bool metric = isMetric();
    for (int index : {1, 0}) {
        const double t = design_.correctedGroundTemp[index];
        Write(Box("SOCorrectedTempText", index), Shown(metric ? Celsius(t) : t, "###0.0"));
    }
}

void frmSWDesign::SOGroundTempText_Change() {
    if (settingUnits()) return;
    double t = Strict(Box("SOGroundTempText").text());
    if (isMetric()) t = t * 9 / 5 + 32;
    design_.groundTemp = t;
    if (t < 0 || t > 212) {
        design_.groundTemp = 62;
        ShowSoilValue("SOGroundTempText");
    }
    GroundTempAtHeaderDepth();
    MarkResultsStale();
}

void frmSWDesign::SOGroundTempText_LostFocus() {
    if (!ApplyFreezingRule(Box("SOGroundTempText"), design_.groundTemp)) return;
    ShowSoilValue("SOGroundTempText");
    GroundTempAtHeaderDepth();
}

void frmSWDesign::SOSoilText_Change(bool depth) {
    if (settingUnits()) return;
    const char* name = depth ? "SOHeaderDepthText" : "SOAirTempSwingText";
    double value = Strict(Box(name).text());
    if (isMetric()) value = depth ? value / runtime::kMetresPerFoot : value * 9 / 5;
    if (depth) {
        design_.headerDepth = value < 0 ? 0 : value;
    } else {
        design_.airTempSwing = (value < 0 || value > 212) ? 22 : value;
    }
    if (depth ? value < 0 : (value < 0 || value > 212)) ShowSoilValue(name);
    GroundTempAtHeaderDepth();
    MarkResultsStale();
}

void frmSWDesign::SOSoilText_LostFocus(bool depth) {
    if ((depth ? design_.headerDepth : design_.airTempSwing) != 0) return;
    ShowSoilValue(depth ? "SOHeaderDepthText" : "SOAirTempSwingText");
    GroundTempAtHeaderDepth();
}

void frmSWDesign::SODayText_Change(int index) {
    if (settingUnits()) return;
    const double typed = runtime::Val(Box("SODayText", index).text().toStdString());
    // A day beyond the 16-bit range is as far out of the year as a negative one.
    const bool fits = typed > -32768.5 && typed < 32767.5;
    const int16_t day = fits ? runtime::CInt(typed) : int16_t{-1};
    design_.extremeDay[index] = day;
    if (day < 0 || day > 365) {
        design_.extremeDay[index] = kDefaultDays[index];
        Write(Box("SODayText", index), Shown(kDefaultDays[index], "###0"));
    }
    GroundTempAtHeaderDepth();
    MarkResultsStale();
}

void frmSWDesign::SODayText_LostFocus(int index) {
    if (design_.extremeDay[index] != 0) return;
    design_.extremeDay[index] = kDefaultDays[index];
    Write(Box("SODayText", index), Shown(kDefaultDays[index], "###0"));
    GroundTempAtHeaderDepth();
}

void frmSWDesign::SOSoilTypeCombo_Click() {
    const int row = Combo("SOSoilTypeCombo").currentIndex();
    if (row < 0 || row > 2) return;
    design_.soilType = static_cast<int16_t>(row);
    design_.soilDiffusivity = surfacewater::kSoilKinds[row].diffusivity;
    GroundTempAtHeaderDepth();
    MarkResultsStale();
}
