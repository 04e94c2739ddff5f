#include "design/borehole/frmBHDesignLayout.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include "shell/FormLayout.h"
#include "design/borehole/frmBHDesignLayoutRows.h"
#include "platform/Twips.h"
#include "platform/UpDownArrows.h"

namespace borehole_layout {

namespace {

// The compact panel: the frame above the tab strip with the Calculate and simulation buttons,
// and the column left of it with the field, inlet temperatures and prediction time.
const ControlSpec kFormRows[] = {
    C("BHPicture", kPicture, 0, 0, 6600, 7170),
    C("CATopFrame(0)", kFrame, 0, 0, 8880, 1200, nullptr, platform::kHidden),
    C("CATimeGraphCommand(1)", kCommand, 4200, 360, 900, 420, "CATopFrame(0)", platform::kHidden),
    C("CATimeDataCommand(1)", kCommand, 5200, 360, 1600, 420, "CATopFrame(0)", platform::kHidden),
    C("CACalculateCommand(1)", kCommand, 6900, 360, 1800, 420, "CATopFrame(0)", platform::kHidden),
    C("CATopFrame(1)", kFrame, 0, 1200, 2400, 6600, nullptr, platform::kHidden),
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
    C("CABoreholeNumberLabel(4)", kLabel, 60, 3480, 2250, 255, "CATopFrame(1)"),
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
    C("CAPercentHybridLabel(2)", kLabel, 1560, 6060, 750, 255, "CATopFrame(1)"),
    C("CAPercentHybridLabel(3)", kLabel, 1560, 6360, 750, 255, "CATopFrame(1)"),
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
    C("CATimeDataCommand(0)", kCommand, 2040, 5220, 1600, 420, "CAFrame(0)", platform::kHidden),
    C("CATimeDataHourlyCommand", kCommand, 3700, 5220, 420, 420, "CAFrame(0)", platform::kHidden,
      "H"),
    C("CATimeGraphCommand(0)", kCommand, 4200, 5220, 900, 420, "CAFrame(0)", platform::kHidden),
};

void AddSliders(QWidget& form) {
    QWidget& hybrid = Frame(form, "CAHybridFrame");
    for (int mode = 0; mode <= 1; ++mode) {
        auto* slider = Place<QSlider>(hybrid, mode == 0 ? "CAHybridSlider(0)" : "CAHybridSlider(1)",
                                      120 + 3000 * mode, 600, 2600, 360);
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, 100);
    }
    auto* capacity =
        Place<QDoubleSpinBox>(hybrid, "CACondenserCapacityUpDown", 120, 1500, 1500, 315);
    capacity->setRange(0, 1e6);
    platform::ShowOnlyArrows(*capacity);
    QWidget& panel = Frame(form, "CATopFrame(1)");
    for (int mode = 0; mode <= 1; ++mode) {
        auto* slider = Place<QSlider>(panel, mode == 0 ? "CAHybridSlider(2)" : "CAHybridSlider(3)",
                                      60, 5900 + 600 * mode, 2250, 330);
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

    auto* tabs = Place<QTabWidget>(form, "BHTabs", kPlainForm.tabsLeft, kPlainForm.tabsTop, 6480,
                                   kPlainForm.statusTop - kPlainForm.tabsTop);
    using Builder = void (*)(QWidget&);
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
        tabs->addTab(page, QString());
    }
    AddSliders(form);
    form.findChild<QWidget*>(QStringLiteral("BHPicture"))->lower();
    return tabs;
}
