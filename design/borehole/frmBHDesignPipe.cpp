// The pipe page: pipe type, size and flow regime, U-tube configuration, radial placement,
// borehole diameter and grout, and the pipe and borehole thermal resistances they give.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "shell/MainWindow.h"
#include "shell/frmBrowser.h"
#include "shell/modResource.h"
#include "calc/GroundLoopPrimitives.h"
#include "design/DesignPageWiring.h"
#include "design/borehole/BoreholeFieldRules.h"
#include "design/borehole/BoreholeResistance.h"
#include "design/borehole/BoreholeUnits.h"
#include "design/borehole/frmBHDesign.h"
#include "design/borehole/frmBHDesignBoxes.h"
#include "platform/Dialogs.h"
#include "platform/TrappedConnection.h"
#include "runtime/RunTimeError.h"

using borehole_boxes::Shown;
using design_boxes::ReplaceZero;
using design_boxes::ResetOutOfRange;
using design_pages::RowOfText;
namespace rules = borehole::rules;
namespace units = borehole::units;

namespace {

// The entries of a list have consecutive text ids, and an entry's row is its id less the first
// one. The design stores that row, and the rows for type and size also index the pipe table:
// pipeType 2 is text 2411 and table[2]. Moving a text or a table row on its own would give stored
// designs another pipe.
constexpr int32_t kPipeTypeTexts = 2409;  // "SDR9" to "RAUPEX"
constexpr int32_t kFlowTypeTexts = 2450;  // "Turbulent" to "Laminar"
constexpr int32_t kPipeSizeTexts = 2418;  // "3/4 in. ( 20 mm )" to "1 1/2 in. ( 37.5 mm )"

// The table's diameters of a pipe type and size; a type or size from a file outside the table
// raises 9 (subscript out of range), which ends the rule that asked.
const std::array<double, 2>& TableEntry(const borehole::PipeTable& table, int16_t type,
                                        int16_t size) {
    // The order of the tests matters. A negative number is caught before the comparison with the
    // size, and table[0] is read only once the type is known to lie inside the table, so an empty
    // table raises the error as well.
    if (type < 0 || type >= static_cast<int>(table.size()) || size < 0 ||
        size >= static_cast<int>(table[0].size())) {
        runtime::Raise(runtime::kSubscriptOutOfRange);
    }
    // The reference points into the table, so it holds only until the table is loaded again. The
    // callers copy the pair or one of its numbers at once.
    return table[type][size];
}

// A metric entry in English units.
double Inches(double millimetres) { return millimetres / units::kMillimetresPerInch; }
// Conductivity is the reciprocal kind of quantity, so one factor serves both conversions, dividing
// a metric resistance but multiplying a metric conductivity. The Show methods apply the opposite
// operation; a change to one direction needs the same change in the other.
double EnglishResistance(double metric) { return metric / units::kResistance; }
double EnglishConductivity(double metric) { return metric * units::kResistance; }

// The blocker lives to the end of the function, so a row set by code sends no signal that could be
// taken for a choice of the user.
void SelectEntry(QComboBox& list, int row) {
    const QSignalBlocker hold(list);
    list.setCurrentIndex(row);
}

}  // namespace

// Choices and clicks take effect at once. Most number boxes have a rule for each change and
// another for leaving: the first puts up with half-typed numbers, the second corrects what is left
// standing.
void frmBHDesign::connectPipePage() {
    for (const char* name :
         {"PIPipeDiameterCombo", "PIPipeResistanceCombo(0)", "PIPipeResistanceCombo(1)"}) {
        design_pages::TakeTypedNames(Combo(name));
    }
    // A pipe type or size out of the table ends a choice rule quietly.
    platform::ConnectTrapped(&Combo("PIPipeDiameterCombo"), &QComboBox::activated, this,
                             [this] { PIPipeDiameterCombo_Click(); });
    for (int index = 0; index <= 1; ++index) {
        platform::ConnectTrapped(&Combo("PIPipeResistanceCombo", index), &QComboBox::activated,
                                 this, [this, index] { PIPipeResistanceCombo_Click(index); });
    }
    ConnectClicks("PIConfigurationOption", 2, &frmBHDesign::PIConfigurationOption_Click);
    ConnectBoxes("PIPipeDiameterText", 2, &frmBHDesign::PIPipeDiameterText_Change,
                 &frmBHDesign::PIPipeDiameterText_LostFocus);
    ConnectClicks("PIPlacementOption", 3, &frmBHDesign::PIPlacementOption_Click);
    ConnectBox(
        Box("PIPipeResistanceText"), [this] { PIPipeResistanceText_Change(); },
        [this] { PIPipeResistanceText_LostFocus(); });
    ConnectBox(
        Box("PIBoreholeDiameterText"), [this] { PIBoreholeDiameterText_Change(); },
        [this] { PIBoreholeDiameterText_LostFocus(); });
    ConnectBox(
        Box("PIGroutConductivityText"), [this] { PIGroutConductivityText_Change(); },
        [this] { PIGroutConductivityText_LostFocus(); });
    // This box has a leaving rule only. Its value is normally a computed one that other rules
    // rewrite, and a typed value counts once the box is left.
    OnLeave(Box("PIThermalResistanceText"), [this] { PIThermalResistanceText_LostFocus(); });
    OnClick(Control<QPushButton>(QStringLiteral("PIPipeTablesCommand")),
            [this] { PIPipeTablesCommand_Click(); });
}

// Fills the page's texts and lists from the design. The lists are filled and set with their
// signals blocked, so showing a stored choice does not load table diameters over those of the
// design.
void frmBHDesign::SetPipeCaptions() {
    SetFrameCaptions(
        "PIFrame",
        {{0, 2401}, {1, 2402, 12}, {2, 2407, 13}, {3, 2432}, {4, 2423}, {5, 2425}, {6, 2429}});
    const auto text = [](int32_t id) { return modResource::ResourceQText(id); };
    SetCaption(QStringLiteral("PIThermalResistanceLabel"), text(2403));
    // This runs the placement and configuration rules in full, including the fit check and its
    // message. It can come before LoadPipeDimensions because neither rule reads the pipe table.
    ApplyPipePlacement();
    const int32_t labels[] = {2408, 2436, 2437, 2438};
    for (int index = 0; index < 4; ++index) {
        SetCaption("PIPipeResistanceLabel", index, text(labels[index]));
    }
    // A shown id of 0 leaves the text to the list itself. The other ids are starting texts, which
    // stay only if the stored row lies outside the list; otherwise showChoice overwrites them.
    const auto fill = [&text](QComboBox& list, int32_t firstId, int count, int32_t shown) {
        const QSignalBlocker hold(list);
        list.clear();
        for (int row = 0; row < count; ++row) list.addItem(text(firstId + row));
        if (shown != 0) list.setEditText(text(shown));
    };
    QComboBox& types = Control<QComboBox>(Indexed("PIPipeResistanceCombo", 0));
    QComboBox& flows = Control<QComboBox>(Indexed("PIPipeResistanceCombo", 1));
    QComboBox& sizes = Combo("PIPipeDiameterCombo");
    fill(types, kPipeTypeTexts, 6, 2410);
    fill(flows, kFlowTypeTexts, 3, 2450);
    SetCaption("PIPipeDiameterLabel", 0, text(2439));
    SetCaption("PIPipeDiameterLabel", 1, text(2440));
    fill(sizes, kPipeSizeTexts, 4, 0);
    // The stored choices, shown without running the lists' rules.
    const auto showChoice = [&text](QComboBox& list, int32_t firstId, int count, int16_t row) {
        if (row < 0 || row >= count) return;
        const QSignalBlocker hold(list);
        list.setEditText(text(firstId + row));
    };
    showChoice(types, kPipeTypeTexts, 6, design_.pipeType);
    showChoice(flows, kFlowTypeTexts, 3, design_.flowType);
    showChoice(sizes, kPipeSizeTexts, 4, design_.pipeSize);
    // The table has to be there before a list choice or a diameter box needs an entry, since
    // TableEntry raises an error on an empty one.
    LoadPipeDimensions();
    SetCaption(QStringLiteral("PIPipeTablesCommand"), text(2422));
    SetCaption(QStringLiteral("PIBoreholeDiameterLabel"), text(2424));
    SetCaption(QStringLiteral("PIGroutConductivityLabel"), text(2445) + ":");
    SetCaption("PIConfigurationOption", 0, text(2430));
    SetCaption("PIConfigurationOption", 1, text(2431));
    SetCaption("PIPlacementOption", 0, text(2433));
    SetCaption("PIPlacementOption", 1, text(2434));
    SetCaption("PIPlacementOption", 2, text(2435));
}

// The design holds English units throughout, so a change of units touches only captions and shown
// numbers. Each box is written again from the design and not converted from its own text, so
// switching back and forth adds no rounding error.
void frmBHDesign::SetPipeUnits() {
    const bool metric = isMetric();
    const auto text = [](int32_t id) { return modResource::ResourceQText(id); };
    const QString resistance = text(metric ? 2404 : 2405);
    const QString length = text(metric ? 2416 : 2417);
    SetCaption(QStringLiteral("PIThermalResistanceUnitsLabel"), resistance);
    SetCaption(QStringLiteral("PIPipeResistanceUnitsLabel"), resistance);
    SetCaption("PIPipeDiameterUnitsLabel", 0, length);
    SetCaption("PIPipeDiameterUnitsLabel", 1, length);
    SetCaption(QStringLiteral("PIBoreholeDiameterUnitsLabel"), length);
    SetCaption(QStringLiteral("PIGroutThermalConductivityUnitsLabel"), text(metric ? 2427 : 2428));
    ShowBoreholeResistance();
    ShowPipeDiameters();
    ShowPipeValue("PIPipeResistanceText", design_.pipeResistance, true);
    ShowBoreholeDiameter();
    ShowGroutConductivity();
}

// Takes the value in English units. A resistance has three decimals in both systems; a length has
// one decimal in millimetres and two in inches, so 1.05 in. shows as 26.7 mm.
void frmBHDesign::ShowPipeValue(const char* name, double value, bool resistance) {
    if (resistance) {
        Write(Box(name), Shown(isMetric() ? value * units::kResistance : value, "###0.000"));
    } else if (isMetric()) {
        Write(Box(name), Shown(value * units::kMillimetresPerInch, "###0.0"));
    } else {
        Write(Box(name), Shown(value, "###0.00"));
    }
}

void frmBHDesign::ShowPipeDiameters() {
    for (int side = 0; side <= 1; ++side) {
        const QString name = Indexed("PIPipeDiameterText", side);
        // The temporary byte array behind constData lasts until the end of this statement, long
        // enough for the call. Keeping the pointer in a variable would leave it dangling.
        ShowPipeValue(name.toUtf8().constData(), design_.pipeDiameter[side], false);
    }
}

void frmBHDesign::ShowBoreholeDiameter() {
    ShowPipeValue("PIBoreholeDiameterText", design_.boreholeDiameter, false);
}

void frmBHDesign::ShowGroutConductivity() {
    const double grout = design_.groutConductivity;
    Write(Box("PIGroutConductivityText"),
          Shown(isMetric() ? grout / units::kResistance : grout, "###0.00"));
}

void frmBHDesign::ShowBoreholeResistance() {
    ShowPipeValue("PIThermalResistanceText", design_.boreholeResistance, true);
}

void frmBHDesign::LoadPipeDimensions() { pipeTable_ = borehole::PipeDimensions(); }

// The width depends on the first diameter, the outer one, and on the configuration. It must be
// asked for again after either changes; nothing here stores it.
double frmBHDesign::BundleWidth() const {
    return borehole::BundleWidth(design_.pipeDiameter[0], design_.pipeConfiguration);
}

// Writes and shows the pipe resistance only if it can be computed; on every early return the old
// value stays. The borehole resistance is built on this one, so callers run calculateResistance
// afterwards.
void frmBHDesign::CalculatePipeResistance() {
    // An opened design keeps the resistances of its file.
    if (korvane().registry().openCall()) return;
    const auto& d = design_;
    // Only a design file can bring a diameter of 0, for which there is no resistance.
    if (rules::kPipeDiameter.Meaningful(d.pipeDiameter[0]) <= 0 ||
        rules::kPipeDiameter.Meaningful(d.pipeDiameter[1]) <= 0) {
        return;
    }
    // The assignment happens only after the computation has returned, so an error leaves
    // design_.pipeResistance as it was.
    try {
        design_.pipeResistance = modCalculations::ComputePipeResistance(
            d.pipeConfiguration, d.flowType, d.pipeType, d.pipeDiameter[0], d.pipeDiameter[1]);
    } catch (const runtime::RunTimeError&) {
        return;  // a flow type from a file that has no Reynolds number keeps the old value
    }
    ShowPipeValue("PIPipeResistanceText", design_.pipeResistance, true);
}

// Tells whether the pipe bundle fits the borehole and shows both widths if it does not. It changes
// nothing itself: each caller goes back to a value of its own choice. A bundle exactly as wide as
// the borehole plus the allowance does not fit.
bool frmBHDesign::CheckPipeFit() {
    const double width = BundleWidth();
    if (width < design_.boreholeDiameter + borehole::kFitAllowance) return true;
    const bool metric = isMetric();
    const auto length = [metric](double inches) {
        return metric ? Shown(inches * units::kMillimetresPerInch, "##0.0")
                      : Shown(inches, "##0.00");
    };
    const QString unit = modResource::ResourceQText(metric ? 2416 : 2417);
    const QString cr = QStringLiteral("\r");
    platform::MsgBox(modResource::ResourceQText(2453) + cr + cr + modResource::ResourceQText(2423) +
                         QStringLiteral(":  ") + length(design_.boreholeDiameter) + " " + unit +
                         cr + modResource::ResourceQText(2454) + QStringLiteral(":  ") +
                         length(width) + " " + unit,
                     platform::Buttons::OK, platform::Icon::None, {}, this);
    return false;
}

// Replaces the borehole resistance, a typed one included. It reads the pipe resistance and
// shapeFactor_, so both must be up to date first; shapeFactor_ is set by PIPlacementOption_Click.
void frmBHDesign::calculateResistance() {
    if (korvane().registry().openCall()) return;
    const auto& d = design_;
    design_.boreholeResistance = borehole::EquivalentBoreholeResistance(
        d.pipeResistance, d.pipeDiameter[0], d.pipeConfiguration, d.boreholeDiameter,
        d.groutConductivity, shapeFactor_);
    ShowBoreholeResistance();
}

// The pipe comes before the borehole because the second result uses the first. While the window is
// setting units or filling itself nothing is recomputed, and the sizing results are not marked
// stale.
void frmBHDesign::RecomputeResistances() {
    if (settingUnits()) return;
    CalculatePipeResistance();
    calculateResistance();
    MarkResultsStale();
}

// Takes the size by its text, loads the table's diameters over typed ones and undoes the choice if
// the bundle does not fit. A text that is not in the list keeps the stored size.
void frmBHDesign::PIPipeDiameterCombo_Click() {
    QComboBox& sizes = Combo("PIPipeDiameterCombo");
    // Kept before the RAUPEX limit is applied, so that a failed fit returns to the size in use
    // before the click and not to the limited one.
    const int16_t previous = design_.pipeSize;
    const int row = RowOfText(sizes.currentText(), kPipeSizeTexts, 4);
    if (row >= 0) design_.pipeSize = static_cast<int16_t>(row);
    // With RAUPEX stored, choosing row 3 stores size 1 and moves the list back to row 1. This must
    // precede the table lookup, which would otherwise load the diameters of row 3.
    if (row >= 2 && design_.pipeType == borehole::kRaupex) {
        // RAUPEX comes in the two smaller sizes only.
        design_.pipeSize = 1;
        SelectEntry(sizes, 1);
    }
    design_.pipeDiameter = TableEntry(pipeTable_, design_.pipeType, design_.pipeSize);
    if (!CheckPipeFit()) {
        design_.pipeSize = previous;
        design_.pipeDiameter = TableEntry(pipeTable_, design_.pipeType, design_.pipeSize);
        SelectEntry(sizes, previous);
    }
    ShowPipeDiameters();
    RecomputeResistances();
}

void frmBHDesign::PIPipeResistanceCombo_Click(int index) {
    const QString text = Control<QComboBox>(Indexed("PIPipeResistanceCombo", index)).currentText();
    if (index == 0) {
        const int row = RowOfText(text, kPipeTypeTexts, 6);
        if (row >= 0) design_.pipeType = static_cast<int16_t>(row);
        // A size that the new pipe type does not come in is lowered before the table is read, and
        // the size list follows so that it shows the size in use.
        if (design_.pipeType == borehole::kRaupex && design_.pipeSize > 1) {
            design_.pipeSize = 1;
            SelectEntry(Combo("PIPipeDiameterCombo"), 1);
        }
        // No fit check: a pipe type that no longer fits gives a borehole resistance of 0.
        design_.pipeDiameter = TableEntry(pipeTable_, design_.pipeType, design_.pipeSize);
        ShowPipeDiameters();
    } else {
        const int row = RowOfText(text, kFlowTypeTexts, 3);
        if (row >= 0) design_.flowType = static_cast<int16_t>(row);
    }
    RecomputeResistances();
}

// Any configuration other than 0 shows as the second option. The signals are held so that checking
// the button does not run the click rule again.
void frmBHDesign::SelectConfigurationOption() {
    QAbstractButton& option =
        Button("PIConfigurationOption", design_.pipeConfiguration == 0 ? 0 : 1);
    const QSignalBlocker hold(option);
    option.setChecked(true);
}

// The index is stored first because CheckPipeFit measures the bundle with the stored
// configuration. If that bundle is too wide, configuration 0 takes its place, and the option
// button is then set from the design, not from the click.
void frmBHDesign::PIConfigurationOption_Click(int index) {
    design_.pipeConfiguration = static_cast<int16_t>(index);
    if (!CheckPipeFit()) design_.pipeConfiguration = 0;
    SelectConfigurationOption();
    PIPlacementOption_Click(design_.pipePlacement);
    RecomputeResistances();
}

void frmBHDesign::PIPlacementOption_Click(int index) {
    design_.pipePlacement = static_cast<int16_t>(index);
    // A placement outside 0 to 2, as a file can bring, is stored and passed on to ShapeFactor but
    // checks no button.
    if (index >= 0 && index <= 2) {
        QAbstractButton& option = Button("PIPlacementOption", index);
        const QSignalBlocker hold(option);
        option.setChecked(true);
    }
    // The factor must be set before the resistances are computed, or the borehole resistance would
    // still be that of the previous placement.
    shapeFactor_ = borehole::ShapeFactor(design_.pipePlacement);
    RecomputeResistances();
}

// The placement goes first so that shapeFactor_ is set before the configuration rule computes with
// it.
void frmBHDesign::ApplyPipePlacement() {
    PIPlacementOption_Click(design_.pipePlacement);
    PIConfigurationOption_Click(design_.pipeConfiguration);
}

void frmBHDesign::PIPipeResistanceText_Change() {
    TakeNumber(Box("PIPipeResistanceText"), design_.pipeResistance, EnglishResistance, [this] {
        // A typed value within its rule replaces the computed one; one nearer 0 than its least
        // value is the 0 the box shows.
        design_.pipeResistance = rules::kResistance.Meaningful(design_.pipeResistance);
        // CalculatePipeResistance also rewrites the box, so a number outside the rule gives way to
        // the computed one at once, while the user is still typing.
        if (!rules::kResistance.Holds(design_.pipeResistance)) CalculatePipeResistance();
        calculateResistance();
        MarkResultsStale();
    });
}

// An entry of 0 gets its full format only now, since rewriting the box during typing would disturb
// the entry. The borehole resistance is computed again on every leave, replacing one typed by
// hand.
void frmBHDesign::PIPipeResistanceText_LostFocus() {
    if (settingUnits()) return;
    if (design_.pipeResistance == 0) ShowPipeValue("PIPipeResistanceText", 0, true);
    calculateResistance();
}

void frmBHDesign::PIPipeDiameterText_Change(int index) {
    double& diameter = design_.pipeDiameter[index];
    TakeNumber(Box("PIPipeDiameterText", index), diameter, Inches, [&] {
        if (!rules::kPipeDiameter.Holds(rules::kPipeDiameter.Meaningful(diameter))) {
            diameter = TableEntry(pipeTable_, design_.pipeType, design_.pipeSize)[index];
            ShowPipeDiameters();
        }
        const auto& d = design_.pipeDiameter;
        // A half-typed diameter can be unusable for a moment. With an inner diameter of 1.08,
        // typing 1.32 passes through 1, where 1.08 < 1 fails and the resistances wait; at 1.3 they
        // are computed again if the bundle fits.
        if (rules::kPipeDiameter.Meaningful(diameter) != 0 && d[1] < d[0] &&
            BundleWidth() < design_.boreholeDiameter + borehole::kFitAllowance) {
            CalculatePipeResistance();
            calculateResistance();
        }
        MarkResultsStale();
    });
}

// Usable diameters need nothing more here, because the change rule has already taken them.
// Otherwise the resistances the change rule held back are computed now, with the table's value in
// place.
void frmBHDesign::PIPipeDiameterText_LostFocus(int index) {
    if (settingUnits()) return;
    const auto& d = design_.pipeDiameter;
    const bool unusable = !design_rules::UsablePipeDiameter(d[index]) || d[1] > d[0] ||
                          BundleWidth() > design_.boreholeDiameter + borehole::kFitAllowance;
    if (!unusable) return;
    // Only the diameter of the box being left goes back to the table.
    design_.pipeDiameter[index] = TableEntry(pipeTable_, design_.pipeType, design_.pipeSize)[index];
    ShowPipeDiameters();
    CalculatePipeResistance();
    calculateResistance();
    MarkResultsStale();
}

void frmBHDesign::PIBoreholeDiameterText_Change() {
    TakeNumber(Box("PIBoreholeDiameterText"), design_.boreholeDiameter, Inches, [this] {
        // No message appears during typing, as a wide borehole can begin with a small digit. A
        // bundle that does not fit sets the resistance to 0, and CheckPipeFit speaks only when the
        // box is left.
        if (BundleWidth() < design_.boreholeDiameter + borehole::kFitAllowance) {
            calculateResistance();
        } else {
            design_.boreholeResistance = 0;
            Write(Box("PIThermalResistanceText"), Shown(0, "###0.000"));
        }
        MarkResultsStale();
    });
}

void frmBHDesign::PIBoreholeDiameterText_LostFocus() {
    if (settingUnits()) return;
    if (CheckPipeFit()) {
        calculateResistance();
    } else {
        // The borehole takes the width of the pipe bundle.
        design_.boreholeDiameter = BundleWidth();
    }
    // This limit comes after the fit, so it also applies to a borehole that has just been widened
    // to its bundle.
    if (design_.boreholeDiameter > rules::kMostBoreholeDiameter) {
        design_.boreholeDiameter = rules::kWideBoreholeDiameter;
    }
    // The texts are compared, not the numbers, so leaving an untouched box keeps the results
    // current. A typed 4.5 that becomes 4.50 counts as a change.
    const QString before = Box("PIBoreholeDiameterText").text();
    ShowBoreholeDiameter();
    // Computed again because the diameter may have been corrected after the first computation
    // above.
    calculateResistance();
    if (Box("PIBoreholeDiameterText").text() != before) MarkResultsStale();
}

void frmBHDesign::PIGroutConductivityText_Change() {
    double& grout = design_.groutConductivity;
    TakeNumber(Box("PIGroutConductivityText"), grout, EnglishConductivity, [&] {
        if (ResetOutOfRange(grout, rules::kGroutConductivity)) ShowGroutConductivity();
        calculateResistance();
        MarkResultsStale();
    });
}

void frmBHDesign::PIGroutConductivityText_LostFocus() {
    if (settingUnits()) return;
    ReplaceZero(design_.groutConductivity, rules::kGroutConductivity);
    const QString before = Box("PIGroutConductivityText").text();
    ShowGroutConductivity();
    // A box that now shows another value has its borehole resistance computed with it.
    if (Box("PIGroutConductivityText").text() != before) {
        calculateResistance();
        MarkResultsStale();
    }
}

void frmBHDesign::PIThermalResistanceText_LostFocus() {
    TakeNumber(
        Box("PIThermalResistanceText"), design_.boreholeResistance, EnglishResistance,
        [this] {
            // A typed value above 0 within its rule stays until the next recomputation.
            const double typed = rules::kResistance.Meaningful(design_.boreholeResistance);
            // A 0 or a value outside the rule asks for the computed resistance. A typed value that
            // is kept lasts only until another rule, such as a new placement, calls
            // calculateResistance.
            if (typed == 0 || !rules::kResistance.Holds(typed)) calculateResistance();
            MarkResultsStale();
        },
        [this] { calculateResistance(); });
}

void frmBHDesign::PIPipeTablesCommand_Click() {
    korvane().HideSplash();
    auto* browser = new frmBrowser(korvane());
    // The address is set before Show so that the window opens on the right page. The page follows
    // the menu's unit setting, not isMetric as the boxes do.
    browser->setStartingAddress(
        MainWindow::ReferencePageAddress(QStringLiteral("PipeTables"), menuMetric()));
    browser->Show();
}
