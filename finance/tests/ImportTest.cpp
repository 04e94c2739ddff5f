// The import from a design window: the design module chooser, the values taken by link type,
// and what the window shows and keeps afterwards.
#include <QListWidget>

#include "design/borehole/frmBHDesign.h"
#include "finance/tests/FakeDesignWindow.h"
#include "finance/tests/FinanceWindowFixture.h"

namespace {

// Runs ImportDesign against a fake design window whose members the tests set directly, then reads
// the outcome from the model, the controls and the recorded messages. The chooser tests at the end
// go through the real design windows instead.
class ImportTest : public FinanceWindowTest {
protected:
    void SetUp() override {
        FinanceWindowTest::SetUp();
        open();
    }
    // Read-only views of the model, fetched anew at each call. Tests that need to change a value
    // go through model() or type it into a control.
    const finance::SystemDetails& geo() { return model().geoSystem; }
    const finance::SystemDetails& hybrid() { return model().hybridSystem; }

    // A design fed by the zone manager with the zones added so far.
    void linkToZoneManager() {
        design.link = QStringLiteral("frmZoneManage");
        // The count is taken at this moment, so zones added or cleared later need another call
        // before the import.
        loads.zones = static_cast<int16_t>(design.zones.size());
        design.loads = &loads;
    }

    // One office zone: 36 kBtu/h cooling and 30 heating in its first block, 1,000 and 1,500
    // hours.
    void giveOfficeZone() {
        // The second argument of setGains and the first of setHours pick the mode: 0 for cooling,
        // 1 for heating.
        Zone zone;
        zone.setGains(0, 0, 36);
        zone.setGains(0, 1, 30);
        zone.setHours(0, 1000);
        zone.setHours(1, 1500);
        // Replaces whatever zones the design held, where addZone would append to them.
        design.zones = {zone};
    }

    FakeDesignWindow design;
    FakeLoadsWindow loads;
};

// The hours are the energy of the zones, each at its own peak, over the peak of their sum. Adding
// up the zone peaks instead would give 8 kBtu/h and 75 hours.
TEST_F(ImportTest, TheZoneManagersZonesMakeOneBlock) {
    // Zone peaks 4 and 4, block sums 5 in every period: 4 x 100 + 4 x 50 = 600 kBtu over a
    // block peak of 5 kBtu/h gives 120 hours.
    design.addZone(0, {1, 2, 3, 4}, 100);
    design.addZone(0, {4, 3, 2, 1}, 50);
    linkToZoneManager();
    finance().ImportDesign(design);
    EXPECT_EQ(geo().eqvFullLoadHours[0], 120);
    EXPECT_EQ(geo().installedCapacity[0], 5);
}

// Pins down the rounding of the hours and the handling of losses. In the last case the energy is 4
// x 100 = 400, the period sums are 3, -2, -3 and -4, and 400 / 3 gives 133 hours; the 500 hours of
// the second zone do not count.
TEST_F(ImportTest, BlockHoursAndPeaksByTheirRules) {
    struct Case {
        const char* what;
        std::array<double, 4> first, second;
        double firstHours, secondHours;
        int16_t hours;
        double peak;
    };
    const Case cases[] = {
        // 200 + 41 = 241 kBtu over a peak of 2: 120.5 goes to the even 120
        {"a half down", {2, 0, 0, 0}, {0, 1, 0, 0}, 100, 41, 120, 2},
        // 243 / 2 = 121.5 goes to the even 122
        {"a half up", {2, 0, 0, 0}, {0, 1, 0, 0}, 100, 43, 122, 2},
        // a zone of losses only adds nothing to the energy but lowers the period sums
        {"negative loads", {4, 0, 0, 0}, {-1, -2, -3, -4}, 100, 500, 133, 3},
    };
    for (const Case& c : cases) {
        // addZone appends, so without this the zones of the previous case would join the block.
        design.zones.clear();
        design.addZone(0, c.first, c.firstHours);
        design.addZone(0, c.second, c.secondHours);
        linkToZoneManager();
        finance().ImportDesign(design);
        EXPECT_EQ(geo().eqvFullLoadHours[0], c.hours) << c.what;
        EXPECT_EQ(geo().installedCapacity[0], c.peak) << c.what;
    }
}

TEST_F(ImportTest, TheAverageBlockLoadsWindowGivesItsFirstZone) {
    design.addZone(0, {5, 8, 2, 1}, 900);
    // Ten times the loads of the first zone, so that any share of it in the result would show at
    // once.
    design.addZone(0, {50, 80, 20, 10}, 2000);
    design.link = QStringLiteral("frmAvgBlock");
    finance().ImportDesign(design);
    EXPECT_EQ(geo().eqvFullLoadHours[0], 900);
    // The capacity is the highest of the zone's four period loads, and its hours are taken as they
    // are.
    EXPECT_EQ(geo().installedCapacity[0], 8);
}

// One linked design with heating loads only, followed from the fake window into the model, the
// controls, the alternates and the prompt on closing.
TEST_F(ImportTest, EveryOtherValueOfTheDesignIsTaken) {
    design.fileName = QStringLiteral("plant.north.zav");
    design.towerCapacity = 60;
    design.boilerCapacity = 40;
    design.towerHours = 350.5;
    design.addZone(1, {10, 20, 30, 40}, 1500);
    design.link = QStringLiteral("frmAvgBlock");
    finance().ImportDesign(design);

    // The name is cut at its first dot, so "plant.north.zav" becomes "plant" both here and in the
    // suggested file name.
    EXPECT_EQ(finance().Caption(), "Finance Module - plant");
    EXPECT_EQ(model().suggestedFileName, "plant.fin");
    EXPECT_EQ(model().numberOfYears, 15);
    // The pump values and the additional power exist once in the design and are written to both
    // modes, while the efficiencies come one for each mode.
    for (int m = 0; m < 2; ++m) {
        EXPECT_EQ(geo().unitEfficiency[m], design.cop[m]);
        EXPECT_EQ(geo().circulationPumpPower[m], 1.7);
        EXPECT_EQ(geo().circulationPumpMotorEfficiency[m], 85);
        EXPECT_EQ(geo().annualAdditionalPower[m], 0.5);
    }
    // The input power shown is the pump's own: 1.7 kW at 85 %.
    EXPECT_EQ(text("lblGeoCirculationPumpInputPower(0)"), "2.0");
    EXPECT_EQ(hybrid().installedCapacity[0], 60);
    EXPECT_EQ(hybrid().installedCapacity[1], 40);
    EXPECT_EQ(hybrid().unitEfficiency[1], 0.8);
    EXPECT_EQ(hybrid().eqvFullLoadHours[0], 350);  // halves to the even neighbour
    // The heating hours come from the zone, whereas the cooling tower brings its own 350.5 hours,
    // rounded to the even 350.
    EXPECT_EQ(hybrid().eqvFullLoadHours[1], 1500);
    // Two separate powers of the design window are added into the one field of the model.
    EXPECT_DOUBLE_EQ(hybrid().annualAdditionalPower[0], 0.3 + 0.2);
    EXPECT_EQ(model().projectName, "Library");
    EXPECT_EQ(model().email, "design@elm.example");
    EXPECT_EQ(model().projectStartDate,
              (runtime::Date{std::chrono::year{2024}, std::chrono::month{6}, std::chrono::day{1}}));
    EXPECT_TRUE(model().comments.empty());

    // The window shows it, carries it over to the alternates and recalculates.
    EXPECT_TRUE(model().importLinked);
    EXPECT_TRUE(control<QRadioButton>("optImport(0)").isChecked());
    // While a design is linked it dictates the period, so the years cannot be edited by hand.
    EXPECT_FALSE(box("txtYears").isEnabled());
    EXPECT_EQ(shown("txtYears"), "15");
    EXPECT_EQ(text("lblFinancialComparison(8)"), "NPV Lifecycle Costs ($) - 15 years");
    EXPECT_EQ(shown("txtGeoInstalledCapacity(1)"), "40.0");
    EXPECT_EQ(shown("txtHybridEqvFullLoadHours(0)"), "350");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(model().alternateSystem[i].eqvFullLoadHours[1], 1500);
        // An alternate has to cover the whole load: 40 from the heat pumps and 40 from the boiler.
        EXPECT_EQ(model().alternateSystem[i].installedCapacity[1], 80);  // 40 + 40
    }
    // This label is a calculated result, so a text in it shows that the import ended with a
    // calculation.
    EXPECT_FALSE(text("lblGeothermalCosts(11)").isEmpty());
    EXPECT_TRUE(saveEnabled());

    // Closing asks to save under the suggested name.
    dialogs.answers = {platform::Answer::Cancel};
    finance().Unload();
    ASSERT_FALSE(dialogs.messages.empty());
    // Looks at the last message because the import may already have reported alternates without an
    // efficiency.
    EXPECT_EQ(dialogs.messages.back().text, "Save plant.fin before closing?");
}

// A design without a link brings no loads: the hours are set to 0, but the capacity and the
// efficiency typed in beforehand survive. With no file name, the window's caption supplies the
// name.
TEST_F(ImportTest, AnUnlinkedSurfaceWaterDesign) {
    showTab(1);
    enter("txtGeoInstalledCapacity(0)", "75");
    // Typed as a percentage and stored as the fraction 0.9. The import fills in its own boiler
    // efficiency of 0.8 only where the field is 0.
    enter("txtHybridUnitEfficiency(1)", "90");
    design.caption = QStringLiteral("Surface Water Design Project #2");
    design.years = 1;
    design.extra = {1.2, 1.0, 0.4, 0, 0, 0, 0};
    finance().ImportDesign(design);
    EXPECT_EQ(finance().Caption(), "Finance Module - Surface Water Design Project #2");
    EXPECT_EQ(model().suggestedFileName, "Surface Water Design Project #2.fin");
    EXPECT_EQ(model().numberOfYears, 1);
    EXPECT_EQ(geo().eqvFullLoadHours[0], 0);
    EXPECT_EQ(geo().installedCapacity[0], 75);  // kept
    EXPECT_EQ(hybrid().installedCapacity[0], 0);
    EXPECT_EQ(hybrid().eqvFullLoadHours[1], 0);
    EXPECT_EQ(hybrid().annualAdditionalPower[0], 0);
    EXPECT_DOUBLE_EQ(hybrid().unitEfficiency[1], 0.9);  // not 0: kept
    EXPECT_EQ(geo().unitEfficiency[0], 4.2);
}

TEST_F(ImportTest, AMemberTheWindowLacksEndsTheImportQuietlyWithNothingTaken) {
    // Makes the fake window behave as if it had no such member. The file name and years set next
    // are valid, so their absence from the model shows that a failed import leaves no partial
    // result.
    design.missing = {"seasonalCOP"};
    design.fileName = QStringLiteral("school.zav");
    design.years = 30;
    // Switched off beforehand because a recalculation switches it on; the last check can then tell
    // whether one ran.
    control<QPushButton>("FISaveCommand").setEnabled(false);
    finance().ImportDesign(design);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(finance().Caption(), "Finance Module");
    EXPECT_EQ(model().numberOfYears, 20);
    EXPECT_EQ(model().suggestedFileName, "");
    EXPECT_EQ(geo().circulationPumpPower[0], 0);
    EXPECT_EQ(text("lblFinancialComparison(8)"), "NPV Lifecycle Costs ($) - 20 years");
    EXPECT_FALSE(saveEnabled());  // no recalculation
}

// Limits of the block calculation: with no zones or no positive load there is no peak to divide
// by, and hours and capacity become 0. None of the cases may stop the import halfway, so values
// taken after the loads are checked as well.
TEST_F(ImportTest, EmptyOrOutsizedDesignsImportWholeAndTheWindowAgrees) {
    struct Case {
        const char* what;
        const char* fileName;
        std::vector<std::pair<std::array<double, 4>, double>> zones;  // cooling gains, hours
        // The hours are a 16-bit integer, which is why 60000 ends at 32767 instead of wrapping to
        // a negative number.
        int16_t hours;
        double capacity;
        const char* caption;
    };
    const Case cases[] = {
        {"no zones in the zone manager", "plant.zav", {}, 0, 0, "Finance Module - plant"},
        {"no positive load", "plant.zav", {{{0, -1, 0, 0}, 100}}, 0, 0, "Finance Module - plant"},
        // 2 x 10 kBtu/h x 30000 h over a block peak of 10 kBtu/h: 60000 h, held at the limit
        {"hours beyond 16 bits",
         "plant.zav",
         {{{10, 0, 0, 0}, 30000}, {{0, 10, 0, 0}, 30000}},
         32767,
         10,
         "Finance Module - plant"},
        {"a file name without a dot",
         "plant",
         {{{4, 0, 0, 0}, 100}},
         100,
         4,
         "Finance Module - plant"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        design.zones.clear();
        for (const auto& zone : c.zones) design.addZone(0, zone.first, zone.second);
        linkToZoneManager();
        design.fileName = QString::fromLatin1(c.fileName);
        design.years = 30;
        // Switched off in each round, so that the check at the end proves a recalculation for this
        // case and not for an earlier one.
        control<QPushButton>("FISaveCommand").setEnabled(false);
        finance().ImportDesign(design);
        EXPECT_EQ(geo().eqvFullLoadHours[0], c.hours);
        EXPECT_EQ(geo().installedCapacity[0], c.capacity);
        EXPECT_EQ(geo().unitEfficiency[0], 4.2);  // the values after the block are taken too
        EXPECT_EQ(finance().Caption(), c.caption);
        EXPECT_EQ(model().suggestedFileName, "plant.fin");
        // The model, the years box and the heading agree.
        EXPECT_EQ(model().numberOfYears, 30);
        EXPECT_EQ(box("txtYears").text(), "30");
        EXPECT_EQ(text("lblFinancialComparison(8)"), "NPV Lifecycle Costs ($) - 30 years");
        EXPECT_TRUE(saveEnabled());
    }
}

// An alternate that receives hours but has no efficiency cannot be given an energy cost, so the
// import names it in a message. Five alternates with two units each make at most 10 lines, and
// each rated unit takes one away.
TEST_F(ImportTest, AlternatesTakingTheLoadWithoutAnEfficiencyAreNamed) {
    struct Case {
        const char* what;
        bool linked;
        std::array<double, 2> first, others;  // the alternates' efficiencies before the import
        // Counted through the line breaks in the message, one for each unit named.
        int lines;                            // units named, none when 0
        const char* shows;
        const char* hides;
    };
    const Case cases[] = {
        {"never set up", true, {0, 0}, {0, 0}, 10, "Alternate 5, Heating: Boiler", nullptr},
        {"the first rated", true, {3, 0.8}, {0, 0}, 8, "Alternate 2, Cooling", "Alternate 1,"},
        {"the first's cooler rated", true, {3, 0}, {0, 0}, 9, "Alternate 1, Heating: Boiler",
         "Alternate 1, Cooling"},
        {"every alternate rated", true, {3, 0.8}, {3, 0.8}, 0, nullptr, nullptr},
        // without hours no alternate is asked for energy
        {"a design not linked", false, {0, 0}, {0, 0}, 0, nullptr, nullptr},
    };
    giveOfficeZone();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        design.link = c.linked ? QStringLiteral("frmAvgBlock") : QString();
        for (int j = 0; j < 5; ++j) {
            const std::array<double, 2>& rated = j == 0 ? c.first : c.others;
            // Written for both modes in each round, since the model keeps the efficiencies of the
            // previous case.
            for (int m = 0; m < 2; ++m) model().alternateSystem[j].unitEfficiency[m] = rated[m];
        }
        dialogs.messages.clear();
        finance().ImportDesign(design);
        if (c.linked) {
            EXPECT_EQ(model().alternateSystem[0].installedCapacity[0], 36);
            EXPECT_EQ(model().alternateSystem[0].eqvFullLoadHours[1], 1500);
        }
        if (c.lines == 0) {
            EXPECT_TRUE(dialogs.messages.empty());
            // Ends the round here because these cases have no text to look for, and the checks
            // below would be handed a null pointer.
            continue;
        }
        ASSERT_EQ(dialogs.messages.size(), 1u);
        const QString named = dialogs.messages[0].text;
        EXPECT_EQ(named.count(QLatin1Char('\n')), c.lines) << named.toStdString();
        EXPECT_TRUE(named.contains(c.shows)) << named.toStdString();
        if (c.hides != nullptr) {
            EXPECT_FALSE(named.contains(c.hides)) << named.toStdString();
        }
        // A plain recalculation does not repeat a warning for units already named, whereas a new
        // import does: the second case names 8 units that the first had named before.
        calculate();  // the same units: named once
        EXPECT_EQ(dialogs.messages.size(), 1u);
    }
}

// Compares the cost labels after the import with those after one more calculation. If the import
// calculated before handing the loads to the alternates, the labels would still show the old loads
// and the second run would change them.
TEST_F(ImportTest, TheCostsShownAfterAnImportAreThoseOfTheImportedLoads) {
    // Rated alternates: only the loads the import gives them can change their costs.
    for (int j = 0; j < 5; ++j) {
        model().alternateSystem[j].unitEfficiency[0] = 3;
        model().alternateSystem[j].unitEfficiency[1] = 0.8;
    }
    giveOfficeZone();
    design.link = QStringLiteral("frmAvgBlock");
    finance().ImportDesign(design);
    QStringList shown;
    for (int row = 0; row < 14; ++row) {
        shown << text(QStringLiteral("lblAlternateCosts(%1)").arg(row));
    }
    calculate();
    for (int row = 0; row < 14; ++row) {
        EXPECT_EQ(shown[row], text(QStringLiteral("lblAlternateCosts(%1)").arg(row))) << row;
    }
}

// --- the chooser ------------------------------------------------------------------------------

TEST_F(ImportTest, WithoutADesignWindowTheChooserSaysSo) {
    // Switched off first, so that finding it still off below shows that nothing was recalculated.
    control<QPushButton>("FISaveCommand").setEnabled(false);
    clickControl("btnFinanceImport");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "No design modules open for import.");
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
    EXPECT_FALSE(saveEnabled());
    EXPECT_EQ(finance().Caption(), "Finance Module");
}

// Closing three of the five borehole designs leaves gaps in the numbering. The list must still
// show the remaining designs under their own numbers, 2 and 5, followed by the surface water
// design.
TEST_F(ImportTest, TheChooserListsTheOpenDesignsAndOffersTheLastOne) {
    for (int i = 0; i < 5; ++i) click("NewBorehole");
    click("NewSurfaceWater");
    for (int index : {1, 3, 4}) {
        // Answers the question about saving that closing a design may raise, set again for each
        // window.
        dialogs.answers = {platform::Answer::No};
        main().NewFrmBHDesign(index)->Unload();
    }
    settle();
    click("mnuFinance");

    QStringList listed;
    // Has to be registered before the click, because the chooser is modal and the click does not
    // return until it is closed.
    whenDialogShows([&listed](QDialog& chooser) {
        auto* list = chooser.findChild<QListWidget*>(QStringLiteral("lstFinanceDesignModule"));
        for (int row = 0; row < list->count(); ++row) listed << list->item(row)->text();
        // Row 2 is the last of the three entries and is already selected, so OK works without a
        // choice by the user.
        EXPECT_EQ(list->currentRow(), 2);
        EXPECT_EQ(chooser.windowTitle(), "Finance Module - Import");
        chooser.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    clickControl("btnFinanceImport");
    EXPECT_EQ(listed, (QStringList{"Borehole Design Project #2", "Borehole Design Project #5",
                                   "Surface Water Design Project #1"}));
    // The choice was handed over and the pair reset; what the import takes from the window
    // is the business of the tests above.
    EXPECT_EQ(registry().financeDesignerIndex(0), -1);
    EXPECT_EQ(registry().financeDesignerIndex(1), -1);

    // A double-click chooses like OK.
    whenDialogShows([](QDialog& chooser) {
        auto* list = chooser.findChild<QListWidget*>(QStringLiteral("lstFinanceDesignModule"));
        list->setCurrentRow(0);
        // Sends the list's signal directly, which reaches the chooser without a simulated mouse.
        emit list->itemDoubleClicked(list->item(0));
    });
    clickControl("btnFinanceImport");
    // No modal window remains, so the double-click closed the chooser without OK.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(registry().financeDesignerIndex(0), -1);
}

// Cancelling does more than close the chooser: it undoes the linked state, frees the years box,
// resets the caption and recalculates.
TEST_F(ImportTest, CancelInTheChooserGoesBackToManualAndRecalculates) {
    click("NewHorizontal");
    click("mnuFinance");
    // Starts from the import option, so that the manual option found below must have been set by
    // the cancel.
    control<QRadioButton>("optImport(0)").click();
    finance().setCaption(QStringLiteral("Finance Module - old"));
    // Off before the cancel and on after it, which shows the recalculation. With no design open,
    // by contrast, it stays off.
    control<QPushButton>("FISaveCommand").setEnabled(false);
    whenDialogShows([](QDialog& chooser) {
        chooser.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    clickControl("btnFinanceImport");
    EXPECT_EQ(finance().Caption(), "Finance Module");
    EXPECT_TRUE(control<QRadioButton>("optImport(1)").isChecked());
    EXPECT_TRUE(box("txtYears").isEnabled());
    EXPECT_FALSE(model().importLinked);
    EXPECT_TRUE(saveEnabled());
    EXPECT_EQ(registry().financeDesignerIndex(0), -1);
}

}  // namespace
