// Leaving the program with designs linked to a loads window: what the files hold afterwards and
// which windows a Cancel leaves open.
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "design/borehole/BoreholeFiles.h"
#include "design/horizontal/HorizontalFiles.h"
#include "design/surfacewater/SurfaceWaterFiles.h"
#include "design/tests/DesignWindowFixture.h"
#include "loads/frmAvgBlock.h"
#include "loads/frmZoneManage.h"
#include "shell/DesignKind.h"

namespace {

using platform::Answer;
namespace fs = std::filesystem;

class ShutDownTest : public design_tests::DesignWindowTest {
protected:
    // A design of `kind` linked to the example house's zones in the loads window `loads`, saved
    // by the program itself and closed again, so that opening it and saving it unchanged would
    // write the same bytes.
    fs::path savedLinkedDesign(const char* name, DesignKind kind, const char* loads) {
        LayOutZonesOnce();
        const DesignLink link{loads, "", "Example House.zon", "zones", 1};
        const fs::path path = here(name);
        switch (kind) {
            case DesignKind::Borehole: {
                borehole::BoreholeDesignFile file;
                file.information = NewProjectInformation();
                file.design = borehole::NewBoreholeDesign(false);
                file.link = link;
                borehole::WriteBoreholeDesignFile(path, file);
                break;
            }
            case DesignKind::Horizontal: {
                horizontal::HorizontalDesignFile file;
                file.information = NewProjectInformation();
                file.link = link;
                horizontal::WriteHorizontalDesignFile(path, file);
                break;
            }
            case DesignKind::SurfaceWater: {
                surfacewater::SurfaceWaterDesignFile file;
                file.link = link;
                surfacewater::WriteSurfaceWaterDesignFile(path, file);
                break;
            }
        }
        openFile(QString::fromStdString(path.string()));
        click("mnuFileSave");
        closeAll();
        dialogs.messages.clear();
        return path;
    }

    void LayOutZonesOnce() {
        if (laidOut_) return;
        LayOutExampleHouse();
        laidOut_ = true;
    }

    DesignWindow& open(const fs::path& path) {
        openFile(QString::fromStdString(path.string()));
        auto* design = dynamic_cast<DesignWindow*>(main().ActiveForm());
        if (design == nullptr) throw std::runtime_error("no design window opened");
        return *design;
    }

    // The main window's close box, its questions answered with `answers` in turn.
    void closeMainWindow(std::initializer_list<Answer> answers) {
        dialogs.answers.assign(answers);
        main().close();
        settle();
    }

    std::vector<std::string> questions() const {
        std::vector<std::string> texts;
        for (const auto& message : dialogs.messages) texts.push_back(message.text.toStdString());
        return texts;
    }

    static std::string bytes(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // Three designs, a pond, a horizontal and a borehole design in this order, linked to the
    // average block loads window, saved and opened again; their files' bytes as saved.
    void openThreeLinkedDesigns() {
        const DesignKind kinds[] = {DesignKind::SurfaceWater, DesignKind::Horizontal,
                                    DesignKind::Borehole};
        for (const DesignKind kind : kinds) {
            const std::string name = "D" + std::to_string(paths_.size() + 1) + ".zav";
            paths_.push_back(savedLinkedDesign(name.c_str(), kind, "frmAvgBlock"));
            saved_.push_back(bytes(paths_.back()));
        }
        for (const fs::path& path : paths_) designs_.push_back(&open(path));
        zoneFile_ = bytes(zoneFilePath());
    }

    // The user's change of design `index`: a project name typed in it.
    void changeDesign(size_t index, const char* projectName) {
        main().mdiArea()->setActiveSubWindow(designs_.at(index)->subWindow());
        enter(*designs_.at(index), QStringLiteral("INProjectNameText"),
              QString::fromUtf8(projectName));
    }

    static std::vector<std::string> linesOf(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            if (line.ends_with('\r')) line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    static fs::path zoneFilePath() {
        return platform::ProgramFolder() / "zones" / "Example House.zon";
    }

    std::vector<fs::path> paths_;
    std::vector<std::string> saved_;
    std::vector<QPointer<DesignWindow>> designs_;
    std::string zoneFile_;

private:
    bool laidOut_ = false;
};

// The user changed the second design: only it is asked about; Yes saves it, still linked, and
// No leaves its file as it was. The others and the zone file are left as they were.
class ChangedDesignShutDownTest : public ShutDownTest,
                                  public ::testing::WithParamInterface<Answer> {};

TEST_P(ChangedDesignShutDownTest, OnlyItIsAskedAboutAndYesSavesItStillLinked) {
    openThreeLinkedDesigns();
    changeDesign(1, "Changed here");
    dialogs.messages.clear();
    closeMainWindow({GetParam(), Answer::Cancel, Answer::Cancel});

    EXPECT_EQ(questions(), std::vector<std::string>{"Save D2.zav before closing?"});
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(bytes(paths_[0]), saved_[0]);
    EXPECT_EQ(bytes(paths_[2]), saved_[2]);
    EXPECT_EQ(bytes(zoneFilePath()), zoneFile_);
    if (GetParam() == Answer::No) {
        EXPECT_EQ(bytes(paths_[1]), saved_[1]);
        return;
    }
    // The project name is the one line that changed: the link lines are as saved.
    const std::vector<std::string> now = linesOf(bytes(paths_[1]));
    const std::vector<std::string> was = linesOf(saved_[1]);
    ASSERT_EQ(now.size(), was.size());
    size_t differing = 0;
    for (size_t i = 0; i < was.size(); ++i) {
        if (was[i] == now[i]) continue;
        ++differing;
        EXPECT_EQ(now[i], "Changed here") << "line " << i + 1;
    }
    EXPECT_EQ(differing, 1u);
}

INSTANTIATE_TEST_SUITE_P(YesAndNo, ChangedDesignShutDownTest,
                         ::testing::Values(Answer::Yes, Answer::No),
                         [](const ::testing::TestParamInfo<Answer>& info) {
                             return info.param == Answer::Yes ? "Yes" : "No";
                         });

// Zones the user changed in the loads window reach the design linked to it as it closes: it
// is asked about, and Yes saves the zone file and the design, still linked to it.
TEST_F(ShutDownTest, ZonesChangedInTheLoadsWindowAreSavedWithTheDesignStillLinked) {
    const fs::path path = savedLinkedDesign("A.zav", DesignKind::Borehole, "frmAvgBlock");
    const std::vector<std::string> was = linesOf(bytes(path));
    open(path);
    frmAvgBlock* loads = main().NewFrmAvgBlock();
    ASSERT_NE(loads, nullptr);
    main().mdiArea()->setActiveSubWindow(loads->subWindow());
    enter(*loads, QStringLiteral("LOGainsText(0)"), QStringLiteral("39.6"));
    const std::string zones = bytes(zoneFilePath());
    dialogs.fileAnswers.push_back(QString::fromStdString(zoneFilePath().string()));
    closeMainWindow({Answer::Yes, Answer::Yes});

    EXPECT_EQ(questions(),
              (std::vector<std::string>{"Save A.zav before closing?",
                                        "Would you like to save the modified zone file first?"}));
    EXPECT_FALSE(main().isVisible());
    EXPECT_NE(bytes(zoneFilePath()), zones);
    // Only the digest of the zones it was saved with changed, and the results, which were
    // found before the zones changed, are kept as not current.
    const std::vector<std::string> now = linesOf(bytes(path));
    ASSERT_EQ(now.size(), was.size());
    std::vector<std::string> changed;
    for (size_t i = 0; i < was.size(); ++i) {
        if (was[i] != now[i]) changed.push_back(was[i] + " -> " + now[i]);
    }
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[1], "1 -> 0");
    EXPECT_EQ(std::count(now.begin(), now.end(), "frmAvgBlock"), 1);
    EXPECT_EQ(std::count(now.begin(), now.end(), "none"), 0) << changed[0];
}

// Cancel at a design's question ends the shut-down: the designs not yet closed stay open and
// linked to the loads window, which stays open with its zones, and they size on them.
TEST_F(ShutDownTest, CancelKeepsTheLoadsWindowAndEveryDesignLeftOpenAndLinked) {
    openThreeLinkedDesigns();
    frmAvgBlock* loads = main().NewFrmAvgBlock();
    ASSERT_NE(loads, nullptr);
    changeDesign(0, "First changed");
    changeDesign(2, "Third changed");
    dialogs.messages.clear();
    closeMainWindow({Answer::Cancel});

    EXPECT_EQ(questions(), std::vector<std::string>{"Save D1.zav before closing?"});
    EXPECT_TRUE(main().isVisible());
    ASSERT_TRUE(registry().frmAvgBlockWindowExists());
    EXPECT_EQ(main().NewFrmAvgBlock(), loads);
    for (const QPointer<DesignWindow>& design : designs_) {
        ASSERT_FALSE(design.isNull());
        EXPECT_EQ(design->linkType(), "frmAvgBlock");
        EXPECT_EQ(design->zoneNumber(), 1);
    }

    // The first closes with No; the second, unchanged, closes unasked; Cancel at the third.
    dialogs.messages.clear();
    closeMainWindow({Answer::No, Answer::Cancel});
    EXPECT_EQ(questions(), (std::vector<std::string>{"Save D1.zav before closing?",
                                                     "Save D3.zav before closing?"}));
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(designs_[0].isNull());
    EXPECT_TRUE(designs_[1].isNull());
    ASSERT_FALSE(designs_[2].isNull());
    EXPECT_EQ(designs_[2]->linkType(), "frmAvgBlock");
    EXPECT_EQ(main().NewFrmAvgBlock(), loads);
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(bytes(paths_[i]), saved_[i]) << i;

    // The borehole design left open sizes on the loads window's zones.
    main().mdiArea()->setActiveSubWindow(designs_[2]->subWindow());
    dialogs.messages.clear();
    clickOn(*designs_[2], QStringLiteral("CACalculateCommand(0)"));
    for (const std::string& text : questions()) {
        EXPECT_EQ(text.find("Not linked"), std::string::npos) << text;
    }
    EXPECT_FALSE(designs_[2]->ResultsMarkedStale()) << testing::PrintToString(questions());
}

// Designs of the given kinds, all linked to one loads window.
struct LinkedDesigns {
    const char* loads;
    std::vector<DesignKind> kinds;
};

void PrintTo(const LinkedDesigns& designs, std::ostream* out) {
    *out << designs.kinds.size() << " on " << designs.loads;
}

class UnchangedDesignsShutDownTest : public ShutDownTest,
                                     public ::testing::WithParamInterface<LinkedDesigns> {};

TEST_P(UnchangedDesignsShutDownTest, CloseUnaskedAndLeaveTheirFilesAsSaved) {
    std::vector<fs::path> paths;
    std::vector<std::string> saved;
    for (const DesignKind kind : GetParam().kinds) {
        const std::string name = "D" + std::to_string(paths.size() + 1) + ".zav";
        paths.push_back(savedLinkedDesign(name.c_str(), kind, GetParam().loads));
        saved.push_back(bytes(paths.back()));
    }
    for (const fs::path& path : paths) open(path);
    const std::string zones = bytes(zoneFilePath());
    closeMainWindow({Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes});
    EXPECT_EQ(questions(), std::vector<std::string>{});
    for (size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(bytes(paths[i]), saved[i]) << i;
    EXPECT_EQ(bytes(zoneFilePath()), zones);
    EXPECT_FALSE(main().isVisible());
    EXPECT_FALSE(registry().AnyChildWindowOpen());
}

INSTANTIATE_TEST_SUITE_P(
    OneAndThree, UnchangedDesignsShutDownTest,
    ::testing::Values(
        LinkedDesigns{"frmAvgBlock", {DesignKind::Borehole}},
        LinkedDesigns{"frmZoneManage", {DesignKind::Borehole}},
        LinkedDesigns{"frmAvgBlock",
                      {DesignKind::Borehole, DesignKind::Horizontal, DesignKind::SurfaceWater}},
        LinkedDesigns{"frmZoneManage",
                      {DesignKind::SurfaceWater, DesignKind::Borehole, DesignKind::Horizontal}}));

}  // namespace
