// The pump pages showing one pump, in English units and converted for metric display.
#include <QMap>

#include "heatpumps/editor/tests/HPEditorFixture.h"

namespace hpeditor_tests {
namespace {

// Opens a series through the fixture and compares what the form shows with what the pump holds. A
// Shown row names a control and its text in each unit system, and one table is read twice, before
// and after the click on Metric. The pump stays in English units throughout; conversion happens on
// the way to the boxes, so switching units must leave the stored numbers alone. Other tests cover
// the efficiency shown by Test, the red marks that edits leave, and texts after switching there
// and back.
struct Shown {
    const char* control;
    const char* english;
    const char* metric;
};

// P-36 of series A1: what each page shows.
const Shown kWaterToAirPump[] = {
    {"PumpModelText", "P-36", "P-36"},
    // Cooling source page: 75/85/95 F, 36 kBtu/h, 3.25 kW, flows 8 and 10 gpm.
    {"CoolingEWTText(0)", "75.0", "23.9"},
    {"CoolingEWTText(2)", "95.0", "35.0"},
    {"CoolingFlowRateText(0)", "8.0", "30.3"},
    {"CoolingFlowRateText(1)", "10.0", "37.9"},
    {"CoolingFR1CapacityText(0)", "36.0", "10.6"},
    {"CoolingFR1CapacityText(1)", "34.0", "10.0"},
    {"CoolingFR2CapacityText(0)", "38.0", "11.1"},
    {"CoolingFR1PowerText(0)", "3.25", "3.25"},
    {"CoolingFR2PowerText(2)", "4.00", "4.00"},
    {"CoolingFlowFactorText(1)", "1.00", "1.00"},
    {"CoolingCoefficientsCapacityText(0)", "0.00000", "0.00000"},
    // Heating source page: the flows are the cooling page's.
    {"HeatingEWTText(1)", "50.0", "10.0"},
    {"HeatingFlowRateText(0)", "8.0", "30.3"},
    {"HeatingFR1CapacityText(0)", "36.0", "10.6"},
    // Load temperatures: an unused point is 0.0 in both systems.
    {"CoolingELTText(0)", "61.0", "16.1"},
    {"CoolingELTText(2)", "80.0", "26.7"},
    {"HeatingELTText(4)", "0.0", "0.0"},
    {"HeatingCorrectionsPowerFactorText(4)", "1.000", "1.000"},
    {"CoolingCorrectionsCapacityCoefficientsText(0)", "1.00000", "1.00000"},
    {"CoolingCorrectionsCapacityCoefficientsText(3)", "0.0000000", "0.0000000"},
    // Load flows: an unused percent is 0.
    {"NominalFlowText", "400", "189"},
    {"CoolingPercentNominalText(2)", "100.0", "100.0"},
    {"CoolingPercentNominalText(4)", "0", "0"},
    {"HeatingPercentNominalText(4)", "120.0", "120.0"},
    {"CoolingCorrectionsCapacityFactorText(9)", "1.000", "1.000"},
    // Test page: middle rows, mean flow, middle load points, nominal flow.
    {"TestSourceEWTText(0)", "85.0", "29.4"},
    {"TestSourceEWTText(1)", "50.0", "10.0"},
    {"TestSourceFlowText(0)", "9.0", "34.1"},
    {"TestLoadELTText(0)", "80.0", "26.7"},
    {"TestLoadELTText(1)", "70.0", "21.1"},
    {"TestLoadFlowText(1)", "400", "189"},
};

TEST_F(HPEditorTest, AWaterToAirPumpShowsInEitherUnitSystem) {
    openSeries("Alpha Air", "A1");
    for (const Shown& s : kWaterToAirPump) EXPECT_EQ(text(s.control), s.english) << s.control;
    EXPECT_EQ(caption("NominalFlowRateLabel(1)"), "CFM");
    EXPECT_EQ(caption("NominalFlowRateLabel(2)"), "( CFM )");
    EXPECT_EQ(caption("ELTLabel(0)"), "EAT-WB");
    EXPECT_EQ(caption("ELTLabel(3)"), "EAT-DB");
    EXPECT_TRUE(find<QRadioButton>("PumpTypeOption(0)").isChecked());
    // No Test has been run on the opened pump, so its result label is still at zero.
    EXPECT_EQ(caption("TestCapacityLabel(0)"), "0.0");

    click("Metric");
    for (const Shown& s : kWaterToAirPump) EXPECT_EQ(text(s.control), s.metric) << s.control;
    EXPECT_EQ(caption("NominalFlowRateLabel(1)"), "L/s");
    EXPECT_EQ(caption("NominalFlowRateLabel(2)"), "( L/s )");
    // Nothing shown went back into the pump.
    EXPECT_FALSE(enabled("SaveCommand"));
    // The whole pump is compared with its file. Had the rounded 23.9 C been written back, the
    // first cooling temperature would now be 75.02 F instead of 75.
    EXPECT_EQ(shownPump(), ReadSeries("AlphaA1").pumps.at(0));
}

// The load side of this type carries water, so its flow converts like a source flow: 10 gpm x
// 3.785412 = 37.9 L/min, with one decimal where an air flow shows none.
TEST_F(HPEditorTest, AWaterToWaterPumpShowsItsFlowsInWaterUnits) {
    openSeries("Alpha Air", "A2");
    EXPECT_EQ(text("NominalFlowText"), "10.0");
    EXPECT_EQ(text("TestLoadFlowText(0)"), "10.0");
    EXPECT_EQ(caption("NominalFlowRateLabel(1)"), "gpm");
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(caption(QStringLiteral("ELTLabel(%1)").arg(i)), "EWT");
    EXPECT_TRUE(find<QRadioButton>("PumpTypeOption(1)").isChecked());
    click("Metric");
    EXPECT_EQ(text("NominalFlowText"), "37.9");
    EXPECT_EQ(text("TestLoadFlowText(1)"), "37.9");
    EXPECT_EQ(caption("NominalFlowRateLabel(2)"), "( L/min )");
    EXPECT_EQ(shownPump().pumpType, heatpumps::kWaterToWater);
}

TEST_F(HPEditorTest, TheHeatingPageShowsTheCoolingRowsFlows) {
    pump p = RatedPump("odd flows");
    // Row 0 is a heating row. Its flows of 99 and 98 are stored but must not appear, because the
    // heating page takes its flows from the cooling rows, which hold 8 and 10.
    p.ewt(0).flowRate(0).flowRate = 99;
    p.ewt(0).flowRate(1).flowRate = 98;
    WriteCatalogue({{"Alpha Air", {{"A1", "AlphaA1", {p}}}}});
    openSeries("Alpha Air", "A1");
    EXPECT_EQ(text("HeatingFlowRateText(0)"), "8.0");
    EXPECT_EQ(text("HeatingFlowRateText(1)"), "10.0");
}

TEST_F(HPEditorTest, TheTestShowsAnEerInEnglishUnitsAndACopInMetric) {
    openSeries("Alpha Air", "A1");
    // The pump opens with its source capacity coefficients at zero, so both source fits have to
    // run before Test has curves to work with.
    press("CalculateCoefficientsCommand(0)");
    press("CalculateCoefficientsCommand(1)");
    press("TestCommand");
    // The labels hold rounded text, so figures recomputed from them can differ a little from the
    // shown ones; the tolerances below allow for that.
    const double capacity = caption("TestCapacityLabel(0)").toDouble();  // kBtu/h
    const double power = caption("TestPowerLabel(0)").toDouble();        // kW
    ASSERT_GT(capacity, 0);
    // Power is a divisor in the checks that follow, so a zero has to stop the test here.
    ASSERT_GT(power, 0);
    // EER = COP x 3.412 = kBtu/h x 0.2931 / kW x 3.412, to the shown rounding.
    EXPECT_NEAR(caption("TestCOPLabel(0)").toDouble(), capacity * 0.2931 / power * 3.412, 0.15);
    const double heatingCop = caption("TestCOPLabel(1)").toDouble();
    EXPECT_GT(heatingCop, 0);

    click("Metric");
    EXPECT_NEAR(caption("TestCOPLabel(0)").toDouble(), capacity * 0.2931 / power, 0.1);
    // Heating shows a COP in both unit systems, so its figure must not move; the cooling figure
    // alone is divided by 3.412.
    EXPECT_EQ(caption("TestCOPLabel(1)").toDouble(), heatingCop);
    EXPECT_NEAR(caption("TestCapacityLabel(0)").toDouble(), capacity * 0.2931, 0.1);
    EXPECT_EQ(caption("TestPowerLabel(0)").toDouble(), power);
    EXPECT_EQ(caption("COPLabel(0)"), "COP");
}

// The five edits cover the five buttons: a source temperature for each source fit, a load
// temperature and a load percent for the two correction fits, and a Test input for Test.
TEST_F(HPEditorTest, ShowingAPumpClearsEveryRecalculationMark) {
    openSeries("Alpha Air", "A1");
    typeAndLeave("CoolingEWTText(0)", "76");
    typeAndLeave("HeatingEWTText(0)", "36");
    typeAndLeave("CoolingELTText(0)", "62");
    typeAndLeave("CoolingPercentNominalText(0)", "81");
    typeAndLeave("TestSourceFlowText(0)", "7");
    const char* const marks[] = {
        "CalculateCoefficientsCommand(0)", "CalculateCoefficientsCommand(1)",
        "CoefficientsCalculateCommand(0)", "CoefficientsCalculateCommand(1)", "TestCommand"};
    // An assertion, because a mark that never appeared would let the check after the row change
    // pass without proving anything.
    for (const char* mark : marks) ASSERT_TRUE(red(mark)) << mark;
    selectRow(1);
    for (const char* mark : marks) EXPECT_FALSE(red(mark)) << mark;
    EXPECT_EQ(text("PumpModelText"), "P-48");
}

TEST_F(HPEditorTest, SwitchingUnitsAndBackShowsTheSameTexts) {
    // The named boxes; the lists' own text lines have no name.
    auto boxes = [this] {
        QList<QLineEdit*> named;
        for (QLineEdit* edit : editor->findChildren<QLineEdit*>()) {
            if (!edit->objectName().isEmpty()) named.append(edit);
        }
        return named;
    };
    openSeries("Alpha Air", "A1");
    // Typed with two decimals where the box draws one, so the text on redraw differs from the
    // typed text while the stored value must not.
    typeAndLeave("CoolingFR1CapacityText(1)", "33.37");
    QMap<QString, QString> before;
    for (QLineEdit* edit : boxes()) before[edit->objectName()] = edit->text();
    click("Metric");
    click("English");
    for (QLineEdit* edit : boxes()) {
        // A typed text shows as stored once the pump is drawn again.
        const QString expected =
            edit->objectName() == "CoolingFR1CapacityText(1)" ? "33.4" : before[edit->objectName()];
        EXPECT_EQ(edit->text(), expected) << edit->objectName().toStdString();
    }
    // Cooling row 1 is stored in row 4. Going through the metric text would have lost precision:
    // 33.37 shows as 9.8 kW, which converts back to 33.44.
    EXPECT_EQ(shownPump().ewt(4).flowRate(0).HeatMode(0).capacity, 33.37);
}

}  // namespace
}  // namespace hpeditor_tests
