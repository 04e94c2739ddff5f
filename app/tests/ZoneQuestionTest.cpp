// The zone file's question as designs come to their zones in the ways a user brings them there:
// asked only of a design whose zones differ from those it last read from or wrote to the file,
// at File Save, at its close, at the loads window's close and at the program's close. Yes is
// the answer everywhere, and every file is compared byte for byte.
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/tests/ZoneQuestionFixture.h"

namespace {

namespace fs = std::filesystem;
using platform::Answer;
using app_tests::ZoneQuestionTest;

// How the designs come to their zones.
enum class Way {
    SavedThenLinked,     // the loads window saves its new zone, then each design links to it
    LinkedThenSaved,     // each design links to the new zone, then the loads window saves it
    OpenedThenLinked,    // the loads window opens the zone file, then each design links
    LinkedThenOpened,    // each design links to the empty loads window, which opens the file
    FileOpen,            // saved as SavedThenLinked, closed, and opened again by File Open
    FixedLength,         // a borehole at a fixed length first, calculated, opened again
    AnotherDesignSaves,  // the first design's changed loads saved through File Save
    SeveralZones,        // the average block loads window opens a file of two zones
};

// How they leave.
enum class Leave { Designs, LoadsWindow, Exit };

struct ComeToZones {
    const char* name;
    Way way;
    std::vector<DesignKind> kinds;
    Leave leave;
    const char* loads = "frmAvgBlock";
};

void PrintTo(const ComeToZones& row, std::ostream* out) { *out << row.name; }

class ComeToZonesTest : public ZoneQuestionTest, public ::testing::WithParamInterface<ComeToZones> {
protected:
    // The designs of the row with their zones as the row's way brings them, each saved once.
    void bringDesignsToTheirZones() {
        const ComeToZones& row = GetParam();
        const fs::path zones = zoneFile();
        const auto saveEach = [&] {
            for (size_t i = 0; i < designs_.size(); ++i) {
                calculate(*designs_[i]);
                paths_.push_back(saveAs(*designs_[i], "D" + std::to_string(i + 1) + ".zav"));
            }
        };
        const auto linkEach = [&] {
            for (const DesignKind kind : row.kinds) designs_.push_back(&newLinkedDesign(kind));
        };
        switch (row.way) {
            case Way::SavedThenLinked:
            case Way::FileOpen:
            case Way::AnotherDesignSaves: {
                QWidget& loads = loadsWindow(row.loads);
                newZone(loads, "36", "30");
                saveZones(loads, zones);
                linkEach();
                saveEach();
                break;
            }
            case Way::LinkedThenSaved: {
                QWidget& loads = loadsWindow(row.loads);
                newZone(loads, "36", "30");
                linkEach();
                saveZones(loads, zones);
                saveEach();
                break;
            }
            case Way::OpenedThenLinked: {
                QWidget& loads = loadsWindow(row.loads);
                newZone(loads, "36", "30");
                saveZones(loads, zones);
                ASSERT_TRUE(closeAnswering(*qobject_cast<ChildWindow*>(&loads), {Answer::No}));
                settle();
                openZones(loadsWindow(row.loads), zones);
                linkEach();
                saveEach();
                break;
            }
            case Way::LinkedThenOpened: {
                QWidget& loads = loadsWindow(row.loads);
                newZone(loads, "36", "30");
                saveZones(loads, zones);
                ASSERT_TRUE(closeAnswering(*qobject_cast<ChildWindow*>(&loads), {Answer::No}));
                settle();
                QWidget& empty = loadsWindow(row.loads);
                linkEach();
                openZones(empty, zones);
                saveEach();
                break;
            }
            case Way::FixedLength: {
                QWidget& loads = loadsWindow(row.loads);
                newZone(loads, "36", "30");
                saveZones(loads, zones);
                linkEach();
                fixLength(*designs_[0]);
                saveEach();
                break;
            }
            case Way::SeveralZones: {
                const fs::path two = zoneFile("two.zon");
                twoZoneFile(two);
                openZones(loadsWindow(row.loads), two);
                linkEach();
                saveEach();
                break;
            }
        }
        if (row.way == Way::FileOpen || row.way == Way::FixedLength ||
            row.way == Way::SeveralZones) {
            closeAll();
            designs_.clear();
            for (const fs::path& path : paths_) designs_.push_back(&open(path));
        }
        if (row.way == Way::AnotherDesignSaves) {
            // The first design's loads changed in the loads window and saved with it.
            DesignWindow& first = *designs_[0];
            activate(first);
            QWidget& loads = loadsWindow(row.loads);
            activate(loads);
            enter(loads, QStringLiteral("LOGainsText(0)"), QStringLiteral("39.6"));
            activate(first);
            dialogs.fileAnswers.push_back(QString::fromStdString(zones.string()));
            click("mnuFileSave");
            dialogs.fileAnswers.clear();
            ASSERT_NE(bytes(zones).find("39.6"), std::string::npos);
            // Its zones changed: asked, as the one question so far.
            EXPECT_EQ(zoneQuestions(), std::vector<std::string>{
                                           "Would you like to save the modified zone file first?"});
            dialogs.messages.clear();
        }
    }
};

TEST_P(ComeToZonesTest, UnchangedDesignsAreNeverAskedAndEveryFileStaysAsSaved) {
    const ComeToZones& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(bringDesignsToTheirZones());
    const fs::path zones = row.way == Way::SeveralZones ? zoneFile("two.zon") : zoneFile();
    std::vector<std::string> saved;
    for (const fs::path& path : paths_) saved.push_back(bytes(path));
    const std::string zonesSaved = bytes(zones);
    const std::vector<std::string> askedBefore = zoneQuestions();
    // Yes everywhere; a save dialog writes the zone file. A fixed-length borehole opened again
    // asks about its own file, whose digest of the zones its results were found with differs
    // until a Calculate rates the units at its inlets again: No to that question alone.
    dialogs.answers.clear();
    if (row.way == Way::FixedLength) dialogs.answers.assign({Answer::No});
    for (int i = 0; i < 6; ++i) {
        dialogs.fileAnswers.push_back(QString::fromStdString(zones.string()));
    }
    switch (row.leave) {
        case Leave::Designs:
            for (const QPointer<DesignWindow>& design : designs_) {
                activate(*design);
                design->parentWidget()->close();
                settle();
            }
            break;
        case Leave::LoadsWindow: {
            QWidget& loads = loadsWindow(row.loads);
            activate(loads);
            loads.parentWidget()->close();
            settle();
            break;
        }
        case Leave::Exit:
            main().close();
            settle();
            break;
    }
    EXPECT_EQ(askedBefore, std::vector<std::string>{});
    EXPECT_EQ(zoneQuestions(), askedBefore);
    for (size_t i = 0; i < paths_.size(); ++i) EXPECT_EQ(bytes(paths_[i]), saved[i]) << i;
    EXPECT_EQ(bytes(zones), zonesSaved);
}

const std::vector<DesignKind> kOne{DesignKind::Borehole};
const std::vector<DesignKind> kThree{DesignKind::Borehole, DesignKind::Horizontal,
                                     DesignKind::SurfaceWater};

INSTANTIATE_TEST_SUITE_P(
    Ways, ComeToZonesTest,
    ::testing::Values(
        ComeToZones{"SavedThenLinked", Way::SavedThenLinked, kOne, Leave::Designs},
        ComeToZones{"SavedThenLinkedExit", Way::SavedThenLinked, kOne, Leave::Exit},
        ComeToZones{"SavedThenThreeLinked", Way::SavedThenLinked, kThree, Leave::Designs},
        ComeToZones{"SavedThenThreeLinkedLoadsClose", Way::SavedThenLinked, kThree,
                    Leave::LoadsWindow},
        ComeToZones{"ZoneManagerSavedThenThreeLinked", Way::SavedThenLinked, kThree, Leave::Exit,
                    "frmZoneManage"},
        ComeToZones{"LinkedThenSaved", Way::LinkedThenSaved, kThree, Leave::Designs},
        ComeToZones{"OpenedThenLinked", Way::OpenedThenLinked, kThree, Leave::Exit},
        ComeToZones{"LinkedThenOpened", Way::LinkedThenOpened, kThree, Leave::Designs},
        ComeToZones{"FileOpen", Way::FileOpen, kThree, Leave::Designs},
        ComeToZones{"FileOpenLoadsClose", Way::FileOpen, kThree, Leave::LoadsWindow},
        ComeToZones{"FixedLength", Way::FixedLength, kOne, Leave::Designs},
        ComeToZones{"FixedLengthLoadsClose", Way::FixedLength, kOne, Leave::LoadsWindow},
        ComeToZones{"FixedLengthExit", Way::FixedLength, kThree, Leave::Exit},
        ComeToZones{"AnotherDesignSaves", Way::AnotherDesignSaves, kThree, Leave::Designs},
        ComeToZones{"AnotherDesignSavesExit", Way::AnotherDesignSaves, kThree, Leave::Exit},
        ComeToZones{"SeveralZones", Way::SeveralZones, kOne, Leave::Designs},
        ComeToZones{"SeveralZonesExit", Way::SeveralZones, kThree, Leave::Exit}),
    [](const ::testing::TestParamInfo<ComeToZones>& info) { return info.param.name; });

}  // namespace

namespace {

// A borehole and a pond on the zone file h.zon of 36 / 30 kBtu/h, each linked after the loads
// window saved it, calculated and saved as B.zav and P.zav.
class SharedZoneFileTest : public ZoneQuestionTest {
protected:
    void SetUp() override {
        ZoneQuestionTest::SetUp();
        QWidget& loads = loadsWindow("frmAvgBlock");
        newZone(loads, "36", "30");
        saveZones(loads, zoneFile());
        for (const auto& [kind, name] :
             {std::pair{DesignKind::Borehole, "B.zav"}, {DesignKind::SurfaceWater, "P.zav"}}) {
            designs_.push_back(&newLinkedDesign(kind));
            calculate(*designs_.back());
            paths_.push_back(saveAs(*designs_.back(), name));
        }
        dialogs.messages.clear();
    }

    QWidget& loads() { return loadsWindow("frmAvgBlock"); }

public:
    using ZoneQuestionTest::zoneFile;

    // `value` typed in the loads window's box `box` for design `index`.
    void typeFor(size_t index, const char* box, const char* value) {
        activate(*designs_.at(index));
        activate(loads());
        enter(loads(), QString::fromLatin1(box), QString::fromLatin1(value));
        activate(*designs_.at(index));
    }

    // File Save of design `index`, Yes to the zone file's question, the zone file chosen.
    void saveWithZones(size_t index) {
        activate(*designs_.at(index));
        dialogs.answers.assign({Answer::Yes});
        dialogs.fileAnswers.push_back(QString::fromStdString(zoneFile().string()));
        click("mnuFileSave");
        dialogs.fileAnswers.clear();
    }

protected:
    // Closes design `index` by its close box, Yes to every question and the zone file chosen
    // for a save; whether it closed.
    bool closeSayingYes(size_t index) {
        QPointer<DesignWindow> design = designs_.at(index);
        activate(*design);
        dialogs.answers.clear();
        dialogs.fileAnswers.push_back(QString::fromStdString(zoneFile().string()));
        design->parentWidget()->close();
        settle();
        dialogs.fileAnswers.clear();
        return design.isNull();
    }
};

// The pond's gains saved by its File Save: the borehole, which changed nothing, closes unasked
// and leaves the pond's save, which the pond opens with again.
TEST_F(SharedZoneFileTest, AnotherDesignsSaveStaysWhereTheDesignChangedNothing) {
    for (const auto& [box, value] :
         {std::pair{"LOGainsText(0)", "39.6"}, {"LOGainsText(4)", "33"}}) {
        typeFor(1, box, value);
        saveWithZones(1);
        const std::string pondSave = bytes(zoneFile());
        ASSERT_NE(pondSave.find(std::string("\n") + value + "\n"), std::string::npos) << box;
        dialogs.messages.clear();
        ASSERT_TRUE(closeSayingYes(0));
        EXPECT_EQ(zoneQuestions(), std::vector<std::string>{});
        EXPECT_EQ(bytes(zoneFile()), pondSave);
        designs_[0] = &open(paths_[0]);
    }
    closeAll();
    DesignWindow& pond = open(paths_[1]);
    EXPECT_DOUBLE_EQ(pond.ZoneList(0).gains(0, 0), 39.6);
    EXPECT_DOUBLE_EQ(pond.ZoneList(0).gains(0, 1), 33);
}

// Zones a design changed to those another window saved since are in the file already: its
// close asks about its own file alone and leaves the zone file as saved.
TEST_F(SharedZoneFileTest, ZonesTheFileHoldsAlreadyAreNotAskedAbout) {
    typeFor(1, "LOGainsText(0)", "39.6");
    saveWithZones(1);
    const std::string pondSave = bytes(zoneFile());
    typeFor(0, "LOGainsText(0)", "39.6");
    dialogs.messages.clear();
    dialogs.answers.assign({Answer::No});
    designs_[0]->parentWidget()->close();
    settle();
    EXPECT_EQ(zoneQuestions(), std::vector<std::string>{});
    EXPECT_EQ(bytes(zoneFile()), pondSave);
}

// A design that changed its zones after its zone file changed is told how it changed, at its
// close: saved by another window, changed by another program, or gone.
struct FileChange {
    const char* name;
    std::function<void(SharedZoneFileTest&)> change;
    int note;
};

void PrintTo(const FileChange& change, std::ostream* out) { *out << change.name; }

class ChangedFileNoteTest : public SharedZoneFileTest,
                            public ::testing::WithParamInterface<FileChange> {};

TEST_P(ChangedFileNoteTest, TheQuestionSaysWhatHappenedToTheFile) {
    typeFor(0, "LOGainsText(0)", "37");
    GetParam().change(*this);
    activate(*designs_[0]);
    dialogs.messages.clear();
    dialogs.answers.assign({Answer::No, Answer::Cancel});
    designs_[0]->parentWidget()->close();
    settle();
    const std::vector<std::string> asked = zoneQuestions();
    ASSERT_EQ(asked.size(), 1u) << testing::PrintToString(asked);
    EXPECT_EQ(asked[0],
              "Save h.zon before closing?\n\n" + modResource::ResourceText(GetParam().note));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedFileNoteTest,
    ::testing::Values(
        FileChange{"SavedByAnotherWindow",
                   [](SharedZoneFileTest& test) {
                       test.typeFor(1, "LOGainsText(4)", "33");
                       test.saveWithZones(1);
                   },
                   11861},
        FileChange{"RewrittenByAnotherProgram",
                   [](SharedZoneFileTest&) {
                       std::ofstream(SharedZoneFileTest::zoneFile(), std::ios::app) << "\n";
                   },
                   11862},
        FileChange{"Removed",
                   [](SharedZoneFileTest&) { fs::remove(SharedZoneFileTest::zoneFile()); }, 11863}),
    [](const ::testing::TestParamInfo<FileChange>& info) { return info.param.name; });

// A zone file that cannot be written, a folder in its place: a Yes at the close says which
// file and why, and the design stays open with its zones.
TEST_F(SharedZoneFileTest, AFailedWriteNamesTheFileAndWhy) {
    typeFor(0, "LOGainsText(0)", "37");
    fs::remove(zoneFile());
    fs::create_directories(zoneFile() / "inside");
    dialogs.messages.clear();
    EXPECT_FALSE(closeSayingYes(0));
    std::vector<std::string> warnings;
    for (const auto& message : dialogs.messages) {
        if (message.icon == platform::Icon::Warning) warnings.push_back(message.text.toStdString());
    }
    ASSERT_FALSE(warnings.empty()) << testing::PrintToString(zoneQuestions());
    EXPECT_NE(warnings[0].find("\"h.zon\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("Is a directory"), std::string::npos) << warnings[0];
    EXPECT_DOUBLE_EQ(designs_[0]->ZoneList(0).gains(0, 0), 37);
}

// A design opened on a file of two zones, of which the average block loads window keeps the
// first, that changed its zone: a Yes at its close asks the loads window's own question before
// the file loses its second zone, and No there keeps the file whole and the loads window the
// changed zone.
TEST_F(ZoneQuestionTest, AYesNeverWritesFewerZonesUnasked) {
    const fs::path two = zoneFile("two.zon");
    twoZoneFile(two);
    const std::string whole = bytes(two);
    openZones(loadsWindow("frmAvgBlock"), two);
    DesignWindow& design = newLinkedDesign(DesignKind::Borehole);
    const fs::path path = saveAs(design, "A.zav");
    closeAll();
    QPointer<DesignWindow> opened = &open(path);
    QWidget& loads = loadsWindow("frmAvgBlock");
    activate(loads);
    enter(loads, QStringLiteral("LOGainsText(0)"), QStringLiteral("37"));
    activate(*opened);
    dialogs.messages.clear();
    // Its own file holds what it would write (results saved not current, found with the zones
    // of before): Yes to its zones, No to the loads window's question.
    dialogs.answers.assign({Answer::Yes, Answer::No});
    dialogs.fileAnswers.push_back(QString::fromStdString(two.string()));
    opened->parentWidget()->close();
    settle();
    EXPECT_EQ(zoneQuestions(),
              (std::vector<std::string>{
                  "Save two.zon before closing?",
                  "two.zon holds 2 zones. Saving writes this window's zone alone and the others "
                  "are lost. Save over it?"}));
    EXPECT_EQ(bytes(two), whole);
    EXPECT_DOUBLE_EQ(main().NewFrmAvgBlock()->ZoneList(0).gains(0, 0), 37);
}

}  // namespace

namespace {

// The zone manager's entering load temperature, typed while it shows a linked borehole, is a
// change of the borehole's zones: its close asks, and Yes writes the temperature.
TEST_F(ZoneQuestionTest, TypingInTheZoneManagerIsAskedAboutAtTheDesignsClose) {
    QWidget& manager = loadsWindow("frmZoneManage");
    newZone(manager, "36", "30", "NW036");
    saveZones(manager, zoneFile());
    DesignWindow& design = newLinkedDesign(DesignKind::Borehole);
    saveAs(design, "a.zav");
    activate(manager);
    enter(manager, QStringLiteral("HPLoadInletText(0)"), QStringLiteral("75"));
    activate(design);
    dialogs.messages.clear();
    dialogs.answerBy = [](const platform::MessageRequest& request) {
        return request.text.contains(QStringLiteral(".zav")) ? Answer::No : Answer::Yes;
    };
    dialogs.fileAnswers.push_back(QString::fromStdString(zoneFile().string()));
    design.parentWidget()->close();
    settle();
    EXPECT_EQ(zoneQuestions(), std::vector<std::string>{"Save h.zon before closing?"});
    EXPECT_NE(bytes(zoneFile()).find("\n75\n"), std::string::npos);
    dialogs.messages.clear();
    manager.parentWidget()->close();
    settle();
    EXPECT_EQ(zoneQuestions(), std::vector<std::string>{});
    dialogs.answerBy = nullptr;
}

// The loads window's own Save files the zones of the design it shows, in the file it chose:
// they stay so through a switch to another design and back, and nobody is asked at the exit.
TEST_F(SharedZoneFileTest, TheLoadsWindowsOwnSaveStaysThroughASwitch) {
    const fs::path other = zoneFile("h2.zon");
    activate(*designs_[1]);
    activate(loads());
    enter(loads(), QStringLiteral("LOGainsText(0)"), QStringLiteral("36.5"));
    saveZones(loads(), other);
    const std::string saved = bytes(other);
    ASSERT_NE(saved.find("\n36.5\n"), std::string::npos);
    activate(*designs_[0]);
    activate(*designs_[1]);
    EXPECT_EQ(text(loads(), QStringLiteral("LOGainsText(0)")), "36.5");
    EXPECT_DOUBLE_EQ(designs_[1]->ZoneList(0).gains(0, 0), 36.5);
    dialogs.messages.clear();
    dialogs.answerBy = [](const platform::MessageRequest& request) {
        return request.text.contains(QStringLiteral(".zav")) ? Answer::No : Answer::Yes;
    };
    main().close();
    settle();
    dialogs.answerBy = nullptr;
    EXPECT_EQ(zoneQuestions(), std::vector<std::string>{});
    EXPECT_EQ(bytes(other), saved);
}

}  // namespace
