// What the horizontal window does with values it cannot size on: a design file holding values
// no box would take opens with them replaced and its results stale, one it cannot read says so,
// a Calculate that cannot size says why and leaves its results stale.
#include <QLabel>
#include <QRadioButton>
#include <string>
#include <vector>

#include "design/horizontal/tests/HorizontalWindowFixture.h"
#include "design/tests/DesignFileFixtures.h"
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
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(w.design().fluidDensity, 62.4);
    EXPECT_EQ(w.design().configurationOption, horizontal::kOneColumn);
    EXPECT_EQ(w.design().numberOfYears, 10);
    expectTexts(w, {{"FLFluidDensityText", "62.4"}, {"PATimeText(0)", "10.0"}});
    EXPECT_TRUE(control<QRadioButton>(w, "PAConfigurationOption(0)").isChecked());
    EXPECT_TRUE(w.ResultsMarkedStale());
    // The design is not the file's: closing asks to save it.
    EXPECT_TRUE(closeAnswering(w, {platform::Answer::No}));
    EXPECT_EQ(messageTexts().size(), 1u);
}

TEST_F(HorizontalWindowTest, AFileItCannotReadSaysWhichLineHoldsWhat) {
    const fs::path path = DesignFile(here("Unreadable.zav"), HorizontalDesign{},
                                     [](auto& lines) { lines[k + 34 - 1] = "1e308"; });
    openFile(QString::fromStdString(path.string()));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
    EXPECT_EQ(messageTexts()[0],
              QStringLiteral(
                  "The file \"Unreadable.zav\" cannot be read: line %1 holds \"1e308\". - 380")
                  .arg(k + 34));
}

TEST_F(HorizontalWindowTest, ACalculateThatCannotSizeSaysWhyAndLeavesTheResultsStale) {
    frmHZDesign& w = newWindow();
    giveZone(w);
    clickOn(w, "CACalculateCommand(0)");
    ASSERT_FALSE(w.ResultsMarkedStale());
    const horizontal::HorizontalResults sized = w.design().results;
    const QString length = text(w, "CATotalLengthLabel(0)");
    // A fluid that carries next to no heat: the leaving temperatures overflow.
    enter(w, "FLSpecificHeatText", "1e-308");
    dialogs.messages.clear();
    clickOn(w, "CACalculateCommand(0)");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
    EXPECT_EQ(messageTexts()[0],
              modResource::ResourceQText(11610) + QStringLiteral("\r\r") +
                  QString::fromStdString(runtime::RunTimeError(runtime::kOverflow).warningText()));
    EXPECT_EQ(w.design().results, sized);
    EXPECT_EQ(text(w, "CATotalLengthLabel(0)"), length);
    EXPECT_TRUE(w.ResultsMarkedStale());
    for (const QLabel* label : w.findChildren<QLabel*>()) {
        EXPECT_FALSE(label->text().contains(QLatin1String("inf")) ||
                     label->text().contains(QLatin1String("nan")))
            << label->objectName().toStdString();
    }
}

}  // namespace
}  // namespace horizontal_tests
