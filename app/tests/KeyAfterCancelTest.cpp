// After a Cancel the next key goes where it went before: to the box the user was typing in,
// never to a button, and for the design whose set the loads window showed. Where the window
// that was active closed before the Cancel, the loads window shows the set of the design active
// now, and keys reach that design. Driven as the user drives the windows: keys sent to the
// control that has the focus, whatever it is, menus and close boxes clicked, every question
// answered.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <string>

#include "app/tests/ZonesHeldByTheirDesignFixture.h"

namespace app_tests {
namespace key_after_cancel {
namespace {

namespace fs = std::filesystem;
using platform::Answer;

const QString kGain = QStringLiteral("LOGainsText(0)");
const QString kInlet = QStringLiteral("LOInletTempText(0)");

class KeyAfterCancelTest : public ZonesHeldByTheirDesignTest {
protected:
    // The user types `keys` into the box, its text selected first; the box keeps the focus.
    void typeNotLeft(QWidget& window, const QString& name, const char* keys) {
        activate(window);
        typeKeys(window, name, QString::fromLatin1(keys));
    }

    // Ctrl+A, `keys` and Tab, each sent to whatever control has the focus, as the keyboard
    // sends them; the control they went to.
    static QWidget* keysToFocus(const char* keys) {
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) return nullptr;
        const QPointer<QWidget> into = target;
        QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        QApplication::sendEvent(target, &selectAll);
        for (const char* key = keys; *key != '\0'; ++key) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QLatin1Char(*key)));
            QApplication::sendEvent(target, &press);
        }
        if (into) platform::testing::PressTab(*into);
        settle();
        return into;
    }

    // Every question answered: a zone question `zones`, a design's save question `designs`
    // (or by `designAnswer` where given), an OK box OK. A Yes saves where the dialog proposes.
    void answering(Answer zones, std::function<Answer(const QString&)> designAnswer) {
        answerZoneQuestions(zones);
        dialogs.answerBy = [zones, designAnswer](const platform::MessageRequest& request) {
            if (request.buttons == platform::Buttons::OK) return Answer::OK;
            const bool aboutZones = request.text.contains(QStringLiteral(".zon")) ||
                                    request.text.contains(QStringLiteral("zone file"));
            return aboutZones ? zones : designAnswer(request.text);
        };
    }

    QString gainOf(QWidget& loads, DesignWindow& design) {
        activate(design);
        return text(loads, kGain);
    }
};

// The exit with the loads window active, p's gain typed and not left: Yes to b's save, Cancel
// at its zone question, OK to "Project file not saved.". The loads window is active, showing
// p's set with the 37, and the next key goes into the gain box, for p.
TEST_F(KeyAfterCancelTest, AtTheExitTheNextKeyGoesToTheBoxTypedIn) {
    const fs::path z1 = layOut("z1.zon");
    QWidget& block = loadsWithOpened("frmAvgBlock", z1);
    DesignWindow& b = newLinkedDesign(DesignKind::Borehole);
    saveAs(b, "b.zav");
    DesignWindow& p = newLinkedDesign(DesignKind::SurfaceWater);
    saveAs(p, "p.zav");
    activate(b);
    typeAndTab(block, kGain, "40");
    activate(p);
    typeNotLeft(block, kGain, "37");
    const QString caption = block.windowTitle();
    ASSERT_TRUE(caption.endsWith(QStringLiteral(" p"))) << caption.toStdString();

    answering(Answer::Cancel, [](const QString&) { return Answer::Yes; });
    click("mnuFileExit");
    ASSERT_TRUE(main().isVisible());
    EXPECT_EQ(main().ActiveForm(), &block);
    EXPECT_EQ(block.windowTitle(), caption);
    EXPECT_EQ(text(block, kGain).toDouble(), 37);
    EXPECT_EQ(keysToFocus("5"), &box(block, kGain));
    EXPECT_EQ(gainOf(block, b), "40.0");
    EXPECT_EQ(gainOf(block, p), "5.0");
}

// The loads window's own close box, p's gain typed and not left, Cancel at the zone question:
// the next key goes into the gain box, for p.
TEST_F(KeyAfterCancelTest, AtTheLoadsWindowsCloseTheNextKeyGoesToTheBoxTypedIn) {
    const fs::path z1 = layOut("z1.zon");
    QWidget& block = loadsWithOpened("frmAvgBlock", z1);
    DesignWindow& b = newLinkedDesign(DesignKind::Borehole);
    DesignWindow& p = newLinkedDesign(DesignKind::SurfaceWater);
    activate(b);
    typeAndTab(block, kGain, "40");
    activate(p);
    typeNotLeft(block, kGain, "39");

    answering(Answer::Cancel, [](const QString&) { return Answer::No; });
    EXPECT_FALSE(block.parentWidget()->close());
    settle();
    EXPECT_EQ(main().ActiveForm(), &block);
    EXPECT_EQ(keysToFocus("5"), &box(block, kGain));
    EXPECT_EQ(gainOf(block, b), "40.0");
    EXPECT_EQ(gainOf(block, p), "5.0");
}

// The exit closes borehole 1, which was active, unasked; Cancel at borehole 2's save question.
// Borehole 2 is active, and the loads window shows its set and names it: a gain typed there
// next is borehole 2's, the horizontal keeps its 40.
TEST_F(KeyAfterCancelTest, WhereTheActiveWindowClosedKeysReachTheDesignActiveNow) {
    const fs::path z1 = layOut("z1.zon");
    QWidget& block = loadsWithOpened("frmAvgBlock", z1);
    click("NewBorehole");
    auto* first = dynamic_cast<DesignWindow*>(main().ActiveForm());
    ASSERT_NE(first, nullptr);
    saveAs(*first, "b1.zav");
    const QPointer<DesignWindow> borehole1 = first;
    DesignWindow& borehole2 = newLinkedDesign(DesignKind::Borehole);
    DesignWindow& horizontal = newLinkedDesign(DesignKind::Horizontal);
    typeAndTab(block, kGain, "40");
    activate(borehole2);
    typeAndTab(borehole2, QStringLiteral("FLInletTempText(0)"), "90");
    activate(horizontal);
    activate(*borehole1);

    const QString asked = QStringLiteral("Save %1 before closing?").arg(borehole2.Caption());
    answering(Answer::No, [asked](const QString& text) {
        return text == asked ? Answer::Cancel : Answer::No;
    });
    click("mnuFileExit");
    settle();
    ASSERT_TRUE(main().isVisible());
    EXPECT_TRUE(borehole1.isNull());
    EXPECT_EQ(main().ActiveForm(), &borehole2);
    EXPECT_TRUE(block.windowTitle().endsWith(borehole2.Caption())) << block.windowTitle().toStdString();
    EXPECT_EQ(text(block, kInlet), "90.0");

    // A click on borehole 2, then on the loads window's gain box: 24 and Tab.
    activate(borehole2);
    activate(block);
    box(block, kGain).setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(keysToFocus("24"), &box(block, kGain));
    EXPECT_EQ(gainOf(block, horizontal), "40.0");
    EXPECT_EQ(gainOf(block, borehole2), "24.0");
}

}  // namespace
}  // namespace key_after_cancel
}  // namespace app_tests
