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
#include "design/surfacewater/SurfaceWaterFieldRules.h"
#include "design/surfacewater/frmSWDesign.h"
#include "design/surfacewater/frmSWDesignEntries.h"
#include "platform/TrappedConnection.h"
#include "platform/TypedCount.h"
#include "runtime/Rounding.h"
#include "runtime/RunTimeError.h"
#include "runtime/UnitFactors.h"
#include "runtime/Val.h"

namespace {

using namespace surfacewater_entries;

}  // namespace

// Hooks the soil page's controls to their handlers. A change handler converts the typed text to
// the design's units (°F, feet, whole days), passes it through a field rule, stores it, then
// recalculates the ground temperature at header depth and marks the results stale. The leave
// handlers tidy the display and recalculate where they have acted. The soil button has no handler
// here; its click is passed on to korvane().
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
        // Clearing and refilling the combo moves its current index, so its signals are held back
        // until this block ends.
        const QSignalBlocker hold(soil);
        soil.clear();
        for (const auto& kind : surfacewater::kSoilKinds) soil.addItem(Text(kind.textId));
        // A soil type outside the list names none of its rows: the list shows none, and the
        // sizing takes the design's own diffusivity.
        const bool listed = design_.soilType >= 0 && design_.soilType < soil.count();
        // The range test needs the filled list, since it compares with count(). With three rows,
        // type 2 selects the last one and type 3 selects nothing, while design_.soilType keeps its
        // value.
        soil.setCurrentIndex(listed ? design_.soilType : -1);
    }
    for (int index : {1, 0}) {
        Write(Box("SODayText", index), Shown(design_.extremeDay[index], "###0"));
    }
}

// Writes one stored value into its box in the current units, reading from design_, so a caller
// must store first. A name other than the first two is treated as the air temperature swing.
void frmSWDesign::ShowSoilValue(const char* name) {
    const bool metric = isMetric();
    const QString box = QString::fromUtf8(name);
    if (box == QLatin1String("SOGroundTempText")) {
        Write(Box(name),
              Shown(metric ? Celsius(design_.groundTemp) : design_.groundTemp, "###0.0"));
    } else if (box == QLatin1String("SOHeaderDepthText")) {
        // Metres get two decimals because a tenth of a metre is about a third of a foot. A depth
        // of 5 ft shows as 1.52 m.
        Write(Box(name), metric ? Shown(design_.headerDepth * runtime::kMetresPerFoot, "###0.00")
                                : Shown(design_.headerDepth, "###0.0"));
    } else {
        // The swing is a difference between temperatures, so it is only scaled, without the
        // 32-degree offset that a reading needs: 18 °F of swing shows as 10.0 °C.
        Write(Box(name),
              Shown(metric ? design_.airTempSwing * 5 / 9 : design_.airTempSwing, "###0.0"));
    }
}

// Redraws the page for the current unit system. The design stays in °F and feet throughout, so the
// corrected temperatures are only converted for display and not calculated again.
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

// Recalculates both corrected temperatures from the whole design and shows them. Handlers call it
// after storing their own field, or the result would rest on the old value. The namespace prefix
// is needed because the plain name would find this member instead.
void frmSWDesign::GroundTempAtHeaderDepth() {
    design_.correctedGroundTemp = surfacewater::GroundTempAtHeaderDepth(design_);
    const bool metric = isMetric();
    for (int index : {1, 0}) {
        const double t = design_.correctedGroundTemp[index];
        Write(Box("SOCorrectedTempText", index), Shown(metric ? Celsius(t) : t, "###0.0"));
    }
}

void frmSWDesign::SOGroundTempText_Change() {
    // Stops the display text from being read back while units are being set. Otherwise rounding
    // would creep into the design: 5 ft shown as 1.52 m would return as about 4.99 ft.
    if (settingUnits()) return;
    const double typed = isMetric() ? Fahrenheit(Strict(Box("SOGroundTempText").text()))
                                    : Strict(Box("SOGroundTempText").text());
    design_.groundTemp = surfacewater::WhileTyping(surfacewater::kGroundTempRule, typed);
    // The box is rewritten only if the rule altered the number, so accepted text stays as the user
    // typed it.
    if (design_.groundTemp != typed) ShowSoilValue("SOGroundTempText");
    GroundTempAtHeaderDepth();
    MarkResultsStale();
}

void frmSWDesign::SOGroundTempText_LostFocus() {
    // When the freezing rule returns false, the box text and the corrected temperatures are left
    // as they are.
    if (!ApplyFreezingRule(Box("SOGroundTempText"), design_.groundTemp)) return;
    ShowSoilValue("SOGroundTempText");
    GroundTempAtHeaderDepth();
}

// Serves both the header depth box (depth true) and the air swing box (depth false).
void frmSWDesign::SOSoilText_Change(bool depth) {
    if (settingUnits()) return;
    const char* name = depth ? "SOHeaderDepthText" : "SOAirTempSwingText";
    double value = Strict(Box(name).text());
    // Turns metric input into the stored units: 3 m becomes about 9.84 ft, and a 10 °C swing
    // becomes 18 °F, again without an offset.
    if (isMetric()) value = depth ? value / runtime::kMetresPerFoot : value * 9 / 5;
    double& stored = depth ? design_.headerDepth : design_.airTempSwing;
    stored = surfacewater::WhileTyping(
        depth ? surfacewater::kHeaderDepthRule : surfacewater::kAirTempSwingRule, value);
    if (stored != value) ShowSoilValue(name);
    GroundTempAtHeaderDepth();
    MarkResultsStale();
}

// Acts only on a stored zero, which is then written out in the usual format. A nonzero entry keeps
// the text as typed.
void frmSWDesign::SOSoilText_LostFocus(bool depth) {
    if ((depth ? design_.headerDepth : design_.airTempSwing) != 0) return;
    ShowSoilValue(depth ? "SOHeaderDepthText" : "SOAirTempSwingText");
    GroundTempAtHeaderDepth();
}

void frmSWDesign::SODayText_Change(int index) {
    if (settingUnits()) return;
    QLineEdit& box = Box("SODayText", index);
    // A whole day, shown once the box is left.
    const double typed = platform::TypedCount(box, runtime::Val(box.text().toStdString()),
                                              design_.extremeDay[index]);
    // Each day box has its own rule, chosen by index. The rule runs before the narrowing to
    // int16_t, so the comparison with typed below uses the unnarrowed number.
    const double day = surfacewater::WhileTyping(surfacewater::kExtremeDayRules[index], typed);
    design_.extremeDay[index] = static_cast<int16_t>(day);
    if (day != typed) Write(box, Shown(design_.extremeDay[index], "###0"));
    GroundTempAtHeaderDepth();
    MarkResultsStale();
}

void frmSWDesign::SODayText_LostFocus(int index) {
    // The rule works on a double while the design holds an int16_t, so the day goes through a
    // local copy and is stored again only when OnLeaving returns true.
    double day = design_.extremeDay[index];
    if (!surfacewater::OnLeaving(surfacewater::kExtremeDayRules[index], day)) return;
    design_.extremeDay[index] = static_cast<int16_t>(day);
    Write(Box("SODayText", index), Shown(day, "###0"));
    GroundTempAtHeaderDepth();
}

void frmSWDesign::SOSoilTypeCombo_Click() {
    const int row = Combo("SOSoilTypeCombo").currentIndex();
    // No selection gives row -1. The check keeps that and rows above 2 from indexing the soil
    // table.
    if (row < 0 || row > 2) return;
    design_.soilType = static_cast<int16_t>(row);
    // Type and diffusivity are set together, before the recalculation, so that the two describe
    // the same soil.
    design_.soilDiffusivity = surfacewater::kSoilKinds[row].diffusivity;
    GroundTempAtHeaderDepth();
    MarkResultsStale();
}
