// A box typed in and not left, and a Cancel at the exit's zone question, on the real display
// with real clicks and keys: a save before the box is left files what the box's rule keeps, a
// click into another box after the loads window's Save changes nothing, and after the Cancel
// the loads window shows the set it showed (or, where the active window closed, the set of the
// design active now), with the next key going where it went before.
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QStyle>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/tests/DisplayWindowsFixture.h"
#include "app/tests/OneZoneFileLines.h"
#include "loads/frmAvgBlock.h"
#include "runtime/Val.h"

namespace display_tests {
namespace typed_box_and_question {
namespace {

namespace fs = std::filesystem;
using platform::Answer;

using one_zone_file::kCoolingGainLine;
using one_zone_file::kCoolingInletLine;
using one_zone_file::kHeatingInletLine;

constexpr int kSavedSinceText = 11861;  // "Another window has saved this zone file since ..."

class TypedBoxAndQuestionOnDisplay : public DisplayWindowsTest {
protected:
    void SetUp() override {
        DisplayWindowsTest::SetUp();
        if (IsSkipped()) return;
        fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "app/tests/data/zones-held-by-their-design" /
                          "z1.zon",
                      z1(), fs::copy_options::overwrite_existing);
    }

    void TearDown() override {
        dialogs.answerBy = nullptr;
        dialogs.fileAnswerBy = nullptr;
        DisplayWindowsTest::TearDown();
    }

    static fs::path z1() { return platform::ProgramFolder() / "zones" / "z1.zon"; }

    static std::string line(std::size_t number) {
        std::ifstream file(z1(), std::ios::binary);
        std::string text;
        for (std::size_t i = 0; i <= number; ++i) {
            if (!std::getline(file, text)) return "(none)";
        }
        return text;
    }

    // The average block loads window with z1.zon opened by a click on its Open button.
    void openZ1() {
        trigger(QStringLiteral("mnuAvgBlock"));
        loads_ = main().NewFrmAvgBlock();
        ASSERT_FALSE(loads_.isNull());
        dialogs.fileAnswers.push_back(QString::fromStdString(z1().string()));
        clickButton("LOOpenCommand");
        RealDisplay::SettleUntil([this] { return dialogs.fileAnswers.empty(); }, 5000);
    }

    // A new design linked to the loads window (or not, where `link` is false); the designs
    // cascaded on the left, the loads window on the right, so that every title bar shows.
    DesignWindow& newLinked(const char* item, bool link = true) {
        DesignWindow& design = newDesign(QString::fromLatin1(item));
        designs_.push_back(&design);
        if (link) trigger(QStringLiteral("mnuLink"));
        const int step = titleBarHeight(*design.subWindow()) + 8;
        for (std::size_t i = 0; i < designs_.size(); ++i) {
            QMdiSubWindow& frame = *designs_[i]->subWindow();
            frame.move(int(i) * frame.width() / 3, int(i) * step);
        }
        QMdiSubWindow& frame = *loads_->subWindow();
        frame.move(main().mdiArea()->viewport()->width() - frame.width(), 0);
        frame.raise();
        RealDisplay::Settle(200);
        return design;
    }

    // A click on the caption of the window's title bar, which makes it active.
    void clickTitleBar(ChildWindow& window) {
        QMdiSubWindow& frame = *window.subWindow();
        const QRect caption = titleBarPart(frame, QStyle::SC_TitleBarLabel);
        for (int x = caption.right() - 4; x > caption.left(); x -= 8) {
            const QPoint at = frame.mapToGlobal(QPoint(x, caption.center().y()));
            if (QApplication::widgetAt(at) != &frame) continue;
            RealDisplay::Send(RealDisplay::ClickAt(at));
            ASSERT_TRUE(RealDisplay::SettleUntil([&] { return active(window); }, 5000));
            return;
        }
        FAIL() << "the title bar of " << frame.windowTitle().toStdString() << " is covered";
    }

    void saveDesignAs(DesignWindow& design, const char* name) {
        clickTitleBar(design);
        dialogs.fileAnswers.push_back(folder_.filePath(QString::fromLatin1(name)));
        trigger(QStringLiteral("mnuFileSaveAs"));
        dialogs.fileAnswers.clear();
    }

    QLineEdit& loadsBox(const char* name) {
        return control<QLineEdit>(*loads_, QString::fromLatin1(name));
    }
    void clickButton(const char* name) {
        auto& button = control<QWidget>(*loads_, QString::fromLatin1(name));
        showPageOf(button);
        RealDisplay::Settle(100);
        click(button);
        RealDisplay::Settle(200);
    }
    // A click into the loads window's box and `value` typed over what it shows (an empty value
    // deletes it); Tab after it where `leave`.
    void typeIn(const char* name, const char* value, bool leave) {
        QLineEdit& box = loadsBox(name);
        showPageOf(box);
        RealDisplay::Settle(100);
        click(box);
        RealDisplay::Key(QStringLiteral("ctrl+a"));
        if (*value == '\0') {
            RealDisplay::Key(QStringLiteral("Delete"));
        } else {
            RealDisplay::Type(QString::fromLatin1(value));
        }
        if (leave) RealDisplay::Key(QStringLiteral("Tab"));
        RealDisplay::Settle(200);
    }
    // A click on the loads window's Save, the save dialog answered with z1.zon.
    void saveToZ1() {
        dialogs.fileAnswers.push_back(QString::fromStdString(z1().string()));
        clickButton("LOSaveCommand");
        dialogs.fileAnswers.clear();
    }
    bool saveLit() { return control<QWidget>(*loads_, QStringLiteral("LOSaveCommand")).isEnabled(); }

    // Every question answered: those about zones `zones` (noting what the loads window showed
    // then), the others `designs`, an OK box OK. A Yes saves to the file the dialog proposes.
    void answering(Answer zones, Answer designs) {
        dialogs.messages.clear();
        zoneQuestions_.clear();
        dialogs.answerBy = [this, zones, designs](const platform::MessageRequest& request) {
            if (request.buttons == platform::Buttons::OK) return Answer::OK;
            if (!request.text.contains(QStringLiteral(".zon")) &&
                !request.text.contains(QStringLiteral("zone file"))) {
                return designs;
            }
            zoneQuestions_.push_back(request.text + QStringLiteral(" | ") +
                                     loads_->windowTitle() + QStringLiteral(" | ") +
                                     loadsBox("LOGainsText(0)").text());
            return zones;
        };
        dialogs.fileAnswerBy = [](const platform::FileDialogRequest& request) {
            return platform::FileDialogResult(request.initialDirectory + QStringLiteral("/") +
                                              request.fileName);
        };
    }

    // Ctrl+A, `value` and Tab to the control that has the focus; the control they went to.
    static QWidget* keysToFocus(const char* value) {
        QWidget* into = QApplication::focusWidget();
        RealDisplay::Key(QStringLiteral("ctrl+a"));
        RealDisplay::Type(QString::fromLatin1(value));
        RealDisplay::Key(QStringLiteral("Tab"));
        RealDisplay::Settle(200);
        return into;
    }

    void exitByKeys() {
        RealDisplay::Key(QStringLiteral("ctrl+q"));
        RealDisplay::SettleUntil([this] { return !main().isVisible(); }, 3000);
    }

    QTemporaryDir folder_;
    QPointer<frmAvgBlock> loads_;
    std::vector<QPointer<DesignWindow>> designs_;
    std::vector<QString> zoneQuestions_;
};

// B's heating inlet typed and not left, saved by the loads window's Save; a click into the
// gain box (and Return there) lights nothing. A's gain saved next leaves B's inlet in no file:
// B's close asks about it, naming that save, and its No keeps A's gain in the file, which the
// exit asks nothing more about.
class AfterASaveOnDisplay : public TypedBoxAndQuestionOnDisplay,
                            public ::testing::WithParamInterface<bool> {};

TEST_P(AfterASaveOnDisplay, AClickIntoAnotherBoxChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(openZ1());
    QPointer<DesignWindow> a = &newLinked("NewBorehole");
    QPointer<DesignWindow> b = &newLinked("NewBorehole");
    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*b));
    typeIn("LOInletTempText(1)", "45", false);
    saveToZ1();
    EXPECT_EQ(line(kHeatingInletLine), "45");
    EXPECT_FALSE(saveLit());
    click(loadsBox("LOGainsText(0)"));
    RealDisplay::Settle(200);
    if (GetParam()) RealDisplay::Key(QStringLiteral("Return"));
    RealDisplay::Settle(200);
    EXPECT_FALSE(saveLit());

    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*a));
    typeIn("LOGainsText(0)", "39.6", true);
    saveToZ1();
    EXPECT_EQ(line(kCoolingGainLine), "39.6");
    EXPECT_EQ(line(kHeatingInletLine), "50");

    answering(Answer::No, Answer::No);
    b->Unload();
    RealDisplay::Settle(200);
    ASSERT_EQ(zoneQuestions_.size(), 1u);
    EXPECT_TRUE(zoneQuestions_[0].contains(modResource::ResourceQText(kSavedSinceText)))
        << zoneQuestions_[0].toStdString();
    answering(Answer::Yes, Answer::No);
    exitByKeys();
    EXPECT_FALSE(main().isVisible());
    EXPECT_TRUE(zoneQuestions_.empty());
    EXPECT_EQ(line(kCoolingGainLine), "39.6");
    EXPECT_EQ(line(kCoolingInletLine), "85");
    EXPECT_EQ(line(kHeatingInletLine), "50");
}

INSTANTIATE_TEST_SUITE_P(Cases, AfterASaveOnDisplay, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "ClickAndReturn" : "Click";
                         });

// b's gain 40, then p's 37 typed in the loads window after a click on p's title bar and one
// into the gain box; the exit by its keys: Yes to b's save, Cancel at its zone question, asked
// with b's 40 on screen. The loads window is active again showing p's 37, and the next keys
// go to the box they went to before, for p.
TEST_F(TypedBoxAndQuestionOnDisplay, ACancelAtTheExitLeavesTheLoadsWindowAsItWas) {
    ASSERT_NO_FATAL_FAILURE(openZ1());
    QPointer<DesignWindow> b = &newLinked("NewBorehole");
    QPointer<DesignWindow> p = &newLinked("NewSurfaceWater");
    ASSERT_NO_FATAL_FAILURE(saveDesignAs(*b, "b.zav"));
    ASSERT_NO_FATAL_FAILURE(saveDesignAs(*p, "p.zav"));
    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*b));
    typeIn("LOGainsText(0)", "40", true);
    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*p));
    typeIn("LOGainsText(0)", "37", true);
    const QString caption = loads_->windowTitle();
    EXPECT_TRUE(caption.endsWith(QStringLiteral(" - p")) || caption.endsWith(QStringLiteral("  p"))) << caption.toStdString();
    const std::string filed = [] {
        std::ifstream file(z1(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }();
    auto* next = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(next, nullptr);
    const QString nextName = next->objectName();

    answering(Answer::Cancel, Answer::Yes);
    exitByKeys();
    ASSERT_TRUE(main().isVisible());
    ASSERT_EQ(zoneQuestions_.size(), 1u);
    EXPECT_TRUE(zoneQuestions_[0].endsWith(QStringLiteral(" b | 40.0")))
        << zoneQuestions_[0].toStdString();
    std::ifstream file(z1(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), filed);
    EXPECT_TRUE(active(*loads_));
    EXPECT_EQ(loads_->windowTitle(), caption);
    EXPECT_EQ(loadsBox("LOGainsText(0)").text(), "37.0");
    EXPECT_EQ(QApplication::focusWidget(), next);

    // The next keys are p's.
    RealDisplay::Key(QStringLiteral("ctrl+a"));
    RealDisplay::Type(QStringLiteral("2"));
    RealDisplay::Key(QStringLiteral("Tab"));
    RealDisplay::Settle(200);
    const double typedForP = runtime::Val(next->text().toStdString());
    EXPECT_EQ(typedForP, 2);
    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*b));
    EXPECT_EQ(loadsBox("LOGainsText(0)").text(), "40.0");
    EXPECT_NE(runtime::Val(next->text().toStdString()), typedForP) << nextName.toStdString();
    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*p));
    EXPECT_EQ(runtime::Val(next->text().toStdString()), typedForP) << nextName.toStdString();
    EXPECT_EQ(loadsBox("LOGainsText(0)").text(), "37.0");

    answering(Answer::No, Answer::No);
    exitByKeys();
}

// A flow typed to 0, or a heating inlet emptied, and not left; a click on the borehole's title
// bar, its File > Save by its keys, Yes to the zone file's question, a click into the gain box:
// the file, the loads window and the borehole hold what the box's rule keeps, Save stays dark.
struct NotLeftOnDisplay {
    const char* box;
    const char* value;
    std::size_t line;
    const char* written;
    const char* shown;
    const char* designBox;
    // The value kept is the one the file holds: nothing is asked, and Save stays lit for the
    // user's change.
    bool asFiled;
};

class FiledBeforeLeftOnDisplay : public TypedBoxAndQuestionOnDisplay,
                                 public ::testing::WithParamInterface<NotLeftOnDisplay> {};

TEST_P(FiledBeforeLeftOnDisplay, TheSaveFilesWhatTheBoxKeeps) {
    const NotLeftOnDisplay row = GetParam();
    ASSERT_NO_FATAL_FAILURE(openZ1());
    QPointer<DesignWindow> a = &newLinked("NewBorehole");
    ASSERT_NO_FATAL_FAILURE(saveDesignAs(*a, "a.zav"));
    typeIn(row.box, row.value, false);
    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*a));
    answering(Answer::Yes, Answer::No);
    RealDisplay::Key(QStringLiteral("ctrl+s"));
    RealDisplay::Settle(300);
    EXPECT_EQ(zoneQuestions_.size(), row.asFiled ? 0u : 1u);
    click(loadsBox("LOGainsText(0)"));
    RealDisplay::Settle(200);
    EXPECT_EQ(loadsBox(row.box).text(), row.shown);
    EXPECT_EQ(saveLit(), row.asFiled);
    EXPECT_EQ(line(row.line), row.written);
    EXPECT_EQ(control<QLineEdit>(*a, QString::fromLatin1(row.designBox)).text(), row.shown);
    answering(Answer::No, Answer::No);
    exitByKeys();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FiledBeforeLeftOnDisplay,
    ::testing::Values(NotLeftOnDisplay{"FLFlowRateText", "0", one_zone_file::kFlowLine, "3",
                                       "3.0", "FLFlowRateText", true},
                      NotLeftOnDisplay{"LOInletTempText(1)", "", kHeatingInletLine, "32", "32.0",
                                       "FLInletTempText(1)", false}),
    [](const ::testing::TestParamInfo<NotLeftOnDisplay>& info) {
        return info.index == 0 ? "FlowOfZero" : "EmptiedInlet";
    });

// As the cancelled exit above, but p's 37 is not left: the next keys still go into the gain
// box, for p, never to a button of the loads window.
TEST_F(TypedBoxAndQuestionOnDisplay, ACancelAtTheExitGivesTheBoxTypedInTheNextKey) {
    ASSERT_NO_FATAL_FAILURE(openZ1());
    QPointer<DesignWindow> b = &newLinked("NewBorehole");
    QPointer<DesignWindow> p = &newLinked("NewSurfaceWater");
    ASSERT_NO_FATAL_FAILURE(saveDesignAs(*b, "b.zav"));
    ASSERT_NO_FATAL_FAILURE(saveDesignAs(*p, "p.zav"));
    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*b));
    typeIn("LOGainsText(0)", "40", true);
    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*p));
    typeIn("LOGainsText(0)", "37", false);
    const QString caption = loads_->windowTitle();

    answering(Answer::Cancel, Answer::Yes);
    exitByKeys();
    ASSERT_TRUE(main().isVisible());
    EXPECT_TRUE(active(*loads_));
    EXPECT_EQ(loads_->windowTitle(), caption);
    EXPECT_EQ(runtime::Val(loadsBox("LOGainsText(0)").text().toStdString()), 37);
    EXPECT_EQ(keysToFocus("5"), &loadsBox("LOGainsText(0)"));
    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*b));
    EXPECT_EQ(loadsBox("LOGainsText(0)").text(), "40.0");
    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*p));
    EXPECT_EQ(loadsBox("LOGainsText(0)").text(), "5.0");

    // The loads window's own close box, 39 not left, Cancel: the same.
    typeIn("LOGainsText(0)", "39", false);
    answering(Answer::Cancel, Answer::No);
    EXPECT_TRUE(clickCloseButton(*loads_));
    RealDisplay::Settle(300);
    ASSERT_FALSE(loads_.isNull());
    EXPECT_EQ(keysToFocus("6"), &loadsBox("LOGainsText(0)"));
    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*b));
    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*p));
    EXPECT_EQ(loadsBox("LOGainsText(0)").text(), "6.0");

    answering(Answer::No, Answer::No);
    exitByKeys();
}

// Borehole 1 (not linked) active at the exit closes unasked; Cancel at borehole 2's save
// question. Borehole 2 is active, the loads window shows its set and names it, and a gain typed
// there after a click on borehole 2 and into the gain box is borehole 2's.
TEST_F(TypedBoxAndQuestionOnDisplay, WhereTheActiveWindowClosedKeysReachTheDesignActiveNow) {
    ASSERT_NO_FATAL_FAILURE(openZ1());
    QPointer<DesignWindow> borehole1 = &newLinked("NewBorehole", false);
    ASSERT_NO_FATAL_FAILURE(saveDesignAs(*borehole1, "b1.zav"));
    QPointer<DesignWindow> borehole2 = &newLinked("NewBorehole");
    QPointer<DesignWindow> horizontal = &newLinked("NewHorizontal");
    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*horizontal));
    typeIn("LOGainsText(0)", "40", true);
    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*borehole2));
    auto& ownInlet = control<QLineEdit>(*borehole2, QStringLiteral("FLInletTempText(0)"));
    showPageOf(ownInlet);
    RealDisplay::Settle(100);
    EXPECT_EQ(runtime::Val(typeKeys(*borehole2, "FLInletTempText(0)", "90").toStdString()), 90);
    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*horizontal));
    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*borehole1));

    const QString asked = QStringLiteral("Save %1 before closing?").arg(borehole2->Caption());
    answering(Answer::No, Answer::No);
    dialogs.answerBy = [asked](const platform::MessageRequest& request) {
        if (request.buttons == platform::Buttons::OK) return Answer::OK;
        return request.text == asked ? Answer::Cancel : Answer::No;
    };
    exitByKeys();
    ASSERT_TRUE(main().isVisible());
    EXPECT_TRUE(borehole1.isNull());
    EXPECT_TRUE(active(*borehole2));
    EXPECT_TRUE(loads_->windowTitle().endsWith(borehole2->Caption()))
        << loads_->windowTitle().toStdString();
    EXPECT_EQ(loadsBox("LOInletTempText(0)").text(), "90.0");

    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*borehole2));
    typeIn("LOGainsText(0)", "24", true);
    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*horizontal));
    EXPECT_EQ(loadsBox("LOGainsText(0)").text(), "40.0");
    ASSERT_NO_FATAL_FAILURE(clickTitleBar(*borehole2));
    EXPECT_EQ(loadsBox("LOGainsText(0)").text(), "24.0");

    answering(Answer::No, Answer::No);
    exitByKeys();
}

}  // namespace
}  // namespace typed_box_and_question
}  // namespace display_tests
