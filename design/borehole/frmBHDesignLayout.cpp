/*
 * Builds the borehole window's controls from constexpr-style row tables, each row giving a name, a
 * kind and a place in twips inside a named parent; in each table a frame's row stands ahead of the
 * rows inside it. LayOutBoreholeWindow builds the window's own rows first, then the tab strip with
 * its pages, and last the sliders and button pictures. That last group looks up its frames and
 * buttons by name, so it depends on the rows built before it. Names are the only link between the
 * tables and the code that later uses the controls, so a renamed row breaks its lookups.
 */
#include "design/borehole/frmBHDesignLayout.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

#include "shell/FormLayout.h"
#include "design/borehole/frmBHDesignLayoutRows.h"
#include "platform/Twips.h"

namespace borehole_layout {

namespace {

// A one-line label of the summary panel above the tab strip.
constexpr ControlSpec Summary(const char* name, double left, double top, double width,
                              unsigned flags = 0) {
    // All summary lines share the height 195 and the parent CATopFrame(0). The lowest line, at
    // 1000, ends at 1195, just inside the frame's height of 1200, so another line needs a higher
    // frame.
    return C(name, kLabel, left, top, width, 195, "CATopFrame(0)", flags);
}

// Both outer frames of the compact panel carry this flag, while most rows inside them don't and so
// appear together with their frame. The four labels of the monthly extremes and the three buttons
// have a flag of their own and need showing separately.
constexpr unsigned kHidden = platform::kHidden;

// The compact panel: the frame above the tab strip with the temperatures and lengths of both
// modes, the Calculate and simulation buttons, and the column left of it with the field, inlet
// temperatures, prediction time and load balance.
const ControlSpec kFormRows[] = {
    C("BHPicture", kPicture, 0, 0, 6600, 7170),
    C("CATopFrame(0)", kFrame, 0, 0, 8880, 1200, nullptr, kHidden),
    Summary("BHTitleLabel(0)", 60, 120, 2500),
    Summary("CATopLabel(2)", 1250, 300, 650),
    Summary("CATopLabel(3)", 1950, 300, 650),
    Summary("CAUnitInletLabel(5)", 60, 480, 1150),
    Summary("CAUnitInletLabel(6)", 1250, 480, 650),
    Summary("CAUnitInletLabel(7)", 1950, 480, 650),
    Summary("CAUnitOutletLabel(5)", 60, 660, 1150),
    Summary("CAUnitOutletLabel(6)", 1250, 660, 650),
    Summary("CAUnitOutletLabel(7)", 1950, 660, 650),
    // The extremes of a monthly run, under the unit temperatures.
    Summary("CAUnitInletLabel(8)", 1250, 840, 650, kHidden),
    Summary("CAUnitInletLabel(9)", 1950, 840, 650, kHidden),
    Summary("CAUnitOutletLabel(8)", 1250, 1000, 650, kHidden),
    Summary("CAUnitOutletLabel(9)", 1950, 1000, 650, kHidden),
    Summary("BHTitleLabel(1)", 2700, 120, 2900),
    Summary("CATopLabel(4)", 4250, 300, 650),
    Summary("CATopLabel(5)", 4950, 300, 650),
    Summary("CATotalLengthLabel(3)", 2700, 480, 1500),
    Summary("CATotalLengthLabel(4)", 4250, 480, 650),
    Summary("CATotalLengthLabel(5)", 4950, 480, 650),
    Summary("CABoreholeLengthLabel(3)", 2700, 660, 1500),
    Summary("CABoreholeLengthLabel(4)", 4250, 660, 650),
    Summary("CABoreholeLengthLabel(5)", 4950, 660, 650),
    C("CACalculateCommand(1)", kCommand, 5750, 120, 3000, 420, "CATopFrame(0)", kHidden),
    C("CATimeDataCommand(1)", kCommand, 5750, 600, 1900, 420, "CATopFrame(0)", kHidden),
    C("CATimeGraphCommand(1)", kCommand, 7750, 600, 1000, 420, "CATopFrame(0)", kHidden),
    C("CATopFrame(1)", kFrame, 0, 1200, 2400, 6600, nullptr, kHidden),
    C("FLInletTempLabel(2)", kLabel, 60, 240, 2250, 255, "CATopFrame(1)"),
    C("FLInletTempText(2)", kText, 60, 540, 750, 315, "CATopFrame(1)"),
    C("FLdegCLabel(2)", kLabel, 840, 570, 350, 255, "CATopFrame(1)"),
    C("FLInletTempText(3)", kText, 1230, 540, 750, 315, "CATopFrame(1)"),
    C("FLdegCLabel(3)", kLabel, 2010, 570, 350, 255, "CATopFrame(1)"),
    C("CATopFrame(2)", kFrame, 60, 960, 2280, 1380, "CATopFrame(1)"),
    C("PARowsLabel(2)", kLabel, 60, 270, 1300, 255, "CATopFrame(2)"),
    C("PAPatternRowsText(2)", kText, 1400, 240, 700, 315, "CATopFrame(2)"),
    C("PARowsLabel(3)", kLabel, 60, 630, 1300, 255, "CATopFrame(2)"),
    C("PAPatternRowsText(3)", kText, 1400, 600, 700, 315, "CATopFrame(2)"),
    C("PASeparationLabel(1)", kLabel, 60, 990, 1200, 255, "CATopFrame(2)"),
    C("PASeparationText(1)", kText, 1260, 960, 600, 315, "CATopFrame(2)"),
    C("PASeparationUnitsLabel(1)", kLabel, 1900, 990, 350, 255, "CATopFrame(2)"),
    C("PAUseExternalFileCheck(0)", kCheck, 60, 2440, 2250, 315, "CATopFrame(1)"),
    C("PARowsLabel(5)", kLabel, 60, 2800, 1000, 255, "CATopFrame(1)", platform::kDisabled),
    C("PAFileNameText(1)", kText, 60, 3080, 2280, 315, "CATopFrame(1)", platform::kDisabled),
    C("CABoreholeNumberLabel(3)", kLabel, 60, 3480, 1500, 255, "CATopFrame(1)"),
    C("CABoreholeNumberLabel(4)", kLabel, 1600, 3480, 700, 255, "CATopFrame(1)"),
    C("PALengthModeOption(0)", kOption, 60, 3840, 2250, 255, "CATopFrame(1)"),
    C("PALengthModeOption(1)", kOption, 60, 4140, 2250, 255, "CATopFrame(1)"),
    C("PASeparationLabel(3)", kLabel, 60, 4470, 2250, 255, "CATopFrame(1)", platform::kDisabled),
    C("PASeparationText(3)", kText, 60, 4740, 750, 315, "CATopFrame(1)", platform::kDisabled),
    C("PASeparationUnitsLabel(3)", kLabel, 860, 4770, 400, 255, "CATopFrame(1)",
      platform::kDisabled),
    C("SOTimeLabel(2)", kLabel, 60, 5130, 2250, 255, "CATopFrame(1)"),
    C("SOTimeText(2)", kText, 60, 5400, 750, 315, "CATopFrame(1)"),
    C("SOTimeUnitsLabel(2)", kLabel, 860, 5430, 900, 255, "CATopFrame(1)"),
    C("CAPercentHybridLabel(5)", kLabel, 60, 5790, 2250, 255, "CATopFrame(1)"),
    // Each load balance slider (AddSliders) with its percentage beside it.
    C("CAPercentHybridLabel(2)", kLabel, 1600, 5990, 700, 255, "CATopFrame(1)"),
    C("CAPercentHybridLabel(3)", kLabel, 1600, 6280, 700, 255, "CATopFrame(1)"),
    C("picStatus", kFrame, 20, 6320, 6440, 300),
};

// The results page as far as the inputs need it; the sizing fills it.
const ControlSpec kResultsRows[] = {
    C("CAFrame(0)", kFrame, 60, 60, 6240, 5760),
    Title("BHTitleLabel(7)", 240, "CAFrame(0)"),
    C("CAHybridFrame", kFrame, 120, 480, 6000, 1840, "CAFrame(0)"),
    C("CAPercentHybridLabel(0)", kLabel, 120, 300, 2600, 255, "CAHybridFrame"),
    C("CAPercentHybridLabel(1)", kLabel, 3120, 300, 2600, 255, "CAHybridFrame"),
    C("CAPercentHybridLabel(4)", kLabel, 120, 1200, 2600, 255, "CAHybridFrame"),
    C("CASoilTempChangeLabel(0)", kLabel, 120, 2400, 2600, 255, "CAFrame(0)"),
    C("CASoilTempChangeLabel(1)", kLabel, 2760, 2400, 1500, 255, "CAFrame(0)"),
    C("CASoilTempChangeLabel(2)", kLabel, 4300, 2400, 1500, 255, "CAFrame(0)"),
    C("CAGFunctionCheck", kCheck, 120, 4860, 3000, 315, "CAFrame(0)", 0, "Use G Function"),
    C("CACalculateCommand(0)", kCommand, 120, 5220, 1800, 420, "CAFrame(0)"),
    C("CATimeDataCommand(0)", kCommand, 2040, 5220, 1600, 420, "CAFrame(0)", kHidden),
    C("CATimeDataHourlyCommand", kCommand, 3700, 5220, 420, 420, "CAFrame(0)", kHidden, "H"),
    C("CATimeGraphCommand(0)", kCommand, 4200, 5220, 900, 420, "CAFrame(0)", kHidden),
};

// The face of the graph buttons: the monthly temperatures of a run drawn over two axes.
QIcon GraphPicture() {
    QPixmap picture(32, 32);
    // A new QPixmap holds undefined pixels until it is filled; transparent ones let the button's
    // face show around the drawing.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(QPointF(4, 3), QPointF(4, 28));
    painter.drawLine(QPointF(4, 28), QPointF(29, 28));
    painter.setPen(QPen(QColor(48, 48, 136), 2));
    QPainterPath temperatures(QPointF(5, 18));
    // Each step draws one bend, 6 wide, with its control point halfway. Month 1 runs from (5, 18)
    // by way of (8, 6) to (11, 15), month 2 by way of (14, 26) to (17, 14). As y grows downward,
    // odd months bulge up and even ones down, while the end points rise by 1 a month. Month 4 ends
    // at x = 29, where the horizontal axis ends.
    for (int month = 1; month <= 4; ++month) {
        temperatures.quadTo(QPointF(5 + 6 * month - 3, month % 2 == 1 ? 6 : 26),
                            QPointF(5 + 6 * month, 16 - month));
    }
    painter.drawPath(temperatures);
    return QIcon(picture);
}

// Button (0) comes from kResultsRows and button (1) from kFormRows, so both tables must be built
// before this runs.
void ShowGraphPicture(QWidget& form) {
    for (const char* name : {"CATimeGraphCommand(0)", "CATimeGraphCommand(1)"}) {
        auto& button = platform::Control<QPushButton>(form, QString::fromUtf8(name));
        button.setIcon(GraphPicture());
        // 300 twips are 20 pixels at 96 dpi, so the 32-pixel picture is scaled down, which QIcon
        // does; it would not enlarge a smaller one.
        button.setIconSize(platform::TwipsSize(300, 300));
    }
}

// Sliders (0) and (1) lie on the results page, (2) and (3) in the compact panel, and index - 2
// gives the twin for the same mode. CAHybridSlider_Change relies on this numbering. All four need
// the range 0 to 100, because the handler stores the value as a percentage and puts one kept value
// back into both twins.
void AddSliders(QWidget& form) {
    QWidget& hybrid = Frame(form, "CAHybridFrame");
    for (int mode = 0; mode <= 1; ++mode) {
        auto* slider = Place<QSlider>(hybrid, mode == 0 ? "CAHybridSlider(0)" : "CAHybridSlider(1)",
                                      120 + 3000 * mode, 600, 2600, 360);
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, 100);
    }
    QWidget& panel = Frame(form, "CATopFrame(1)");
    for (int mode = 0; mode <= 1; ++mode) {
        // The tops 5980 and 6270 set each slider level with its percentage label at 5990 and 6280,
        // and the right edge at 1540 stays clear of the labels' left edge at 1600.
        auto* slider = Place<QSlider>(panel, mode == 0 ? "CAHybridSlider(2)" : "CAHybridSlider(3)",
                                      60, 5980 + 290 * mode, 1480, 270);
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, 100);
    }
}

}  // namespace

}  // namespace borehole_layout

QTabWidget* LayOutBoreholeWindow(QWidget& form) {
    using namespace borehole_layout;
    Build(form, kFormRows);
    AddLinkLights(Frame(form, "picStatus"));

    // The height is 6320 - 120 = 6200, so the strip ends exactly where picStatus begins. The
    // pages' outer frames end at 5820, which leaves 380 twips for the row of tabs.
    auto* tabs = Place<QTabWidget>(form, "BHTabs", kPlainForm.tabsLeft, kPlainForm.tabsTop, 6480,
                                   kPlainForm.statusTop - kPlainForm.tabsTop);
    using Builder = void (*)(QWidget&);
    // The order here is the order of the tabs, with the results at index 0 and the project
    // information at index 6. The lambda captures nothing, so it converts to the same function
    // pointer type as the named builders.
    const Builder pages[] = {
        [](QWidget& page) { Build(page, kResultsRows); },
        BuildFluidPage,
        BuildSoilPage,
        BuildPipePage,
        BuildPatternPage,
        BuildExtraPowerPage,
        BuildInformationPage,
    };
    for (Builder build : pages) {
        auto* page = new QWidget;
        build(*page);
        // The page is created without a parent; addTab takes it over, and from then on it can be
        // found by searching down from the form.
        tabs->addTab(page, QString());
    }
    // This has to follow the loop: CAHybridFrame sits on the results page and can't be reached
    // from the form until that page is in the strip.
    AddSliders(form);
    ShowGraphPicture(form);
    // The picture covers 6600 by 7170, the whole plain window, so it goes to the bottom of the
    // stack to keep from hiding the other controls. The result of findChild is used directly,
    // which needs the BHPicture row in kFormRows.
    form.findChild<QWidget*>(QStringLiteral("BHPicture"))->lower();
    return tabs;
}
