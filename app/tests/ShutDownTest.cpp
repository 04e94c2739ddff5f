// Leaving the program with designs linked to a loads window: what the files hold afterwards and
// which windows a Cancel leaves open.
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/LinkedDesignFile.h"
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
        WriteLinkedDesignFile(path, kind, link);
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

    // Three designs as openThreeLinkedDesigns lays them out, on the loads window `loads`.
    void openThreeDesignsOn(const char* loads) {
        const DesignKind kinds[] = {DesignKind::SurfaceWater, DesignKind::Horizontal,
                                    DesignKind::Borehole};
        for (const DesignKind kind : kinds) {
            const std::string name = "D" + std::to_string(paths_.size() + 1) + ".zav";
            paths_.push_back(savedLinkedDesign(name.c_str(), kind, loads));
            saved_.push_back(bytes(paths_.back()));
        }
        for (const fs::path& path : paths_) designs_.push_back(&open(path));
        zoneFile_ = bytes(zoneFilePath());
    }

    QWidget* loadsWindow(const char* loads) {
        if (std::string_view(loads) == "frmZoneManage") return main().NewFrmZoneManage();
        return main().NewFrmAvgBlock();
    }

    void activate(QWidget& window) {
        main().mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window.parentWidget()));
        settle();
    }

    // `gain` (39.6) typed in the loads window's first gain box while design `index` is active;
    // then design `then` is made active, when given.
    void typeGainFor(const char* loads, size_t index, std::optional<size_t> then = {},
                     const char* gain = "39.6") {
        activate(*designs_.at(index));
        QWidget* window = loadsWindow(loads);
        ASSERT_NE(window, nullptr);
        activate(*window);
        enter(*window, QStringLiteral("LOGainsText(0)"), QString::fromLatin1(gain));
        if (then) activate(*designs_.at(*then));
        dialogs.messages.clear();
    }

    static double firstGain(const DesignWindow& design) { return design.ZoneList(0).gains(0, 0); }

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
    // Only the results, which were found before the zones changed, are kept as not current;
    // the digest stays that of the zones they were found with (none known: the file was
    // written without them).
    const std::vector<std::string> now = linesOf(bytes(path));
    ASSERT_EQ(now.size(), was.size());
    std::vector<std::string> changed;
    for (size_t i = 0; i < was.size(); ++i) {
        if (was[i] != now[i]) changed.push_back(was[i] + " -> " + now[i]);
    }
    EXPECT_EQ(changed, std::vector<std::string>{"1 -> 0"});
    EXPECT_EQ(std::count(now.begin(), now.end(), "frmAvgBlock"), 1);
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

// A design whose zones were typed in, at the program's close: asked about the design, then
// about its zone file; a Cancel at either keeps the program and the design open, linked, with
// the typed loads; No and Yes close it, the zone file as it was or saved with them.
struct TypedExit {
    const char* name;
    const char* loads;
    bool threeDesigns;
    std::vector<Answer> answers;
    std::vector<std::string> questions;
    bool stopped;
    bool zonesSaved;
};

void PrintTo(const TypedExit& exit, std::ostream* out) { *out << exit.name; }

class TypedExitTest : public ShutDownTest, public ::testing::WithParamInterface<TypedExit> {};

TEST_P(TypedExitTest, EveryCancelStopsItWithTheTypedLoadsKept) {
    const TypedExit& exit = GetParam();
    const std::string design = exit.threeDesigns ? "D3.zav" : "A.zav";
    if (exit.threeDesigns) {
        openThreeDesignsOn(exit.loads);
        // Typed for the borehole design, another design active since.
        typeGainFor(exit.loads, 2, 0);
    } else {
        const fs::path path = savedLinkedDesign("A.zav", DesignKind::Borehole, exit.loads);
        paths_.push_back(path);
        saved_.push_back(bytes(path));
        designs_.push_back(&open(path));
        zoneFile_ = bytes(zoneFilePath());
        typeGainFor(exit.loads, 0);
    }
    dialogs.fileAnswers.push_back(QString::fromStdString(zoneFilePath().string()));
    dialogs.answers.assign(exit.answers.begin(), exit.answers.end());
    dialogs.messages.clear();
    main().close();
    settle();

    std::vector<std::string> expected;
    for (const std::string& question : exit.questions) {
        expected.push_back(question == "design" ? "Save " + design + " before closing?"
                                                : question);
    }
    EXPECT_EQ(questions(), expected);
    EXPECT_EQ(main().isVisible(), exit.stopped);
    const std::string zones = bytes(zoneFilePath());
    EXPECT_EQ(zones != zoneFile_, exit.zonesSaved);
    if (exit.zonesSaved) {
        EXPECT_NE(zones.find("39.6"), std::string::npos);
    }
    if (!exit.stopped) return;
    const QPointer<DesignWindow>& typedFor = designs_.back();
    ASSERT_FALSE(typedFor.isNull());
    EXPECT_EQ(typedFor->linkType(), exit.loads);
    activate(*typedFor);
    EXPECT_DOUBLE_EQ(firstGain(*typedFor), 39.6);
    EXPECT_EQ(loadsWindow(exit.loads), typedFor->LoadsHome() == nullptr
                                           ? nullptr
                                           : dynamic_cast<QWidget*>(typedFor->LoadsHome()));
    EXPECT_EQ(bytes(paths_.back()), saved_.back());
}

const char* const kZoneQuestion = "Save Example House.zon before closing?";
const char* const kSaveFirst = "Would you like to save the modified zone file first?";

INSTANTIATE_TEST_SUITE_P(
    AnswersInTurn, TypedExitTest,
    ::testing::Values(
        TypedExit{"OneNoCancel", "frmAvgBlock", false, {Answer::No, Answer::Cancel},
                  {"design", kZoneQuestion}, true, false},
        TypedExit{"OneZoneManagerNoCancel", "frmZoneManage", false,
                  {Answer::No, Answer::Cancel}, {"design", kZoneQuestion}, true, false},
        TypedExit{"OneCancel", "frmAvgBlock", false, {Answer::Cancel}, {"design"}, true, false},
        TypedExit{"OneNoNo", "frmAvgBlock", false, {Answer::No, Answer::No},
                  {"design", kZoneQuestion}, false, false},
        TypedExit{"OneNoYes", "frmZoneManage", false, {Answer::No, Answer::Yes},
                  {"design", kZoneQuestion}, false, true},
        TypedExit{"ThreeNoCancel", "frmAvgBlock", true, {Answer::No, Answer::Cancel},
                  {"design", kZoneQuestion}, true, false},
        TypedExit{"ThreeZoneManagerNoCancel", "frmZoneManage", true,
                  {Answer::No, Answer::Cancel}, {"design", kZoneQuestion}, true, false},
        TypedExit{"ThreeNoYes", "frmAvgBlock", true, {Answer::No, Answer::Yes},
                  {"design", kZoneQuestion}, false, true},
        TypedExit{"ThreeYesCancel", "frmAvgBlock", true, {Answer::Yes, Answer::Cancel},
                  {"design", kSaveFirst, "Project file not saved."}, true, false}),
    [](const ::testing::TestParamInfo<TypedExit>& info) { return info.param.name; });

// The loads window closed while the pond design, not the active one, holds 39.6 typed for it:
// asked about its zone file; Cancel keeps the window and every link with the typed loads, No
// leaves the file as it was, Yes saves them.
struct LoadsClose {
    const char* loads;
    Answer answer;
};

void PrintTo(const LoadsClose& close, std::ostream* out) { *out << close.loads; }

class LoadsWindowCloseTest : public ShutDownTest,
                             public ::testing::WithParamInterface<LoadsClose> {};

TEST_P(LoadsWindowCloseTest, AsksAboutAnotherDesignsTypedLoads) {
    const char* loads = GetParam().loads;
    openThreeDesignsOn(loads);
    typeGainFor(loads, 0, 2);
    QWidget* window = loadsWindow(loads);
    activate(*window);
    dialogs.fileAnswers.push_back(QString::fromStdString(zoneFilePath().string()));
    dialogs.answers.assign({GetParam().answer});
    dialogs.messages.clear();
    window->parentWidget()->close();
    settle();

    EXPECT_EQ(questions(), std::vector<std::string>{kZoneQuestion});
    const std::string zones = bytes(zoneFilePath());
    if (GetParam().answer == Answer::Cancel) {
        EXPECT_EQ(loadsWindow(loads), window);
        for (const QPointer<DesignWindow>& design : designs_) {
            ASSERT_FALSE(design.isNull());
            EXPECT_EQ(design->linkType(), loads);
        }
        activate(*designs_[0]);
        EXPECT_DOUBLE_EQ(firstGain(*designs_[0]), 39.6);
        EXPECT_EQ(zones, zoneFile_);
        return;
    }
    EXPECT_EQ(loadsWindow(loads), nullptr);
    EXPECT_EQ(zones != zoneFile_, GetParam().answer == Answer::Yes);
    if (GetParam().answer == Answer::Yes) {
        EXPECT_NE(zones.find("39.6"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachAnswer, LoadsWindowCloseTest,
    ::testing::Values(LoadsClose{"frmAvgBlock", Answer::Cancel},
                      LoadsClose{"frmZoneManage", Answer::Cancel},
                      LoadsClose{"frmAvgBlock", Answer::No},
                      LoadsClose{"frmZoneManage", Answer::Yes}),
    [](const ::testing::TestParamInfo<LoadsClose>& info) {
        const char* answer = info.param.answer == Answer::Yes  ? "Yes"
                             : info.param.answer == Answer::No ? "No"
                                                               : "Cancel";
        return std::string(info.param.loads) + answer;
    });

// Designs that changed nothing since they read their shared zone file close by their close
// boxes without a question, after activations and a Calculate too, and leave the file as it
// was; one that changed its zones after another saved the file is told so.
TEST_F(ShutDownTest, UnchangedDesignsOnASharedZoneFileCloseUnasked) {
    openThreeDesignsOn("frmAvgBlock");
    for (size_t i : {2u, 1u, 0u, 2u}) activate(*designs_[i]);
    clickOn(*designs_[2], QStringLiteral("CACalculateCommand(0)"));
    settle();
    dialogs.messages.clear();
    // The Calculate changed the borehole design's results: its own question, answered No.
    dialogs.answers.assign({Answer::No});
    for (size_t i : {1u, 2u, 0u}) {
        activate(*designs_[i]);
        designs_[i]->parentWidget()->close();
        settle();
    }
    EXPECT_EQ(questions(), std::vector<std::string>{"Save D3.zav before closing?"});
    EXPECT_EQ(bytes(zoneFilePath()), zoneFile_);
}

TEST_F(ShutDownTest, AnotherDesignsSaveIsLeftUnlessAskedOverIt) {
    openThreeDesignsOn("frmAvgBlock");
    // The pond design's loads saved in the zone file.
    typeGainFor("frmAvgBlock", 0);
    QWidget* loads = loadsWindow("frmAvgBlock");
    dialogs.fileAnswers.push_back(QString::fromStdString(zoneFilePath().string()));
    clickOn(*loads, QStringLiteral("LOSaveCommand"));
    settle();
    const std::string pondSave = bytes(zoneFilePath());
    ASSERT_NE(pondSave, zoneFile_);

    // The horizontal design changed nothing: it closes unasked and the pond's save stays.
    activate(*designs_[1]);
    dialogs.messages.clear();
    designs_[1]->parentWidget()->close();
    settle();
    EXPECT_EQ(questions(), std::vector<std::string>{});
    EXPECT_EQ(bytes(zoneFilePath()), pondSave);

    // The borehole design changed its zones, to others than the pond saved: the question says
    // the file was saved since, and No leaves the pond's save.
    typeGainFor("frmAvgBlock", 2, {}, "37.5");
    activate(*designs_[2]);
    dialogs.answers.assign({Answer::No, Answer::No});
    designs_[2]->parentWidget()->close();
    settle();
    ASSERT_EQ(questions().size(), 2u);
    EXPECT_EQ(questions()[1].rfind(kZoneQuestion, 0), 0u) << questions()[1];
    EXPECT_NE(questions()[1].find("saved this zone file since"), std::string::npos);
    EXPECT_EQ(bytes(zoneFilePath()), pondSave);
}


// A borehole design at a fixed length, whose inlets are results, and a pond design on one zone
// file, the pond's inlets of 90 / 34 saved there last: the borehole, closed by its close box
// after a Calculate that gives the rows it opened with, asks nothing and leaves the pond's save,
// which opens current. Also where the borehole was opened on the file as the pond saved it.
class FixedLengthBesidePondTest : public ShutDownTest,
                                  public ::testing::WithParamInterface<bool> {
protected:
    // 2 bores of 200 ft on the house's unit, calculated and saved with the zone file.
    fs::path fixedLengthBorehole() {
        const fs::path path = savedLinkedDesign("BH.zav", DesignKind::Borehole, "frmAvgBlock");
        DesignWindow& w = open(path);
        auto* loads = dynamic_cast<QWidget*>(w.LoadsHome());
        clickOn(*loads, QStringLiteral("LOSelectCommand"));
        auto& models = control<QComboBox>(*loads, "LOPumpNameCombo");
        models.setCurrentIndex(models.findText(QStringLiteral("NW036")));
        clickOn(*loads, QStringLiteral("LOSelectPumpCommand"));
        activate(w);
        enter(w, "PAPatternRowsText(0)", "2");
        enter(w, "PAPatternRowsText(1)", "1");
        clickOn(w, QStringLiteral("PAFixedLengthModeCheck"));
        enter(w, "PASeparationText(3)", "200");
        clickOn(w, QStringLiteral("CACalculateCommand(0)"));
        dialogs.answers.assign({Answer::Yes});
        dialogs.fileAnswers.push_back(QString::fromStdString(zoneFilePath().string()));
        click("mnuFileSave");
        closeAll();
        dialogs.fileAnswers.clear();
        return path;
    }

    QStringList rows(const DesignWindow& w) const {
        QStringList shown;
        for (const char* row : {"CAUnitInletLabel(0)", "CAUnitInletLabel(1)",
                                "CATotalLengthLabel(0)", "CATotalLengthLabel(1)"}) {
            shown << text(w, row);
        }
        return shown;
    }
};

TEST_P(FixedLengthBesidePondTest, ClosesUnaskedLeavingThePondsSave) {
    const bool reopened = GetParam();
    const fs::path borehole = fixedLengthBorehole();
    const fs::path pond = savedLinkedDesign("Pond.zav", DesignKind::SurfaceWater, "frmAvgBlock");
    QPointer<DesignWindow> b = &open(borehole);
    const QStringList opened = rows(*b);
    ASSERT_NE(opened[0], QStringLiteral("90.0"));
    QPointer<DesignWindow> p = &open(pond);
    enter(*p, "FLInletTempText(0)", "90");
    enter(*p, "FLInletTempText(1)", "34");
    clickOn(*p, QStringLiteral("CACalculateCommand(0)"));
    dialogs.answers.assign({Answer::Yes});
    dialogs.fileAnswers.push_back(QString::fromStdString(zoneFilePath().string()));
    click("mnuFileSave");
    dialogs.fileAnswers.clear();
    const std::string pondSave = bytes(zoneFilePath());
    ASSERT_NE(pondSave.find("\n3\n90\n34\n"), std::string::npos);
    if (reopened) {
        closeAll();
        b = &open(borehole);
        p = &open(pond);
    }

    activate(*b);
    clickOn(*b, QStringLiteral("CACalculateCommand(0)"));
    ASSERT_EQ(rows(*b), opened);
    dialogs.messages.clear();
    dialogs.answers.assign({Answer::Yes, Answer::Yes});
    dialogs.fileAnswers.push_back(QString::fromStdString(zoneFilePath().string()));
    b->parentWidget()->close();
    settle();
    dialogs.fileAnswers.clear();
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(questions(), std::vector<std::string>{});
    EXPECT_EQ(bytes(zoneFilePath()), pondSave);

    closeAll();
    dialogs.messages.clear();
    DesignWindow& again = open(pond);
    EXPECT_EQ(questions(), std::vector<std::string>{});
    EXPECT_FALSE(again.ResultsMarkedStale());
}

INSTANTIATE_TEST_SUITE_P(OpenDuringOrAfterThePondsSave, FixedLengthBesidePondTest,
                         ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Reopened" : "OpenThrough";
                         });

}  // namespace
