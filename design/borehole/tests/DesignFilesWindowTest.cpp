// Saving a borehole design and opening it again through the main window's File commands; the
// defaults file that the save leaves for new windows; files that cannot be read whole.
#include <QCheckBox>
#include <fstream>
#include <iterator>
#include <map>

#include "design/borehole/BoreholeFiles.h"
#include "design/borehole/tests/BoreholeWindowFixture.h"
#include "loads/frmAvgBlock.h"

namespace borehole_tests {
namespace {

class DesignFilesTest : public BoreholeWindowTest {
protected:
    // Save As with the file name the dialog is given.
    void saveAs(const std::filesystem::path& target) {
        dialogs.fileAnswers.push_back(QString::fromStdString(target.string()));
        click("mnuFileSaveAs");
    }
    static void closeWindow(frmBHDesign& w) {
        w.Unload();
        settle();
    }
    // What the results page and the summary panel show, by control name.
    static std::map<QString, QString> shownResults(const frmBHDesign& w) {
        std::map<QString, QString> shown;
        for (const QLabel* label : w.findChildren<QLabel*>()) {
            if (label->objectName().startsWith(QLatin1String("CA"))) {
                shown[label->objectName()] = label->text();
            }
        }
        return shown;
    }
};

TEST_F(DesignFilesTest, ASavedDesignOpensWithEveryValueItHad) {
    frmBHDesign& w = newWindow();
    type(w, "INProjectNameText", "Library");
    type(w, "FLInletTempText(0)", "91.25");
    type(w, "SOTimeText(1)", "55");
    type(w, "PAPatternRowsText(0)", "8");
    type(w, "PIPipeResistanceText", "0.09");
    type(w, "EKWPumpPowerText(2)", "4.5");
    const borehole::BoreholeDesign saved = w.design();
    const ProjectInformation information = w.projectInformation();
    saveAs(here("Site A.zav"));
    EXPECT_EQ(w.Caption(), "Borehole Design Project - Site A");
    dialogs.answers = {Answer::No};
    closeWindow(w);
    dialogs.messages.clear();

    frmBHDesign& opened = openWindow(here("Site A.zav"));
    EXPECT_EQ(opened.Caption(), "Borehole Design Project - Site A");
    EXPECT_EQ(opened.FileName(), "Site A.zav");
    EXPECT_EQ(opened.projectInformation(), information);
    // Saved before any Calculate: it opens with no results, as a new window stands.
    EXPECT_TRUE(opened.ResultsMarkedStale());
    // A design opened from a file starts with the diffusion limit of 30 ft.
    borehole::BoreholeDesign expected = saved;
    expected.diffusionLimit = 30;
    // Its results stand for the field it was saved with.
    expected.results.boreholeNumber = saved.boreholeNumber;
    EXPECT_EQ(opened.design(), expected);
    EXPECT_EQ(text(opened, "FLInletTempText(0)"), "91.3");
    EXPECT_EQ(text(opened, "PIPipeResistanceText"), "0.090");  // the file's, not recomputed
    EXPECT_EQ(text(opened, "SOTimeText(1)"), "30.0");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DesignFilesTest, SavingLeavesTheInputsForTheNextNewWindow) {
    frmBHDesign& w = newWindow();
    pick(w, "FLFluidTypeCombo", "Ethanol");
    type(w, "SOGroundTempText", "55");
    saveAs(here("First.zav"));
    frmBHDesign& next = newWindow();
    EXPECT_EQ(next.design().fluidType, 2);
    EXPECT_DOUBLE_EQ(next.design().groundTemp, 55);
    EXPECT_EQ(next.projectInformation().projectName, "");
    EXPECT_TRUE(next.ResultsMarkedStale());
}

TEST_F(DesignFilesTest, ADesignWhoseZoneFileIsGoneOpensUnlinked) {
    borehole::BoreholeDesignFile file;
    file.information = NewProjectInformation();
    file.design = borehole::NewBoreholeDesign(false);
    file.design.results.requiredLength = {5000, 4000};
    file.link = {"frmZoneManage", "AcmeSeries 9", "gone.zon", "zones", 3};
    borehole::WriteBoreholeDesignFile(here("Linked.zav"), file);
    frmBHDesign& w = openWindow(here("Linked.zav"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Loads file not found.");
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Information);
    EXPECT_TRUE(w.linkType().isEmpty());
    EXPECT_TRUE(w.workingZoneFile().isEmpty());
    EXPECT_FALSE(w.workingFileCheck());
    EXPECT_EQ(w.design().results.requiredLength, (std::array<double, 2>{5000, 4000}));
    EXPECT_EQ(w.zoneNumber(), 3);  // the stored count, shown with the stored results
    EXPECT_EQ(w.activeSeries(), "AcmeSeries 9");
    // Without its loads the stored results are not current.
    EXPECT_TRUE(w.ResultsMarkedStale());

    // Counted but not held: Calculate finds no zones to size.
    dialogs.messages.clear();
    clickOn(w, "CACalculateCommand(0)");
    EXPECT_EQ(messageTexts(), std::vector<QString>{modResource::ResourceQText(2814)});
    EXPECT_EQ(w.design().results.requiredLength, (std::array<double, 2>{5000, 4000}));
}

// A design saved before the kept items were written, its eight comment lines counted as fewer:
// File Open stops at the count, before a value is taken from a comment line or the link is
// looked for, and opens no window; counted right it opens.
TEST_F(DesignFilesTest, AnOlderFileWhoseCountMissesItsCommentLinesIsRefusedAtTheCount) {
    borehole::BoreholeDesignFile file;
    file.information = NewProjectInformation();
    file.information.comments = "note 0";
    for (int line = 1; line < 8; ++line) {
        file.information.comments += "\r\nnote " + std::to_string(line);
    }
    file.design = borehole::NewBoreholeDesign(false);
    file.link = {"frmZoneManage", "", "gone.zon", "zones", 1};
    const auto path = here("Older.zav");
    borehole::WriteBoreholeDesignFile(path, file);
    std::vector<std::string> lines = design_tests::Lines(path);
    lines.resize(115 + 8);  // the items end with the soil type
    const qsizetype windows = main().mdiArea()->subWindowList().size();
    for (const char* count : {"1", "7"}) {
        SCOPED_TRACE(count);
        lines[16] = count;
        design_tests::WriteLines(path, lines);
        dialogs.messages.clear();
        openFile(QString::fromStdString(path.string()));
        EXPECT_EQ(
            messageTexts(),
            std::vector<QString>{QStringLiteral("The file \"Older.zav\" cannot be read: line 17 "
                                                "holds \"%1\"; the comment count is less than "
                                                "the comment lines that follow. - 380")
                                     .arg(QLatin1String(count))});
        EXPECT_EQ(main().mdiArea()->subWindowList().size(), windows);
    }
    lines[16] = "8";
    design_tests::WriteLines(path, lines);
    dialogs.messages.clear();
    const frmBHDesign& opened = openWindow(path);
    EXPECT_EQ(messageTexts(), std::vector<QString>{modResource::ResourceQText(2876)});
    EXPECT_EQ(opened.projectInformation().comments, file.information.comments);
}

// A design linked to a zone list that was never saved has no loads file to open again: it keeps
// the results it was saved with, marked not current, as after a change of its loads.
TEST_F(DesignFilesTest, ADesignOfAnUnsavedZoneListReopensWithResultsNotCurrent) {
    LayOutExampleHouse();
    click("mnuAvgBlock");
    frmAvgBlock* loads = main().NewFrmAvgBlock();
    ASSERT_NE(loads, nullptr);
    clickOn(*loads, "LONewCommand");
    for (const auto& [box, value] : {std::pair{"LOGainsText(0)", "36"}, {"LOGainsText(4)", "30"},
                                     {"LOCapacityText(0)", "36"}, {"LOCapacityText(1)", "30"},
                                     {"LOPowerText(0)", "3"}, {"LOPowerText(1)", "2.5"}}) {
        type(*loads, QString::fromLatin1(box), QString::fromLatin1(value));
    }
    frmBHDesign& w = newWindow();
    click("mnuLink");
    clickOn(w, "CACalculateCommand(0)");
    ASSERT_FALSE(w.ResultsMarkedStale());
    const auto calculated = shownResults(w);
    dialogs.answers = {Answer::No};  // the zone list stays unsaved
    saveAs(here("Unsaved zones.zav"));
    dialogs.answers = {Answer::No, Answer::No, Answer::No};
    closeWindow(w);
    dialogs.messages.clear();

    frmBHDesign& opened = openWindow(here("Unsaved zones.zav"));
    EXPECT_EQ(messageTexts(), std::vector<QString>{modResource::ResourceQText(2876)});
    EXPECT_EQ(text(opened, "CATotalLengthLabel(0)"), calculated.at("CATotalLengthLabel(0)"));
    EXPECT_TRUE(opened.ResultsMarkedStale());
}

TEST_F(DesignFilesTest, AFileThatEndsEarlyIsToldAndTheWindowKeepsWhatWasRead) {
    const std::string content = "Vantry Data File Version 6.5\nBorehole Design\nLibrary\n";
    writeFile(here("Short.zav"), content);
    frmBHDesign& w = openWindow(here("Short.zav"));
    EXPECT_EQ(messageTexts(), (std::vector<QString>{"Input past end of file: the file \"Short.zav\" "
                                                    "ends at line 3, before its last item. - 62"}));
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
    EXPECT_EQ(w.Caption(), "Borehole Design Project - Short");
    EXPECT_EQ(w.projectInformation().projectName, "Library");
    EXPECT_DOUBLE_EQ(w.design().inletTemp[0], 85);
    std::ifstream file(here("Short.zav"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), content);
}

TEST_F(DesignFilesTest, AnOpenedDesignReadsItsGridFileAgainAndEntersItsMode) {
    const auto grid = platform::ProgramFolder() / "Grid Files";
    writeFile(grid / "field.txt", "Metric\n0,0\n6,0\n");
    borehole::BoreholeDesignFile file;
    file.information = NewProjectInformation();
    file.design = borehole::NewBoreholeDesign(false);
    file.design.useExternalFile = true;
    file.design.gridFileName = "field.txt";
    file.design.useGFunction = true;  // as the window saves a grid design
    file.design.boreholeNumber = 2;
    file.design.fixedLengthMode = true;
    file.design.fixedLength = 280;
    borehole::WriteBoreholeDesignFile(here("Grid.zav"), file);

    frmBHDesign& w = openWindow(here("Grid.zav"));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(control<QCheckBox>(w, "PAUseExternalFileCheck(1)").isChecked());
    EXPECT_EQ(w.design().boreholeNumber, 2);
    EXPECT_TRUE(w.useGFunction());
    EXPECT_FALSE(enabled(w, "PAPatternRowsText(0)"));
    EXPECT_TRUE(control<QCheckBox>(w, "PAFixedLengthModeCheck").isChecked());
    EXPECT_EQ(text(w, "PASeparationText(2)"), "280");
    closeWindow(w);

    // With the grid file gone the design falls back to its rows, with one message.
    std::filesystem::remove(grid / "field.txt");
    frmBHDesign& again = openWindow(here("Grid.zav"));
    // The unchanged design closed without asking.
    EXPECT_EQ(messageTexts(), (std::vector<QString>{"Grid file verification error."}));
    EXPECT_FALSE(again.design().useExternalFile);
    EXPECT_FALSE(control<QCheckBox>(again, "PAUseExternalFileCheck(0)").isChecked());
    EXPECT_EQ(again.design().boreholeNumber, 24);
    EXPECT_TRUE(enabled(again, "PAPatternRowsText(0)"));
}

TEST_F(DesignFilesTest, ADesignThatCouldNotBeWrittenKeepsItsClosingWindowOpen) {
    frmBHDesign& w = newWindow();
    saveAs(here("Keep.zav"));
    w.setDirectoryName(here("no such folder"));
    dialogs.messages.clear();
    EXPECT_FALSE(closeAnswering(w, {Answer::Yes}));
    ASSERT_GE(dialogs.messages.size(), 2u);
    EXPECT_TRUE(dialogs.messages[1].text.endsWith(" - 75"))
        << dialogs.messages[1].text.toStdString();
    EXPECT_EQ(openWindows("frmBHDesign"), 1);
    EXPECT_TRUE(main().mnuFileSave()->isEnabled());
}

TEST_F(DesignFilesTest, ClosingTheWindowTakesItOutOfTheRegistry) {
    frmBHDesign& w = newWindow();
    ASSERT_TRUE(registry().bHExists(1));
    EXPECT_FALSE(closeAnswering(w, {Answer::Cancel}));
    EXPECT_TRUE(registry().bHExists(1));
    EXPECT_TRUE(closeAnswering(w, {Answer::No}));
    EXPECT_FALSE(registry().bHExists(1));
    EXPECT_EQ(registry().windowCounter(), 0);
    EXPECT_FALSE(main().mnuFilePrint()->isEnabled());
    EXPECT_FALSE(main().mnuFileSave()->isEnabled());
    EXPECT_EQ(dialogs.messages.back().text, "Save Borehole Design Project #1 before closing?");
    EXPECT_EQ(dialogs.messages.back().title, "Save Dialog");
}

TEST_F(DesignFilesTest, ALinkedDesignReopensShowingTheResultsItWasSavedWith) {
    const std::filesystem::path site = linkedDesign();
    frmBHDesign& w = openWindow(site);
    clickOn(w, "CACalculateCommand(0)");
    const auto calculated = shownResults(w);
    click("mnuFileSave");
    dialogs.answers = {Answer::No, Answer::No};
    closeWindow(w);

    frmBHDesign& opened = openWindow(site);
    settle();
    EXPECT_EQ(shownResults(opened), calculated);
    // One link light: the linked one.
    EXPECT_TRUE(shown(opened, "imgLinkLight(8)"));
    EXPECT_FALSE(shown(opened, "imgLinkLight(6)"));
    // Nothing changed since the open: Save asks nothing about the zone file.
    dialogs.messages.clear();
    click("mnuFileSave");
    EXPECT_EQ(messageTexts(), std::vector<QString>{});
}

// The close step asks about the design only when it differs from its file; Save on a design
// just opened asks nothing about its loads.
TEST_F(DesignFilesTest, SavePromptsComeOnlyAfterAChange) {
    struct Case {
        const char* name;
        std::function<frmBHDesign&()> prepare;
        bool asks;
    };
    const Case cases[] = {
        {"new", [&]() -> frmBHDesign& { return newWindow(); }, true},
        {"after Save As",
         [&]() -> frmBHDesign& {
             frmBHDesign& w = newWindow();
             saveAs(here("Saved.zav"));
             return w;
         },
         false},
        {"after reopening", [&]() -> frmBHDesign& { return openWindow(here("Saved.zav")); }, false},
        {"after reopening linked, and Save",
         [&]() -> frmBHDesign& {
             frmBHDesign& w = openWindow(linkedDesign());
             click("mnuFileSave");
             return w;
         },
         false},
        {"after an edit",
         [&]() -> frmBHDesign& {
             frmBHDesign& w = openWindow(here("Saved.zav"));
             type(w, "INProjectNameText", "Changed");
             return w;
         },
         true},
    };
    for (const Case& c : cases) {
        dialogs.messages.clear();
        dialogs.answers = {Answer::Cancel};
        frmBHDesign& w = c.prepare();
        settle();
        const bool closed = w.Unload();
        settle();
        EXPECT_EQ(closed, !c.asks) << c.name;
        const std::string first =
            dialogs.messages.empty() ? std::string() : dialogs.messages[0].text.toStdString();
        EXPECT_EQ(dialogs.messages.empty(), !c.asks) << c.name << ": " << first;
        if (!closed) {
            dialogs.answers = {Answer::No, Answer::No};
            closeWindow(w);
        }
        for (QMdiSubWindow* child : main().mdiArea()->subWindowList()) {
            dialogs.answers = {Answer::No, Answer::No};
            if (auto* form = qobject_cast<ChildWindow*>(child->widget())) form->Unload();
        }
        settle();
    }
}

}  // namespace
}  // namespace borehole_tests
