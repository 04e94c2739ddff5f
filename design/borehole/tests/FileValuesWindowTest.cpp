// Opening a design file with values no box would take, and what Calculate and Save As do with
// the design it opens, as a user sees them in the window.
#include <QCheckBox>

#include "design/borehole/BoreholeFiles.h"
#include "design/borehole/tests/BoreholeWindowFixture.h"
#include "design/tests/DesignFileFixtures.h"
#include "runtime/Format.h"

namespace borehole_tests {
namespace {

class FileValuesTest : public BoreholeWindowTest {
protected:
    // The example house's linked design with its lines edited by `edit`.
    std::filesystem::path linkedDesignWith(
        const std::function<void(std::vector<std::string>&)>& edit) {
        const std::filesystem::path path = linkedDesign();
        design_tests::EditLines(path, edit);
        return path;
    }
};

// A load balance out of its slider's range opened the loads window and then lost the design
// window without a word.
TEST_F(FileValuesTest, ALoadBalanceNoSliderTakesOpensWithTheLoadsWindow) {
    for (const char* value : {"1e308", "-1"}) {
        SCOPED_TRACE(value);
        const auto path = linkedDesignWith([value](auto& lines) {
            lines[90] = value;   // hybridPercent(0)
            lines[104] = value;  // hybridPercent(1)
        });
        dialogs.messages.clear();
        frmBHDesign& w = openWindow(path);
        settle();
        EXPECT_EQ(openWindows("frmBHDesign"), 1);
        EXPECT_EQ(w.design().results.hybridPercent, (std::array<double, 2>{0, 0}));
        EXPECT_EQ(w.zoneNumber(), 1);
        EXPECT_TRUE(w.ResultsMarkedStale());
        // The window names the lines it replaced.
        const std::vector<QString> messages = messageTexts();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages.front().startsWith(
            QStringLiteral("The file \"Site.zav\" held values that their boxes do not take: "
                           "line 91 (\"%1\") is kept as 0; line 105 (\"%1\") is kept as 0")
                .arg(value)))
            << messages.front().toStdString();
        // The replaced values are a change the file does not hold yet.
        EXPECT_FALSE(closeAnswering(w, {Answer::Cancel}));
        closeAll();
    }
}

// A line no value can be made of says so, naming the file, instead of a window of defaults.
TEST_F(FileValuesTest, ALineThatCannotBeReadIsNamed) {
    struct Case {
        int line;
        const char* value;
        const char* takes;  // what the line takes, where the reading knows
    };
    for (const Case& c :
         {Case{17, "0", "; the comment count takes a whole number from 1 to 32767"},
          Case{42, "1e308", "; it takes a whole number from -32768 to 32767"},
          Case{5, "text", ""}}) {
        SCOPED_TRACE(c.line);
        const auto path = linkedDesignWith([c](auto& lines) { lines[c.line - 1] = c.value; });
        dialogs.messages.clear();
        openFile(QString::fromStdString(path.string()));
        EXPECT_EQ(messageTexts(), (std::vector<QString>{
                                      QStringLiteral("The file \"Site.zav\" cannot be read: line "
                                                     "%1 holds \"%2\"%3. - 380")
                                          .arg(c.line)
                                          .arg(c.value)
                                          .arg(c.takes)}));
        // No window stands in the file's place.
        EXPECT_EQ(main().ActiveDocument(), nullptr);
        closeAll();
    }
}

// A second comment line that the count does not announce would read every later item a line
// off; the linked design's window stays as it was, link and all.
TEST_F(FileValuesTest, ACommentLineBeyondItsCountIsRefusedAndTheWindowStays) {
    const auto path = linkedDesign();
    const frmBHDesign& w = openWindow(path);
    settle();
    ASSERT_NE(w.LoadsHome(), nullptr);
    expectACommentLineBeyondItsCountRefused(w, path);
    EXPECT_NE(w.LoadsHome(), nullptr);
    EXPECT_EQ(w.design().pipeDiameter, borehole::NewBoreholeDesign(false).pipeDiameter);
}

// A borehole resistance of 0.0004 shows as 0.000: the window shows, and Calculate sizes, what
// it shows and sizes for the 0 it shows, whose resistance is computed.
TEST_F(FileValuesTest, AResistanceItsBoxShowsAsZeroSizesAsTheZeroItShows) {
    const auto sized = [this](const char* resistance) {
        const auto path = linkedDesignWith([resistance](auto& lines) { lines[56] = resistance; });
        frmBHDesign& w = openWindow(path);
        settle();
        clickOn(w, "CACalculateCommand(0)");
        const std::map<QString, QString> shown = shownTexts(w);
        closeAll();
        return shown;
    };
    const std::map<QString, QString> atZero = sized("0");
    EXPECT_EQ(sized("0.0004"), atZero);
}

// A value its box shows opens as it stands, without a word: a separation of 0.19 ft ("0.2"),
// a fixed length of 1.9 ft a bore. One every display shows as 0 opens as the 0 it shows, and the
// window names its line: a borehole resistance of 0.0004, whose 0 is computed.
TEST_F(FileValuesTest, AValueReplacedOnOpeningIsNamedByItsLine) {
    const auto path = linkedDesignWith([](auto& lines) {
        lines[59] = "0.19";  // the separation, ft
        lines[108] = "1.9";  // the fixed length, ft a bore
    });
    dialogs.messages.clear();
    frmBHDesign& w = openWindow(path);
    settle();
    EXPECT_DOUBLE_EQ(w.design().boreSeparation, 0.19);
    EXPECT_DOUBLE_EQ(w.design().fixedLength, 1.9);
    EXPECT_EQ(messageTexts(), std::vector<QString>{});
    closeAll();

    const auto resistance = linkedDesignWith([](auto& lines) { lines[56] = "0.0004"; });
    dialogs.messages.clear();
    const frmBHDesign& opened = openWindow(resistance);
    settle();
    const std::vector<QString> messages = messageTexts();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages.front().startsWith(
        QStringLiteral("The file \"Site.zav\" held values that their boxes do not take: line 57 "
                       "(\"0.0004\") is kept as 0.196")))
        << messages.front().toStdString();
    EXPECT_TRUE(opened.ResultsMarkedStale());
    closeAll();
}

// The window names only the values the rules replaced, each as its box shows it: not the
// borehole resistance that a replaced grout recomputes, nor the bore count that rows of 7 give.
TEST_F(FileValuesTest, OnlyValuesTheRulesReplacedAreNamedAsTheirBoxesShowThem) {
    const auto path = linkedDesignWith([](auto& lines) {
        lines[54] = "0.0001";               // the grout conductivity, below its least
        lines[56] = "0.22693180965112755";  // the borehole resistance, recomputed
        lines[57] = "7";                    // the rows, whose product is the bore count
        lines[59] = "0.00001";              // the separation, ft, below its least
    });
    dialogs.messages.clear();
    const frmBHDesign& w = openWindow(path);
    settle();
    EXPECT_EQ(w.design().boreholeNumber, 28);
    EXPECT_EQ(messageTexts(),
              std::vector<QString>{QStringLiteral(
                  "The file \"Site.zav\" held values that their boxes do not take: line 55 "
                  "(\"0.0001\") is kept as 0.85; line 60 (\"0.00001\") is kept as 20.0.")});
    closeAll();
}

// Calculate that cannot size says why and leaves no result shown as current.
TEST_F(FileValuesTest, ACalculateThatCannotSizeSaysWhy) {
    frmBHDesign& w = openWindow(linkedDesign());
    settle();
    clickOn(w, "CACalculateCommand(0)");
    ASSERT_FALSE(w.ResultsMarkedStale());
    const borehole::SizingResults sized = w.design().results;
    // A flow, a density and a specific heat at their least values: a fluid that carries next
    // to no heat, whose leaving temperature no box can show. The message names it.
    type(w, "FLFlowRateText", "0.05");
    type(w, "FLFluidDensityText", "0.1");
    type(w, "FLSpecificHeatText", "0.01");
    dialogs.messages.clear();
    clickOn(w, "CACalculateCommand(0)");
    // The search may first say that it did not settle; the last message stops the Calculate.
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.messages.back().text.startsWith(modResource::ResourceQText(11610)));
    EXPECT_TRUE(dialogs.messages.back().text.contains(
        QStringLiteral("Overflow: the unit outlet temperature (cooling) comes to ")))
        << dialogs.messages.back().text.toStdString();
    EXPECT_EQ(dialogs.messages.back().icon, platform::Icon::Warning);
    EXPECT_TRUE(w.ResultsMarkedStale());
    EXPECT_EQ(w.design().results, sized);
    for (const QLabel* label : w.findChildren<QLabel*>()) {
        EXPECT_FALSE(label->text().contains(QLatin1String("inf")) ||
                     label->text().contains(QLatin1String("nan")))
            << label->objectName().toStdString();
    }
}

// Opening a design in fixed-length mode changes nothing in its zones: Save As does not ask
// to save the zone file.
TEST_F(FileValuesTest, AFixedLengthDesignSavesAsWithoutAskingAboutItsZones) {
    const auto path = linkedDesignWith([](auto& lines) { lines[111] = "1"; });  // the mode
    frmBHDesign& w = openWindow(path);
    settle();
    ASSERT_TRUE(control<QCheckBox>(w, "PAFixedLengthModeCheck").isChecked());
    dialogs.messages.clear();
    dialogs.fileAnswers.push_back(QString::fromStdString(here("Copy.zav").string()));
    click("mnuFileSaveAs");
    EXPECT_EQ(messageTexts(), std::vector<QString>{});
    EXPECT_EQ(w.FileName(), "Copy.zav");
}

}  // namespace
}  // namespace borehole_tests
