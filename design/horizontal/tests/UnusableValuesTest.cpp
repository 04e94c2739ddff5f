// What the horizontal window does with values it cannot size on: a design file holding values
// no box would take opens with them replaced and its results stale, one it cannot read says so,
// a Calculate that cannot size says why and leaves its results stale, and a trench whose top pipe
// lies at the ground surface is not sized, whether it was entered in the boxes or opened.
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <string>
#include <vector>

#include "design/horizontal/tests/HorizontalWindowFixture.h"
#include "design/tests/DesignFileFixtures.h"
#include "runtime/Format.h"
#include "runtime/RunTimeError.h"

namespace horizontal_tests {
namespace {

using design_tests::EditLines;

constexpr int k = 18;  // the line before the items of a file with one comment line

// A design file of the default design with `edit` made to its lines.
fs::path DesignFile(const fs::path& path, const HorizontalDesign& design,
                    const std::function<void(std::vector<std::string>&)>& edit = {}) {
    horizontal::HorizontalDesignFile file;
    file.information = NewProjectInformation();
    file.design = design;
    horizontal::WriteHorizontalDesignFile(path, file);
    if (edit) EditLines(path, edit);
    return path;
}

TEST_F(HorizontalWindowTest, AFileValueNoBoxTakesOpensReplacedWithTheResultsStale) {
    const fs::path path = DesignFile(here("Replaced.zav"), HorizontalDesign{}, [](auto& lines) {
        lines[k + 20 - 1] = "0";   // density
        lines[k + 32 - 1] = "-1";  // configuration, which no option shows
        lines[k + 39 - 1] = "-1";  // prediction time
    });
    frmHZDesign& w = openWindow(path);
    // The window names the lines it replaced.
    const std::vector<QString> opened = messageTexts();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened.front().contains(QStringLiteral("line 38 (\"0\") is kept as 62.4")))
        << opened.front().toStdString();
    EXPECT_TRUE(opened.front().contains(QStringLiteral("line 57 (\"-1\") is kept as 10.0")))
        << opened.front().toStdString();
    EXPECT_EQ(w.design().fluidDensity, 62.4);
    EXPECT_EQ(w.design().configurationOption, horizontal::kOneColumn);
    EXPECT_EQ(w.design().numberOfYears, 10);
    expectTexts(w, {{"FLFluidDensityText", "62.4"}, {"PATimeText(0)", "10.0"}});
    EXPECT_TRUE(control<QRadioButton>(w, "PAConfigurationOption(0)").isChecked());
    EXPECT_TRUE(w.ResultsMarkedStale());
    // The design is not the file's: closing asks to save it.
    EXPECT_TRUE(closeAnswering(w, {platform::Answer::No}));
    EXPECT_EQ(messageTexts().size(), 2u);
}

// The window names only the values the rules replaced, each as its box shows it: the pipe
// diameters that go back to the pipe table's and a ground temperature its box shows as 0, not the
// pipe resistance those diameters recompute.
TEST_F(HorizontalWindowTest, OnlyValuesTheRulesReplacedAreNamedAsTheirBoxesShowThem) {
    const fs::path path = DesignFile(here("Recomputed.zav"), HorizontalDesign{}, [](auto& lines) {
        lines[k + 5 - 1] = "0,0";                   // the pipe diameters, in
        lines[k + 22 - 1] = "0.004";                // the ground temperature, deg F
        lines[k + 31 - 1] = "0.22693180965112755";  // the pipe resistance
    });
    const frmHZDesign& w = openWindow(path);
    EXPECT_EQ(w.design().groundTemp, 32);
    const std::vector<QString> opened = messageTexts();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().toStdString(),
              "The file \"Recomputed.zav\" held values that their boxes do not take: line 23 "
              "(\"0,0\") is kept as " +
                  runtime::Format(w.design().pipeDiameter[0], "###0.00") +
                  "; line 40 (\"0.004\") is kept as 32.0.");
}

TEST_F(HorizontalWindowTest, AFileItCannotReadSaysWhichLineHoldsWhat) {
    const fs::path path = DesignFile(here("Unreadable.zav"), HorizontalDesign{},
                                     [](auto& lines) { lines[k + 34 - 1] = "1e308"; });
    openFile(QString::fromStdString(path.string()));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
    EXPECT_EQ(messageTexts()[0],
              QStringLiteral(
                  "The file \"Unreadable.zav\" cannot be read: line %1 holds \"1e308\"; it takes "
                  "a whole number from -32768 to 32767. - 380")
                  .arg(k + 34));
}

TEST_F(HorizontalWindowTest, ACalculateThatCannotSizeSaysWhyAndLeavesTheResultsStale) {
    frmHZDesign& w = newWindow();
    giveZone(w);
    clickOn(w, "CACalculateCommand(0)");
    ASSERT_FALSE(w.ResultsMarkedStale());
    const horizontal::HorizontalResults sized = w.design().results;
    const QString length = text(w, "CATotalLengthLabel(0)");
    // A fluid that carries next to no heat, at the least specific heat: the leaving
    // temperatures pass what a box shows, and the message names the result.
    enter(w, "FLSpecificHeatText", "0.01");
    dialogs.messages.clear();
    clickOn(w, "CACalculateCommand(0)");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
    EXPECT_TRUE(messageTexts()[0].startsWith(modResource::ResourceQText(11610) +
                                             QStringLiteral("\r\rOverflow: the ")))
        << messageTexts()[0].toStdString();
    EXPECT_TRUE(messageTexts()[0].endsWith(QStringLiteral(" - 6")));
    EXPECT_EQ(w.design().results, sized);
    EXPECT_EQ(text(w, "CATotalLengthLabel(0)"), length);
    EXPECT_TRUE(w.ResultsMarkedStale());
    for (const QLabel* label : w.findChildren<QLabel*>()) {
        EXPECT_FALSE(label->text().contains(QLatin1String("inf")) ||
                     label->text().contains(QLatin1String("nan")))
            << label->objectName().toStdString();
    }
}

// The message of a trench without cover, naming the depth that gives it a spacing of cover.
QString NoCover(const char* depth, bool metric = false) {
    return modResource::ResourceQText(11620).arg(QString::fromLatin1(depth),
                                                 modResource::ResourceQText(metric ? 3306 : 3307));
}

// A typed depth that leaves the top pipe less than a pipe spacing of soil is raised to the
// least depth, rounded up to the tenth the box shows, and sized there.
TEST_F(HorizontalWindowTest, ATypedDepthWithoutCoverIsRaisedToTheLeastAndSized) {
    struct Case {
        const char* what;
        int configuration;
        int pipes;
        const char* depth;  // typed, then left
        bool metric;
        const char* shown;  // the depth the box shows then
    };
    const Case cases[] = {
        {"seven pipes in a column of 6 ft", 0, 7, "6", false, "7.1"},
        {"the same in metres", 0, 7, "1.8288", true, "2.2"},
        {"two layers raised from 0.5 ft", 1, 4, "0.5", false, "2.1"},
        {"eight layers of three", 2, 24, "6", false, "8.1"},
        {"seven pipes under a foot of soil over the top pipe's centre", 0, 7, "7", false, "7.1"},
        {"seven pipes under a foot of soil", 0, 7, "7.1", false, "7.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click(c.metric ? "Metric" : "English");
        frmHZDesign& w = newWindow();
        giveZone(w);
        clickOn(w, QStringLiteral("PAConfigurationOption(%1)").arg(c.configuration));
        control<QSpinBox>(w, "PAConfigurationUpDown(1)").setValue(c.pipes);
        dialogs.messages.clear();
        enter(w, "PASeparationText(1)", c.depth);
        EXPECT_EQ(text(w, "PASeparationText(1)"), c.shown);
        const bool raised = QLatin1String(c.depth) != QLatin1String(c.shown);
        EXPECT_EQ(messageTexts().size(), raised ? 1u : 0u);
        EXPECT_FALSE(horizontal::DepthForCover(w.design()).has_value());
        dialogs.messages.clear();
        clickOn(w, "CACalculateCommand(0)");
        EXPECT_TRUE(messageTexts().empty());
        EXPECT_NE(text(w, "CATotalLengthLabel(0)"), "");
        EXPECT_FALSE(w.ResultsMarkedStale());
    }
}

TEST_F(HorizontalWindowTest, ADesignFileWithATrenchWithoutCoverOpensAsItIsAndIsNotSized) {
    struct Case {
        const char* what;
        int16_t configuration;
        int16_t pipes;
        double depth;  // ft
        QString message;
    };
    const Case cases[] = {
        {"the stack as deep as the trench", horizontal::kTwoColumns, 4, 1, NoCover("2.1")},
        {"pipes above the ground", horizontal::kOneColumn, 24, 6, NoCover("24.1")},
        // Its 36 in loops stand on the trench floor.
        {"a slinky coil at the surface", horizontal::kVerticalSlinky, 1, 0.2, NoCover("3.2")},
        {"a slinky coil at 2 ft", horizontal::kVerticalSlinky, 1, 2, NoCover("3.2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HorizontalDesign design;
        design.configurationOption = c.configuration;
        design.pipesPerTrench = c.pipes;
        design.trenchLayout[1] = c.depth;
        frmHZDesign& w = openWindow(DesignFile(here("Shallow.zav"), design));
        EXPECT_EQ(w.design().trenchLayout[1], c.depth);
        EXPECT_FALSE(w.ResultsMarkedStale());
        giveZone(w);
        dialogs.messages.clear();
        clickOn(w, "CACalculateCommand(0)");
        EXPECT_EQ(messageTexts(), std::vector<QString>{c.message});
        EXPECT_EQ(text(w, "CATotalLengthLabel(0)"), "");
        EXPECT_TRUE(w.ResultsMarkedStale());
        closeAnswering(w, {platform::Answer::No});
    }
}

}  // namespace
}  // namespace horizontal_tests
