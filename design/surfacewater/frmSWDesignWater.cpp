// The surface water page: water temperatures at circuit and header depth, checked against the
// inlet temperatures, and the water body's details for reference.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <optional>

#include "shell/modResource.h"
#include "design/surfacewater/SurfaceWaterFieldRules.h"
#include "design/surfacewater/frmSWDesign.h"
#include "design/surfacewater/frmSWDesignEntries.h"
#include "platform/Dialogs.h"
#include "platform/TrappedConnection.h"
#include "runtime/RunTimeError.h"
#include "runtime/UnitFactors.h"

namespace {

using namespace surfacewater_entries;

// Used in both directions, multiplying for display and dividing for input, so that an area shown
// in square metres converts back to the square feet it came from, apart from display rounding.
constexpr double kSquareFeetToSquareMetres = 0.09294;

}  // namespace

// Hooks the water page's controls to their handlers. Temperatures typed here go through
// TakeWaterTemp, which stores them in °F and marks the results stale; leaving a temperature box
// then applies the freezing rule, and for the loop temperatures first a check against the rest of
// the design. Surface area, pipe depth and water type are stored without marking the results
// stale.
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
    SetCaptions({{"WATitleFrame", -1, 3501},
                 {"WALoopTempFrame", -1, 3502},
                 {"WAHeaderTempFrame", -1, 3505},
                 {"WAHeaderFrame", 0, 3424},
                 {"WAHeaderFrame", 1, 3425},
                 {"WADetailsFrame", -1, 3506},
                 {"WASurfaceWaterTypeLabel", -1, 3507},
                 {"WASurfaceAreaLabel", -1, 3513},
                 {"WALoopPipeDepthLabel", -1, 3516}});
    SetModeCaptions("WALoopTempLabel", 2, 3503, 3504);
    SetModeCaptions("WAHeaderTempLabel", 4, 3503, 3504);
    SetPageTitles({{17, 3502}, {18, 3505}, {19, 3506}});
    QComboBox& type = Combo("WASurfaceWaterTypeCombo");
    // Holds the combo's signals until the function returns, covering both the refill and the
    // selection below.
    const QSignalBlocker hold(type);
    type.clear();
    for (int32_t id : surfacewater::kWaterBodyTextIds) type.addItem(Text(id));
    // Row 1 is the fallback display for a stored type outside 0 to 4. A type of 7 would show row 1
    // while the design keeps 7 until the user picks a row.
    type.setCurrentIndex(1);
    if (design_.surfaceWaterType >= 0 && design_.surfaceWaterType <= 4) {
        type.setCurrentIndex(design_.surfaceWaterType);
    }
}

// Writes one stored value into its box in the current units. The index matters only for the two
// temperature groups; the area and pipe depth boxes ignore it, and callers pass -1 for them.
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
        // Area is shown to a whole square foot but to a tenth of a square metre, the metric unit
        // being more than ten times larger.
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
    for (int index = 0; index <= 3; ++index) {
        // The loop temperatures have two unit labels and the header temperatures four, so only the
        // first two passes set a loop label.
        if (index <= 1) SetUnitCaptions(metric, {{"WALoopTempUnitsLabel", index, 2205, 2206}});
        SetUnitCaptions(metric, {{"WAHeaderTempUnitsLabel", index, 2205, 2206}});
    }
    SetUnitCaptions(metric, {{"WASurfaceAreaUnitsLabel", -1, 3514, 3515},
                             {"WALoopPipeDepthUnitsLabel", -1, 3306, 3307}});
    for (int index = 0; index <= 1; ++index) ShowWaterValue("WALoopTempText", index);
    for (int index = 0; index <= 3; ++index) ShowWaterValue("WAHeaderTempText", index);
    ShowWaterValue("WASurfaceAreaText", -1);
    ShowWaterValue("WALoopPipeDepthText", -1);
}

// Common path for loop and header temperatures. The caller passes a reference to the design field
// that belongs to name and index, because ShowWaterValue reads that same field back from design_.
void frmSWDesign::TakeWaterTemp(const char* name, int index, double typed, double& stored,
                                const runtime::FieldRule& rule) {
    const double fahrenheit = isMetric() ? Fahrenheit(typed) : typed;
    stored = surfacewater::WhileTyping(rule, fahrenheit);
    // Runs after the store, so the box shows the rule's value. In metric, a typed 5 is compared as
    // 41 °F, and the box is left alone if the rule accepts it.
    if (stored != fahrenheit) ShowWaterValue(name, index);
    MarkResultsStale();
}

void frmSWDesign::WALoopTempText_Change(int index) {
    // While units are being set the boxes hold converted, rounded text, which must not replace the
    // stored temperatures.
    if (settingUnits()) return;
    TakeWaterTemp("WALoopTempText", index, Lenient(Box("WALoopTempText", index).text()),
                  design_.waterLoopTemp[index], surfacewater::kWaterLoopTempRules[index]);
}

void frmSWDesign::WALoopTempText_LostFocus(int index) {
    double& water = design_.waterLoopTemp[index];
    // An empty result means the temperature passed the check and nothing is said. Otherwise the
    // user is warned, with a message chosen by index, and the returned value replaces the stored
    // one.
    if (const std::optional<double> checked = surfacewater::CheckedWaterLoopTemp(design_, index)) {
        platform::MsgBox(Text(index == 0 ? 1210 : 1211), platform::Buttons::OK,
                         platform::Icon::Warning);
        water = *checked;
    }
    // Comes after the check so that a replaced temperature is tested too. The return value is not
    // needed, as the box is redrawn in either case to show a possible replacement.
    ApplyFreezingRule(Box("WALoopTempText", index), water);
    ShowWaterValue("WALoopTempText", index);
}

void frmSWDesign::WAHeaderTempText_Change(int index) {
    if (settingUnits()) return;
    TakeWaterTemp("WAHeaderTempText", index, Strict(Box("WAHeaderTempText", index).text()),
                  design_.waterHeaderTemp[index], surfacewater::kWaterHeaderTempRules[index]);
}

void frmSWDesign::WAHeaderTempText_LostFocus(int index) {
    // Here the box is redrawn only when the freezing rule returns true; otherwise the text stays
    // as typed.
    if (ApplyFreezingRule(Box("WAHeaderTempText", index), design_.waterHeaderTemp[index])) {
        ShowWaterValue("WAHeaderTempText", index);
    }
}

// Serves the surface area box (area true) and the pipe depth box (area false). Unlike the
// temperature handlers, it leaves the results' state untouched.
void frmSWDesign::WAReferenceText_Change(bool area) {
    if (settingUnits()) return;
    const char* name = area ? "WASurfaceAreaText" : "WALoopPipeDepthText";
    double value = Strict(Box(name).text());
    // The whole conditional is the divisor. 100 m² is stored as about 1076 square feet, and 3 m as
    // about 9.84 ft.
    if (isMetric()) value /= area ? kSquareFeetToSquareMetres : runtime::kMetresPerFoot;
    double& stored = area ? design_.surfaceArea : design_.loopPipeDepth;
    stored = surfacewater::WhileTyping(
        area ? surfacewater::kSurfaceAreaRule : surfacewater::kLoopPipeDepthRule, value);
    if (stored != value) Write(Box(name), Shown(stored, "###0.0"));
}

void frmSWDesign::WAReferenceText_LostFocus(bool area) {
    // Only a stored zero is rewritten. Zero is the same in both unit systems, so no conversion is
    // needed.
    if ((area ? design_.surfaceArea : design_.loopPipeDepth) != 0) return;
    Write(Box(area ? "WASurfaceAreaText" : "WALoopPipeDepthText"), Shown(0, "###0.0"));
}

void frmSWDesign::WASurfaceWaterTypeCombo_Click() {
    const int row = Combo("WASurfaceWaterTypeCombo").currentIndex();
    // Row -1, meaning no selection, leaves the stored type unchanged.
    if (row >= 0 && row <= 4) design_.surfaceWaterType = static_cast<int16_t>(row);
}
