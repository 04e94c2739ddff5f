// The rules the borehole window's number boxes share: a value out of its range falls back to
// the box's default at once, and a box emptied or left at zero gets its default back when the
// user leaves it; a box with a mirror shows the fallback in both.
#include "design/borehole/tests/BoreholeWindowFixture.h"

namespace borehole_tests {
namespace {

using borehole::BoreholeDesign;

TEST_F(BoreholeWindowTest, NumberBoxesFallBackToTheirDefaultsOutOfRangeOrWhenLeftAtZero) {
    frmBHDesign& w = newWindow();
    // `stored` is the box's fallback.
    using Case = BoxEntry<double BoreholeDesign::*>;
    const Case outOfRange[] = {
        {"FLFlowRateText", "300", &BoreholeDesign::flowRate, 3.0, "3.0"},
        {"FLFluidDensityText", "20000", &BoreholeDesign::fluidDensity, 62.4, "62.4"},
        {"SOGroundTempText", "250", &BoreholeDesign::groundTemp, 62, "62.0"},
        {"SOThermalDiffusivityText", "1500", &BoreholeDesign::thermalDiffusivity, 0.75, "0.75"},
        {"SOTimeText(2)", "2000", &BoreholeDesign::numberOfYears, 10, "10.0", "SOTimeText(0)"},
        {"PASeparationText(0)", "150", &BoreholeDesign::boreSeparation, 20, "20.0",
         "PASeparationText(1)"},
        {"PIGroutConductivityText", "12", &BoreholeDesign::groutConductivity, 0.85, "0.85"},
    };
    for (const Case& c : outOfRange) {
        SCOPED_TRACE(c.box);
        type(w, c.box, c.typed);
        EXPECT_DOUBLE_EQ(w.design().*c.where, c.stored);
        expectShown(w, c);
    }
    const Case leftAtZero[] = {
        {"FLFlowRateText", "", &BoreholeDesign::flowRate, 3.0, "3.0"},
        {"FLSpecificHeatText", "0", &BoreholeDesign::specificHeat, 1, "1.00"},
        // An empty ground temperature is freezing, not the default.
        {"SOGroundTempText", "", &BoreholeDesign::groundTemp, 32, "32.0"},
        {"SOThermalConductivityText", "0", &BoreholeDesign::thermalConductivity, 1.3, "1.30"},
        {"SOThermalConductivityText", "abc", &BoreholeDesign::thermalConductivity, 1.3, "1.30"},
        {"SOTimeText(0)", "", &BoreholeDesign::numberOfYears, 10, "10.0", "SOTimeText(2)"},
        {"PASeparationText(1)", "", &BoreholeDesign::boreSeparation, 20, "20.0"},
        {"PIGroutConductivityText", "0", &BoreholeDesign::groutConductivity, 0.85, "0.85"},
    };
    for (const Case& c : leftAtZero) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        type(w, c.box, c.typed);
        EXPECT_DOUBLE_EQ(w.design().*c.where, 0);
        leave(w, c.box);
        EXPECT_DOUBLE_EQ(w.design().*c.where, c.stored);
        expectShown(w, c);
    }
    // A value in range is kept as typed.
    type(w, "FLSpecificHeatText", "0.9");
    EXPECT_DOUBLE_EQ(w.design().specificHeat, 0.9);
}

}  // namespace
}  // namespace borehole_tests

namespace borehole_tests {
namespace {

// Typed key by key, a box keeps its keys until it is left, and a value acts as 0 only where the
// box shows it as 0: a separation of 0.19 ft ("0.2"), a fixed length of 1.9 ft a bore ("2") and
// pumps of 0.05 and 0.066 hp ("0.1") are kept; 0.04 hp shows as 0.0 hp and 0.0 kW.
TEST_F(BoreholeWindowTest, TypedEntriesKeepTheirKeysAndActAsZeroOnlyWhereTheyShowAsZero) {
    frmBHDesign& w = newWindow();
    const auto pump = [](frmBHDesign& window) { return window.design().extraKW[1]; };
    const auto separation = [](frmBHDesign& window) { return window.design().boreSeparation; };
    const auto length = [](frmBHDesign& window) { return window.design().fixedLength; };
    struct Case {
        const char* box;
        const char* keys;
        double (*stored)(frmBHDesign&);
        double expected;
        const char* left;  // what the box shows once left
    };
    const Case cases[] = {
        {"PASeparationText(0)", "0.19", separation, 0.19, "0.19"},
        // 150 on the way to 1500 is out of range: the reset shows once the box is left.
        {"PASeparationText(0)", "1500", separation, 20, "20.0"},
        {"EKWPumpPowerText(1)", "0.05", pump, 0.05 * 0.74571, "0.05"},
        {"EKWPumpPowerText(1)", "0.066", pump, 0.066 * 0.74571, "0.066"},
        {"EKWPumpPowerText(1)", "0.04", pump, 0, "0.0"},
    };
    const auto check = [&w](const Case& c) {
        SCOPED_TRACE(std::string(c.box) + " " + c.keys);
        typeKeys(w, c.box, c.keys);
        EXPECT_EQ(text(w, c.box), QString::fromLatin1(c.keys));
        leave(w, c.box);
        EXPECT_EQ(text(w, c.box), QString::fromLatin1(c.left));
        EXPECT_DOUBLE_EQ(c.stored(w), c.expected);
    };
    for (const auto& c : cases) check(c);
    // The fixed length takes typing in the fixed length mode.
    clickOn(w, "PAFixedLengthModeCheck");
    check({"PASeparationText(2)", "1.9", length, 1.9, "1.9"});
}

// A box's rules give one value however it is left: a count typed past its limit ends as the
// same text pasted ends, with the rows from before the typing shown once left; a ground
// temperature that shows as 0.0, or a text that is no number ("1e"), is the 0 that is freezing
// at once; and a later visit without a key changes nothing, not even a resistance finer than
// its box shows.
TEST_F(BoreholeWindowTest, ABoxLeftGivesWhatAllItsRulesGiveAndAVisitWithoutAKeyNothing) {
    frmBHDesign& w = newWindow();
    type(w, "PAPatternRowsText(1)", "4");
    const auto rows = [](frmBHDesign& window) { return window.design().patternRows[0]; };
    const auto ground = [](frmBHDesign& window) { return window.design().groundTemp; };
    struct Case {
        const char* box;
        const char* keys;
        double (*stored)(frmBHDesign&);
        double expected;
        const char* left;
    };
    // 2500 rows of 4 on the way to 25000, and 1e3 on the way to 1e308, fit in the field.
    for (const Case& c : {Case{"PAPatternRowsText(0)", "25000", rows, 6, "6"},
                          Case{"PAPatternRowsText(0)", "1e308", rows, 6, "6"},
                          Case{"SOGroundTempText", "0.004", ground, 32, "32.0"},
                          Case{"SOGroundTempText", "1e", ground, 32, "32.0"}}) {
        SCOPED_TRACE(std::string(c.box) + " " + c.keys);
        type(w, "PAPatternRowsText(0)", "6");
        typeKeys(w, c.box, c.keys);
        leave(w, c.box);
        EXPECT_EQ(text(w, c.box), QString::fromLatin1(c.left));
        EXPECT_DOUBLE_EQ(c.stored(w), c.expected);
        EXPECT_EQ(w.design().boreholeNumber, 24);
    }

    w.design().boreholeResistance = 0.22693180965112755;  // as a design file gives it
    for (const char* name : {"PIThermalResistanceText", "SOGroundTempText"}) {
        SCOPED_TRACE(name);
        QLineEdit& visited = box(w, QString::fromLatin1(name));
        const QString shown = visited.text();
        const borehole::BoreholeDesign before = w.design();
        visited.setFocus(Qt::TabFocusReason);
        box(w, QStringLiteral("FLFlowRateText")).setFocus(Qt::TabFocusReason);
        ASSERT_FALSE(visited.hasFocus());
        EXPECT_EQ(visited.text(), shown);
        EXPECT_EQ(w.design().boreholeResistance, before.boreholeResistance);
        EXPECT_EQ(w.design().groundTemp, before.groundTemp);
    }
}

// A list entered and left without a key or a choice changes nothing. An opened design's lists
// show the choices it holds, none of them a list's first entry: passing through any of them
// keeps the pipe diameter, the resistances and the specific heat typed before.
TEST_F(BoreholeWindowTest, AListLeftWithoutAChoiceKeepsWhatWasTyped) {
    int opened = 0;
    const auto open = [&]() -> frmBHDesign& {
        borehole::BoreholeDesignFile file;
        file.information = NewProjectInformation();
        file.design = borehole::NewBoreholeDesign(false);
        file.design.pipeSize = 2;
        file.design.pipeType = 2;
        file.design.flowType = 2;
        file.design.fluidType = 1;
        const auto path = here(("Lists" + std::to_string(++opened) + ".zav").c_str());
        borehole::WriteBoreholeDesignFile(path, file);
        return openWindow(path);
    };
    using Typed = TypedBox<frmBHDesign>;
    expectListsKeepTypedBoxes<frmBHDesign>(
        open,
        {"PIPipeDiameterCombo", "PIPipeResistanceCombo(0)", "PIPipeResistanceCombo(1)",
         "FLFluidTypeCombo"},
        {Typed{"PIPipeDiameterText(0)", "1.7",
               [](frmBHDesign& w) { return w.design().pipeDiameter[0]; }},
         Typed{"PIPipeResistanceText", "0.15",
               [](frmBHDesign& w) { return w.design().pipeResistance; }},
         Typed{"PIThermalResistanceText", "0.15",
               [](frmBHDesign& w) { return w.design().boreholeResistance; }},
         Typed{"FLSpecificHeatText", "0.9",
               [](frmBHDesign& w) { return w.design().specificHeat; }}});
}

// The program losing the activation and getting it back in the middle of a visit is no
// leaving: a resistance typed past its rule is replaced by the computed one once the user leaves
// the box with a click, as a Tab leaves it, and stays exactly as computed.
TEST_F(BoreholeWindowTest, AWindowSwitchDuringAVisitChangesNothing) {
    QWidget elsewhere;  // another program's window
    elsewhere.show();
    for (const char* keys : {"1e308", "-1", "x"}) {
        SCOPED_TRACE(keys);
        frmBHDesign& w = newWindow();
        const double computed = w.design().boreholeResistance;
        const QString shown = text(w, "PIThermalResistanceText");
        typeKeys(w, "PIThermalResistanceText", QString::fromLatin1(keys));
        QApplication::setActiveWindow(&elsewhere);
        ASSERT_FALSE(box(w, "PIThermalResistanceText").hasFocus());
        QApplication::setActiveWindow(w.window());
        ASSERT_TRUE(box(w, "PIThermalResistanceText").hasFocus());
        box(w, "PIGroutConductivityText").setFocus(Qt::MouseFocusReason);
        ASSERT_FALSE(box(w, "PIThermalResistanceText").hasFocus());
        EXPECT_EQ(w.design().boreholeResistance, computed);
        EXPECT_EQ(text(w, "PIThermalResistanceText"), shown);
    }
}

}  // namespace
}  // namespace borehole_tests
