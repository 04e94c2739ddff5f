// The finance window's layout: the button bar, the six-tab control with the Results and
// Geothermal pages, and the looks and connections shared by every page.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <array>

#include "shell/ToolbarImages.h"
#include "shell/modResource.h"
#include "finance/frmFinance.h"
#include "finance/frmFinanceRows.h"
#include "platform/TextWhenLeft.h"
#include "platform/Twips.h"
#include "platform/VbColor.h"

using namespace finance_layout;

namespace {

constexpr uint32_t kBandColour = 0x508050;  // the green behind the tabs and the titles
constexpr uint32_t kWhite = 0xFFFFFF;

// A square button without a caption; LayOut adds its picture by name. The first three buttons
// stand 360 twips apart but are 375 wide, so neighbours overlap by 15 twips, one pixel at 96 dpi,
// and share an edge.
constexpr ControlSpec PictureButton(const char* name, double left) {
    return {.name = name,
            .kind = ControlKind::Command,
            .left = left,
            .top = 60,
            .width = 375,
            .height = 375};
}

const ControlSpec kButtonBar[] = {
    PictureButton("FIOpenCommand", 120),
    PictureButton("FISaveCommand", 480),
    PictureButton("FIPrintCommand", 840),
    PictureButton("btnFinanceImport", 1320),
    Field("txtWorkingFinanceFile", 1800, 120, 5220, 285),
};

// Results tab: captions at the left, the geothermal and the alternate column of values.
constexpr double kResultsCaption = 480;
// With a width of 1920 this column ends at 4740, which leaves 120 twips before the alternate
// column at 4860.
constexpr double kGeoColumn = 2820;
constexpr double kAltColumn = 4860;
constexpr double kResultsWidth = 1920;

// A row caption runs from 480 to 2760 and so stops 60 twips short of the geothermal values. Rows
// within a block are 270 twips apart.
constexpr ControlSpec ResultsRow(const char* name, double top, ControlFont font = kPlain) {
    return Caption(name, kResultsCaption, top, 2280, 255, font);
}
// Values are bold and green unless a colour is given; the two total rows pass a darker green.
constexpr ControlSpec GeoValue(const char* name, double top, uint32_t colour = 0x308030) {
    return Caption(name, kGeoColumn, top, kResultsWidth, 255, kBold, 0, colour);
}
// The alternate system's counterpart of GeoValue: the same rows in the next column, in grey, with
// black for the totals.
constexpr ControlSpec AltValue(const char* name, double top, uint32_t colour = 0x606060) {
    return Caption(name, kAltColumn, top, kResultsWidth, 255, kBold, 0, colour);
}

// The index of a label is not its row. Captions 16 and 17 and values 12 and 13 stand third in
// their blocks, at 2640 and 4680, between lower numbers. Code that fills the labels by index must
// follow this table: caption 16 belongs to value 12, caption 5 to value 2. Colours are written
// blue, green, red, so 0x6060CC is a red and 0xA85050 a blue.
const ControlSpec kResultsPage[] = {
    Title("lblFinanceTitle(3)", 120, 120, 6735),
    {.name = "CACalculateCommand(0)",
     .kind = ControlKind::Command,
     .left = 240,
     .top = 480,
     .width = 1335,
     .height = 375},
    Head("lblFinancialComparison(1)", kGeoColumn, 600, kResultsWidth, 0x308030),
    Head("lblFinancialComparison(0)", kAltColumn, 600, kResultsWidth, 0x606060),
    Caption("lblAltSystemName(0)", kAltColumn, 870, kResultsWidth, 240, kSummary,
            platform::kCentred, 0xA85050),
    Caption("lblAltSystemName(1)", kAltColumn, 1110, kResultsWidth, 240, kSummary,
            platform::kCentred, 0x6060CC),
    Caption("lblCurrentSystem(1)", 5520, 1380, 420, 285, kPlain, platform::kCentred),
    Selector("updCurrentSystem(1)", 5940, 1380),
    Caption("lblFinancialComparison(2)", 240, 1800, 4000, 255, kItalicHead),
    ResultsRow("lblFinancialComparison(3)", 2100),
    ResultsRow("lblFinancialComparison(4)", 2370),
    ResultsRow("lblFinancialComparison(16)", 2640),
    ResultsRow("lblFinancialComparison(5)", 2910),
    ResultsRow("lblFinancialComparison(6)", 3180),
    ResultsRow("lblFinancialComparison(7)", 3450, kBold),
    Caption("lblFinancialComparison(8)", 240, 3840, 4400, 255, kItalicHead),
    ResultsRow("lblFinancialComparison(9)", 4140),
    ResultsRow("lblFinancialComparison(10)", 4410),
    ResultsRow("lblFinancialComparison(17)", 4680),
    ResultsRow("lblFinancialComparison(11)", 4950),
    ResultsRow("lblFinancialComparison(12)", 5220),
    ResultsRow("lblFinancialComparison(13)", 5490),
    ResultsRow("lblFinancialComparison(14)", 5760),
    ResultsRow("lblFinancialComparison(15)", 6030, kBold),
    GeoValue("lblGeothermalCosts(0)", 2100),
    GeoValue("lblGeothermalCosts(1)", 2370),
    GeoValue("lblGeothermalCosts(12)", 2640),
    GeoValue("lblGeothermalCosts(2)", 2910),
    GeoValue("lblGeothermalCosts(3)", 3180),
    GeoValue("lblGeothermalCosts(4)", 3450, 0x004000),
    GeoValue("lblGeothermalCosts(5)", 4140),
    GeoValue("lblGeothermalCosts(6)", 4410),
    GeoValue("lblGeothermalCosts(13)", 4680),
    GeoValue("lblGeothermalCosts(7)", 4950),
    GeoValue("lblGeothermalCosts(8)", 5220),
    GeoValue("lblGeothermalCosts(9)", 5490),
    GeoValue("lblGeothermalCosts(10)", 5760),
    GeoValue("lblGeothermalCosts(11)", 6030, 0x004000),
    AltValue("lblAlternateCosts(0)", 2100),
    AltValue("lblAlternateCosts(1)", 2370),
    AltValue("lblAlternateCosts(12)", 2640),
    AltValue("lblAlternateCosts(2)", 2910),
    AltValue("lblAlternateCosts(3)", 3180),
    AltValue("lblAlternateCosts(4)", 3450, kBlack),
    AltValue("lblAlternateCosts(5)", 4140),
    AltValue("lblAlternateCosts(6)", 4410),
    AltValue("lblAlternateCosts(13)", 4680),
    AltValue("lblAlternateCosts(7)", 4950),
    AltValue("lblAlternateCosts(8)", 5220),
    AltValue("lblAlternateCosts(9)", 5490),
    AltValue("lblAlternateCosts(10)", 5760),
    AltValue("lblAlternateCosts(11)", 6030, kBlack),
};

// In the summary rows 0 is cooling, 1 heating and 2 the third column, with the row's caption at 3.
// The fuel row differs: its caption is 2, and numbers 2 and 3 of its unit labels hold the fuel
// names. These two start hidden until cbxHybridFuelType_Click finds a fuel other than electricity.
// The options begin with Import grey and Manual black, which matches the choice DressControls
// checks.
const ControlSpec kGeothermalTop[] = {
    Title("lblFinanceTitle(2)", 120, 120, 6735),
    Field("txtYears", 240, 420, 735),
    Caption("lblYearsUnit", 240, 750, 735, 210, kPlain, platform::kCentred),
    {.name = "optImport(0)",
     .kind = ControlKind::Option,
     .left = 1140,
     .top = 420,
     .width = 1080,
     .height = 270,
     .foreColor = 0x808080},
    {.name = "optImport(1)",
     .kind = ControlKind::Option,
     .left = 1140,
     .top = 690,
     .width = 1080,
     .height = 270,
     .foreColor = kBlack},
    Head("lblGeothermalTop(4)", kSummaryColumn[0], 720, 1500, kCoolingColour),
    Head("lblGeothermalTop(5)", kSummaryColumn[1], 720, 1500, kHeatingColour),
    Head("lblGeothermalTop(6)", kSummaryColumn[2], 720, 1500, kBlack),
    Caption("lblTotalGeothermalPower(3)", 240, 1020, 2040, 240, {nullptr, 8.25, false, true}),
    SummaryValue("lblTotalGeothermalPower(0)", 0, 1020),
    SummaryValue("lblTotalGeothermalPower(1)", 1, 1020),
    SummaryValue("lblTotalGeothermalPower(2)", 2, 1020),
    SummaryUnit("lblTotalGeothermalPowerUnits(0)", 0, 1020),
    SummaryUnit("lblTotalGeothermalPowerUnits(1)", 1, 1020),
    SummaryUnit("lblTotalGeothermalPowerUnits(2)", 2, 1020),
    Caption("lblTotalExtraPower(3)", 240, 1260, 2040, 240, {nullptr, 8.25, false, true}),
    SummaryValue("lblTotalExtraPower(0)", 0, 1260),
    SummaryValue("lblTotalExtraPower(1)", 1, 1260),
    SummaryValue("lblTotalExtraPower(2)", 2, 1260),
    SummaryUnit("lblTotalExtraPowerUnits(0)", 0, 1260),
    SummaryUnit("lblTotalExtraPowerUnits(1)", 1, 1260),
    SummaryUnit("lblTotalExtraPowerUnits(2)", 2, 1260),
    Caption("lblSeasonalTotalAnnualPower(3)", 240, 1500, 2040, 240, kSummary),
    SummaryValue("lblSeasonalTotalAnnualPower(0)", 0, 1500, kSummary, kCoolingColour),
    SummaryValue("lblSeasonalTotalAnnualPower(1)", 1, 1500, kSummary, 0x303099),
    SummaryValue("lblSeasonalTotalAnnualPower(2)", 2, 1500, {nullptr, 8.25, true}, kBlack),
    SummaryUnit("lblTotalSeasonalAnnualPowerUnits(0)", 0, 1500),
    SummaryUnit("lblTotalSeasonalAnnualPowerUnits(1)", 1, 1500),
    SummaryUnit("lblTotalSeasonalAnnualPowerUnits(2)", 2, 1500),
    Caption("lblHybridRequiredWater(3)", 240, 1740, 2040, 240, kSummary),
    SummaryValue("lblHybridRequiredWater(0)", 0, 1740),
    SummaryValue("lblHybridRequiredWater(1)", 1, 1740),
    SummaryValue("lblHybridRequiredWater(2)", 2, 1740),
    SummaryUnit("lblHybridRequiredWaterUnits(0)", 0, 1740),
    SummaryUnit("lblHybridRequiredWaterUnits(1)", 1, 1740),
    SummaryUnit("lblHybridRequiredWaterUnits(2)", 2, 1740),
    Caption("lblHybridOtherFuel(2)", 240, 1980, 1020, 240, kSummary),
    Caption("lblHybridOtherFuelUnits(2)", 1260, 1980, 1020, 240, kSummary, platform::kHidden),
    SummaryValue("lblHybridOtherFuel(0)", 0, 1980),
    SummaryUnit("lblHybridOtherFuelUnits(0)", 0, 1980),
    SummaryValue("lblHybridOtherFuel(1)", 1, 1980),
    SummaryUnit("lblHybridOtherFuelUnits(1)", 1, 1980),
    Caption("lblHybridOtherFuelUnits(3)", kSummaryColumn[2], 1980, 1500, 240, kSummary,
            platform::kHidden),
};

// The two pages of sstGeothermal, one row of controls every 390 twips.
constexpr double Row(int row) { return 480 + 390.0 * row; }

// Eight rows, from Row(0) at 480 to Row(7) at 480 + 7 * 390 = 3210 twips. The heating area box is
// hidden but still created, because ShowGeothermalValues writes an area for both modes and looks
// each box up by name. Two unit labels take further numbers for another purpose:
// lblAnnualRunningHoursUnits 2 and 3 serve the capacity row, lblHeatPumpEfficiencyUnits 2 the area
// row.
const ControlSpec kPrimaryGeothermalPage[] = {
    Head("lblGeothermalTop(0)", kDetailColumn[0], 120, 1620, kCoolingColour),
    Head("lblGeothermalTop(1)", kDetailColumn[1], 120, 1620, kHeatingColour),
    DetailCaption("lblGeothermal(0)", Row(0)),
    DetailBox("txtGeoEqvFullLoadHours(0)", 0, Row(0)),
    DetailUnit("lblAnnualRunningHoursUnits(0)", 0, Row(0)),
    DetailBox("txtGeoEqvFullLoadHours(1)", 1, Row(0)),
    DetailUnit("lblAnnualRunningHoursUnits(1)", 1, Row(0)),
    DetailCaption("lblGeothermal(3)", Row(1)),
    DetailBox("txtGeoInstalledCapacity(0)", 0, Row(1)),
    DetailUnit("lblAnnualRunningHoursUnits(2)", 0, Row(1)),
    DetailBox("txtGeoInstalledCapacity(1)", 1, Row(1)),
    DetailUnit("lblAnnualRunningHoursUnits(3)", 1, Row(1)),
    DetailCaption("lblGeothermal(1)", Row(2)),
    DetailBox("txtGeoSeasonalEfficiency(0)", 0, Row(2)),
    DetailUnit("lblHeatPumpEfficiencyUnits(0)", 0, Row(2)),
    DetailBox("txtGeoSeasonalEfficiency(1)", 1, Row(2)),
    DetailUnit("lblHeatPumpEfficiencyUnits(1)", 1, Row(2)),
    DetailCaption("lblRequiredInputPower", Row(3)),
    DetailValue("lblGeoCirculationPumpInputPower(0)", 0, Row(3)),
    DetailUnit("lblRequiredInputPowerUnits(0)", 0, Row(3)),
    DetailValue("lblGeoCirculationPumpInputPower(1)", 1, Row(3)),
    DetailUnit("lblRequiredInputPowerUnits(1)", 1, Row(3)),
    DetailCaption("lblCirculationPumpPower", Row(4), 420),
    DetailBox("txtGeoCirculationPumpPower(0)", 0, Row(4)),
    DetailUnit("lblCirculationPumpPowerUnits(0)", 0, Row(4)),
    DetailBox("txtGeoCirculationPumpPower(1)", 1, Row(4)),
    DetailUnit("lblCirculationPumpPowerUnits(1)", 1, Row(4)),
    DetailCaption("lblCirculationPumpEfficiency", Row(5), 420),
    DetailBox("txtGeoCirculationPumpMotorEfficiency(0)", 0, Row(5)),
    DetailUnit("lblCirculationPumpEfficiencyUnits(0)", 0, Row(5)),
    DetailBox("txtGeoCirculationPumpMotorEfficiency(1)", 1, Row(5)),
    DetailUnit("lblCirculationPumpEfficiencyUnits(1)", 1, Row(5)),
    DetailCaption("lblGeothermal(4)", Row(6)),
    DetailBox("txtGeoAdditionalPower(0)", 0, Row(6)),
    DetailUnit("lblGeoAdditionalPowerUnits(0)", 0, Row(6)),
    DetailBox("txtGeoAdditionalPower(1)", 1, Row(6)),
    DetailUnit("lblGeoAdditionalPowerUnits(1)", 1, Row(6)),
    // One area for the whole system, between the two columns.
    DetailCaption("lblGeothermal(2)", Row(7)),
    Field("txtGeoInstallationArea(0)", 3720, Row(7)),
    Caption("lblHeatPumpEfficiencyUnits(2)", 4650, Row(7) + 30, 690),
    Field("txtGeoInstallationArea(1)", kDetailColumn[1], Row(7), 900, 315, platform::kHidden),
};

// The unit labels named lblHybridEfficiencyUnits serve four rows, two numbers to a row, from
// capacity at Row(3) to area at Row(6). SetGeothermalCaptions and ShowGeothermalValues reach them
// by these numbers, so moving a row means changing the numbers there as well.
const ControlSpec kHybridPage[] = {
    Head("lblGeothermalTop(2)", kDetailColumn[0], 120, 1620, kCoolingColour),
    Head("lblGeothermalTop(3)", kDetailColumn[1], 120, 1620, kHeatingColour),
    DetailCaption("lblAnnualRunningTime", Row(0)),
    DetailBox("txtHybridEqvFullLoadHours(0)", 0, Row(0)),
    DetailUnit("lblAnnualRunningTimeUnits(0)", 0, Row(0)),
    DetailBox("txtHybridEqvFullLoadHours(1)", 1, Row(0)),
    DetailUnit("lblAnnualRunningTimeUnits(1)", 1, Row(0)),
    DetailCaption("lblHybridType", Row(1)),
    DetailChoice("cbxHybridEquipmentType(0)", 0, Row(1)),
    DetailChoice("cbxHybridEquipmentType(1)", 1, Row(1)),
    DetailCaption("lblFuelType(1)", Row(2)),
    DetailChoice("cbxHybridFuelType(0)", 0, Row(2)),
    DetailChoice("cbxHybridFuelType(1)", 1, Row(2)),
    DetailCaption("lblHybridDetails(0)", Row(3)),
    DetailBox("txtHybridInstalledCapacity(0)", 0, Row(3)),
    DetailUnit("lblHybridEfficiencyUnits(0)", 0, Row(3)),
    DetailBox("txtHybridInstalledCapacity(1)", 1, Row(3)),
    DetailUnit("lblHybridEfficiencyUnits(1)", 1, Row(3)),
    DetailCaption("lblHybridDetails(1)", Row(4)),
    DetailBox("txtHybridUnitEfficiency(0)", 0, Row(4)),
    DetailUnit("lblHybridEfficiencyUnits(2)", 0, Row(4)),
    DetailBox("txtHybridUnitEfficiency(1)", 1, Row(4)),
    DetailUnit("lblHybridEfficiencyUnits(3)", 1, Row(4)),
    DetailCaption("lblHybridDetails(2)", Row(5)),
    DetailBox("txtHybridAdditionalPower(0)", 0, Row(5)),
    DetailUnit("lblHybridEfficiencyUnits(4)", 0, Row(5)),
    DetailBox("txtHybridAdditionalPower(1)", 1, Row(5)),
    DetailUnit("lblHybridEfficiencyUnits(5)", 1, Row(5)),
    DetailCaption("lblHybridDetails(3)", Row(6)),
    DetailBox("txtHybridInstallationArea(0)", 0, Row(6)),
    DetailUnit("lblHybridEfficiencyUnits(6)", 0, Row(6)),
    DetailBox("txtHybridInstallationArea(1)", 1, Row(6)),
    DetailUnit("lblHybridEfficiencyUnits(7)", 1, Row(6)),
    DetailCaption("lblHybridWaterUsage", Row(7)),
    DetailBox("txtHybridWaterUsage(0)", 0, Row(7)),
    DetailUnit("lblHybridWaterUsageUnits(0)", 0, Row(7)),
    DetailBox("txtHybridWaterUsage(1)", 1, Row(7)),
    DetailUnit("lblHybridWaterUsageUnits(1)", 1, Row(7)),
};

}  // namespace

namespace finance_layout {

// The names in the rows tie the controls to the rest of the window: later code finds them by name,
// for instance through Box or SetLabel. A name changed in a table alone compiles but is not found
// when the window runs.
void BuildPage(QWidget& page, std::span<const ControlSpec> rows) {
    // Captions are set by the pages' own procedures; the window font comes at load.
    platform::BuildForm(page, rows,
                        {[](int32_t id) { return modResource::ResourceQText(id); }, {}});
}

namespace {

// Creates a tab control with the given number of empty pages. Qt's parent chain owns the control
// and its pages, so the returned pointer must not be deleted by the caller.
QTabWidget* NewTabControl(QWidget& parent, const char* name, QRect place, int pages) {
    auto* tabs = new QTabWidget(&parent);
    tabs->setObjectName(QString::fromUtf8(name));
    tabs->setGeometry(place);
    for (int page = 0; page < pages; ++page) {
        auto* content = new QWidget(tabs);
        // Gives each page a name of its own, for example "sstGeothermalPage(1)" for the second
        // page of the inner control.
        content->setObjectName(QStringLiteral("%1Page(%2)").arg(QString::fromUtf8(name)).arg(page));
        // Tabs start without titles; for the inner control SetGeothermalCaptions supplies them.
        tabs->addTab(content, QString());
    }
    return tabs;
}

}  // namespace

// Prepares the two spin boxes that choose the current alternate system. Both are looked up by name
// on pages of the window, so the tabs have to be built first.
void SetUpSelectors(const QWidget& window) {
    for (int index = 0; index <= 1; ++index) {
        auto& selector =
            platform::Control<QSpinBox>(window, QStringLiteral("updCurrentSystem(%1)").arg(index));
        // The range covers the largest number of alternates the model can hold, not the number in
        // use, so a handler cannot take the value as an existing system without a check.
        selector.setRange(1, finance::kMaxAlternateSystems);
        selector.setValue(1);
    }
}

}  // namespace finance_layout

// Builds the window in an order that matters: the font first, then the controls, then the settings
// that look controls up by name. ConnectControls comes last, so the values set while building do
// not set off the handlers it connects.
void frmFinance::LayOut() {
    QFont form = font();
    // Set on the window before it has children, so the controls created below inherit the size
    // unless their row names a font of its own.
    form.setPointSizeF(8.25);
    setFont(form);
    BuildPage(*this, kButtonBar);
    // The number beside each button is its picture's place in the main toolbar's image list, so a
    // reordered list needs new numbers here.
    const std::pair<const char*, int> pictures[] = {
        {"FIOpenCommand", 4}, {"FISaveCommand", 5}, {"FIPrintCommand", 6}, {"btnFinanceImport", 1}};
    for (const auto& [name, image] : pictures) {
        auto& button = platform::Control<QPushButton>(*this, QString::fromUtf8(name));
        button.setIcon(imlMainToolbar(image));
        // The icon is 300 twips in a button of 375: 20 pixels in 25 at 96 dpi.
        button.setIconSize(platform::TwipsSize(300, 300));
    }
    LayOutTabs();
    SetUpSelectors(*this);
    DressControls();
    ConnectControls();
}

// Lays the coloured frame and the six pages below the button bar. The bar's buttons end at 60 +
// 375 = 435 twips, and the frame starts at 480.
void frmFinance::LayOutTabs() {
    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("pbxBottom"));
    bottom->setGeometry(platform::TwipsRect(0, 480, 7095, 7095));
    // Without this a child widget leaves its background unpainted and the band colour set below
    // would not show.
    bottom->setAutoFillBackground(true);
    QPalette band = bottom->palette();
    band.setColor(QPalette::Window, platform::VbColor(kBandColour));
    bottom->setPalette(band);

    // The control is a child of the frame, not of the window, so its place is relative to the
    // frame and starts at 0, 0.
    QTabWidget* tabs =
        NewTabControl(*bottom, "sstFinance1", platform::TwipsRect(0, 0, 7095, 7095), 6);
    // The six tabs stand in one row.
    tabs->setUsesScrollButtons(false);
    // Tight padding keeps the six titles narrow enough to fit side by side, as there are no scroll
    // buttons to reach one that does not.
    tabs->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 7px; }"));
    tabs->setCurrentIndex(0);
    // The page numbers here fix the order of the tabs. Code that selects or titles a tab by number
    // depends on it.
    LayOutResultsPage(*tabs->widget(0));
    LayOutGeothermalPage(*tabs->widget(1));
    LayOutConventionalPage(*tabs->widget(2));
    LayOutUtilitiesPage(*tabs->widget(3));
    LayOutOtherCostsPage(*tabs->widget(4));
    LayOutIncentivesPage(*tabs->widget(5));
}

void frmFinance::LayOutResultsPage(QWidget& page) { BuildPage(page, kResultsPage); }

void frmFinance::LayOutGeothermalPage(QWidget& page) {
    // The summary block goes straight on the page and ends with the fuel row at 1980 + 240 = 2220
    // twips; the inner tabs start just below, at 2280.
    BuildPage(page, kGeothermalTop);
    QTabWidget* tabs =
        NewTabControl(page, "sstGeothermal", platform::TwipsRect(120, 2280, 6645, 4155), 2);
    // Page 0 is the primary system and page 1 the hybrid component, the order in which
    // SetGeothermalCaptions titles them.
    BuildPage(*tabs->widget(0), kPrimaryGeothermalPage);
    BuildPage(*tabs->widget(1), kHybridPage);
}

// Applies the looks that the control tables do not give. It searches the whole window by name, so
// it must run after every page is built; a label added later would miss its styling.
void frmFinance::DressControls() {
    // Section titles: white bold text on the green band, their captions led by a blank.
    for (QLabel* title : findChildren<QLabel*>()) {
        // The opening bracket is part of the test, so only the numbered titles match and not
        // another label whose name merely starts the same way.
        if (!title->objectName().startsWith(QLatin1String("lblFinanceTitle("))) continue;
        // A label paints its palette's background only with this set; white text would otherwise
        // stand on the page's own colour.
        title->setAutoFillBackground(true);
        QPalette palette = title->palette();
        palette.setColor(QPalette::Window, platform::VbColor(kBandColour));
        palette.setColor(QPalette::WindowText, platform::VbColor(kWhite));
        title->setPalette(palette);
        title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Computed values shown in input positions are bordered.
    for (const char* name :
         {"lblGeoCirculationPumpInputPower(0)", "lblGeoCirculationPumpInputPower(1)",
          "lblAltEqvHours(0)", "lblAltEqvHours(1)", "lblCurrentSystem(0)", "lblCurrentSystem(1)"}) {
        // These names are looked up singly, so each must exist. Some of them are not in this
        // file's tables, which is another reason to build the other pages first.
        QLabel& label = platform::Control<QLabel>(*this, QString::fromUtf8(name));
        label.setFrameStyle(QFrame::Box | QFrame::Plain);
        label.setAlignment(Qt::AlignCenter);
    }
    for (QLabel* value : findChildren<QLabel*>()) {
        const QString name = value->objectName();
        if (name.startsWith(QLatin1String("lblGeothermalCosts(")) ||
            name.startsWith(QLatin1String("lblAlternateCosts("))) {
            // Amounts of differing length line up at their right edge. This replaces the alignment
            // the label got from its table row.
            value->setAlignment(Qt::AlignRight | Qt::AlignTop);
        }
    }
    // Combo boxes show texts that their lists need not hold (names read from a project file).
    // A typed text chooses the entry it names, if any, and means nothing else: left with one
    // that names none, a list shows the entry the window keeps.
    for (QComboBox* combo : findChildren<QComboBox*>()) {
        // A combo box that is not editable can show nothing but its own entries, so a stored
        // equipment name outside the list would be lost from view.
        combo->setEditable(true);
        // By default Qt adds a typed text to the list when Enter is pressed, which would turn any
        // typing into a choice.
        combo->setInsertPolicy(QComboBox::NoInsert);
        platform::FollowVisits(*combo, true);
    }
    auto& workingFile = Box("txtWorkingFinanceFile");
    workingFile.setFrame(false);
    workingFile.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette face = workingFile.palette();
    // Takes the button colour as its background so that, with the frame off, the file name reads
    // as part of the bar and not as an entry box.
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    workingFile.setPalette(face);
    // Manual is the starting choice. It is checked before ConnectControls runs, so optImport_Click
    // is not relied on for the first state; the colours in the table already match it.
    optImport(1).setChecked(true);

    QPushButton& calculate = CACalculateCommand();
    // The palette is changed on a copy and handed back, since palette() gives read-only access.
    // Roles other than Button keep the colours they had.
    QPalette stale = calculate.palette();
    stale.setColor(QPalette::Button, platform::VbColor(0xA0D0A0));
    calculate.setPalette(stale);
}
