// A borehole window linked to a loads window: the design's zone set, which the loads window
// shows and edits, the pull that takes its conditions, the push that shows it, the design
// conditions and units that go back, the close step that leaves the loads window empty, and
// the print hand-off.
#include <QListWidget>

#include "design/borehole/tests/BoreholeWindowFixture.h"
#include "design/borehole/tests/FakeLoadsWindow.h"
#include "loads/LoadsPanel.h"

namespace borehole_tests {
namespace {

class LoadsLinkTest : public BoreholeWindowTest {
protected:
    void TearDown() override {
        frmBHDesign::ReportPrinter = {};
        loads_.clear();
        BoreholeWindowTest::TearDown();
    }

    // A new loads window of the form `formName`, linked to `w`.
    FakeLoadsWindow& openLinkedLoads(frmBHDesign& w, const char* formName = "frmAvgBlock") {
        loads_.push_back(std::make_unique<FakeLoadsWindow>(main(), formName));
        if (QLatin1String(formName) == QLatin1String("frmAvgBlock")) {
            registry().setFrmAvgBlockWindowExists(true);
        } else {
            registry().setFrmZoneManageWindowExists(true);
        }
        link(w, *loads_.back());
        return *loads_.back();
    }
    // As the Link command links them: the design takes a copy of the set shown, which the
    // loads window shows from then on.
    static void link(frmBHDesign& w, FakeLoadsWindow& loads) {
        w.setZoneSet(modLoads::CopyOfZoneSet(*loads.loadsPanel().shown));
        w.setLinkType(loads.objectName());
        w.setLoadsHome(&loads);
        loads.setLinkedDesign(&w);
        modLoads::ShowZoneSet(loads, w.zoneSet());
    }
    static QListWidget& zoneList(FakeLoadsWindow& loads) {
        return loads.control<QListWidget>("LOZoneList");
    }

private:
    std::vector<std::unique_ptr<FakeLoadsWindow>> loads_;
};

TEST_F(LoadsLinkTest, TheDesignsZonesAreTheSetTheLoadsWindowShows) {
    frmBHDesign& w = newWindow();
    FakeLoadsWindow& loads = openLinkedLoads(w);
    loads.setZones(3);
    loads.selectEntries({0, 2});
    loads.loadsPanel().conditions() = {2.5, {80, 45}, "AcmeSeries 9", {67, 70}, {55, 100}};
    loads.loadsPanel().zones().workingFile = {true, "house.zon", "zones"};
    loads.setZonesEdit({true, 0});
    ProjectInformation info = w.projectInformation();
    info.projectName = "Library";
    info.comments = "not for the loads window";
    w.setProjectInformation(info);
    w.ClearResultsStale();

    w.TransferLoadsVariablesIn();
    ASSERT_EQ(w.zoneNumber(), 3);
    EXPECT_EQ(w.zoneCount(), 3);
    EXPECT_EQ(w.ZoneList(2).name(), "Office 2");
    EXPECT_DOUBLE_EQ(w.ZoneList(2).gains(1, 0), 30);
    EXPECT_EQ(w.ZoneList(2).pump(), loads.ZoneList(2).pump());  // the same zones, not a copy
    EXPECT_EQ(loads.designLinkID(), 0);  // the pull shows nothing anew
    EXPECT_DOUBLE_EQ(w.design().flowRate, 2.5);
    EXPECT_EQ(text(w, "FLFlowRateText"), "2.5");
    EXPECT_EQ(text(w, "FLInletTempText(2)"), "80.0");
    EXPECT_EQ(w.activeSeries(), "AcmeSeries 9");
    EXPECT_EQ(w.workingZoneFile(), "house.zon");
    EXPECT_TRUE(w.workingFileCheck());
    EXPECT_TRUE(w.ResultsMarkedStale());
    EXPECT_EQ(loads.pumpUpdates, 0);  // nothing went back
    EXPECT_EQ(loads.information.projectName, "Library");
    EXPECT_EQ(loads.information.comments, "");
    EXPECT_FALSE(shown(w, "imgLinkLight(2)"));
    EXPECT_FALSE(shown(loads, "imgLinkLight(4)"));
    EXPECT_TRUE(shown(loads, "LOHoursText(1)"));
}

TEST_F(LoadsLinkTest, APullMarksTheResultsStaleOnlyWhenTheLoadsChanged) {
    frmBHDesign& w = newWindow();
    FakeLoadsWindow& loads = openLinkedLoads(w);
    loads.setZones(2);
    const auto pull = [&w] { w.TransferLoadsVariablesIn(); };
    pull();
    EXPECT_FALSE(marksStale(w, pull));
    loads.loadsPanel().zones().ZoneList[1].setHours(1, 250);
    EXPECT_TRUE(marksStale(w, pull));

    loads.setZones(0);
    EXPECT_TRUE(marksStale(w, pull));
    EXPECT_EQ(w.zoneNumber(), 0);
}

// Two designs on one loads window: each keeps its own set, with the entry selected in it and
// its unsaved state; the push shows one, then the other, copying nothing.
TEST_F(LoadsLinkTest, EachDesignShowsItsOwnSetAndKeepsWhatWasChangedInIt) {
    frmBHDesign& first = newWindow();
    frmBHDesign& second = newWindow();
    FakeLoadsWindow& loads = openLinkedLoads(first);
    loads.setZones(3);
    modLoads::ShowZoneSet(loads, first.zoneSet());
    loads.selectEntries({2});
    loads.setZonesEdit({true, 7});

    link(second, loads);  // a copy of the first's set, with its changes
    EXPECT_NE(second.zoneSet(), first.zoneSet());
    EXPECT_EQ(second.zoneNumber(), 3);
    EXPECT_NE(second.ZoneList(0).pump(), first.ZoneList(0).pump());
    EXPECT_TRUE(loads.LOSaveCommand()->isEnabled());
    loads.setZones(1);  // the second's zones, as the user changes them
    modLoads::ShowZoneSet(loads, second.zoneSet());
    loads.setZonesEdit({false, 8});

    first.TransferLoadsVariablesOut();
    EXPECT_EQ(loads.designLinkID(), first.myID());
    EXPECT_EQ(loads.linkedDesign(), &first);
    ASSERT_EQ(zoneList(loads).count(), 3);
    EXPECT_EQ(zoneList(loads).item(0)->text(), "Office 0");
    EXPECT_TRUE(zoneList(loads).item(2)->isSelected());
    EXPECT_TRUE(loads.LOSaveCommand()->isEnabled());
    EXPECT_EQ(second.zoneNumber(), 1);

    second.TransferLoadsVariablesOut();
    EXPECT_EQ(loads.zoneNumber(), 1);
    EXPECT_EQ(zoneList(loads).count(), 1);
    EXPECT_FALSE(loads.LOSaveCommand()->isEnabled());
    EXPECT_EQ(first.zoneNumber(), 3);
}

TEST_F(LoadsLinkTest, DesignConditionsAndUnitsGoToTheLinkedLoadsWindow) {
    frmBHDesign& w = newWindow();
    FakeLoadsWindow& loads = openLinkedLoads(w);
    enter(w, "FLInletTempText(0)", "80");
    EXPECT_DOUBLE_EQ(loads.loadsPanel().conditions().inletTemp[0], 80);
    EXPECT_EQ(loads.pumpUpdates, 1);
    EXPECT_TRUE(loads.zonesEdit().unsaved);
    enter(w, "FLFlowRateText", "2.8");
    EXPECT_DOUBLE_EQ(loads.loadsPanel().conditions().flowRate, 2.8);
    // The mode switch rates the units where they are: an update would choose other models.
    clickOn(w, "PAFixedLengthModeCheck");
    EXPECT_EQ(loads.pumpUpdates, 2);
    EXPECT_EQ(loads.unitRatings, 1);

    // The window the user switched brings its loads window along ...
    click("Metric");
    EXPECT_TRUE(loads.MetricCheck()->isChecked());
    // ... and a window that is not active follows its loads window.
    frmBHDesign& other = newWindow();
    click("English");
    ASSERT_NE(&other, &w);
    EXPECT_TRUE(loads.MetricCheck()->isChecked());
    w.MetricCheck()->setChecked(false);
    EXPECT_TRUE(w.MetricCheck()->isChecked());
    EXPECT_EQ(text(w, "FLFlowRateText"), "10.6");
}

TEST_F(LoadsLinkTest, ACancelKeepsTheDesignAndClosingEmptiesAndUnlinksTheLoadsWindow) {
    frmBHDesign& w = newWindow();
    newWindow();  // another design, not linked, stays open
    FakeLoadsWindow& loads = openLinkedLoads(w);
    loads.setZones(2);
    w.TransferLoadsVariablesIn();
    loads.setWindowTitle("Average Block Loads - Borehole Design Project #1");
    loads.setZonesEdit({true, 0});

    // No to the design, Cancel to the zones: the close stops, the design keeps its zones.
    EXPECT_FALSE(closeAnswering(w, {Answer::No, Answer::Cancel}));
    EXPECT_EQ(loads.windowTitle(), "Average Block Loads - Borehole Design Project #1");
    EXPECT_EQ(loads.zoneNumber(), 2);
    // No to both: the design closes and gives its zones up; no design is left to show, and
    // the loads window shows a set of its own, empty.
    dialogs.messages.clear();
    expectClosesAsking(
        w, {Answer::No, Answer::No},
        {"Save Borehole Design Project #1 before closing?", "Save Untitled.zon before closing?"});
    EXPECT_EQ(loads.zoneNumber(), 0);
    EXPECT_EQ(loads.resets, 1);
    EXPECT_EQ(loads.windowTitle(), "Average Block Loads");
    EXPECT_EQ(litLights(loads), std::vector<int>{6});
    EXPECT_EQ(loads.information.projectName, "");
    EXPECT_EQ(loads.information.currentDate, QDate::currentDate());
}

TEST_F(LoadsLinkTest, TheLastDesignWindowClosingPutsOutTheLoadsWindowsLights) {
    frmBHDesign& w = newWindow();
    FakeLoadsWindow& loads = openLinkedLoads(w);
    control(loads, "imgLinkLight(0)").setVisible(true);
    control(loads, "imgLinkLight(6)").setVisible(false);
    EXPECT_TRUE(closeAnswering(w, {Answer::No}));
    EXPECT_TRUE(litLights(loads).empty());
}

TEST_F(LoadsLinkTest, ClosingWithYesSavesThenEmptiesTheLoadsWindowWithoutAsking) {
    frmBHDesign& w = newWindow();
    FakeLoadsWindow& loads = openLinkedLoads(w);
    loads.setZones(2);
    w.TransferLoadsVariablesIn();
    // Zones never filed: No to their question at Save As.
    dialogs.answers = {Answer::No};
    dialogs.fileAnswers.push_back(QString::fromStdString(here("Yes.zav").string()));
    click("mnuFileSaveAs");
    type(w, "INProjectNameText", "Changed since saving");
    loads.setZonesEdit({true, 0});
    dialogs.messages.clear();
    // Yes to the design, No to its zone file question.
    expectClosesAsking(
        w, {Answer::Yes, Answer::No},
        {"Save Yes.zav before closing?", "Would you like to save the modified zone file first?"});
    EXPECT_EQ(loads.zoneNumber(), 0);
    EXPECT_EQ(loads.resets, 1);
}

TEST_F(LoadsLinkTest, AWindowThatStaysOpenKeepsItsLoadsWindowLinked) {
    // Cancel, and Yes whose Save dialog is cancelled (a design never saved asks for a name).
    for (const Answer answer : {Answer::Cancel, Answer::Yes}) {
        SCOPED_TRACE(static_cast<int>(answer));
        frmBHDesign& w = newWindow();
        FakeLoadsWindow& loads = openLinkedLoads(w, "frmZoneManage");
        const QString title = QStringLiteral("Zone Manager - ") + w.windowTitle();
        loads.setWindowTitle(title);
        loads.information.projectName = QStringLiteral("Library");
        const std::vector<int> lights = litLights(loads);
        EXPECT_FALSE(closeAnswering(w, {answer}));
        EXPECT_EQ(loads.windowTitle(), title);
        EXPECT_EQ(loads.information.projectName, "Library");
        EXPECT_EQ(litLights(loads), lights);
        EXPECT_EQ(w.linkType(), "frmZoneManage");
        EXPECT_EQ(w.LoadsHome(), &loads);
        EXPECT_TRUE(main().mnuFileSaveAs()->isEnabled());
    }
}

TEST_F(LoadsLinkTest, AZoneFileSaveThatDidNotHappenIsRemembered) {
    frmBHDesign& w = newWindow();
    FakeLoadsWindow& loads = openLinkedLoads(w);
    loads.setZones(1);
    w.TransferLoadsVariablesIn();
    loads.setZonesEdit({true, 0});
    dialogs.answers = {Answer::Yes};
    EXPECT_EQ(w.checkZoneFile(), 6);  // the zone file's own dialog is cancelled
    EXPECT_TRUE(w.zoneSaveCancelled());
    EXPECT_TRUE(registry().saveCancelled());
    EXPECT_EQ(dialogs.messages.back().text, "Project file not saved.");
}

TEST_F(LoadsLinkTest, PrintHandsTheChosenReportToTheReportBuilders) {
    frmBHDesign& w = newWindow();
    std::vector<std::pair<frmBHDesign::Report, bool>> printed;
    const auto reportPrinter = frmBHDesign::ReportPrinter;
    frmBHDesign::ReportPrinter = [&](frmBHDesign& window, frmBHDesign::Report report, bool fill) {
        EXPECT_EQ(&window, &w);
        printed.emplace_back(report, fill);
    };
    using Report = frmBHDesign::Report;
    for (const int16_t option : {0, 1, 3, 5, 7}) {
        registry().setPrintOption(option);
        w.Print_Click();
    }
    click("mnuResidential");
    registry().setPrintOption(0);
    w.Print_Click();
    EXPECT_EQ(printed, (std::vector<std::pair<Report, bool>>{
                           {Report::Concise, false},
                           {Report::Detailed, false},
                           {Report::InputsLoadsTemperatures, true},
                           {Report::TemperaturesSimple, true},
                           {Report::Residential, false},
                       }));
    frmBHDesign::ReportPrinter = reportPrinter;
}

}  // namespace
}  // namespace borehole_tests
