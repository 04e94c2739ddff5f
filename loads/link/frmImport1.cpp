/*
 * Shows and edits the importer's monthly loads, one mode at a time, and hands the results to the
 * loads windows' transfer. The table holds both modes in English units; the unit choice affects
 * what is displayed and how typed values are converted. A single edit box is moved over the
 * clicked cell: its Change step stores the value, and its LostFocus step recomputes the mode and
 * redraws. Which mode is shown is recorded by the bold face of the two mode buttons, so that must
 * be set before a redraw. Two flags keep the window's own writes and redraws from acting as edits
 * or hiding the box.
 */
#include "loads/link/frmImport1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "shell/MainWindow.h"
#include "shell/WindowFont.h"
#include "shell/modResource.h"
#include "loads/GridWalk.h"
#include "platform/FormBuilder.h"
#include "platform/TrappedConnection.h"
#include "runtime/Format.h"
#include "runtime/RunTimeError.h"
#include "runtime/UnitFactors.h"
#include "runtime/Val.h"

namespace {

using import1::ImportColumn;

constexpr int kCooling = 0;

// Cell and load-factor colours per mode.
const QColor kCellColour[2] = {QColor(224, 224, 255), QColor(255, 208, 208)};
const QColor kFactorColour[2] = {QColor(192, 192, 255), QColor(255, 160, 160)};

// The targets are labels and buttons alike, so their captions are set through the "text" property
// that both classes have.
const std::pair<const char*, int32_t> kCaptions[] = {
    {"lblTitle(4)", 1511},    {"lblTitle(6)", 1512},  {"lblTitle(8)", 5111},
    {"lblTitle(9)", 1509},    {"lblTitle(10)", 1510}, {"cmdImport(0)", 2833},
    {"cmdImport(1)", 5126},   {"cmdImport(4)", 1505}, {"cmdCoolHeat(0)", 2839},
    {"cmdCoolHeat(1)", 2840},
};
// The twelve month names are consecutive texts from here: month 11 takes 5124.
constexpr int32_t kJanuaryText = 5113;

QString Shown(double value, const char* pattern) {
    return QString::fromStdString(runtime::Format(value, pattern));
}

void SetBold(QWidget& widget, bool bold) {
    QFont font = widget.font();
    font.setBold(bold);
    widget.setFont(font);
}

// Labels paint their background from the Window role and line edits from Base, so both are set.
// placeEditor also reads a cell's colour back from Window.
void SetBackColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget.setPalette(palette);
}

// The typed number, or nothing for a text that is not one.
std::optional<double> Typed(const QString& text) {
    try {
        return runtime::ParseNumber(text.toStdString());
    } catch (const runtime::RunTimeError&) {
        return std::nullopt;  // too large for a double: as a text that is not a number
    }
}

}  // namespace

// The handlers come last because connecting them looks the controls up by name, so these must
// exist already.
frmImport1::frmImport1(MainWindow& main) : ChildWindow(main, QStringLiteral("frmImport1")) {
    createMetricCheck();
    layOutControls();
    connectHandlers();
}

// Title bar, system menu and close button, with no minimise or maximise button.
Qt::WindowFlags frmImport1::subWindowFlags() const {
    return Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

// A negative index means a control without one: "lblHours" with -1 stays "lblHours", while
// "lblPLF" with 3 becomes "lblPLF(3)".
QLabel& frmImport1::label(const char* name, int index) const {
    const QString full = index < 0 ? QString::fromLatin1(name)
                                   : QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
    return platform::Control<QLabel>(*this, full);
}

QLineEdit& frmImport1::editor() const { return platform::Control<QLineEdit>(*this, u"txtImport1"); }

QPushButton& frmImport1::button(const char* name, int index) const {
    return platform::Control<QPushButton>(
        *this, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
}

void frmImport1::connectHandlers() {
    for (int index = 0; index <= 4; ++index) {
        platform::ConnectTrapped(&button("cmdImport", index), &QPushButton::clicked, this,
                                 [this, index] { cmdImport_Click(index); });
    }
    for (int index = 0; index <= 1; ++index) {
        platform::ConnectTrapped(&button("cmdCoolHeat", index), &QPushButton::clicked, this,
                                 [this, index] { cmdCoolHeat_Click(index); });
    }
    // Labels have no clicked signal, so presses on the cells are caught in eventFilter.
    for (int month = 0; month < import1::kMonths; ++month) {
        label("lblTotal", month).installEventFilter(this);
        label("lblPeak", month).installEventFilter(this);
    }
    editor().installEventFilter(this);
    platform::ConnectTrapped(&editor(), &QLineEdit::textChanged, this,
                             [this] { txtImport1_Change(); });
}

bool frmImport1::eventFilter(QObject* watched, QEvent* event) {
    // The box's and the cells' events run under the window's trap as its signals do.
    if (watched == &editor()) {
        // The event goes on to the box afterwards, so its own focus handling still takes place.
        if (event->type() == QEvent::FocusOut) {
            platform::RunTrapped([this] { txtImport1_LostFocus(); }, {}, this);
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            bool swallow = false;
            // A key whose handling failed does not reach the box either.
            const bool handled = platform::RunTrapped(
                [&] { swallow = txtImport1_KeyPress(key->key(), key->modifiers()); }, {}, this);
            // Keys handled here must not reach the box as well: Tab would also move the focus, and
            // Ctrl+V would also insert the clipboard text into the cell.
            if (swallow || !handled) return true;
        }
        return ChildWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        platform::RunTrapped(
            [&] {
                // The pressed cell is found by comparing addresses. Row 12, the year figures, has
                // no filter and is not searched, so it cannot be edited.
                for (int month = 0; month < import1::kMonths; ++month) {
                    if (watched == &label("lblTotal", month)) {
                        placeEditor(ImportColumn::Total, month);
                    }
                    if (watched == &label("lblPeak", month)) placeEditor(ImportColumn::Peak, month);
                }
            },
            {}, this);
    }
    return ChildWindow::eventFilter(watched, event);
}

void frmImport1::Form_Load() {
    ApplyWindowFont(this);
    setFormSize(4800, 7245);
    const QSizeF client = korvane().ScaleSize();
    // Near the right edge, and centred vertically (3622.5 is half the height of 7245) but raised
    // by 5 percent of the client height. In a client area of 20000 by 12000 the window lands at
    // 13280, 1777.5.
    setFormPosition(0.9 * client.width() - 4720,
                    client.height() / 2 - 3622.5 - 0.05 * client.height());
    setCaption(modResource::ResourceQText(1501));
    // Must precede the redraw: it makes the cooling button bold, and without that shownMode would
    // answer heating.
    ClearImportTable();
    redraw();
}

void frmImport1::Form_Activate() {
    korvane().setDocumentCommandsEnabled(false);
    // The unit commands are enabled after the document commands are switched off, so they stay
    // usable here; their ticks then follow this window's own box.
    korvane().Metric()->setEnabled(true);
    korvane().English()->setEnabled(true);
    korvane().setUnitChecks(MetricCheck()->isChecked());
}

void frmImport1::Form_Unload(bool&) {
    WindowRegistry& registry = korvane().registry();
    registry.setFrmImport1Exists(false);
    registry.setWindowCounter(static_cast<int16_t>(registry.windowCounter() - 1));
}

// The font is the sole record of the mode. Edits, pastes and the transfer all ask here, so
// changing the cooling button's weight elsewhere would send values to the other mode.
int frmImport1::shownMode() const { return button("cmdCoolHeat", 0).font().bold() ? 0 : 1; }

// Returns the mode to cooling but leaves the cell colours alone; those change in setRowColours.
void frmImport1::ClearImportTable() {
    import1::ClearImportTable(table_);
    SetBold(button("cmdCoolHeat", 0), true);
    SetBold(button("cmdCoolHeat", 1), false);
}

// Fills in what does not depend on units: captions, file details, equivalent hours and load
// factors. The monthly loads themselves are written by SetImportUnits.
void frmImport1::ShowImportTable() {
    for (const auto& [name, id] : kCaptions) {
        platform::Control<QWidget>(*this, QString::fromLatin1(name))
            .setProperty("text", modResource::ResourceQText(id));
    }
    platform::Control<QGroupBox>(*this, u"fraImport").setTitle(modResource::ResourceQText(1502));
    label("lblTitle", 0).setText(modResource::ResourceQText(1503) + QLatin1Char(':'));
    label("lblTitle", 1).setText(modResource::ResourceQText(1504) + QLatin1Char(':'));
    for (int month = 0; month < import1::kMonths; ++month) {
        // These labels are numbered from 1, so January's name goes into index 1; 13 and 14 caption
        // other rows.
        label("lblEqvHours", month + 1).setText(modResource::ResourceQText(kJanuaryText + month));
    }
    label("lblEqvHours", 13).setText(modResource::ResourceQText(1506) + QLatin1Char(':'));
    label("lblEqvHours", 14).setText(modResource::ResourceQText(5125) + QLatin1Char(':'));
    label("lblTitle", 2).setText(importFileName_);
    QString generator = QStringLiteral(" ");
    if (fileType_ == 1 || fileType_ == 2) {
        generator = modResource::ResourceQText(1530) + QLatin1Char(' ') +
                    modResource::ResourceQText(fileType_ == 1 ? 1532 : 1531);
    }
    label("lblTitle", 3).setText(generator);

    const int mode = shownMode();
    // Shown as stored. SummariseMode below renews the year total and peak but not the hours, so
    // whoever changes the table must run RecomputeMode before redrawing.
    label("lblHours", -1).setText(Shown(table_.eqvHours[mode], "###0"));
    SetBold(label("lblHours", -1), true);
    import1::SummariseMode(table_, mode);
    const int peakMonth = import1::PeakMonth(table_, mode);
    for (int month = 0; month < import1::kMonths; ++month) {
        QLabel& factor = label("lblPLF", month);
        // The bold is set or removed for each month, so the mark moves when an edit changes the
        // peak month.
        SetBold(factor, month == peakMonth);
        factor.setText(table_.peakLoads[month][mode] == 0
                           ? QStringLiteral("0")
                           : Shown(import1::MonthlyLoadFactor(table_, month, mode), "###0.00"));
    }
    // Both modes are passed on at each redraw, not just the shown one, so the links hold current
    // factors whichever mode is on screen.
    for (int each = 0; each <= 1; ++each) {
        korvane().links().setImport1TransferPLFm(each, import1::PeakMonthLoadFactor(table_, each));
    }
}

void frmImport1::SetImportUnits() {
    // A redraw normally puts the edit box away, since the cell under it may now show another mode
    // or unit. LostFocus holds it in place through the flag.
    if (!holdEditor_) editor().hide();
    const int mode = shownMode();
    import1::SummariseMode(table_, mode);
    const int peakMonth = import1::PeakMonth(table_, mode);
    const bool metric = korvane().MetricTicked();
    label("lblTitle", 5)
        .setText(QLatin1Char('(') + modResource::ResourceQText(metric ? 5105 : 5109) +
                 QLatin1Char(')'));
    label("lblTitle", 7)
        .setText(QLatin1Char('(') + modResource::ResourceQText(metric ? 5104 : 2822) +
                 QLatin1Char(')'));
    // One factor serves both columns: kBtu/h to kW is the same ratio as kBtu to kWh. A total of
    // 100 kBtu shows as 29.3, and a peak of 60000 Btu/h as 60.0 or, in metric, 17.6.
    const double factor = metric ? runtime::kKilowattsPerKBtuPerHour : 1;
    for (int month = 0; month < import1::kMonths; ++month) {
        SetBold(label("lblPeak", month), month == peakMonth);
        label("lblTotal", month).setText(Shown(table_.totalLoads[month][mode] * factor, "###0.0"));
        label("lblPeak", month)
            .setText(Shown(table_.peakLoads[month][mode] * factor / 1000, "###0.0"));
    }
    // Label 12 holds the year figures; it is not the table's thirteenth month slot.
    label("lblTotal", 12).setText(Shown(table_.yearTotal[mode] * factor, "###0.0"));
    label("lblPeak", 12).setText(Shown(table_.peakMax[mode] * factor / 1000, "###0.0"));
    SetBold(label("lblPeak", 12), true);
}

void frmImport1::redraw() {
    ShowImportTable();
    SetImportUnits();
}

void frmImport1::setRowColours(int mode) {
    for (int month = 0; month < import1::kMonths; ++month) {
        SetBackColour(label("lblTotal", month), kCellColour[mode]);
        SetBackColour(label("lblPeak", month), kCellColour[mode]);
        SetBackColour(label("lblPLF", month), kFactorColour[mode]);
    }
    SetBackColour(label("lblTotal", 12), kCellColour[mode]);
    SetBackColour(label("lblPeak", 12), kCellColour[mode]);
    SetBackColour(label("lblHours", -1), kCellColour[mode]);
    SetBackColour(editor(), kCellColour[mode]);
}

void frmImport1::cmdCoolHeat_Click(int index) {
    setRowColours(index);
    // Both weights are set before the redraw, which learns the mode from them.
    SetBold(button("cmdCoolHeat", index), true);
    SetBold(button("cmdCoolHeat", 1 - index), false);
    redraw();
    button("cmdCoolHeat", index).setFocus();
}

// Load factors and equivalent hours are the same in both unit systems, so the loads and their unit
// captions are all that needs rewriting.
void frmImport1::MetricCheck_Click() { SetImportUnits(); }

void frmImport1::cmdImport_Click(int index) {
    switch (index) {
        case 0:
            clearImport();
            break;
        case 3:
            PasteMonthlyTable();
            break;
        case 1:
            Unload();
            break;
        case 2:
            ReadImportFile();
            redraw();
            // After a file is read the window switches to cooling, whichever mode was shown
            // before, and this also restores the matching colours.
            cmdCoolHeat_Click(kCooling);
            break;
        case 4: {
            // The mode is noted before the other command runs, so the transfer uses the one that
            // was on screen when the button was pressed.
            const int mode = shownMode();
            korvane().mnuEqvHours_Click();
            korvane().links().TransferValuesFromImport1ToCalc(static_cast<int16_t>(mode));
            break;
        }
        default:
            break;
    }
}

void frmImport1::clearImport() {
    ClearImportTable();
    // The file name and type are reset before the redraw, which displays both.
    importFileName_.clear();
    fileType_ = 0;
    redraw();
    cmdCoolHeat_Click(kCooling);
}

void frmImport1::PasteMonthlyTable() {
    // The paste replaces the whole table: it is read first, so that a value the table cannot
    // hold raises before anything is cleared.
    import1::MonthlyImportTable pasted;
    const bool anyRows =
        import1::PasteMonthlyTable(pasted, QApplication::clipboard()->text().toStdString());
    // Clearing comes before the row check, so a clipboard text without rows leaves an empty
    // cooling table.
    clearImport();
    if (!anyRows) return;
    table_ = pasted;
    // Without the flag, emptying the box would count as typing and store 0 in the cell edited
    // last, wiping a value just pasted.
    writingEditor_ = true;
    editor().clear();
    writingEditor_ = false;
    cmdCoolHeat_Click(kCooling);  // redraws the table
}

// Fills downwards from the cell being edited, in the shown mode. With no cell chosen yet the
// column is None and nothing happens. An overflowing value raises before the table is assigned, so
// the old values stay.
void frmImport1::PasteMonthlyColumn() {
    const std::string text = QApplication::clipboard()->text().toStdString();
    if (!import1::PasteMonthlyColumn(table_, text, shownMode(), editColumn_, editMonth_)) return;
    redraw();
    writingEditor_ = true;
    editor().clear();
    writingEditor_ = false;
}

void frmImport1::placeEditor(ImportColumn column, int month) {
    QLabel& cell = label(column == ImportColumn::Total ? "lblTotal" : "lblPeak", month);
    // The target must be set before the text is: setText runs the Change step, which would
    // otherwise write this cell's value into the cell edited before.
    editColumn_ = column;
    editMonth_ = month;
    QLineEdit& edit = editor();
    SetBackColour(edit, cell.palette().color(QPalette::Window));
    edit.setGeometry(cell.geometry());
    edit.setFont(cell.font());
    // The shown, rounded value goes through the Change rule like a typed one.
    edit.setText(cell.text());
    // Called directly to bring the year figures and the peak month's bold up to date with the
    // value just stored. It keeps the box from being hidden, and the box is then shown above the
    // cell.
    txtImport1_LostFocus();
    edit.show();
    edit.raise();
    edit.setFocus(Qt::OtherFocusReason);
}

// Writes the box and the label beneath it together. The flag stops the box's new text from running
// the Change step again, which itself calls this.
void frmImport1::showZeroInCell() {
    writingEditor_ = true;
    editor().setText(QStringLiteral("0.0"));
    writingEditor_ = false;
    label(editColumn_ == ImportColumn::Total ? "lblTotal" : "lblPeak", editMonth_)
        .setText(QStringLiteral("0.0"));
}

void frmImport1::txtImport1_Change() {
    if (writingEditor_ || editColumn_ == ImportColumn::None) return;
    const int mode = shownMode();
    double& stored = editColumn_ == ImportColumn::Total ? table_.totalLoads[editMonth_][mode]
                                                        : table_.peakLoads[editMonth_][mode];
    const std::optional<double> typed = Typed(editor().text());
    // An emptied or half-typed entry such as "-" counts as 0, but the text is left alone so that
    // typing can go on. The "0.0" appears when the box is left.
    if (!typed) {
        stored = 0;
        return;
    }
    // A typed peak is in kBtu/h or kW and is stored in Btu/h: 17.6 kW becomes 17600 / 0.293, about
    // 60050 Btu/h. Totals need the metric step alone.
    double value = editColumn_ == ImportColumn::Total ? *typed : *typed * 1000;
    if (MetricCheck()->isChecked()) value /= runtime::kKilowattsPerKBtuPerHour;
    stored = value;
    label(editColumn_ == ImportColumn::Total ? "lblTotal" : "lblPeak", editMonth_)
        .setText(editor().text());
    // Written as a negated test so that a NaN is caught too, along with zero and negative values.
    if (!(stored > 0)) {
        stored = 0;
        showZeroInCell();
    }
}

void frmImport1::txtImport1_LostFocus() {
    if (editColumn_ == ImportColumn::None) return;
    const int mode = shownMode();
    const double stored = editColumn_ == ImportColumn::Total ? table_.totalLoads[editMonth_][mode]
                                                             : table_.peakLoads[editMonth_][mode];
    if (stored == 0) showZeroInCell();
    // The Change step stores just the one cell; the year total, largest peak and equivalent hours
    // are brought into line here.
    import1::RecomputeMode(table_, mode);
    // The redraw would otherwise hide the box, which placeEditor may be in the middle of moving.
    holdEditor_ = true;
    redraw();
    holdEditor_ = false;
}

// Returns true for a key that has been dealt with, which eventFilter then keeps from the box.
// Other keys return false and are typed normally.
bool frmImport1::txtImport1_KeyPress(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (editColumn_ != ImportColumn::None) {
            // Enter moves down the same column, and from December (11) back to January: (11 + 1) %
            // 12 = 0.
            placeEditor(editColumn_, (editMonth_ + 1) % import1::kMonths);
        }
        return true;
    }
    if (const int step = modLoads::TabStep(key, modifiers); step != 0) {
        if (editColumn_ != ImportColumn::None) {
            // Columns left to right: totals, peaks.
            const int column = editColumn_ == ImportColumn::Total ? 0 : 1;
            // Tab walks the cells as a grid of twelve rows and two columns, so the column is
            // turned into 0 or 1 for the step and back again afterwards.
            const modLoads::GridPlace next =
                modLoads::StepAcross({editMonth_, column}, step, import1::kMonths, 2);
            placeEditor(next.column == 0 ? ImportColumn::Total : ImportColumn::Peak, next.row);
        }
        return true;
    }
    if (key == Qt::Key_V && modifiers.testFlag(Qt::ControlModifier)) {
        // Pastes a run of months from this cell on, in place of the box's own single-line paste.
        PasteMonthlyColumn();
        return true;
    }
    return false;
}
