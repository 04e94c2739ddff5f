// File Print with the project report options dialog, and the units, view and toolbar switches.
#include <QAction>
#include <QCheckBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

#include "shell/LoadsWindow.h"
#include "app/tests/MainWindowFixture.h"
#include "design/DesignWindow.h"
#include "design/borehole/frmBHDesign.h"
#include "platform/ReportPreview.h"
#include "runtime/RunTimeError.h"

namespace {

// A borehole window that records the report choice it is asked to print.
class RecordingDesign : public DesignWindow {
public:
    // The base gets a Borehole kind, the kind for which the tests below expect all six reports to
    // be offered while the view is commercial and no zone manager is linked.
    explicit RecordingDesign(Korvane& main) : DesignWindow(main, {.kind = DesignKind::Borehole}) {}
    // Reads the option from the registry at the moment of the print call, so each entry shows what
    // the dialog had stored by then. An empty vector means the window was never asked to print.
    void Print_Click() override { printed.push_back(korvane().registry().PrintOption()); }
    std::vector<int16_t> printed;
};

// Finds the radio button by object name, so index 3 looks up "PrintOption(3)". The result is
// dereferenced unchecked: the dialog must own a button of that name, and the tests use 0 to 5.
QRadioButton& Option(QDialog& dialog, int index) {
    return *dialog.findChild<QRadioButton*>(QStringLiteral("PrintOption(%1)").arg(index));
}

// click() runs the button's handlers before it returns, so a dialog callback makes its checks and
// choices first and presses last.
void Press(QDialog& dialog, const char* button) {
    dialog.findChild<QPushButton*>(QString::fromUtf8(button))->click();
}

class PrintTest : public MainWindowTest {
protected:
    RecordingDesign& openRecordingDesign() {
        auto* design = new RecordingDesign(main());
        design->setCaption(QStringLiteral("recording"));
        design->Show();
        return *design;
    }
};

TEST_F(PrintTest, TheChosenReportReachesTheWindowAndIsRememberedNextTime) {
    RecordingDesign& design = openRecordingDesign();
    // The callback has to be in place before the menu click, because the print command runs the
    // dialog and does not return until it is answered.
    whenDialogShows([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Project Report Options Dialog");
        EXPECT_EQ(Option(dialog, 0).text(), "Concise Form");
        EXPECT_EQ(Option(dialog, 5).text(), "Temperatures only Form");
        EXPECT_TRUE(Option(dialog, 0).isChecked());
        for (int index = 0; index < 6; ++index) EXPECT_TRUE(Option(dialog, index).isEnabled());
        Option(dialog, 3).setChecked(true);
        Press(dialog, "cmdOK");
    });
    click("mnuFilePrint");
    // The click has returned, so the dialog is closed and the print call made; the result can be
    // read at once.
    EXPECT_EQ(design.printed, (std::vector<int16_t>{3}));
    EXPECT_TRUE(item("mnuFileSave").isEnabled());  // the window took its items back

    whenDialogShows([](QDialog& dialog) {
        EXPECT_TRUE(Option(dialog, 3).isChecked());
        Press(dialog, "cmdOK");
    });
    // The toolbar button takes the same path as the menu item. The dialog opens on 3 and OK leaves
    // it there, so a second 3 is recorded.
    clickButton(4);
    EXPECT_EQ(design.printed, (std::vector<int16_t>{3, 3}));
}

TEST_F(PrintTest, CancelOrClosingPrintsNothingAndKeepsTheLastChoice) {
    RecordingDesign& design = openRecordingDesign();
    // Starts from 1, which differs both from the initial 0 and from the 4 picked in the dialog, so
    // the last check can tell a kept choice from a reset or a leaked one.
    registry().setPrintOption(1);
    whenDialogShows([this](QDialog& dialog) {
        // While the dialog is up the registry holds 100, which matches none of the buttons 0 to 5.
        // Anything that leaves the dialog without OK must put the earlier choice back.
        EXPECT_EQ(registry().PrintOption(), 100);
        EXPECT_FALSE(item("mnuFileSave").isEnabled());
        Option(dialog, 4).setChecked(true);
        Press(dialog, "cmdCancel");
    });
    click("mnuFilePrint");
    // The second round closes the dialog by its window instead of Cancel; the checks after it
    // cover both rounds together.
    whenDialogShows([](QDialog& dialog) { dialog.close(); });
    click("mnuFilePrint");
    EXPECT_TRUE(design.printed.empty());
    EXPECT_EQ(registry().PrintOption(), 1);
}

TEST_F(PrintTest, HorizontalAndSurfaceWaterWindowsOfferNoLoadsReports) {
    for (const char* command : {"NewHorizontal", "NewSurfaceWater"}) {
        click(command);
        whenDialogShows([](QDialog& dialog) {
            for (int index = 0; index < 6; ++index) {
                EXPECT_TRUE(Option(dialog, index).isVisibleTo(&dialog));
                // Reports 0 and 1 can be chosen; 2 to 5 stay visible but greyed. The index is
                // printed on failure because the loop shares one expectation.
                EXPECT_EQ(Option(dialog, index).isEnabled(), index < 2) << index;
            }
            Press(dialog, "cmdOK");
        });
        click("mnuFilePrint");
        EXPECT_EQ(registry().PrintOption(), 0);
    }
}

TEST_F(PrintTest, ARememberedReportTheWindowCannotPrintGivesWayToTheFirst) {
    // 3 lies among the reports a horizontal window greys out, so the dialog cannot open on it and
    // falls back to 0, which OK then stores.
    registry().setPrintOption(3);
    click("NewHorizontal");
    whenDialogShows([](QDialog& dialog) {
        EXPECT_FALSE(Option(dialog, 3).isChecked());
        EXPECT_TRUE(Option(dialog, 0).isChecked());
        Press(dialog, "cmdOK");
    });
    click("mnuFilePrint");
    EXPECT_EQ(registry().PrintOption(), 0);
}

TEST_F(PrintTest, ABoreholeWindowLinkedToTheZoneManagerOffersNoLoadsReports) {
    RecordingDesign& design = openRecordingDesign();
    // The smallest loads window that can be linked: it reports no zones and has no save button or
    // unit box. What matters here is the name it gives, the same one passed to setLinkType below.
    struct ZoneManagerStub : LoadsWindow {
        QString Name() const override { return QStringLiteral("frmZoneManage"); }
        int16_t zoneNumber() const override { return 0; }
        // A reference must be returned and there is no zone to refer to, so a call raises the
        // subscript error.
        const Zone& ZoneList(int) const override { runtime::Raise(runtime::kSubscriptOutOfRange); }
        int16_t designLinkID() const override { return 1; }
        void setDesignLinkID(int16_t) override {}
        QAbstractButton* LOSaveCommand() const override { return nullptr; }
        void LOSaveCommand_Click() override {}
        const std::filesystem::path& workingZoneDirectory() const override { return folder; }
        const QString& workingZoneFile() const override { return file; }
        bool workingFileCheck() const override { return false; }
        int16_t zavTotalSeriesCount() const override { return 1; }
        QCheckBox* MetricCheck() const override { return nullptr; }
        // These members exist so that the two accessors returning references have an object to
        // refer to.
        std::filesystem::path folder;
        QString file;
    };
    // Held as a widget, as a loads window is.
    struct ZoneManagerWidget : QWidget, ZoneManagerStub {};
    ZoneManagerWidget zoneManager;
    design.setLinkType(QStringLiteral("frmZoneManage"));
    // The link has two halves, the type name and the window itself; both are set by hand here in
    // place of the link command.
    design.setLoadsHome(&zoneManager);
    whenDialogShows([](QDialog& dialog) {
        EXPECT_FALSE(Option(dialog, 2).isEnabled());
        EXPECT_TRUE(Option(dialog, 1).isEnabled());
        Press(dialog, "cmdOK");
    });
    click("mnuFilePrint");
    EXPECT_EQ(design.printed, (std::vector<int16_t>{0}));
}

TEST_F(PrintTest, TheResidentialViewOffersTheConciseFormAlone) {
    // 1 is a report the residential view hides, so the dialog has to open on 0 and the window is
    // asked for 0, not 1.
    registry().setPrintOption(1);
    RecordingDesign& design = openRecordingDesign();
    click("mnuResidential");
    whenDialogShows([](QDialog& dialog) {
        EXPECT_TRUE(Option(dialog, 0).isChecked());
        for (int index = 1; index < 6; ++index)
            EXPECT_FALSE(Option(dialog, index).isVisibleTo(&dialog));
        Press(dialog, "cmdOK");
    });
    click("mnuFilePrint");
    EXPECT_EQ(design.printed, (std::vector<int16_t>{0}));
}

TEST_F(PrintTest, PrintSetupChoosesThePrinterTheNextReportPrintsOn) {
    click("NewBorehole");
    const QString chosen = folder.filePath(QStringLiteral("chosen.pdf"));
    // Runs inside the setup click below, in place of the real printer dialog. Qt writes PDF when
    // the output file name ends in .pdf, so the test needs no printer and can inspect the result.
    dialogs.printSetupChoice = [&](QPrinter& printer) { printer.setOutputFileName(chosen); };
    click("mnuFilePrintSetup");
    EXPECT_EQ(dialogs.printSetups, 1);
    EXPECT_FALSE(QFile::exists(chosen));  // choosing prints nothing

    whenDialogShows([](QDialog& dialog) { Press(dialog, "cmdOK"); });
    click("mnuFilePrint");
    platform::ReportPreview* preview = nullptr;
    // The test has no handle on the preview, so it searches the application's top-level widgets
    // for one of that type.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<platform::ReportPreview*>(widget)) preview = found;
    }
    ASSERT_NE(preview, nullptr);
    // trigger() runs the print action before returning, so the file can be opened straight after.
    preview->findChild<QAction*>(QStringLiteral("actPrint"))->trigger();
    QFile printed(chosen);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
    preview->close();
    // Delivers pending deferred deletions now, as no event loop runs here to do it before the test
    // ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(PrintTest, PrintWithoutADesignWindowDoesNothing) {
    click("mnuDiffCalc");
    click("mnuFilePrint");  // a dialog would block here
    EXPECT_EQ(registry().PrintOption(), 0);
}

// --- units ------------------------------------------------------------------------------------

TEST_F(MainWindowTest, UnitsMoveTheActiveWindowsUnitBox) {
    click("NewBorehole");
    auto* box = main().ActiveDocument()->MetricCheck();
    click("Metric");
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(item("Metric").isChecked());
    EXPECT_FALSE(item("English").isChecked());

    // Already ticked: nothing happens, even when the window shows other units.
    box->setChecked(false);
    // The box was unticked behind the menu's back. Since Metric still carries the tick, the click
    // is ignored and the box stays off.
    click("Metric");
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(item("Metric").isChecked());

    // The button picks whichever unit is not ticked. Metric gives English, and the second press
    // gives Metric again, which this time ticks the box too.
    clickButton(17);  // Metric ticked: the toolbar switches to English
    EXPECT_TRUE(item("English").isChecked());
    clickButton(17);
    EXPECT_TRUE(item("Metric").isChecked());
    EXPECT_TRUE(box->isChecked());
}

TEST_F(MainWindowTest, UnitsWithNoWindowOrAnotherWindowMoveOnlyTheChecks) {
    click("Metric");
    EXPECT_TRUE(item("Metric").isChecked());
    click("English");
    EXPECT_TRUE(item("English").isChecked());
    EXPECT_FALSE(item("Metric").isChecked());
}

TEST_F(MainWindowTest, TheChecksFollowTheWindowThatBecomesActive) {
    click("NewBorehole");
    click("Metric");
    click("NewSurfaceWater");
    click("English");
    // The last click left English ticked for the surface water window. Activating the borehole
    // window, which was set to Metric, must bring its own unit back to the menu.
    main().mdiArea()->setActiveSubWindow(main().NewFrmBHDesign(1)->subWindow());
    EXPECT_TRUE(item("Metric").isChecked());
    EXPECT_TRUE(item("mnuFilePrint").isEnabled());
}

// --- view and toolbar -------------------------------------------------------------------------

TEST_F(MainWindowTest, ResidentialHidesWhatAResidentialDesignDoesNotUse) {
    // Clicking the ticked view moves the tick to the other one, so either item works as a switch.
    click("mnuCommercial");  // ticked: switches to Residential
    EXPECT_TRUE(item("mnuResidential").isChecked());
    EXPECT_FALSE(item("mnuCommercial").isChecked());
    for (const char* name :
         {"mnuAvgBlock", "mnuHeatPumps", "mnuEqvHours", "mnuMonthlyLoadsImport", "Split4"}) {
        EXPECT_FALSE(item(name).isVisible()) << name;
    }
    EXPECT_FALSE(main().tbrMainButton(10)->isVisible());
    EXPECT_FALSE(main().tbrMainButton(15)->isVisible());
    for (const char* name : {"mnuFinance", "mnuThermalConductivity", "mnuZoneManage"}) {
        EXPECT_TRUE(item(name).isVisible()) << name;
    }
    EXPECT_TRUE(main().tbrMainButton(19)->isVisible());
    EXPECT_TRUE(main().tbrMainButton(21)->isVisible());

    click("mnuResidential");  // ticked: back to Commercial
    EXPECT_TRUE(item("mnuCommercial").isChecked());
    EXPECT_TRUE(item("mnuAvgBlock").isVisible());
    EXPECT_TRUE(main().tbrMainButton(15)->isVisible());
    // Here Residential is not ticked, so the click simply selects it, unlike the click on the
    // ticked item above.
    click("mnuResidential");
    EXPECT_TRUE(item("mnuResidential").isChecked());
}

TEST_F(MainWindowTest, ShowToolbarHidesAndShowsTheToolbar) {
    click("mnuShowToolbar");
    // isHidden() asks about the bar's own state, so the answer does not depend on whether its
    // parent window is on screen.
    EXPECT_TRUE(main().tbrMain()->isHidden());
    EXPECT_FALSE(item("mnuShowToolbar").isChecked());
    click("NewBorehole");  // the commands stay in the menus
    EXPECT_EQ(activeName(), "frmBHDesign");
    click("mnuShowToolbar");
    EXPECT_FALSE(main().tbrMain()->isHidden());
    EXPECT_TRUE(item("mnuShowToolbar").isChecked());
}

TEST_F(MainWindowTest, ToolbarButtonsRunTheirCommands) {
    // The five windows are opened one after another and checked only at the end, which also shows
    // that opening one does not close those before it.
    clickButton(6);
    clickButton(7);
    clickButton(8);
    clickButton(19);
    clickButton(21);
    EXPECT_TRUE(registry().bHExists(1));
    EXPECT_TRUE(registry().hZExists(1));
    EXPECT_TRUE(registry().sWExists(1));
    EXPECT_TRUE(registry().frmFinanceWindowExists());
    EXPECT_TRUE(registry().frmThermalConductivityWindowExists());
}

}  // namespace
