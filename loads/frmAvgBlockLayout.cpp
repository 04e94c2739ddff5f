// The average block loads window's controls: the zone file buttons and link lights at the top,
// the zone panel and the monthly grid sharing one place, the three pump frames sharing another,
// and the design conditions at the foot, outside the zone panel.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include "shell/FormLayout.h"
#include "shell/ToolbarImages.h"
#include "loads/LoadsLayout.h"
#include "loads/frmAvgBlock.h"
#include "platform/Twips.h"
#include "platform/VbColor.h"

namespace {

using loads_layout::kLinkLights;
using loads_layout::LayoutTable;
using platform::ControlKind;

// Both values reach ColourCell through platform::VbColor, so they are written in Visual Basic's
// blue-green-red byte order: 0x00FFE0E0 is a pale blue and 0x00D0D0FF a pale red.
constexpr uint32_t kCoolingCellColour = 0x00FFE0E0;
constexpr uint32_t kHeatingCellColour = 0x00D0D0FF;

constexpr auto kLabel = ControlKind::Label;
constexpr auto kText = ControlKind::Text;
constexpr auto kCommand = ControlKind::Command;
constexpr auto kFrame = ControlKind::Frame;
constexpr unsigned kHidden = platform::kHidden;
constexpr unsigned kCentred = platform::kCentred;

// These names serve twice, as the name in a frame's own row and as the parent in the rows placed
// inside it, so the two cannot drift apart. Positions in a row are relative to that parent, with
// nullptr standing for the window itself.
constexpr const char* kZone = "LOZoneFrame";
constexpr const char* kDesignLoads = "LODesignLoadsFrame";
constexpr const char* kLoading = "LOLoadingFrame";
constexpr const char* kPumpFrame = "LOSpecificationsFrame";
constexpr const char* kSelect = "LOSelectFrame";
constexpr const char* kDetails = "LODetailsFrame";
constexpr const char* kWater = "LOInletWaterFrame";
constexpr const char* kAir = "LOInletAirFrame";
constexpr const char* kMonthly = "LOMonthlyLoadsFrame";
constexpr const char* kGrid = "fraImport";

void AddTopRow(LayoutTable& t) {
    // LOSaveCommand, the window's unsaved-changes flag, is made with the window and placed later.
    t.add("LONewCommand", kCommand, 60, 60, 420, 420);
    t.add("LOOpenCommand", kCommand, 500, 60, 420, 420);
    // Open ends at 920 and Print starts at 1380; the gap is kept for LOSaveCommand, which
    // decorateControls puts at 940 with a width of 420. Moving either neighbour means moving that
    // rectangle too.
    t.add("LOPrintCommand", kCommand, 1380, 60, 420, 420);
    t.add("LOClearCommand", kCommand, 1820, 60, 420, 420);
    t.add("LOImportCommand", kCommand, 2260, 60, 420, 420);
    t.add("LOWorkingZoneText", kText, 2760, 120, 2160, 300);
    // Each lit light lies over its dark place: 0 linked, 2 and 4 loads moving, 6 not linked.
    for (int place = 0; place < kLinkLights / 2; ++place) {
        // Place 3, for example, starts at 5040 + 180 * 3 = 5580 and holds elements 7 and 6.
        const double left = 5040 + 180 * place;
        // The odd, dark element goes into the table before its even, lit partner at the same
        // rectangle, in keeping with the lit one lying on top.
        t.add("imgLinkLight", 2 * place + 1, ControlKind::Picture, left, 195, 150, 150);
        // Of the lit lights only element 6 starts without kHidden, so a new window shows itself as
        // not linked.
        t.add("imgLinkLight", 2 * place, ControlKind::Picture, left, 195, 150, 150, nullptr,
              place == 3 ? 0u : kHidden);
    }
    // The list is never meant to be seen, but the window depends on it: LOOpenZoneFile counts its
    // entries, keepOneZone selects row 0 to show the zone, and LOInletLoadsTempText_Leave does
    // nothing unless that row is selected.
    t.add("LOZoneList", ControlKind::List, 0, 0, 15, 15, nullptr, kHidden);
    // The notice starts visible while the zone panel and the monthly frame both start hidden. It
    // lies inside the rectangle those two share, so it is seen only when neither of them is up.
    t.add("LONoLoadsEnteredLabel", kLabel, 360, 2400, 5160, 600, nullptr, kCentred);
}

void AddZonePanel(LayoutTable& t) {
    // This rectangle must stay equal to that of the monthly frame in AddMonthlyGrid, because the
    // grid commands swap the two by showing one and hiding the other.
    t.add(kZone, kFrame, 60, 540, 5730, 5460, nullptr, kHidden);
    t.add("LOLoadsLabel", 0, kLabel, 120, 300, 1560, 255, kZone);
    t.add("LOZoneReferenceText", kText, 1740, 270, 3840, 285, kZone);

    t.add(kDesignLoads, kFrame, 60, 600, 3660, 2040, kZone);
    t.add("LOLoadsLabel", 2, kLabel, 1440, 240, 2100, 255, kDesignLoads, kCentred);
    t.add("LOTimeOfDayLabel", 0, kLabel, 120, 480, 1260, 255, kDesignLoads);
    for (int mode = 0; mode <= 1; ++mode) {
        const double left = 1440 + 1080 * mode;
        t.add("LOGainsLabel", mode, kLabel, left, 480, 1020, 255, kDesignLoads, kCentred);
        t.add("LOGainsLabel", mode + 2, kLabel, left, 720, 1020, 255, kDesignLoads, kCentred);
    }
    // The gains boxes are numbered by column, four periods of cooling and then four of heating.
    // Period 2 gives element 2 at left 1440 and element 6 at left 2520, both at top 990 + 255 * 2
    // = 1500.
    for (int period = 0; period < 4; ++period) {
        const double top = 990 + 255 * period;
        t.add("LOTimeOfDayLabel", period + 1, kLabel, 120, top + 15, 1260, 240, kDesignLoads);
        t.add("LOGainsText", period, kText, 1440, top, 1020, 255, kDesignLoads);
        t.add("LOGainsText", 4 + period, kText, 2520, top, 1020, 255, kDesignLoads);
    }

    t.add(kLoading, kFrame, 3780, 600, 1890, 2040, kZone);
    // Only index 2 is handled by this window, where it opens the monthly grid;
    // LOEqvHoursCommand_Click hands the other two to LoadsWindowBase.
    for (int index = 0; index <= 2; ++index) {
        t.add("LOEqvHoursCommand", index, kCommand, 120, 300 + 540 * index, 1650, 420, kLoading);
    }

    t.add("LOLoadsLabel", 1, kLabel, 120, 2680, 1320, 600, kZone);
    t.add("LOHoursText", 0, kText, 1500, 2790, 1020, 285, kZone);
    t.add("LOHoursText", 1, kText, 2580, 2790, 1020, 285, kZone);
    t.add("LODaysperWeekLabel", 0, kLabel, 3780, 2820, 1080, 255, kZone);
    t.add("LODaysperWeekText", kText, 4920, 2790, 660, 285, kZone);
}

void AddPumpFrame(LayoutTable& t) {
    // The selection and details frames use this same rectangle but start hidden, so the pump
    // values are what the zone panel shows first.
    t.add(kPumpFrame, kFrame, 60, 3300, 5610, 2100, kZone);
    t.add("LOPumpNameLabel", 0, kLabel, 120, 300, 1020, 255, kPumpFrame);
    t.add("LOPumpNameText", kText, 1200, 270, 2400, 285, kPumpFrame);
    t.add("LOCustomPumpCheck", ControlKind::Check, 3720, 270, 1800, 285, kPumpFrame);
    // Hidden, yet not removable: ShowSelectedZone looks up LONumberOfUnitsText 0 and 1 by name and
    // writes the pump's unit count into both. Element 1 is in the selection frame.
    t.add("LONumberOfUnitsLabel", 0, kLabel, 0, 0, 15, 15, kPumpFrame, kHidden);
    t.add("LONumberOfUnitsText", 0, kText, 0, 0, 15, 15, kPumpFrame, kHidden);
    t.add("LOHeatCoolLabel", 0, kLabel, 2040, 600, 1020, 255, kPumpFrame, kCentred);
    t.add("LOHeatCoolLabel", 1, kLabel, 3120, 600, 1020, 255, kPumpFrame, kCentred);
    const char* rows[] = {"LOCapacityText", "LOPowerText", "LOCOPText", "LOFlowRateText",
                          "LOPLFText"};
    // The row number is also the LOSpecLabel element, so reordering the names above would put
    // boxes beside the wrong captions. The last row starts at 840 + 245 * 4 = 1820 and ends at
    // 2060, which leaves no room for a sixth in a frame 2100 high.
    for (int row = 0; row < 5; ++row) {
        const double top = 840 + 245 * row;
        t.add("LOSpecLabel", row, kLabel, 120, top + 15, 1860, 240, kPumpFrame);
        // The element is the mode that connectPanelInputs passes to the change and leave steps: 0
        // for cooling, 1 for heating.
        t.add(rows[row], 0, kText, 2040, top, 1020, 240, kPumpFrame);
        t.add(rows[row], 1, kText, 3120, top, 1020, 240, kPumpFrame);
    }
    t.add("LOSelectCommand", kCommand, 4260, 840, 1200, 360, kPumpFrame);
    t.add("LODetailsCommand", kCommand, 4260, 1260, 1200, 360, kPumpFrame);
    t.add("LOClearPumpsCommand", kCommand, 4260, 1680, 1200, 360, kPumpFrame);
}

void AddSelection(LayoutTable& t) {
    t.add(kSelect, kFrame, 60, 3300, 5610, 2100, kZone, kHidden);
    // The 0 is the flags argument, written out only so that the argument after it can be given.
    t.add("lblSelectLabel", 0, kLabel, 120, 330, 1800, 255, kSelect, 0, 2865);
    t.add("LOMfgCombo", ControlKind::Combo, 1980, 300, 3480, 315, kSelect);
    t.add("lblSelectLabel", 1, kLabel, 120, 750, 1800, 255, kSelect, 0, 2866);
    t.add("LOSeriesCombo", ControlKind::Combo, 1980, 720, 3480, 315, kSelect);
    t.add("LOPumpNameLabel", 1, kLabel, 120, 1170, 1800, 255, kSelect);
    t.add("LOPumpNameCombo", ControlKind::Combo, 1980, 1140, 3480, 315, kSelect);
    t.add("LONumberOfUnitsLabel", 1, kLabel, 0, 0, 15, 15, kSelect, kHidden);
    t.add("LONumberOfUnitsText", 1, kText, 0, 0, 15, 15, kSelect, kHidden);
    t.add("LOSelectPumpCommand", kCommand, 1980, 1580, 1500, 380, kSelect);
    t.add("LOCancelCommand", kCommand, 3600, 1580, 1200, 380, kSelect);
}

void AddDetails(LayoutTable& t) {
    t.add(kDetails, kFrame, 60, 3300, 5610, 2100, kZone, kHidden);
    // Even LODetailsLabel elements form the left column and odd ones the wide right column, which
    // uses up 0 to 5; the two blocks below therefore take 8 and 10 for their captions.
    for (int row = 0; row < 3; ++row) {
        const double top = 300 + 255 * row;
        t.add("LODetailsLabel", 2 * row, kLabel, 120, top, 1800, 255, kDetails);
        t.add("LODetailsLabel", 2 * row + 1, kLabel, 1980, top, 3480, 255, kDetails);
    }
    // The water block for water-to-water pumps and the air block for water-to-air pumps share
    // one place; the zone display shows the one of the pump's type.
    const struct {
        const char* frame;
        int caption;  // LODetailsLabel element
        int first;    // LOInletLoadsTempText element of cooling
    } blocks[] = {{kWater, 8, 0}, {kAir, 10, 2}};
    for (const auto& block : blocks) {
        t.add(block.frame, kFrame, 120, 1060, 3960, 1000, kDetails, kHidden);
        t.add("LODetailsLabel", block.caption, kLabel, 120, 220, 3720, 255, block.frame);
        for (int mode = 0; mode <= 1; ++mode) {
            const double top = 480 + 260 * mode;
            // Water gets elements 0 and 1, air 2 and 3. LOInletLoadsTempText_Change turns the
            // element back into a mode by taking 2 off the air ones, so air heating is 2 + 1 = 3
            // here and 3 - 2 = mode 1 there.
            const int element = block.first + mode;
            t.add("LOInletLoadsLabel", element, kLabel, 120, top + 15, 1500, 240, block.frame);
            t.add("LOInletLoadsTempText", element, kText, 1680, top, 900, 255, block.frame);
            t.add("LOInletLoadsUnitsLabel", element, kLabel, 2640, top + 15, 600, 240, block.frame);
        }
    }
    t.add("LOReturnCommand", kCommand, 4260, 1620, 1200, 380, kDetails);
}

void AddMonthlyGrid(LayoutTable& t) {
    t.add(kMonthly, kFrame, 60, 540, 5730, 5460, nullptr, kHidden);
    t.add(kGrid, kFrame, 60, 120, 5610, 5300, kMonthly);
    // Columns: cooling totals and peaks, heating totals and peaks.
    const double columns[] = {1260, 2340, 3420, 4500};
    // The title elements do not run with the columns: the cooling columns use 4 to 7 and the
    // heating columns 0 to 3. Column 2, heating totals, has its title in element 0 and its unit
    // head in element 1.
    const int titles[] = {4, 6, 0, 2};  // lblTitle of each column head; its unit head is + 1
    t.add("lblEqvHours", 0, kLabel, 1260, 240, 2100, 255, kGrid, kCentred);
    t.add("lblEqvHours", 14, kLabel, 3420, 240, 1740, 255, kGrid, kCentred);
    t.add("cmdImport", 3, kCommand, 5160, 180, 360, 360, kGrid);
    for (int column = 0; column < 4; ++column) {
        const double left = columns[column];
        t.add("lblTitle", titles[column], kLabel, left, 540, 720, 255, kGrid, kCentred);
        // clearMonthlyColumn recovers the column as the button index less 4, so the buttons must
        // keep this order. Index 7 gives column 3, whose halves 3 / 2 = 1 and 3 % 2 = 1 mean
        // heating peaks.
        t.add("cmdImport", 4 + column, kCommand, left + 720, 525, 300, 270, kGrid);
        t.add("lblTitle", titles[column] + 1, kLabel, left, 825, 1020, 255, kGrid, kCentred);
    }
    // Row 12 is the year total. It is set at 4170 instead of the 4110 the month spacing would
    // give, which leaves a small gap above it.
    for (int month = 0; month <= 12; ++month) {
        const double top = month < 12 ? 1110 + 250 * month : 4170;
        t.add("lblEqvHours", month + 1, kLabel, 120, top, 1080, 255, kGrid);
        for (int mode = 0; mode <= 1; ++mode) {
            // Each mode owns 13 cells, twelve months and a total, so the totals are cells 12 and
            // 25. Heating in month 2 is 13 + 2 = 15, and monthlyCell_Click gets back 15 / 13 = 1
            // and 15 % 13 = 2.
            const int cell = 13 * mode + month;
            t.add("lblTotal", cell, kLabel, columns[2 * mode], top, 1020, 255, kGrid);
            // The Total row's peak places hold the hours at peak; their labels stay hidden.
            t.add("lblPeak", cell, kLabel, columns[2 * mode + 1], top, 1020, 255, kGrid,
                  month == 12 ? kHidden : 0u);
        }
    }
    for (int mode = 0; mode <= 1; ++mode) {
        const double left = columns[2 * mode + 1];
        t.add("txtHoursAtPeak", mode, kText, left, 4170, 1020, 285, kGrid);
        t.add("lblTitle", 8 + mode, kLabel, left, 4470, 1020, 420, kGrid, kCentred);
    }
    t.add("cmdImport", 1, kCommand, 1260, 4900, 1200, 360, kGrid);
    t.add("cmdImport", 2, kCommand, 2580, 4900, 1200, 360, kGrid);
    // The floating edit box must be a child of the same frame as the cell labels, since
    // putEditBoxOn copies a label's geometry straight onto it and geometry is relative to the
    // parent. The position and size given here last only until then.
    t.add("txtImport1", kText, 0, 0, 1020, 255, kGrid, kHidden);
}

void ColourCell(QLabel& cell, uint32_t colour) {
    cell.setFrameShape(QFrame::Box);
    cell.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cell.setWordWrap(false);
    // A plain label does not paint its palette's Window colour unless told to fill its background.
    // putEditBoxOn reads that same palette entry to give the edit box the colour of the cell it
    // covers.
    cell.setAutoFillBackground(true);
    QPalette palette = cell.palette();
    palette.setColor(QPalette::Window, platform::VbColor(colour));
    cell.setPalette(palette);
}

}  // namespace

// The Add functions only collect rows; LayOutForm then turns the whole table into controls.
// decorateControls has to come last because it finds those controls by name.
void frmAvgBlock::layOutControls() {
    loads_layout::UseDesignFont(*this);
    LayoutTable table;
    AddTopRow(table);
    AddZonePanel(table);
    AddPumpFrame(table);
    AddSelection(table);
    AddDetails(table);
    AddMonthlyGrid(table);
    loads_layout::AddDesignConditions(table, 6060, nullptr, 1080);
    LayOutForm(*this, table.rows());
    decorateControls();
}

void frmAvgBlock::decorateControls() {
    loads_layout::SetCommandPictures(
        *this, {{"cmdImport(3)",
                 QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView)}});
    // The window's unsaved-changes button was made with the window; it joins the top row.
    LOSaveCommand()->setGeometry(platform::TwipsRect(940, 60, 420, 420));
    LOSaveCommand()->setVisible(true);
    loads_layout::ShowLinkLights(*this, 10);
    for (int index = 4; index <= 7; ++index) {
        static_cast<QPushButton&>(control("cmdImport", index)).setText(QStringLiteral("0"));
    }
    // Cells 0 to 12 are cooling and 13 to 25 heating, so each year total takes its mode's colour.
    // The static_casts rely on these names having been laid out as labels.
    for (int cell = 0; cell <= 25; ++cell) {
        const uint32_t colour = cell < 13 ? kCoolingCellColour : kHeatingCellColour;
        ColourCell(static_cast<QLabel&>(control("lblTotal", cell)), colour);
        ColourCell(static_cast<QLabel&>(control("lblPeak", cell)), colour);
    }
    loads_layout::MakeListsEditable(*this, {"LOMfgCombo", "LOSeriesCombo", "LOPumpNameCombo"});
    static_cast<QListWidget&>(control(QStringLiteral("LOZoneList")))
        .setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Frames that share a place cover what lies under them: the zone panel and the grid the
    // "no loads" notice, the selection and details frames the pump details.
    loads_layout::CoverSharedPlaces(
        *this, {"LOZoneFrame", "LOMonthlyLoadsFrame", "LOSelectFrame", "LODetailsFrame"});
    loads_layout::ReturnFocusToOpeners(*this, {{"LOSelectFrame", "LOSelectCommand"},
                                               {"LODetailsFrame", "LODetailsCommand"},
                                               {"LOMonthlyLoadsFrame", "LOEqvHoursCommand(2)"}});
    // The monthly frame is left out because openMonthlyGrid, Update and Cancel show and hide the
    // zone frame themselves.
    for (const char* cover : {"LOSelectFrame", "LODetailsFrame"}) {
        loads_layout::HideWhileShown(control(QString::fromLatin1(cover)),
                                     {"LOSpecificationsFrame"});
    }
    QLineEdit& editBox = box("txtImport1");
    editBox.raise();
    // putEditBoxOn hides the label beneath the box, and the paste and clear steps simply hide the
    // box without restoring it. This hook brings the label back for them. uncoverCell clears its
    // pointer, so a second call does no harm.
    loads_layout::WatchVisibility(editBox, [] {}, [this] { uncoverCell(); });
}
