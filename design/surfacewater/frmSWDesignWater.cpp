// The surface water page: water temperatures at circuit and header depth, checked against the
// inlet temperatures, and the water body's details for reference.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "app/modResource.h"
#include "design/surfacewater/SurfaceWaterTables.h"
#include "design/surfacewater/frmSWDesign.h"
#include "design/surfacewater/frmSWDesignEntries.h"
#include "platform/Dialogs.h"
#include "platform/TrappedConnection.h"
#include "runtime/RunTimeError.h"
#include "runtime/UnitFactors.h"

namespace {

using namespace surfacewater_entries;
using design_boxes::ResetOutOfRange;

constexpr double kSquareFeetToSquareMetres = 0.09294;
constexpr std::array<double, 2> kLoopTempResets{46, 39.2};
constexpr std::array<double, 4> kHeaderTempResets{70, 35, 70, 35};
constexpr double kCheckMargin = 0.2;  // deg F between the inlet and the water after a check

}  // namespace

void frmSWDesign::connectWaterPage() {
    ConnectBoxes("WALoopTempText", 2, &frmSWDesign::WALoopTempText_Change,
                 &frmSWDesign::WALoopTempText_LostFocus);
    ConnectBoxes("WAHeaderTempText", 4, &frmSWDesign::WAHeaderTempText_Change,
                 &frmSWDesign::WAHeaderTempText_LostFocus,
                 [this](int index) { design_.waterHeaderTemp[index] = 0; });
    ConnectBoxPair("WASurfaceAreaText", "WALoopPipeDepthText", &frmSWDesign::WAReferenceText_Change,
                   &frmSWDesign::WAReferenceText_LostFocus, design_.surfaceArea,
                   design_.loopPipeDepth);
    platform::ConnectTrapped(&Combo("WASurfaceWaterTypeCombo"), &QComboBox::activated, this,
                             [this] { WASurfaceWaterTypeCombo_Click(); });
}

void frmSWDesign::SetWaterCaptions() {
    SetText(QStringLiteral("WATitleFrame"), Text(3501));
    SetText(QStringLiteral("WALoopTempFrame"), Text(3502));
    SetText("SWTitleLabel", 17, QStringLiteral("  ") + Text(3502));
    SetText("WALoopTempLabel", 0, Text(3503));
    SetText("WALoopTempLabel", 1, Text(3504));
    SetText(QStringLiteral("WAHeaderTempFrame"), Text(3505));
    SetText("SWTitleLabel", 18, QStringLiteral("  ") + Text(3505));
    SetText(QStringLiteral("WAHeaderFrame(0)"), Text(3424));
    SetText(QStringLiteral("WAHeaderFrame(1)"), Text(3425));
    for (int index = 0; index <= 3; ++index) {
        SetText("WAHeaderTempLabel", index, Text(index % 2 == 0 ? 3503 : 3504));
    }
    SetText(QStringLiteral("WADetailsFrame"), Text(3506));
    SetText("SWTitleLabel", 19, QStringLiteral("  ") + Text(3506));
    SetText(QStringLiteral("WASurfaceWaterTypeLabel"), Text(3507));
    SetText(QStringLiteral("WASurfaceAreaLabel"), Text(3513));
    SetText(QStringLiteral("WALoopPipeDepthLabel"), Text(3516));
    QComboBox& type = Combo("WASurfaceWaterTypeCombo");
    const QSignalBlocker hold(type);
    type.clear();
    for (int32_t id : surfacewater::kWaterBodyTextIds) type.addItem(Text(id));
    type.setCurrentIndex(1);
    if (design_.surfaceWaterType >= 0 && design_.surfaceWaterType <= 4) {
        type.setCurrentIndex(design_.surfaceWaterType);
    }
}

void frmSWDesign::ShowWaterValue(const char* name, int index) {
    const bool metric = isMetric();
    const QString box = QString::fromUtf8(name);
    if (box == QLatin1String("WALoopTempText")) {
        const double t = design_.waterLoopTemp[index];
        Write(Box(name, index), Shown(metric ? Celsius(t) : t, "###0.0"));
    } else if (box == QLatin1String("WAHeaderTempText")) {
        const double t = design_.waterHeaderTemp[index];
        Write(Box(name, index), Shown(metric ? Celsius(t) : t, "###0.0"));
    } else if (box == QLatin1String("WASurfaceAreaText")) {
        Write(Box(name), metric
                             ? Shown(design_.surfaceArea * kSquareFeetToSquareMetres, "######0.0")
                             : Shown(design_.surfaceArea, "######0"));
    } else {
        Write(Box(name),
              Shown(design_.loopPipeDepth * (metric ? runtime::kMetresPerFoot : 1), "###0.0"));
    }
}

void frmSWDesign::SetWaterUnits() {
    const bool metric = isMetric();
    for (int index : {1, 0}) SetText("WALoopTempUnitsLabel", index, Text(metric ? 2205 : 2206));
    for (int index = 0; index <= 3; ++index) {
        SetText("WAHeaderTempUnitsLabel", index, Text(metric ? 2205 : 2206));
    }
    SetText(QStringLiteral("WASurfaceAreaUnitsLabel"), Text(metric ? 3514 : 3515));
    SetText(QStringLiteral("WALoopPipeDepthUnitsLabel"), Text(metric ? 3306 : 3307));
    for (int index = 0; index <= 1; ++index) ShowWaterValue("WALoopTempText", index);
    for (int index = 0; index <= 3; ++index) ShowWaterValue("WAHeaderTempText", index);
    ShowWaterValue("WASurfaceAreaText", -1);
    ShowWaterValue("WALoopPipeDepthText", -1);
}

void frmSWDesign::WALoopTempText_Change(int index) {
    if (settingUnits()) return;
    const double typed = Lenient(Box("WALoopTempText", index).text());
    design_.waterLoopTemp[index] = isMetric() ? typed * 9 / 5 + 32 : typed;
    if (ResetOutOfRange(design_.waterLoopTemp[index], 0, 212, kLoopTempResets[index])) {
        ShowWaterValue("WALoopTempText", index);
    }
    MarkResultsStale();
}

void frmSWDesign::WALoopTempText_LostFocus(int index) {
    double& water = design_.waterLoopTemp[index];
    const double inlet = design_.inletTemp[index];
    // Cooling needs fluid warmer than the summer water, heating fluid colder than the winter
    // water; equal temperatures fail too.
    if (index == 0 && inlet <= water) {
        platform::MsgBox(Text(1210), platform::Buttons::OK, platform::Icon::Warning);
        water = inlet - kCheckMargin;
    } else if (index == 1 && inlet >= water) {
        platform::MsgBox(Text(1211), platform::Buttons::OK, platform::Icon::Warning);
        water = inlet + kCheckMargin;
    }
    if ((water == 0 || water == 32) && Lenient(Box("WALoopTempText", index).text()) == 0) {
        water = 32;
    }
    ShowWaterValue("WALoopTempText", index);
}

void frmSWDesign::WAHeaderTempText_Change(int index) {
    if (settingUnits()) return;
    const double typed = Strict(Box("WAHeaderTempText", index).text());
    design_.waterHeaderTemp[index] = isMetric() ? typed * 9 / 5 + 32 : typed;
    if (ResetOutOfRange(design_.waterHeaderTemp[index], 0, 212, kHeaderTempResets[index])) {
        ShowWaterValue("WAHeaderTempText", index);
    }
    MarkResultsStale();
}

void frmSWDesign::WAHeaderTempText_LostFocus(int index) {
    double& t = design_.waterHeaderTemp[index];
    if (t != 0 && t != 32) return;
    if (Lenient(Box("WAHeaderTempText", index).text()) == 0) t = 32;
    ShowWaterValue("WAHeaderTempText", index);
}

void frmSWDesign::WAReferenceText_Change(bool area) {
    if (settingUnits()) return;
    const char* name = area ? "WASurfaceAreaText" : "WALoopPipeDepthText";
    double value = Strict(Box(name).text());
    if (isMetric()) value /= area ? kSquareFeetToSquareMetres : runtime::kMetresPerFoot;
    double& stored = area ? design_.surfaceArea : design_.loopPipeDepth;
    stored = value;
    if (value < 0) {
        stored = 0;
        Write(Box(name), Shown(0, "###0.0"));
    }
}

void frmSWDesign::WAReferenceText_LostFocus(bool area) {
    if ((area ? design_.surfaceArea : design_.loopPipeDepth) != 0) return;
    Write(Box(area ? "WASurfaceAreaText" : "WALoopPipeDepthText"), Shown(0, "###0.0"));
}

void frmSWDesign::WASurfaceWaterTypeCombo_Click() {
    const int row = Combo("WASurfaceWaterTypeCombo").currentIndex();
    if (row >= 0 && row <= 4) design_.surfaceWaterType = static_cast<int16_t>(row);
}
