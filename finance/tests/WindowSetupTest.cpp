// Opening the finance window, its activation, the unit switch, the Calculate colour rule and
// the Results tab with the Calculate command.
#include <QCheckBox>
#include <fstream>

#include "finance/tests/FinanceWindowFixture.h"
#include "platform/VbColor.h"
#include "runtime/Format.h"

namespace {

// Reads the colour from the button's palette, not from painted pixels, so the rule can be tested
// without rendering.
QColor ButtonColour(QPushButton& button) { return button.palette().color(QPalette::Button); }

TEST_F(FinanceWindowTest, OpensOnTheResultsTabWithItsCaptionsAndUnsaved) {
    frmFinance& window = open();
    EXPECT_EQ(window.Caption(), "Finance Module");
    auto& tabs = control<QTabWidget>("sstFinance1");
    EXPECT_EQ(tabs.currentIndex(), 0);
    const QStringList tabTexts = {"Results",   "Geothermal",  "Conventional",
                                  "Utilities", "Other Costs", "Incentives"};
    // The order matters beyond the captions: showTab in the other tests picks tabs by these
    // indexes, for example 1 for Geothermal and 3 for Utilities.
    for (int tab = 0; tab < 6; ++tab) EXPECT_EQ(tabs.tabText(tab), tabTexts[tab]);
    EXPECT_EQ(control<QPushButton>("FIOpenCommand").toolTip(), "Open Finance Project");
    EXPECT_EQ(control<QPushButton>("FISaveCommand").toolTip(), "Save Finance Project");
    EXPECT_EQ(control<QPushButton>("FIPrintCommand").toolTip(), "Print");
    EXPECT_EQ(control<QPushButton>("btnFinanceImport").toolTip(), "Import");

    EXPECT_EQ(text("lblFinanceTitle(3)"), " Estimated Cost Results");
    EXPECT_EQ(text("lblFinancialComparison(2)"), "Annual Costs ($)");
    // The years in this caption come from the project and are not fixed text: the test with a
    // defaults file sees 30 here.
    EXPECT_EQ(text("lblFinancialComparison(8)"), "NPV Lifecycle Costs ($) - 20 years");
    EXPECT_EQ(text("lblFinancialComparison(1)"), "Geothermal");
    EXPECT_EQ(text("lblFinancialComparison(0)"), "Alternate");
    EXPECT_EQ(text("lblFinancialComparison(16)"), "Water");
    EXPECT_EQ(text("lblFinancialComparison(15)"), "Lifecycle Total");
    EXPECT_EQ(control<QPushButton>("CACalculateCommand(0)").text(), "Calculate");
    EXPECT_EQ(text("lblAltSystemName(0)"), "Air-cooled Chiller");
    EXPECT_EQ(text("lblAltSystemName(1)"), "Boiler");
    EXPECT_EQ(text("lblCurrentSystem(1)"), "1");

    // The fuel choice at the end of the Geothermal display computes the amounts and counts as
    // a change: a new window asks to be saved.
    EXPECT_EQ(text("lblSeasonalTotalAnnualPower(2)"), "0.0");
    EXPECT_EQ(text("lblHybridOtherFuel(1)"), "None");
    EXPECT_TRUE(saveEnabled());
    // The colour that marks stale results: a new window has shown no costs yet, so Calculate is
    // still due.
    EXPECT_EQ(ButtonColour(control<QPushButton>("CACalculateCommand(0)")),
              platform::VbColor(0xA0D0A0));
}

TEST_F(FinanceWindowTest, ADefaultsFileThatEndsEarlyIsReportedAndPartlyTaken) {
    {
        // The inner block closes the stream, which writes the file out before open() reads it. The
        // file holds its heading and only the first two values, 6.5 and 30.
        std::ofstream defaults(platform::ProgramPath("\\vtyfi.ini"));
        defaults << "Vantry Initialization File Version 6.5\nFinance\n6.5\n30\n";
    }
    open();
    // An ASSERT, because the next lines index the first message and must not run when there is
    // none.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // 62 is the Visual Basic error number for reading past the end of a file.
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(" - 62"));
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
    showTab(3);
    // What was read before the file ended is kept: the inflation rate of 6.5 here, and the 30
    // years in the Results caption below.
    EXPECT_EQ(shown("txtInflationRate(0)"), "6.5");
    EXPECT_EQ(text("lblFinancialComparison(8)"), "NPV Lifecycle Costs ($) - 30 years");
}

TEST_F(FinanceWindowTest, ActivationLeavesTheDesignCommandsOffAndFollowsItsUnits) {
    open();
    switchUnits(true);
    click("mnuDiffCalc");
    click("English");  // the calculator goes English; the finance window stays metric
    click("mnuFinance");
    EXPECT_EQ(activeName(), "frmFinance");
    // These commands belong to the design windows and must be off while the finance window is
    // active, as must the two toolbar buttons checked after them.
    for (const char* name : {"mnuFileSave", "mnuFileSaveAs", "mnuFilePrint", "mnuFilePrintSetup"}) {
        EXPECT_FALSE(item(name).isEnabled()) << name;
    }
    EXPECT_FALSE(main().tbrMainButton(3)->isEnabled());
    EXPECT_FALSE(main().tbrMainButton(4)->isEnabled());
    EXPECT_TRUE(item("Metric").isEnabled());
    EXPECT_TRUE(item("English").isEnabled());
    // The check marks must follow the window just activated, not the calculator, which was the
    // last to change units.
    EXPECT_TRUE(item("Metric").isChecked());
    EXPECT_FALSE(item("English").isChecked());
}

TEST_F(FinanceWindowTest, OpenedUnderMetricEveryUnitIsMetric) {
    // Switched before the window exists, so the unit labels must come out metric from opening
    // alone. The second half then switches the open window back.
    switchUnits(true);
    open();
    EXPECT_TRUE(finance().MetricCheck()->isChecked());
    EXPECT_EQ(text("lblAnnualRunningHoursUnits(2)"), "kW");
    EXPECT_EQ(text("lblHeatPumpEfficiencyUnits(0)"), "COP");
    EXPECT_EQ(text("lblHybridRequiredWaterUnits(0)"), "Liters");
    EXPECT_EQ(text("lblCoolingExtraAnnualKWUnits(1)"), "kW");
    EXPECT_EQ(text("lblAltWaterUsageUnits(1)"), "L/s/kW");
    EXPECT_EQ(text("lblSummerRateUnit(1)"), "$ / Liter");
    EXPECT_EQ(text("lblWinterRateUnit(2)"), "$ / m^3");
    EXPECT_EQ(text("lblFacilityUnits(1)"), "$ / (m^2 * yr)");
    EXPECT_EQ(text("lblEmissionsUnits(0)"), "kg / kWh");
    // Nothing on the Results tab depends on units.
    EXPECT_EQ(text("lblFinancialComparison(8)"), "NPV Lifecycle Costs ($) - 20 years");

    switchUnits(false);
    EXPECT_EQ(text("lblAnnualRunningHoursUnits(2)"), "kBtu/hr");
    EXPECT_EQ(text("lblHeatPumpEfficiencyUnits(0)"), "EER");
    EXPECT_EQ(text("lblSummerRateUnit(1)"), "$ / Gallon");
    EXPECT_EQ(text("lblFacilityUnits(3)"), "$ / ft^2 / yr");
}

TEST_F(FinanceWindowTest, LeavingAnInputTabMarksTheResultsStale) {
    open();
    auto& calculateButton = control<QPushButton>("CACalculateCommand(0)");
    // The normal button colour is taken from the application's palette, so the test does not
    // depend on the style or theme it runs under.
    const QColor face = QApplication::palette(&calculateButton).color(QPalette::Button);
    const QColor stale = platform::VbColor(0xA0D0A0);
    calculate();
    EXPECT_EQ(ButtonColour(calculateButton), face);
    showTab(1);  // leaving Results changes nothing
    EXPECT_EQ(ButtonColour(calculateButton), face);
    // It is the leaving of tab 1 that marks the results stale. No value was changed there, so a
    // mere visit is enough.
    showTab(0);
    EXPECT_EQ(ButtonColour(calculateButton), stale);
    calculate();
    // The first step only leaves Results and changes nothing; the second leaves Other Costs for
    // another input tab. The mark must appear then, without a return to Results.
    showTab(4);
    showTab(2);
    EXPECT_EQ(ButtonColour(calculateButton), stale);
}

TEST_F(FinanceWindowTest, CalculateShowsTheCostsOfBothColumns) {
    open();
    // 120 kBtu/h at a COP of 4 for 1000 hours: 120 / (4 x 3.412) x 1000 = 8792.5 kWh, which at
    // $0.09 per kWh cost $791.32 a year.
    showTab(1);
    enter("txtGeoEqvFullLoadHours(0)", "1000");
    enter("txtGeoInstalledCapacity(0)", "120");
    // An efficiency is typed as EER in English units and divided by 3.412 to give the COP: 13.648
    // / 3.412 = 4.
    enter("txtGeoSeasonalEfficiency(0)", "13.648");  // EER of a COP of 4
    // Energy amounts follow the entries at once, while the costs checked two lines below stay
    // blank until Calculate.
    EXPECT_EQ(text("lblTotalGeothermalPower(0)"), "8792.5");
    EXPECT_EQ(text("lblSeasonalTotalAnnualPower(2)"), "8792.5");
    EXPECT_EQ(text("lblGeothermalCosts(0)"), "");  // results wait for Calculate
    showTab(0);
    calculate();
    EXPECT_EQ(text("lblGeothermalCosts(0)"), "791.32");
    const finance::FinanceModel& costs = model();
    // The label is compared with the model's own figure in the same format. This checks that the
    // right value reaches the right row, not how large it is.
    EXPECT_EQ(text("lblGeothermalCosts(4)").toStdString(),
              runtime::Format(costs.geoAnnualCosts.Total, "#,###,##0.00"));
    EXPECT_EQ(text("lblAlternateCosts(11)").toStdString(),
              runtime::Format(costs.altLifecycleCosts[0].Total, "#,###,##0.00"));
    EXPECT_FALSE(text("lblAlternateCosts(9)").isEmpty());
}

TEST_F(FinanceWindowTest, CalculateCountsAsAChange) {
    open();
    // The answer is queued before the click because the save command asks for a file name as it
    // runs.
    dialogs.fileAnswers.push_back(
        QString::fromStdString(platform::PathText(platform::ProgramFolder() / "calculated.fin")));
    clickControl("FISaveCommand");
    // A new window already counts as unsaved, so saving must first turn Save off. Otherwise the
    // final check would pass whatever Calculate did.
    ASSERT_FALSE(saveEnabled());
    calculate();
    EXPECT_TRUE(saveEnabled());
    // Removes the saved project so that it does not stay in the program folder for later tests.
    std::filesystem::remove(platform::ProgramFolder() / "calculated.fin");
}

TEST_F(FinanceWindowTest, PrintRecalculatesFirst) {
    open();
    showTab(1);
    enter("txtGeoEqvFullLoadHours(0)", "1000");
    enter("txtGeoInstalledCapacity(0)", "120");
    enter("txtGeoSeasonalEfficiency(0)", "13.648");
    // The report choice that follows is cancelled.
    whenDialogShows([](QDialog& options) { options.reject(); });
    // The reply to the dialog has to be arranged before this click, since the dialog opens while
    // the command is running.
    clickControl("FIPrintCommand");
    // Calculate was never pressed and the label would otherwise be blank, so the cost can only
    // come from the print command. It stays although the report choice was cancelled.
    EXPECT_EQ(text("lblGeothermalCosts(0)"), "791.32");
}

}  // namespace
