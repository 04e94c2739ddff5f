// The monthly loads grid of the average block loads window: the twelve monthly totals and peaks
// of each mode of zone 0, typed through one floating edit box, pasted from the clipboard or
// cleared by column. Update derives the zone's block loads and hours from them; Cancel puts back
// what the zone held when the grid was opened.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/MainWindow.h"
#include "loads/GridWalk.h"
#include "loads/MonthlyLoadBuffers.h"
#include "loads/MonthlyLoads.h"
#include "loads/ZoneFieldRules.h"
#include "loads/frmAvgBlock.h"
#include "platform/TrappedConnection.h"
#include "runtime/Format.h"
#include "runtime/UnitFactors.h"
#include "runtime/Val.h"

namespace {

constexpr int kMonths = modLoads::kMonths;

// The year-total cell of a mode.
int YearTotalCell(int mode) { return 13 * mode + 12; }

std::string ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

}  // namespace

void frmAvgBlock::connectMonthlyGrid() {
    for (int mode = 0; mode <= 1; ++mode) {
        for (int month = 0; month < kMonths; ++month) {
            const int cell = 13 * mode + month;
            onClick(control("lblTotal", cell), [this, cell] { monthlyCell_Click(false, cell); });
            onClick(control("lblPeak", cell), [this, cell] { monthlyCell_Click(true, cell); });
        }
        QLineEdit& hours = box("txtHoursAtPeak", mode);
        onTyping(hours, [this, mode] { txtHoursAtPeak_Change(mode); });
        onLeave(hours, [this, mode] { txtHoursAtPeak_Leave(mode); });
    }
    for (int index = 1; index <= 7; ++index) {
        platform::ConnectTrapped(&static_cast<QPushButton&>(control("cmdImport", index)),
                                 &QPushButton::clicked, this,
                                 [this, index] { cmdImport_Click(index); });
    }
    QLineEdit& edit = box("txtImport1");
    onTyping(edit, [this] { txtImport1_Change(); });
    onLeave(edit, [this] { txtImport1_Leave(); });
    onKeyPress(edit, [this](int key, Qt::KeyboardModifiers modifiers) {
        return txtImport1_KeyPress(key, modifiers);
    });
}

void frmAvgBlock::calculateTotalsAndPeakMax() {
    const modLoads::MonthlyTotals totals =
        zoneNumber() > 0 ? modLoads::TotalsAndPeakMax(ZoneList(0)) : modLoads::MonthlyTotals{};
    ModLoadsIO::MonthlyLoadBuffers& buffers = ModLoadsIO::MonthlyBuffers();
    loadsPanel().yearTotal = totals.yearTotal;
    // The year totals follow the main window's Units menu.
    const bool menuMetric = korvane().MetricTicked();
    for (int mode = 0; mode <= 1; ++mode) {
        const auto m = static_cast<std::size_t>(mode);
        buffers.setMonthlyPeakMax(mode, totals.peakMax[m]);
        buffers.setMonthlyEqvHours(mode, totals.eqvHours[m]);
        const double shown = menuMetric ? totals.yearTotal[m] / runtime::kKBtuPerHourPerKilowatt
                                        : totals.yearTotal[m];
        static_cast<QLabel&>(control("lblTotal", YearTotalCell(mode)))
            .setText(QString::fromStdString(runtime::Format(shown, "#########0")));
    }
}

void frmAvgBlock::openMonthlyGrid() {
    // The grid first: the focus the zone panel gives up passes into the grid, not through a
    // design box whose leave step would re-rate the pumps and mark the zones unsaved.
    control(QStringLiteral("LOMonthlyLoadsFrame")).show();
    control(QStringLiteral("LOZoneFrame")).hide();
    const Zone& zone = ZoneList(0);
    for (int month = 0; month < kMonths; ++month) {
        for (int mode = 0; mode <= 1; ++mode) {
            const auto m = static_cast<std::size_t>(mode);
            savedTotalLoads_[static_cast<std::size_t>(month)][m] = zone.totalLoads(month, mode);
            savedPeakLoads_[static_cast<std::size_t>(month)][m] = zone.peakLoads(month, mode);
        }
    }
    savedHours_ = {zone.hours(0), zone.hours(1)};
    putEditBoxOn({1, false, 0});
    putEditBoxOn({0, false, 0});
    calculateTotalsAndPeakMax();
    ShowSelectedZone(0);
}

void frmAvgBlock::cmdImport_Click(int index) {
    switch (index) {
        case 1:
            updateFromMonthlyGrid();
            break;
        case 2:
            cancelMonthlyGrid();
            break;
        case 3:
            PasteMonthlyTable();
            break;
        default:
            clearMonthlyColumn(index);
            break;
    }
}

void frmAvgBlock::monthlyCell_Click(bool peak, int index) {
    putEditBoxOn({index / 13, peak, index % 13});
}

frmAvgBlock::GridCell frmAvgBlock::neighbourCell(const GridCell& cell, int step) {
    // Columns left to right: cooling totals and peaks, heating totals and peaks.
    constexpr int kColumns = 4;
    const modLoads::GridPlace next = modLoads::StepAcross(
        {cell.month, 2 * cell.mode + (cell.peak ? 1 : 0)}, step, kMonths, kColumns);
    return {next.column / 2, next.column % 2 == 1, next.row};
}

QWidget& frmAvgBlock::cellLabel(const GridCell& cell) const {
    return control(cell.peak ? "lblPeak" : "lblTotal", 13 * cell.mode + cell.month);
}

double frmAvgBlock::storedCellValue(const GridCell& cell) const {
    const Zone& zone = ZoneList(0);
    return cell.peak ? zone.peakLoads(cell.month, cell.mode)
                     : zone.totalLoads(cell.month, cell.mode);
}

void frmAvgBlock::storeCellValue(const GridCell& cell, double shown, bool typing) {
    // kWh or kBtu for totals; kW or kBtu/h for peaks, kept in Btu/h.
    double value = cell.peak ? shown * 1000 : shown;
    if (metric()) value /= runtime::kKilowattsPerKBtuPerHour;
    // Pasted or left, a month meets the rule the zone file reader applies; while the user
    // types, leaving the box applies it.
    if (!typing) runtime::ApplyFieldRule(modLoads::ZoneFieldRules::kMonthlyLoad, value);
    // A changed month is the zone file's to keep, with or without Update.
    if (value != storedCellValue(cell)) setUnsaved();
    Zone& zone = zoneAt(0);
    if (cell.peak) {
        zone.setPeakLoads(cell.month, cell.mode, value);
    } else {
        zone.setTotalLoads(cell.month, cell.mode, value);
    }
}

void frmAvgBlock::putEditBoxOn(const GridCell& cell) {
    txtImport1_Leave();
    auto& label = static_cast<QLabel&>(cellLabel(cell));
    QLineEdit& edit = box("txtImport1");
    editCell_ = cell;
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Base, label.palette().color(QPalette::Window));
    edit.setPalette(palette);
    edit.setGeometry(label.geometry());
    uncoverCell();
    label.hide();
    cellUnderEditBox_ = &label;
    // The cell's value as shown; the zone keeps every digit until the box is typed in.
    writeBox(edit, label.text());
    edit.setFont(label.font());
    edit.setAlignment(Qt::AlignRight);
    edit.show();
    edit.raise();
    edit.setFocus(Qt::OtherFocusReason);
    edit.selectAll();
}

void frmAvgBlock::uncoverCell() {
    if (cellUnderEditBox_ != nullptr) cellUnderEditBox_->show();
    cellUnderEditBox_ = nullptr;
}

void frmAvgBlock::txtImport1_Change() {
    if (!editCell_) return;
    QLineEdit& edit = box("txtImport1");
    std::optional<double> typed;
    try {
        typed = runtime::ParseNumber(edit.text().toStdString());
    } catch (const runtime::RunTimeError&) {
        // Too large for a double: as a text that is not a number.
    }
    auto& label = static_cast<QLabel&>(cellLabel(*editCell_));
    if (!typed) {
        storeCellValue(*editCell_, 0);
        label.setText(QStringLiteral("0"));
        writeBox(edit, QStringLiteral("0"));
        return;
    }
    storeCellValue(*editCell_, *typed, true);
    label.setText(edit.text());
}

void frmAvgBlock::txtImport1_Leave() {
    const auto outsideRule = [this] {
        const double stored = storedCellValue(*editCell_);
        return stored <= 0 || !modLoads::ZoneFieldRules::kMonthlyLoad.Holds(stored);
    };
    if (editCell_ && zoneNumber() > 0 && outsideRule()) {
        storeCellValue(*editCell_, 0);
        writeBox(box("txtImport1"), QStringLiteral("0"));
    }
    calculateTotalsAndPeakMax();
    if (zoneNumber() > 0) ShowSelectedZone(0);
}

bool frmAvgBlock::txtImport1_KeyPress(int key, Qt::KeyboardModifiers modifiers) {
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && editCell_) {
        GridCell next = *editCell_;
        next.month = (next.month + 1) % kMonths;
        putEditBoxOn(next);
        return false;
    }
    if (const int step = modLoads::TabStep(key, modifiers); step != 0 && editCell_) {
        putEditBoxOn(neighbourCell(*editCell_, step));
        return true;
    }
    // A column pasted into the months is taken whole; the box does not paste it again.
    if (key == Qt::Key_V && (modifiers & Qt::ControlModifier) != 0) return PasteMonthlyCell();
    return false;
}

bool frmAvgBlock::PasteMonthlyCell() {
    const std::vector<std::string> values = modLoads::ClipboardRows(ClipboardText());
    // A single value without a line break is the box's own to paste.
    if (values.empty()) return false;
    if (editCell_) {
        for (std::size_t k = 0; k < values.size(); ++k) {
            GridCell cell = *editCell_;
            cell.month += static_cast<int>(k);
            if (cell.month >= kMonths) break;
            storeCellValue(cell, runtime::Val(values[k]));
        }
    }
    calculateTotalsAndPeakMax();
    ShowSelectedZone(0);
    box("txtImport1").hide();
    return true;
}

void frmAvgBlock::PasteMonthlyTable() {
    const std::vector<std::string> rows = modLoads::ClipboardRows(ClipboardText());
    if (rows.empty()) return;
    for (std::size_t month = 0; month < rows.size(); ++month) {
        const std::array<double, 4> fields = modLoads::TableRowFields(rows[month]);
        const int m = static_cast<int>(month);
        storeCellValue({0, false, m}, fields[0]);
        storeCellValue({0, true, m}, fields[1]);
        storeCellValue({1, false, m}, fields[2]);
        storeCellValue({1, true, m}, fields[3]);
    }
    calculateTotalsAndPeakMax();
    ShowSelectedZone(0);
    box("txtImport1").hide();
}

void frmAvgBlock::clearMonthlyColumn(int button) {
    const int column = button - 4;  // cooling totals, cooling peaks, heating totals, peaks
    const GridCell head{column / 2, column % 2 == 1, 0};
    Zone& zone = zoneAt(0);
    for (int month = 0; month < kMonths; ++month) {
        GridCell cell = head;
        cell.month = month;
        storeCellValue(cell, 0);
        static_cast<QLabel&>(cellLabel(cell)).setText(QStringLiteral("0"));
    }
    if (zone.hours(head.mode) != 0) setUnsaved();
    zone.setHours(head.mode, 0);
    calculateTotalsAndPeakMax();
    // The grid is not redrawn: the bold peak marks stay.
    if (button == 4) {
        static_cast<QLabel&>(control("lblTotal", YearTotalCell(0))).setText(QStringLiteral("0"));
    } else if (button == 6) {
        static_cast<QLabel&>(control("lblTotal", YearTotalCell(1))).setText(QStringLiteral("0.0"));
    }
    box("txtImport1").hide();
}

void frmAvgBlock::updateFromMonthlyGrid() {
    control(QStringLiteral("LOZoneFrame")).show();
    control(QStringLiteral("LOMonthlyLoadsFrame")).hide();
    ModLoadsIO::MonthlyLoadBuffers& buffers = ModLoadsIO::MonthlyBuffers();
    // The hours of the last totals; the peak periods come from the zone's own months.
    const std::array<double, 2> eqvHours = {buffers.monthlyEqvHours(0), buffers.monthlyEqvHours(1)};
    const int zone = selectedZoneIndex();
    if (zone < 0 || zone >= zoneNumber()) return;
    Zone& updated = loadsPanel().zones().ZoneList[static_cast<std::size_t>(zone)];
    const modLoads::MonthlyTotals totals = modLoads::TotalsAndPeakMax(updated);
    loadsPanel().yearTotal = totals.yearTotal;
    for (int mode = 0; mode <= 1; ++mode) {
        buffers.setMonthlyPeakMax(mode, totals.peakMax[static_cast<std::size_t>(mode)]);
    }
    peakMonthPLF_ = modLoads::UpdateFromMonthlyLoads(updated, eqvHours);
    ShowSelectedZone(static_cast<int16_t>(zone));
    // The zone's block loads and hours changed: they are the zone file's to keep.
    setUnsaved();
    rateForLoadsThatCame();
}

void frmAvgBlock::cancelMonthlyGrid() {
    control(QStringLiteral("LOZoneFrame")).show();
    control(QStringLiteral("LOMonthlyLoadsFrame")).hide();
    Zone& zone = zoneAt(0);
    for (int month = 0; month < kMonths; ++month) {
        for (int mode = 0; mode <= 1; ++mode) {
            const auto m = static_cast<std::size_t>(mode);
            zone.setTotalLoads(month, mode, savedTotalLoads_[static_cast<std::size_t>(month)][m]);
            zone.setPeakLoads(month, mode, savedPeakLoads_[static_cast<std::size_t>(month)][m]);
        }
    }
    for (int mode = 0; mode <= 1; ++mode) {
        zone.setHours(mode, savedHours_[static_cast<std::size_t>(mode)]);
    }
}

void frmAvgBlock::txtHoursAtPeak_Change(int mode) {
    if (settingUnits() || zoneNumber() == 0) return;
    Zone& zone = loadsPanel().zones().ZoneList.front();
    const auto typed = runtime::ParseNumber(box("txtHoursAtPeak", mode).text().toStdString());
    if (!typed) {
        zone.setHoursAtPeak(mode, 0);
        return;
    }
    zone.setHoursAtPeak(mode, modLoads::ZoneFieldRules::kHoursAtPeak.Applied(*typed));
    // Kept in the zone file; Cancel does not put it back.
    setUnsaved();
}

void frmAvgBlock::txtHoursAtPeak_Leave(int mode) {
    if (zoneNumber() == 0) return;
    Zone& zone = loadsPanel().zones().ZoneList.front();
    if (zone.hoursAtPeak(mode) > 0) return;
    zone.setHoursAtPeak(mode, 0);
    writeBox(box("txtHoursAtPeak", mode), QStringLiteral("0.0"));
}
