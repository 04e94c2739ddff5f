// The horizontal window's configuration page: the five trench layouts, the trench boxes and
// their twins on the summary panel, the pipes in the trench, the prediction time, the geometry
// rules that keep the pipes inside the trench, and the diagram of the chosen layout.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "design/DesignBoxes.h"
#include "design/DesignUnits.h"
#include "design/horizontal/HorizontalFieldRules.h"
#include "design/horizontal/SlinkyCorrection.h"
#include "design/horizontal/TrenchResistance.h"
#include "design/horizontal/frmHZDesign.h"

#include "platform/ErrorTrap.h"
#include "platform/TrappedConnection.h"
#include "platform/TypedCount.h"
#include "platform/TypedUpDown.h"
#include "runtime/Rounding.h"
#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

using design_boxes::Lenient;
using design_boxes::ResetOutOfRange;
using design_boxes::Shown;
using design_boxes::Strict;
using namespace horizontal;
using namespace horizontal::rules;

namespace {

// This comes to 2.54: 100 / 12 is 8.333, times 0.3048. Writing 100.0 keeps the division in
// floating point, since 100 / 12 in integers would give 8.
constexpr double kCentimetresPerInch = 100.0 / 12 * 0.3048;
constexpr uint32_t kGreyText = 0x808080;

// The count `box` reads as (platform::TypedCount), where `current` is the count kept now; none
// for a text that is no number. A number past any double is past the count too.
std::optional<double> TypedCountIn(QLineEdit& box, double current) {
    std::optional<double> number;
    try {
        number = runtime::ParseNumber(box.text().toStdString());
    } catch (const runtime::RunTimeError&) {
        number = std::numeric_limits<double>::infinity();
    }
    return platform::TypedCount(box, number, current);
}

// The twin of a trench box on the summary panel, and back.
int TwinOf(int index) {
    // Separation, depth and width pair as 0 with 3, 1 with 4 and 2 with 5, and the two trench
    // count boxes as 6 with 7. The pairing is symmetric, so the twin of a twin is the box itself.
    // Index 7 takes the fallback, which gives the same 6 as its table entry.
    constexpr std::array<int, 8> kTwins{3, 4, 5, 0, 1, 2, 7, 6};
    return index >= 0 && index < 7 ? kTwins[index] : 6;
}

}  // namespace

void frmHZDesign::connectConfigurationPage() {
    ConnectBoxes("PASeparationText", 8, &frmHZDesign::PASeparationText_Change,
                 &frmHZDesign::PASeparationText_LostFocus);
    ConnectBoxes("PAInTrenchConfigurationText", 3, &frmHZDesign::PAInTrenchConfigurationText_Change,
                 &frmHZDesign::PAInTrenchConfigurationText_LostFocus);
    ConnectBoxes("PATimeText", 2, &frmHZDesign::PATimeText_Change,
                 &frmHZDesign::PATimeText_LostFocus);
    ConnectClicks("PAConfigurationOption", 5, &frmHZDesign::PAConfigurationOption_Click);
    for (int index = 0; index <= 2; ++index) {
        auto& upDown = Control<QSpinBox>(Indexed("PAConfigurationUpDown", index));
        // The handler reads the value from the control itself, so only the index is captured: 0
        // and 2 count trenches, 1 counts pipes.
        platform::ConnectTrapped(&upDown, &QSpinBox::valueChanged, this,
                                 [this, index] { PAConfigurationUpDown_Change(index); });
    }
    // Keys typed into a trench up-down count the trenches as the trench boxes do.
    for (int index : {0, 2}) {
        auto& upDown = Control<platform::TypedUpDown>(Indexed("PAConfigurationUpDown", index));
        QLineEdit& typed = upDown.typedText();
        // Qt emits textEdited for a user's typing and not for setText, so text that the program
        // puts into the field does not come back through here.
        platform::ConnectTrapped(&typed, &QLineEdit::textEdited, this, [this, &typed] {
            // With no count in the text, boxes 6 and 7 keep what they show. Leaving the up-down
            // then settles the count through ShowTrenchCount.
            if (!StoreTrenchCount(typed)) return;
            for (int box : {6, 7}) {
                Write(Box("PASeparationText", box), QString::number(design_.trenchCount));
            }
        });
        OnLeave(upDown, [this] { ShowTrenchCount(); });
    }
    // And keys typed into the pipes up-down count the pipes, to whole layers.
    auto& pipes = Control<platform::TypedUpDown>(QStringLiteral("PAConfigurationUpDown(1)"));
    platform::ConnectTrapped(&pipes.typedText(), &QLineEdit::textEdited, this,
                             [this, &pipes] { StorePipeCount(pipes.typedText()); });
    // StorePipeCount may have stored a different count from the one typed, so leaving the control
    // shows the stored one. Signals are not held here: if the value moves,
    // PAConfigurationUpDown_Change(1) runs, which redraws the page and applies the depth rule.
    OnLeave(pipes, [this, &pipes] { pipes.setValue(design_.pipesPerTrench); });
    OnClick(Control<QCheckBox>(QStringLiteral("PAOffsetCheck")), [this] { PAOffsetCheck_Click(); });
    OnClick(Control<QPushButton>(QStringLiteral("CODetailsButton")),
            [this] { ShowInformationPage("Trenchinfo", 13000); });
}

void frmHZDesign::SetConfigurationCaptions() {
    SetCaptions({{"PAFrame", 0, 2501},
                 {"PAFrame", 1, 5011},
                 {"PAFrame", 3, 5012},
                 {"PAFrame", 4, 2509},
                 {"PALengthModeOption", 0, 9032},
                 {"PAOffsetCheck", -1, 5035}});
    SetCaptions({{"PASeparationLabel", 0, 5013, ":"},
                 {"PASeparationLabel", 5, 5013, ":"},
                 {"PASeparationLabel", 1, 5014, ":"},
                 {"PASeparationLabel", 9, 5014, ":"},
                 {"PASeparationLabel", 2, 5015, ":"},
                 {"PASeparationLabel", 8, 5015, ":"},
                 {"PASeparationLabel", 3, 5019, ":"},
                 {"PASeparationLabel", 7, 5005, ":"},
                 {"PATimeLabel", 0, 2510},
                 {"PATimeLabel", 1, 2510},
                 {"PATimeUnitsLabel", 0, 2511},
                 {"PATimeUnitsLabel", 1, 2511}});
    SetPageTitles({{13, 5011}, {14, 5012}, {15, 2509}});
    Button("PAConfigurationOption", design_.configurationOption).setChecked(true);
    {
        // The box's signals are held while the stored offset is shown, so that filling the page
        // does not set off whatever is connected to the box.
        const QSignalBlocker hold(Control<QCheckBox>(QStringLiteral("PAOffsetCheck")));
        Control<QCheckBox>(QStringLiteral("PAOffsetCheck")).setChecked(design_.pipeOffset == 1);
    }
    for (int index : {6, 7}) {
        Write(Box("PASeparationText", index), QString::number(design_.trenchCount));
    }
    for (int index : {0, 1}) {
        Write(Box("PATimeText", index), Shown(design_.numberOfYears, "###0.0"));
    }
    ShowConfigurationState();
}

// Rewrites the unit captions and boxes from the stored values, which stay in feet for separation
// and depth and in inches for the rest, whatever units are shown. Only the text is converted and
// rounded: a width of 8 inches shows as 20 cm while 8 stays stored. It is also how other methods
// show a value they have just reset or raised.
void frmHZDesign::ShowConfigurationUnits() {
    const bool metric = isMetric();
    const auto feet = [&](double value) {
        return Shown(metric ? value * design_units::kMetresPerFoot : value, "###0.0");
    };
    const auto inches = [&](double value) {
        return metric ? Shown(value * kCentimetresPerInch, "###0") : Shown(value, "###0.0");
    };
    // Separation, depth and width on the page; separation, width and depth on the panel.
    SetUnitCaptions(metric, {{"PASeparationUnitsLabel", 0, 3306, 3307},
                             {"PASeparationUnitsLabel", 1, 3306, 3307},
                             {"PASeparationUnitsLabel", 2, 5022, 2417},
                             {"PASeparationUnitsLabel", 3, 3306, 3307},
                             {"PASeparationUnitsLabel", 4, 5022, 2417},
                             {"PASeparationUnitsLabel", 5, 3306, 3307}});
    for (int index = 0; index <= 2; ++index) {
        SetUnitCaptions(metric, {{"PAInTrenchConfigurationUnitsLabel", index, 5022, 2417}});
    }
    for (int index : {0, 3}) Write(Box("PASeparationText", index), feet(design_.trenchLayout[0]));
    for (int index : {1, 4}) Write(Box("PASeparationText", index), feet(design_.trenchLayout[1]));
    for (int index : {2, 5}) Write(Box("PASeparationText", index), inches(design_.trenchLayout[2]));
    // Box 1 serves two fields: the loop diameter for a slinky and the first pipe separation
    // otherwise. This test has to agree with the one in PAInTrenchConfigurationText_Change, or a
    // value would be shown from one field and stored in the other.
    if (IsSlinky(design_.configurationOption)) {
        Write(Box("PAInTrenchConfigurationText", 0), inches(design_.slinkyLoop[0]));
        Write(Box("PAInTrenchConfigurationText", 1), inches(design_.slinkyLoop[1]));
    } else {
        Write(Box("PAInTrenchConfigurationText", 1), inches(design_.pipeSeparation[0]));
        Write(Box("PAInTrenchConfigurationText", 2), inches(design_.pipeSeparation[1]));
    }
}

// The page laid out for the configuration: captions of the in-trench boxes, which boxes,
// cross-sections and diagrams show, and the pipe count.
void frmHZDesign::ShowConfigurationState() {
    const bool slinky = IsSlinky(design_.configurationOption);
    const int16_t columns = ColumnsOf(design_.configurationOption);
    // Pipes fill the trench a layer at a time, so a count no greater than the columns makes a
    // single layer. With three columns, 3 pipes are one layer and 6 are two.
    const bool oneLayer = design_.pipesPerTrench <= columns;
    const bool offset = design_.pipeOffset == 1;
    const auto show = [this](const QString& name, bool visible) {
        Control<QWidget>(name).setVisible(visible);
    };
    const auto enable = [this](int index, bool enabled) {
        Box("PAInTrenchConfigurationText", index).setEnabled(enabled);
        for (const char* name :
             {"PAInTrenchConfigurationLabel", "PAInTrenchConfigurationUnitsLabel"}) {
            Colour(Indexed(name, index), enabled ? 0 : kGreyText);
        }
    };
    if (slinky) {
        SetCaptions({{"PAInTrenchConfigurationLabel", 0, 5017, " [P]:"},
                     {"PAInTrenchConfigurationLabel", 1, 5018, " [D]:"}});
    } else {
        SetCaptions({{"PAInTrenchConfigurationLabel", 0, 5020, ":"},
                     {"PAInTrenchConfigurationLabel", 1, 5016, " [Y]:"},
                     {"PAInTrenchConfigurationLabel", 2, 5034, " [X]:"}});
    }
    show(QStringLiteral("PAInTrenchConfigurationText(0)"), slinky);
    show(QStringLiteral("PAInTrenchConfigurationUnitsLabel(0)"), slinky);
    for (const char* name : {"PAInTrenchConfigurationLabel(2)", "PAInTrenchConfigurationText(2)",
                             "PAInTrenchConfigurationUnitsLabel(2)",
                             "PAInTrenchConfigurationLabel(3)", "PAConfigurationUpDown(1)"}) {
        show(QString::fromUtf8(name), !slinky);
    }
    // An offset shifts one layer against another, so the choice appears only when there is more
    // than one layer of straight pipe.
    show(QStringLiteral("PAOffsetCheck"), !slinky && !oneLayer);
    show(QStringLiteral("PADiagramPicture(0)"), slinky);
    show(QStringLiteral("PADiagramPicture(1)"), !slinky);
    // Grey while neither spacing applies: a single column of one layer.
    show(QStringLiteral("PADiagramPicture(2)"),
         design_.configurationOption == kOneColumn && oneLayer);
    ShowCrossSections();
    if (slinky) {
        enable(0, true);
        // This call greys the label of box 1 along with its units, and the next line turns the
        // label black again. The order matters: swapped, the label would stay grey. The box itself
        // remains disabled, so the loop diameter shows but cannot be typed.
        enable(1, false);
        Colour(QStringLiteral("PAInTrenchConfigurationLabel(1)"), 0);
    } else {
        // The first separation lies between layers, so it needs a second layer. The one below lies
        // between columns, so it applies to several columns, or to a single column whose layers
        // are offset.
        enable(1, !oneLayer);
        enable(2, design_.configurationOption != kOneColumn || (offset && !oneLayer));
    }
    Control<QLabel>(QStringLiteral("PAInTrenchConfigurationLabel(3)"))
        .setText(Shown(design_.pipesPerTrench, "###0"));
    auto& upDown = Control<QSpinBox>(QStringLiteral("PAConfigurationUpDown(1)"));
    // Changing the range or the value can emit valueChanged, whose handler calls this method
    // again, so the signals are held until the method returns.
    const QSignalBlocker hold(upDown);
    // One step adds or removes a whole layer. The range is set before the value because a spin box
    // clamps setValue to its current range: going from a minimum of 3 to a single pipe, an early
    // setValue(1) would leave 3.
    upDown.setSingleStep(columns);
    upDown.setMinimum(columns);
    upDown.setMaximum(kMaxPipesPerTrench);
    upDown.setValue(design_.pipesPerTrench);
    for (int index : {0, 2}) {
        auto& trenches = Control<QSpinBox>(Indexed("PAConfigurationUpDown", index));
        // Without the hold, moving either trench up-down would run PAConfigurationUpDown_Change
        // and come back here. Setting both keeps the page and the panel at the same count.
        const QSignalBlocker holdTrenches(trenches);
        trenches.setValue(design_.trenchCount);
    }
}

// Resets the pipe count, offset and trench width to suit the layout clicked, then redraws the
// page. The slinky branch does this on every click, while the other does so only when the layout
// changes, so clicking the current straight-pipe layout again keeps its pipes, offset and width.
void frmHZDesign::PAConfigurationOption_Click(int k) {
    if (IsSlinky(static_cast<int16_t>(k))) {
        design_.pipesPerTrench = 1;
        // Indexes 0 and 1 are kept for a slinky; anything above goes back to 0, after a message.
        // The captions and units are redrawn and the diameter handler is called directly so that
        // the page follows the new index.
        if (design_.pipeSizeIndex > 1) {
            platform::MsgBox(QStringLiteral("Chosen Pipe size too large for slinky "
                                            "configuration.  Forcing to smallest pipe size."),
                             platform::Buttons::OK, platform::Icon::None, {}, this);
            design_.pipeSizeIndex = 0;
            SetPipeCaptions();
            ShowPipeUnits();
            PIPipeDiameterCombo_Click();
        }
        design_.pipeOffset = 0;
        Control<QCheckBox>(QStringLiteral("PAOffsetCheck")).setChecked(false);
        // Widths are in inches. A vertical slinky gets a fixed 8, and the horizontal one gets the
        // loop diameter, because its loops lie flat across the trench.
        design_.trenchLayout[2] = k == kVerticalSlinky ? 8 : design_.slinkyLoop[1];
    } else if (k != design_.configurationOption) {
        const int16_t columns = ColumnsOf(static_cast<int16_t>(k));
        design_.pipesPerTrench = columns;
        design_.pipeOffset = 0;
        Control<QCheckBox>(QStringLiteral("PAOffsetCheck")).setChecked(false);
        // The width starts as the distance between the outer columns: three columns have two gaps,
        // so a separation of 12 inches gives 24. The other straight layouts start at one
        // separation.
        design_.trenchLayout[2] =
            k == kThreeColumns ? 2 * design_.pipeSeparation[1] : design_.pipeSeparation[1];
    }
    // Stored only now because the test above compares the click with the previous layout, and
    // before the two calls below because they read it to lay out the page.
    design_.configurationOption = static_cast<int16_t>(k);
    ShowConfigurationState();
    ShowConfigurationUnits();
    MarkResultsStale();
}

// Stores what is typed in a trench box in feet or inches, copies it to the twin on the other panel
// and resets it if it breaks its rule. The minimum depth and width for the pipes wait for
// PASeparationText_LostFocus, so a half-typed number does not bring up their messages.
void frmHZDesign::PASeparationText_Change(int index) {
    // While the units are being set, the boxes receive rounded text. Reading it back would alter
    // the design: 8 inches shown as 20 cm would return as 7.87.
    if (settingUnits()) return;
    const bool metric = isMetric();
    QLineEdit& box = Box("PASeparationText", index);
    QLineEdit& twin = Box("PASeparationText", TwinOf(index));
    // For boxes 0 to 5 the remainder picks the same field on the page and the panel: 0 separation,
    // 1 depth, 2 width. Boxes 6 and 7 hold the trench count and leave below before the row is
    // used.
    const int row = index % 3;
    if (index >= 6) {
        if (StoreTrenchCount(box)) Write(twin, QString::number(design_.trenchCount));
        return;
    }
    const double typed = Lenient(box.text());
    const runtime::FieldRule& rule = kTrenchLayout[row];
    double& value = design_.trenchLayout[row];
    // Width is kept in inches and the other two in feet, so each has its own divisor. A width of
    // 50 cm is stored as 19.685 inches.
    value = row == 2 ? (metric ? typed / kCentimetresPerInch : typed)
                     : (metric ? typed / design_units::kMetresPerFoot : typed);
    // The twin gets the text as typed, not the stored value reformatted, so both boxes read alike
    // in the middle of a number.
    Write(twin, box.text());
    if (ResetOutOfRange(value, rule)) ShowConfigurationUnits();
    MarkResultsStale();
}

// Returns whether the text gave a count, so that callers copy the count to the other boxes only
// when there is one. The 0 stored otherwise is a placeholder that ShowTrenchCount puts through the
// field rule when the box is left.
bool frmHZDesign::StoreTrenchCount(QLineEdit& box) {
    int16_t& trenches = design_.trenchCount;
    const std::optional<double> count = TypedCountIn(box, trenches);
    if (!count) {
        trenches = 0;  // none until the box is left
        return false;
    }
    trenches = static_cast<int16_t>(*count);
    MarkResultsStale();
    return true;
}

void frmHZDesign::StorePipeCount(QLineEdit& box) {
    const std::optional<double> count = TypedCountIn(box, design_.pipesPerTrench);
    if (!count) return;  // no number: the pipes stay as they were
    // WholeColumns fits the count to the columns of the layout before it is stored. The page is
    // not redrawn here, so the user's typing is not overwritten; that waits until the control is
    // left.
    design_.pipesPerTrench =
        WholeColumns(static_cast<int16_t>(*count), design_.configurationOption);
    MarkResultsStale();
}

void frmHZDesign::ShowTrenchCount() {
    // The rule is applied to the stored count first, so that the boxes and then the up-downs,
    // through ShowConfigurationState, show the settled number.
    runtime::ApplyFieldRule(kTrenchCount, design_.trenchCount);
    for (int box : {6, 7}) {
        Write(Box("PASeparationText", box), QString::number(design_.trenchCount));
    }
    ShowConfigurationState();
}

void frmHZDesign::PASeparationText_LostFocus(int index) {
    if (index >= 6) {
        ShowTrenchCount();
        return;
    }
    const int row = index % 3;
    if (design_.trenchLayout[row] == 0) {
        // A 0 left in the box gives way to the rule's own substitute. The dereference relies on
        // each of the three trench rules having one.
        design_.trenchLayout[row] = *kTrenchLayout[row].zero;
        ShowConfigurationUnits();
    }
    if (row == 1) ApplyDepthRule();
    // Every flag is set because a width typed by hand may break any of the rules; ApplyWidthRules
    // itself passes over those that belong to other layouts.
    if (row == 2) ApplyWidthRules(true, true, true, true, true);
}

void frmHZDesign::PAInTrenchConfigurationText_Change(int index) {
    if (settingUnits()) return;
    const bool slinky = IsSlinky(design_.configurationOption);
    // For straight pipes boxes 1 and 2 map to separations 0 and 1. Box 0 belongs to the slinky
    // alone, and without this return it would index element -1.
    if (!slinky && index == 0) return;
    double& value = slinky ? design_.slinkyLoop[index] : design_.pipeSeparation[index - 1];
    const runtime::FieldRule& rule =
        slinky ? (index == 0 ? kSlinkyPitch : kLoopDiameter) : kPipeSeparation;
    // If reading the text fails, the value becomes 0 and the method stops before the range check.
    // PAInTrenchConfigurationText_LostFocus deals with the 0 later, so the user can clear the box
    // and type again.
    const bool read = platform::RunTrapped(
        [&] {
            const double typed = Strict(Box("PAInTrenchConfigurationText", index).text());
            value = isMetric() ? typed / kCentimetresPerInch : typed;
        },
        [&] { value = 0; }, this);
    if (!read) return;
    if (ResetOutOfRange(value, rule)) ShowConfigurationUnits();
    MarkResultsStale();
}

void frmHZDesign::PAInTrenchConfigurationText_LostFocus(int index) {
    if (IsSlinky(design_.configurationOption)) {
        if (index != 0) return;
        // The pitch goes through UsableSlinkyPitch whenever its box is left, not only when it is
        // 0, and the boxes are then redrawn to show the result.
        design_.slinkyLoop[0] = UsableSlinkyPitch(design_.slinkyLoop[0]);
        ShowConfigurationUnits();
        return;
    }
    if (index == 0) return;
    if (design_.pipeSeparation[index - 1] == 0) {
        design_.pipeSeparation[index - 1] = *kPipeSeparation.zero;
        ShowConfigurationUnits();
    }
    const int16_t k = design_.configurationOption;
    const bool offset = design_.pipeOffset == 1;
    if (index == 2) {
        // Box 2 is the separation between columns, so it bears on the trench width, while box 1 is
        // between layers and bears on the depth. The flags pick the one rule for the layout: three
        // columns need 2 or, offset, 2.5 separations; two columns need 1.5 when offset and
        // otherwise 1, through the second call.
        ApplyWidthRules(false, false, k == kThreeColumns && !offset, k == kTwoColumns && offset,
                        k == kThreeColumns && offset);
        if (!offset && k == kTwoColumns) ApplyWidthRules(false, true, false, false, false);
    } else {
        ApplyDepthRule();
    }
}

void frmHZDesign::PATimeText_Change(int index) {
    QLineEdit& box = Box("PATimeText", index);
    // Boxes 0 and 1 are twins, so 1 - index is the other one. The years need no unit conversion,
    // so there is no settingUnits check as in the other handlers.
    Write(Box("PATimeText", 1 - index), box.text());
    const bool read = platform::RunTrapped([&] { design_.numberOfYears = Strict(box.text()); },
                                           [&] { design_.numberOfYears = 0; }, this);
    if (!read) return;
    if (ResetOutOfRange(design_.numberOfYears, kPredictionTime)) {
        for (int time : {0, 1}) {
            Write(Box("PATimeText", time), Shown(design_.numberOfYears, "###0.0"));
        }
    }
    MarkResultsStale();
}

void frmHZDesign::PATimeText_LostFocus(int) {
    if (design_.numberOfYears != 0) return;
    // A 0 here comes from a typed 0 or from text that could not be read, and the rule's substitute
    // replaces it in both boxes.
    design_.numberOfYears = *kPredictionTime.zero;
    for (int time : {0, 1}) {
        Write(Box("PATimeText", time), Shown(design_.numberOfYears, "###0.0"));
    }
}

void frmHZDesign::PAConfigurationUpDown_Change(int index) {
    if (index != 1) {
        auto& moved = Control<QSpinBox>(Indexed("PAConfigurationUpDown", index));
        design_.trenchCount = static_cast<int16_t>(moved.value());
        for (int box : {6, 7})
            Write(Box("PASeparationText", box), QString::number(design_.trenchCount));
        ShowConfigurationState();
        MarkResultsStale();
        return;
    }
    auto& pipes = Control<QSpinBox>(QStringLiteral("PAConfigurationUpDown(1)"));
    design_.pipesPerTrench =
        WholeColumns(static_cast<int16_t>(pipes.value()), design_.configurationOption);
    // A single layer has nothing to be offset against. The offset is cleared before the page is
    // redrawn, because ShowConfigurationState hides the check box and ShowCrossSections picks the
    // picture from it.
    if (design_.pipesPerTrench <= ColumnsOf(design_.configurationOption)) {
        design_.pipeOffset = 0;
        Control<QCheckBox>(QStringLiteral("PAOffsetCheck")).setChecked(false);
    }
    ShowConfigurationState();
    // More pipes can mean more layers, which need a deeper trench. A slinky has no such layers to
    // add, so the rule is skipped.
    if (!IsSlinky(design_.configurationOption)) ApplyDepthRule();
    MarkResultsStale();
}

void frmHZDesign::PAOffsetCheck_Click() {
    const bool ticked = Control<QCheckBox>(QStringLiteral("PAOffsetCheck")).isChecked();
    // Stored before the width rules run, because the two for offset pipes test this field and
    // would otherwise do nothing.
    design_.pipeOffset = ticked ? 1 : 0;
    ShowConfigurationState();
    if (ticked) {
        const int16_t k = design_.configurationOption;
        // Only ticking can widen the trench; clearing the tick leaves the width as it is. One
        // column with several pipes needs 1 separation, two columns need 1.5 and three need 2.5.
        ApplyWidthRules(false, k == kOneColumn && design_.pipesPerTrench != 1, false,
                        k == kTwoColumns, k == kThreeColumns);
    }
    MarkResultsStale();
}

void frmHZDesign::ApplyDepthRule() {
    // The least depth holds the pipe layers and the cover over the top one.
    const std::optional<double> least = DepthForCover(design_);
    if (!least) return;
    platform::MsgBox(modResource::ResourceQText(5036), platform::Buttons::OK,
                     platform::Icon::Warning, {}, this);
    const double shown = ShownLeastDepth(*least);
    // The rounded figure is converted back to feet, so the stored depth matches what the box shows
    // in the user's units.
    design_.trenchLayout[1] = isMetric() ? shown / design_units::kMetresPerFoot : shown;
    ShowConfigurationUnits();
}

double frmHZDesign::ShownLeastDepth(double feet) const {
    const double shown = isMetric() ? feet * design_units::kMetresPerFoot : feet;
    // Rounds up to the one decimal that the depth box shows. A least depth of 4.23 becomes 4.3;
    // rounding to the nearest would show 4.2, which is too shallow.
    return std::ceil(shown * 10) / 10;
}

// Each flag asks for one rule, and the rule runs only if the layout fits it too, so callers may
// set more flags than apply. Several can act in turn: three offset columns 12 inches apart in a 20
// inch trench are raised to 24 by w3 and then to 30 by w5, with a message each time.
void frmHZDesign::ApplyWidthRules(bool w1, bool w2, bool w3, bool w4, bool w5) {
    const int16_t k = design_.configurationOption;
    const double x = design_.pipeSeparation[1];
    const bool offset = design_.pipeOffset == 1;
    if (w1 && k == kHorizontalSlinky) RaiseWidth(design_.slinkyLoop[1]);
    if (w2 && (k == kTwoColumns || (k == kOneColumn && design_.pipesPerTrench != 1))) {
        RaiseWidth(x);
    }
    if (w3 && k == kThreeColumns) RaiseWidth(2 * x);
    if (w4 && k == kTwoColumns && offset) RaiseWidth(1.5 * x);
    if (w5 && k == kThreeColumns && offset) RaiseWidth(2.5 * x);
}

void frmHZDesign::RaiseWidth(double required) {
    // The width is only ever raised: one that equals or exceeds the requirement stays as it is,
    // without a message. Both figures are in inches, whatever units are shown.
    if (required <= design_.trenchLayout[2]) return;
    platform::MsgBox(modResource::ResourceQText(5033), platform::Buttons::OK,
                     platform::Icon::Warning, {}, this);
    design_.trenchLayout[2] = required;
    ShowConfigurationUnits();
}

// The chosen configuration's cross-section in black, or with Offset its offset one in place
// of its grey one; the others in grey.
void frmHZDesign::ShowCrossSections() {
    const int16_t chosen = design_.configurationOption;
    const bool offset = design_.pipeOffset == 1 && !IsSlinky(chosen);
    // The pictures are numbered in groups by layout: 0 to 4 black, 5 to 9 grey, and 10 to 12
    // offset for the first three layouts only. With layout 1 chosen and offset, pictures 1 and 11
    // show and 6 is hidden; without the offset, 1 and 6 show and 11 is hidden.
    for (int16_t k = 0; k <= 4; ++k) {
        const bool shifted = offset && k == chosen;
        Control<QWidget>(Indexed("imgConfiguration", k)).setVisible(k == chosen);
        Control<QWidget>(Indexed("imgConfiguration", k + 5)).setVisible(!shifted);
        if (k <= 2) Control<QWidget>(Indexed("imgConfiguration", k + 10)).setVisible(shifted);
    }
}
