// File Open, Save and Save As of design windows, and the save prompt of their close step.
#include <QFile>
#include <QPushButton>
#include <filesystem>
#include <memory>

#include "shell/LoadsWindow.h"
#include "app/tests/MainWindowFixture.h"
#include "design/borehole/frmBHDesign.h"
#include "loads/LoadsWindowBase.h"
#include "platform/ProgramFolder.h"
#include "runtime/TextFile.h"
#include "zones/MiniPump.h"

namespace {

using platform::Answer;

// Reads through the program's own TextFileReader and returns the lines in file order. An empty
// file gives an empty vector, so a caller that indexes the result relies on the file having that
// many lines.
std::vector<std::string> Lines(const std::filesystem::path& path) {
    runtime::TextFileReader reader(path);
    std::vector<std::string> lines;
    while (!reader.AtEnd()) lines.push_back(reader.LineInput());
    return lines;
}

// Turns Qt's path text into a filesystem path, so that what the window and the registry hold is
// compared as paths and not as strings.
std::filesystem::path PathOf(const QString& text) { return text.toStdString(); }

// Opens one file of each kind in turn without closing the earlier ones. The newly opened window
// must become the active one, because the checks in the loop reach it through the main window.
TEST_F(MainWindowTest, OpenCreatesAWindowOfTheKindTheFileNames) {
    struct Case {
        const char* file;
        const char* kindLine;
        const char* formName;
        const char* caption;
        int fileKind;
    };
    // The caption shows the file name up to its first dot: "Well.Field.zav" gives "Well", and
    // "Trench", having no dot, is shown whole. FileName() keeps the full name in each case.
    const Case cases[] = {
        {"Well.Field.zav", "Borehole Design", "frmBHDesign", "Borehole Design Project - Well", 0},
        {"Pond2.zav", "Surface Water Design", "frmSWDesign", "Surface Water Design Project - Pond2",
         1},
        {"Trench", "Horizontal Design", "frmHZDesign", "Horizontal Design Project - Trench", 2},
    };
    for (const Case& c : cases) {
        const QString path = designFile(QString::fromUtf8(c.file), c.kindLine);
        openFile(path);
        ASSERT_EQ(activeName(), c.formName);
        EXPECT_EQ(activeCaption(), c.caption);
        DocumentWindow* window = main().ActiveDocument();
        EXPECT_TRUE(window->currentFileCheck());
        EXPECT_EQ(window->FileName(), c.file);
        EXPECT_EQ(window->directoryName(), PathOf(folder.path()));
        // The registry files a window under its kind and its number within that kind. Each case
        // opens the first window of its kind, so the number stays 1 while the kind goes from 0 to
        // 2.
        EXPECT_EQ(registry().openWindowFiles(c.fileKind, 1), PathOf(path));
        // The open-call flag must be down again once the command has finished.
        EXPECT_FALSE(registry().openCall());
    }
    EXPECT_EQ(registry().TempDirectory(), PathOf(folder.path()));
    const auto& request = dialogs.fileDialogs.front();
    EXPECT_EQ(request.filter,
              "All Files (*.*)|*.*|Text Files(*.txt)|*.txt|Korvane Files (*.zav)|*.zav");
    // The index counts from one, so 3 selects the last pair of the filter, the .zav files.
    EXPECT_EQ(request.filterIndex, 3);
    EXPECT_FALSE(request.save);
}

// The two spellings differ as text but lead to one file, so comparing the path strings alone would
// let the second opening through.
TEST_F(MainWindowTest, AFileIsNeverOpenInTwoWindows) {
    const QString path = designFile(QStringLiteral("Site.zav"), "Borehole Design");
    openFile(path);
    // The same file by another spelling of its path.
    openFile(folder.path() + QStringLiteral("/./Site.zav"));
    // The refused opening must leave the first window in place and add none beside it.
    EXPECT_EQ(openWindows(QStringLiteral("frmBHDesign")), 1);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "File already open.  Please close the existing window first.");
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
}

// A chosen file that is no design the command can open is named in a warning and opens no
// window: a finance project saved by the finance window, a file of one line, one whose kind
// line differs in case, one that is not there. A cancelled dialog says nothing.
TEST_F(MainWindowTest, OpenSaysWhenAFileIsNoDesign) {
    // The finance window is a form but not a design document. It stays active through the whole
    // loop, so an unchanged ActiveForm() together with a null ActiveDocument() shows that no
    // window was opened.
    click("mnuFinance");
    QWidget* finance = main().ActiveForm();
    ASSERT_NE(finance, nullptr);
    const QString project = folder.filePath(QStringLiteral("Costs.fin"));
    // The answer has to be queued before the click, because the click runs the file dialog to its
    // end before it returns.
    dialogs.fileAnswers.push_back(project);
    finance->findChild<QPushButton*>(QStringLiteral("FISaveCommand"))->click();
    ASSERT_TRUE(QFile::exists(project));

    const QString shortFile = folder.filePath(QStringLiteral("short.zav"));
    QFile file(shortFile);
    file.open(QIODevice::WriteOnly);
    file.write("Vantry Data File Version 6.5\n");
    // Closing flushes the single header line to disk before File Open reads it. The file then has
    // no second line to name a kind.
    file.close();
    const QString paths[] = {project, shortFile,
                             designFile(QStringLiteral("odd.zav"), "borehole design"),
                             folder.filePath(QStringLiteral("missing.zav"))};
    const char* const names[] = {"Costs.fin", "short.zav", "odd.zav", "missing.zav"};
    // paths and names run in parallel: entry k of names is the bare file name that the warning
    // must quote for entry k of paths.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(names[k]);
        // Emptied on each pass so that the count of one below belongs to this file alone.
        dialogs.messages.clear();
        openFile(paths[k]);
        EXPECT_EQ(main().ActiveForm(), finance);
        EXPECT_EQ(main().ActiveDocument(), nullptr);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text,
                  QStringLiteral("The file \"%1\" is not a borehole, horizontal or surface water "
                                 "design: File Open cannot open it.")
                      .arg(QLatin1String(names[k])));
        EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
        EXPECT_FALSE(registry().openCall());
    }
    dialogs.messages.clear();
    dialogs.fileAnswers.push_back(std::nullopt);  // cancelled
    click("mnuFileOpen");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MainWindowTest, OpenStartsInTheFolderOfABoreholeOrSurfaceWaterWindowOnly) {
    // Starting without the folder makes the last check meaningful: it can exist at the end only if
    // it was created during the test. remove_all does not fail when there is nothing to remove.
    std::filesystem::remove_all(platform::ProgramFolder() / "work files");  // made again
    openFile(designFile(QStringLiteral("Site.zav"), "Borehole Design"));
    // With no answer queued, the dialog counts as cancelled. The test needs just the request that
    // the dialog recorded.
    click("mnuFileOpen");  // cancelled
    EXPECT_EQ(dialogs.fileDialogs.back().initialDirectory, folder.path());
    EXPECT_EQ(dialogs.fileDialogs.back().fileName, "Site.zav");

    // The new horizontal window becomes active while the borehole window is still open. The folder
    // and the suggested name follow the active window, so they fall back to the work folder and an
    // empty name.
    click("NewHorizontal");
    click("mnuFileOpen");
    const QString workFiles =
        QString::fromStdString((platform::ProgramFolder() / "work files").string());
    EXPECT_EQ(dialogs.fileDialogs.back().initialDirectory, workFiles);
    EXPECT_EQ(dialogs.fileDialogs.back().fileName, "");
    EXPECT_TRUE(std::filesystem::is_directory(platform::ProgramFolder() / "work files"));
}

TEST_F(MainWindowTest, SaveOfAWindowWithAFileWritesItWithoutAsking) {
    const QString path = designFile(QStringLiteral("Site.zav"), "Borehole Design");
    openFile(path);
    // With the opened file gone, whatever is found at this path afterwards was written by Save and
    // is not left over from the opening.
    QFile::remove(path);
    click("mnuFileSave");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.fileDialogs.size(), 1u);  // only the Open dialog
    // The design and the defaults file are written again, each beginning with its header.
    const auto design = Lines(PathOf(path));
    ASSERT_GE(design.size(), 2u);
    EXPECT_EQ(design[0], "Vantry Data File Version 6.5");
    EXPECT_EQ(design[1], "Borehole Design");
    // Saving a design also writes the defaults file of its kind in the program folder, with its
    // own header line above the same kind line.
    const auto defaults = Lines(platform::ProgramFolder() / "vtybh.ini");
    ASSERT_GE(defaults.size(), 2u);
    EXPECT_EQ(defaults[0], "Vantry Initialization File Version 6.5");
    EXPECT_EQ(defaults[1], "Borehole Design");
    EXPECT_FALSE(registry().saveCancelled());
}

// A file the reader refuses leaves no window behind, alone or beside another window: nothing
// stands in the file's place that Save could write over it.
TEST_F(MainWindowTest, AFileThatCouldNotBeReadLeavesNoWindow) {
    // A date the reader cannot take ends the read after the project's name and designer.
    const char* const broken =
        "Vantry Data File Version 6.5\n%1\nProject\nDesigner\n#not a date#\n#1/1/2020#\n";
    const QString path = folder.filePath(QStringLiteral("Broken.zav"));
    // The first pass starts with no window at all. The second adds one unsaved borehole window,
    // which then stays open for all three kinds of file.
    for (const bool besideAnother : {false, true}) {
        if (besideAnother) click("NewBorehole");
        for (const char* kindLine :
             {"Borehole Design", "Surface Water Design", "Horizontal Design"}) {
            SCOPED_TRACE(std::string(kindLine) + (besideAnother ? " beside another" : ""));
            const QByteArray held = QString::fromLatin1(broken).arg(kindLine).toUtf8();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(held);
            file.close();
            // Messages pile up over the passes, so the check compares with the count taken just
            // before the opening.
            const size_t messages = dialogs.messages.size();
            openFile(path);
            settle();
            EXPECT_EQ(dialogs.messages.size(), messages + 1);  // why it was refused
            EXPECT_EQ(openWindows(QStringLiteral("frmBHDesign")), besideAnother ? 1 : 0);
            EXPECT_EQ(openWindows(QStringLiteral("frmSWDesign")), 0);
            EXPECT_EQ(openWindows(QStringLiteral("frmHZDesign")), 0);
            EXPECT_EQ(activeCaption(), besideAnother ? "Borehole Design Project #1" : "");
            // Number 1 is empty on the second pass too, because the window standing there has no
            // file yet. Number 2 is the one a refused borehole file would have taken.
            for (int kind = 0; kind <= 2; ++kind) {
                EXPECT_TRUE(registry().openWindowFiles(kind, 1).empty());
                EXPECT_TRUE(registry().openWindowFiles(kind, 2).empty());
            }
            // Save is available only while a design window is open, here the unsaved borehole
            // window of the second pass.
            EXPECT_EQ(item("mnuFileSave").isEnabled(), besideAnother);
            // Reads the file back to show that the refused opening left its bytes as they were. It
            // is closed again below so that the next pass can reopen it for writing.
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), held);
            file.close();
        }
    }
    // The refused files took no number: the next window is the second.
    click("NewBorehole");
    EXPECT_EQ(activeCaption(), "Borehole Design Project #2");
}

// Covers both ways into the Save As dialog: Save on a window without a file, then Save As on a
// window that already has one.
TEST_F(MainWindowTest, SaveAsBindsTheWindowToTheChosenFile) {
    click("NewHorizontal");
    const QString path = folder.filePath(QStringLiteral("My.Plant.zav"));
    dialogs.fileAnswers.push_back(path);
    click("mnuFileSave");  // no file yet: Save As
    // This refers to an entry in the list of recorded dialogs, so it is read before the second
    // Save As below adds another.
    const auto& request = dialogs.fileDialogs.back();
    EXPECT_TRUE(request.save);
    // A window without a file offers its caption as the name to save under.
    EXPECT_EQ(request.fileName, "Horizontal Design Project #1");
    EXPECT_EQ(request.filterIndex, 3);

    DocumentWindow* window = main().ActiveDocument();
    // The caption is cut at the first dot, so "My.Plant.zav" shows as "My" while FileName() below
    // keeps the whole name.
    EXPECT_EQ(window->Caption(), "Horizontal Design Project - My");
    EXPECT_EQ(window->FileName(), "My.Plant.zav");
    EXPECT_EQ(window->directoryName(), PathOf(folder.path()));
    EXPECT_TRUE(window->currentFileCheck());
    EXPECT_EQ(registry().openWindowFiles(2, 1), PathOf(path));
    EXPECT_EQ(Lines(PathOf(path))[1], "Horizontal Design");
    EXPECT_EQ(Lines(platform::ProgramFolder() / "vtyhz.ini")[1], "Horizontal Design");

    // Saving over its own file is allowed.
    dialogs.fileAnswers.push_back(path);
    click("mnuFileSaveAs");
    // The check for a file open elsewhere must leave out the window being saved, or this second
    // save would bring up the warning.
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(registry().saveCancelled());
}

// Runs for each kind of design. The window must take on the new name, folder and registry entry
// only after the write has succeeded, or a later Save would go to a file that was never made.
TEST_F(MainWindowTest, AFailedSaveAsKeepsTheWindowsOldFile) {
    // A folder under a regular file cannot be made or written, even by root.
    const std::filesystem::path blocker = PathOf(folder.filePath(QStringLiteral("blocker")));
    // The blocker only has to exist as a regular file, so nothing is written to it before the
    // commit.
    runtime::TextFileWriter(blocker).Commit();
    const QString unwritable = QString::fromStdString((blocker / "New.zav").string());
    const char* kinds[] = {"Borehole Design", "Surface Water Design", "Horizontal Design"};
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kinds[kind]);
        const QString path = designFile(QStringLiteral("Old%1.zav").arg(kind), kinds[kind]);
        openFile(path);
        DocumentWindow* window = main().ActiveDocument();
        ASSERT_NE(window, nullptr);
        const QString caption = window->Caption();
        // Drops whatever the opening said, so that the single message counted below is the one
        // about the failed save.
        dialogs.messages.clear();
        dialogs.fileAnswers.push_back(unwritable);
        click("mnuFileSaveAs");
        ASSERT_EQ(dialogs.messages.size(), 1u);  // why it was not saved
        EXPECT_TRUE(registry().saveCancelled());
        EXPECT_EQ(window->Caption(), caption);
        EXPECT_EQ(window->FileName(), QStringLiteral("Old%1.zav").arg(kind));
        EXPECT_EQ(window->directoryName(), PathOf(folder.path()));
        // The registry must still hold the old path, since that entry is what marks the file as
        // open.
        EXPECT_EQ(registry().openWindowFiles(kind, window->counter()), PathOf(path));
    }
}

TEST_F(MainWindowTest, SaveAsOntoAFileShownElsewhereIsRefused) {
    const QString shown = designFile(QStringLiteral("Shown.zav"), "Surface Water Design");
    openFile(shown);
    dialogs.messages.clear();  // the short file's own warning on opening
    // The new borehole window becomes active, so the Save As below acts on it and not on the
    // surface water window.
    click("NewBorehole");
    dialogs.fileAnswers.push_back(shown);
    click("mnuFileSaveAs");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "File already open.  Please close the existing window first.");
    EXPECT_TRUE(registry().saveCancelled());
    EXPECT_FALSE(main().ActiveDocument()->currentFileCheck());
    // Had the refused save gone through, the second line would now read "Borehole Design".
    EXPECT_EQ(Lines(PathOf(shown))[1], "Surface Water Design");
}

// The Yes goes to the save prompt, and the Save As dialog that follows finds no answer queued and
// is cancelled. Unload() must then return false and leave the window registered and counted.
TEST_F(MainWindowTest, SaveAsCancelledKeepsAClosingWindowOpen) {
    click("NewBorehole");
    dialogs.answers = {Answer::Yes};  // save before closing? yes, then cancel the dialog
    EXPECT_FALSE(main().NewFrmBHDesign(1)->Unload());
    EXPECT_TRUE(registry().saveCancelled());
    EXPECT_TRUE(registry().bHExists(1));
    EXPECT_EQ(registry().windowCounter(), 1);
}

// The window already has a file, so Yes writes straight to it without a file dialog. After the
// close both its file entry and its number are released in the registry.
TEST_F(MainWindowTest, ClosePromptNamesTheFileAndYesSavesIt) {
    const QString path = designFile(QStringLiteral("Site.zav"), "Borehole Design");
    openFile(path);
    QFile::remove(path);
    dialogs.answers = {Answer::Yes};
    EXPECT_TRUE(main().NewFrmBHDesign(1)->Unload());
    EXPECT_EQ(dialogs.messages[0].text, "Save Site.zav before closing?");
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(registry().openWindowFiles(0, 1).empty());
    EXPECT_FALSE(registry().bHExists(1));
}

// The closing window and the active one differ here. Saving the active window instead would leave
// Site.zav missing and bring up a second file dialog, and the two last checks catch each of these.
TEST_F(MainWindowTest, YesToTheClosePromptSavesTheWindowThatCloses) {
    const QString path = designFile(QStringLiteral("Site.zav"), "Borehole Design");
    openFile(path);
    QFile::remove(path);
    click("NewSurfaceWater");  // active, and without a file of its own
    dialogs.answers = {Answer::Yes};
    EXPECT_TRUE(main().NewFrmBHDesign(1)->Unload());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(dialogs.fileDialogs.size(), 1u);  // the Open dialog alone
}

TEST_F(MainWindowTest, SaveAndSaveAsDoNothingForOtherWindows) {
    click("mnuDiffCalc");
    click("mnuFileSave");
    click("mnuFileSaveAs");
    EXPECT_TRUE(dialogs.fileDialogs.empty());
}

// A loads window whose own save may fail.
class UnsavedLoads : public LoadsWindowBase {
public:
    // The form name matches the link type the test gives the design, and saves fixes the outcome
    // of every later SaveZoneSet call.
    UnsavedLoads(Korvane& main, bool saves)
        : LoadsWindowBase(main, "frmZoneManage"), saves_(saves) {}
    void Form_Load() override {}
    modLoads::ZoneUnitRater::Rule unitRatingRule() const override {
        return modLoads::ZoneUnitRater::Rule::kZoneManager;
    }
    // Counts the call whatever its outcome. The set is marked as saved only on success, and the
    // returned value tells the caller whether the design may be written.
    bool SaveZoneSet(modLoads::ZoneSet& set, const QString&) override {
        ++saveClicks;
        if (saves_) set.unsaved = false;
        return saves_;
    }
    int saveClicks = 0;

protected:
    void Form_Unload(bool&) override {}

private:
    bool saves_;
};

// The design file may be written only once the question about the zones is settled: by No, or by
// Yes with a zone save that succeeds. Cancel and a failed zone save both stop the write and raise
// the cancelled flag.
TEST_F(MainWindowTest, SaveOfALinkedWindowAsksAboutTheZoneFileFirst) {
    const QString path = designFile(QStringLiteral("Linked.zav"), "Borehole Design");
    openFile(path);
    QFile::remove(path);
    DocumentWindow* design = main().ActiveDocument();
    // A zone the design holds, changed and never filed.
    auto& holder = dynamic_cast<DesignWindow&>(*design);
    // The list must be sized before zoneAt(0) is used. Zones are indexed from 0 here, while the
    // zone number set below is 1.
    holder.ReDimZoneList(1);
    holder.zoneAt(0).setGains(0, 0, 36);
    holder.zoneAt(0).setPump(std::make_shared<MiniPump>());
    holder.setZoneNumber(1);
    UnsavedLoads failing(main(), false);
    UnsavedLoads saving(main(), true);
    design->setLinkType(QStringLiteral("frmZoneManage"));

    struct Case {
        UnsavedLoads* loads;
        Answer answer;
        bool written;
        bool cancelled;
        size_t messages;  // the question, and "Project file not saved." when it failed
    };
    const Case cases[] = {
        {&failing, Answer::Cancel, false, true, 2},
        {&failing, Answer::Yes, false, true, 2},
        {&failing, Answer::No, true, false, 1},
        {&saving, Answer::Yes, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer == Answer::Yes ? "Yes" : c.answer == Answer::No ? "No" : "Cancel");
        // The successful save clears this mark, and the question depends on it, so each case sets
        // it afresh.
        holder.zoneSet()->unsaved = true;
        // The link is held on both sides: the design knows its loads window, and the loads window
        // knows the design and its ID. All of it is set again because the loads window changes
        // between cases.
        design->setLoadsHome(c.loads);
        c.loads->setLinkedDesign(design);
        c.loads->setDesignLinkID(design->myID());
        // The window shows the design's set, as a linked design's own window does: this stand-in
        // has no boxes to show another in.
        c.loads->loadsPanel().shown = holder.zoneSet();
        dialogs.messages.clear();
        dialogs.answers = {c.answer};
        // An earlier case may have written the file, so it is removed to let its existence report
        // on this case alone.
        QFile::remove(path);
        click("mnuFileSave");
        EXPECT_EQ(QFile::exists(path), c.written);
        EXPECT_EQ(registry().saveCancelled(), c.cancelled);
        ASSERT_EQ(dialogs.messages.size(), c.messages);
        EXPECT_EQ(dialogs.messages[0].text, "Would you like to save the modified zone file first?");
        if (c.messages == 2) {
            EXPECT_EQ(dialogs.messages[1].text, "Project file not saved.");
        }
    }
    // Only a Yes reaches SaveZoneSet. The failing window serves three cases but gets one Yes, and
    // the saving window gets its single case, so each counts 1.
    EXPECT_EQ(saving.saveClicks, 1);
    EXPECT_EQ(failing.saveClicks, 1);
}

}  // namespace
