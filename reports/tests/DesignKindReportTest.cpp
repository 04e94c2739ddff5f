// The surface-water and horizontal project reports as a user meets them: size a small design,
// print each form, read the saved PDF back, and see the labels and the values the window shows,
// in its units.
#include <QCheckBox>
#include <QSpinBox>

#include "shell/modResource.h"
#include "calc/testing/FakeCalculationWindow.h"
#include "design/horizontal/frmHZDesign.h"
#include "design/surfacewater/frmSWDesign.h"
#include "reports/tests/DesignReportFixture.h"

namespace reports {
namespace {

using Texts = std::vector<std::string>;

// The tests open a design window, give it one zone, calculate, and compare the printed text with
// what the window's own controls show. Expected values are mostly read from the window and not
// written out, so they follow its results and units.
class DesignKindReportTest : public testing::DesignReportTest {
protected:
    // The two defaults files are removed before a test opens a window, so that settings left in
    // the program folder cannot change the inputs the expected texts depend on. Removing a file
    // that is not there is no error.
    void SetUp() override {
        DesignReportTest::SetUp();
        for (const char* defaults : {"vtyhz.ini", "vtysw.ini"}) {
            std::filesystem::remove(platform::ProgramFolder() / defaults);
        }
    }

    // Runs a main window command and returns the form that is active afterwards. A form of another
    // type, or none, throws, which ends the test with the command's name instead of handing out a
    // null reference.
    template <typename Window>
    Window& newDesign(const char* command) {
        click(command);
        auto* window = qobject_cast<Window*>(main().ActiveForm());
        if (window == nullptr) throw std::runtime_error(std::string("no window from ") + command);
        return *window;
    }

    // One zone: cooling 36 kBtu/h in the afternoon, heating 30 kBtu/h at night; then Calculate.
    static void size(DesignWindow& w) {
        // Each pair holds cooling and then heating for one part of the day. The peaks, 36 in the
        // second pair and 30 in the fourth, equal the capacities given below.
        calc_test::ZoneLoads loads;
        loads.gains = {{{24, 20}, {36, 20}, {30, 20}, {10, 30}}};
        loads.hours = {1000, 1000};
        loads.capacity = {36, 30};
        loads.watts = {3, 2.5};
        // The list gets its length before its first zone is written, and the zone is in place
        // before Calculate reads it.
        w.ReDimZoneList(1);
        w.zoneAt(0) = calc_test::MakeZone(loads);
        w.setZoneNumber(1);
        clickOn(w, "CACalculateCommand(0)");
    }

    frmSWDesign& sizedSurfaceWater() {
        auto& w = newDesign<frmSWDesign>("NewSurfaceWater");
        size(w);
        // Calculate reports a refusal in a message, so an empty list shows that the design was
        // really sized before a test goes on to print it.
        EXPECT_TRUE(messageTexts().empty());
        return w;
    }

    frmHZDesign& sizedHorizontal() {
        auto& w = newDesign<frmHZDesign>("NewHorizontal");
        size(w);
        EXPECT_TRUE(messageTexts().empty());
        return w;
    }

    // What every horizontal form shows of a sized design.
    static Texts trenchTexts(const frmHZDesign& w) {
        const auto shown = [&w](const char* name) { return shownText(w, QLatin1String(name)); };
        // The lengths are read when this is called, so call it after sizing. The fixed texts
        // describe the layout a new window starts with, one trench of standard piping with one
        // pipe, and no longer hold once a test changes that.
        return {"Horizontal Design Project Report",
                shown("CATotalLengthLabel(0)"),
                shown("CATrenchLengthLabel(2)"),
                shown("CATrenchLengthLabel(0)"),
                "Trench Layout",
                "Piping Style: Standard",
                "Trench Number: 1",
                "Pipe Layout [X x Y]: 1",
                shown("PASeparationLabel(1)") + " " + shown("PASeparationText(1)") + " " +
                    shown("PASeparationUnitsLabel(1)")};
    }

    // A value with its unit, as the report joins them.
    static std::string withUnit(const QWidget& w, const char* value, const char* unit) {
        return shownText(w, QLatin1String(value)) + " " + shownText(w, QLatin1String(unit));
    }

    // Prints each case's form and checks the texts it must and must not show.
    struct Case {
        // The number of the report, as the options dialog counts its choices from 0.
        int option;
        // Whether the Residential menu item is checked while the form prints; with option 0 it
        // selects a different form.
        bool residential;
        // Looked for anywhere in the text of all pages, as exact substrings including their
        // spaces.
        Texts present;
        Texts absent;
    };
    // Prints the cases one after another from the same window and goes on after a missing or
    // unwanted text, so one run reports them all. It ends by requiring that no message is waiting,
    // so a caller that has provoked one must clear it first.
    void expectReports(DesignWindow& w, const std::vector<Case>& cases) {
        for (const Case& report : cases) {
            // Set before printing, since the form is chosen when the print starts.
            main().mnuResidential()->setChecked(report.residential);
            const auto text = print(w, report.option);
            // No preview means no text, so the helper returns here instead of searching an empty
            // optional.
            ASSERT_TRUE(text.has_value()) << report.option;
            for (const std::string& expected : report.present) {
                EXPECT_NE(text->find(expected), std::string::npos)
                    << "option " << report.option << " lacks " << expected;
            }
            for (const std::string& unexpected : report.absent) {
                EXPECT_EQ(text->find(unexpected), std::string::npos)
                    << "option " << report.option << " shows " << unexpected;
            }
        }
        // Unchecked again so that what the test prints next starts from the ordinary forms.
        main().mnuResidential()->setChecked(false);
        EXPECT_TRUE(messageTexts().empty());
    }
};

// Results the window holds stale print with a note that they are not current.
TEST_F(DesignKindReportTest, StaleResultsAreMarkedOnThePage) {
    const std::string notCurrent = modResource::ResourceText(11800);
    // Both windows are opened and sized before the loop body first runs, so the horizontal one is
    // active even while the other is tested. This is why the helpers are passed the window they
    // work on.
    for (DesignWindow* w : {static_cast<DesignWindow*>(&sizedSurfaceWater()),
                            static_cast<DesignWindow*>(&sizedHorizontal())}) {
        SCOPED_TRACE(w->objectName().toStdString());
        const Texts currentTexts{shownText(*w, QStringLiteral("CATotalLengthLabel(0)"))};
        // Right after sizing, none of the three forms may carry the note; this shows that the
        // later finding is due to the changed input.
        expectReports(*w, {{0, false, currentTexts, {notCurrent}},
                           {1, false, currentTexts, {notCurrent}},
                           {0, true, currentTexts, {notCurrent}}});
        // A changed input leaves the sizing of the inputs before it on the window.
        type(*w, QStringLiteral("EKWPumpPowerText(0)"), QStringLiteral("1.5"));
        // Makes sure that typing alone, with no new calculation, has marked the results before the
        // forms are printed.
        ASSERT_TRUE(w->ResultsMarkedStale());
        // The old length is still expected beside the note: stale results are marked, not
        // withheld.
        Texts staleTexts = currentTexts;
        staleTexts.push_back(notCurrent);
        expectReports(
            *w,
            {{0, false, staleTexts, {}}, {1, false, staleTexts, {}}, {0, true, staleTexts, {}}});
    }
}

// A design Calculate refused to size for its inputs prints which mode was not sized, not that
// calculating again would bring its results up to date; a change of an input after the refusal
// does leave them not current.
TEST_F(DesignKindReportTest, ARefusedModeIsNamedAsNotSizedOnThePage) {
    const std::string notCurrent = modResource::ResourceText(11800);
    const std::string heatingNotSized = modResource::ResourceText(11803);
    // Hides the fixture's Case inside this test. The braces passed to expectReports still build
    // the fixture's type, which its parameter names.
    struct Case {
        DesignWindow* window;
        const char* heatingInlet;  // one the loop cannot deliver
    };
    const Case cases[] = {{&sizedSurfaceWater(), "40"}, {&sizedHorizontal(), "57"}};
    for (const Case& c : cases) {
        DesignWindow& w = *c.window;
        SCOPED_TRACE(w.objectName().toStdString());
        enter(w, QStringLiteral("FLInletTempText(1)"), QLatin1String(c.heatingInlet));
        clickOn(w, "CACalculateCommand(0)");
        // The refusal is told to the user exactly once.
        ASSERT_EQ(messageTexts().size(), 1u);
        // Cleared because expectReports fails on a message left over from before it.
        dialogs.messages.clear();
        // Read after the refusal: the cooling length is still on the window and must print
        // together with the note about heating.
        const Texts cooling{shownText(w, QStringLiteral("CATotalLengthLabel(0)"))};
        Texts refused = cooling;
        refused.push_back(heatingNotSized);
        // The two notes exclude each other: a refused mode is named as not sized, and the page
        // does not also call the results out of date.
        expectReports(w, {{0, false, refused, {notCurrent}}, {1, false, refused, {notCurrent}}});
        // The refusal stands through a switch of the units.
        main().Metric()->trigger();
        // Going back to English units makes the cooling length read earlier comparable again.
        main().English()->trigger();
        expectReports(w, {{1, false, refused, {notCurrent}}});

        // A new input after the refusal turns the notes round: the results are now not current,
        // and the one about heating is gone.
        type(w, QStringLiteral("EKWPumpPowerText(0)"), QStringLiteral("1.5"));
        Texts stale = cooling;
        stale.push_back(notCurrent);
        expectReports(w, {{1, false, stale, {heatingNotSized}}});
    }
}

TEST_F(DesignKindReportTest, SurfaceWaterFormsShowCircuitsHeadersAndWaterInTheWindowsUnits) {
    frmSWDesign& w = sizedSurfaceWater();
    // Texts expected on all three forms in English units. The match is exact, so "Surface Water
    // Type:" is written without a space after its colon, unlike the lines around it.
    const Texts shared{"Surface Water Design Project Report",
                       "Calculation Results",
                       shownText(w, "CALoopLengthLabel(2)"),
                       shownText(w, "CALoopLengthLabel(0)"),
                       "Number of Circuits:",
                       "Circuit Parameters",
                       "Circuit Pipe Size: " + shownText(w, "PILoopPipeSizeCombo"),
                       "Circuit Style: " + shownText(w, "PICoilOption(0)"),
                       "Surface Water Type:" + shownText(w, "WASurfaceWaterTypeCombo"),
                       "Circuit: " + withUnit(w, "WALoopTempText(0)", "WALoopTempUnitsLabel(0)"),
                       "Heat Pump EER/COP:"};
    // Shown by both ordinary forms and by neither name nor value on the residential one, where
    // this same list serves as the absent texts.
    const Texts headers{
        "Branches",
        "Corrected Temperature: " + withUnit(w, "SOCorrectedTempText(0)", "SOSwingdegCLabel"),
        "Depth of Header in Soil: " + withUnit(w, "SOHeaderDepthText", "SOHeaderDepthUnitsLabel"),
        "Extreme Day in Year: " + shownText(w, "SODayText(0)"),
        "Minimum Circuit Flow Rate:",
        "Soil Type"};
    Texts concise = shared;
    concise.insert(concise.end(), headers.begin(), headers.end());
    concise.push_back("COOLING");
    Texts detailed = concise;
    // Replaces the last entry, "COOLING", with the text looked for on the detailed form. This
    // works only while "COOLING" is the last one added before the copy.
    detailed.back() = "Project Name:";
    expectReports(
        w,
        {{0, false, concise, {"Comments"}}, {1, false, detailed, {}}, {0, true, shared, headers}});

    // Metric: the window's own numbers and unit captions, which the report converts nowhere.
    main().Metric()->trigger();
    // The command is given to the main window; this checks that the design window has followed.
    ASSERT_TRUE(w.MetricCheck()->isChecked());
    // The values are read again here, since the lists above hold the English ones. In metric the
    // caption is "Heat Pump COP:", with no EER, and no length may still be marked in feet.
    expectReports(w,
                  {{1,
                    false,
                    {shownText(w, "CALoopLengthLabel(2)"), shownText(w, "CALoopLengthLabel(0)"),
                     withUnit(w, "WASurfaceAreaText", "WASurfaceAreaUnitsLabel"), "Heat Pump COP:"},
                    {"EER/COP", "(ft)"}}});
}

// A metric circuit head loss prints as typed under its caption, per 100 m, beside the circuit
// loss it gives over the circuit's metres.
TEST_F(DesignKindReportTest, AMetricCircuitHeadLossPrintsPer100MetresBesideItsLoss) {
    frmSWDesign& w = sizedSurfaceWater();
    // Metric is switched on before the entry, so that 2.5 is taken as a loss per 100 m.
    main().Metric()->trigger();
    enter(w, "PILoopHeadLossText(0)", "2.5");
    clickOn(w, "CACalculateCommand(0)");
    const double metres = text(w, "CALoopLengthLabel(0)").toDouble();
    const double loss = text(w, "CALoopLossLabel(0)").toDouble();
    // A circuit of 200 m, for example, would lose 2.5 * 200 / 100 = 5. Both figures come from
    // label texts, so a small tolerance stands in for exact equality.
    EXPECT_NEAR(loss, 2.5 * metres / 100, 0.051);
    expectReports(w, {{1,
                       false,
                       {"Cooling: 2.5 " + shownText(w, "PILoopHeadLossUnitsLabel(0)"),
                        shownText(w, "CALoopLossLabel(0)")},
                       {}}});
}

// A section that goes on to the next page starts that page again under its heading, marked as
// continued; no heading says so anywhere else on a page.
TEST_F(DesignKindReportTest, ASectionBrokenAcrossPagesRepeatsItsHeadingAsContinued) {
    frmSWDesign& w = sizedSurfaceWater();
    const std::string continued = modResource::ResourceText(9111);
    const auto text = print(w, 1);
    ASSERT_TRUE(text.has_value());
    // Starts with one empty page to collect into. A newline ends a line; a form feed ends the line
    // and the page, so "A\nB\f" leaves a page of A and B and a new empty one after it.
    std::vector<std::vector<std::string>> pages(1);
    std::string line;
    for (const char c : *text) {
        if (c != '\n' && c != '\f') {
            line += c;
            continue;
        }
        // Blank lines are skipped, so the front of a page is its first line with text on it. Lines
        // are kept with their spaces.
        if (line.find_first_not_of(' ') != std::string::npos) pages.back().push_back(line);
        line.clear();
        if (c == '\f') pages.emplace_back();
    }
    // The saved text has a form feed after every page, the last included, so the loop leaves one
    // empty page too many.
    pages.pop_back();
    // With a single page nothing would be continued, and the index below would be out of range.
    ASSERT_GT(pages.size(), 1u);
    // The pond's input parameters go on from page 1.
    ASSERT_FALSE(pages[1].empty());
    EXPECT_EQ(pages[1].front(), "Input Parameters " + continued);
    for (size_t page = 0; page < pages.size(); ++page) {
        // Starts at the second line, because the first is where a continued heading may stand.
        for (size_t row = 1; row < pages[page].size(); ++row) {
            EXPECT_EQ(pages[page][row].find(continued), std::string::npos)
                << "page " << page + 1 << ": " << pages[page][row];
        }
    }
}

TEST_F(DesignKindReportTest, HorizontalFormsShowTrenchesAndThePipesInThem) {
    frmHZDesign& w = sizedHorizontal();
    const Texts shared = trenchTexts(w);
    // Both ordinary horizontal forms show these; the residential test below expects some of them
    // to be missing.
    const Texts ground{"Thermal Conductivity:",
                       "Long Term Soil Temperatures:",
                       "Load Balance",
                       "Capacity (kBtu/Hr)",
                       "Modeling Time Period",
                       "Prediction Time: " + withUnit(w, "PATimeText(0)", "PATimeUnitsLabel(0)")};
    const std::string pipe = shownText(w, "PIPipeDiameterCombo");
    const std::string type = shownText(w, "PIPipeResistanceCombo(0)");
    const std::string flow = shownText(w, "PIPipeResistanceCombo(1)");
    Texts concise = shared;
    concise.insert(concise.end(), ground.begin(), ground.end());
    // Copied before the lines that differ are added: the concise form is then checked for the flow
    // type with the pipe type, the detailed one for the pipe size with the pipe type and for the
    // air temperature swing.
    Texts detailed = concise;
    concise.push_back("Flow Type: " + flow + " - " + type);
    detailed.push_back("Pipe Type: " + pipe + " - " + type);
    detailed.push_back("Regional Air Temperature Swing:");
    expectReports(
        w, {{0, false, concise, {"Regional Air Temperature Swing"}}, {1, false, detailed, {}}});
}

TEST_F(DesignKindReportTest, HorizontalResidentialFormShowsTheSoilTypeAndNoHybridRows) {
    frmHZDesign& w = sizedHorizontal();
    Texts residential = trenchTexts(w);
    // The residential form shares this line with the detailed form, while the concise form must
    // not have it.
    residential.push_back("Regional Air Temperature Swing:");
    residential.push_back("Soil Type " + shownText(w, "SOSoilTypeCombo"));
    expectReports(w, {{0,
                       true,
                       residential,
                       {"Thermal Conductivity:", "Long Term Soil Temperatures:", "Load Balance"}}});
}

TEST_F(DesignKindReportTest, TheTrenchCountAndPipeLayoutFollowTheWindow) {
    frmHZDesign& w = sizedHorizontal();
    // This field holds the number of trenches, which the report prints as "Trench Number: 3".
    enter(w, "PASeparationText(6)", "3");
    clickOn(w, "PAConfigurationOption(1)");
    // The 6 set here is printed as a layout of 2 x 3, with "Offset" added because the box below is
    // checked.
    control<QSpinBox>(w, "PAConfigurationUpDown(1)").setValue(6);
    clickOn(w, "PAOffsetCheck");
    // Drops whatever messages the changed inputs have raised, since only the printed layout is of
    // interest and expectReports accepts none.
    dialogs.messages.clear();
    expectReports(w, {{1, false, {"Trench Number: 3", "Pipe Layout [X x Y]: 2 x 3 Offset"}, {}}});

    // The fourth piping style replaces the pipe grid with a loop pitch, so the "[X x Y]" caption
    // must go from the page.
    clickOn(w, "PAConfigurationOption(3)");
    dialogs.messages.clear();
    expectReports(w, {{1,
                       false,
                       {"Piping Style: Slinky", "Pipe Layout: Vertical",
                        "Loop Pitch: " + withUnit(w, "PAInTrenchConfigurationText(0)",
                                                  "PAInTrenchConfigurationUnitsLabel(0)")},
                       {"[X x Y]"}}});
}

TEST_F(DesignKindReportTest, MetricDisplayPrintsTheWindowsMetricTextsAndSoilTemperatures) {
    frmHZDesign& w = sizedHorizontal();
    // 50 deg F is 10 deg C; penalties of -3.6 and 3.6 deg F are -2 and 2 deg C.
    w.design().groundTemp = 50;
    // Written straight into the results to get known figures. The report takes the penalty off the
    // ground temperature: 50 + 3.6 = 53.6 for cooling and 50 - 3.6 = 46.4 for heating, or 10 + 2 =
    // 12 and 10 - 2 = 8 in metric.
    w.design().results.temperaturePenalty = {-3.6, 3.6};
    // Reads the unit label at each call, so the same helper gives the metric unit after the
    // switch.
    const auto soil = [&w](const char* value) {
        return std::string(value) + " " + shownText(w, "SOGroundTempUnitsLabel");
    };
    expectReports(w, {{1, false, {"Cooling: " + soil("53.6") + " Heating: " + soil("46.4")}, {}}});

    main().Metric()->trigger();
    ASSERT_TRUE(w.MetricCheck()->isChecked());
    // A whole value drops its decimal.
    expectReports(w, {{1,
                       false,
                       {shownText(w, "CATotalLengthLabel(2)"),
                        shownText(w, "CATotalLengthLabel(0)"), "Capacity (kW)",
                        "Heat Pump COP:", "Cooling: " + soil("12") + " Heating: " + soil("8")},
                       {"EER/COP", "kBtu"}}});
}

TEST_F(DesignKindReportTest, FilePrintPreviewsTheChosenFormAndOnlyTheFormsTheWindowHas) {
    frmSWDesign& w = sizedSurfaceWater();
    // This window has no form for these two options, so printing opens no preview and print
    // returns nothing.
    for (const int option : {2, 5}) EXPECT_FALSE(print(w, option).has_value());
    // Quotes, a semicolon and a double dash have a meaning in SQL and in quoted strings; the title
    // has to reach the page unchanged.
    const QString title = QStringLiteral("Lake \"Dock\"; O'Neil's --");
    type(w, "INProjectNameText", title);
    // Goes through the options dialog instead of setting the option directly. The preview stays
    // open after this, and the fixture's TearDown closes it.
    const auto open = printFromFileMenu(1);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->windowTitle(), "Surface Water Design Report");
    EXPECT_NE(savedText(*open[0]).find(title.toStdString()), std::string::npos);
}

}  // namespace
}  // namespace reports
