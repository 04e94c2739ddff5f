// The pipe page: the pipe and borehole resistances, typed overrides and what replaces them,
// the pipe fit check and its message, and the pipe lists.
#include <QKeyEvent>
#include <QRadioButton>
#include <QStackedWidget>
#include <cmath>

#include "design/borehole/tests/BoreholeWindowFixture.h"

namespace borehole_tests {
namespace {

std::string FocusName() {
    const QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused->objectName().toStdString() : "nothing";
}

// 17.44268 x^-0.605154 for the average placement; grout 0.85.
double GroutResistance(double boreInches, double outerInches) {
    return 1 / (17.44268 * std::pow(boreInches / outerInches, -0.605154) * 0.85);
}

TEST_F(BoreholeWindowTest, ATypedPipeResistanceStaysUntilAPipeChoiceChanges) {
    frmBHDesign& w = newWindow();
    const double computed = w.design().pipeResistance;
    type(w, "PIPipeResistanceText", "0");
    EXPECT_DOUBLE_EQ(w.design().pipeResistance, 0);
    EXPECT_NEAR(w.design().boreholeResistance, GroutResistance(5, 1.9), 1e-9);
    type(w, "PIPipeResistanceText", "0.2");
    enter(w, "PIGroutConductivityText", "1");
    EXPECT_DOUBLE_EQ(w.design().pipeResistance, 0.2);
    enter(w, "PIBoreholeDiameterText", "6");
    EXPECT_DOUBLE_EQ(w.design().pipeResistance, 0.2);
    pick(w, "PIPipeResistanceCombo(1)", "Laminar");
    EXPECT_NE(w.design().pipeResistance, 0.2);
    EXPECT_EQ(w.design().flowType, 2);
    type(w, "PIPipeResistanceText", "1000.5");
    pick(w, "PIPipeResistanceCombo(1)", "Turbulent");
    EXPECT_DOUBLE_EQ(w.design().pipeResistance, computed);
    type(w, "PIPipeResistanceText", "1000.5");
    EXPECT_DOUBLE_EQ(w.design().pipeResistance, computed);
    EXPECT_EQ(text(w, "PIPipeResistanceText"), "0.106");
}

TEST_F(BoreholeWindowTest, ABoreholeResistanceOtherThanTheComputedOneLastsUntilRecomputed) {
    frmBHDesign& w = newWindow();
    const double computed = w.design().boreholeResistance;
    // A typed resistance stays ...
    enter(w, "PIThermalResistanceText", "0.5");
    EXPECT_DOUBLE_EQ(w.design().boreholeResistance, 0.5);
    EXPECT_EQ(text(w, "PIThermalResistanceText"), "0.5");
    leave(w, "PIPipeResistanceText");  // ... until a recomputation, which this always is
    EXPECT_DOUBLE_EQ(w.design().boreholeResistance, computed);
    for (const char* typed : {"0", "-1", "1200", "text"}) {
        enter(w, "PIThermalResistanceText", typed);
        EXPECT_DOUBLE_EQ(w.design().boreholeResistance, computed) << typed;
    }

    // A zero grout conductivity gives no resistance until the box, left, takes its default.
    type(w, "PIGroutConductivityText", "0");
    EXPECT_DOUBLE_EQ(w.design().boreholeResistance, 0);
    EXPECT_EQ(text(w, "PIThermalResistanceText"), "0.000");
    leave(w, "PIGroutConductivityText");
    EXPECT_DOUBLE_EQ(w.design().boreholeResistance, computed);
}

TEST_F(BoreholeWindowTest, ABoreholeTooSmallForThePipesIsToldAndWidened) {
    frmBHDesign& w = newWindow();
    const double pipe = w.design().pipeResistance;
    type(w, "PIBoreholeDiameterText", "3");
    EXPECT_EQ(text(w, "PIThermalResistanceText"), "0.000");
    EXPECT_TRUE(dialogs.messages.empty());
    leave(w, "PIBoreholeDiameterText");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "The selected pipes will not fit in a borehole of this diameter.\r\r"
              "Borehole Diameter:  3.00 in\r"
              "Diameter of Selected Pipe Configuration:  3.80 in");
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::None);
    EXPECT_DOUBLE_EQ(w.design().boreholeDiameter, 3.8);
    EXPECT_EQ(text(w, "PIBoreholeDiameterText"), "3.80");
    EXPECT_NEAR(w.design().boreholeResistance, pipe + GroutResistance(3.8, 1.9), 1e-9);

    // A borehole above 10 in. becomes 5 in. when left.
    enter(w, "PIBoreholeDiameterText", "12");
    EXPECT_DOUBLE_EQ(w.design().boreholeDiameter, 5);
    EXPECT_EQ(text(w, "PIBoreholeDiameterText"), "5.00");
    EXPECT_NEAR(w.design().boreholeResistance, pipe + GroutResistance(5, 1.9), 1e-9);

    click("Metric");
    dialogs.messages.clear();
    enter(w, "PIBoreholeDiameterText", "50");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains("Borehole Diameter:  50.0 mm\r"));
    EXPECT_TRUE(dialogs.messages[0].text.endsWith("Configuration:  96.5 mm"));
}

TEST_F(BoreholeWindowTest, AConfigurationOrSizeThatDoesNotFitGoesBack) {
    frmBHDesign& w = newWindow();
    clickOn(w, "PIConfigurationOption(1)");  // 5.374 in. of pipes in a 5 in. borehole
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(w.design().pipeConfiguration, 0);
    EXPECT_TRUE(control<QAbstractButton>(w, "PIConfigurationOption(0)").isChecked());
    enter(w, "PIBoreholeDiameterText", "5.5");
    clickOn(w, "PIConfigurationOption(1)");
    EXPECT_EQ(w.design().pipeConfiguration, 1);

    clickOn(w, "PIConfigurationOption(0)");
    pick(w, "PIPipeDiameterCombo", "3/4 in. ( 20 mm )");
    enter(w, "PIBoreholeDiameterText", "3.5");
    dialogs.messages.clear();
    pick(w, "PIPipeDiameterCombo", "1 1/2 in. ( 37.5 mm )");  // 3.8 in. wide
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(w.design().pipeSize, 0);
    EXPECT_EQ(text(w, "PIPipeDiameterCombo"), "3/4 in. ( 20 mm )");
    EXPECT_EQ(text(w, "PIPipeDiameterText(0)"), "1.05");
}

TEST_F(BoreholeWindowTest, RaupexComesInTheTwoSmallerSizesOnly) {
    frmBHDesign& w = newWindow();
    pick(w, "PIPipeResistanceCombo(0)", "RAUPEX");
    EXPECT_EQ(w.design().pipeType, 5);
    EXPECT_EQ(w.design().pipeSize, 1);
    EXPECT_EQ(text(w, "PIPipeDiameterCombo"), "1 in. ( 25 mm )");
    EXPECT_EQ(text(w, "PIPipeDiameterText(0)"), "1.13");
    pick(w, "PIPipeDiameterCombo", "1 1/4 in. ( 32 mm )");
    EXPECT_EQ(w.design().pipeSize, 1);
    EXPECT_EQ(text(w, "PIPipeDiameterCombo"), "1 in. ( 25 mm )");

    // A pipe type choice is not fit-checked: pipes that no longer fit give no resistance.
    enter(w, "PIBoreholeDiameterText", "2.5");
    dialogs.messages.clear();
    pick(w, "PIPipeResistanceCombo(0)", "SDR11");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_DOUBLE_EQ(w.design().boreholeResistance, 0);
}

TEST_F(BoreholeWindowTest, PipeDiametersAreCheckedAgainstEachOtherWhenLeft) {
    frmBHDesign& w = newWindow();
    const double pipe = w.design().pipeResistance;
    type(w, "PIPipeDiameterText(1)", "1.9");  // equal to the outer diameter
    EXPECT_DOUBLE_EQ(w.design().pipeResistance, pipe);
    leave(w, "PIPipeDiameterText(1)");
    EXPECT_DOUBLE_EQ(w.design().pipeDiameter[1], 1.9);  // an equal one stays
    type(w, "PIPipeDiameterText(1)", "2");
    leave(w, "PIPipeDiameterText(1)");
    EXPECT_DOUBLE_EQ(w.design().pipeDiameter[1], 1.55);
    EXPECT_EQ(text(w, "PIPipeDiameterText(1)"), "1.55");
    EXPECT_DOUBLE_EQ(w.design().pipeResistance, pipe);
    type(w, "PIPipeDiameterText(0)", "");
    leave(w, "PIPipeDiameterText(0)");
    EXPECT_DOUBLE_EQ(w.design().pipeDiameter[0], 1.9);
}

TEST_F(BoreholeWindowTest, ThePlacementChoosesTheShapeFactor) {
    frmBHDesign& w = newWindow();
    const double pipe = w.design().pipeResistance;
    clickOn(w, "PIPlacementOption(0)");
    EXPECT_NEAR(w.design().boreholeResistance - pipe,
                1 / (20.100377 * std::pow(5 / 1.9, -0.94467) * 0.85), 1e-9);
    clickOn(w, "PIPlacementOption(2)");
    EXPECT_EQ(w.design().pipePlacement, 2);
    EXPECT_NEAR(w.design().boreholeResistance - pipe,
                1 / (21.90587 * std::pow(5 / 1.9, -0.3796) * 0.85), 1e-9);
}

// Tab, and Shift+Tab from below, enter the placement group at its checked option, whichever
// the user checked.
TEST_F(BoreholeWindowTest, TabEntersThePlacementGroupAtItsCheckedOption) {
    frmBHDesign& w = newWindow();
    QWidget& group = control(w, "PIFrame(3)");
    for (QWidget* page = &group; page->parentWidget() != nullptr; page = page->parentWidget()) {
        if (auto* pages = qobject_cast<QStackedWidget*>(page->parentWidget())) {
            pages->setCurrentWidget(page);
        }
    }
    QApplication::setActiveWindow(&main());
    const auto tabStop = [](const QWidget* widget) {
        return (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->focusProxy() == nullptr &&
               widget->isVisible() && widget->isEnabled();
    };
    QWidget* before = control(w, "PIPlacementOption(0)").previousInFocusChain();
    while (!tabStop(before)) before = before->previousInFocusChain();
    QWidget& after = control(w, "PIBoreholeDiameterText");
    const auto pressTab = [](QWidget& from, Qt::KeyboardModifiers modifiers) {
        from.setFocus(Qt::OtherFocusReason);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, modifiers);
        QApplication::sendEvent(&from, &tab);
    };

    for (const char* checked : {"PIPlacementOption(1)", "PIPlacementOption(0)",
                                "PIPlacementOption(2)"}) {
        auto& option = control<QRadioButton>(w, checked);
        if (!option.isChecked()) clickOn(w, checked);
        pressTab(*before, Qt::NoModifier);
        EXPECT_TRUE(option.hasFocus()) << checked << " from " << before->objectName().toStdString()
                                       << ": on " << FocusName();
        pressTab(after, Qt::ShiftModifier);
        EXPECT_TRUE(option.hasFocus()) << checked << " back: on " << FocusName();
    }
}

}  // namespace
}  // namespace borehole_tests
