// The average block loads window's zone file commands, save checks and close step.
#include "AvgBlockWindowFixture.h"
#include "loads/MonthlyLoads.h"
#include "loads/ZoneFile.h"

namespace {

using loads_tests::AvgBlockWindowTest;
using platform::Answer;

// Runs the average block loads window's open, save, import and close commands against real zone
// files, with the dialogs answered from queues. A test fills fileAnswers and answers before the
// click that needs them; a file dialog that finds no answer counts as cancelled. The messages and
// file dialogs that came up are recorded, so tests can check what was asked as well as what was
// done. The unsaved flag decides whether a question comes at all, so tests set it explicitly
// before the step they examine.
class AvgBlockFilesTest : public AvgBlockWindowTest {
protected:
    static std::filesystem::path Zones(const std::string& name) {
        return platform::ProgramFolder() / "zones" / name;
    }
    static QString Q(const std::filesystem::path& path) {
        return QString::fromStdString(path.string());
    }
    // The shipped example of three zones, the first a 24 kBtu/h office on an NW024.
    static std::filesystem::path ThreeZones() {
        // The tests save over this file, so they work on a copy and leave the shipped example as
        // it is. Overwriting is allowed because a copy from an earlier test may still lie there,
        // on which copy_file would otherwise fail.
        const auto target = Zones("Office.zon");
        std::filesystem::copy_file(
            std::filesystem::path(KORVANE_SOURCE_DIR) / "data" / "zones" / "Example Office.zon",
            target, std::filesystem::copy_options::overwrite_existing);
        return target;
    }
    bool closeWindow() {
        // The answer is taken before settle(), after which callers ask the registry whether the
        // window still exists. False means that the close was refused and the window stays.
        const bool closed = window().Unload();
        settle();
        return closed;
    }
};

TEST_F(AvgBlockFilesTest, OpeningAFileOfThreeZonesKeepsTheFirst) {
    const auto file = ThreeZones();
    // The expected values are read from the file itself, and before the window opens it, so the
    // test holds whatever loads the example contains.
    const Zone first = ModLoadsIO::ReadZoneFile(file, "").zones.front();
    frmAvgBlock& opened = open();
    dialogs.fileAnswers.push_back(Q(file));
    click("LOOpenCommand");

    EXPECT_EQ(opened.zoneNumber(), 1);
    EXPECT_EQ(opened.loadsPanel().zones().zoneCount, 1);
    auto& list = control<QListWidget>("LOZoneList");
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), " ");
    EXPECT_TRUE(list.item(0)->isSelected());
    EXPECT_EQ(zone().gains(1, 0), first.gains(1, 0));
    EXPECT_EQ(text("LOGainsText(1)").toDouble(), first.gains(1, 0));
    EXPECT_EQ(text("LOPumpNameText"), QString::fromStdString(first.pump()->name()));
    EXPECT_TRUE(shown("LOZoneFrame"));
    EXPECT_FALSE(enabled("LONewCommand"));
    EXPECT_TRUE(enabled("LOPrintCommand"));
    EXPECT_TRUE(enabled("LOImportCommand"));
    // Leaving two zones behind does not count as an edit: the set is as opened, and closing it now
    // would ask nothing.
    EXPECT_FALSE(unsaved());
    EXPECT_EQ(text("LOWorkingZoneText"), "Office.zon");
    EXPECT_TRUE(opened.workingFileCheck());
    // The year totals of the zone's months were worked out.
    EXPECT_EQ(opened.yearTotal(0), modLoads::TotalsAndPeakMax(first).yearTotal[0]);

    // The user was told that two zones stay behind.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains("first of the 3 zones"));

    // Saving writes the one zone; into a new file without asking.
    opened.setZonesEdit({true, 0});
    dialogs.fileAnswers.push_back(Q(Zones("One.zon")));
    click("LOSaveCommand");
    EXPECT_EQ(ModLoadsIO::ReadZoneFile(Zones("One.zon"), "").zones.size(), 1u);
    // Still the one message from opening, so writing the new file raised no question.
    EXPECT_EQ(dialogs.messages.size(), 1u);

    // Over the file of three zones only when the user agrees.
    struct Case {
        Answer answer;
        std::size_t zonesAfter;
        bool stillUnsaved;
    };
    // The order matters: No leaves the three zones in the file, so the Yes case still has a larger
    // file to overwrite. The other way round, the file would hold one zone by the time No was
    // tried.
    for (const Case& c : {Case{Answer::No, 3, true}, Case{Answer::Yes, 1, false}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        opened.setZonesEdit({true, 0});
        // Emptied for each case so that the count below covers this save alone.
        dialogs.messages.clear();
        dialogs.fileAnswers.push_back(Q(file));
        dialogs.answers.push_back(c.answer);
        click("LOSaveCommand");
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].buttons, platform::Buttons::YesNo);
        EXPECT_EQ(ModLoadsIO::ReadZoneFile(file, "").zones.size(), c.zonesAfter);
        EXPECT_EQ(unsaved(), c.stillUnsaved);
    }
}

TEST_F(AvgBlockFilesTest, ACancelledOpenDialogKeepsTheZone) {
    openWithZone();
    // The typed 14 marks this zone: a count of one would also fit a fresh zone put in its place,
    // but the value would not survive that.
    typeAndLeave("LOGainsText(2)", "14");
    window().setZonesEdit({false, 0});
    click("LOOpenCommand");  // the dialog is cancelled
    EXPECT_EQ(window().zoneNumber(), 1);
    EXPECT_EQ(zone().gains(2, 0), 14);
    EXPECT_EQ(control<QListWidget>("LOZoneList").count(), 1);
}

TEST_F(AvgBlockFilesTest, OnlyAnImportThatHappenedClearsThePump) {
    openWithZone();
    // Gives the pump a name and a capacity to lose; the import that happens must empty both, and
    // the cancelled one must keep both.
    editableZone().pump()->setName("NW024");
    editableZone().pump()->setCapacity(0, 24);
    window().setZonesEdit({false, 0});
    click("LOImportCommand");  // the dialog is cancelled
    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(pump().name(), "NW024");
    EXPECT_EQ(pump().capacity(0), 24);
    EXPECT_FALSE(unsaved());

    dialogs.fileAnswers.push_back(Q(loads_tests::TestData("office.gth")));
    click("LOImportCommand");
    // With a file chosen, the same click clears the pump in the zone and in its box and marks the
    // zone unsaved, all of which the cancelled dialog left alone.
    EXPECT_EQ(pump().name(), "");
    EXPECT_EQ(pump().capacity(0), 0);
    EXPECT_EQ(text("LOCapacityText(0)"), "0.0");
    EXPECT_TRUE(unsaved());
}

TEST_F(AvgBlockFilesTest, ClosingWithANewZoneAsksToSaveUntitled) {
    openWithZone();
    // The answers are assigned, not appended, so each step starts with exactly one answer and
    // nothing left over from the step before.
    dialogs.answers = {Answer::Cancel};
    EXPECT_FALSE(closeWindow());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const platform::MessageRequest& question = dialogs.messages[0];
    EXPECT_EQ(question.text, "Save Untitled.zon before closing?");
    EXPECT_EQ(question.title, "Save Dialog");
    EXPECT_EQ(question.buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(question.icon, platform::Icon::Question);
    EXPECT_TRUE(registry().frmAvgBlockWindowExists());

    // Yes, then a cancelled save dialog: nothing saved, so the window stays.
    dialogs.answers = {Answer::Yes};
    EXPECT_FALSE(closeWindow());
    // One file dialog came up, which shows that Yes led on to saving and that the window stayed
    // because of the cancelled dialog, not because of the question.
    EXPECT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_TRUE(registry().frmAvgBlockWindowExists());

    dialogs.answers = {Answer::No};
    // Read while the window is still open, as the close is what lowers it by one.
    const int16_t counted = registry().windowCounter();
    EXPECT_TRUE(closeWindow());
    EXPECT_FALSE(registry().frmAvgBlockWindowExists());
    EXPECT_EQ(registry().windowCounter(), counted - 1);
}

TEST_F(AvgBlockFilesTest, YesSavesBeforeClosing) {
    openWithZone();
    dialogs.answers = {Answer::Yes};
    dialogs.fileAnswers.push_back(Q(Zones("Kept.zon")));
    // Unlike a Yes whose file dialog is cancelled, this one has a file name waiting, so the save
    // succeeds and the close goes on.
    EXPECT_TRUE(closeWindow());
    EXPECT_TRUE(std::filesystem::exists(Zones("Kept.zon")));
}

TEST_F(AvgBlockFilesTest, ClosingAsksNothingWithoutUnsavedZones) {
    // Three states in which a close must not ask: no zone, a zone with nothing unsaved, and an
    // unsaved zone while the registry says that a save was cancelled. The last shows that this
    // flag alone silences the question.
    const std::function<void()> arrangements[] = {
        [] {},  // no zone
        [this] {
            click("LONewCommand");
            window().setZonesEdit({false, 0});
        },
        [this] {
            click("LONewCommand");
            registry().setSaveCancelled(true);
        },
    };
    for (const auto& arrange : arrangements) {
        open();
        arrange();
        EXPECT_TRUE(closeWindow());
        // The flag belongs to the registry, which outlives the window, so it is reset before the
        // next window opens.
        registry().setSaveCancelled(false);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(AvgBlockFilesTest, CheckZoneFileTellsWhetherTheZonesWereSaved) {
    frmAvgBlock& opened = openWithZone();
    // One row gives the unsaved flag, the user's answer, the expected result and whether a warning
    // follows. Yes returns 6 even though its save was cancelled, so the result alone does not say
    // that the zones were saved; saveCancelled does.
    struct Case {
        bool unsaved;
        Answer answer;
        int16_t result;
        bool warned;
    };
    const Case cases[] = {
        {false, Answer::Yes, 7, false},
        {true, Answer::No, 7, false},
        {true, Answer::Cancel, 2, true},
        {true, Answer::Yes, 6, true},  // its save dialog is cancelled
    };
    for (const Case& c : cases) {
        opened.setZonesEdit({c.unsaved, 0});
        // The Cancel and Yes rows leave this flag set, and left standing it would carry over into
        // the next row.
        registry().setSaveCancelled(false);
        dialogs.messages.clear();
        dialogs.answers = {c.answer};
        EXPECT_EQ(opened.checkZoneFile(), c.result);
        EXPECT_EQ(registry().saveCancelled(), c.warned);
        // Nothing unsaved gives no message, No gives the question alone, and Cancel or a failed
        // save gives the question and then the warning. It is an ASSERT because the lines below
        // index into the list.
        ASSERT_EQ(dialogs.messages.size(), c.unsaved ? (c.warned ? 2u : 1u) : 0u);
        if (c.unsaved) {
            EXPECT_EQ(dialogs.messages[0].text,
                      "Would you like to save the modified zone file first?");
        }
        if (c.warned) {
            EXPECT_EQ(dialogs.messages[1].text, "Project file not saved.");
            EXPECT_EQ(dialogs.messages[1].icon, platform::Icon::Warning);
        }
    }
}

}  // namespace
