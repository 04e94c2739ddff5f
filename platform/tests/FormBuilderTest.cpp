// The declarative form builder, the twips conversion and the 0x00BBGGRR colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <array>

#include "platform/FormBuilder.h"
#include "platform/Twips.h"
#include "platform/VbColor.h"

namespace platform {
namespace {

// Holds the layouts at their designed size while a test reads pixel places.
class DesignScale {
public:
    DesignScale() { SetLayoutScale(1.0); }
    ~DesignScale() { SetLayoutScale(0); }
    DesignScale(const DesignScale&) = delete;
    DesignScale& operator=(const DesignScale&) = delete;
};

TEST(Twips, FifteenTwipsMakeOneLogicalPixel) {
    const DesignScale designScale;
    const std::pair<double, int> cases[] = {
        {0, 0},     {15, 1},     {1440, 96},  // one inch
        {7.4, 0},   {7.5, 1},    {22.5, 2},   // halves away from zero
        {-7.5, -1}, {-300, -20}, {4950, 330},
    };
    for (const auto& [twips, pixels] : cases) EXPECT_EQ(TwipsToPixels(twips), pixels) << twips;
    EXPECT_EQ(PixelsToTwips(800), 12000);
    EXPECT_EQ(TwipsRect(240, 960, 6435, 375), QRect(16, 64, 429, 25));
}

TEST(Twips, AWiderFaceDrawsTheLayoutsLargerAndTheirReadingsAgree) {
    QFont narrow(QStringLiteral("DejaVu Sans"));
    narrow.setPixelSize(8);
    EXPECT_DOUBLE_EQ(LayoutScaleForFont(narrow), 1.0);  // never below the designed size
    QFont wide = narrow;
    wide.setPixelSize(16);
    const double scale = LayoutScaleForFont(wide);
    EXPECT_GT(scale, 1.4);
    QFont wider = wide;
    wider.setPixelSize(24);
    EXPECT_GT(LayoutScaleForFont(wider), scale);

    SetLayoutScale(1.5);
    EXPECT_EQ(TwipsToPixels(1500), 150);
    EXPECT_EQ(TwipsRect(300, 150, 600, 30), QRect(30, 15, 60, 3));
    EXPECT_DOUBLE_EQ(PixelsToTwips(150), 1500);
    SetLayoutScale(0);
    EXPECT_DOUBLE_EQ(LayoutScale(), LayoutScaleForFont(QGuiApplication::font()));
}

TEST(VbColor, LowestByteIsRed) {
    EXPECT_EQ(VbColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(VbColor(0x400000), QColor(0, 0, 64));
    EXPECT_EQ(VbColor(0x80C0FF), QColor(255, 192, 128));
    EXPECT_EQ(VbColorValue(QColor(255, 192, 128)), 0x80C0FFu);
    EXPECT_EQ(RGB(0, 0, 64), 0x400000u);
}

class FormBuilder : public ::testing::Test {
protected:
    const DesignScale designScale;
    QWidget form;
    std::vector<int32_t> lookedUp;
    int fontRuleRuns = 0;
    int controlsWhenRuleRan = 0;

    FormServices services() {
        return {[this](int32_t id) {
                    lookedUp.push_back(id);
                    return QStringLiteral("text %1").arg(id);
                },
                [this](QWidget* window) {
                    ++fontRuleRuns;
                    controlsWhenRuleRan = window->findChildren<QWidget*>().size();
                }};
    }

    // The controls Tab stops at, once round the chain from `first`.
    static QStringList tabStops(QWidget& first) {
        QStringList stops;
        QWidget* stop = &first;
        for (int step = 0; step < 50 && (step == 0 || stop != &first); ++step) {
            // A control that hands its focus on (a spin box's own box) is no stop of its own.
            if ((stop->focusPolicy() & Qt::TabFocus) && stop->focusProxy() == nullptr) {
                stops << stop->objectName();
            }
            stop = stop->nextInFocusChain();
        }
        return stops;
    }
};

TEST_F(FormBuilder, CreatesNamedControlsAtTheirPlacesWithTheirCaptions) {
    const std::array<ControlSpec, 5> table{{
        {.name = "Frame1",
         .kind = ControlKind::Frame,
         .left = 120,
         .top = 0,
         .width = 3000,
         .height = 1500,
         .captionId = 9316},
        {.name = "PrintOption(0)",
         .kind = ControlKind::Option,
         .left = 240,
         .top = 300,
         .width = 2400,
         .height = 255,
         .captionId = 9303,
         .container = "Frame1"},
        {.name = "cmdSysInfo",
         .kind = ControlKind::Command,
         .left = 5160,
         .top = 4080,
         .width = 1245,
         .height = 345,
         .designCaption = "&System Info..."},
        {.name = "MetricCheck",
         .kind = ControlKind::Check,
         .captionId = 0,
         .designCaption = "Metric On/Off",
         .flags = kHidden},
        {.name = "lblVersion",
         .kind = ControlKind::Label,
         .left = 240,
         .top = 1500,
         .captionId = 1350,
         .font = {.family = "Arial", .pointSize = 14.25, .bold = true, .italic = true},
         .flags = kAutoSize},
    }};
    BuildForm(form, table, services());

    auto& frame = Control<QGroupBox>(form, u"Frame1");
    EXPECT_EQ(frame.title(), "text 9316");
    EXPECT_EQ(frame.geometry(), QRect(8, 0, 200, 100));

    auto& option = Control<QRadioButton>(form, u"PrintOption(0)");
    EXPECT_EQ(option.parentWidget(), &frame);
    EXPECT_EQ(option.geometry(), QRect(16, 20, 160, 17));
    EXPECT_EQ(option.text(), "text 9303");

    auto& button = Control<QPushButton>(form, u"cmdSysInfo");
    EXPECT_EQ(button.text(), "&System Info...");
    EXPECT_EQ(button.geometry(), QRect(344, 272, 83, 23));

    EXPECT_TRUE(Control<QCheckBox>(form, u"MetricCheck").isHidden());

    auto& version = Control<QLabel>(form, u"lblVersion");
    EXPECT_EQ(version.font().family(), "Arial");
    EXPECT_TRUE(version.font().bold());
    EXPECT_TRUE(version.font().italic());
    EXPECT_DOUBLE_EQ(version.font().pointSizeF(), 14.25);
    EXPECT_EQ(version.pos(), QPoint(16, 100));
    EXPECT_EQ(version.size(), version.sizeHint());

    EXPECT_EQ(lookedUp, (std::vector<int32_t>{9316, 9303, 1350}));
    EXPECT_EQ(fontRuleRuns, 1);
    EXPECT_EQ(controlsWhenRuleRan, 5);
}

TEST_F(FormBuilder, LinesAreFilledWithTheirColour) {
    const std::array<ControlSpec, 1> table{{
        {.name = "Line1(0)",
         .kind = ControlKind::Line,
         .left = 180,
         .top = 3480,
         .width = 6210,
         .height = 30,
         .foreColor = 0xFFFFFF},
    }};
    BuildForm(form, table, services());
    auto& line = Control<QFrame>(form, u"Line1(0)");
    EXPECT_EQ(line.geometry(), QRect(12, 232, 414, 2));
    EXPECT_EQ(line.palette().color(QPalette::Window), QColor(Qt::white));
}

// Tab takes the controls as the page reads, frame by frame, whatever order the table lists
// them in; labels and frames are no stops.
TEST_F(FormBuilder, TabFollowsThePageLineByLineAndFrameByFrame) {
    const std::array<ControlSpec, 10> table{{
        ControlRow("PrintCommand", ControlKind::Command, 120, 3200, 1200, 375),
        ControlRow("ConditionsFrame", ControlKind::Frame, 120, 1500, 4000, 1500),
        // A box a little higher than its neighbour on the left is on the same line.
        ControlRow("CodeText", ControlKind::Text, 3000, 285, 1200, 285),
        ControlRow("NameText", ControlKind::Text, 1200, 300, 1500, 285),
        ControlRow("NameLabel", ControlKind::Label, 120, 300, 1000, 255),
        ControlRow("FlowText", ControlKind::Text, 1800, 700, 900, 285, "ConditionsFrame"),
        ControlRow("SameCheck", ControlKind::Check, 120, 1100, 2000, 255, "ConditionsFrame"),
        ControlRow("InletText", ControlKind::Text, 1800, 300, 900, 285, "ConditionsFrame"),
        // Beside the frame: after everything in it.
        ControlRow("OkCommand", ControlKind::Command, 4500, 1500, 1200, 375),
        ControlRow("PumpList", ControlKind::List, 4500, 2000, 1200, 2000),
    }};
    BuildForm(form, table, services());

    EXPECT_EQ(tabStops(Control<QLineEdit>(form, u"NameText")),
              (QStringList{"NameText", "CodeText", "InletText", "FlowText", "SameCheck",
                           "OkCommand", "PumpList", "PrintCommand"}));
}

// Tab enters a group of options at its checked option, whichever that is, and the group keeps
// its place in the page; before one is checked, every option is a stop.
TEST_F(FormBuilder, TabEntersAnOptionGroupAtItsCheckedOption) {
    const std::array<ControlSpec, 7> table{{
        ControlRow("NameText", ControlKind::Text, 120, 300, 1500, 285),
        ControlRow("PlacementFrame", ControlKind::Frame, 120, 700, 2400, 1500),
        ControlRow("PlacementOption(0)", ControlKind::Option, 60, 300, 1800, 255,
                   "PlacementFrame"),
        ControlRow("PlacementOption(1)", ControlKind::Option, 60, 700, 1800, 255,
                   "PlacementFrame"),
        ControlRow("PlacementOption(2)", ControlKind::Option, 60, 1100, 1800, 255,
                   "PlacementFrame"),
        // An up-down beside the frame, made after the row below it.
        ControlRow("OkCommand", ControlKind::Command, 120, 2400, 1200, 375),
        ControlRow("SystemUpDown", ControlKind::UpDown, 2700, 700, 255, 285),
    }};
    BuildForm(form, table, services());
    auto& first = Control<QLineEdit>(form, u"NameText");
    const auto option = [this](int index) -> QRadioButton& {
        return Control<QRadioButton>(form, QStringLiteral("PlacementOption(%1)").arg(index));
    };
    EXPECT_EQ(tabStops(first),
              (QStringList{"NameText", "PlacementOption(0)", "PlacementOption(1)",
                           "PlacementOption(2)", "SystemUpDown", "OkCommand"}));
    for (int checked : {1, 2, 0}) {
        option(checked).setChecked(true);
        EXPECT_EQ(tabStops(first),
                  (QStringList{"NameText", QStringLiteral("PlacementOption(%1)").arg(checked),
                               "SystemUpDown", "OkCommand"}));
    }

    // The focus put on an unchecked option by code makes it the stop while it holds the focus,
    // as Qt does; once the focus leaves the group, the checked option is the stop again.
    form.show();
    QApplication::setActiveWindow(&form);
    option(2).setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(option(2).hasFocus());
    first.setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(tabStops(first), (QStringList{"NameText", "PlacementOption(0)", "SystemUpDown",
                                            "OkCommand"}));
    EXPECT_TRUE(qobject_cast<QSpinBox*>(&Control<QWidget>(form, u"SystemUpDown")) != nullptr);
}

TEST_F(FormBuilder, MissingContainerOrControlIsAMissingMember) {
    const std::array<ControlSpec, 1> table{{
        {.name = "PrintOption(1)", .kind = ControlKind::Option, .container = "NoSuchFrame"},
    }};
    try {
        BuildForm(form, table, services());
        FAIL() << "no error for a missing container";
    } catch (const runtime::RunTimeError& error) {
        EXPECT_EQ(error.number(), runtime::kMemberNotFound);
    }
    EXPECT_THROW(Control<QLabel>(form, u"lblNothing"), runtime::RunTimeError);
}

}  // namespace
}  // namespace platform
