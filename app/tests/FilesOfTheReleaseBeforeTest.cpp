// Design files as the user left them: the release before's files (data/files-of-the-release-before,
// its README) open and close untouched without a question in both unit systems; a count its file
// does not keep is shown beside no results; the g-function method goes with its Calculate; and the
// lines after the kept blocks (data/design-file-last-lines) are held to their boxes' rules or told
// cut short. Driven through the windows: files opened, boxes clicked, Calculate, Save As, close.
#include <QCheckBox>
#include <QSpinBox>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/ZoneQuestionFixture.h"
#include "design/borehole/BoreholeFiles.h"
#include "shell/modResource.h"

namespace files_of_before_tests {
namespace {

namespace fs = std::filesystem;
using app_tests::ZoneQuestionTest;
using platform::Answer;

constexpr int32_t kSavedNotCurrentText = 11832;
constexpr int32_t kFoundWithText = 11834;
constexpr int32_t kLineSourceText = 11836;

QString Said(int32_t id) { return modResource::ResourceQText(id); }

const char* const kFilesOfBefore[] = {"b1",  "b2g", "b3fix", "b4typed", "c1", "c2", "gtick",
                                      "h1",  "h2",  "h3",    "h4",      "n1", "n2", "n3"};

class FilesOfBeforeTest : public ZoneQuestionTest {
protected:
    void SetUp() override {
        ZoneQuestionTest::SetUp();
        for (const char* zones : {"x.zon", "gx.zon"}) {
            fs::copy_file(data("files-of-the-release-before") / zones, zoneFile(zones),
                          fs::copy_options::overwrite_existing);
        }
    }
    static fs::path data(const char* folder) {
        return fs::path(KORVANE_SOURCE_DIR) / "app/tests/data" / folder;
    }
    // A copy of the fixture `name` in the test's folder.
    fs::path copyOf(const char* folder, const std::string& name) {
        const fs::path copy = here(name.c_str());
        fs::copy_file(data(folder) / name, copy, fs::copy_options::overwrite_existing);
        return copy;
    }
    fs::path fileOfBefore(const std::string& name) {
        return copyOf("files-of-the-release-before", name + ".zav");
    }
    std::string told() const {
        std::string all;
        for (const QString& message : messageTexts()) all += message.toStdString() + "\n";
        return all;
    }
    void useUnits(bool metric) {
        (metric ? main().Metric() : main().English())->trigger();
        settle();
    }
    bool gFunctionTicked(const DesignWindow& design) {
        return control<QCheckBox>(design, QStringLiteral("CAGFunctionCheck")).isChecked();
    }
};

class UntouchedFileOfBeforeTest : public FilesOfBeforeTest,
                                  public ::testing::WithParamInterface<bool> {};

// Each of the release before's designs opened and closed at once: no question, and its file as
// it was. Were a question asked, Yes would write the file.
TEST_P(UntouchedFileOfBeforeTest, ClosesUnaskedAndLeavesItsFile) {
    useUnits(GetParam());
    for (const char* name : kFilesOfBefore) {
        const fs::path path = fileOfBefore(name);
        const std::string asSaved = bytes(path);
        dialogs.messages.clear();
        DesignWindow& opened = open(path);
        const std::string opening = told();
        dialogs.messages.clear();
        EXPECT_TRUE(closeAnswering(opened, {Answer::Yes, Answer::Yes})) << name;
        EXPECT_EQ(messageTexts(), std::vector<QString>{}) << name << ", opened saying:\n"
                                                          << opening;
        EXPECT_EQ(bytes(path), asSaved) << name;
        closeAll();
    }
    useUnits(false);
}

INSTANTIATE_TEST_SUITE_P(BothUnits, UntouchedFileOfBeforeTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Metric" : "English");
                         });

// Several of them open side by side, of every kind, and the program left by its main window's
// close box: nothing asked, every file as it was.
TEST_F(FilesOfBeforeTest, TheProgramLeftWithFilesOfBeforeOpenAsksNothing) {
    std::vector<std::pair<fs::path, std::string>> files;
    for (const char* name : {"b1", "b4typed", "h3", "h1", "c2", "gtick", "n1"}) {
        files.emplace_back(fileOfBefore(name), "");
        files.back().second = bytes(files.back().first);
        open(files.back().first);
    }
    dialogs.messages.clear();
    // Were a question asked, Yes would write.
    dialogs.answers.assign({Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes});
    main().close();
    settle();
    EXPECT_EQ(messageTexts(), std::vector<QString>{});
    EXPECT_FALSE(main().isVisible());
    for (const auto& [path, asSaved] : files) EXPECT_EQ(bytes(path), asSaved) << path;
}

// A file of before saved untouched by this build writes its lines after the kept blocks; the
// next opening closes unasked again, as its file now holds all it would write.
TEST_F(FilesOfBeforeTest, ASaveOfAnUntouchedFileOfBeforeWritesItsLastLines) {
    for (const char* name : {"b1", "h3"}) {
        const fs::path path = fileOfBefore(name);
        const std::string asSaved = bytes(path);
        DesignWindow& opened = open(path);
        activate(opened);
        dialogs.answers.assign({Answer::No});
        click("mnuFileSave");
        const std::string written = bytes(path);
        EXPECT_TRUE(written.starts_with(asSaved)) << name;
        EXPECT_GT(written.size(), asSaved.size()) << name;
        closeAll();
        dialogs.messages.clear();
        expectClosesAsking(open(path), {Answer::Yes, Answer::Yes}, {});
        EXPECT_EQ(bytes(path), written) << name;
        closeAll();
    }
}

// A file of before opened and changed still asks.
TEST_F(FilesOfBeforeTest, AChangedFileOfBeforeAsks) {
    const fs::path path = fileOfBefore("h3");
    DesignWindow& opened = open(path);
    control<QSpinBox>(opened, QStringLiteral("PAConfigurationUpDown(0)")).stepUp();
    dialogs.messages.clear();
    expectClosesAsking(opened, {Answer::No}, {QStringLiteral("Save h3.zav before closing?")});
}

// Saved not current after a count changed, a file that does not keep the counts its results
// were found at shows none of the rows they divide, in metric as in English, and says to
// calculate again; a Calculate shows them all.
TEST_F(FilesOfBeforeTest, ACountTypedSinceIsShownBesideNoResults) {
    useUnits(true);
    struct CountRows {
        const char* file;
        std::vector<const char*> dropped;  // the rows that depend on the counts
        const char* kept;                  // a row that does not
    };
    const CountRows files[] = {
        {"h1", {"CATotalLengthLabel(0)", "CATrenchLengthLabel(0)", "CATrenchNumberLabel(0)",
                "CAPipeLengthPerTrenchLabel(0)"}, "CATotalPipeLengthLabel(0)"},
        {"h2", {"CATotalLengthLabel(0)", "CATrenchLengthLabel(0)", "CATrenchNumberLabel(0)"},
         "CATotalPipeLengthLabel(0)"},
        {"h4", {"CATotalLengthLabel(0)", "CATrenchLengthLabel(4)"}, "CATotalPipeLengthLabel(0)"},
        // Its heating refused, shows no length either way.
        {"c1", {"CALoopLengthLabel(0)", "CALoopNumberLabel(0)", "CACircuitFlowRateLabel(0)",
                "CALoopLengthLabel(4)"}, "CATotalLengthLabel(0)"},
    };
    for (const CountRows& rows : files) {
        const fs::path path = fileOfBefore(rows.file);
        dialogs.messages.clear();
        DesignWindow& opened = open(path);
        EXPECT_EQ(messageTexts(), std::vector<QString>{Said(kSavedNotCurrentText)}) << rows.file;
        EXPECT_TRUE(opened.ResultsMarkedStale()) << rows.file;
        for (const char* row : rows.dropped) {
            EXPECT_EQ(text(opened, QString::fromLatin1(row)), QString()) << rows.file << " " << row;
        }
        EXPECT_NE(text(opened, QString::fromLatin1(rows.kept)), QString()) << rows.file;
        calculate(opened);
        for (const char* row : rows.dropped) {
            EXPECT_NE(text(opened, QString::fromLatin1(row)), QString()) << rows.file << " " << row;
        }
        closeAll();
    }
    useUnits(false);
}

// The README's borehole: Use G Function ticked after its Calculate leaves the results found
// with the line source, not current; saved, its file records the line source for them, and
// opened it says they were saved not current; a Calculate sizes it with the g-function.
TEST_F(FilesOfBeforeTest, UseGFunctionTickedAfterACalculateLeavesItsResultsNotCurrent) {
    QWidget& loads = loadsWindow("frmAvgBlock");
    newZone(loads, "36", "30");
    saveZones(loads, zoneFile());
    DesignWindow& design = newLinkedDesign(DesignKind::Borehole);
    calculate(design);
    ASSERT_EQ(text(design, QStringLiteral("CATotalLengthLabel(0)")), "690.6") << told();
    ASSERT_EQ(text(design, QStringLiteral("CATotalLengthLabel(1)")), "542.4");
    ASSERT_FALSE(design.ResultsMarkedStale());
    clickOn(design, QStringLiteral("CAGFunctionCheck"));
    EXPECT_TRUE(design.ResultsMarkedStale());
    EXPECT_EQ(text(design, QStringLiteral("CATotalLengthLabel(0)")), "690.6");
    const fs::path path = saveAs(design, "gt.zav");
    const borehole::BoreholeDesignFile file = borehole::ReadBoreholeDesignFile(path);
    EXPECT_FALSE(file.saved.foundWith.gFunction);
    EXPECT_FALSE(file.saved.foundWith.current);
    EXPECT_TRUE(file.design.useGFunction);
    closeAll();

    dialogs.messages.clear();
    DesignWindow& opened = open(path);
    EXPECT_TRUE(gFunctionTicked(opened));
    EXPECT_EQ(messageTexts(), std::vector<QString>{Said(kSavedNotCurrentText)});
    EXPECT_TRUE(opened.ResultsMarkedStale());
    EXPECT_EQ(text(opened, QStringLiteral("CATotalLengthLabel(0)")), "690.6");
    dialogs.messages.clear();
    expectClosesAsking(opened, {Answer::Yes, Answer::Yes}, {});
    DesignWindow& again = open(path);
    calculate(again);
    EXPECT_EQ(text(again, QStringLiteral("CATotalLengthLabel(0)")), "667.3");
    EXPECT_EQ(text(again, QStringLiteral("CATotalLengthLabel(1)")), "585.9");
    EXPECT_FALSE(again.ResultsMarkedStale());

    // Unticked again, the results stay not current: an input changed twice is changed.
    clickOn(again, QStringLiteral("CAGFunctionCheck"));
    EXPECT_TRUE(again.ResultsMarkedStale());
}

// The release before's gtick, ticked after its Calculate with the line source, recorded the box
// as saved: it opens ticked, as left, saying its results were found with the line source, which
// its file does not keep; closed untouched, it asks nothing.
TEST_F(FilesOfBeforeTest, AFileOfBeforeTickedAfterItsCalculateNamesTheMethodOfItsResults) {
    const fs::path path = fileOfBefore("gtick");
    dialogs.messages.clear();
    DesignWindow& opened = open(path);
    EXPECT_TRUE(gFunctionTicked(opened));
    EXPECT_EQ(messageTexts(), std::vector<QString>{Said(kFoundWithText).arg(Said(kLineSourceText))});
    EXPECT_TRUE(opened.ResultsMarkedStale());
    dialogs.messages.clear();
    expectClosesAsking(opened, {Answer::Yes, Answer::Yes}, {});
}

// The lines after the kept blocks, edited: counts no box takes are told, kept as the boxes keep
// them, and the page shows the counts kept; a line cut inside is told as a file cut short; a
// method the file keeps is never one "which its file does not keep".
TEST_F(FilesOfBeforeTest, TheLastLinesAreHeldToTheirBoxesRules) {
    useUnits(true);
    const auto lastLines = [this](const char* name) {
        return copyOf("design-file-last-lines", name);
    };
    // The message of a file whose last line `text` is kept as `kept`.
    const auto keptAs = [this](const char* file, const char* text, const char* kept) {
        const int line = static_cast<int>(design_tests::Lines(here(file)).size());
        return Said(11811).arg(QString::fromLatin1(file),
                               Said(11812).arg(QString::number(line), QString::fromLatin1(text),
                                               QString::fromLatin1(kept)));
    };

    dialogs.messages.clear();
    DesignWindow& pond = open(lastLines("pond-32767-circuits.zav"));
    EXPECT_EQ(messageTexts(), std::vector<QString>{keptAs("pond-32767-circuits.zav",
                                                          "Results Found At 32767 32767",
                                                          "Results Found At 1 1")});
    EXPECT_EQ(text(pond, QStringLiteral("CALoopNumberLabel(0)")), "1");
    EXPECT_EQ(text(pond, QStringLiteral("CALoopLengthLabel(0)")), "133.4");
    EXPECT_EQ(text(pond, QStringLiteral("CACircuitFlowRateLabel(0)")), "34.1");
    EXPECT_TRUE(pond.ResultsMarkedStale());
    closeAll();

    dialogs.messages.clear();
    DesignWindow& trenches = open(lastLines("horizontal-30000-trenches.zav"));
    EXPECT_EQ(messageTexts(), std::vector<QString>{keptAs("horizontal-30000-trenches.zav",
                                                          "Results Found At 1 30000",
                                                          "Results Found At 1 1")});
    EXPECT_EQ(text(trenches, QStringLiteral("CATrenchNumberLabel(0)")), "1");
    EXPECT_EQ(text(trenches, QStringLiteral("CATrenchLengthLabel(0)")), "513.4");
    closeAll();

    // The horizontal window opens no file cut short.
    dialogs.messages.clear();
    QWidget* const active = main().ActiveForm();
    openFile(QString::fromStdString(lastLines("horizontal-12-trenches-cut.zav").string()));
    ASSERT_EQ(dialogs.messages.size(), 1u) << told();
    EXPECT_TRUE(messageTexts()[0].endsWith(QLatin1String(" - 62"))) << told();
    EXPECT_EQ(main().ActiveForm(), active);
    closeAll();

    dialogs.messages.clear();
    DesignWindow& flipped = open(lastLines("borehole-method-flipped.zav"));
    EXPECT_TRUE(gFunctionTicked(flipped));
    EXPECT_EQ(messageTexts(), std::vector<QString>{Said(kSavedNotCurrentText)});
    EXPECT_TRUE(flipped.ResultsMarkedStale());
    closeAll();
    useUnits(false);
}

}  // namespace
}  // namespace files_of_before_tests
