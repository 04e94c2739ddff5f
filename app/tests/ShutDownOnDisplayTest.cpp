// Leaving the program by a click on the main window's close box, which the window manager
// draws and turns into a close request, with a design linked to its loads window open.
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/tests/DisplayWindowsFixture.h"
#include "app/tests/LinkedDesignFile.h"
#include "app/tests/OneZoneFileLines.h"
#include "loads/frmAvgBlock.h"
#include "loads/frmZoneManage.h"
#include "runtime/Val.h"
#include "shell/modResource.h"

namespace display_tests {
namespace {

namespace fs = std::filesystem;
using platform::Answer;

class ShutDownOnDisplay : public DisplayWindowsTest {
protected:
    // A design of `kind` linked to the example house's zones in the average block loads
    // window, saved by the program itself and closed again.
    fs::path savedLinkedDesign(const char* name, DesignKind kind = DesignKind::Borehole) {
        const fs::path source = fs::path(KORVANE_SOURCE_DIR) / "data";
        installPumps();
        fs::copy_file(source / "zones" / "Example House.zon", zoneFilePath(),
                      fs::copy_options::overwrite_existing);
        const fs::path path = fs::path(folder_.path().toStdString()) / name;
        WriteLinkedDesignFile(path, kind, {"frmAvgBlock", "", "Example House.zon", "zones", 1});
        DesignWindow& design = open(path);
        trigger(QStringLiteral("mnuFileSave"));
        dialogs.answers = {Answer::No, Answer::No};
        design.Unload();
        if (frmAvgBlock* loads = main().NewFrmAvgBlock()) loads->Unload();
        RealDisplay::Settle(200);
        dialogs.messages.clear();
        return path;
    }

    // The program's pump catalogue, as it comes with the program.
    static void installPumps() {
        const fs::path program = platform::ProgramFolder();
        fs::remove_all(program / "pumps");
        fs::copy(fs::path(KORVANE_SOURCE_DIR) / "data" / "pumps", program / "pumps",
                 fs::copy_options::recursive);
    }

    DesignWindow& open(const fs::path& path) {
        dialogs.fileAnswers.push_back(QString::fromStdString(path.string()));
        trigger(QStringLiteral("mnuFileOpen"));
        auto* design = dynamic_cast<DesignWindow*>(main().ActiveForm());
        if (design == nullptr) throw std::runtime_error("no design window opened");
        return *design;
    }

    // A pond, a horizontal and a borehole design, opened in this order on the house's zone
    // file and cascaded so that a part of every title bar shows, and the loads window beside
    // them.
    void openThreeDesigns() {
        for (const DesignKind kind :
             {DesignKind::SurfaceWater, DesignKind::Horizontal, DesignKind::Borehole}) {
            const std::string name = "D" + std::to_string(paths_.size() + 1) + ".zav";
            paths_.push_back(savedLinkedDesign(name.c_str(), kind));
            saved_.push_back(bytes(paths_.back()));
        }
        for (const fs::path& path : paths_) designs_.push_back(&open(path));
        loads_ = main().NewFrmAvgBlock();
        if (loads_.isNull()) throw std::runtime_error("no loads window");
        zoneFile_ = bytes(zoneFilePath());
        cascade();
        dialogs.messages.clear();
    }

    // The designs cascaded so that a part of every title bar shows, and the loads window
    // beside them.
    void cascade() { cascadeBeside(*loads_); }
    void cascadeBeside(ChildWindow& loadsWindow) {
        const int step = titleBarHeight(*designs_[0]->subWindow()) + 8;
        int right = 0;
        for (size_t i = 0; i < designs_.size(); ++i) {
            QMdiSubWindow& frame = *designs_[i]->subWindow();
            frame.move(int(i) * frame.width() / 3, int(i) * step);
            right = std::max(right, frame.geometry().right());
        }
        QMdiSubWindow& loads = *loadsWindow.subWindow();
        loads.move(std::max(right + 8, main().mdiArea()->viewport()->width() - loads.width()), 0);
        RealDisplay::Settle(200);
    }

    // A click on the caption of the window's title bar, where no other window covers it,
    // which makes it the active window.
    void clickTitleBar(ChildWindow& window) {
        QMdiSubWindow& frame = *window.subWindow();
        const QRect caption = titleBarPart(frame, QStyle::SC_TitleBarLabel);
        for (int x = caption.right() - 4; x > caption.left(); x -= 8) {
            const QPoint at = frame.mapToGlobal(QPoint(x, caption.center().y()));
            if (QApplication::widgetAt(at) != &frame) continue;
            RealDisplay::Send(RealDisplay::ClickAt(at));
            if (!RealDisplay::SettleUntil([&] { return active(window); }, 5000)) {
                throw std::runtime_error(frame.windowTitle().toStdString() + " not made active");
            }
            return;
        }
        throw std::runtime_error("the title bar of " + frame.windowTitle().toStdString() +
                                 " is covered");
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

    // 39.6 typed into the loads window's first gain box, as a user replaces what it shows,
    // and Tab.
    void typeFirstGain(frmAvgBlock& loads) { typeInto(loads, "LOGainsText(0)", "39.6"); }

    // `value` typed into the box, as a user replaces what it shows, and Tab: the box shows it.
    void typeInto(QWidget& window, const char* name, const char* value) {
        ASSERT_EQ(typeKeys(window, name, value), value);
    }

    // What the loads window's first gain box shows.
    static QString firstGainShown(const frmAvgBlock& loads) {
        return control<QLineEdit>(loads, QStringLiteral("LOGainsText(0)")).text();
    }

    // The borehole made active by its title bar, put at a fixed length and calculated by a
    // click on its Calculate button.
    void calculateAtAFixedLength(DesignWindow& borehole) {
        clickTitleBar(borehole);
        control<QCheckBox>(borehole, QStringLiteral("PAFixedLengthModeCheck")).click();
        RealDisplay::Settle(200);
        auto& calculate = control<QWidget>(borehole, QStringLiteral("CACalculateCommand(0)"));
        if (calculate.isVisible()) {
            click(calculate);
        } else {
            static_cast<QAbstractButton&>(calculate).click();
        }
        RealDisplay::Settle(500);
    }

    // The exit by the close box: every design question answered No, each zone question
    // `zones`.
    void exitAnswering(Answer zones) {
        dialogs.messages.clear();
        dialogs.answerBy = [zones](const platform::MessageRequest& request) {
            return request.text.contains(QStringLiteral(".zon")) ? zones : Answer::No;
        };
        // A Yes saves to the file the save dialog proposes: the one the zones were filed in.
        dialogs.fileAnswerBy = [](const platform::FileDialogRequest& request) {
            return platform::FileDialogResult(request.initialDirectory + QStringLiteral("/") +
                                              request.fileName);
        };
        clickCloseBox();
        RealDisplay::SettleUntil([this] { return !main().isVisible(); }, 5000);
        dialogs.answerBy = nullptr;
        dialogs.fileAnswerBy = nullptr;
    }
    int zoneQuestions() const {
        return static_cast<int>(std::ranges::count_if(questions(), [](const std::string& text) {
            return text.find(".zon") != std::string::npos;
        }));
    }

    // The messages that name a zone file.
    std::vector<std::string> zoneFileQuestions() const {
        std::vector<std::string> asked;
        for (const std::string& text : questions()) {
            if (text.find(".zon") != std::string::npos ||
                text.find("zone file") != std::string::npos) {
                asked.push_back(text);
            }
        }
        return asked;
    }

    std::vector<std::string> questions() const {
        std::vector<std::string> texts;
        for (const auto& message : dialogs.messages) texts.push_back(message.text.toStdString());
        return texts;
    }

    static fs::path zoneFilePath() {
        return platform::ProgramFolder() / "zones" / "Example House.zon";
    }

    static std::string bytes(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    void expectFilesAsSaved() {
        for (size_t i = 0; i < paths_.size(); ++i) EXPECT_EQ(bytes(paths_[i]), saved_[i]) << i;
        EXPECT_EQ(bytes(zoneFilePath()), zoneFile_);
    }

    QTemporaryDir folder_;
    std::vector<fs::path> paths_;
    std::vector<std::string> saved_;
    std::vector<QPointer<DesignWindow>> designs_;
    QPointer<frmAvgBlock> loads_;
    std::string zoneFile_;
};

const char* const kZoneQuestion = "Save Example House.zon before closing?";

TEST_F(ShutDownOnDisplay, AnUnchangedLinkedDesignClosesUnaskedAndItsFileStaysAsSaved) {
    const fs::path path = savedLinkedDesign("A.zav");
    const std::string saved = bytes(path);
    open(path);
    ASSERT_NE(main().NewFrmAvgBlock(), nullptr);
    // Were a question asked, Yes would save the design.
    dialogs.answers = {Answer::Yes, Answer::Yes};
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
    dialogs.answers = {Answer::Cancel};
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
    const std::string zoneFile = bytes(zoneFilePath());
    QPointer<DesignWindow> design = &open(path);
    QPointer<frmAvgBlock> loads = main().NewFrmAvgBlock();
    ASSERT_NE(loads, nullptr);
    main().mdiArea()->setActiveSubWindow(loads->subWindow());
    RealDisplay::Settle(200);
    ASSERT_NO_FATAL_FAILURE(typeFirstGain(*loads));
    dialogs.answers = {Answer::No, Answer::Cancel};
    ASSERT_TRUE(clickCloseBox());
    RealDisplay::SettleUntil([this] { return dialogs.messages.size() >= 2; }, 5000);
    RealDisplay::Settle(200);

    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text, "Save C.zav before closing?");
    EXPECT_EQ(dialogs.messages[1].text, kZoneQuestion);
    EXPECT_TRUE(main().isVisible());
    ASSERT_FALSE(design.isNull());
    ASSERT_FALSE(loads.isNull());
    EXPECT_EQ(design->linkType(), "frmAvgBlock");
    EXPECT_EQ(design->LoadsHome(), loads.data());
    EXPECT_DOUBLE_EQ(loads->ZoneList(0).gains(0, 0), 39.6);
    EXPECT_EQ(bytes(zoneFilePath()), zoneFile);
}

// 39.6 typed for the borehole design, the pond made active by its title bar: at the close box
// the pond and the horizontal design, unchanged, close unasked; No to the borehole design,
// Cancel to its zone file stops the close with it open, linked, 39.6 kept, and every file as
// it was.
TEST_F(ShutDownOnDisplay, ThreeDesignsCancelAtTheZoneFileKeepsTheProgramAndTheTypedLoads) {
    openThreeDesigns();
    QPointer<DesignWindow> borehole = designs_[2];
    clickTitleBar(*borehole);
    ASSERT_NO_FATAL_FAILURE(typeFirstGain(*loads_));
    clickTitleBar(*designs_[0]);
    dialogs.answers = {Answer::No, Answer::Cancel, Answer::Cancel};
    ASSERT_TRUE(clickCloseBox());
    RealDisplay::SettleUntil([this] { return dialogs.messages.size() >= 2; }, 5000);
    RealDisplay::SettleUntil([this] { return designs_[0].isNull() && designs_[1].isNull(); },
                             5000);

    EXPECT_EQ(questions(),
              (std::vector<std::string>{"Save D3.zav before closing?", kZoneQuestion}));
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(designs_[0].isNull());
    EXPECT_TRUE(designs_[1].isNull());
    ASSERT_FALSE(borehole.isNull());
    ASSERT_FALSE(loads_.isNull());
    EXPECT_EQ(borehole->linkType(), "frmAvgBlock");
    EXPECT_EQ(borehole->LoadsHome(), loads_.data());
    EXPECT_EQ(borehole->zoneNumber(), 1);
    clickTitleBar(*borehole);
    EXPECT_EQ(firstGainShown(*loads_), "39.6");
    EXPECT_DOUBLE_EQ(borehole->ZoneList(0).gains(0, 0), 39.6);
    expectFilesAsSaved();
}

// 39.6 typed for the pond, the borehole design made active, then the loads window closed by
// its own close button: asked about the zone file once; Cancel keeps the window, every link
// and the pond's 39.6; No closes it, the zone file as it was.
TEST_F(ShutDownOnDisplay, ClosingTheLoadsWindowAsksAboutAnotherDesignsTypedLoads) {
    openThreeDesigns();
    clickTitleBar(*designs_[0]);
    ASSERT_NO_FATAL_FAILURE(typeFirstGain(*loads_));
    const auto closeLoadsWindow = [this](Answer answer) {
        clickTitleBar(*designs_[2]);
        clickTitleBar(*loads_);
        dialogs.messages.clear();
        dialogs.answers = {answer, Answer::Cancel};
        ASSERT_TRUE(clickCloseButton(*loads_));
        EXPECT_EQ(questions(), std::vector<std::string>{kZoneQuestion});
    };

    closeLoadsWindow(Answer::Cancel);
    ASSERT_FALSE(loads_.isNull());
    EXPECT_TRUE(loads_->isVisible());
    for (const QPointer<DesignWindow>& design : designs_) {
        ASSERT_FALSE(design.isNull());
        EXPECT_EQ(design->linkType(), "frmAvgBlock");
        EXPECT_EQ(design->LoadsHome(), loads_.data());
    }
    clickTitleBar(*designs_[0]);
    EXPECT_EQ(firstGainShown(*loads_), "39.6");
    EXPECT_DOUBLE_EQ(designs_[0]->ZoneList(0).gains(0, 0), 39.6);
    EXPECT_EQ(bytes(zoneFilePath()), zoneFile_);

    closeLoadsWindow(Answer::No);
    EXPECT_TRUE(RealDisplay::SettleUntil([this] { return loads_.isNull(); }, 5000));
    EXPECT_FALSE(main().registry().frmAvgBlockWindowExists());
    expectFilesAsSaved();
}

// Three designs that changed nothing, closed one by one by their close buttons: no question,
// each file as it was.
TEST_F(ShutDownOnDisplay, UnchangedDesignsOnOneZoneFileCloseUnasked) {
    openThreeDesigns();
    // Were a question asked, Yes would write.
    dialogs.fileAnswers.push_back(QString::fromStdString(zoneFilePath().string()));
    dialogs.answers = {Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes};
    for (const QPointer<DesignWindow>& design : designs_) {
        clickTitleBar(*design);
        ASSERT_TRUE(clickCloseButton(*design));
        ASSERT_TRUE(RealDisplay::SettleUntil([&] { return design.isNull(); }, 5000))
            << testing::PrintToString(questions());
    }
    EXPECT_EQ(questions(), std::vector<std::string>{});
    expectFilesAsSaved();
}

// A zone of 36 / 30 kBtu/h on NW036 made in the average block loads window and saved by its
// Save as h.zon, then designs made by File New and linked to it, each calculated and saved.
class ZoneFileMadeFirstOnDisplay : public ShutDownOnDisplay {
protected:
    void SetUp() override {
        ShutDownOnDisplay::SetUp();
        if (IsSkipped()) return;
        installPumps();
        fs::remove(savedZones());
        trigger(QStringLiteral("mnuAvgBlock"));
        loads_ = main().NewFrmAvgBlock();
        ASSERT_FALSE(loads_.isNull());
        click(control<QPushButton>(*loads_, QStringLiteral("LONewCommand")));
        for (const auto& [box, value] :
             {std::pair{"LOGainsText(0)", "36"}, {"LOGainsText(4)", "30"},
              {"LOHoursText(0)", "1000"}, {"LOHoursText(1)", "1500"},
              {"LODaysperWeekText", "7"}}) {
            typeKeys(*loads_, box, value);
        }
        click(control<QPushButton>(*loads_, QStringLiteral("LOSelectCommand")));
        RealDisplay::Settle(100);
        auto& models = control<QComboBox>(*loads_, QStringLiteral("LOPumpNameCombo"));
        models.setCurrentIndex(models.findText(QStringLiteral("NW036")));
        click(control<QPushButton>(*loads_, QStringLiteral("LOSelectPumpCommand")));
        dialogs.fileAnswers.push_back(QString::fromStdString(savedZones().string()));
        click(control<QPushButton>(*loads_, QStringLiteral("LOSaveCommand")));
        RealDisplay::Settle(100);
        ASSERT_TRUE(fs::exists(savedZones()));
    }

    static fs::path savedZones() { return platform::ProgramFolder() / "zones" / "h.zon"; }

    // A design of the New command `item`, linked, `prepared` where given, calculated by its
    // button and saved by Save As as `name`; the loads window beside the designs.
    void newLinkedDesign(const char* item, const char* name,
                         const std::function<void(DesignWindow&)>& prepared = {}) {
        DesignWindow& design = newDesign(QString::fromLatin1(item));
        designs_.push_back(&design);
        trigger(QStringLiteral("mnuLink"));
        cascade();
        clickTitleBar(design);
        if (prepared) prepared(design);
        auto& calculate = control<QPushButton>(design, QStringLiteral("CACalculateCommand(0)"));
        showPageOf(calculate);
        RealDisplay::Settle(100);
        click(calculate);
        RealDisplay::Settle(200);
        paths_.push_back(fs::path(folder_.path().toStdString()) / name);
        dialogs.fileAnswers.push_back(QString::fromStdString(paths_.back().string()));
        trigger(QStringLiteral("mnuFileSaveAs"));
        ASSERT_TRUE(fs::exists(paths_.back()));
    }
};

// The borehole never changed its zones: Save As, its close box and the main window's close box
// ask nothing about the zone file, and every file stays as it was.
TEST_F(ZoneFileMadeFirstOnDisplay, ALinkedDesignIsNotAskedAboutZonesItNeverChanged) {
    ASSERT_NO_FATAL_FAILURE(newLinkedDesign("NewBorehole", "a.zav"));
    EXPECT_EQ(zoneFileQuestions(), std::vector<std::string>{});
    const std::string zones = bytes(savedZones());
    const std::string design = bytes(paths_[0]);
    // Were a question asked, Yes would write.
    dialogs.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
    dialogs.fileAnswers.push_back(QString::fromStdString(savedZones().string()));
    clickTitleBar(*designs_[0]);
    ASSERT_TRUE(clickCloseButton(*designs_[0]));
    EXPECT_TRUE(RealDisplay::SettleUntil([this] { return designs_[0].isNull(); }, 5000));
    EXPECT_EQ(zoneFileQuestions(), std::vector<std::string>{});

    dialogs.fileAnswers.clear();
    designs_[0] = &open(paths_[0]);
    ASSERT_TRUE(clickCloseBox());
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(zoneFileQuestions(), std::vector<std::string>{});
    EXPECT_EQ(bytes(savedZones()), zones);
    EXPECT_EQ(bytes(paths_[0]), design);
}

// A pond's loads saved through its File Save after a borehole and a horizontal were linked to
// the same zone: their close boxes ask nothing and leave the pond's save, which it opens with.
TEST_F(ZoneFileMadeFirstOnDisplay, AnotherDesignsSaveIsNotWrittenAwayByOneThatChangedNothing) {
    ASSERT_NO_FATAL_FAILURE(newLinkedDesign("NewBorehole", "a.zav"));
    ASSERT_NO_FATAL_FAILURE(newLinkedDesign("NewHorizontal", "b.zav"));
    ASSERT_NO_FATAL_FAILURE(newLinkedDesign("NewSurfaceWater", "c.zav"));
    QPointer<DesignWindow> pond = designs_[2];
    clickTitleBar(*pond);
    ASSERT_NO_FATAL_FAILURE(typeFirstGain(*loads_));
    ASSERT_NO_FATAL_FAILURE(typeInto(*loads_, "LOGainsText(4)", "33"));
    clickTitleBar(*pond);
    dialogs.messages.clear();
    dialogs.answers = {Answer::Yes};
    dialogs.fileAnswers.push_back(QString::fromStdString(savedZones().string()));
    trigger(QStringLiteral("mnuFileSave"));
    EXPECT_EQ(zoneFileQuestions(),
              std::vector<std::string>{"Would you like to save the modified zone file first?"});
    const std::string pondSave = bytes(savedZones());
    ASSERT_NE(pondSave.find("\n39.6\n"), std::string::npos);
    ASSERT_NE(pondSave.find("\n33\n"), std::string::npos);

    dialogs.messages.clear();
    dialogs.answers = {Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes};
    dialogs.fileAnswers.push_back(QString::fromStdString(savedZones().string()));
    for (size_t i : {0u, 1u}) {
        clickTitleBar(*designs_[i]);
        ASSERT_TRUE(clickCloseButton(*designs_[i]));
        EXPECT_TRUE(RealDisplay::SettleUntil([&] { return designs_[i].isNull(); }, 5000));
    }
    EXPECT_EQ(zoneFileQuestions(), std::vector<std::string>{});
    EXPECT_EQ(bytes(savedZones()), pondSave);

    clickTitleBar(*pond);
    ASSERT_TRUE(clickCloseButton(*pond));
    EXPECT_TRUE(RealDisplay::SettleUntil([&] { return pond.isNull(); }, 5000));
    dialogs.fileAnswers.clear();
    DesignWindow& again = open(paths_[2]);
    EXPECT_DOUBLE_EQ(again.ZoneList(0).gains(0, 0), 39.6);
    EXPECT_DOUBLE_EQ(again.ZoneList(0).gains(0, 1), 33);
    EXPECT_EQ(zoneFileQuestions(), std::vector<std::string>{});
}

}  // namespace
}  // namespace display_tests

namespace display_tests {
namespace {

// With the pond active, 36.5 typed into the loads window and its own Save clicked, as h2.zon:
// title-bar clicks on the borehole and back on the pond show the pond's 36.5 again, and the
// exit asks nothing of the zones, h2.zon as saved.
TEST_F(ShutDownOnDisplay, TheLoadsWindowsOwnSaveStaysThroughTitleBarClicks) {
    openThreeDesigns();
    DesignWindow& pond = *designs_[0];
    clickTitleBar(pond);
    typeInto(*loads_, "LOGainsText(0)", "36.5");
    const fs::path other = platform::ProgramFolder() / "zones" / "h2.zon";
    dialogs.fileAnswers.push_back(QString::fromStdString(other.string()));
    click(control<QWidget>(*loads_, QStringLiteral("LOSaveCommand")));
    RealDisplay::SettleUntil([&] { return fs::exists(other); }, 5000);
    const std::string saved = bytes(other);
    ASSERT_NE(saved.find("\n36.5\n"), std::string::npos);
    clickTitleBar(*designs_[2]);
    clickTitleBar(pond);
    EXPECT_EQ(firstGainShown(*loads_), "36.5");
    dialogs.messages.clear();
    dialogs.answers = {Answer::No, Answer::No, Answer::No, Answer::No};
    ASSERT_TRUE(clickCloseBox());
    RealDisplay::SettleUntil([this] { return !main().isVisible(); }, 5000);
    for (const std::string& question : questions()) {
        EXPECT_EQ(question.find(".zon"), std::string::npos) << question;
    }
    EXPECT_EQ(bytes(other), saved);
}

// A borehole put at a fixed length and calculated, its found inlets and the units rated there
// in the loads window: the pond and the horizontal, clicked active by their title bars, and the
// borehole itself changed nothing of their zones, and the exit asks nothing of the zone file.
TEST_F(ShutDownOnDisplay, AFixedLengthBoreholesCalculateChangesNobodysZones) {
    openThreeDesigns();
    DesignWindow& borehole = *designs_[2];
    calculateAtAFixedLength(borehole);
    clickTitleBar(*designs_[1]);
    clickTitleBar(*designs_[0]);
    dialogs.messages.clear();
    dialogs.answers = {Answer::No, Answer::No, Answer::No, Answer::No};
    ASSERT_TRUE(clickCloseBox());
    RealDisplay::SettleUntil([this] { return !main().isVisible(); }, 5000);
    for (const std::string& question : questions()) {
        EXPECT_EQ(question.find(".zon"), std::string::npos) << question;
    }
    EXPECT_EQ(bytes(zoneFilePath()), zoneFile_);
}

// The lines of the zone file that hold the design inlets of its one zone.
std::pair<std::string, std::string> InletLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (lines.size() <= 37) return {};
    return {lines[36], lines[37]};
}

// A borehole at a fixed length, calculated by a click, then 90 and 34 typed into the loads
// window's inlet boxes with Tab: title-bar clicks on the pond and back on the borehole show the
// typed inlets, and the exit's Yes writes them, not those the Calculate found.
TEST_F(ShutDownOnDisplay, AFixedLengthBoreholesFoundInletsNeverReplaceTypedOnes) {
    openThreeDesigns();
    DesignWindow& borehole = *designs_[2];
    calculateAtAFixedLength(borehole);
    typeInto(*loads_, "LOInletTempText(0)", "90.0");
    typeInto(*loads_, "LOInletTempText(1)", "34.0");
    clickTitleBar(*designs_[0]);
    clickTitleBar(borehole);
    EXPECT_EQ(control<QLineEdit>(*loads_, QStringLiteral("LOInletTempText(0)")).text(), "90.0");
    EXPECT_EQ(control<QLineEdit>(*loads_, QStringLiteral("LOInletTempText(1)")).text(), "34.0");
    exitAnswering(Answer::Yes);
    EXPECT_EQ(zoneQuestions(), 1);
    const auto [cooling, heating] = InletLines(bytes(zoneFilePath()));
    EXPECT_EQ(cooling, "90");
    EXPECT_EQ(heating, "34");
}

// With the borehole active, 80 typed with real keys into the loads window's cooling inlet and
// not left: title-bar clicks on the pond and back on the borehole show 80 again, and the
// exit asks about it; Yes writes it.
TEST_F(ShutDownOnDisplay, AnInletTypedAndNotLeftReachesItsDesign) {
    openThreeDesigns();
    DesignWindow& borehole = *designs_[2];
    clickTitleBar(borehole);
    auto& inlet = control<QLineEdit>(*loads_, QStringLiteral("LOInletTempText(0)"));
    click(inlet);
    RealDisplay::Key(QStringLiteral("ctrl+a"));
    RealDisplay::Type(QStringLiteral("80"));
    RealDisplay::Settle(200);
    clickTitleBar(*designs_[0]);
    EXPECT_EQ(inlet.text(), "85.0");
    clickTitleBar(borehole);
    EXPECT_EQ(runtime::Val(inlet.text().toStdString()), 80);
    exitAnswering(Answer::Yes);
    EXPECT_EQ(zoneQuestions(), 1);
    EXPECT_EQ(InletLines(bytes(zoneFilePath())).first, "80");
}

}  // namespace
}  // namespace display_tests

namespace display_tests {
namespace {

// A borehole sized by the g-function method (its box ticked by a click), saved as g.zav and
// closed: opened again it takes the method its file keeps and says nothing, and its close box
// asks nothing, its file byte for byte; the next opening the same.
TEST_F(ZoneFileMadeFirstOnDisplay, AnOpenedGFunctionBoreholeKeepsItsMethodAndClosesUnasked) {
    ASSERT_NO_FATAL_FAILURE(newLinkedDesign("NewBorehole", "g.zav", [](DesignWindow& design) {
        auto& method = control<QCheckBox>(design, QStringLiteral("CAGFunctionCheck"));
        showPageOf(method);
        RealDisplay::Settle(100);
        // On the box itself: the rest of the control's width is no part of it.
        const QPoint box(method.style()->pixelMetric(QStyle::PM_IndicatorWidth) / 2 + 1,
                         method.height() / 2);
        RealDisplay::Send(RealDisplay::ClickAt(method.mapToGlobal(box)));
        RealDisplay::SettleUntil([&] { return method.isChecked(); }, 5000);
        ASSERT_TRUE(method.isChecked());
    }));
    clickTitleBar(*designs_[0]);
    ASSERT_TRUE(clickCloseButton(*designs_[0]));
    ASSERT_TRUE(RealDisplay::SettleUntil([this] { return designs_[0].isNull(); }, 5000));
    const std::string saved = bytes(paths_[0]);
    for (const char* round : {"first opening", "second opening"}) {
        SCOPED_TRACE(round);
        dialogs.messages.clear();
        designs_[0] = &open(paths_[0]);
        EXPECT_EQ(questions(), std::vector<std::string>{});
        EXPECT_TRUE(control<QCheckBox>(*designs_[0], QStringLiteral("CAGFunctionCheck")).isChecked());
        dialogs.messages.clear();
        // Were a question asked, Yes would write the design.
        dialogs.answers = {Answer::Yes, Answer::Yes};
        clickTitleBar(*designs_[0]);
        ASSERT_TRUE(clickCloseButton(*designs_[0]));
        EXPECT_TRUE(RealDisplay::SettleUntil([this] { return designs_[0].isNull(); }, 5000));
        EXPECT_EQ(questions(), std::vector<std::string>{});
        EXPECT_EQ(bytes(paths_[0]), saved);
    }
}

// A sizing borehole calculated at 85 / 50 F, then 90 and 34 typed into the loads window's
// inlet boxes with real keys and saved by its Save: the borehole, clicked active, shows the
// inlets and outlets its results were found at, its Calculate button in the colour of results
// not current.
TEST_F(ZoneFileMadeFirstOnDisplay, TheResultsPageKeepsTheInletsItsResultsWereFoundAt) {
    ASSERT_NO_FATAL_FAILURE(newLinkedDesign("NewBorehole", "b.zav"));
    DesignWindow& borehole = *designs_[0];
    const auto shown = [&](const char* row) {
        std::vector<QString> modes;
        for (int mode = 0; mode <= 1; ++mode) {
            modes.push_back(
                control<QLabel>(borehole, QStringLiteral("%1(%2)").arg(row).arg(mode)).text());
        }
        return modes;
    };
    const std::vector<QString> inlets = shown("CAUnitInletLabel");
    const std::vector<QString> outlets = shown("CAUnitOutletLabel");
    ASSERT_EQ(inlets, (std::vector<QString>{QStringLiteral("85.0"), QStringLiteral("50.0")}));
    clickTitleBar(*loads_);
    typeKeys(*loads_, "LOInletTempText(0)", "90");
    typeKeys(*loads_, "LOInletTempText(1)", "34");
    dialogs.fileAnswers.push_back(QString::fromStdString(savedZones().string()));
    click(control<QWidget>(*loads_, QStringLiteral("LOSaveCommand")));
    RealDisplay::Settle(200);
    ASSERT_NE(bytes(savedZones()).find("\n90\n"), std::string::npos);
    clickTitleBar(borehole);
    EXPECT_EQ(shown("CAUnitInletLabel"), inlets);
    EXPECT_EQ(shown("CAUnitOutletLabel"), outlets);
    EXPECT_TRUE(borehole.ResultsMarkedStale());
}

}  // namespace
}  // namespace display_tests

namespace display_tests {
namespace {

// Two one-zone files as a user keeps them in the zones folder, no unit chosen, an entering load
// temperature of 67 F: z1.zon of 36 / 30 kBtu/h at inlets 85 / 50 F and 3 gpm/ton, z2.zon of
// 24 / 18 kBtu/h at 90 / 40 F and 2.5 gpm/ton.
std::string OneZoneFile(const char* cooling, const char* heating, const char* flow,
                        const char* coolingInlet, const char* heatingInlet) {
    std::vector<std::string> lines(93, "0");
    const std::pair<std::size_t, const char*> values[] = {
        {0, "Zone Data File Version 6.5"}, {1, "1"}, {2, cooling}, {6, heating}, {10, "1000"},
        {11, "1500"}, {13, "2.5"}, {14, "36"}, {17, "67"}, {19, "2.2"}, {20, "30"}, {23, "70"},
        {24, "7"}, {25, ""}, {26, "Northfield Thermal"}, {27, "NW Series"}, {28, "(Select)"},
        {30, "1"}, {31, "1"}, {35, flow}, {36, coolingInlet}, {37, heatingInlet},
        {38, "Northfield ThermalNW Series"}, {39, "67"}, {40, "55"}, {41, "70"}, {42, "100"},
        {43, "3"}, {68, "3"}};
    for (const auto& [line, value] : values) lines[line] = value;
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

using one_zone_file::kCoolingGainLine;
using one_zone_file::kCoolingInletLine;
using one_zone_file::kFlowLine;
using one_zone_file::kHeatingInletLine;

// Each design's zones typed with real keys, switched by title-bar clicks, and every zone
// question answered: no key is lost without a question, each design's changes are asked about
// once, and a Yes writes what the design shows.
class ZonesOfTheirDesignOnDisplay : public ShutDownOnDisplay {
protected:
    void SetUp() override {
        ShutDownOnDisplay::SetUp();
        if (IsSkipped()) return;
        installPumps();
        std::ofstream(zone("z1.zon"), std::ios::binary)
            << OneZoneFile("36", "30", "3", "85", "50");
        std::ofstream(zone("z2.zon"), std::ios::binary)
            << OneZoneFile("24", "18", "2.5", "90", "40");
    }

    void TearDown() override {
        dialogs.answerBy = nullptr;
        dialogs.fileAnswerBy = nullptr;
        ShutDownOnDisplay::TearDown();
    }

    static fs::path zone(const char* name) { return platform::ProgramFolder() / "zones" / name; }

    static std::string line(const fs::path& file, std::size_t number) {
        std::istringstream in(bytes(file));
        std::string text;
        for (std::size_t i = 0; i <= number; ++i) {
            if (!std::getline(in, text)) return "(none)";
        }
        return text;
    }

    // The loads window of the menu item, `file` opened there by a click on its Open button.
    ChildWindow& openInLoadsWindow(const char* item, const fs::path& file) {
        trigger(QString::fromLatin1(item));
        ChildWindow* loads = std::string_view(item) == "mnuZoneManage"
                                 ? static_cast<ChildWindow*>(main().NewFrmZoneManage())
                                 : static_cast<ChildWindow*>(main().NewFrmAvgBlock());
        if (loads == nullptr) throw std::runtime_error("no loads window");
        loadsWindow_ = loads;
        loads->subWindow()->move(0, 0);
        RealDisplay::Settle(200);
        auto& open = control<QWidget>(*loads, QStringLiteral("LOOpenCommand"));
        showPageOf(open);
        dialogs.fileAnswers.push_back(QString::fromStdString(file.string()));
        click(open);
        RealDisplay::SettleUntil([this] { return dialogs.fileAnswers.empty(); }, 5000);
        return *loads;
    }

    // A new design of the menu item, linked to the loads window, which stands beside the
    // designs cascaded.
    DesignWindow& newLinked(const char* item) {
        DesignWindow& design = newDesign(QString::fromLatin1(item));
        designs_.push_back(&design);
        trigger(QStringLiteral("mnuLink"));
        cascadeBeside(*loadsWindow_);
        return design;
    }

    // The design's File Save As, as `name` in the test's folder.
    void saveDesignAs(DesignWindow& design, const char* name) {
        clickTitleBar(design);
        paths_.push_back(fs::path(folder_.path().toStdString()) / name);
        dialogs.fileAnswers.push_back(QString::fromStdString(paths_.back().string()));
        trigger(QStringLiteral("mnuFileSaveAs"));
        dialogs.fileAnswers.clear();
        ASSERT_TRUE(fs::exists(paths_.back()));
    }

    // `value` typed with real keys over what the box shows, the box not left.
    QLineEdit& typeWithoutLeaving(QWidget& window, const char* name, const char* value) {
        auto& box = control<QLineEdit>(window, QString::fromLatin1(name));
        showPageOf(box);
        RealDisplay::Settle(100);
        click(box);
        RealDisplay::Key(QStringLiteral("ctrl+a"));
        RealDisplay::Type(QString::fromLatin1(value));
        RealDisplay::Settle(200);
        return box;
    }

    QLineEdit& loadsBox(const char* name) {
        return control<QLineEdit>(*loadsWindow_, QString::fromLatin1(name));
    }
    // The number the loads window's box shows.
    double shown(const char* name) { return runtime::Val(loadsBox(name).text().toStdString()); }
    // The loads window's first cooling gain typed with real keys, and Tab.
    void typeGain(const char* value) {
        EXPECT_EQ(runtime::Val(typeKeys(*loadsWindow_, "LOGainsText(0)", value).toStdString()),
                  runtime::Val(value));
    }
    bool saveLit() {
        return control<QWidget>(*loadsWindow_, QStringLiteral("LOSaveCommand")).isEnabled();
    }

    // Every question answered: those about zones `zones`, the others `designs`. A Yes saves
    // to the file the save dialog proposes: the one the zones were filed in.
    void answering(Answer zones, Answer designs) {
        dialogs.messages.clear();
        dialogs.answerBy = [zones, designs](const platform::MessageRequest& request) {
            if (request.buttons == platform::Buttons::OK) return Answer::OK;
            const bool aboutZones = request.text.contains(QStringLiteral(".zon")) ||
                                    request.text.contains(QStringLiteral("zone file"));
            return aboutZones ? zones : designs;
        };
        dialogs.fileAnswerBy = [](const platform::FileDialogRequest& request) {
            return platform::FileDialogResult(request.initialDirectory + QStringLiteral("/") +
                                              request.fileName);
        };
    }

    // File > Exit by its keys, Ctrl+Q.
    void exitByKeys() {
        RealDisplay::Key(QStringLiteral("ctrl+q"));
        RealDisplay::SettleUntil([this] { return !main().isVisible(); }, 5000);
    }

    // The window closed by its title bar's close button, made active first.
    void closeByItsButton(ChildWindow& window) {
        QPointer<ChildWindow> closing = &window;
        clickTitleBar(window);
        clickCloseButton(window);
        EXPECT_TRUE(RealDisplay::SettleUntil([&] { return closing.isNull(); }, 5000));
    }

    QPointer<ChildWindow> loadsWindow_;
};

// A key in the loads window after another in the design's own box for the same value, that box
// not left: both show the last key, and the close or the loads window's Save writes it.
struct LastKey {
    const char* loads;
    const char* box;  // the design's own box
    const char* typedThere;
    const char* loadsBox;
    const char* typedLast;
    enum Then { Exit, ClickAwayAndBackThenExit, CalculateThenLoadsSave } then;
    std::size_t line;
    const char* written;
};

class TheLastKeyOnDisplay : public ZonesOfTheirDesignOnDisplay,
                            public ::testing::WithParamInterface<LastKey> {};

TEST_P(TheLastKeyOnDisplay, IsTheOneWritten) {
    const LastKey& row = GetParam();
    openInLoadsWindow(row.loads, zone("z2.zon"));
    DesignWindow& borehole = newLinked("NewBorehole");
    clickTitleBar(borehole);
    QLineEdit& own = typeWithoutLeaving(borehole, row.box, row.typedThere);
    EXPECT_TRUE(own.hasFocus());
    EXPECT_EQ(shown(row.loadsBox), runtime::Val(row.typedThere));
    typeKeys(*loadsWindow_, row.loadsBox, row.typedLast);
    EXPECT_EQ(shown(row.loadsBox), runtime::Val(row.typedLast));
    EXPECT_EQ(runtime::Val(own.text().toStdString()), runtime::Val(row.typedLast))
        << "the design's box not left shows an older key";
    answering(Answer::Yes, Answer::No);
    switch (row.then) {
        case LastKey::ClickAwayAndBackThenExit:
            clickTitleBar(borehole);
            clickTitleBar(*loadsWindow_);
            EXPECT_EQ(runtime::Val(own.text().toStdString()), runtime::Val(row.typedLast));
            [[fallthrough]];
        case LastKey::Exit:
            exitByKeys();
            EXPECT_FALSE(main().isVisible());
            EXPECT_EQ(zoneFileQuestions(),
                      std::vector<std::string>{"Save z2.zon before closing?"});
            break;
        case LastKey::CalculateThenLoadsSave: {
            auto& calculate = control<QWidget>(borehole, QStringLiteral("CACalculateCommand(0)"));
            showPageOf(calculate);
            RealDisplay::Settle(100);
            click(calculate);
            RealDisplay::Settle(500);
            EXPECT_EQ(shown(row.loadsBox), runtime::Val(row.typedLast));
            clickTitleBar(*loadsWindow_);
            auto& save = control<QWidget>(*loadsWindow_, QStringLiteral("LOSaveCommand"));
            showPageOf(save);
            RealDisplay::Settle(100);
            click(save);
            RealDisplay::Settle(300);
            EXPECT_EQ(zoneFileQuestions(), std::vector<std::string>{});
            break;
        }
    }
    EXPECT_EQ(line(zone("z2.zon"), row.line), row.written);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TheLastKeyOnDisplay,
    ::testing::Values(
        LastKey{"mnuAvgBlock", "FLFlowRateText", "3.5", "FLFlowRateText", "3", LastKey::Exit,
                kFlowLine, "3"},
        LastKey{"mnuAvgBlock", "FLInletTempText(0)", "90", "LOInletTempText(0)", "85",
                LastKey::CalculateThenLoadsSave, kCoolingInletLine, "85"},
        LastKey{"mnuAvgBlock", "FLInletTempText(1)", "45", "LOInletTempText(1)", "42",
                LastKey::ClickAwayAndBackThenExit, kHeatingInletLine, "42"},
        LastKey{"mnuZoneManage", "FLFlowRateText", "3.5", "FLFlowRateText", "3", LastKey::Exit,
                kFlowLine, "3"},
        LastKey{"mnuZoneManage", "FLInletTempText(0)", "90", "LOInletTempText(0)", "85",
                LastKey::CalculateThenLoadsSave, kCoolingInletLine, "85"}));

// Borehole A linked to z1.zon in the average block loads window, gain 39.6 typed for it;
// horizontal C linked (it takes A's zones with that change); A clicked, gain 36 typed for it:
// the two designs' zones are apart, each asked about on its own.
class ZonesGivenOnDisplay : public ZonesOfTheirDesignOnDisplay {
protected:
    void typedForBoth(bool cTypesInstead) {
        openInLoadsWindow("mnuAvgBlock", zone("z1.zon"));
        a_ = &newLinked("NewBorehole");
        clickTitleBar(*a_);
        typeGain("39.6");
        c_ = &newLinked("NewHorizontal");
        clickTitleBar(*c_);
        EXPECT_EQ(shown("LOGainsText(0)"), 39.6);
        EXPECT_TRUE(saveLit());
        if (cTypesInstead) {
            typeGain("37");
            return;
        }
        clickTitleBar(*a_);
        typeGain("36");
        EXPECT_EQ(shown("LOGainsText(0)"), 36);
        clickTitleBar(*c_);
        EXPECT_EQ(shown("LOGainsText(0)"), 39.6);
        clickTitleBar(*a_);
    }
    std::string gain() const { return line(zone("z1.zon"), kCoolingGainLine); }

    // The window's close by its button, every zone question answered Yes: the zone questions
    // asked, and the gain z1.zon holds then.
    void closeSavingZones(ChildWindow& window, std::size_t asked, const char* written) {
        answering(Answer::Yes, Answer::No);
        closeByItsButton(window);
        EXPECT_EQ(zoneFileQuestions().size(), asked) << testing::PrintToString(questions());
        EXPECT_EQ(gain(), written);
    }
    // The same for File > Exit.
    void exitSavingZones(std::size_t asked, const char* written) {
        answering(Answer::Yes, Answer::No);
        exitByKeys();
        EXPECT_FALSE(main().isVisible());
        EXPECT_EQ(zoneFileQuestions().size(), asked) << testing::PrintToString(questions());
        EXPECT_EQ(gain(), written);
    }

    QPointer<DesignWindow> a_;
    QPointer<DesignWindow> c_;
};

// The loads window's close with A shown asks about C's change alone (A's zones are as the file
// holds them) and writes it; A's close then asks about its 36 against that save, and C's about
// its 39.6, which A's Yes wrote over.
TEST_F(ZonesGivenOnDisplay, TheLoadsWindowsCloseAsksAboutEachDesignsChangeOnce) {
    typedForBoth(false);
    answering(Answer::Yes, Answer::No);
    clickTitleBar(*loadsWindow_);
    ASSERT_TRUE(clickCloseButton(*loadsWindow_));
    EXPECT_TRUE(RealDisplay::SettleUntil([this] { return loadsWindow_.isNull(); }, 5000));
    EXPECT_EQ(zoneFileQuestions(), std::vector<std::string>{"Save z1.zon before closing?"});
    EXPECT_EQ(gain(), "39.6");
    closeSavingZones(*a_, 1, "36");
    closeSavingZones(*c_, 1, "39.6");
}

// The exit closes A first, as it was made first: its zones are as the file holds them; C's
// change is asked about and written.
TEST_F(ZonesGivenOnDisplay, TheExitAsksAboutTheChangeNotYetInTheFile) {
    typedForBoth(false);
    exitSavingZones(1, "39.6");
}

// A's own close asks nothing of zones the file holds; C's close then asks about its change.
TEST_F(ZonesGivenOnDisplay, EachDesignsCloseAsksAboutItsOwnChange) {
    typedForBoth(false);
    closeSavingZones(*a_, 0, "36");
    closeSavingZones(*c_, 1, "39.6");
}

// C typing after its link instead: the exit asks about both designs, A's 39.6 and C's 37, in
// the order they were made; the file holds the last written.
TEST_F(ZonesGivenOnDisplay, TheExitAsksAboutBothWhereBothTyped) {
    typedForBoth(true);
    exitSavingZones(2, "37");
}

// A borehole B and a pond P linked to z1.zon and saved; gain 40 typed for B; Loads > Unlink
// with B active, or not: P clicked shows its own 36, the Save button dark, and B's close asks
// about its 40 and writes it; P's close and the loads window's close ask nothing.
struct UnlinkRow {
    const char* loads;
    bool unlink;
};

class AnUnlinkedDesignOnDisplay : public ZonesOfTheirDesignOnDisplay,
                                  public ::testing::WithParamInterface<UnlinkRow> {};

TEST_P(AnUnlinkedDesignOnDisplay, KeepsItsChangeAskedAboutAtItsClose) {
    const UnlinkRow& row = GetParam();
    openInLoadsWindow(row.loads, zone("z1.zon"));
    QPointer<DesignWindow> borehole = &newLinked("NewBorehole");
    QPointer<DesignWindow> pond = &newLinked("NewSurfaceWater");
    ASSERT_NO_FATAL_FAILURE(saveDesignAs(*borehole, "b.zav"));
    ASSERT_NO_FATAL_FAILURE(saveDesignAs(*pond, "p.zav"));
    clickTitleBar(*borehole);
    typeGain("40");
    EXPECT_TRUE(saveLit());
    clickTitleBar(*borehole);
    if (row.unlink) {
        trigger(QStringLiteral("mnuUnlink"));
        EXPECT_TRUE(borehole->linkType().isEmpty());
    }
    clickTitleBar(*pond);
    EXPECT_EQ(shown("LOGainsText(0)"), 36);
    EXPECT_FALSE(saveLit());

    answering(Answer::Yes, Answer::Yes);
    closeByItsButton(*borehole);
    EXPECT_EQ(zoneFileQuestions().size(), 1u) << testing::PrintToString(questions());
    EXPECT_EQ(line(zone("z1.zon"), kCoolingGainLine), "40");
    answering(Answer::Yes, Answer::Yes);
    closeByItsButton(*pond);
    QPointer<ChildWindow> loads = loadsWindow_;
    closeByItsButton(*loads);
    EXPECT_EQ(zoneFileQuestions(), std::vector<std::string>{});
    EXPECT_EQ(line(zone("z1.zon"), kCoolingGainLine), "40");
}

INSTANTIATE_TEST_SUITE_P(LoadsWindows, AnUnlinkedDesignOnDisplay,
                         ::testing::Values(UnlinkRow{"mnuAvgBlock", true},
                                           UnlinkRow{"mnuAvgBlock", false},
                                           UnlinkRow{"mnuZoneManage", true},
                                           UnlinkRow{"mnuZoneManage", false}));

}  // namespace
}  // namespace display_tests

namespace display_tests {
namespace {

// The release before's thirteen designs (app/tests/data/files-of-the-release-before), each
// opened by File Open and closed at once by a click on its close box, in both unit systems: no
// question, and each file as it was.
TEST_F(ShutDownOnDisplay, FilesOfTheReleaseBeforeCloseUnaskedByTheirCloseBoxes) {
    installPumps();
    const fs::path data = fs::path(KORVANE_SOURCE_DIR) / "app/tests/data/files-of-the-release-before";
    for (const char* zones : {"x.zon", "gx.zon"}) {
        fs::copy_file(data / zones, platform::ProgramFolder() / "zones" / zones,
                      fs::copy_options::overwrite_existing);
    }
    for (const char* units : {"English", "Metric"}) {
        trigger(QString::fromLatin1(units));
        for (const char* name : {"b1", "b2g", "b3fix", "b4typed", "c1", "c2", "gtick", "h1", "h2",
                                 "h3", "h4", "n1", "n2", "n3"}) {
            SCOPED_TRACE(std::string(name) + " " + units);
            const fs::path path = fs::path(folder_.path().toStdString()) / (std::string(name) + ".zav");
            fs::copy_file(data / (std::string(name) + ".zav"), path,
                          fs::copy_options::overwrite_existing);
            const std::string asSaved = bytes(path);
            QPointer<DesignWindow> design = &open(path);
            RealDisplay::Settle(100);
            dialogs.messages.clear();
            // A question asked is answered No: a save would write the borehole defaults, which
            // later tests start from.
            dialogs.answers = {Answer::No, Answer::No};
            ASSERT_TRUE(clickCloseButton(*design));
            EXPECT_TRUE(RealDisplay::SettleUntil([&] { return design.isNull(); }, 5000));
            EXPECT_EQ(questions(), std::vector<std::string>{});
            EXPECT_EQ(bytes(path), asSaved);
            if (frmAvgBlock* loads = main().NewFrmAvgBlock()) {
                dialogs.answers = {Answer::No, Answer::No};
                loads->Unload();
            }
            RealDisplay::Settle(100);
        }
    }
    trigger(QStringLiteral("English"));
}

// The README's borehole calculated by a click, saved, then Use G Function ticked by a click:
// the results are marked not current at once; saved and closed by its close box, the design
// opens ticked, saying its results were saved not current.
TEST_F(ZoneFileMadeFirstOnDisplay, UseGFunctionTickedAfterACalculateLeavesTheResultsNotCurrent) {
    ASSERT_NO_FATAL_FAILURE(newLinkedDesign("NewBorehole", "gt.zav"));
    DesignWindow& borehole = *designs_[0];
    ASSERT_EQ(control<QLabel>(borehole, QStringLiteral("CATotalLengthLabel(0)")).text(), "690.6");
    ASSERT_FALSE(borehole.ResultsMarkedStale());
    auto& method = control<QCheckBox>(borehole, QStringLiteral("CAGFunctionCheck"));
    showPageOf(method);
    RealDisplay::Settle(100);
    // On the box itself: the rest of the control's width is no part of it.
    const QPoint box(method.style()->pixelMetric(QStyle::PM_IndicatorWidth) / 2 + 1,
                     method.height() / 2);
    RealDisplay::Send(RealDisplay::ClickAt(method.mapToGlobal(box)));
    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return method.isChecked(); }, 5000));
    EXPECT_TRUE(borehole.ResultsMarkedStale());
    EXPECT_EQ(control<QLabel>(borehole, QStringLiteral("CATotalLengthLabel(0)")).text(), "690.6");
    trigger(QStringLiteral("mnuFileSave"));
    dialogs.messages.clear();
    dialogs.answers = {Answer::Yes, Answer::Yes};
    clickTitleBar(borehole);
    ASSERT_TRUE(clickCloseButton(borehole));
    ASSERT_TRUE(RealDisplay::SettleUntil([this] { return designs_[0].isNull(); }, 5000));
    EXPECT_EQ(questions(), std::vector<std::string>{});

    designs_[0] = &open(paths_[0]);
    EXPECT_TRUE(control<QCheckBox>(*designs_[0], QStringLiteral("CAGFunctionCheck")).isChecked());
    EXPECT_EQ(questions(), std::vector<std::string>{modResource::ResourceText(11832)});
    EXPECT_TRUE(designs_[0]->ResultsMarkedStale());
}

}  // namespace
}  // namespace display_tests
