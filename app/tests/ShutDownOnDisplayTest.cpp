// Leaving the program by a click on the main window's close box, which the window manager
// draws and turns into a close request, with a design linked to its loads window open.
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/tests/DisplayWindowsFixture.h"
#include "design/borehole/BoreholeFiles.h"
#include "loads/frmAvgBlock.h"

namespace display_tests {
namespace {

namespace fs = std::filesystem;

class ShutDownOnDisplay : public DisplayWindowsTest {
protected:
    // A borehole design linked to the example house's zones in the average block loads window,
    // saved by the program itself and closed again.
    fs::path savedLinkedDesign(const char* name) {
        const fs::path program = platform::ProgramFolder();
        const fs::path source = fs::path(KORVANE_SOURCE_DIR) / "data";
        fs::remove_all(program / "pumps");
        fs::copy(source / "pumps", program / "pumps", fs::copy_options::recursive);
        fs::copy_file(source / "zones" / "Example House.zon",
                      program / "zones" / "Example House.zon",
                      fs::copy_options::overwrite_existing);
        borehole::BoreholeDesignFile file;
        file.information = NewProjectInformation();
        file.design = borehole::NewBoreholeDesign(false);
        file.link = {"frmAvgBlock", "", "Example House.zon", "zones", 1};
        const fs::path path = fs::path(folder_.path().toStdString()) / name;
        borehole::WriteBoreholeDesignFile(path, file);
        DesignWindow& design = open(path);
        trigger(QStringLiteral("mnuFileSave"));
        dialogs.answers = {platform::Answer::No, platform::Answer::No};
        design.Unload();
        if (frmAvgBlock* loads = main().NewFrmAvgBlock()) loads->Unload();
        RealDisplay::Settle(200);
        dialogs.messages.clear();
        return path;
    }

    DesignWindow& open(const fs::path& path) {
        dialogs.fileAnswers.push_back(QString::fromStdString(path.string()));
        trigger(QStringLiteral("mnuFileOpen"));
        auto* design = dynamic_cast<DesignWindow*>(main().ActiveForm());
        if (design == nullptr) throw std::runtime_error("no design window opened");
        return *design;
    }

    // A click on the close box at the right end of the title bar the window manager gives the
    // main window; true once the program has asked a question or closed the window.
    bool clickCloseBox() {
        const QRect frame = main().frameGeometry();
        const int titleHeight = main().geometry().top() - frame.top();
        if (titleHeight <= 0) throw std::runtime_error("the main window has no title bar");
        const QPoint closeBox(frame.right() - titleHeight / 2 - 2, frame.top() + titleHeight / 2);
        // The pointer comes from inside the window, as a user's does: left where the close box
        // of an earlier test's window was, it has not entered this one's, and the window
        // manager takes no press on it.
        const QPoint inside = main().geometry().center();
        RealDisplay::Send({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                           QString::number(inside.x()), QString::number(inside.y())});
        RealDisplay::Send(RealDisplay::ClickAt(closeBox));
        return RealDisplay::SettleUntil(
            [this] { return !main().isVisible() || !dialogs.messages.empty(); }, 5000);
    }

    static std::string bytes(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    QTemporaryDir folder_;
};

TEST_F(ShutDownOnDisplay, AnUnchangedLinkedDesignClosesUnaskedAndItsFileStaysAsSaved) {
    const fs::path path = savedLinkedDesign("A.zav");
    const std::string saved = bytes(path);
    open(path);
    ASSERT_NE(main().NewFrmAvgBlock(), nullptr);
    // Were a question asked, Yes would save the design.
    dialogs.answers = {platform::Answer::Yes, platform::Answer::Yes};
    ASSERT_TRUE(clickCloseBox());
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(bytes(path), saved);
}

TEST_F(ShutDownOnDisplay, CancelAtAChangedDesignLeavesItAndItsLoadsWindowOpenAndLinked) {
    const fs::path path = savedLinkedDesign("B.zav");
    const std::string saved = bytes(path);
    QPointer<DesignWindow> design = &open(path);
    QPointer<frmAvgBlock> loads = main().NewFrmAvgBlock();
    ASSERT_NE(loads, nullptr);
    main().mdiArea()->setActiveSubWindow(design->subWindow());
    auto& name = control<QLineEdit>(*design, QStringLiteral("INProjectNameText"));
    showPageOf(name);
    RealDisplay::Settle(200);
    click(name);
    RealDisplay::Type(QStringLiteral("Changed"));
    ASSERT_EQ(name.text(), "Changed");
    dialogs.answers = {platform::Answer::Cancel};
    ASSERT_TRUE(clickCloseBox());
    RealDisplay::Settle(200);

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Save B.zav before closing?");
    EXPECT_TRUE(main().isVisible());
    ASSERT_FALSE(design.isNull());
    ASSERT_FALSE(loads.isNull());
    EXPECT_TRUE(main().registry().frmAvgBlockWindowExists());
    EXPECT_EQ(design->linkType(), "frmAvgBlock");
    EXPECT_EQ(design->LoadsHome(), loads.data());
    EXPECT_EQ(design->zoneNumber(), 1);
    EXPECT_EQ(bytes(path), saved);
}

// Loads typed in the loads window: No to the design, Cancel to its zone file stops the close,
// each question asked once, the design open and linked with 39.6, the zone file as it was.
TEST_F(ShutDownOnDisplay, CancelAtTheZoneFileKeepsTheProgramAndTheTypedLoads) {
    const fs::path path = savedLinkedDesign("C.zav");
    const fs::path zones = platform::ProgramFolder() / "zones" / "Example House.zon";
    const std::string zoneFile = bytes(zones);
    QPointer<DesignWindow> design = &open(path);
    QPointer<frmAvgBlock> loads = main().NewFrmAvgBlock();
    ASSERT_NE(loads, nullptr);
    main().mdiArea()->setActiveSubWindow(loads->subWindow());
    auto& gain = control<QLineEdit>(*loads, QStringLiteral("LOGainsText(0)"));
    RealDisplay::Settle(200);
    click(gain);
    RealDisplay::Key(QStringLiteral("ctrl+a"));
    RealDisplay::Type(QStringLiteral("39.6"));
    RealDisplay::Key(QStringLiteral("Tab"));
    RealDisplay::Settle(200);
    ASSERT_EQ(gain.text(), "39.6");
    dialogs.answers = {platform::Answer::No, platform::Answer::Cancel};
    ASSERT_TRUE(clickCloseBox());
    RealDisplay::SettleUntil([this] { return dialogs.messages.size() >= 2; }, 5000);
    RealDisplay::Settle(200);

    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text, "Save C.zav before closing?");
    EXPECT_EQ(dialogs.messages[1].text, "Save Example House.zon before closing?");
    EXPECT_TRUE(main().isVisible());
    ASSERT_FALSE(design.isNull());
    ASSERT_FALSE(loads.isNull());
    EXPECT_EQ(design->linkType(), "frmAvgBlock");
    EXPECT_EQ(design->LoadsHome(), loads.data());
    EXPECT_DOUBLE_EQ(loads->ZoneList(0).gains(0, 0), 39.6);
    EXPECT_EQ(bytes(zones), zoneFile);
}

}  // namespace
}  // namespace display_tests
