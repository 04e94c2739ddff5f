// The check of an opened design runs its Calculate out of the user's sight; a click that the
// X server delivers meanwhile waits for the opening to end and then runs, never inside it. A
// sizing-mode borehole design shows its length iteration step by step, and lets events run
// at each step.
#include <QProcess>
#include <QPushButton>
#include <QThread>

#include <filesystem>

#include "app/tests/DisplayWindowsFixture.h"
#include "design/borehole/BoreholeFiles.h"

namespace display_tests {
namespace {

class OpenCheckOnDisplay : public DisplayWindowsTest {
protected:
    // A click at `at` that the X server queues for the program while it takes no events: it
    // runs where the program next lets the user's input in.
    static void QueueClick(const QPoint& at) {
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), RealDisplay::ClickAt(at)), 0);
        QThread::msleep(300);
    }

    // A borehole design linked to the example house's zones, calculated in sizing mode and
    // saved as the program saves it; every window closed again.
    std::filesystem::path calculatedDesign() {
        namespace fs = std::filesystem;
        const fs::path program = platform::ProgramFolder();
        const fs::path source = fs::path(KORVANE_SOURCE_DIR) / "data";
        fs::remove_all(program / "pumps");
        fs::copy(source / "pumps", program / "pumps", fs::copy_options::recursive);
        fs::copy_file(source / "zones" / "Example House.zon", program / "zones" / "Example House.zon",
                      fs::copy_options::overwrite_existing);
        borehole::BoreholeDesignFile file;
        file.information = NewProjectInformation();
        file.design = borehole::NewBoreholeDesign(false);
        file.link = {"frmAvgBlock", "", "Example House.zon", "zones", 1};
        const fs::path linked = fs::path(folder_.path().toStdString()) / "Linked.zav";
        borehole::WriteBoreholeDesignFile(linked, file);
        open(linked);
        RealDisplay::Settle(200);
        auto* design = dynamic_cast<DesignWindow*>(main().ActiveForm());
        if (design == nullptr) throw std::runtime_error("no design window");
        control<QPushButton>(*design, QStringLiteral("CACalculateCommand(0)")).click();
        const fs::path sized = fs::path(folder_.path().toStdString()) / "Sized.zav";
        dialogs.fileAnswers.push_back(QString::fromStdString(sized.string()));
        trigger(QStringLiteral("mnuFileSaveAs"));
        for (QMdiSubWindow* child : main().mdiArea()->subWindowList()) {
            dialogs.answers = {platform::Answer::No, platform::Answer::No};
            if (auto* form = qobject_cast<ChildWindow*>(child->widget())) form->Unload();
        }
        RealDisplay::Settle(200);
        return sized;
    }

    // File Open of `path`, without letting events run after it.
    void open(const std::filesystem::path& path) {
        dialogs.fileAnswers.push_back(QString::fromStdString(path.string()));
        main().menuItem(QStringLiteral("mnuFileOpen"))->trigger();
    }

    QTemporaryDir folder_;
};

TEST_F(OpenCheckOnDisplay, AClickDuringTheCheckOfASizingDesignRunsAfterIt) {
    const std::filesystem::path sized = calculatedDesign();
    // A window of its own beside the main window, whose button notes when its click runs.
    main().setGeometry(20, 40, 1200, 1000);
    QPushButton probe(QStringLiteral("Probe"));
    probe.setGeometry(1300, 200, 160, 60);
    probe.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&probe));
    RealDisplay::Settle(300);
    const QPoint centre = probe.mapToGlobal(probe.rect().center());
    ASSERT_EQ(QApplication::widgetAt(centre), &probe);
    bool opening = false;
    bool clicked = false;
    bool clickedWhileOpening = false;
    QObject::connect(&probe, &QPushButton::clicked, [&] {
        clicked = true;
        clickedWhileOpening = clickedWhileOpening || opening;
    });

    QueueClick(centre);
    opening = true;
    open(sized);
    opening = false;
    ASSERT_NE(dynamic_cast<DesignWindow*>(main().ActiveForm()), nullptr);
    EXPECT_TRUE(RealDisplay::SettleUntil([&] { return clicked; }, 5000));
    EXPECT_FALSE(clickedWhileOpening);
}

}  // namespace
}  // namespace display_tests
