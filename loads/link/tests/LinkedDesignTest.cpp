// The design a loads window is linked to: every link records it, the loads caption follows its
// caption, its activation takes the loads even where another design bears the same caption, and
// a close whose save fails leaves the link as it was.
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>

#include "loads/link/tests/LinkFixture.h"

namespace link_tests {
namespace {

class LinkedDesignTest : public LinkTest {
protected:
    // The average block loads window with the new zone its New button makes.
    frmAvgBlock& openAvgBlockWithAZone() {
        frmAvgBlock& loads = openAvgBlock();
        loads.findChild<QPushButton*>("LONewCommand")->click();
        return loads;
    }
    // File > Save As of the active design into `folder` as `name`.
    void saveAs(const std::filesystem::path& folder, const char* name) {
        std::filesystem::create_directories(folder);
        dialogs.fileAnswers.push_back(QString::fromStdString((folder / name).string()));
        click("mnuFileSaveAs");
    }
    std::filesystem::path folder(const char* name) const {
        return std::filesystem::path(files_.path().toStdString()) / name;
    }

private:
    QTemporaryDir files_;
};

// The answer to a linked design's save asking first whether to save the loads' new zones.
constexpr platform::Answer kZonesStayUnsaved = platform::Answer::No;

struct DesignKindCase {
    const char* newItem;
    const char* name;
};

class LinkFromTheLoadsWindow : public LinkedDesignTest,
                               public ::testing::WithParamInterface<DesignKindCase> {};

// Two designs saved as "site.zav" in two folders bear one caption. The loads window shows the
// first one's zones when the second is linked from it: the second takes a copy, which the
// loads window shows from then on.
TEST_P(LinkFromTheLoadsWindow, IsTakenUpByThatDesignUnderASharedCaption) {
    frmAvgBlock& loads = openAvgBlockWithAZone();
    ASSERT_GT(loads.zoneNumber(), 0);
    DesignWindow& first = newDesign(GetParam().newItem);
    click("mnuLink");
    ASSERT_EQ(loads.designLinkID(), first.myID());
    dialogs.answers = {kZonesStayUnsaved};
    saveAs(folder("a"), "site.zav");
    DesignWindow& second = newDesign(GetParam().newItem);
    saveAs(folder("b"), "site.zav");
    ASSERT_EQ(first.Caption(), second.Caption());
    ASSERT_EQ(second.zoneNumber(), 0);

    activate(loads);
    click("mnuLink");
    ASSERT_EQ(second.linkType(), "frmAvgBlock");
    EXPECT_EQ(loads.linkedDesign(), &second);
    EXPECT_EQ(loads.designLinkID(), second.myID());
    EXPECT_EQ(second.zoneNumber(), loads.zoneNumber());
    EXPECT_NE(second.zoneSet(), first.zoneSet());

    activate(second);
    EXPECT_EQ(second.zoneNumber(), loads.zoneNumber());
    EXPECT_EQ(loads.designLinkID(), second.myID());
    EXPECT_EQ(loads.linkedDesign(), &second);

    // The first design, linked as well, claims the loads window when it becomes active.
    activate(first);
    EXPECT_EQ(loads.linkedDesign(), &first);
    activate(second);
    EXPECT_EQ(loads.linkedDesign(), &second);
}

INSTANTIATE_TEST_SUITE_P(EveryDesignKind, LinkFromTheLoadsWindow,
                         ::testing::Values(DesignKindCase{"NewBorehole", "Borehole"},
                                           DesignKindCase{"NewHorizontal", "Horizontal"},
                                           DesignKindCase{"NewSurfaceWater", "SurfaceWater"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkedDesignTest, TheLoadsCaptionFollowsTheLinkedDesignsCaption) {
    frmAvgBlock& loads = openAvgBlock();
    frmBHDesign& linked = newBorehole();
    click("mnuLink");
    ASSERT_EQ(loads.windowTitle(), "Average Block Loads - Borehole Design Project #1");
    saveAs(folder("a"), "Library.zav");
    EXPECT_EQ(loads.windowTitle(), "Average Block Loads -  Library");

    // Another design's name is not the loads window's business.
    newBorehole();
    saveAs(folder("a"), "Office.zav");
    EXPECT_EQ(loads.windowTitle(), "Average Block Loads -  Library");

    // Once the design has left, the plain title stays.
    activate(linked);
    click("mnuUnlink");
    EXPECT_EQ(loads.windowTitle(), "Average Block Loads");
    EXPECT_EQ(loads.linkedDesign(), nullptr);
    saveAs(folder("b"), "Museum.zav");
    EXPECT_EQ(loads.windowTitle(), "Average Block Loads");
}

TEST_F(LinkedDesignTest, AYesOnCloseWhoseSaveFailsKeepsTheWindowAndItsLink) {
    frmAvgBlock& loads = openAvgBlockWithAZone();
    frmBHDesign& design = newBorehole();
    click("mnuLink");
    dialogs.answers = {kZonesStayUnsaved};
    saveAs(folder("gone"), "Library.zav");
    ASSERT_TRUE(design.currentFileCheck());
    const QString caption = loads.windowTitle();
    const int16_t zones = loads.zoneNumber();
    // The design's folder goes away: its save cannot write.
    std::filesystem::remove_all(folder("gone"));

    dialogs.messages.clear();
    dialogs.answers = {platform::Answer::Yes, kZonesStayUnsaved};
    EXPECT_FALSE(design.Unload());
    QApplication::processEvents();
    ASSERT_GE(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages.back().icon, platform::Icon::Warning);  // the write error
    EXPECT_TRUE(main().registry().bHExists(design.counter()));
    EXPECT_EQ(main().NewFrmBHDesign(design.counter()), &design);
    EXPECT_EQ(design.linkType(), "frmAvgBlock");
    EXPECT_EQ(design.LoadsHome(), &loads);
    EXPECT_EQ(loads.linkedDesign(), &design);
    EXPECT_EQ(loads.windowTitle(), caption);
    EXPECT_EQ(loads.zoneNumber(), zones);
    EXPECT_TRUE(lit(design, 8));
    EXPECT_TRUE(lit(loads, 0));

    // The loads window still shows the design's zones, and edits them.
    EXPECT_EQ(loads.loadsPanel().shown, design.zoneSet());
}

}  // namespace
}  // namespace link_tests
