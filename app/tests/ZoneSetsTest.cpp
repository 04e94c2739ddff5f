// Each design holds one set of zones, which the loads window edits in place while it shows that
// design: a key typed anywhere for a set is in that set at once, a set is asked about once, at
// its close or the exit, a Cancel leaves every window and set as it was, and the loads window
// shows the set of the design last active. Driven as the user drives the windows: boxes found
// by name, typed key by key, left with Tab, buttons and menus clicked, windows activated, every
// message box and file dialog answered, the zone files read back by their lines.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/ZonesHeldByTheirDesignFixture.h"
#include "runtime/Val.h"
#include "shell/modResource.h"

namespace app_tests {
namespace {

namespace fs = std::filesystem;
using platform::Answer;

constexpr std::size_t kHeatingGainLine = 6;
// The cooling entering load temperature of the zone's unit, and the one the zones are designed
// for (air, wet bulb).
constexpr std::size_t kUnitEnteringLoadLine = 17;
constexpr std::size_t kEnteringLoadLine = 39;

const QString kCoolingGain = QStringLiteral("LOGainsText(0)");
const QString kHeatingGain = QStringLiteral("LOGainsText(4)");

class ZoneSetsTest : public ZonesHeldByTheirDesignTest {
protected:
    // The number a box shows.
    static double shown(const QWidget& window, const QString& name) {
        return runtime::Val(text(window, name).toStdString());
    }

    // Every message box answered as `answer`, a save dialog with the file it proposes.
    void answerEverything(Answer answer) {
        answerZoneQuestions(answer);
        dialogs.answerBy = [answer](const platform::MessageRequest&) { return answer; };
    }

    // The zone files in the zones folder with their first cooling and heating gains, by name.
    static std::map<std::string, std::pair<std::string, std::string>> zoneFilesGains() {
        std::map<std::string, std::pair<std::string, std::string>> gains;
        for (const auto& entry : fs::directory_iterator(platform::ProgramFolder() / "zones")) {
            if (entry.path().extension() != ".zon") continue;
            gains[entry.path().filename().string()] = {line(entry.path(), kCoolingGainLine),
                                                       line(entry.path(), kHeatingGainLine)};
        }
        return gains;
    }

    // The zone files in the zones folder that hold no zone.
    static std::vector<std::string> filesOfNoZones() {
        std::vector<std::string> empty;
        for (const auto& entry : fs::directory_iterator(platform::ProgramFolder() / "zones")) {
            if (entry.path().extension() != ".zon") continue;
            if (runtime::Val(line(entry.path(), 1)) == 0) {
                empty.push_back(entry.path().filename().string());
            }
        }
        return empty;
    }

    // A borehole and then a pond linked to `loads`, saved as b.zav and p.zav; the borehole
    // shown, with a gain of 40 typed for it.
    std::pair<DesignWindow&, DesignWindow&> savedBoreholeAndPondTyped(QWidget& loads) {
        DesignWindow& borehole = newLinkedDesign(DesignKind::Borehole);
        DesignWindow& pond = newLinkedDesign(DesignKind::SurfaceWater);
        saveAs(borehole, "b.zav");
        saveAs(pond, "p.zav");
        activate(borehole);
        typeAndTab(loads, kCoolingGain, "40");
        return {borehole, pond};
    }

    static std::string closing(const char* file) {
        return std::string("Save ") + file + " before closing?";
    }
};

// ---------------------------------------------------------------------------------------------
// The last key is the one kept: a value typed and not left in the design's own box, then typed
// again in the loads window and left, is the loads window's value in both windows at once, and
// whatever comes between (a title-bar click on the design and back, a Calculate), the exit's
// Yes or the loads window's Save writes the value typed last.

enum class Between { Nothing, DesignAndBack, Calculate };

struct LastKey {
    const char* loads;
    const char* designBox;
    const char* loadsBox;
    std::size_t line;  // of the zone file
    const char* designKeys;
    const char* loadsKeys;
    Between between;
    bool loadsWindowSaves;  // the loads window's Save; otherwise File > Exit, Yes to the zones
};

class LastKeyTest : public ZoneSetsTest, public ::testing::WithParamInterface<LastKey> {};

TEST_P(LastKeyTest, TheValueTypedLastIsShownEverywhereAndWritten) {
    const LastKey& c = GetParam();
    const fs::path z2 = layOut("z2.zon");
    QWidget& loads = loadsWithOpened(c.loads, z2);
    DesignWindow& borehole = newLinkedDesign(DesignKind::Borehole);
    const QString designBox = QString::fromLatin1(c.designBox);
    const QString loadsBox = QString::fromLatin1(c.loadsBox);

    // Typed in the borehole's own box and not left: the loads window shows it at once.
    activate(borehole);
    typeKeys(borehole, designBox, QString::fromLatin1(c.designKeys));
    EXPECT_DOUBLE_EQ(shown(loads, loadsBox), runtime::Val(c.designKeys));
    // Typed again in the loads window and left: the borehole's box, still not left, shows it.
    typeAndTab(loads, loadsBox, c.loadsKeys);
    EXPECT_DOUBLE_EQ(shown(loads, loadsBox), runtime::Val(c.loadsKeys));
    EXPECT_DOUBLE_EQ(shown(borehole, designBox), runtime::Val(c.loadsKeys));

    answerZoneQuestions(Answer::No);
    if (c.between == Between::DesignAndBack) {
        activate(borehole);
        activate(loads);
    } else if (c.between == Between::Calculate) {
        calculate(borehole);
    }
    EXPECT_DOUBLE_EQ(shown(loads, loadsBox), runtime::Val(c.loadsKeys));
    EXPECT_DOUBLE_EQ(shown(borehole, designBox), runtime::Val(c.loadsKeys));
    EXPECT_TRUE(zoneQuestions().empty());

    if (c.loadsWindowSaves) {
        answerFromQueues();
        saveZones(loads, z2);
        EXPECT_EQ(line(z2, c.line), c.loadsKeys);
    }
    // File > Exit: No to the design, Yes to its zones where they are not filed yet.
    answerZoneQuestions(Answer::Yes);
    click("mnuFileExit");
    EXPECT_EQ(zoneQuestions(), c.loadsWindowSaves ? std::vector<std::string>{}
                                                  : std::vector<std::string>{closing("z2.zon")});
    EXPECT_EQ(line(z2, c.line), c.loadsKeys);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LastKeyTest,
    ::testing::Values(LastKey{"frmAvgBlock", "FLFlowRateText", "FLFlowRateText", kFlowLine, "3.5",
                              "3", Between::Nothing, false},
                      LastKey{"frmAvgBlock", "FLFlowRateText", "FLFlowRateText", kFlowLine, "3.5",
                              "3", Between::DesignAndBack, false},
                      LastKey{"frmAvgBlock", "FLInletTempText(0)", "LOInletTempText(0)",
                              kCoolingInletLine, "90", "85", Between::Calculate, true},
                      LastKey{"frmAvgBlock", "FLInletTempText(1)", "LOInletTempText(1)",
                              kHeatingInletLine, "45", "42", Between::Nothing, false},
                      LastKey{"frmZoneManage", "FLFlowRateText", "FLFlowRateText", kFlowLine, "3.5",
                              "3", Between::Nothing, false},
                      LastKey{"frmZoneManage", "FLInletTempText(0)", "LOInletTempText(0)",
                              kCoolingInletLine, "90", "85", Between::Calculate, true},
                      LastKey{"frmZoneManage", "FLInletTempText(1)", "LOInletTempText(1)",
                              kHeatingInletLine, "45", "42", Between::DesignAndBack, false}));

// ---------------------------------------------------------------------------------------------
// A loads window whose last design closed is left with no design's zones: no key typed there
// goes nowhere. Either it takes none (its boxes cleared and disabled), or what it takes is asked
// about like any other change; and no Save writes a zone file of no zones.

// After A's close the loads window holds no zone: its gain boxes show nothing and take no key,
// so nothing typed there is kept nowhere.
TEST_F(ZoneSetsTest, AnEmptiedLoadsWindowLosesNoKey) {
    const fs::path z1 = layOut("z1.zon");
    const std::string filed = bytes(z1);
    QWidget& loads = loadsWithOpened("frmAvgBlock", z1);
    DesignWindow& first = newLinkedDesign(DesignKind::Borehole);
    answerZoneQuestions(Answer::No);
    ASSERT_TRUE(close(first));
    EXPECT_TRUE(zoneQuestions().empty()) << "nothing changed";
    newLinkedDesign(DesignKind::SurfaceWater);
    typeAndTab(loads, kCoolingGain, "39.6");
    typeAndTab(loads, kHeatingGain, "27.7");

    const bool taken = text(loads, kCoolingGain) == QStringLiteral("39.6") ||
                       text(loads, kHeatingGain) == QStringLiteral("27.7");
    if (!taken) {
        // No zone to type for: the boxes take no key and nothing can be saved.
        EXPECT_FALSE(enabled(loads, kCoolingGain));
        EXPECT_FALSE(enabled(loads, kHeatingGain));
        EXPECT_FALSE(saveLit(loads));
        answerFromQueues();
        dialogs.fileAnswers.push_back(QString::fromStdString(zoneFile("Untitled.zon").string()));
        clickOn(loads, QStringLiteral("LOSaveCommand"));
        dialogs.fileAnswers.clear();
        answerZoneQuestions(Answer::Yes);
        click("mnuFileExit");
        EXPECT_TRUE(zoneQuestions().empty());
        EXPECT_EQ(bytes(z1), filed);
    } else {
        // Keys taken are a change like any other: Save lights, the exit asks once, and its Yes
        // writes them, into the file the save dialog proposes.
        EXPECT_TRUE(saveLit(loads));
        answerZoneQuestions(Answer::Yes);
        click("mnuFileExit");
        EXPECT_EQ(zoneQuestions().size(), 1u);
        bool written = false;
        for (const auto& [name, gains] : zoneFilesGains()) {
            written = written || gains == std::pair<std::string, std::string>{"39.6", "27.7"};
        }
        EXPECT_TRUE(written) << "no zone file holds 39.6 / 27.7";
    }
    EXPECT_EQ(filesOfNoZones(), std::vector<std::string>{});
}

// ---------------------------------------------------------------------------------------------
// A design linked takes a copy of the zones shown; from then on each set is its own, asked
// about for its own changes only (where what it would write differs from the file), once.

class GivenZonesTest : public ZoneSetsTest {
protected:
    // z1.zon in the average block loads window; borehole A linked, gain 39.6 typed for it;
    // horizontal C linked, which shows 39.6 with Save lit.
    void linkAThenC() {
        z1_ = layOut("z1.zon");
        loads_ = &loadsWithOpened("frmAvgBlock", z1_);
        a_ = &newLinkedDesign(DesignKind::Borehole);
        typeAndTab(*loads_, kCoolingGain, "39.6");
        c_ = &newLinkedDesign(DesignKind::Horizontal);
        activate(*loads_);
        EXPECT_EQ(text(*loads_, kCoolingGain), "39.6");
        EXPECT_TRUE(saveLit(*loads_));
    }
    // A shown again and 36 typed for it: A's zones are as z1.zon holds them.
    void typeBackForA() {
        activate(*a_);
        typeAndTab(*loads_, kCoolingGain, "36");
        EXPECT_DOUBLE_EQ(shown(*loads_, kCoolingGain), 36);
    }

    fs::path z1_;
    QWidget* loads_ = nullptr;
    DesignWindow* a_ = nullptr;
    DesignWindow* c_ = nullptr;
};

// The loads window's close asks about the set changed from the file, C's; once z1.zon holds
// C's 39.6, A's 36 differs from it and A's close asks, naming the other window's save. Its Yes
// writes 36 over C's 39.6, which C's close asks about in turn.
TEST_F(GivenZonesTest, TheLoadsWindowsCloseAsksAboutEachChangedSetOnce) {
    linkAThenC();
    typeBackForA();
    EXPECT_EQ(closeSavingZones(*loads_), 1u);
    EXPECT_EQ(zoneQuestions(), std::vector<std::string>{closing("z1.zon")});
    EXPECT_EQ(line(z1_, kCoolingGainLine), "39.6");
    EXPECT_EQ(closeSavingZones(*a_), 1u);
    ASSERT_EQ(zoneQuestions().size(), 1u);
    EXPECT_TRUE(QString::fromStdString(zoneQuestions()[0])
                    .startsWith(QString::fromStdString(closing("z1.zon"))));
    EXPECT_TRUE(QString::fromStdString(zoneQuestions()[0])
                    .contains(modResource::ResourceQText(kSavedSinceText)));
    EXPECT_EQ(line(z1_, kCoolingGainLine), "36");
    EXPECT_EQ(closeSavingZones(*c_), 1u);
    EXPECT_TRUE(QString::fromStdString(zoneQuestions()[0])
                    .contains(modResource::ResourceQText(kSavedSinceText)));
    EXPECT_EQ(line(z1_, kCoolingGainLine), "39.6");
}

// File > Exit closes A first, whose zones are as filed, then C, whose 39.6 is asked about.
TEST_F(GivenZonesTest, TheExitAsksAboutTheSetChangedFromTheFile) {
    linkAThenC();
    typeBackForA();
    answerZoneQuestions(Answer::Yes);
    click("mnuFileExit");
    EXPECT_EQ(zoneQuestions(), std::vector<std::string>{closing("z1.zon")});
    EXPECT_EQ(line(z1_, kCoolingGainLine), "39.6");
}

// A's own close asks nothing: its zones are as filed; C's close asks about its 39.6.
TEST_F(GivenZonesTest, TheGiversCloseAsksNothingWhereItsZonesAreAsFiled) {
    linkAThenC();
    typeBackForA();
    EXPECT_EQ(closeSavingZones(*a_), 0u);
    EXPECT_EQ(line(z1_, kCoolingGainLine), "36");
    EXPECT_EQ(closeSavingZones(*c_), 1u);
    EXPECT_EQ(line(z1_, kCoolingGainLine), "39.6");
}

// C types after the link: both sets changed, both asked about by the loads window's close,
// each Yes writing its own set; the set written first, which the file no longer holds, is
// asked about again at its design's close (No keeps the file), the other's close asks nothing.
TEST_F(GivenZonesTest, BothSetsChangedAreBothAsked) {
    linkAThenC();
    activate(*c_);
    typeAndTab(*loads_, kCoolingGain, "33");
    std::vector<std::string> heldAtEachQuestion;
    answerZoneQuestions(Answer::Yes);
    dialogs.answerBy = [&](const platform::MessageRequest& request) {
        heldAtEachQuestion.push_back(line(z1_, kCoolingGainLine));
        return request.text.contains(QStringLiteral(".zon")) ? Answer::Yes : Answer::No;
    };
    EXPECT_TRUE(close(*loads_));
    ASSERT_EQ(zoneQuestions().size(), 2u);
    ASSERT_EQ(heldAtEachQuestion.size(), 2u);
    // The second question came after the first Yes wrote its set; the file ends with the other.
    const std::string writtenFirst = heldAtEachQuestion[1];
    EXPECT_EQ((std::set<std::string>{writtenFirst, line(z1_, kCoolingGainLine)}),
              (std::set<std::string>{"39.6", "33"}));
    const std::string writtenLast = line(z1_, kCoolingGainLine);
    for (DesignWindow* design : {a_, c_}) {
        answerZoneQuestions(Answer::No);
        const bool first = (design == a_) == (writtenFirst == "39.6");
        EXPECT_TRUE(close(*design));
        EXPECT_EQ(zoneQuestions().size(), first ? 1u : 0u);
    }
    EXPECT_EQ(line(z1_, kCoolingGainLine), writtenLast);
}

// ---------------------------------------------------------------------------------------------
// Unlink: the design keeps its set with its changes, asked about at its close; the loads window
// shows the other linked design's zones. With or without the Unlink, B's 40 is asked about once
// and written.

struct Unlinking {
    const char* loads;
    bool unlink;
};

class UnlinkTest : public ZoneSetsTest, public ::testing::WithParamInterface<Unlinking> {};

TEST_P(UnlinkTest, TheUnlinkedDesignKeepsItsChangesAndIsAskedAboutThem) {
    const fs::path z1 = layOut("z1.zon");
    QWidget& loads = loadsWithOpened(GetParam().loads, z1);
    auto [borehole, pond] = savedBoreholeAndPondTyped(loads);
    EXPECT_TRUE(saveLit(loads));
    if (GetParam().unlink) {
        activate(borehole);
        click("mnuUnlink");
        // The loads window shows the design still linked.
        EXPECT_EQ(text(loads, kCoolingGain), "36.0");
        EXPECT_FALSE(saveLit(loads));
    }
    activate(pond);
    EXPECT_EQ(text(loads, kCoolingGain), "36.0");
    EXPECT_FALSE(saveLit(loads));

    std::vector<std::string> asked;
    for (QWidget* window :
         {static_cast<QWidget*>(&borehole), static_cast<QWidget*>(&pond), &loads}) {
        answerEverything(Answer::Yes);
        EXPECT_TRUE(close(*window));
        for (const std::string& question : zoneQuestions()) asked.push_back(question);
    }
    // Once, as B's close asks it or, after its Yes to saving B, as B's Save asks it.
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(line(z1, kCoolingGainLine), "40");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnlinkTest,
    ::testing::Values(Unlinking{"frmAvgBlock", true}, Unlinking{"frmAvgBlock", false},
                      Unlinking{"frmZoneManage", true}, Unlinking{"frmZoneManage", false}),
    [](const ::testing::TestParamInfo<Unlinking>& info) {
        return std::string(info.param.loads) + (info.param.unlink ? "Unlinked" : "Linked");
    });

// ---------------------------------------------------------------------------------------------
// An Enter in a loads window box with no key typed for the set shown changes nothing, whatever
// was typed there for another design before the switch. The pond's Save is lit throughout: its
// file holds B's 40 now; nothing typed for it, its close asks nothing.

class EnterWithoutAKeyTest : public ZoneSetsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EnterWithoutAKeyTest, ChangesNothing) {
    const bool typedForB = GetParam();
    const fs::path z1 = layOut("z1.zon");
    QWidget& loads = loadsWithOpened("frmAvgBlock", z1);
    auto [b, p] = savedBoreholeAndPondTyped(loads);
    saveZones(loads, z1);
    ASSERT_EQ(line(z1, kCoolingGainLine), "40");
    const QString inlet = QStringLiteral("LOInletTempText(0)");
    if (typedForB) {
        activate(loads);
        typeKeys(loads, inlet, QStringLiteral("80"));
    }
    activate(p);
    EXPECT_EQ(text(loads, kCoolingGain), "36.0");
    EXPECT_EQ(text(loads, inlet), "85.0");
    EXPECT_TRUE(saveLit(loads));
    // Into the inlet box and Enter, no key typed.
    activate(loads);
    QLineEdit& box = this->box(loads, inlet);
    platform::testing::BringUp(box);
    box.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&box, Qt::Key_Return);
    settle();
    EXPECT_EQ(text(loads, inlet), "85.0");
    EXPECT_TRUE(saveLit(loads));

    EXPECT_EQ(closeSavingZones(p), 0u);
    EXPECT_EQ(gainAndInlets(z1), (Written{"40", "85", "50"}));
    // B's 80 is B's, asked about at its close.
    answerEverything(Answer::Yes);
    EXPECT_TRUE(close(b));
    if (typedForB) {
        EXPECT_EQ(zoneQuestions().size(), 1u);
        EXPECT_EQ(gainAndInlets(z1), (Written{"40", "80", "50"}));
    } else {
        EXPECT_TRUE(zoneQuestions().empty());
        EXPECT_EQ(gainAndInlets(z1), (Written{"40", "85", "50"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EnterWithoutAKeyTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "AfterAKeyForAnotherDesign" : "NoKeyBefore";
                         });

// ---------------------------------------------------------------------------------------------
// A Cancel at the zone question of a design's Save, during File > Exit, stops the exit and
// leaves every window and set as it was: the pond active, the loads window showing its zones,
// the next key its.

TEST_F(ZoneSetsTest, ACancelAtTheExitsSaveQuestionLeavesEveryWindowAsItWas) {
    const fs::path z1 = layOut("z1.zon");
    const std::string filed = bytes(z1);
    QWidget& loads = loadsWithOpened("frmAvgBlock", z1);
    DesignWindow& b = newLinkedDesign(DesignKind::Borehole);
    const fs::path saved = saveAs(b, "a.zav");
    const std::string savedBytes = bytes(saved);
    DesignWindow& p = newLinkedDesign(DesignKind::SurfaceWater);
    activate(b);
    typeAndTab(loads, kCoolingGain, "40");
    activate(p);
    typeAndTab(loads, kCoolingGain, "37");
    activate(p);

    answerZoneQuestions(Answer::Cancel);
    dialogs.answerBy = [](const platform::MessageRequest& request) {
        if (request.text.contains(QStringLiteral("a.zav"))) return Answer::Yes;
        const bool aboutZones = request.text.contains(QStringLiteral(".zon")) ||
                                request.text.contains(QStringLiteral("zone file"));
        return aboutZones ? Answer::Cancel : Answer::No;
    };
    click("mnuFileExit");
    ASSERT_GE(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text.toStdString(), closing("a.zav"));
    EXPECT_EQ(zoneQuestions(),
              std::vector<std::string>{"Would you like to save the modified zone file first?"});

    // The exit stopped; nothing was written.
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(b.Unloaded());
    EXPECT_FALSE(p.Unloaded());
    EXPECT_EQ(bytes(saved), savedBytes);
    EXPECT_EQ(bytes(z1), filed);
    // Every window as it was: the pond active, the loads window showing its zones.
    // The window the user worked in is active again, the loads window showing its zones, and
    // the next key goes to it (so after a Cancel at the close's own question too).
    EXPECT_EQ(main().ActiveForm(), &p);
    EXPECT_EQ(text(loads, kCoolingGain), "37.0");
    EXPECT_TRUE(saveLit(loads));
    // The next key is the design's whose zones the loads window shows.
    answerZoneQuestions(Answer::No);
    typeAndTab(loads, kCoolingGain, "38");
    activate(b);
    EXPECT_EQ(text(loads, kCoolingGain), "40.0");
    activate(p);
    EXPECT_EQ(text(loads, kCoolingGain), "38.0");
}

// ---------------------------------------------------------------------------------------------
// What one design does (File > Open of its file, a switch, a close) never changes the zones of
// another: B's cooling entering load temperature, typed in the zone manager, stays B's, both
// the design condition of the catalogue page and the one of the zone's unit.

enum class FirstDesign { SavedClosedAndOpened, ShownAndBack, Closed };

struct EnteringLoad {
    const char* box;
    std::size_t line;  // of the zone file
    FirstDesign first;
};

class EnteringLoadTest : public ZoneSetsTest, public ::testing::WithParamInterface<EnteringLoad> {};

// The catalogue page's box (HPLoadInletText) as well as the unit's: a switch of design redraws
// it with the set shown, and another design's file never resets it.
TEST_P(EnteringLoadTest, AnotherDesignsFileNeverResetsIt) {
    const EnteringLoad& c = GetParam();
    const fs::path z1 = layOut("z1.zon");
    QWidget& manager = loadsWithOpened("frmZoneManage", z1);
    DesignWindow& a = newLinkedDesign(DesignKind::Borehole);
    DesignWindow& b = newLinkedDesign(DesignKind::Borehole);
    const QString enteringLoad = QString::fromLatin1(c.box);
    activate(b);
    activate(manager);
    if (c.line == kUnitEnteringLoadLine) clickOn(manager, QStringLiteral("LODetailsCommand"));
    EXPECT_EQ(text(manager, enteringLoad), "67.0");
    typeAndTab(manager, enteringLoad, "70");
    EXPECT_DOUBLE_EQ(shown(manager, enteringLoad), 70);

    dialogs.messages.clear();
    switch (c.first) {
        case FirstDesign::SavedClosedAndOpened: {
            const fs::path path = saveAs(a, "a.zav");
            answerZoneQuestions(Answer::No);
            ASSERT_TRUE(close(a));
            answerFromQueues();
            open(path);
            break;
        }
        case FirstDesign::ShownAndBack:
            activate(a);
            activate(manager);
            EXPECT_EQ(text(manager, enteringLoad), "67.0") << "A's zones";
            break;
        case FirstDesign::Closed:
            answerZoneQuestions(Answer::No);
            ASSERT_TRUE(close(a));
            break;
    }
    EXPECT_TRUE(zoneQuestions().empty());
    activate(b);
    activate(manager);
    EXPECT_DOUBLE_EQ(shown(manager, enteringLoad), 70);
    // B's close asks about it; Yes writes it.
    answerZoneQuestions(Answer::Yes);
    EXPECT_TRUE(close(b));
    EXPECT_EQ(zoneQuestions(), std::vector<std::string>{closing("z1.zon")});
    EXPECT_EQ(line(z1, c.line), "70");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnteringLoadTest,
    ::testing::Values(
        EnteringLoad{"HPLoadInletText(0)", kEnteringLoadLine, FirstDesign::SavedClosedAndOpened},
        EnteringLoad{"HPLoadInletText(0)", kEnteringLoadLine, FirstDesign::ShownAndBack},
        EnteringLoad{"HPLoadInletText(0)", kEnteringLoadLine, FirstDesign::Closed},
        EnteringLoad{"LOInletLoadsTempText(0)", kUnitEnteringLoadLine,
                     FirstDesign::SavedClosedAndOpened},
        EnteringLoad{"LOInletLoadsTempText(0)", kUnitEnteringLoadLine, FirstDesign::ShownAndBack},
        EnteringLoad{"LOInletLoadsTempText(0)", kUnitEnteringLoadLine, FirstDesign::Closed}));

}  // namespace
}  // namespace app_tests
