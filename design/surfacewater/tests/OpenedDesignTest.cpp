// A surface-water design opened from a file that holds what no box would keep, or that was
// saved with other soil temperatures: the window shows what the boxes' rules make of it, marks
// its stored results stale and sizes on what it shows. A Calculate that cannot size says why.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "shell/modResource.h"
#include "design/surfacewater/SurfaceWaterFieldRules.h"
#include "design/surfacewater/SurfaceWaterFiles.h"
#include "design/surfacewater/SurfaceWaterSizing.h"
#include "design/surfacewater/tests/SurfaceWaterWindowFixture.h"
#include "design/tests/DesignFileFixtures.h"
#include "platform/ProgramFolder.h"

namespace surfacewater {
namespace {

class OpenedDesignTest : public SurfaceWaterWindowFixture {
protected:
    // The lines of a sized design the window saved (one comment line), saved once a test.
    const std::vector<std::string>& savedLines() {
        if (saved_.empty()) {
            frmSWDesign& saved = newSurfaceWater();
            giveZone(saved, 36, 30);
            clickOn(saved, "CACalculateCommand(0)");
            const auto path = here("Saved.zav");
            saved.saveZAVFile(path);
            saved_ = design_tests::Lines(path);
        }
        return saved_;
    }

    // The saved design with `edits` (line, text) made to its lines, opened from a file of its
    // own.
    frmSWDesign& openEdited(const std::vector<std::pair<size_t, const char*>>& edits) {
        std::vector<std::string> lines = savedLines();
        for (const auto& [line, text] : edits) lines[line - 1] = text;
        const auto path = here(("Edited" + std::to_string(++opened_) + ".zav").c_str());
        design_tests::WriteLines(path, lines);
        dialogs.messages.clear();
        return openSurfaceWater(path);
    }

    // No control of the window shows "nan", "inf" or a number longer than any design's.
    static void expectSoundNumbers(const QWidget& w) {
        static const QRegularExpression unsound(QStringLiteral("\\bnan\\b|\\binf\\b|\\d{16}"),
                                                QRegularExpression::CaseInsensitiveOption);
        for (const QLabel* label : w.findChildren<QLabel*>()) {
            EXPECT_FALSE(unsound.match(label->text()).hasMatch())
                << label->objectName().toStdString() << ": " << label->text().toStdString();
        }
        for (const QLineEdit* box : w.findChildren<QLineEdit*>()) {
            EXPECT_FALSE(unsound.match(box->text()).hasMatch())
                << box->objectName().toStdString() << ": " << box->text().toStdString();
        }
    }

private:
    std::vector<std::string> saved_;
    int opened_ = 0;
};

TEST_F(OpenedDesignTest, ValuesNoBoxWouldKeepOpenAsTheBoxesRulesMakeThemAndSize) {
    // Lines of the design file: 27/40 circuit head losses, 28 primary header lines, 30/31 the
    // primary header's coefficients, 39 winter water at circuit depth, 49/52 primary header head
    // losses, 64/65 density and specific heat, 67 header depth, 89 a stored result.
    const std::vector<std::pair<size_t, const char*>> cases = {
        {39, "-1"},    {28, "0"},     {28, "-1"},    {28, "1e308"},
        {30, "1e308"}, {31, "1e308"}, {27, "1e308"}, {40, "1e308"}, {49, "1e308"},
        {52, "1e308"}, {67, "1e308"}, {64, "0"},     {65, "0"},     {89, "1e308"},
    };
    for (const auto& edit : cases) {
        SCOPED_TRACE(std::to_string(edit.first) + " " + edit.second);
        frmSWDesign& w = openEdited({edit});
        // The window names the line a box's rule replaced; the primary header's coefficients
        // take no box's rule but their pipe's, from which the page derives them again.
        const bool derived = edit.first == 30 || edit.first == 31;
        const std::vector<QString> opened = messageTexts();
        EXPECT_EQ(opened.size(), derived ? 0u : 1u);
        if (!opened.empty()) {
            EXPECT_TRUE(opened.front().contains(
                QStringLiteral("line %1 (\"%2\") is kept as").arg(edit.first).arg(edit.second)))
                << opened.front().toStdString();
        }
        dialogs.messages.clear();
        EXPECT_TRUE(w.ResultsMarkedStale());
        expectSoundNumbers(w);

        giveZone(w, 36, 30);
        clickOn(w, "CACalculateCommand(0)");
        EXPECT_TRUE(messageTexts().empty());
        EXPECT_FALSE(w.ResultsMarkedStale());
        expectSoundNumbers(w);
    }
}

// A replaced value is named as its box shows it: winter water at circuit depth that its box shows
// as 0 is the freezing point the box keeps for 0.
TEST_F(OpenedDesignTest, AReplacedValueIsNamedAsItsBoxShowsIt) {
    openEdited({{39, "0.004"}});
    const std::vector<QString> opened = messageTexts();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened.front().endsWith(QStringLiteral("line 39 (\"0.004\") is kept as 32.0.")))
        << opened.front().toStdString();
}

TEST_F(OpenedDesignTest, ResultsSizedOnOtherSoilValuesOpenStale) {
    // Lines 25/38 the ground temperatures at header depth, 69/70 soil type and diffusivity.
    const struct {
        const char* what;
        std::vector<std::pair<size_t, const char*>> edits;
        double diffusivity;
        int listRow;
    } cases[] = {
        {"an older file's temperatures", {{25, "77"}, {38, "45"}}, 0.6, 1},
        {"a diffusivity the type does not give", {{70, "0.75"}}, 0.6, 1},
        // A type outside the list shows none, and the design keeps its own diffusivity.
        {"a type outside the list", {{69, "5"}, {70, "0.3"}}, 0.3, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmSWDesign& w = openEdited(c.edits);
        EXPECT_TRUE(w.ResultsMarkedStale());
        EXPECT_EQ(w.design().soilDiffusivity, c.diffusivity);
        EXPECT_EQ(control<QComboBox>(w, "SOSoilTypeCombo").currentIndex(), c.listRow);
        const PerMode shown = GroundTempAtHeaderDepth(w.design());
        EXPECT_EQ(w.design().correctedGroundTemp, shown);
        EXPECT_EQ(text(w, "SOCorrectedTempText(0)"), QString::number(shown[0], 'f', 1));

        // Calculate sizes on the temperatures shown, and the results are current again.
        giveZone(w, 36, 30);
        clickOn(w, "CACalculateCommand(0)");
        EXPECT_FALSE(w.ResultsMarkedStale());
        EXPECT_EQ(w.design().correctedGroundTemp, shown);
    }
}

TEST_F(OpenedDesignTest, ACalculateThatCannotSizeSaysWhyAndKeepsItsResultsStale) {
    frmSWDesign& w = newSurfaceWater();
    giveZone(w, 36, 30);
    clickOn(w, "CACalculateCommand(0)");
    const SizingResults sized = w.design().results;
    const QString shown = text(w, "CATotalLengthLabel(0)");

    // Heat pumps whose power no box can show: the message names it. (A fluid at the least flow
    // its box shows leaves the units at temperatures a box still shows.)
    giveZone(w, 5e8, 5e8);
    dialogs.messages.clear();
    clickOn(w, "CACalculateCommand(0)");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("Overflow: the ")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(QStringLiteral(" - 6")));
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
    EXPECT_TRUE(w.ResultsMarkedStale());
    EXPECT_EQ(w.design().results, sized);
    EXPECT_EQ(text(w, "CATotalLengthLabel(0)"), shown);
    expectSoundNumbers(w);
}

// A second comment line that the count does not announce would read every later item a line
// off; the file is refused and the window showing the design stays as it was.
TEST_F(OpenedDesignTest, ACommentLineBeyondItsCountIsRefusedAndTheWindowStays) {
    frmSWDesign& w = newSurfaceWater();
    giveZone(w, 36, 30);
    clickOn(w, "CACalculateCommand(0)");
    const auto path = here("Pond.zav");
    w.saveZAVFile(path);
    expectACommentLineBeyondItsCountRefused(w, path);
}

TEST_F(OpenedDesignTest, ADefaultsFileThatCannotBeReadSaysWhereAndTheWindowKeepsItsDefaults) {
    SurfaceWaterDefaults defaults;
    const auto path = platform::ProgramFolder() / "vtysw.ini";
    WriteSurfaceWaterDefaultsFile(path, defaults);
    // A cooling inlet past what a number holds.
    design_tests::EditLines(path, [](auto& lines) { lines[2] = "1e400"; });
    frmSWDesign& w = newSurfaceWater();
    ASSERT_EQ(messageTexts(),
              std::vector<QString>{QStringLiteral(
                  "The file \"vtysw.ini\" cannot be read: line 3 holds \"1e400\". - 380")});
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
    EXPECT_EQ(w.design().inletTemp, SurfaceWaterDesign().inletTemp);
    expectSoundNumbers(w);
}

}  // namespace
}  // namespace surfacewater
