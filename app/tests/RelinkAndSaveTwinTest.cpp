// A link keeps what the user typed for a design: linked to a loads window that shows no zones,
// the design keeps its own and the window shows them; linked to one that shows zones, it is
// asked about its changes in the words of a link, and a Cancel there, or the link dialog's close
// box, leaves every window as it was. A save writes the set it is for and saves another
// design's set with it only where that set names the same file and holds the same. Driven as
// the user drives the windows: boxes typed key by key and left with Tab, menus and buttons
// clicked, every message box and file dialog answered, the zone files read back by their lines.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>

#include <filesystem>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/ZonesHeldByTheirDesignFixture.h"
#include "loads/ZoneFile.h"
#include "loads/ZoneSet.h"
#include "loads/link/modFun.h"
#include "runtime/Val.h"
#include "shell/modResource.h"

namespace relink_and_save_tests {
namespace {

namespace fs = std::filesystem;
using app_tests::kCoolingGainLine;
using app_tests::kFlowLine;
using app_tests::kHeatingInletLine;
using app_tests::kSavedSinceText;
using platform::Answer;

constexpr std::size_t kHeatingGainLine = 6;
constexpr int kSaveFirstText = 1206;      // "Would you like to save the modified zone file first?"
constexpr int kProjectNotSavedText = 1207;  // "Project file not saved."

const QString kGain = QStringLiteral("LOGainsText(0)");
const QString kHeatingGain = QStringLiteral("LOGainsText(4)");
const QString kHeatingInlet = QStringLiteral("LOInletTempText(1)");

class RelinkAndSaveTwinTest : public app_tests::ZonesHeldByTheirDesignTest {
protected:
    // The zone questions answered `zones`, every other message No; file dialogs from the queue.
    void answerZonesKeepingFileQueue(Answer zones) {
        answerZoneQuestions(zones);
        dialogs.fileAnswerBy = nullptr;
    }

    // Line `number` of the zone file the design's set would write now.
    static std::string wouldWrite(const DesignWindow& design, std::size_t number) {
        const modLoads::ZoneSet& set = *design.zoneSet();
        std::istringstream in(ModLoadsIO::ZoneFileText(set.zones.ZoneList, set.conditions));
        std::string line;
        for (std::size_t at = 0; at <= number && std::getline(in, line); ++at) {
        }
        return line;
    }

    // Whether a message so far held `part`.
    bool said(const QString& part) const {
        for (const auto& message : dialogs.messages) {
            if (message.text.contains(part)) return true;
        }
        return false;
    }

    static std::string linkQuestion() {
        return modResource::ResourceQText(kSaveFirstText).toStdString();
    }
    static std::string closing(const char* file) {
        return std::string("Save ") + file + " before closing?";
    }
    // A question followed by the note that another window saved its file since.
    static std::string savedSince(const std::string& question) {
        return question + "\n\n" + modResource::ResourceQText(kSavedSinceText).toStdString();
    }

    // Every question answered `answer`; a design's save dialog chooses `designFile`, a zone
    // file's proposes the file the zones were filed in. While a zone question is asked,
    // `atQuestion` looks at the windows.
    void answerEverything(Answer answer, const fs::path& designFile = {},
                          std::function<void()> atQuestion = {}) {
        dialogs.messages.clear();
        dialogs.answerBy = [answer, atQuestion](const platform::MessageRequest& request) {
            const bool aboutZones = request.text.contains(QStringLiteral(".zon")) ||
                                    request.text.contains(QStringLiteral("zone file"));
            if (aboutZones && atQuestion) atQuestion();
            return answer;
        };
        dialogs.fileAnswerBy = [designFile](const platform::FileDialogRequest& request) {
            if (!request.filter.contains(QStringLiteral("zon"))) {
                return platform::FileDialogResult(QString::fromStdString(designFile.string()));
            }
            return platform::FileDialogResult(request.initialDirectory + QStringLiteral("/") +
                                              request.fileName);
        };
    }

    // The loads window names `design`, whose set it shows.
    static QString namedFor(const QWidget& loads, const DesignWindow& design) {
        return modFun::LoadsCaption(loads.objectName(), design.Caption());
    }

    // The cooling gain the loads window shows, in the units it shows.
    static double gainShown(const QWidget& loads) {
        return runtime::Val(text(loads, kGain).toStdString());
    }
};

// The two loads windows, in English and metric units: metric chosen before any window opens,
// every window takes it, and the values are typed in the units shown.
struct LoadsAndUnits {
    const char* loads;
    bool metric;
};

void PrintTo(const LoadsAndUnits& c, std::ostream* out) {
    *out << c.loads << (c.metric ? " metric" : " English");
}


// ---------------------------------------------------------------------------------------------
// Unlink and Link again with no other design: the loads window, emptied by the Unlink, shows
// the design's own zones with the value typed, and nothing is asked.

class RelinkToAnEmptiedWindowTest : public RelinkAndSaveTwinTest,
                                    public ::testing::WithParamInterface<const char*> {};

TEST_P(RelinkToAnEmptiedWindowTest, KeepsTheDesignsZonesAndAsksNothing) {
    const fs::path z1 = layOut("z1.zon");
    QWidget& loads = loadsWithOpened(GetParam(), z1);
    DesignWindow& a = newLinkedDesign(DesignKind::Borehole);
    typeAndTab(loads, kGain, "39.6");

    activate(a);
    click("mnuUnlink");
    EXPECT_NE(text(loads, kGain), "39.6");
    answerZoneQuestions(Answer::No);
    activate(a);
    click("mnuLink");
    EXPECT_TRUE(zoneQuestions().empty());
    EXPECT_EQ(a.linkType(), GetParam());
    EXPECT_EQ(a.zoneNumber(), 1);
    EXPECT_EQ(text(loads, kGain), "39.6");
    EXPECT_TRUE(saveLit(loads));

    // Calculate finds the zones.
    calculate(a);
    EXPECT_FALSE(said(QStringLiteral("Not linked")));
    // The next key in the loads window is A's, and the Save writes A's zones.
    typeAndTab(loads, kHeatingGain, "31");
    activate(a);
    EXPECT_EQ(wouldWrite(a, kHeatingGainLine), "31");
    answerFromQueues();
    saveZones(loads, z1);
    EXPECT_EQ(line(z1, kCoolingGainLine), "39.6");
    EXPECT_EQ(line(z1, kHeatingGainLine), "31");
}

INSTANTIATE_TEST_SUITE_P(LoadsWindows, RelinkToAnEmptiedWindowTest,
                         ::testing::Values("frmAvgBlock", "frmZoneManage"));

// ---------------------------------------------------------------------------------------------
// Unlink and Link again while the loads window shows another design's zones: A is asked about
// its 40 in the words of a link. Cancel keeps A unlinked with its 40, active, and the loads
// window showing B's 36; No gives the 40 up for a copy of B's zones; Yes writes the 40 first.

struct RelinkAnswer {
    Answer answer;
    bool linked;
    const char* fileGain;  // z1.zon's cooling gain afterwards
};

class RelinkBesideAnotherDesignTest : public RelinkAndSaveTwinTest,
                                      public ::testing::WithParamInterface<RelinkAnswer> {};

TEST_P(RelinkBesideAnotherDesignTest, AsksInTheWordsOfALink) {
    const RelinkAnswer& c = GetParam();
    const fs::path z1 = layOut("z1.zon");
    QWidget& loads = loadsWithOpened("frmAvgBlock", z1);
    DesignWindow& a = newLinkedDesign(DesignKind::Borehole);
    DesignWindow& b = newLinkedDesign(DesignKind::Borehole);
    activate(a);
    typeAndTab(loads, kGain, "40");
    activate(a);
    click("mnuUnlink");
    EXPECT_EQ(text(loads, kGain), "36.0");

    activate(a);
    QWidget* focused = QApplication::focusWidget();
    answerZoneQuestions(c.answer);
    click("mnuLink");
    EXPECT_EQ(zoneQuestions(), std::vector<std::string>{linkQuestion()});
    EXPECT_FALSE(said(modResource::ResourceQText(kProjectNotSavedText)));
    EXPECT_EQ(a.linkType(), c.linked ? "frmAvgBlock" : "");
    EXPECT_EQ(main().ActiveForm(), &a);
    EXPECT_EQ(line(z1, kCoolingGainLine), c.fileGain);
    if (c.linked) {
        // The link's copy of B's zones.
        EXPECT_EQ(text(loads, kGain), "36.0");
        EXPECT_NE(a.zoneSet(), b.zoneSet());
        return;
    }
    // Everything as it was: A holds its 40, the loads window shows B's zones, and the next key
    // goes where it went.
    EXPECT_EQ(wouldWrite(a, kCoolingGainLine), "40");
    EXPECT_EQ(text(loads, kGain), "36.0");
    EXPECT_EQ(QApplication::focusWidget(), focused);
    activate(b);
    EXPECT_EQ(text(loads, kGain), "36.0");
}

INSTANTIATE_TEST_SUITE_P(Answers, RelinkBesideAnotherDesignTest,
                         ::testing::Values(RelinkAnswer{Answer::Cancel, false, "36"},
                                           RelinkAnswer{Answer::No, true, "36"},
                                           RelinkAnswer{Answer::Yes, true, "40"}));

// ---------------------------------------------------------------------------------------------
// The link dialog (both loads windows open) closed by its close box is a Cancel: nothing is
// asked, nothing linked, and the design keeps its zones.

TEST_F(RelinkAndSaveTwinTest, TheLinkDialogsCloseBoxLinksNothing) {
    const fs::path z1 = layOut("z1.zon");
    QWidget& loads = loadsWithOpened("frmAvgBlock", z1);
    DesignWindow& a = newLinkedDesign(DesignKind::Borehole);
    typeAndTab(loads, kGain, "40");
    activate(a);
    click("mnuUnlink");
    QWidget& manager = loadsWindow("frmZoneManage");
    const QString managerTitle = manager.windowTitle();

    activate(a);
    answerZoneQuestions(Answer::No);
    whenDialogShows([](QDialog& dialog) { dialog.close(); });
    click("mnuLink");
    EXPECT_TRUE(zoneQuestions().empty());
    EXPECT_EQ(a.linkType(), "");
    EXPECT_EQ(main().ActiveForm(), &a);
    EXPECT_EQ(wouldWrite(a, kCoolingGainLine), "40");
    EXPECT_EQ(manager.windowTitle(), managerTitle);
    EXPECT_NE(text(loads, kGain), "40.0");
}

// ---------------------------------------------------------------------------------------------
// A's Save with B holding a copy of A's zones: B is saved with it only where it names the file
// written and holds the same; otherwise it keeps its own file, unsaved, and its close asks
// about it (with the note of a file saved since where A wrote B's file).

struct SaveBeside {
    const char* savedAs;  // the file A's Save writes
    bool bChangedFirst;   // B's heating gain 20 typed before A's Save
    bool bSavedWithA;
    bool noteAtBsClose;
};

class SaveBesideATwinTest : public RelinkAndSaveTwinTest,
                            public ::testing::WithParamInterface<SaveBeside> {};

TEST_P(SaveBesideATwinTest, SavesOtherSetsOnlyWhereTheyAreTheFileWritten) {
    const SaveBeside& c = GetParam();
    const fs::path z2 = layOut("z2.zon");
    const fs::path written = zoneFile(c.savedAs);
    QWidget& loads = loadsWithOpened("frmAvgBlock", z2);
    DesignWindow& a = newLinkedDesign(DesignKind::Borehole);
    typeAndTab(loads, QStringLiteral("FLFlowRateText"), "3.5");
    DesignWindow& b = newLinkedDesign(DesignKind::Borehole);
    EXPECT_EQ(text(loads, QStringLiteral("FLFlowRateText")), "3.5");
    if (c.bChangedFirst) typeAndTab(loads, kHeatingGain, "20");

    activate(a);
    saveZones(loads, written);
    EXPECT_EQ(line(written, kFlowLine), "3.5");
    EXPECT_EQ(line(written, kHeatingGainLine), "18");

    activate(b);
    EXPECT_EQ(text(loads, QStringLiteral("LOWorkingZoneText")), "z2.zon");
    EXPECT_EQ(saveLit(loads), !c.bSavedWithA);

    typeAndTab(loads, kHeatingGain, "30");
    answerZoneQuestions(Answer::Yes);
    ASSERT_TRUE(close(b));
    std::string asked = closing("z2.zon");
    if (c.noteAtBsClose) {
        asked += "\n\n" + modResource::ResourceQText(kSavedSinceText).toStdString();
    }
    EXPECT_EQ(zoneQuestions(), std::vector<std::string>{asked});
    EXPECT_EQ(line(z2, kHeatingGainLine), "30");
    EXPECT_EQ(line(z2, kFlowLine), "3.5");
    // A's file holds A's zones.
    EXPECT_EQ(line(written, kHeatingGainLine), written == z2 ? "30" : "18");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveBesideATwinTest,
    ::testing::Values(
        // To another file: B stays with z2.zon, unsaved.
        SaveBeside{"z3.zon", false, false, false},
        // To B's file, B the same: saved with it.
        SaveBeside{"z2.zon", false, true, false},
        // To B's file, B changed: B stays unsaved, and the file changed under it.
        SaveBeside{"z2.zon", true, false, true}));

// ---------------------------------------------------------------------------------------------
// File > Open of a design whose loads window holds a new zone no design owns: the question in
// the words of a link; Cancel opens nothing and says nothing of a project file, and the windows
// stay as they were; No opens it with its zones.

TEST_F(RelinkAndSaveTwinTest, ACancelledOpenLeavesTheWindowsAsTheyWere) {
    const fs::path z1 = layOut("z1.zon");
    QWidget& loads = loadsWithOpened("frmAvgBlock", z1);
    DesignWindow& linked = newLinkedDesign(DesignKind::Borehole);
    const fs::path design = saveAs(linked, "d.zav");
    answerZoneQuestions(Answer::No);
    ASSERT_TRUE(close(linked));
    answerFromQueues();
    newZone(loads, "40", "30");
    click("NewSurfaceWater");
    QWidget* pond = main().ActiveForm();
    ASSERT_NE(pond, nullptr);
    QWidget* focused = QApplication::focusWidget();

    answerZonesKeepingFileQueue(Answer::Cancel);
    openFile(QString::fromStdString(design.string()));
    EXPECT_EQ(zoneQuestions(), std::vector<std::string>{linkQuestion()});
    EXPECT_FALSE(said(modResource::ResourceQText(kProjectNotSavedText)));
    EXPECT_EQ(openWindows(QStringLiteral("frmBHDesign")), 0);
    EXPECT_EQ(main().ActiveForm(), pond);
    EXPECT_EQ(QApplication::focusWidget(), focused);
    EXPECT_EQ(text(loads, kGain), "40.0");
    EXPECT_TRUE(saveLit(loads));

    answerZonesKeepingFileQueue(Answer::No);
    openFile(QString::fromStdString(design.string()));
    EXPECT_EQ(openWindows(QStringLiteral("frmBHDesign")), 1);
    EXPECT_EQ(text(loads, kGain), "36.0");
}

// ---------------------------------------------------------------------------------------------
// A set counts as saved only while its file holds it. Boreholes A and B on h.zon: A's gain
// saved, then B's heating inlet saved over it by the same loads window. Each Save lights the
// other's Save again; A's close asks about the gain no file holds now, with the note that
// another window saved the file, and its Yes writes A's zones back, with which A reopens. B,
// whose inlet A's Yes wrote over, is asked at its close too.

class OverwrittenByAnotherDesignTest : public RelinkAndSaveTwinTest,
                                       public ::testing::WithParamInterface<LoadsAndUnits> {};

TEST_P(OverwrittenByAnotherDesignTest, TheValueTypedIsAskedAboutAtItsClose) {
    const LoadsAndUnits& c = GetParam();
    if (c.metric) click("Metric");
    const fs::path h = zoneFile("h.zon");
    QWidget& loads = loadsWindow(c.loads);
    newZone(loads, "36", "30");
    saveZones(loads, h);
    DesignWindow& a = newLinkedDesign(DesignKind::Borehole);
    const fs::path aFile = saveAs(a, "a.zav");
    DesignWindow& b = newLinkedDesign(DesignKind::Borehole);
    saveAs(b, "b.zav");

    activate(a);
    typeAndTab(loads, kGain, c.metric ? "11.6" : "39.6");
    const double aGainShown = gainShown(loads);
    saveZones(loads, h);
    EXPECT_FALSE(saveLit(loads));
    const std::string aGainFiled = line(h, kCoolingGainLine);
    if (!c.metric) {
        EXPECT_EQ(aGainFiled, "39.6");
    }
    const double aGain = a.ZoneList(0).gains(0, 0);

    activate(b);
    EXPECT_NE(gainShown(loads), aGainShown);
    EXPECT_TRUE(saveLit(loads)) << "B's file holds A's gain";
    typeAndTab(loads, kHeatingInlet, c.metric ? "7" : "45");
    saveZones(loads, h);
    EXPECT_NE(line(h, kCoolingGainLine), aGainFiled);
    const std::string bInletFiled = line(h, kHeatingInletLine);
    if (!c.metric) {
        EXPECT_EQ(bInletFiled, "45");
    }

    activate(a);
    EXPECT_EQ(gainShown(loads), aGainShown);
    EXPECT_TRUE(saveLit(loads)) << "A's file holds B's zones";

    answerEverything(Answer::Yes);
    ASSERT_TRUE(close(a));
    EXPECT_EQ(zoneQuestions(), std::vector<std::string>{savedSince(linkQuestion())});
    EXPECT_EQ(line(h, kCoolingGainLine), aGainFiled);
    EXPECT_EQ(line(h, kHeatingInletLine), "50");

    answerZoneQuestions(Answer::No);
    ASSERT_TRUE(close(b));
    EXPECT_EQ(zoneQuestions(), std::vector<std::string>{savedSince(closing("h.zon"))});
    EXPECT_EQ(line(h, kCoolingGainLine), aGainFiled);

    answerFromQueues();
    DesignWindow& reopened = open(aFile);
    EXPECT_DOUBLE_EQ(reopened.ZoneList(0).gains(0, 0), aGain);
    EXPECT_EQ(gainShown(loads), aGainShown);
    EXPECT_FALSE(saveLit(loads));
}

INSTANTIATE_TEST_SUITE_P(LoadsWindows, OverwrittenByAnotherDesignTest,
                         ::testing::Values(LoadsAndUnits{"frmAvgBlock", false},
                                           LoadsAndUnits{"frmAvgBlock", true},
                                           LoadsAndUnits{"frmZoneManage", false},
                                           LoadsAndUnits{"frmZoneManage", true}));

// ---------------------------------------------------------------------------------------------
// A, unlinked with its gain changed, linked back while the loads window shows B's zones: the
// question is asked with the window showing A's zones under A's name, so that Yes writes what
// is on screen. A then takes a copy of B's zones, which z1.zon no longer holds: its Save is
// lit, and its File Save As asks about them. Yes writes them, and A reopens with them; No
// leaves the file as it is, A's close asks again, and A reopens with what the file holds.

struct RelinkedCopy {
    LoadsAndUnits given;
    Answer atSaveAs;
};

void PrintTo(const RelinkedCopy& c, std::ostream* out) {
    PrintTo(c.given, out);
    *out << (c.atSaveAs == Answer::Yes ? " Yes" : " No");
}

class RelinkedCopyTest : public RelinkAndSaveTwinTest,
                         public ::testing::WithParamInterface<RelinkedCopy> {};

TEST_P(RelinkedCopyTest, TheQuestionShowsTheDesignsOwnSetAndTheCopyIsSavedOnlyWhereItsFileHoldsIt) {
    const RelinkedCopy& c = GetParam();
    if (c.given.metric) click("Metric");
    const fs::path z1 = layOut("z1.zon");
    QWidget& loads = loadsWithOpened(c.given.loads, z1);
    DesignWindow& a = newLinkedDesign(DesignKind::Borehole);
    DesignWindow& b = newLinkedDesign(DesignKind::Borehole);
    activate(a);
    typeAndTab(loads, kGain, c.given.metric ? "11.7" : "40");
    const double aGain = gainShown(loads);
    activate(a);
    click("mnuUnlink");
    const double bGain = gainShown(loads);
    ASSERT_NE(aGain, bGain);
    EXPECT_EQ(loads.windowTitle(), namedFor(loads, b));

    QString titleAsked;
    double gainAsked = 0;
    answerEverything(Answer::Yes, {}, [&] {
        titleAsked = loads.windowTitle();
        gainAsked = gainShown(loads);
    });
    activate(a);
    click("mnuLink");
    EXPECT_EQ(zoneQuestions(), std::vector<std::string>{linkQuestion()});
    EXPECT_EQ(titleAsked, namedFor(loads, a));
    EXPECT_EQ(gainAsked, aGain);
    if (!c.given.metric) {
        EXPECT_EQ(line(z1, kCoolingGainLine), "40");
    }
    const std::string aFiled = line(z1, kCoolingGainLine);

    // A's copy of B's zones, which z1.zon no longer holds; B's too.
    EXPECT_EQ(a.linkType(), c.given.loads);
    EXPECT_EQ(loads.windowTitle(), namedFor(loads, a));
    EXPECT_EQ(gainShown(loads), bGain);
    EXPECT_TRUE(saveLit(loads));
    const double copied = a.ZoneList(0).gains(0, 0);
    activate(b);
    EXPECT_EQ(gainShown(loads), bGain);
    EXPECT_TRUE(saveLit(loads));

    const fs::path aFile = here("a.zav");
    answerEverything(c.atSaveAs, aFile);
    activate(a);
    click("mnuFileSaveAs");
    EXPECT_EQ(zoneQuestions(), std::vector<std::string>{savedSince(linkQuestion())});
    const bool written = c.atSaveAs == Answer::Yes;
    EXPECT_EQ(line(z1, kCoolingGainLine) == aFiled, !written);

    answerEverything(Answer::No);
    ASSERT_TRUE(close(a));
    EXPECT_EQ(zoneQuestions(), written ? std::vector<std::string>{}
                                       : std::vector<std::string>{savedSince(closing("z1.zon"))});
    answerFromQueues();
    DesignWindow& reopened = open(aFile);
    if (written) {
        EXPECT_DOUBLE_EQ(reopened.ZoneList(0).gains(0, 0), copied);
        EXPECT_EQ(gainShown(loads), bGain);
    } else {
        EXPECT_EQ(gainShown(loads), aGain);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RelinkedCopyTest,
    ::testing::Values(RelinkedCopy{{"frmAvgBlock", false}, Answer::Yes},
                      RelinkedCopy{{"frmAvgBlock", true}, Answer::No},
                      RelinkedCopy{{"frmZoneManage", false}, Answer::No},
                      RelinkedCopy{{"frmZoneManage", true}, Answer::Yes}));

}  // namespace
}  // namespace relink_and_save_tests
