// The piping page of the surface-water window: circuits (pipe size, parallel circuits, coil or
// slinky, head loss) and the primary and branch headers, with the compact panel's copies of the
// circuit count and style.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "shell/modResource.h"
#include "design/surfacewater/SurfaceWaterFieldRules.h"
#include "design/surfacewater/frmSWDesign.h"
#include "design/surfacewater/frmSWDesignEntries.h"
#include "platform/TrappedConnection.h"
#include "platform/TypedCount.h"
#include "runtime/RunTimeError.h"
#include "runtime/UnitFactors.h"
#include "runtime/Val.h"

namespace {

using namespace surfacewater_entries;

// Text colours of the style buttons: black for the style in use, dark grey for the other.
constexpr uint32_t kChosenStyle = 0x0;
constexpr uint32_t kOtherStyle = 0x666666;

// Head losses show two decimals in metric, lengths one in both unit systems.
const char* PipeFormat(const char* name, bool metric) {
    // Matching on part of the name catches both PILoopHeadLossText and PIHeaderHeadLossText. A new
    // box falls under the head-loss format and rule simply by having HeadLoss in its name.
    const bool headLoss = QLatin1String(name).contains(QLatin1String("HeadLoss"));
    return headLoss && metric ? "###0.00" : "###0.0";
}

// What a box shows of the value kept, per unit kept. The circuit head loss is a ratio, head per
// 100 lengths of circuit (per 100 m under its metric caption, kept per 100 ft), the same in both
// unit systems; the header head losses are kept per 100 ft and shown per 30.5 m.
double PipeUnitFactor(const char* name, bool metric) {
    // The factor multiplies a kept value for display and divides a typed one, so both directions
    // have to get it from here. A header length kept as 100 ft shows as 30.5 in metric, at about
    // 0.3048 m per foot.
    if (!metric || QLatin1String(name) == QLatin1String("PILoopHeadLossText")) return 1;
    return runtime::kMetresPerFoot;
}

// The rule of a box of lengths or head losses.
const runtime::FieldRule& PipeRule(const char* name) {
    return QLatin1String(name).contains(QLatin1String("HeadLoss")) ? surfacewater::kHeadLossRule
                                                                   : surfacewater::kLengthRule;
}

}  // namespace

// Finds the design field behind a box and returns a pointer to it, so a write through the result
// changes the design directly. A name that matches none of the tests gets the extra equivalent
// length, which ignores the index; a new box therefore needs its own test before the last return.
// The index is not checked against the size of the array.
double* frmSWDesign::PipeValue(const char* name, int index) {
    const QString box = QString::fromUtf8(name);
    if (box == QLatin1String("PILoopHeadLossText")) return &design_.loopHeadLossPer100[index];
    if (box == QLatin1String("PIHeaderHeadLossText")) return &design_.headerHeadLossPer100[index];
    if (box == QLatin1String("PIHeaderLengthText")) return &design_.headerLength[index];
    return &design_.extraEqvLength;
}

// Ties the boxes of the page to their handlers. Text changes go to a _Change handler, and leaving
// a box goes to a _LostFocus handler that settles the value and its display.
void frmSWDesign::connectPipePage() {
    ConnectBoxes("PIParallelLoopsText", 4, &frmSWDesign::PIParallelLoopsText_Change,
                 &frmSWDesign::PIParallelLoopsText_LostFocus);
    ConnectBoxes("PIHeaderNumberText", 2, &frmSWDesign::PIHeaderNumberText_Change,
                 &frmSWDesign::PIHeaderNumberText_LostFocus);
    for (int index = 0; index <= 1; ++index) {
        // The first argument is the number kept in loopStyle, 0 for coil and 1 for slinky;
        // ShowLoopStyle tests for the same 0.
        OnClick(Button("PICoilOption", index), [this, index] { PILoopStyle_Click(0, index); });
        OnClick(Button("PISlinkyOption", index), [this, index] { PILoopStyle_Click(1, index); });
        // activated is raised by a choice of the user and not by setCurrentIndex, so refilling or
        // restoring the list does not count as an edit of the design.
        platform::ConnectTrapped(&Combo("PIHeaderPipeSizeCombo", index), &QComboBox::activated,
                                 this, [this, index] { PIHeaderPipeSizeCombo_Click(index); });
        // Enter runs the leave rule.
        OnEnter(Box("PIHeaderNumberText", index),
                [this, index] { PIHeaderNumberText_LostFocus(index); });
    }
    platform::ConnectTrapped(&Combo("PILoopPipeSizeCombo"), &QComboBox::activated, this,
                             [this] { PILoopPipeSizeCombo_Click(); });

    // An index of -1 stands for a box without an index. The handlers keep the name as a bare
    // pointer, so it must be a string literal or live as long as the window. The field pointer is
    // also looked up once here, so the design's storage must stay where it is.
    const auto lengthBox = [this](const char* name, int index) {
        double* value = PipeValue(name, index);
        ConnectBox(
            index < 0 ? Box(name) : Box(name, index),
            [this, name, index] { PILengthText_Change(name, index); },
            [this, name, index] { PILengthText_LostFocus(name, index); }, [value] { *value = 0; });
    };
    for (int index = 0; index <= 1; ++index) lengthBox("PILoopHeadLossText", index);
    lengthBox("PIExtraEqvLengthText", -1);
    for (int index = 0; index <= 3; ++index) {
        lengthBox("PIHeaderHeadLossText", index);
        lengthBox("PIHeaderLengthText", index);
        // Enter settles the exclusion between the header runs without waiting for the focus to
        // move. As that can clear the opposite run, the results are marked stale as well.
        OnEnter(Box("PIHeaderLengthText", index), [this, index] {
            PIHeaderLengthText_LostFocus(index);
            MarkResultsStale();
        });
    }
}

// Sets the texts that do not depend on the unit system, refills the pipe lists and then shows the
// counts, sizes and style held in the design. The lengths and head losses are left to
// SetPipeUnits, which knows their units.
void frmSWDesign::SetPipeCaptions() {
    auto& inner = Control<QTabWidget>(QStringLiteral("PIPipeParametersSSTab"));
    inner.setTabText(0, Text(9119));
    inner.setTabText(1, Text(9120));
    const QString blanks = QStringLiteral("  ");
    SetText(QStringLiteral("PILoopParametersFrame"), blanks + Text(3402));
    SetText("PILoopParametersLabel", 0, blanks + Text(3404));
    SetText("PILoopParametersLabel", 1, blanks + Text(3405));
    SetCaptions({{"SWTitleLabel", 11, 3402},
                 {"PILoopPipeSizeLabel", -1, 3403},
                 {"PINumberOfParallelLoopsFrame", -1, 3404},
                 {"PILoopStyleFrame", -1, 3405},
                 {"PIExtraEqvLengthLabel", -1, 3412},
                 {"PIHeaderParametersFrame", -1, 3413},
                 {"PIHeaderFrame", 0, 3424},
                 {"PIHeaderFrame", 1, 3425}});
    SetPageTitles({{12, 3404}, {13, 3405}, {15, 3424}, {16, 3425}});
    for (int index = 0; index <= 1; ++index) {
        SetCaptions({{"PICoilOption", index, 3406},
                     {"PISlinkyOption", index, 3407},
                     {"PIHeaderPipeLabel", index, 2438},
                     {"PINumberOfHeadersLabel", index, 3414},
                     {"PIHeaderLengthFrame", index, index == 0 ? 3419 : 3426}});
    }
    SetModeCaptions("PIParallelLoopsLabel");
    SetModeCaptions("PILoopHeadLossLabel");
    SetModeCaptions("PIHeaderHeadLossLabel", 4);
    SetModeCaptions("PIHeaderLengthLabel", 4, 3420, 3421);
    {
        QComboBox& circuit = Combo("PILoopPipeSizeCombo");
        // Clearing and refilling a list moves its current row, and the blocker keeps those moves
        // from being signalled as changes.
        const QSignalBlocker hold(circuit);
        circuit.clear();
        // The row in the list is the number kept as loopPipeSize and the index into kCircuitPipes,
        // so the list must be filled in the table's order with no row left out.
        for (const auto& pipe : surfacewater::kCircuitPipes) circuit.addItem(Text(pipe.textId));
    }
    for (int index = 0; index <= 1; ++index) {
        QComboBox& header = Combo("PIHeaderPipeSizeCombo", index);
        const QSignalBlocker hold(header);
        header.clear();
        for (const auto& pipe : surfacewater::kHeaderPipes) header.addItem(Text(pipe.textId));
    }
    // Boxes 0 and 1 are the cooling and heating counts, 2 and 3 their copies on the compact panel.
    // The remainder by 2 gives the mode: box 3 shows parallelLoops[1].
    for (int index = 0; index <= 3; ++index) {
        Write(Box("PIParallelLoopsText", index), Shown(design_.parallelLoops[index % 2], "###0"));
    }
    for (int index = 0; index <= 1; ++index) {
        Write(Box("PIHeaderNumberText", index), Shown(design_.headerLines[index], "###0"));
    }
    // This opens both branch length boxes, so the lock on box 3 below has to come after it.
    EnableBranchControls(design_.headerLines[1] >= 1);
    // A primary run in water shuts out the branches' run in soil, which is box 3.
    if (design_.headerLength[0] > 0) Box("PIHeaderLengthText", 3).setEnabled(false);
    // Clearing the lists above lost their selected rows, so the sizes are selected again once the
    // lists are full.
    ShowPipeSizeNames();
    ShowLoopStyle();
}

// Rows 2 and 3 of the header boxes belong to the branches, 0 and 1 to the primary line. The box
// with the number of branch lines is not touched, so that lines can still be entered after the
// rest is disabled. Enabling takes no account of the exclusion between runs; the callers lock a
// box again afterwards where a run rules it out.
void frmSWDesign::EnableBranchControls(bool enabled) {
    Combo("PIHeaderPipeSizeCombo", 1).setEnabled(enabled);
    for (int index : {2, 3}) {
        Box("PIHeaderHeadLossText", index).setEnabled(enabled);
        Box("PIHeaderLengthText", index).setEnabled(enabled);
    }
}

void frmSWDesign::ShowPipeSizeNames() {
    QComboBox& circuit = Combo("PILoopPipeSizeCombo");
    const QSignalBlocker hold(circuit);
    // A circuit size outside 0 to 3 leaves the list's selection alone, whereas a header size
    // outside 0 to 7 shows row 3. Neither case alters the number in the design.
    if (design_.loopPipeSize >= 0 && design_.loopPipeSize <= 3) {
        circuit.setCurrentIndex(design_.loopPipeSize);
    }
    for (int index = 0; index <= 1; ++index) {
        QComboBox& header = Combo("PIHeaderPipeSizeCombo", index);
        const QSignalBlocker holdHeader(header);
        const int16_t size = design_.headerPipeSize[index];
        header.setCurrentIndex(size >= 0 && size <= 7 ? size : 3);
    }
}

// Shows the style on both pairs of buttons, the page's and the compact panel's, so a click on
// either pair updates the other. Any style other than 0 appears as slinky.
void frmSWDesign::ShowLoopStyle() {
    const bool coil = design_.loopStyle == 0;
    for (int index = 0; index <= 1; ++index) {
        Control<QRadioButton>(Indexed(coil ? "PICoilOption" : "PISlinkyOption", index))
            .setChecked(true);
        Colour(Indexed("PICoilOption", index), coil ? kChosenStyle : kOtherStyle);
        Colour(Indexed("PISlinkyOption", index), coil ? kOtherStyle : kChosenStyle);
    }
}

// Writes captions and values for the current unit system. The values are worked out afresh from
// the design, which stays in English units, so switching back and forth adds no rounding.
void frmSWDesign::SetPipeUnits() {
    const bool metric = isMetric();
    SetUnitCaptions(metric, {{"PIHeadLossFrame", -1, 3408, 3409},
                             {"PIExtraEqvLengthUnitsLabel", -1, 3306, 3307}});
    SetPageTitles({{14, metric ? 3408 : 3409}});
    for (int index = 0; index <= 3; ++index) {
        if (index <= 1) {
            SetUnitCaptions(metric, {{"PILoopHeadLossUnitsLabel", index, 3410, 3411},
                                     {"PIHeaderHeadLossFrame", index, 3422, 3423}});
        }
        SetUnitCaptions(metric, {{"PIHeaderHeadLossUnitsLabel", index, 3410, 3411},
                                 {"PIHeaderLengthUnitsLabel", index, 3306, 3307}});
    }
    const auto show = [&](const char* name, int index) {
        QLineEdit& box = index < 0 ? Box(name) : Box(name, index);
        Write(box, Shown(*PipeValue(name, index) * PipeUnitFactor(name, metric),
                         PipeFormat(name, metric)));
    };
    for (int index = 0; index <= 1; ++index) show("PILoopHeadLossText", index);
    for (int index = 0; index <= 3; ++index) {
        show("PIHeaderHeadLossText", index);
        show("PIHeaderLengthText", index);
    }
    show("PIExtraEqvLengthText", -1);
}

// Both button pairs set the one style, so the index of the pair clicked does not matter.
void frmSWDesign::PILoopStyle_Click(int style, int /*index*/) {
    design_.loopStyle = static_cast<int16_t>(style);
    ShowLoopStyle();
    MarkResultsStale();
}

void frmSWDesign::PILoopPipeSizeCombo_Click() {
    const int row = Combo("PILoopPipeSizeCombo").currentIndex();
    // The size and its diameter are set together so that they describe the same pipe. With no row
    // selected (-1) both stay as they were, though the results still go stale.
    if (row >= 0 && row <= 3) {
        design_.loopPipeSize = static_cast<int16_t>(row);
        design_.loopPipeDiameter = surfacewater::kCircuitPipes[row].diameter;
    }
    MarkResultsStale();
}

// Takes the size and both coefficients from the same table row, so they cannot disagree. A row
// outside 0 to 7 is replaced before the table is read.
void frmSWDesign::PIHeaderPipeSizeCombo_Click(int index) {
    int row = Combo("PIHeaderPipeSizeCombo", index).currentIndex();
    if (row < 0 || row > 7) row = surfacewater::kFallbackHeaderPipe;
    design_.headerPipeSize[index] = static_cast<int16_t>(row);
    design_.headerWaterCoefficient[index] = surfacewater::kHeaderPipes[row].waterCoefficient;
    design_.headerSoilCoefficient[index] = surfacewater::kHeaderPipes[row].soilCoefficient;
    MarkResultsStale();
}

// Copies the text to the other box of the same mode while it is typed: 0 pairs with 2 and 1 with
// 3. The design's count stays unchanged until the focus leaves the box.
void frmSWDesign::PIParallelLoopsText_Change(int index) {
    Write(Box("PIParallelLoopsText", index < 2 ? index + 2 : index - 2),
          Box("PIParallelLoopsText", index).text());
}

void frmSWDesign::PIParallelLoopsText_LostFocus(int index) {
    const int mirror = index < 2 ? index + 2 : index - 2;
    const int mode = index % 2;
    QLineEdit& box = Box("PIParallelLoopsText", index);
    const QString text = box.text();
    Write(Box("PIParallelLoopsText", mirror), text);
    // The box's leading number, as a count; at least one circuit.
    const double typed = runtime::Val(text.toStdString());
    const double count = platform::TypedCount(box, typed, design_.parallelLoops[mode]);
    // The narrowing to int16_t depends on kParallelLoopsRule keeping the count within that type's
    // range.
    design_.parallelLoops[mode] =
        static_cast<int16_t>(surfacewater::kParallelLoopsRule.Applied(count));
    // Both boxes show the whole count used, however the text wrote it ("1e4").
    const QString shown = Shown(design_.parallelLoops[mode], "###0");
    Write(box, shown);
    Write(Box("PIParallelLoopsText", mirror), shown);
    MarkResultsStale();
}

// The test reads the count kept in the design, not the text just typed. Typing 2 over a kept 0
// therefore opens no branch controls yet; the leave rule does that once it has stored the 2.
void frmSWDesign::PIHeaderNumberText_Change(int index) {
    if (index == 1 && design_.headerLines[1] > 0) {
        EnableBranchControls(true);
        if (design_.headerLength[0] > 0) Box("PIHeaderLengthText", 3).setEnabled(false);
    }
    MarkResultsStale();
}

// Stores the number of lines and, for the branches (index 1), opens or shuts the controls that
// depend on it. The primary line's count affects no other box.
void frmSWDesign::PIHeaderNumberText_LostFocus(int index) {
    QLineEdit& box = Box("PIHeaderNumberText", index);
    const double typed = runtime::Val(box.text().toStdString());
    // Below one line the rule decides (no branch lines, one primary line); a whole count of
    // lines otherwise, as the box shows it.
    const double lines = surfacewater::kHeaderLinesRules[index].Applied(
        typed < 1 ? typed : platform::TypedCount(box, typed, design_.headerLines[index]));
    // Stored before anything else because ClearExcludedHeaderRuns is given only the design and has
    // to find the new count there.
    design_.headerLines[index] = lines;
    if (index == 1) {
        if (lines < 1) {
            EnableBranchControls(false);
            surfacewater::ClearExcludedHeaderRuns(design_);
            for (int k : {2, 3}) {
                Write(Box("PIHeaderHeadLossText", k), QStringLiteral("0.0"));
                Write(Box("PIHeaderLengthText", k), QStringLiteral("0.0"));
            }
            // Without branch lines no branch run in soil can exclude the primary run in water, so
            // its box opens again.
            Box("PIHeaderLengthText", 0).setEnabled(true);
        } else {
            EnableBranchControls(true);
            // The primary run is tested first, so it wins here too, and at most one of the two
            // boxes is locked.
            if (design_.headerLength[0] > 0) {
                Box("PIHeaderLengthText", 3).setEnabled(false);
            } else if (design_.headerLength[3] > 0) {
                Box("PIHeaderLengthText", 0).setEnabled(false);
            }
        }
    }
    Write(Box("PIHeaderNumberText", index), Shown(lines, "###0"));
}

void frmSWDesign::PILengthText_Change(const char* name, int index) {
    // While the units are being switched the text is a rounded conversion, not an entry. Reading
    // it back would shift the design: 100 ft shows as 30.5 m, which would return as about 100.07
    // ft.
    if (settingUnits()) return;
    QLineEdit& box = index < 0 ? Box(name) : Box(name, index);
    double* value = PipeValue(name, index);
    // Brings the entry to the unit kept before the rule sees it, so the rule's limits apply in
    // English units: 30.48 typed for a header length in metric becomes about 100 ft.
    const double typed = Strict(box.text()) / PipeUnitFactor(name, isMetric());
    *value = surfacewater::WhileTyping(PipeRule(name), typed);
    if (*value != typed) Write(box, Shown(*value, PipeFormat(name, isMetric())));
    MarkResultsStale();
}

// Header lengths have a leave rule of their own because they affect each other. In the other boxes
// only a kept zero is rewritten, so that an emptied box shows 0.0, or 0.00 for a metric head loss.
void frmSWDesign::PILengthText_LostFocus(const char* name, int index) {
    if (QLatin1String(name) == QLatin1String("PIHeaderLengthText")) {
        PIHeaderLengthText_LostFocus(index);
        return;
    }
    if (*PipeValue(name, index) != 0) return;
    Write(index < 0 ? Box(name) : Box(name, index), Shown(0, PipeFormat(name, isMetric())));
}

void frmSWDesign::PIHeaderLengthText_LostFocus(int index) {
    auto& length = design_.headerLength;
    // The primary line's run in water and the branches' run in soil exclude each other; the
    // primary one wins.
    surfacewater::ClearExcludedHeaderRuns(design_);
    // The tests below read the lengths after the clearing above, so they find at most one of the
    // two runs above zero.
    if (length[0] > 0) {
        Write(Box("PIHeaderLengthText", 3), QStringLiteral("0.0"));
        Box("PIHeaderLengthText", 3).setEnabled(false);
    } else if (design_.headerLines[1] > 0) {
        // Without branch lines the branches' soil box stays as it is, since only
        // EnableBranchControls may open it then.
        Box("PIHeaderLengthText", 3).setEnabled(true);
    }
    if (length[3] > 0) {
        Write(Box("PIHeaderLengthText", 0), QStringLiteral("0.0"));
        Box("PIHeaderLengthText", 0).setEnabled(false);
    } else {
        Box("PIHeaderLengthText", 0).setEnabled(true);
    }
    // Gives the box just left a written zero when its length is zero, for instance after its text
    // was deleted.
    if (length[index] == 0) Write(Box("PIHeaderLengthText", index), QStringLiteral("0.0"));
}
