/*
 * Lays out a window for a peak load, twelve monthly loads and the resulting hours, and moves
 * values between its boxes, English-unit members and the window links. One numbering runs through
 * it all: box 0 is the peak, 1 to 12 the months, 13 the hours. Calculate runs CalculateHours,
 * after which SetCaptions redraws the hours and SetUnits the other boxes. Key presses reach
 * eventFilter first, which moves the focus on Enter and sends Ctrl+V in a month box to
 * PasteMonthlyValues. The links receive a part-load factor only when a calculation succeeds.
 */
#include "calc/frmEqvHoursCalc.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "shell/FormLayout.h"
#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "calc/CalculatorFormulas.h"
#include "platform/Dialogs.h"
#include "platform/TrappedConnection.h"
#include "runtime/Format.h"
#include "runtime/RunTimeError.h"

namespace {

using platform::ControlKind;

const CalculatorWindow::Frame kFrame{
    "frmEqvHoursCalc", 1038, 3720, 6540, 0.05, 0.05, &WindowRegistry::setFrmEqvHoursCalcExists};

constexpr platform::ControlFont kBold{nullptr, 0, true};
// "The equivalent full-load hours cannot be calculated without a peak hourly load above 0. ..."
constexpr int32_t kNoPeakLoadText = 11660;
// "... %1 holds a total load of %2, more than the peak hourly load of %3 gives in ..."
constexpr int32_t kPeakBelowMonthText = 11661;
// The constructor adds the boxes in the order of their control index, so 13 is both the number in
// txtEqvHours(13) and the position in boxes_.
constexpr int kHoursBox = 13;
constexpr const char* kIn = "fraEqvHours";
constexpr auto kLabel = ControlKind::Label;
constexpr auto kText = ControlKind::Text;

// The peak at the top, the twelve months 315 twips apart under their heading, the hours below.
std::vector<platform::ControlSpec> Controls() {
    // Entry 0 names control 1, because index 0 of both control groups belongs to the peak load.
    static const char* const kMonthBoxes[] = {
        "txtEqvHours(1)", "txtEqvHours(2)",  "txtEqvHours(3)",  "txtEqvHours(4)",
        "txtEqvHours(5)", "txtEqvHours(6)",  "txtEqvHours(7)",  "txtEqvHours(8)",
        "txtEqvHours(9)", "txtEqvHours(10)", "txtEqvHours(11)", "txtEqvHours(12)"};
    static const char* const kMonthLabels[] = {
        "lblEqvHours(1)", "lblEqvHours(2)",  "lblEqvHours(3)",  "lblEqvHours(4)",
        "lblEqvHours(5)", "lblEqvHours(6)",  "lblEqvHours(7)",  "lblEqvHours(8)",
        "lblEqvHours(9)", "lblEqvHours(10)", "lblEqvHours(11)", "lblEqvHours(12)"};
    std::vector<platform::ControlSpec> controls = {
        {.name = "fraEqvHours",
         .kind = ControlKind::Frame,
         .left = 60,
         .top = 0,
         .width = 3480,
         .height = 5350},
        CalculatorControl(kIn, "lblEqvHours(0)", kLabel, 120, 330, 1640, 300),
        CalculatorControl(kIn, "txtEqvHours(0)", kText, 1790, 300, 800, 315, kBold,
                          platform::kCentred),
        CalculatorControl(kIn, "lblEqvHoursUnits(0)", kLabel, 2640, 330, 800, 300),
        CalculatorControl(kIn, "lblEqvHours(13)", kLabel, 120, 750, 1950, 300),
        CalculatorControl(kIn, "lblEqvHoursUnits(1)", kLabel, 2100, 750, 900, 300),
    };
    // The last month starts at 1080 + 11 * 315 = 4545 and ends at 4845, which leaves 75 twips
    // before the hours box at 4920. Another row or a wider step would run into it.
    for (int month = 0; month < 12; ++month) {
        const double top = 1080 + month * 315;
        controls.push_back(
            CalculatorControl(kIn, kMonthLabels[month], kLabel, 360, top + 30, 1440, 270));
        controls.push_back(CalculatorControl(kIn, kMonthBoxes[month], kText, 1790, top, 1100, 300));
    }
    // The index of a button fixes its action, not its place: from the left stand Close (1),
    // Calculate (0) and Clear (2). They have no container and start at 5440, below the frame's end
    // at 5350.
    const platform::ControlSpec below[] = {
        CalculatorControl(kIn, "lblEqvHours(14)", kLabel, 120, 4950, 1640, 300),
        CalculatorControl(kIn, "txtEqvHours(13)", kText, 1790, 4920, 800, 315, kBold,
                          platform::kCentred),
        CalculatorControl(kIn, "lblEqvHoursUnits(2)", kLabel, 2640, 4950, 800, 300),
        CalculatorControl(nullptr, "cmdEqvHours(1)", ControlKind::Command, 60, 5440, 1100, 375),
        CalculatorControl(nullptr, "cmdEqvHours(0)", ControlKind::Command, 1250, 5440, 1100, 375),
        CalculatorControl(nullptr, "cmdEqvHours(2)", ControlKind::Command, 2440, 5440, 1100, 375),
    };
    controls.insert(controls.end(), std::begin(below), std::end(below));
    return controls;
}

}  // namespace

// The callback asks the unit box at the time of the call, so boxes_ needs no word when the unit
// changes. The boxes must be added in index order, since the redraw, the key handler and the paste
// all address them by number.
frmEqvHoursCalc::frmEqvHoursCalc(MainWindow& main)
    : CalculatorWindow(main, kFrame), boxes_([this] { return MetricCheck()->isChecked(); }) {
    const auto controls = Controls();
    LayOutForm(*this, controls);
    ShowAsResult(Control<QLineEdit>("txtEqvHours(13)"));
    boxes_.writesThroughRule = true;
    boxes_.Add(Control<QLineEdit>("txtEqvHours(0)"), calculators::kPeakLoadBox, fullLoad_);
    // Month, box number and array slot are the same number here, so slot 0 of monthlyLoads_ stays
    // without a box.
    for (int month = 1; month <= 12; ++month) {
        QLineEdit& box = Control<QLineEdit>(IndexedName("txtEqvHours", month));
        box.setAlignment(Qt::AlignRight);
        boxes_.Add(box, calculators::kMonthlyLoadBox, monthlyLoads_[month]);
    }
    boxes_.Add(Control<QLineEdit>("txtEqvHours(13)"), calculators::kFullLoadHoursBox, eqvHours_);
    // As event filter the window sees Enter and Ctrl+V before the line edit acts on them, which
    // lets a pasted column be taken over as a whole.
    for (int index = 0; index <= kHoursBox; ++index) boxes_.box(index).installEventFilter(this);
    for (int16_t index = 0; index <= 2; ++index) {
        auto& button = Control<QPushButton>(IndexedName("cmdEqvHours", index));
        button.installEventFilter(this);
        platform::ConnectTrapped(&button, &QPushButton::clicked, this,
                                 [this, index] { cmdEqvHours_Click(index); });
    }
}

// ClearValues must come before the two drawing steps: SetCaptions writes the hours box and
// SetUnits the boxes 0 to 12, both from the members.
void frmEqvHoursCalc::Form_Load() {
    CalculatorWindow::Form_Load();
    ClearValues();
    SetCaptions();
    SetUnits();
}

// The hours are the same number in both unit systems, so a unit switch redraws the loads and their
// unit texts without calculating again.
void frmEqvHoursCalc::MetricCheck_Click() { SetUnits(); }

// The check accepts month 0 because the array has 13 slots. That slot has no box and is set back
// to 0 by ClearValues with the others.
double frmEqvHoursCalc::monthlyLoads(int16_t month) const {
    if (month < 0 || month > 12) runtime::Raise(runtime::kSubscriptOutOfRange);
    return monthlyLoads_[month];
}

// The index is checked before the store, so a call that raises the error has changed nothing.
void frmEqvHoursCalc::setMonthlyLoads(int16_t month, double value) {
    if (month < 0 || month > 12) runtime::Raise(runtime::kSubscriptOutOfRange);
    monthlyLoads_[month] = value;
}

void frmEqvHoursCalc::cmdEqvHours_Click(int16_t index) {
    switch (index) {
        case 0:
            // When the peak is missing or too small, this leaves the hours at 0 without touching
            // their box. The SetCaptions call that follows brings the 0 onto the screen.
            CalculateHours(true);
            SetCaptions();
            SetUnits();
            break;
        case 1:
            Unload();
            break;
        case 2:
            ClearValues();
            SetCaptions();
            SetUnits();
            break;
        default:
            break;
    }
}

// Resets the members alone. The boxes keep their old text until SetCaptions and SetUnits have run,
// and the part-load factor already given to the links stays.
void frmEqvHoursCalc::ClearValues() {
    fullLoad_ = 0.0;
    monthlyLoads_.fill(0.0);
    eqvHours_ = 0.0;
}

void frmEqvHoursCalc::SetCaptions() {
    Control<QGroupBox>("fraEqvHours").setTitle(modResource::ResourceQText(2828));
    Control<QLabel>("lblEqvHours(0)").setText(modResource::ResourceQText(5103) + ':');
    // The month names follow the heading's text id 5112 without a gap: month 1 takes 5113 and
    // month 12 takes 5124.
    for (int month = 1; month <= 12; ++month) {
        Control<QLabel>(IndexedName("lblEqvHours", month))
            .setText(modResource::ResourceQText(5112 + month));
    }
    Control<QLabel>("lblEqvHours(13)").setText(modResource::ResourceQText(5112) + ':');
    Control<QLabel>("lblEqvHours(14)").setText(modResource::ResourceQText(5125) + ':');
    Control<QLabel>("lblEqvHoursUnits(2)").setText(modResource::ResourceQText(5111));
    Control<QPushButton>("cmdEqvHours(0)").setText(modResource::ResourceQText(2002));
    Control<QPushButton>("cmdEqvHours(1)").setText(modResource::ResourceQText(5126));
    Control<QPushButton>("cmdEqvHours(2)").setText(modResource::ResourceQText(2833));
    // The hours have no metric form, so they are written as English whatever the unit box says.
    // SetUnits leaves this box out for the same reason.
    boxes_.ShowStored(kHoursBox, false);
}

void frmEqvHoursCalc::SetUnits() {
    const bool metric = korvane().MetricTicked();
    Control<QLabel>("lblEqvHoursUnits(0)")
        .setText(modResource::ResourceQText(metric ? 5104 : 2822));
    Control<QLabel>("lblEqvHoursUnits(1)")
        .setText(modResource::ResourceQText(metric ? 5105 : 5109));
    for (int index = 0; index <= 12; ++index) boxes_.ShowStored(index, metric);
    // The peak that moves on to zones is the one shown, to a tenth in the shown unit.
    boxes_.StoreShown(0);
}

// The hours are set to 0 first, so that each early return leaves them at 0. The order of the two
// checks matters too: a peak of 0 or less gets its own message before it is compared with the
// months. The links are written last, when a result exists.
void frmEqvHoursCalc::CalculateHours(bool sayWhyNot) {
    eqvHours_ = 0.0;
    // Nothing else changes without hours, the part-load factor on the links included.
    if (fullLoad_ <= 0.0) {
        if (sayWhyNot) {
            platform::MsgBox(modResource::ResourceQText(kNoPeakLoadText), platform::Buttons::OK,
                             platform::Icon::Warning);
        }
        return;
    }
    // The least peak is the load a month's total needs if spread over all its hours. A total of
    // 74400 kBtu in a month of 744 hours needs 100 kBtu/h, so a peak of 99 stops here, while one
    // equal to the least passes.
    const calculators::LeastPeakLoad least = calculators::LeastPeakLoadOf(monthlyLoads_);
    if (fullLoad_ < least.load) {
        if (sayWhyNot) ShowPeakBelowMonth(least);
        return;
    }
    const auto result = calculators::ComputeEquivalentHours(monthlyLoads_, fullLoad_);
    // The raw hours are stored so that ShowStored can write them, and then replaced by what the
    // box shows: 712.4 becomes 712. The part-load factor comes from the same result and is not
    // affected by that rounding.
    eqvHours_ = result.eqvHours;
    boxes_.ShowStored(kHoursBox, false);
    // The hours are the whole number shown.
    boxes_.StoreShown(kHoursBox);
    // Index 0 whether the loads are cooling or heating loads.
    korvane().links().setTransferPLFm(0, result.partLoadFactor);
}

// Needs a month from 1 to 12 in `least`, which indexes both the loads and the day table. The slack
// of 1e-9 in the rounding keeps a least peak of 12.3 at 12.3 when its tenfold comes out as
// 123.0000000001; without it the message would ask for 12.4. A real 12.31 still goes up to 12.4.
void frmEqvHoursCalc::ShowPeakBelowMonth(const calculators::LeastPeakLoad& least) {
    const bool metric = korvane().MetricTicked();
    // Loads and peaks share one factor: kWh and kW.
    const auto inShownUnit = [metric](double english) {
        return metric ? calculators::kPeakLoadBox.conversion.ToMetric(english) : english;
    };
    // Takes a value already converted to the shown unit and picks just the unit text, so callers
    // must run inShownUnit first.
    const auto withUnit = [metric](double shown, const char* pattern, int32_t englishUnit,
                                   int32_t metricUnit) {
        return QString::fromStdString(runtime::Format(shown, pattern)) + QLatin1Char(' ') +
               modResource::ResourceQText(metric ? metricUnit : englishUnit);
    };
    // The least peak to a tenth upwards, as the box holds it, so that the peak named is enough.
    const double leastPeak = std::ceil(inShownUnit(least.load) * 10.0 - 1e-9) / 10.0;
    // The day table counts from 0 while months count from 1. For January this reads entry 0 and
    // gives 31 * 24 = 744 hours.
    const double hours = calculators::kDaysInMonth[least.month - 1] * 24.0;
    // The entered peak is given with up to three decimals, so that 99.96 does not read as 100.0
    // beside a least peak of 100.0.
    platform::MsgBox(
        modResource::ResourceQText(kPeakBelowMonthText)
            .arg(modResource::ResourceQText(5112 + least.month),
                 withUnit(inShownUnit(monthlyLoads_[least.month]), "###0.0", 5109, 5105),
                 withUnit(inShownUnit(fullLoad_), "###0.0##", 2822, 5104),
                 QString::fromStdString(runtime::Format(hours, "###0")),
                 withUnit(leastPeak, "###0.0", 2822, 5104)),
        platform::Buttons::OK, platform::Icon::Warning);
}

// Relies on pasteStart being 1 to 12, as set by the key handler. With no column on the clipboard
// it returns false before anything is changed.
bool frmEqvHoursCalc::PasteMonthlyValues() {
    const QString clipboard = QApplication::clipboard()->text();
    const auto values = calculators::PastedColumnValues(clipboard.toStdString());
    if (values.empty()) return false;
    const bool metric = MetricCheck()->isChecked();
    // Values beyond December are dropped: a column of five pasted into month 10 fills 10, 11 and
    // 12. Months before the start keep their loads.
    for (size_t k = 0; k < values.size() && pasteStart + k <= 12; ++k) {
        monthlyLoads_[pasteStart + k] =
            metric ? calculators::kMonthlyLoadBox.conversion.ToEnglish(values[k]) : values[k];
    }
    // The peak may follow the months: a paste calculates what it can and says nothing.
    CalculateHours(false);
    SetUnits();
    // The box itself then takes the column's first line, as a typed entry.
    QLineEdit& box = boxes_.box(pasteStart);
    // QLineEdit emits textChanged only when its text differs. Clearing first makes the first line
    // count as a change even where SetUnits has just written the same text.
    box.clear();
    box.setText(
        QString::fromStdString(std::string(calculators::FirstLine(clipboard.toStdString()))));
    return true;
}

// Returning true keeps the key from the watched control, false lets it through. Events other than
// key presses, and keys from objects that are neither a button nor one of the boxes, go to the
// base class.
bool frmEqvHoursCalc::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return CalculatorWindow::eventFilter(watched, event);
    auto& key = static_cast<QKeyEvent&>(*event);
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (auto* button = qobject_cast<QPushButton*>(watched)) {
        // Enter on a focused button runs its action.
        if (enter) button->click();
        // Enter is consumed after the click, so the button cannot act on it a second time. Other
        // keys, such as Space, still reach the button.
        return enter;
    }
    for (int index = 0; index <= kHoursBox; ++index) {
        if (&boxes_.box(index) == watched) return txtEqvHours_KeyPress(index, key);
    }
    return CalculatorWindow::eventFilter(watched, event);
}

// Enter walks from the peak through the months to the Calculate button, and from the hours back to
// the peak.
bool frmEqvHoursCalc::txtEqvHours_KeyPress(int index, QKeyEvent& key) {
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        if (index < 12) {
            boxes_.box(index + 1).setFocus();
        } else if (index == 12) {
            Control<QPushButton>("cmdEqvHours(0)").setFocus();
        } else {
            boxes_.box(0).setFocus();
        }
        // The box that had the focus still receives the Enter, after the focus has moved on.
        return false;
    }
    // The peak and the hours are left out, so a paste there is the line edit's ordinary one.
    if (key.matches(QKeySequence::Paste) && index >= 1 && index <= 12) {
        pasteStart = static_cast<int16_t>(index);
        bool pasted = false;
        // An error leaves `pasted` false, so the key goes on to the box's own paste, and
        // pasteStart is still reset below.
        try {
            pasted = PasteMonthlyValues();
        } catch (const runtime::RunTimeError&) {
            // A number beyond the double range ends the paste.
        }
        pasteStart = 0;
        // A column was pasted here in full; a single value takes the box's own paste.
        return pasted;
    }
    pasteStart = 0;
    return false;
}
