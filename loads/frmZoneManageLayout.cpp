// The zone manager's controls: a tab strip with the heat-pump page and the loads page. The
// loads page holds the zone file buttons and link lights at the top, the zone list beside the
// zone panel (whose three pump frames share one place), the summary page lying over both, and
// the design loop conditions at the foot.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <string>

#include "shell/FormLayout.h"
#include "loads/LoadsLayout.h"
#include "loads/PanelTexts.h"
#include "loads/frmZoneManage.h"
#include "platform/Twips.h"
#include "platform/VbColor.h"

namespace {

using loads_layout::kLinkLights;
using loads_layout::LayoutTable;
using platform::ControlKind;

// The lowest byte is red and the third is blue: 0xE0, 0xE0, 0xFF read from the low end give 224,
// 224, 255.
constexpr uint32_t kCoolingColour = 0x00FFE0E0;  // RGB(224, 224, 255)
constexpr uint32_t kHeatingColour = 0x00D0D0FF;  // RGB(255, 208, 208)

constexpr auto kLabel = ControlKind::Label;
constexpr auto kText = ControlKind::Text;
constexpr auto kCommand = ControlKind::Command;
constexpr auto kFrame = ControlKind::Frame;
constexpr auto kCombo = ControlKind::Combo;
constexpr unsigned kHidden = platform::kHidden;
constexpr unsigned kCentred = platform::kCentred;

// The two pages of tabLoads, laid out as frames and moved onto the tab strip afterwards.
constexpr const char* kPumpsPage = "HPFrame(0)";
// These names serve twice, as the name of a frame's own row and as the parent of the rows inside
// it. Changing one here moves both together, but code elsewhere that looks the frame up by its
// text must follow.
constexpr const char* kLoadsPage = "LOLoadsPage";
constexpr const char* kZone = "LOZoneFrame";
constexpr const char* kDesignLoads = "LODesignLoadsFrame";
constexpr const char* kHours = "LOHoursPanel";
constexpr const char* kPumpDetailsFrame = "LOSpecificationsFrame";
constexpr const char* kSelect = "LOSelectFrame";
constexpr const char* kDetails = "LODetailsFrame";
constexpr const char* kWater = "LOInletWaterFrame";
constexpr const char* kAir = "LOInletAirFrame";
constexpr const char* kSummary = "LOSummaryPicture";

// Positions and sizes are in twips, 1440 to the inch, and are relative to the parent named in the
// row. A row with an element number is afterwards known as name(number), as in HPFrame(1).
void AddHeatPumpPage(LayoutTable& t) {
    t.add(kPumpsPage, kFrame, 0, 0, 6780, 6240);
    t.add("HPFrame", 1, kFrame, 60, 240, 6600, 3360, kPumpsPage);
    t.add("HPManufacturerCombo", kCombo, 120, 300, 3120, 315, "HPFrame(1)");
    t.add("HPSeriesCombo", kCombo, 3360, 300, 3120, 315, "HPFrame(1)");
    t.add("HPFrame", 3, kFrame, 120, 720, 6360, 2520, "HPFrame(1)");
    t.add("HPPumpList", ControlKind::List, 120, 300, 6120, 2100, "HPFrame(3)");
    t.add("HPFrame", 2, kFrame, 60, 3720, 6600, 2400, kPumpsPage);
    // The air block above the water block, each across the frame: side by side the water
    // block's title did not fit.
    for (int block = 0; block <= 1; ++block) {
        const std::string frame = modLoads::Element("HPFrame", 4 + block);
        // The second block starts at 240 + 1080 = 1320 and ends at 2340, inside the 2400 of the
        // surrounding frame. A taller block needs a taller frame.
        t.add(frame, kFrame, 120, 240 + 1080 * block, 6360, 1020, "HPFrame(2)");
        for (int mode = 0; mode <= 1; ++mode) {
            // Boxes are numbered air first, then water, with cooling before heating: water heating
            // is 2 x 1 + 1 = 3. loadInletTemperature and LoadInletRule depend on this numbering.
            const int index = 2 * block + mode;
            const double top = 270 + 360 * mode;
            const char* in = block == 0 ? "HPFrame(4)" : "HPFrame(5)";
            t.add("HPLoadInletLabel", index, kLabel, 120, top + 30, 1440, 255, in);
            t.add("HPLoadInletText", index, kText, 1620, top, 840, 285, in, kCentred);
            t.add("HPLoadInletUnitsLabel", index, kLabel, 2520, top + 30, 480, 255, in);
        }
    }
}

void AddLoadsTopRow(LayoutTable& t) {
    t.add(kLoadsPage, kFrame, 0, 0, 6780, 6240);
    // LOSaveCommand, the unsaved-changes flag, is made with the window and placed later.
    const char* buttons[] = {"LONewCommand",     "LOOpenCommand",          nullptr,
                             "LOPrintCommand",   "LOClearCommand",         "LOImportCommand",
                             "LOCopyCommand",    "LORemoveCommand",        "LORenumberCommand",
                             "LOSummaryCommand", "LOAutoSelectAllCommand", "LOUpdatePumpsCommand"};
    // New and Open are usable at once; the others once zones exist.
    for (int place = 0; place < 12; ++place) {
        // The empty third place is kept for the save button, which decorateControls puts at the
        // same position.
        if (buttons[place] != nullptr) {
            // Places are 390 apart for buttons 375 wide. The last one starts at 60 + 390 x 11 =
            // 4350 and ends at 4725, just short of the text box at 4800.
            t.add(buttons[place], kCommand, 60 + 390 * place, 60, 375, 375, kLoadsPage,
                  place < 2 ? 0u : platform::kDisabled);
        }
    }
    t.add("LOWorkingZoneText", kText, 4800, 105, 1260, 285, kLoadsPage);
    // Each lit light lies over its dark place: 0 linked, 2 and 4 loads moving, 6 not linked.
    for (int place = 0; place < kLinkLights / 2; ++place) {
        // Every place holds two pictures, the even number lit and the odd number dark. Place 3
        // lies at 6120 + 450 = 6570 and holds lights 6 and 7.
        const double left = 6120 + 150 * place;
        // The dark picture is added before the lit one, which is to lie on top of it at the same
        // spot.
        t.add("imgLinkLight", 2 * place + 1, ControlKind::Picture, left, 180, 135, 135, kLoadsPage);
        // Light 6 alone starts visible among the lit ones, so the page opens showing "not linked".
        t.add("imgLinkLight", 2 * place, ControlKind::Picture, left, 180, 135, 135, kLoadsPage,
              place == 3 ? 0u : kHidden);
    }
    t.add("LOZoneList", ControlKind::List, 60, 540, 1260, 5160, kLoadsPage);
    // This notice lies within the area of the zone panel, which starts hidden; showing the panel
    // covers the notice.
    t.add("LONoLoadsEnteredLabel", kLabel, 1440, 2400, 5220, 600, kLoadsPage, kCentred);
}

// Builds the frame of one zone: reference, design loads by period, and hours. The lower part, from
// 3300 down, is left to the three pump frames that AddPumpDetails, AddSelection and AddDetails put
// there.
void AddZonePanel(LayoutTable& t) {
    t.add(kZone, kFrame, 1380, 480, 5340, 5280, kLoadsPage, kHidden);
    t.add("LOLoadsLabel", 0, kLabel, 120, 270, 1200, 255, kZone);
    t.add("LOZoneReferenceText", kText, 1380, 240, 3840, 285, kZone);
    t.add("LOLoadsLabel", 2, kLabel, 2860, 570, 2400, 255, kZone);

    t.add(kDesignLoads, kFrame, 60, 780, 3540, 1790, kZone);
    t.add("LOTimeOfDayLabel", 0, kLabel, 60, 270, 1200, 255, kDesignLoads);
    for (int mode = 0; mode <= 1; ++mode) {
        const double left = 1320 + 1080 * mode;
        t.add("LOGainsLabel", mode, kLabel, left, 270, 1020, 255, kDesignLoads, kCentred);
        // Each column has two heading lines: elements 0 and 1 above, 2 and 3 below them.
        t.add("LOGainsLabel", mode + 2, kLabel, left, 510, 1020, 255, kDesignLoads, kCentred);
    }
    for (int period = 0; period < 4; ++period) {
        const double top = 780 + 240 * period;
        t.add("LOTimeOfDayLabel", period + 1, kLabel, 60, top + 15, 1260, 225, kDesignLoads);
        // Elements run down one column and then the next, 4 x mode + period. Period 2 lies at 780
        // + 480 = 1260 and uses elements 2 and 6.
        t.add("LOGainsText", period, kText, 1320, top, 1020, 240, kDesignLoads);
        t.add("LOGainsText", 4 + period, kText, 2400, top, 1020, 240, kDesignLoads);
    }
    t.add("LOEqvHoursCommand", 0, kCommand, 3720, 900, 1500, 375, kZone);
    t.add("LOEqvHoursCommand", 1, kCommand, 3720, 1380, 1500, 375, kZone);

    t.add(kHours, kFrame, 60, 2580, 5220, 660, kZone);
    t.add("LOLoadsLabel", 1, kLabel, 60, 60, 1320, 540, kHours);
    t.add("LOHoursText", 0, kText, 1440, 180, 900, 285, kHours);
    t.add("LOHoursText", 1, kText, 2400, 180, 900, 285, kHours);
    // This button and cmdImport(0) occupy the place of the days-per-week label, so they start
    // hidden and must not be shown together with it.
    t.add("LOHelpRunTimeButton", kCommand, 3360, 180, 300, 285, kHours, kHidden);
    t.add("cmdImport", 0, kCommand, 3720, 150, 360, 345, kHours, kHidden);
    t.add("LODaysperWeekLabel", 0, kLabel, 3360, 210, 1080, 255, kHours);
    t.add("LODaysperWeekText", kText, 4440, 180, 600, 285, kHours);
    t.add("LODaysperWeekLabel", 1, kLabel, 5040, 210, 150, 255, kHours);
}

// The pump frame seen first. It has the same rectangle as the selection and details frames, which
// start hidden; a change of its size or position has to be made in all three.
void AddPumpDetails(LayoutTable& t) {
    t.add(kPumpDetailsFrame, kFrame, 60, 3300, 5220, 1920, kZone);
    t.add("LOPumpNameLabel", 0, kLabel, 60, 270, 900, 255, kPumpDetailsFrame);
    t.add("LOPumpNameText", kText, 960, 240, 1740, 285, kPumpDetailsFrame);
    t.add("LOCustomPumpCheck", ControlKind::Check, 2760, 240, 1380, 285, kPumpDetailsFrame);
    t.add("LONumberOfUnitsLabel", 0, kLabel, 4200, 270, 240, 255, kPumpDetailsFrame);
    t.add("LONumberOfUnitsText", 0, kText, 4440, 240, 660, 285, kPumpDetailsFrame);
    t.add("LOHeatCoolLabel", 0, kLabel, 1500, 540, 1000, 225, kPumpDetailsFrame, kCentred);
    t.add("LOHeatCoolLabel", 1, kLabel, 2560, 540, 1000, 225, kPumpDetailsFrame, kCentred);
    const char* rows[] = {"LOCapacityText", "LOPowerText", "LOCOPText", "LOFlowRateText",
                          "LOPLFText"};
    // Five rows of 220 starting at 780 end at 1880, which leaves 40 of the frame's 1920. Another
    // row would not fit without closer spacing.
    for (int row = 0; row < 5; ++row) {
        const double top = 780 + 220 * row;
        t.add("LOSpecLabel", row, kLabel, 60, top + 10, 1440, 210, kPumpDetailsFrame);
        // Element 0 stands under the heading LOHeatCoolLabel(0) and element 1 under
        // LOHeatCoolLabel(1), at the same left edges and widths.
        t.add(rows[row], 0, kText, 1500, top, 1000, 220, kPumpDetailsFrame);
        t.add(rows[row], 1, kText, 2560, top, 1000, 220, kPumpDetailsFrame);
    }
    const char* commands[] = {"LOSelectCommand", "LODetailsCommand", "LOClearPumpsCommand",
                              "LOAutoSelectCommand"};
    for (int row = 0; row < 4; ++row) {
        t.add(commands[row], kCommand, 3720, 640 + 300 * row, 1380, 285, kPumpDetailsFrame);
    }
}

// The frame for choosing a pump by manufacturer, series and name. Where it shares control names
// with the pump details, such as LONumberOfUnitsText, element 1 is here and element 0 there.
void AddSelection(LayoutTable& t) {
    t.add(kSelect, kFrame, 60, 3300, 5220, 1920, kZone, kHidden);
    t.add("lblSelectLabel", 0, kLabel, 60, 300, 1500, 255, kSelect);
    t.add("LOMfgCombo", kCombo, 1560, 270, 3540, 315, kSelect);
    t.add("lblSelectLabel", 1, kLabel, 60, 660, 1500, 255, kSelect);
    t.add("LOSeriesCombo", kCombo, 1560, 630, 3540, 315, kSelect);
    t.add("LOPumpNameLabel", 1, kLabel, 60, 1020, 1500, 255, kSelect);
    t.add("LOPumpNameCombo", kCombo, 1560, 990, 2040, 315, kSelect);
    t.add("LONumberOfUnitsLabel", 1, kLabel, 3660, 990, 900, 315, kSelect);
    t.add("LONumberOfUnitsText", 1, kText, 4560, 990, 540, 285, kSelect);
    t.add("LOSelectPumpCommand", kCommand, 1560, 1440, 1500, 360, kSelect);
    t.add("LOCancelCommand", kCommand, 3180, 1440, 1200, 360, kSelect);
}

void AddDetails(LayoutTable& t) {
    t.add(kDetails, kFrame, 60, 3300, 5220, 1920, kZone, kHidden);
    // Each row pairs a caption with an even number and its value with the next odd one, using
    // elements 0 to 5; the flow labels therefore go on from 6. The last row ends at 870, above the
    // blocks at 900.
    for (int row = 0; row < 3; ++row) {
        const double top = 240 + 210 * row;
        t.add("LODetailsLabel", 2 * row, kLabel, 60, top, 1440, 210, kDetails);
        t.add("LODetailsLabel", 2 * row + 1, kLabel, 1500, top, 2160, 210, kDetails);
    }
    t.add("LODetailsLabel", 6, kLabel, 3720, 240, 1440, 210, kDetails);
    t.add("LONominalFlowText", kText, 3720, 450, 720, 240, kDetails);
    t.add("LODetailsLabel", 7, kLabel, 4500, 465, 600, 210, kDetails);
    // The water block for water-to-water pumps and the air block for water-to-air pumps share
    // one place; the zone display shows the one of the pump's type.
    const struct {
        // One entry holds all that differs between the two blocks, so a single loop can lay out
        // both with the same positions.
        const char* frame;
        int heading;    // LODetailsLabel over the temperatures; + 1 over the flows
        int first;      // LOInletLoadsTempText and LOInletLoadsFlowText element of cooling
        int flowLabel;  // LOInletLoadsLabel of the cooling flow
        int flowUnit;   // LOInletLoadsUnitsLabel of the cooling flow
    } blocks[] = {{kWater, 8, 0, 6, 4}, {kAir, 10, 2, 8, 6}};
    for (const auto& block : blocks) {
        // Both blocks start hidden and lie on the same rectangle, so at most one of them may be
        // shown at a time.
        t.add(block.frame, kFrame, 60, 900, 3600, 960, kDetails, kHidden);
        t.add("LODetailsLabel", block.heading, kLabel, 60, 220, 1740, 210, block.frame);
        t.add("LODetailsLabel", block.heading + 1, kLabel, 1860, 220, 1680, 210, block.frame);
        for (int mode = 0; mode <= 1; ++mode) {
            const double top = 450 + 240 * mode;
            // Temperature and flow boxes share this number: 0 and 1 for water, 2 and 3 for air.
            // For air heating it is 2 + 1 = 3, with flow label 8 + 1 = 9 and flow unit label 6 + 1
            // = 7.
            const int element = block.first + mode;
            t.add("LOInletLoadsLabel", element, kLabel, 60, top + 10, 720, 210, block.frame);
            t.add("LOInletLoadsTempText", element, kText, 780, top, 600, 225, block.frame);
            t.add("LOInletLoadsUnitsLabel", element, kLabel, 1400, top + 10, 420, 210, block.frame);
            t.add("LOInletLoadsLabel", block.flowLabel + mode, kLabel, 1860, top + 10, 720, 210,
                  block.frame);
            t.add("LOInletLoadsFlowText", element, kText, 2580, top, 540, 225, block.frame);
            t.add("LOInletLoadsUnitsLabel", block.flowUnit + mode, kLabel, 3140, top + 10, 420, 210,
                  block.frame);
        }
    }
    t.add("LOReturnCommand", kCommand, 3780, 1500, 1320, 330, kDetails);
}

// Lays out the page that lies over both the zone list and the zone panel: headings, one list for
// each mode, and the totals below. It starts hidden.
void AddSummaryPage(LayoutTable& t) {
    t.add(kSummary, kFrame, 60, 480, 6660, 5280, kLoadsPage, kHidden);
    // Column headings over the fixed-width rows: position, pump, units, the four periods,
    // capacity, power, COP/EER and part-load factor. The period headings never change; the
    // others are captioned from the resource texts.
    const struct {
        int label;
        double left;
        double width;
        // A null caption leaves the label to be filled from the resource texts.
        const char* caption;
    } headings[] = {{0, 60, 500, nullptr},    {14, 60, 300, nullptr},   {1, 420, 900, nullptr},
                    {2, 1620, 2400, nullptr}, {3, 1500, 540, "8-12"},   {4, 2040, 540, "12-4"},
                    {5, 2580, 540, "4-8"},    {6, 3120, 540, "8-8"},    {7, 3660, 660, nullptr},
                    {8, 3660, 660, nullptr},  {9, 4320, 540, nullptr},  {10, 4320, 540, nullptr},
                    {11, 4860, 420, nullptr}, {12, 5220, 420, nullptr}, {13, 5640, 420, nullptr}};
    for (const auto& heading : headings) {
        // The headings stand in two lines, at 180 and 420. Elements 7 and 8 share the left edge
        // 3660, so 7 goes on the upper line and 8 below it; a new element falls to the lower line
        // unless it is named here.
        const double top = heading.label == 0 || heading.label == 1 || heading.label == 2 ||
                                   heading.label == 7 || heading.label == 9 || heading.label == 11
                               ? 180
                               : 420;
        t.add("LOSummaryLabel", heading.label, kLabel, heading.left, top, heading.width, 225,
              kSummary, 0, 0, heading.caption);
    }
    t.add("LOZoneSummaryList", 0, ControlKind::List, 60, 660, 6540, 1500, kSummary);
    t.add("LOZoneSummaryList", 1, ControlKind::List, 60, 2220, 6540, 1500, kSummary);
    t.add("LOTopLabel", 0, kLabel, 3060, 3780, 1320, 225, kSummary, kCentred);
    t.add("LOTopLabel", 1, kLabel, 4440, 3780, 1320, 225, kSummary, kCentred);
    const char* rows[] = {"LOTotalCapacityLabel", "LOPeakLoadLabel", "LOPeakDemandLabel",
                          "LOPumpCOPLabel", "LOPeakLoadPeriodLabel"};
    for (int row = 0; row < 5; ++row) {
        const double top = 4020 + 240 * row;
        // Element 2 is the caption of the row; elements 0 and 1 are its values, lined up under
        // LOTopLabel(0) and LOTopLabel(1).
        t.add(rows[row], 2, kLabel, 60, top, 2940, 225, kSummary);
        t.add(rows[row], 0, kLabel, 3060, top, 1320, 225, kSummary, kCentred);
        t.add(rows[row], 1, kLabel, 4440, top, 1320, 225, kSummary, kCentred);
    }
    // Placed to the right of the value columns, which end at 4440 + 1320 = 5760.
    t.add("LOReturnFromSummaryCommand", kCommand, 5820, 4740, 780, 360, kSummary);
}

// Changes just the Base colour, the background of text boxes and lists, in a copy of the control's
// palette; its other colours stay as they were.
void Colour(QWidget& control, uint32_t colour) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::Base, platform::VbColor(colour));
    control.setPalette(palette);
}

}  // namespace

// Builds the whole window in a fixed order: the table is filled, LayOutForm turns its rows into
// controls, and the last two steps look those controls up by name. Neither of them can run before
// LayOutForm.
void frmZoneManage::layOutControls() {
    loads_layout::UseDesignFont(*this);
    LayoutTable table;
    AddHeatPumpPage(table);
    AddLoadsTopRow(table);
    AddZonePanel(table);
    AddPumpDetails(table);
    AddSelection(table);
    AddDetails(table);
    AddSummaryPage(table);
    // The design conditions are placed at 5820, below the zone panel, which ends at 480 + 5280 =
    // 5760.
    loads_layout::AddDesignConditions(table, 5820, kLoadsPage, 1500);
    LayOutForm(*this, table.rows());
    // The pages move onto the tab strip here, and their child controls go with them, so positions
    // inside a page remain valid.
    placeTabPages();
    decorateControls();
}

// Moves the two page frames from the form into a tab widget made here. The form owns the tab
// widget, which in turn owns the holders and, through them, the pages.
void frmZoneManage::placeTabPages() {
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabLoads"));
    // The strip is 6600 high and a page 6240, which leaves 360 for the row of tabs.
    tabs->setGeometry(platform::TwipsRect(60, 60, 6900, 6600));
    // The order sets the tab numbers: heat pumps 0, loads 1.
    for (const char* name : {kPumpsPage, kLoadsPage}) {
        auto& page = static_cast<QGroupBox&>(control(QString::fromLatin1(name)));
        // Made without a parent; addTab below hands the holder to the tab widget, which then
        // deletes it.
        auto* holder = new QWidget;
        page.setParent(holder);
        page.move(0, 0);
        // Qt hides a widget when its parent changes, so the page must be shown again.
        page.show();
        // The tabs get no text at this point.
        tabs->addTab(holder, QString());
    }
    // The loads page is a plain area, not a frame with a caption.
    static_cast<QGroupBox&>(control(QString::fromLatin1(kLoadsPage))).setFlat(true);
    // The window opens on the loads page.
    tabs->setCurrentIndex(1);
}

// Finishing touches that a table row does not express: pictures, the save button, colours, fonts
// and the rules for frames sharing a place. It runs after placeTabPages, when the pages are in
// their final parents.
void frmZoneManage::decorateControls() {
    QStyle* style = QApplication::style();
    loads_layout::SetCommandPictures(
        *this, {
                   {"LOCopyCommand", style->standardIcon(QStyle::SP_FileDialogNewFolder)},
                   {"LORemoveCommand", style->standardIcon(QStyle::SP_TrashIcon)},
                   {"LORenumberCommand", style->standardIcon(QStyle::SP_BrowserReload)},
                   {"LOSummaryCommand", style->standardIcon(QStyle::SP_FileDialogDetailedView)},
                   {"LOAutoSelectAllCommand", style->standardIcon(QStyle::SP_DialogApplyButton)},
                   {"LOUpdatePumpsCommand", style->standardIcon(QStyle::SP_ArrowUp)},
                   {"cmdImport(0)", style->standardIcon(QStyle::SP_FileDialogContentsView)},
               });
    // The unsaved-changes button was made with the window; it joins the top row.
    LOSaveCommand()->setParent(&control(QString::fromLatin1(kLoadsPage)));
    // 60 + 390 x 2 = 840 is the third place of the top row, left empty by AddLoadsTopRow. The two
    // formulas must change together.
    LOSaveCommand()->setGeometry(platform::TwipsRect(60 + 390 * 2, 60, 375, 375));
    // Needed because the change of parent has hidden the button.
    LOSaveCommand()->setVisible(true);
    loads_layout::ShowLinkLights(*this, 9);
    loads_layout::MakeListsEditable(*this, {"HPManufacturerCombo", "HPSeriesCombo", "LOMfgCombo",
                                            "LOSeriesCombo", "LOPumpNameCombo"});
    // A prompt, not an item of the list. QComboBox takes an edit text only when it is editable, so
    // MakeListsEditable has to come first.
    combo("HPManufacturerCombo").setEditText(QStringLiteral(" Manufacturer"));
    combo("HPSeriesCombo").setEditText(QStringLiteral(" Series"));
    // The list is there to be read; its entries cannot be picked.
    static_cast<QListWidget&>(control(QStringLiteral("HPPumpList")))
        .setSelectionMode(QAbstractItemView::NoSelection);
    // Cooling is mode 0 and heating mode 1, for the colours as for the element numbers.
    for (int mode = 0; mode <= 1; ++mode) {
        const uint32_t colour = mode == 0 ? kCoolingColour : kHeatingColour;
        Colour(box("LOInletTempText", mode), colour);
        Colour(box("HPLoadInletText", mode), colour);
        // The water boxes follow the two air boxes, so water cooling is 2 and water heating 3.
        Colour(box("HPLoadInletText", mode + 2), colour);
        auto& rows = static_cast<QListWidget&>(control("LOZoneSummaryList", mode));
        Colour(rows, colour);
        // The summary rows are aligned by character position under their headings, which works
        // only with a fixed-width font. The style hint asks for another such font where Courier
        // New is not installed.
        QFont fixed(QStringLiteral("Courier New"));
        fixed.setStyleHint(QFont::Monospace);
        fixed.setPointSizeF(8.25);
        rows.setFont(fixed);
        rows.setSelectionMode(QAbstractItemView::NoSelection);
    }
    // Frames that share a place cover what lies under them: the zone panel the "no loads"
    // notice, the selection and details frames the pump details, the summary all of it.
    loads_layout::CoverSharedPlaces(*this, {kZone, kSelect, kDetails, kSummary});
    // Each shared frame is paired with the button that opens it, so that the focus has a place to
    // return to when the frame closes.
    loads_layout::ReturnFocusToOpeners(*this, {{kSelect, "LOSelectCommand"},
                                               {kDetails, "LODetailsCommand"},
                                               {kSummary, "LOSummaryCommand"}});
    // Lying underneath does not take a control out of the Tab key's order in Qt; hiding the pump
    // details does, so the keyboard cannot reach boxes the user does not see.
    for (const char* cover : {kSelect, kDetails}) {
        loads_layout::HideWhileShown(control(QString::fromLatin1(cover)), {kPumpDetailsFrame});
    }
    // Hiding the zone frame also hides all it contains, including the three pump frames, whichever
    // of them is open.
    loads_layout::HideWhileShown(control(QString::fromLatin1(kSummary)), {kZone});
}
