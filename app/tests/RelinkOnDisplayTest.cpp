// Unlink and Link again on a real display, the values typed with real keys: the design keeps
// its zones where the loads window shows none, and a Cancel at the link's question leaves the
// active window and the box the next key goes to as they were.
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/tests/DisplayWindowsFixture.h"
#include "app/tests/OneZoneFileLines.h"
#include "loads/frmAvgBlock.h"
#include "loads/link/modFun.h"

namespace relink_display_tests {
namespace {

namespace fs = std::filesystem;
using display_tests::DisplayWindowsTest;
using display_tests::RealDisplay;
using platform::Answer;

constexpr int kSaveFirstText = 1206;  // "Would you like to save the modified zone file first?"

class RelinkOnDisplay : public DisplayWindowsTest {
protected:
    // The average block loads window with z1.zon (36 / 30 kBtu/h) opened by its Open button.
    frmAvgBlock& loadsWithZ1() {
        const fs::path z1 = platform::ProgramFolder() / "zones" / "z1.zon";
        fs::copy_file(fs::path(KORVANE_SOURCE_DIR) /
                          "app/tests/data/zones-held-by-their-design/z1.zon",
                      z1, fs::copy_options::overwrite_existing);
        trigger(QStringLiteral("mnuAvgBlock"));
        frmAvgBlock* loads = main().NewFrmAvgBlock();
        if (loads == nullptr) throw std::runtime_error("no loads window");
        dialogs.fileAnswers.push_back(QString::fromStdString(z1.string()));
        click(control<QPushButton>(*loads, QStringLiteral("LOOpenCommand")));
        RealDisplay::Settle(200);
        dialogs.fileAnswers.clear();
        return *loads;
    }

    DesignWindow& newLinkedBorehole() {
        DesignWindow& design = newDesign(QStringLiteral("NewBorehole"));
        trigger(QStringLiteral("mnuLink"));
        return design;
    }

    void activate(ChildWindow& window) {
        main().mdiArea()->setActiveSubWindow(window.subWindow());
        RealDisplay::Settle(200);
    }

    void typeInto(QWidget& window, const char* name, const char* value) {
        ASSERT_EQ(typeKeys(window, name, value), value);
    }

    // A gain of 40 typed in the loads window for `design`, which is then unlinked: the window
    // shows the set of the design linked after it.
    void typeFortyForThenUnlink(frmAvgBlock& loads, DesignWindow& design) {
        activate(design);
        activate(loads);
        typeInto(loads, "LOGainsText(0)", "40");
        activate(design);
        trigger(QStringLiteral("mnuUnlink"));
    }

    static QString gainShown(const frmAvgBlock& loads) {
        return control<QLineEdit>(loads, QStringLiteral("LOGainsText(0)")).text();
    }

    // The zone questions are answered `zones`, every other message No; while one is asked,
    // `atQuestion` looks at the windows. A zone file's save dialog takes the file proposed, a
    // design's `designFile`.
    void answerZoneQuestions(Answer zones, std::function<void()> atQuestion = {},
                             const fs::path& designFile = {}) {
        dialogs.messages.clear();
        dialogs.answerBy = [zones, atQuestion](const platform::MessageRequest& request) {
            if (!request.text.contains(QStringLiteral(".zon")) &&
                !request.text.contains(QStringLiteral("zone file"))) {
                return Answer::No;
            }
            if (atQuestion) atQuestion();
            return zones;
        };
        dialogs.fileAnswerBy = [designFile](const platform::FileDialogRequest& request) {
            if (!request.filter.contains(QStringLiteral("zon"))) {
                return platform::FileDialogResult(QString::fromStdString(designFile.string()));
            }
            return platform::FileDialogResult(request.initialDirectory + QStringLiteral("/") +
                                              request.fileName);
        };
    }

    static std::string coolingGainFiled(const fs::path& file) {
        std::ifstream in(file);
        std::string line;
        for (std::size_t at = 0; at <= one_zone_file::kCoolingGainLine; ++at) std::getline(in, line);
        return line;
    }

    static bool saveLit(const frmAvgBlock& loads) {
        return control<QPushButton>(loads, QStringLiteral("LOSaveCommand")).isEnabled();
    }

    void TearDown() override {
        dialogs.answerBy = nullptr;
        dialogs.fileAnswerBy = nullptr;
        DisplayWindowsTest::TearDown();
    }
};

TEST_F(RelinkOnDisplay, TheEmptiedLoadsWindowShowsTheRelinkedDesignsZones) {
    frmAvgBlock& loads = loadsWithZ1();
    DesignWindow& a = newLinkedBorehole();
    activate(loads);
    typeInto(loads, "LOGainsText(0)", "39.6");
    ASSERT_EQ(gainShown(loads), "39.6");

    activate(a);
    trigger(QStringLiteral("mnuUnlink"));
    EXPECT_NE(gainShown(loads), "39.6");
    answerZoneQuestions(Answer::No);
    activate(a);
    trigger(QStringLiteral("mnuLink"));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(a.linkType(), "frmAvgBlock");
    EXPECT_EQ(gainShown(loads), "39.6");

    // The next keys in the loads window reach A's zones.
    activate(loads);
    typeInto(loads, "LOGainsText(4)", "31");
    ASSERT_EQ(a.zoneNumber(), 1);
    EXPECT_DOUBLE_EQ(a.ZoneList(0).gains(0, 0), 39.6);
    EXPECT_DOUBLE_EQ(a.ZoneList(0).gains(0, 1), 31);
}

TEST_F(RelinkOnDisplay, ACancelAtTheLinksQuestionLeavesTheNextKeyWhereItWent) {
    frmAvgBlock& loads = loadsWithZ1();
    DesignWindow& a = newLinkedBorehole();
    DesignWindow& b = newLinkedBorehole();
    typeFortyForThenUnlink(loads, a);
    ASSERT_EQ(gainShown(loads), "36.0");

    // The focus in A's project name box, by a click.
    activate(a);
    auto& name = control<QLineEdit>(a, QStringLiteral("INProjectNameText"));
    showPageOf(name);
    RealDisplay::Settle(200);
    click(name);
    RealDisplay::Key(QStringLiteral("ctrl+a"));
    RealDisplay::Type(QStringLiteral("Before"));

    answerZoneQuestions(Answer::Cancel);
    trigger(QStringLiteral("mnuLink"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, modResource::ResourceQText(kSaveFirstText));
    EXPECT_EQ(a.linkType(), "");
    EXPECT_TRUE(active(a));
    EXPECT_EQ(gainShown(loads), "36.0");
    EXPECT_DOUBLE_EQ(a.ZoneList(0).gains(0, 0), 40);

    RealDisplay::Type(QStringLiteral("X"));
    RealDisplay::Settle(200);
    EXPECT_EQ(name.text(), "BeforeX");
    activate(b);
    EXPECT_EQ(gainShown(loads), "36.0");
}

// Unlink and Link again while the loads window shows B's zones: the link's question is asked
// with the window showing A's own zones under A's name, and its Yes writes what the user sees.
// A then holds a copy of B's zones, which z1.zon no longer holds: Save is lit, A's Save As asks
// about them, and A reopens with the zones it was saved with.
TEST_F(RelinkOnDisplay, TheLinksQuestionShowsTheRelinkedDesignsOwnZones) {
    frmAvgBlock& loads = loadsWithZ1();
    const fs::path z1 = platform::ProgramFolder() / "zones" / "z1.zon";
    DesignWindow& a = newLinkedBorehole();
    DesignWindow& b = newLinkedBorehole();
    typeFortyForThenUnlink(loads, a);
    ASSERT_EQ(gainShown(loads), "36.0");
    ASSERT_EQ(loads.windowTitle(), modFun::LoadsCaption(loads.objectName(), b.Caption()));

    QString titleAsked;
    QString gainAsked;
    answerZoneQuestions(Answer::Yes, [&] {
        titleAsked = loads.windowTitle();
        gainAsked = gainShown(loads);
    });
    activate(a);
    trigger(QStringLiteral("mnuLink"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, modResource::ResourceQText(kSaveFirstText));
    EXPECT_EQ(titleAsked, modFun::LoadsCaption(loads.objectName(), a.Caption()));
    EXPECT_EQ(gainAsked, "40.0");
    EXPECT_EQ(coolingGainFiled(z1), "40");
    EXPECT_EQ(a.linkType(), "frmAvgBlock");
    EXPECT_EQ(gainShown(loads), "36.0");
    EXPECT_TRUE(saveLit(loads));

    const fs::path aFile = platform::ProgramFolder() / "Relinked.zav";
    answerZoneQuestions(Answer::Yes, {}, aFile);
    activate(a);
    trigger(QStringLiteral("mnuFileSaveAs"));
    RealDisplay::Settle(200);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(modResource::ResourceQText(kSaveFirstText)));
    EXPECT_EQ(coolingGainFiled(z1), "36");

    dialogs.messages.clear();
    a.subWindow()->close();
    RealDisplay::Settle(200);
    EXPECT_TRUE(dialogs.messages.empty());
    dialogs.fileAnswers.push_back(QString::fromStdString(aFile.string()));
    trigger(QStringLiteral("mnuFileOpen"));
    RealDisplay::Settle(200);
    dialogs.fileAnswers.clear();
    EXPECT_EQ(gainShown(loads), "36.0");
}

}  // namespace
}  // namespace relink_display_tests
