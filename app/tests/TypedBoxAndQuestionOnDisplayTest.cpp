// A box typed in and not left, and a Cancel at the exit's zone question, on the real display
// with real clicks and keys: a click into another box after the loads window's Save changes
// nothing, and after the Cancel the loads window shows the set it showed, with the next key
// going where it went before.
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

    // A new design linked to the loads window; the designs cascaded on the left, the loads
    // window on the right, so that every title bar shows.
    DesignWindow& newLinked(const char* item) {
        DesignWindow& design = newDesign(QString::fromLatin1(item));
        designs_.push_back(&design);
        trigger(QStringLiteral("mnuLink"));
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
    // A click into the loads window's box and `value` typed over what it shows; Tab after it
    // where `leave`.
    void typeIn(const char* name, const char* value, bool leave) {
        QLineEdit& box = loadsBox(name);
        showPageOf(box);
        RealDisplay::Settle(100);
        click(box);
        RealDisplay::Key(QStringLiteral("ctrl+a"));
        RealDisplay::Type(QString::fromLatin1(value));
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

}  // namespace
}  // namespace typed_box_and_question
}  // namespace display_tests
