// The horizontal window's fluid, soil and piping pages. Each number box stores its value in
// English units as the user types, holds it to its range (a value outside takes the box's reset
// and is shown again) and marks the results stale; a text that is not a number stores 0, which
// leaving the box replaces where the box has a replacement. The rules are the design's field
// rules, which its files meet too.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "design/DesignBoxes.h"
#include "design/DesignPageWiring.h"
#include "design/DesignUnits.h"
#include "design/borehole/BoreholeTables.h"
#include "design/horizontal/HorizontalFieldRules.h"
#include "design/horizontal/frmHZDesign.h"
#include "platform/ErrorTrap.h"
#include "platform/TrappedConnection.h"
#include "runtime/RunTimeError.h"

using design_boxes::Lenient;
using design_boxes::Shown;
using design_boxes::Strict;
using design_pages::RowOfText;
namespace units = design_units;
using horizontal::HorizontalDesign;
using namespace horizontal::rules;

namespace {

// Metric display of a stored English value, and the English value of a metric entry.
struct Conversion {
    // Both functions are used in metric alone; with English units the handlers put Same in their
    // place.
    double (*shown)(double);
    double (*entered)(double);
};

double Same(double value) { return value; }
double Celsius(double f) { return units::Celsius(f); }
double Fahrenheit(double c) { return units::Fahrenheit(c); }
// A difference scales without the offset of 32: a swing of 18 °F is 10 °C, where Celsius would
// give about -7.8.
double DegreesCelsius(double f) { return f * 5 / 9; }
double DegreesFahrenheit(double c) { return c * 9 / 5; }
double LitresPerMinute(double gpm) { return gpm * units::kLitresPerGallon; }
double GallonsPerMinute(double lpm) { return lpm / units::kLitresPerGallon; }
// The specific heat uses one factor both ways, so a value rewritten from its box stays put.
double KilojoulesPerKilogram(double btu) { return btu * units::kSpecificHeatShown; }
double BtuPerPound(double kj) { return kj / units::kSpecificHeatShown; }
double KilogramsPerCubicMetre(double lb) { return lb * units::kDensity; }
double PoundsPerCubicFoot(double kg) { return kg / units::kDensity; }
// Conductivity is the inverse kind of quantity to resistance, so the factor that multiplies a
// resistance for metric display divides here.
double WattsPerMetreKelvin(double btu) { return btu / units::kResistance; }
double BtuPerHourFootF(double w) { return w * units::kResistance; }
double SquareMetresPerDay(double ft2) { return ft2 / units::kDiffusivity; }
double SquareFeetPerDay(double m2) { return m2 * units::kDiffusivity; }
double MetreKelvinPerWatt(double r) { return r * units::kResistance; }
double HourFootFPerBtu(double r) { return r / units::kResistance; }
double Millimetres(double in) { return in * units::kMillimetresPerInch; }
double Inches(double mm) { return mm / units::kMillimetresPerInch; }

constexpr Conversion kNone{Same, Same};
constexpr Conversion kTemperature{Celsius, Fahrenheit};
constexpr Conversion kTemperatureDifference{DegreesCelsius, DegreesFahrenheit};

// A number box of the fluid and soil pages: its value, units, rule and display patterns. The
// inlet and ground temperature boxes apply the zero rule (freezing) on leaving by their own
// handlers, which look at what the box shows.
struct ValueBox {
    const char* name;
    // Takes the design as an argument, so the one static table serves whichever window's design is
    // passed in.
    double& (*value)(HorizontalDesign&);
    Conversion metric;
    // A reference, so the rule has to live as long as the table does.
    const runtime::FieldRule& rule;
    const char* pattern;
    const char* metricPattern;
    // True reads the text with Strict, false with Lenient.
    bool strict = true;
    // False lets the typing handler run even while the units are being switched.
    bool honoursSettingUnits = true;
    // True keeps the general leave handler away from the box, whose zero is then dealt with by the
    // page's own handler.
    bool ownLeaveRule = false;
};

// The handlers in connectInputPages keep references to these rows, so the table needs static
// storage. The start of a name, FL or SO, also tells ShowPageBoxes which page the box belongs to.
const ValueBox kValueBoxes[] = {
    {"FLInletTempText(0)", [](HorizontalDesign& d) -> double& { return d.inletTemp[0]; },
     kTemperature, kInletTemp[0], "###0.0", "###0.0", false, true, true},
    {"FLInletTempText(1)", [](HorizontalDesign& d) -> double& { return d.inletTemp[1]; },
     kTemperature, kInletTemp[1], "###0.0", "###0.0", false, true, true},
    {"FLFlowRateText", [](HorizontalDesign& d) -> double& { return d.flowRate; },
     {LitresPerMinute, GallonsPerMinute}, kFlowRate, "###0.0", "###0.0"},
    {"FLSpecificHeatText", [](HorizontalDesign& d) -> double& { return d.specificHeat; },
     {KilojoulesPerKilogram, BtuPerPound}, kSpecificHeat, "###0.00", "###0.000"},
    {"FLFluidDensityText", [](HorizontalDesign& d) -> double& { return d.fluidDensity; },
     {KilogramsPerCubicMetre, PoundsPerCubicFoot}, kFluidDensity, "###0.0", "###0.0"},
    {"SOGroundTempText", [](HorizontalDesign& d) -> double& { return d.groundTemp; },
     kTemperature, kGroundTemp, "###0.0", "###0.0", true, true, true},
    {"SOThermalConductivityText",
     [](HorizontalDesign& d) -> double& { return d.thermalConductivity; },
     {WattsPerMetreKelvin, BtuPerHourFootF}, kConductivity, "###0.00", "###0.00"},
    {"SOThermalDiffusivityText",
     [](HorizontalDesign& d) -> double& { return d.thermalDiffusivity; },
     {SquareMetresPerDay, SquareFeetPerDay}, kDiffusivity, "###0.00", "###0.000"},
    {"SOAirTempSwingText", [](HorizontalDesign& d) -> double& { return d.airTempSwing; },
     kTemperatureDifference, kAirTempSwing, "###0.0", "###0.0", true, false},
    {"SODayText(0)", [](HorizontalDesign& d) -> double& { return d.extremeDay[0]; }, kNone,
     kExtremeDay[0], "###0", "###0", false, false},
    {"SODayText(1)", [](HorizontalDesign& d) -> double& { return d.extremeDay[1]; }, kNone,
     kExtremeDay[1], "###0", "###0", false, false},
};

// The pipe, flow and size lists: first text id and entries.
constexpr int32_t kPipeTypes = 2409;
// Row n of a list has the text id first + n, so flow row 2 is text 2452. The count of 3 is
// repeated where the list is filled and where it is read back, and the two have to agree.
constexpr int32_t kFlowTypes = 2450;
constexpr int32_t kPipeSizes = 2418;

}  // namespace

void frmHZDesign::connectInputPages() {
    for (const ValueBox& spec : kValueBoxes) {
        QLineEdit& box = Control<QLineEdit>(QString::fromUtf8(spec.name));
        OnTyping(box, [this, &spec, &box] {
            if (spec.honoursSettingUnits && settingUnits()) return;
            double& value = spec.value(design_);
            // With Same standing in for English units, the code below converts without asking for
            // the unit system again.
            const auto shown = isMetric() ? spec.metric.shown : Same;
            const auto entered = isMetric() ? spec.metric.entered : Same;
            const char* pattern = isMetric() ? spec.metricPattern : spec.pattern;
            const bool read = platform::RunTrapped(
                [&] {
                    const double typed = spec.strict ? Strict(box.text()) : Lenient(box.text());
                    // Converted before the range check, because the rule's limits are in English
                    // units. The box is rewritten only when the value was reset, so an accepted
                    // entry stays as the user typed it.
                    value = entered(typed);
                    if (design_boxes::ResetOutOfRange(value, spec.rule)) {
                        Write(box, Shown(shown(value), pattern));
                    }
                },
                [&] { value = 0; }, this);
            const QString name = box.objectName();
            // The summary panel shows the page's inlet temperatures as typed.
            if (name.startsWith(QLatin1String("FLInletTempText"))) ShowInletCopies();
            if (read) MarkResultsStale();
        });
        OnLeave(box, [this, &spec, &box] {
            double& value = spec.value(design_);
            // Three cases are left alone: a value other than 0, a rule without a replacement for
            // 0, and a box with a leave rule of its own.
            if (value != 0 || !spec.rule.zero || spec.ownLeaveRule) return;
            value = *spec.rule.zero;
            const bool metric = isMetric();
            Write(box, Shown(metric ? spec.metric.shown(value) : value,
                             metric ? spec.metricPattern : spec.pattern));
        });
    }
    // The page handlers are connected after the loop, so that a box's general leave rule is in
    // place before a page adds its own, which the flow rate depends on.
    connectFluidPage();
    connectSoilPage();
    connectPipePage();
}

void frmHZDesign::connectPipePage() {
    ConnectBoxes("PIPipeDiameterText", 2, &frmHZDesign::PIPipeDiameterText_Change,
                 &frmHZDesign::PIPipeDiameterText_LostFocus);
    ConnectBox(
        Box("PIPipeResistanceText"), [this] { PIPipeResistanceText_Change(); },
        [this] { PIPipeResistanceText_LostFocus(); });
    // QComboBox emits activated for a choice by the user and not for setCurrentIndex, so code that
    // moves the list has to call the click handler itself.
    platform::ConnectTrapped(&Combo("PIPipeDiameterCombo"), &QComboBox::activated, this,
                             [this] { PIPipeDiameterCombo_Click(); });
    for (int index = 0; index <= 1; ++index) {
        QComboBox& list = Control<QComboBox>(Indexed("PIPipeResistanceCombo", index));
        platform::ConnectTrapped(&list, &QComboBox::activated, this, [this, index, &list] {
            if (index == 0) {
                const int row = RowOfText(list.currentText(), kPipeTypes, 6);
                if (row >= 0) design_.pipeTypeIndex = static_cast<int16_t>(row);
                // This pipe type uses size rows 0 and 1, so a size of 2 or 3 carried over from
                // another type falls back to 1.
                if (design_.pipeTypeIndex == borehole::kRaupex && design_.pipeSizeIndex > 1) {
                    Combo("PIPipeDiameterCombo").setCurrentIndex(1);
                    PIPipeDiameterCombo_Click();
                }
                // The table diameters depend on the type, so they are taken again before the
                // resistance is computed from them below.
                TakeTableDiameters();
            } else {
                const int row = RowOfText(list.currentText(), kFlowTypes, 3);
                if (row >= 0) design_.flowType = static_cast<int16_t>(row);
            }
            UpdatePipeResistance();
            MarkResultsStale();
        });
    }
    OnClick(Control<QPushButton>(QStringLiteral("PIPipeTablesCommand")),
            [this] { ShowReferencePage(QStringLiteral("PipeTables"), menuMetric()); });
}

void frmHZDesign::ShowValue(const char* name, double value, double (*toShown)(double),
                            const char* pattern) {
    Write(Control<QLineEdit>(QString::fromUtf8(name)),
          Shown(isMetric() ? toShown(value) : value, pattern));
}

void frmHZDesign::ShowValue(const char* name, int index, double value,
                            double (*toShown)(double), const char* pattern) {
    Write(Box(name, index), Shown(isMetric() ? toShown(value) : value, pattern));
}

void frmHZDesign::ShowPageBoxes(const char* prefix, bool metric) {
    for (const ValueBox& spec : kValueBoxes) {
        if (!QString::fromUtf8(spec.name).startsWith(QLatin1String(prefix))) continue;
        // Written from the stored English value and not from the box's text, so switching units
        // back and forth does not pile up rounding.
        const double value = spec.value(design_);
        Write(Control<QLineEdit>(QString::fromUtf8(spec.name)),
              Shown(metric ? spec.metric.shown(value) : value,
                    metric ? spec.metricPattern : spec.pattern));
    }
}

void frmHZDesign::SetPipeCaptions() {
    const auto text = [](int32_t id) { return modResource::ResourceQText(id); };
    SetCaption("PIFrame", 2, text(2407));
    SetCaption("HZTitleLabel", 12, QStringLiteral("  ") + text(2407));
    const int32_t labels[] = {2408, 2436, 2437, 2438};
    for (int index = 0; index < 4; ++index) {
        SetCaption("PIPipeResistanceLabel", index, text(labels[index]));
    }
    SetCaption("PIPipeDiameterLabel", 0, text(2439));
    SetCaption("PIPipeDiameterLabel", 1, text(2440));
    const auto fill = [&](QComboBox& list, int32_t first, int count, int shown) {
        // Clearing and refilling move the current row; the blocker keeps the list silent until the
        // design's row is selected again.
        const QSignalBlocker hold(list);
        list.clear();
        for (int row = 0; row < count; ++row) list.addItem(text(first + row));
        list.setCurrentIndex(shown);
    };
    fill(Control<QComboBox>(Indexed("PIPipeResistanceCombo", 0)), kPipeTypes, 6,
         design_.pipeTypeIndex);
    fill(Control<QComboBox>(Indexed("PIPipeResistanceCombo", 1)), kFlowTypes, 3,
         design_.flowType);
    fill(Combo("PIPipeDiameterCombo"), kPipeSizes, 4, design_.pipeSizeIndex);
    SetCaption(QStringLiteral("PIPipeTablesCommand"), text(2422));
}

void frmHZDesign::ShowPipeUnits() {
    const auto text = [](int32_t id) { return modResource::ResourceQText(id); };
    const bool metric = isMetric();
    SetCaption(QStringLiteral("PIPipeResistanceUnitsLabel"), text(metric ? 2404 : 2405));
    SetCaption("PIPipeDiameterUnitsLabel", 0, text(metric ? 2416 : 2417));
    SetCaption("PIPipeDiameterUnitsLabel", 1, text(metric ? 2416 : 2417));
    ShowPipeDiameters();
    ShowPipeResistance();
}

// Inches get two decimals and millimetres one: 1.05 in is shown as 1.05 or as 26.7.
void frmHZDesign::ShowPipeDiameters() {
    for (int side = 0; side <= 1; ++side) {
        Write(Box("PIPipeDiameterText", side),
              Shown(isMetric() ? Millimetres(design_.pipeDiameter[side]) : design_.pipeDiameter[side],
                    isMetric() ? "###0.0" : "###0.00"));
    }
}

// Indexed by type, then size, without a check, so both indices must name an existing table entry.
// The pair has the order of pipeDiameter: outer first, inner second.
std::array<double, 2> frmHZDesign::TableDiameters() const {
    return borehole::PipeDimensions()[design_.pipeTypeIndex][design_.pipeSizeIndex];
}

void frmHZDesign::TakeTableDiameters() {
    design_.pipeDiameter = TableDiameters();
    ShowPipeDiameters();
}

void frmHZDesign::PIPipeDiameterText_Change(int side) {
    double& diameter = design_.pipeDiameter[side];
    TakeNumber(Box("PIPipeDiameterText", side), diameter, Inches, [&] {
        // A diameter outside its range goes back to the table's value for this side alone; the
        // other side keeps what was typed.
        if (!kPipeDiameter.Holds(kPipeDiameter.Meaningful(diameter))) {
            diameter = TableDiameters()[side];
            ShowPipeDiameters();
        }
        // An inner diameter not below the outer one is no pipe: it keeps the last resistance.
        const auto& d = design_.pipeDiameter;
        // With an outer diameter of 1.05 in, typing 1.2 as the inner one fails d[1] < d[0], so the
        // resistance stays until a usable pair is entered.
        if (kPipeDiameter.Meaningful(diameter) != 0 && d[1] < d[0]) UpdatePipeResistance();
        MarkResultsStale();
    });
}

void frmHZDesign::PIPipeDiameterText_LostFocus(int side) {
    const auto& d = design_.pipeDiameter;
    // Nothing is replaced while the diameter is usable and the inner one does not exceed the outer
    // one.
    if (design_rules::UsablePipeDiameter(d[side]) && d[1] <= d[0]) return;
    // Only the diameter of the box being left goes back to the table.
    design_.pipeDiameter[side] = TableDiameters()[side];
    ShowPipeDiameters();
    UpdatePipeResistance();
}

void frmHZDesign::PIPipeResistanceText_Change() {
    TakeNumber(Box("PIPipeResistanceText"), design_.pipeResistance, HourFootFPerBtu, [this] {
        // A typed value within its rule replaces the computed one; one nearer 0 than its least
        // value is the 0 the box shows.
        design_.pipeResistance = kResistance.Meaningful(design_.pipeResistance);
        // An entry outside the range is replaced by the resistance computed from the present
        // diameters.
        if (!kResistance.Holds(design_.pipeResistance)) {
            UpdatePipeResistance();
        }
        MarkResultsStale();
    });
}

void frmHZDesign::PIPipeResistanceText_LostFocus() {
    // An emptied box has stored 0; this writes it out as 0.000 so the box is not left blank.
    if (design_.pipeResistance == 0) ShowPipeResistance();
}

void frmHZDesign::ShowPipeResistance() {
    ShowValue("PIPipeResistanceText", design_.pipeResistance, MetreKelvinPerWatt, "###0.000");
}

void frmHZDesign::UpdatePipeResistance() {
    // A diameter of 0 (being typed) has no resistance yet.
    if (kPipeDiameter.Meaningful(design_.pipeDiameter[0]) <= 0 ||
        kPipeDiameter.Meaningful(design_.pipeDiameter[1]) <= 0) {
        return;
    }
    design_.pipeResistance = horizontal::OnePipeResistance(design_);
    ShowPipeResistance();
}

void frmHZDesign::PIPipeDiameterCombo_Click() {
    QComboBox& list = Combo("PIPipeDiameterCombo");
    const int row = RowOfText(list.currentText(), kPipeSizes, 4);
    if (row >= 0) design_.pipeSizeIndex = static_cast<int16_t>(row);
    // This limit comes before the slinky check: row 3 becomes 1 here, so the message below does
    // not appear for this pipe type.
    if (design_.pipeTypeIndex == borehole::kRaupex && design_.pipeSizeIndex > 1) {
        design_.pipeSizeIndex = 1;
    }
    // A slinky configuration takes size rows 0 and 1; a larger size is refused with a message and
    // becomes row 0.
    if (design_.pipeSizeIndex > 1 && horizontal::IsSlinky(design_.configurationOption)) {
        platform::MsgBox(modResource::ResourceQText(5043), platform::Buttons::OK,
                         platform::Icon::None, {}, this);
        design_.pipeSizeIndex = 0;
    }
    {
        // The list may still show the refused size, so it is put on the accepted row, without
        // signals, before the diameters and then the resistance follow from that row.
        const QSignalBlocker hold(list);
        list.setCurrentIndex(design_.pipeSizeIndex);
    }
    TakeTableDiameters();
    UpdatePipeResistance();
    MarkResultsStale();
}
