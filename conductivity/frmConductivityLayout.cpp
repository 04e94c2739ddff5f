// The conductivity window's layout: the button strip with the two file names, the six-page tab
// control and each page's controls, and the wiring of the controls to their handlers.
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include "conductivity/ConductivityFieldRules.h"
#include "conductivity/frmConductivity.h"
#include "conductivity/modConductivityCharts.h"
#include "platform/ErrorTrap.h"
#include "platform/FormBuilder.h"
#include "platform/TextWhenLeft.h"
#include "platform/TrappedConnection.h"
#include "platform/Twips.h"
#include "runtime/FieldRule.h"
#include "runtime/Format.h"
#include "runtime/Val.h"
#include "shell/MainWindow.h"
#include "shell/ToolbarImages.h"
#include "shell/modResource.h"

namespace {

using platform::ControlFont;
using platform::ControlKind;
using platform::ControlSpec;

// Only the weight is set here. The face and size stay at null and 0, as the window font is applied
// at load.
constexpr ControlFont kBold{nullptr, 0, true};

// Left and top count from the named container, or from the page when there is none. The design
// text is for marks that need no translation, such as "+/-" or "a:"; other captions stay null here
// and are filled in by the pages' own routines.
constexpr ControlSpec Caption(const char* name, double left, double top, double width,
                              ControlFont font = {}, const char* container = nullptr,
                              const char* design = nullptr) {
    return {.name = name,
            .kind = ControlKind::Label,
            .left = left,
            .top = top,
            .width = width,
            .height = 255,
            .designCaption = design,
            .font = font,
            .container = container};
}

// Takes the same row position as the caption beside it and moves the box up by 30, since a box is
// 300 high and a caption 255. For row 500 the caption spans 500 to 755 and the box 470 to 770, so
// their middles nearly meet. Combo boxes use the same helper through the kind argument.
constexpr ControlSpec Box(const char* name, double left, double top, double width = 1000,
                          const char* container = nullptr, ControlKind kind = ControlKind::Text) {
    return {.name = name,
            .kind = kind,
            .left = left,
            .top = top - 30,
            .width = width,
            .height = 300,
            .container = container};
}

// A captionId of 0 means that the row brings no caption of its own: the strip buttons carry
// pictures, and the fit button gets its text from SetFlowRateCaptions.
constexpr ControlSpec Command(const char* name, double left, double top, double width,
                              double height = 375, int32_t captionId = 0) {
    return {.name = name,
            .kind = ControlKind::Command,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .captionId = captionId};
}

// 240 twips are 16 pixels at 96 dpi, the size at which QualityMark draws, so a change to one needs
// the other.
constexpr ControlSpec Picture(const char* name, double left, double top) {
    return {.name = name,
            .kind = ControlKind::Picture,
            .left = left,
            .top = top,
            .width = 240,
            .height = 240};
}

// These rows are built on the window itself, not on a tab page. The buttons stand 420 apart, which
// leaves a gap of 45 between widths of 375. The number in brackets is part of the control's name,
// and control() also accepts it as a separate index.
const ControlSpec kTopStrip[] = {
    Command("TCOpenCommand", 60, 60, 375),      Command("TCSaveCommand", 480, 60, 375),
    Command("TCPrintCommand", 900, 60, 375),    Command("TCImportCommand", 1320, 60, 375),
    Caption("lblDataFile(0)", 1800, 20, 1500),  Box("txtImportFileName", 3300, 30, 2900),
    Caption("lblDataFile(1)", 1800, 260, 1500), Box("txtWorkingConductivityFile", 3300, 270, 2900),
};

// Results: the interval, Calculate, six result rows and the six data-quality rows.
constexpr const char* kInterval = "frmTCCalcInterval";
// Rows that name kInterval are placed from the frame's corner, so the first caption at 120, 330
// lies at 240, 390 on the page. Below, the quality rows start at 3500 and step by 330. Each holds
// two pictures in the same spot, a pass and a fail mark, of which one at a time is meant to be
// seen. The label numbers do not follow the rows: from top to bottom they run 1, 5, 2, 3, 4, 6.
const ControlSpec kResultsPage[] = {
    {.name = kInterval,
     .kind = ControlKind::Frame,
     .left = 120,
     .top = 60,
     .width = 3000,
     .height = 1020},
    Caption("lblCalculationInterval(0)", 120, 330, 720, {}, kInterval),
    Box("txtCalculationInterval(0)", 900, 330, 900, kInterval),
    Caption("lblCalculationIntervalUnits(0)", 1900, 330, 600, {}, kInterval),
    Caption("lblCalculationInterval(1)", 120, 680, 720, {}, kInterval),
    Box("txtCalculationInterval(1)", 900, 680, 900, kInterval),
    Caption("lblCalculationIntervalUnits(1)", 1900, 680, 600, {}, kInterval),
    Command("cmdCalculate", 3480, 360, 1800, 500, 2002),  // "Calculate"
    Caption("lblResults(0)", 120, 1250, 2400),
    Caption("lblResultValues(0)", 2600, 1250, 1200, kBold),
    Caption("lblResultUnits(0)", 3900, 1250, 2100),
    Caption("lblResults(1)", 120, 1550, 2400),
    Caption("lblResultValues(1)", 2600, 1550, 1200, kBold),
    Caption("lblResultUnits(1)", 3900, 1550, 2100),
    Caption("lblResults(2)", 120, 1850, 2400),
    Caption("lblResultValues(2)", 2600, 1850, 1200, kBold),
    Caption("lblResultUnits(2)", 3900, 1850, 2100),
    Caption("lblResults(3)", 120, 2150, 2400),
    Caption("lblResultValues(3)", 2600, 2150, 1200),
    Caption("lblResultUnits(3)", 3900, 2150, 2100),
    Caption("lblResults(4)", 120, 2450, 2400),
    Caption("lblResultValues(4)", 2600, 2450, 1200, kBold),
    Caption("lblResultUnits(4)", 3900, 2450, 2100),
    Caption("lblResults(5)", 120, 2750, 2400),
    Caption("lblResultValues(5)", 2600, 2750, 1200),
    Caption("lblResultUnits(5)", 3900, 2750, 2100),
    Caption("lblDataQuality(0)", 120, 3200, 2400, kBold),
    Caption("lblThreshold", 3500, 3200, 1400, kBold),
    // Power standard deviation, power variation, temperature, flow, slope, water flow.
    Picture("picPowerQuality(0)", 120, 3500),
    Picture("picPowerQuality(1)", 120, 3500),
    Caption("lblDataQuality(1)", 420, 3500, 2800),
    Caption("lblPlusMinus(0)", 3250, 3500, 300, {}, nullptr, "+/-"),
    Box("txtQualityThreshold(0)", 3600, 3500, 800),
    Caption("lblPercent(0)", 4450, 3500, 300, {}, nullptr, "%"),
    Picture("picPowerQuality(2)", 120, 3830),
    Picture("picPowerQuality(3)", 120, 3830),
    Caption("lblDataQuality(5)", 420, 3830, 2800),
    Caption("lblPlusMinus(1)", 3250, 3830, 300, {}, nullptr, "+/-"),
    Box("txtQualityThreshold1(0)", 3600, 3830, 800),
    Caption("lblPercent(1)", 4450, 3830, 300, {}, nullptr, "%"),
    Picture("picTemperatureQuality(0)", 120, 4160),
    Picture("picTemperatureQuality(1)", 120, 4160),
    Caption("lblDataQuality(2)", 420, 4160, 2800),
    Caption("lblPlusMinus(2)", 3250, 4160, 300, {}, nullptr, "+/-"),
    Box("txtQualityThreshold(1)", 3600, 4160, 800),
    Caption("lblPercent(2)", 4450, 4160, 300, {}, nullptr, "%"),
    Picture("picFlowRateQuality(0)", 120, 4490),
    Picture("picFlowRateQuality(1)", 120, 4490),
    Caption("lblDataQuality(3)", 420, 4490, 2800),
    Caption("lblPlusMinus(3)", 3250, 4490, 300, {}, nullptr, "+/-"),
    Box("txtQualityThreshold(2)", 3600, 4490, 800),
    Caption("lblPercent(3)", 4450, 4490, 300, {}, nullptr, "%"),
    Picture("picSlopeQuality(0)", 120, 4820),
    Picture("picSlopeQuality(1)", 120, 4820),
    Caption("lblDataQuality(4)", 420, 4820, 2800),
    Caption("lblPlusMinus(4)", 3250, 4820, 300, {}, nullptr, "+/-"),
    Box("txtQualityThreshold(3)", 3600, 4820, 800),
    Caption("lblPercent(4)", 4450, 4820, 300, {}, nullptr, "%"),
    Picture("picSlopeQuality(3)", 120, 5150),
    Picture("picSlopeQuality(2)", 120, 5150),
    Caption("lblDataQuality(6)", 420, 5150, 2800),
    Caption("lblPlusMinus(5)", 3250, 5150, 300, {}, nullptr, "+/-"),
    Box("txtQualityThreshold1(3)", 3600, 5150, 800),
    Caption("lblPercent(5)", 4450, 5150, 300, {}, nullptr, "%"),
};

// The check boxes are hidden but must stay in the table, because ConnectControls looks up all four
// by name. They end at 955, just above the chart area that LayOutPages places at 1000.
const ControlSpec kGraphsPage[] = {
    Caption("TCTitleLabel(2)", 120, 60, 5900, kBold),
    {.name = "GRGraphCheck(0)",
     .kind = ControlKind::Check,
     .left = 240,
     .top = 400,
     .width = 2600,
     .height = 255,
     .designCaption = "Temp vs Time",
     .flags = platform::kHidden},
    {.name = "GRGraphCheck(1)",
     .kind = ControlKind::Check,
     .left = 3000,
     .top = 400,
     .width = 2600,
     .height = 255,
     .designCaption = "Temp vs ln(Time)",
     .flags = platform::kHidden},
    {.name = "GRGraphCheck(2)",
     .kind = ControlKind::Check,
     .left = 240,
     .top = 700,
     .width = 2600,
     .height = 255,
     .designCaption = "Power vs Time",
     .flags = platform::kHidden},
    {.name = "GRGraphCheck(3)",
     .kind = ControlKind::Check,
     .left = 3000,
     .top = 700,
     .width = 2600,
     .height = 255,
     .designCaption = "Flow vs Time",
     .flags = platform::kHidden},
};

constexpr const char* kReference = "frmBoreReference";
// The lower rows belong to the reference frame and count from its corner: the diameter row at 400
// lies at 1700 on the page. They step by 400 inside a frame 2500 high, so another row needs a
// taller frame.
const ControlSpec kBorePage[] = {
    Caption("TCTitleLabel(1)", 120, 60, 5900, kBold),
    Caption("lblBoreholeLength", 120, 500, 2700),
    Box("txtBoreholeLength", 2900, 500),
    Caption("lblBoreholeLengthUnits", 4000, 500, 1800),
    Caption("lblGroundTemp", 120, 850, 2700),
    Box("txtGroundTemp", 2900, 850),
    Caption("lblGroundTempUnits", 4000, 850, 1800),
    {.name = kReference,
     .kind = ControlKind::Frame,
     .left = 120,
     .top = 1300,
     .width = 5900,
     .height = 2500},
    Caption("lblBoreholeDiameter", 120, 400, 2600, {}, kReference),
    Box("txtBoreholeDiameter", 2780, 400, 1000, kReference),
    Caption("lblBoreholeDiameterUnits", 3880, 400, 1900, {}, kReference),
    Caption("lblPipeSize", 120, 800, 2600, {}, kReference),
    Box("cbxPipeDiameter", 2780, 800, 2400, kReference, ControlKind::Combo),
    Caption("lblGroutConductivity", 120, 1200, 2600, {}, kReference),
    Box("txtGroutConductivity", 2780, 1200, 1000, kReference),
    Caption("lblGroutConductivityUnits", 3880, 1200, 1900, {}, kReference),
    Caption("lblDrillingMethod", 120, 1600, 2600, {}, kReference),
    Box("txtDrillingMethod", 2780, 1600, 2900, kReference),
    Caption("lblDrillingTime", 120, 2000, 2600, {}, kReference),
    Box("txtDrillingTime", 2780, 2000, 1000, kReference),
    Caption("lblDrillingTimeUnits", 3880, 2000, 1900, {}, kReference),
};

// The fit points form two columns, pressure drop at 600 and flow at 2800, with one point per row.
// Descriptors 1 and 3 head the first column and 0 and 2 the second, the lower of each pair being
// the unit. Swapping indices here would put the captions set in the flow code over the wrong
// column.
const ControlSpec kFlowPage[] = {
    Caption("TCTitleLabel(4)", 120, 60, 5900, kBold),
    Caption("lblModelName", 120, 500, 2400),
    Box("cbxModelName", 2600, 500, 3300, nullptr, ControlKind::Combo),
    Caption("lblFlowCoefficientsTitle", 120, 1000, 4000, kBold),
    Caption("lblCoefficients(0)", 360, 1300, 400, {}, nullptr, "a:"),
    Caption("lblFlowCoefficients(0)", 800, 1300, 1500),
    Caption("lblCoefficients(1)", 360, 1600, 400, {}, nullptr, "b:"),
    Caption("lblFlowCoefficients(1)", 800, 1600, 1500),
    Caption("lblCoefficients(2)", 360, 1900, 400, {}, nullptr, "c:"),
    Caption("lblFlowCoefficients(2)", 800, 1900, 1500),
    Caption("lblFitDescriptor(1)", 600, 2400, 1800),
    Caption("lblFitDescriptor(3)", 600, 2680, 1800),
    Caption("lblFitDescriptor(0)", 2800, 2400, 1800),
    Caption("lblFitDescriptor(2)", 2800, 2680, 1800),
    Box("txtFitPressureDrop(0)", 600, 3000, 1200),
    Box("txtFitFlowRate(0)", 2800, 3000, 1200),
    Box("txtFitPressureDrop(1)", 600, 3360, 1200),
    Box("txtFitFlowRate(1)", 2800, 3360, 1200),
    Box("txtFitPressureDrop(2)", 600, 3720, 1200),
    Box("txtFitFlowRate(2)", 2800, 3720, 1200),
    Command("cmdCalculateCoefficients", 600, 4200, 3400, 400),
};

// Row 0 is the calculated diffusivity and rows 1 to 4 are the values beside it. The unit of row 4
// is a fixed percent sign, the same in both unit systems.
const ControlSpec kDiffusivityPage[] = {
    Caption("TCTitleLabel(3)", 120, 60, 5900, kBold),
    Caption("lblDiffCalc(0)", 120, 500, 2700),
    Box("txtDiffCalc(0)", 2900, 500),
    Caption("lblDiffCalcUnits(0)", 4000, 500, 1800),
    Caption("lblDiffCalc(1)", 120, 950, 2700),
    Box("txtDiffCalc(1)", 2900, 950),
    Caption("lblDiffCalcUnits(1)", 4000, 950, 1800),
    Caption("lblDiffCalc(2)", 120, 1400, 2700),
    Box("txtDiffCalc(2)", 2900, 1400),
    Caption("lblDiffCalcUnits(2)", 4000, 1400, 1800),
    Caption("lblDiffCalc(3)", 120, 1850, 2700),
    Box("txtDiffCalc(3)", 2900, 1850),
    Caption("lblDiffCalcUnits(3)", 4000, 1850, 1800),
    Caption("lblDiffCalc(4)", 120, 2300, 2700),
    Box("txtDiffCalc(4)", 2900, 2300),
    Caption("lblDiffCalcUnits(4)", 4000, 2300, 1800, {}, nullptr, "%"),
    Command("cmdDiffCalc(1)", 2900, 2900, 2400, 400),
};

// The lookup serves rows that carry a captionId; in these tables that is the Calculate button
// alone, with 2002.
void Build(QWidget& page, std::span<const ControlSpec> rows) {
    // Captions come from the pages' own routines; the window font comes at load.
    platform::BuildForm(page, rows,
                        {[](int32_t id) { return modResource::ResourceQText(id); }, {}});
}

// The pass (green check) and fail (red cross) marks of the data-quality rows.
QPixmap QualityMark(bool pass) {
    QPixmap mark(16, 16);
    // A new pixmap has undefined contents, so it must be cleared before drawing for the page to
    // show through around the mark.
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(pass ? QColor(0x22, 0xFF, 0x00) : QColor(0xFF, 0x00, 0x00), 3);
    painter.setPen(pen);
    if (pass) {
        // The y axis points down, so the stroke runs down from 2, 9 to the corner at 6, 13 and
        // then up to 14, 3.
        painter.drawPolyline(QPolygonF({{2, 9}, {6, 13}, {14, 3}}));
    } else {
        painter.drawLine(3, 3, 13, 13);
        painter.drawLine(13, 3, 3, 13);
    }
    return mark;
}

}  // namespace

// The order matters: all six pages have to be in the tab control before LayOutPages fetches them
// by index, and ConnectControls can find the controls only after this has run. Everything made
// here has a Qt parent, which deletes it, so the raw pointers need no cleanup.
void frmConductivity::LayOut() {
    LayOutTopStrip();
    auto* holder = new QFrame(this);
    holder->setObjectName(QStringLiteral("Picture1"));
    holder->setGeometry(platform::TwipsRect(0, 480, 6255, 6240));
    auto* tabs = new QTabWidget(holder);
    tabs->setObjectName(QStringLiteral("TCTabs"));
    tabs->setGeometry(platform::TwipsRect(0, 120, 6255, 6120));
    // Without scroll buttons the six tabs must share the width of 6255 twips, 417 pixels at 96
    // dpi, which is why the padding below is kept small.
    tabs->setUsesScrollButtons(false);
    tabs->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
    // The page number is a fixed address: 0 results, 1 graphs, 2 borehole, 3 flow, 4 diffusivity,
    // 5 information. LayOutPages relies on this order. The tabs are added without a title.
    for (int page = 0; page < 6; ++page) {
        auto* content = new QWidget(tabs);
        content->setObjectName(QStringLiteral("TCTabsPage(%1)").arg(page));
        tabs->addTab(content, QString());
    }
    LayOutPages(*tabs);

    // These labels take no place in the layout and stay invisible; their object names are what
    // makes them reachable through control().
    auto* hidden = new QLabel(this);
    hidden->setObjectName(QStringLiteral("picHidden"));
    hidden->setVisible(false);
    for (int index = 0; index < 4; ++index) {
        auto* hold = new QLabel(this);
        hold->setObjectName(QStringLiteral("picHold(%1)").arg(index));
        hold->setVisible(false);
    }
}

void frmConductivity::LayOutTopStrip() {
    Build(*this, kTopStrip);
    // The numbers select pictures from the main toolbar's image list and do not follow the order
    // of the buttons. The buttons must already be built, as they are looked up by name.
    const std::pair<const char*, int> pictures[] = {
        {"TCOpenCommand", 4}, {"TCSaveCommand", 5}, {"TCPrintCommand", 6}, {"TCImportCommand", 1}};
    for (const auto& [name, image] : pictures) {
        auto& button = control<QPushButton>(name);
        button.setIcon(imlMainToolbar(image));
        button.setIconSize(platform::TwipsSize(300, 300));
    }
    // Read-only stops typing but not setText, so code can still write the names into these boxes.
    control<QLineEdit>("txtImportFileName").setReadOnly(true);
    control<QLineEdit>("txtWorkingConductivityFile").setReadOnly(true);
}

// Each page is built from its table first and adjusted afterwards, because control() can find only
// what has been built.
void frmConductivity::LayOutPages(QTabWidget& tabs) {
    Build(*tabs.widget(0), kResultsPage);
    // The pass mark normally has the even index and the fail mark the odd one. The last row is the
    // exception: there picSlopeQuality(3) is the pass and picSlopeQuality(2) the fail, so the
    // index alone does not tell which mark is which.
    for (const char* name : {"picPowerQuality(0)", "picPowerQuality(2)", "picTemperatureQuality(0)",
                             "picFlowRateQuality(0)", "picSlopeQuality(0)", "picSlopeQuality(3)"}) {
        control<QLabel>(name).setPixmap(QualityMark(true));
    }
    for (const char* name : {"picPowerQuality(1)", "picPowerQuality(3)", "picTemperatureQuality(1)",
                             "picFlowRateQuality(1)", "picSlopeQuality(1)", "picSlopeQuality(2)"}) {
        control<QLabel>(name).setPixmap(QualityMark(false));
    }
    for (QLineEdit* box : tabs.widget(0)->findChildren<QLineEdit*>()) {
        // The prefix matches both txtQualityThreshold and txtQualityThreshold1, which makes six
        // boxes. The two interval boxes on the same page keep their default alignment.
        if (box->objectName().startsWith(QLatin1String("txtQualityThreshold"))) {
            box->setAlignment(Qt::AlignRight);
        }
    }
    // There is nothing to calculate until a log is loaded; ImportTestData enables the button once
    // a file has been read.
    control<QPushButton>("cmdCalculate").setEnabled(false);
    control<QPushButton>("cmdCalculate").setAutoFillBackground(true);

    QWidget& graphs = *tabs.widget(1);
    Build(graphs, kGraphsPage);
    auto* picResult = new QLabel(&graphs);
    picResult->setObjectName(QStringLiteral("picResult"));
    picResult->setGeometry(platform::TwipsRect(160, 1000, 5895, 4560));
    auto* noFile = new QLabel(picResult);
    noFile->setObjectName(QStringLiteral("lblNoImportedFile"));
    noFile->setAlignment(Qt::AlignCenter);
    // Reads the size of picResult in pixels, so it has to come after that label's own geometry has
    // been set.
    noFile->setGeometry(0, 0, picResult->width(), picResult->height());
    tcChart_ = new TCChart(*picResult);
    // The view starts 120 above and to the left of picResult and is larger by the same 120, so its
    // right and bottom edges meet the label's at 5895 and 4560. The strip outside on the top and
    // left is cut off.
    tcChart_->view().setGeometry(platform::TwipsRect(-120, -120, 6015, 4680));
    // While the chart is hidden, the label for a missing file can be seen beneath it. OpenProject
    // remembers this visibility to restore it after a failed open, and a failed reimport hides the
    // chart again.
    tcChart_->view().setVisible(false);

    Build(*tabs.widget(2), kBorePage);
    Build(*tabs.widget(3), kFlowPage);
    // A typed name would have no position in the list, and cbxModelName_Click needs the position
    // to select the unit.
    control<QComboBox>("cbxModelName").setEditable(false);
    Build(*tabs.widget(4), kDiffusivityPage);
    QLineEdit& result = control<QLineEdit>("txtDiffCalc(0)");
    // font() gives a copy, so the bold version must be set back on the box. The look marks box 0
    // as a result; ConnectNumberBoxes makes it read-only.
    QFont bold = result.font();
    bold.setBold(true);
    result.setFont(bold);
    result.setStyleSheet(QStringLiteral("background-color: #c0c0c0;"));
    control<QLineEdit>("txtDiffCalc(1)").setEnabled(false);
    LayOutInformationPage(*tabs.widget(5));
}

void frmConductivity::LayOutInformationPage(QWidget& page) {
    auto* title = new QLabel(&page);
    title->setObjectName(QStringLiteral("TCTitleLabel(0)"));
    title->setGeometry(platform::TwipsRect(120, 60, 5900, 255));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    const char* rows[][2] = {
        {"INProjectNameLabel", "INProjectNameText"},
        {"INDesignerNameLabel", "INDesignerNameText"},
        {"INDateLabel", "INDateDTPicker"},
        {"INProjectStartDateLabel", "INStartDateDTPicker"},
        {"INClientNameLabel", "INClientNameText"},
        {"INAddressLine1Label", "INAddressLine1Text"},
        {"INAddressLine2Label", "INAddressLine2Text"},
        {"INCityLabel", "INCityText"},
        {"INStateLabel", "INStateText"},
        {"INZipLabel", "INZipText"},
        {"INPhoneLabel", "INPhoneText"},
        {"INFaxLabel", "INFaxText"},
        {"INEmailLabel", "INEmailText"},
        {"INCommentsLabel", "INCommentsRichTextBox"},
    };
    // Rows step by 330 from 420, so the fourteenth, the comments, starts at 420 + 13 * 330 = 4710.
    double top = 420;
    for (const auto& [labelName, fieldName] : rows) {
        auto* label = new QLabel(&page);
        label->setObjectName(QString::fromUtf8(labelName));
        label->setGeometry(platform::TwipsRect(120, top, 1800, 255));
        QWidget* field = nullptr;
        const QString name = QString::fromUtf8(fieldName);
        // The ending of the field name chooses the widget, so a new date field needs a name that
        // ends in DTPicker.
        if (name.endsWith(QLatin1String("DTPicker"))) {
            auto* picker = new QDateEdit(&page);
            picker->setCalendarPopup(true);
            field = picker;
        } else if (name == QLatin1String("INCommentsRichTextBox")) {
            auto* comments = new QTextEdit(&page);
            // Pasted text loses its formatting, so the comments stay plain text.
            comments->setAcceptRichText(false);
            comments->setGeometry(platform::TwipsRect(2000, top - 30, 3900, 900));
            comments->setObjectName(name);
            // Leaves the loop, not just this branch, so the comments must remain the last row:
            // anything listed after them would not be built. It also skips the shared lines below,
            // which is why this branch sets its own name and its taller geometry.
            break;
        } else {
            field = new QLineEdit(&page);
        }
        field->setObjectName(name);
        field->setGeometry(platform::TwipsRect(2000, top - 30, 3900, 285));
        top += 330;
    }
}

// Registers one handler per control; a second call for the same control replaces the first.
// FollowVisits is needed for line edits so that eventFilter can tell a visit with a change from
// one without.
void frmConductivity::onLeave(QWidget& control, std::function<void()> handler) {
    if (auto* box = qobject_cast<QLineEdit*>(&control)) platform::FollowVisits(*box);
    control.installEventFilter(this);
    leaveHandlers_[&control] = std::move(handler);
}

void frmConductivity::onEnterMoveTo(QWidget& control, QWidget& next) {
    // Qt keeps a filter object only once per control, so a control may be registered both here and
    // with onLeave without its events arriving twice.
    control.installEventFilter(this);
    enterMoves_[&control] = &next;
}

// Receives the events of every control registered through onLeave or onEnterMoveTo and looks the
// control up in the matching map. A control found in neither simply passes through.
bool frmConductivity::eventFilter(QObject* watched, QEvent* event) {
    // Leaving a box without a key, or a window switch, changes nothing.
    if (platform::LeftAfterAChange(*watched, *event)) {
        const auto handler = leaveHandlers_.find(watched);
        // The handler runs inside Qt's event delivery, which exceptions must not cross, so it goes
        // through the trap.
        if (handler != leaveHandlers_.end()) platform::RunTrapped(handler->second);
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto move = enterMoves_.find(watched);
        // Key_Return is the main key and Key_Enter the one on the number pad; both move on.
        if (move != enterMoves_.end() &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            move->second->setFocus();
        }
    }
    // The key press is not swallowed: the focus has moved, but the event still goes on to the base
    // class and the control.
    return ChildWindow::eventFilter(watched, event);
}

// Looks controls up by name, so it needs the finished layout. The connections go through
// ConnectTrapped, which applies the program's error handling to failures in a handler.
void frmConductivity::ConnectControls() {
    const std::pair<const char*, void (frmConductivity::*)()> commands[] = {
        {"TCOpenCommand", &frmConductivity::TCOpenCommand_Click},
        {"TCSaveCommand", &frmConductivity::TCSaveCommand_Click},
        {"TCPrintCommand", &frmConductivity::TCPrintCommand_Click},
        {"TCImportCommand", &frmConductivity::TCImportCommand_Click},
        {"cmdCalculate", &frmConductivity::cmdCalculate_Click},
        {"cmdCalculateCoefficients", &frmConductivity::cmdCalculateCoefficients_Click},
    };
    for (const auto& command : commands) {
        // The lambda outlives this function while the table does not, so it keeps its own copy of
        // the member pointer.
        const auto handler = command.second;
        platform::ConnectTrapped(&control<QPushButton>(command.first), &QPushButton::clicked, this,
                                 [this, handler] { (this->*handler)(); });
    }
    platform::ConnectTrapped(&control<QPushButton>("cmdDiffCalc", 1), &QPushButton::clicked, this,
                             [this] { korvane().SoilProperties_Click(); });
    for (int box = 0; box < 4; ++box) {
        // Unlike clicked, toggled is also sent when code changes the check mark, so setting a box
        // from code runs the handler too.
        platform::ConnectTrapped(&control<QCheckBox>("GRGraphCheck", box), &QCheckBox::toggled,
                                 this, [this, box] { GRGraphCheck_Click(box); });
    }
    // The activated signal is sent only for a user's choice, so filling the list or setting its
    // index from code does not run the handler. It is also sent when the same entry is picked
    // again.
    platform::ConnectTrapped(&control<QComboBox>("cbxModelName"), &QComboBox::activated, this,
                             [this] { cbxModelName_Click(); });
    platform::ConnectTrapped(&control<QComboBox>("cbxPipeDiameter"), &QComboBox::activated, this,
                             [this] { cbxPipeDiameter_Click(); });
    // The file-name boxes show their names whatever is written into them.
    for (const char* name : {"txtImportFileName", "txtWorkingConductivityFile"}) {
        // Here textChanged is wanted because it also reports text written by code. ShowFileNames
        // writes to these same boxes, but the signal is sent only when the text really differs, so
        // the nested calls end as soon as the names stand.
        platform::ConnectTrapped(&control<QLineEdit>(name), &QLineEdit::textChanged, this,
                                 [this] { ShowFileNames(); });
    }
    ConnectNumberBoxes();
    ConnectInformationPage();
}

// Pairs each entry box with a change handler that stores the value as it is typed and a leave
// handler that tidies the display. The handlers run long after this function returns, so what they
// capture must outlive it.
void frmConductivity::ConnectNumberBoxes() {
    // Only a user's edit stores a value: code that fills a box never runs these.
    auto edited = [this](QLineEdit& box, std::function<void()> handler) {
        // A failure (a number beyond any range) ends the handler as the error policy says.
        platform::ConnectTrapped(&box, &QLineEdit::textEdited, this, std::move(handler));
    };
    for (int index = 0; index < 2; ++index) {
        QLineEdit& box = control<QLineEdit>("txtCalculationInterval", index);
        edited(box, [this, index] { txtCalculationInterval_Change(index); });
        onLeave(box, [this, index] { txtCalculationInterval_LostFocus(index); });
    }
    // The second column has boxes only at 0 and 3, as in the table of the results page. A plain
    // double loop would ask for controls that do not exist.
    for (const auto& cell : {std::pair{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 3}}) {
        const int column = cell.first;
        const int index = cell.second;
        QLineEdit& box =
            control<QLineEdit>(column == 0 ? "txtQualityThreshold" : "txtQualityThreshold1", index);
        edited(box, [this, column, index] { txtQualityThreshold_Change(column, index); });
        onLeave(box, [this, column, index] { txtQualityThreshold_LostFocus(column, index); });
    }
    for (const char* name :
         {"txtGroundTemp", "txtBoreholeLength", "txtBoreholeDiameter", "txtGroutConductivity"}) {
        QLineEdit& box = control<QLineEdit>(name);
        // The captured name points to a string literal, which lives as long as the program, so
        // keeping the bare pointer is sound. The shared handlers use it to tell the four boxes
        // apart.
        edited(box, [this, name] { DrillingBoxChange(name); });
        onLeave(box, [this, name] { DrillingBoxLeave(name); });
    }
    QLineEdit& drillingTime = control<QLineEdit>("txtDrillingTime");
    // Capturing this reference by reference binds to the box itself, not to the local name, so it
    // stays valid after the function returns for as long as the window owns the box.
    edited(drillingTime, [this, &drillingTime] {
        double hours = runtime::Val(drillingTime.text().toStdString());
        if (runtime::ApplyFieldRule(conductivity::FieldRules::kDrillingTime, hours)) {
            platform::ShowWhenLeft(drillingTime,
                                   QString::fromStdString(runtime::Format(hours, "###0.0")));
        }
        // The value is stored after the rule has had its chance to change the local copy, so
        // project_ never holds the raw entry.
        project_.inputs.drillingTime = hours;
    });
    onLeave(drillingTime, [this, &drillingTime] {
        // Zero is written out on leaving, so that a box whose entry gave 0 shows "0.0" and not a
        // blank.
        if (project_.inputs.drillingTime == 0) {
            Write(drillingTime, QString::fromStdString(runtime::Format(0, "###0.0")));
        }
    });
    QLineEdit& method = control<QLineEdit>("txtDrillingMethod");
    // This handler needs the signal's text argument, so it is connected directly and not through
    // edited. The text is stored at each keystroke as it stands, and no leave handler is needed.
    platform::ConnectTrapped(&method, &QLineEdit::textEdited, this, [this](const QString& text) {
        project_.inputs.drillingMethod = text.toStdString();
    });
    onEnterMoveTo(method, drillingTime);
    // Both boxes of a fit point share the index, which keeps each flow paired with its pressure
    // drop in the arrays that the fit reads.
    for (int index = 0; index < 3; ++index) {
        QLineEdit& flow = control<QLineEdit>("txtFitFlowRate", index);
        edited(flow, [this, index] { txtFitFlowRate_Change(index); });
        onLeave(flow, [this, index] { txtFitFlowRate_LostFocus(index); });
        QLineEdit& drop = control<QLineEdit>("txtFitPressureDrop", index);
        edited(drop, [this, index] { txtFitPressureDrop_Change(index); });
        onLeave(drop, [this, index] { txtFitPressureDrop_LostFocus(index); });
    }
    // Box 0 shows the diffusivity the others give: a result, not an entry.
    control<QLineEdit>("txtDiffCalc", 0).setReadOnly(true);
    // Starts at 1 because box 0 takes no input.
    for (int index = 1; index < 5; ++index) {
        QLineEdit& box = control<QLineEdit>("txtDiffCalc", index);
        edited(box, [this, index] { txtDiffCalc_Change(index); });
        onLeave(box, [this, index] { txtDiffCalc_LostFocus(index); });
    }
}
