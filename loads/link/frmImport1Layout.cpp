// The importer's controls: file lines, mode buttons, the month table, the hours and the command
// buttons, laid out from one table.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <deque>
#include <string>
#include <vector>

#include "shell/FormLayout.h"
#include "loads/link/frmImport1.h"

namespace {

using platform::ControlKind;
using platform::ControlSpec;

// Rows start 300 apart and cells are 285 high, which leaves 15 between them; row 3, for example,
// starts at 1860 + 3 * 300 = 2760.
constexpr double kRowTop = 1860;
constexpr double kRowStep = 300;
constexpr double kCellHeight = 285;
// Neighbouring columns are 60 apart: the totals run from 1200 to 1200 + 1080 = 2280 and the peaks
// start at 2340. A wider kCellWidth needs new left edges.
constexpr double kHeadLeft = 120, kTotalLeft = 1200, kPeakLeft = 2340, kFactorLeft = 3480;
constexpr double kCellWidth = 1080;

// Indexed names must outlive the table built from them.
const char* IndexedName(std::deque<std::string>& names, const char* base, int index) {
    // A deque's push_back leaves its earlier strings in place. In a vector they would move as it
    // grows, and pointers returned before would dangle.
    names.push_back(std::string(base) + "(" + std::to_string(index) + ")");
    return names.back().c_str();
}

}  // namespace

// Collects the controls in one table, has LayOutForm build them in a single call, and only then
// finds cells and buttons by name to set what the rows do not carry.
void frmImport1::layOutControls() {
    std::deque<std::string> names;  // stable addresses while the table lives
    std::vector<ControlSpec> t;
    const auto add = [&](const char* name, ControlKind kind, double left, double top, double width,
                         double height, const char* container = nullptr, unsigned flags = 0) {
        t.push_back(platform::ControlRow(name, kind, left, top, width, height, container, flags));
    };
    add("fraImport", ControlKind::Frame, 120, 60, 4440, 780);
    add(IndexedName(names, "lblTitle", 0), ControlKind::Label, 120, 240, 1200, 255, "fraImport");
    add(IndexedName(names, "lblTitle", 1), ControlKind::Label, 120, 480, 1200, 255, "fraImport");
    add(IndexedName(names, "lblTitle", 2), ControlKind::Label, 1380, 240, 2940, 255, "fraImport");
    add(IndexedName(names, "lblTitle", 3), ControlKind::Label, 1380, 480, 2940, 255, "fraImport");
    add(IndexedName(names, "cmdCoolHeat", 0), ControlKind::Command, 120, 960, 1080, 315);
    add(IndexedName(names, "cmdCoolHeat", 1), ControlKind::Command, 1260, 960, 1080, 315);
    add(IndexedName(names, "lblTitle", 4), ControlKind::Label, kTotalLeft, 1320, kCellWidth, 255,
        nullptr, platform::kCentred);
    add(IndexedName(names, "lblTitle", 5), ControlKind::Label, kTotalLeft, 1560, kCellWidth, 255,
        nullptr, platform::kCentred);
    add(IndexedName(names, "lblTitle", 6), ControlKind::Label, kPeakLeft, 1320, kCellWidth, 255,
        nullptr, platform::kCentred);
    add(IndexedName(names, "lblTitle", 7), ControlKind::Label, kPeakLeft, 1560, kCellWidth, 255,
        nullptr, platform::kCentred);
    add(IndexedName(names, "lblTitle", 9), ControlKind::Label, kFactorLeft, 1320, kCellWidth, 255,
        nullptr, platform::kCentred);
    add(IndexedName(names, "lblTitle", 10), ControlKind::Label, kFactorLeft, 1560, kCellWidth, 255,
        nullptr, platform::kCentred);
    // The loop runs one past the last month: row kMonths is the Total/Max row, with a total and a
    // peak cell but no load factor. Its headings are lblEqvHours(row + 1), so index 0 is not
    // created here.
    for (int row = 0; row <= import1::kMonths; ++row) {
        const double top = kRowTop + row * kRowStep;
        add(IndexedName(names, "lblEqvHours", row + 1), ControlKind::Label, kHeadLeft, top, 1020,
            kCellHeight);
        add(IndexedName(names, "lblTotal", row), ControlKind::Label, kTotalLeft, top, kCellWidth,
            kCellHeight);
        add(IndexedName(names, "lblPeak", row), ControlKind::Label, kPeakLeft, top, kCellWidth,
            kCellHeight);
        if (row < import1::kMonths) {
            add(IndexedName(names, "lblPLF", row), ControlKind::Label, kFactorLeft, top, kCellWidth,
                kCellHeight);
        }
    }
    // With twelve months this is 1860 + 13 * 300 + 60 = 5820, below the Total/Max row at 5460; the
    // command buttons then start at 6300.
    const double hoursTop = kRowTop + (import1::kMonths + 1) * kRowStep + 60;
    add(IndexedName(names, "lblEqvHours", 14), ControlKind::Label, kHeadLeft, hoursTop, 2160,
        kCellHeight);
    add("lblHours", ControlKind::Label, kPeakLeft, hoursTop, kCellWidth, kCellHeight);
    add(IndexedName(names, "lblTitle", 8), ControlKind::Label, kFactorLeft, hoursTop, kCellWidth,
        kCellHeight);
    const double buttonTop = hoursTop + 480;
    // Left to right the indexes run 0, 2, 3, 4, 1; cmdImport_Click takes an index, not a position.
    add(IndexedName(names, "cmdImport", 0), ControlKind::Command, 120, buttonTop, 840, 375);
    add(IndexedName(names, "cmdImport", 2), ControlKind::Command, 1020, buttonTop, 420, 375);
    add(IndexedName(names, "cmdImport", 3), ControlKind::Command, 1500, buttonTop, 420, 375);
    add(IndexedName(names, "cmdImport", 4), ControlKind::Command, 1980, buttonTop, 1080, 375);
    add(IndexedName(names, "cmdImport", 1), ControlKind::Command, 3120, buttonTop, 1080, 375);
    // One editor serves the whole table. It starts hidden at 0, 0 and has a cell's size, so it can
    // cover the cell being edited.
    add("txtImport1", ControlKind::Text, 0, 0, kCellWidth, kCellHeight, nullptr, platform::kHidden);
    LayOutForm(*this, t);

    for (int row = 0; row <= import1::kMonths; ++row) {
        for (const char* column : {"lblTotal", "lblPeak", "lblPLF"}) {
            // Only lblPLF has P and then L at positions 3 and 4 (lblPeak has P and e). Its
            // Total/Max cell was never added, so there is nothing for label to find.
            if (row == import1::kMonths && column[3] == 'P' && column[4] == 'L') continue;
            QLabel& cell = label(column, row);
            cell.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A QLabel does not fill its own background by default; without this a background
            // colour set in its palette would not show.
            cell.setAutoFillBackground(true);
            cell.setFrameShape(QFrame::Box);
        }
    }
    label("lblHours", -1).setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label("lblHours", -1).setAutoFillBackground(true);
    editor().setAlignment(Qt::AlignRight);
    // Import and paste show pictures only.
    button("cmdImport", 2).setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    button("cmdImport", 3).setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
}
