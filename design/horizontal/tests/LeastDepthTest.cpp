// One least depth for a trench: the depth at which one pipe spacing of soil lies over the top
// pipe. The window's correction gives it (rounded up to the tenth its box shows) wherever a
// typed depth is below it, the Calculate sizes every depth from it on and refuses those below,
// and its message names the same depth.
#include <QSpinBox>

#include <filesystem>

#include "app/tests/ZoneQuestionFixture.h"
#include "design/horizontal/HorizontalFiles.h"
#include "design/horizontal/HorizontalSizing.h"
#include "design/horizontal/frmHZDesign.h"
#include "design/tests/ReleaseBeforeHouse.h"
#include "shell/modResource.h"

namespace horizontal_tests {
namespace {

namespace fs = std::filesystem;
using horizontal::HorizontalDesign;

constexpr int32_t kDepthModifiedMessage = 5036;
constexpr int32_t kNoCoverMessage = 11620;
// Five pipes 12 in apart in one column, of the default pipe (1.32 in): the top pipe's centre
// 4 ft over the floor, its top 0.055 ft higher; a foot of soil over it.
constexpr double kLeastDepth = 4 + 1.32 / 24 + 1;  // ft

QString RefusalNaming(const char* depth, bool metric) {
    return modResource::ResourceQText(kNoCoverMessage)
        .arg(QString::fromLatin1(depth), modResource::ResourceQText(metric ? 3306 : 3307));
}

class LeastDepthTest : public app_tests::ZoneQuestionTest {
protected:
    void SetUp() override {
        ZoneQuestionTest::SetUp();
        house_ = design_tests::LayOutReleaseBeforeHouse();
    }

    // Average Block Loads on x.zon; File > New Horizontal, Link; 1 Column; the pipe count's up
    // arrow four times: five pipes 12 in apart at 6 ft.
    frmHZDesign& fivePipesLinked() {
        QWidget& loads = loadsWindow("frmAvgBlock");
        answerZoneQuestionsNo();
        openZones(loads, house_);
        auto& w = dynamic_cast<frmHZDesign&>(newLinkedDesign(DesignKind::Horizontal));
        clickOn(w, "PAConfigurationOption(0)");
        auto& pipes = control<QSpinBox>(w, "PAConfigurationUpDown(1)");
        for (int step = 0; step < 4; ++step) pipes.stepUp();
        EXPECT_EQ(w.design().pipesPerTrench, 5);
        EXPECT_EQ(w.design().trenchLayout[1], 6);
        return w;
    }

    // The depth typed key by key, then Calculate clicked: the press takes the focus from the box.
    void typeDepthAndCalculate(frmHZDesign& w, const char* depth) {
        QLineEdit& box = this->box(w, "PASeparationText(1)");
        box.setFocus();
        box.selectAll();
        typeKeys(w, "PASeparationText(1)", QString::fromLatin1(depth));
        dialogs.messages.clear();
        auto& calculate = control<QAbstractButton>(w, "CACalculateCommand(0)");
        calculate.setFocus();
        calculate.click();
        settle();
    }

    static bool sized(const frmHZDesign& w) {
        return !text(w, "CATotalLengthLabel(0)").isEmpty() && !w.ResultsMarkedStale();
    }

    // A question the loads window asks of its zones before it opens the file again: No.
    void answerZoneQuestionsNo() { dialogs.answers.assign({platform::Answer::No}); }

    fs::path house_;
};

// The depths of the case, typed and calculated: each below the least is corrected to it with
// "Trench depth modified." and sized there; none is refused, none sized with less cover.
TEST_F(LeastDepthTest, EveryTypedDepthBelowTheLeastIsCorrectedToItAndSized) {
    const QString modified = modResource::ResourceQText(kDepthModifiedMessage);
    struct Case {
        bool metric;
        const char* typed;
        const char* shown;
        std::vector<QString> messages;
    };
    const Case cases[] = {
        {false, "4.02", "5.1", {modified}},  // its top pipe under the surface by a fraction
        {false, "4.1", "5.1", {modified}},   // an inch of soil
        {false, "3.9", "5.1", {modified}},   // the stack higher than the trench
        {false, "5.05", "5.1", {modified}},  // just short of a foot of soil
        {false, "5.06", "5.06", {}},         // a foot of soil: the least sized
        {true, "1.2", "1.6", {modified}},  // 1.54 m rounded up to the tenth shown
        {true, "1.55", "1.55", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.metric ? " m" : " ft"));
        frmHZDesign& w = fivePipesLinked();
        click(c.metric ? "Metric" : "English");
        typeDepthAndCalculate(w, c.typed);
        EXPECT_EQ(messageTexts(), c.messages);
        EXPECT_EQ(text(w, "PASeparationText(1)"), c.shown);
        EXPECT_GE(w.design().trenchLayout[1], kLeastDepth);
        EXPECT_FALSE(horizontal::DepthForCover(w.design()).has_value());
        EXPECT_TRUE(sized(w));
        closeAnswering(w, {platform::Answer::No, platform::Answer::No});
        settle();
    }
}

// The corrected depth is filed as the box shows it: saved, opened in either unit system, shown
// and sized as it was, closed unasked.
TEST_F(LeastDepthTest, ACorrectedDepthIsFiledAndOpensAsShown) {
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "English");
        fs::remove(platform::ProgramFolder() / "vtyhz.ini");  // the last save's new-design values
        frmHZDesign& w = fivePipesLinked();
        click(metric ? "Metric" : "English");
        typeDepthAndCalculate(w, metric ? "1.2" : "4.02");
        const QString shown = metric ? "1.6" : "5.1";
        ASSERT_EQ(text(w, "PASeparationText(1)"), shown);
        const QString length = text(w, "CATotalLengthLabel(0)");
        const fs::path path = saveAs(w, "corrected.zav");
        dialogs.messages.clear();
        ASSERT_TRUE(closeAnswering(w, {}));
        EXPECT_TRUE(messageTexts().empty());
        settle();
        for (const bool openedMetric : {metric, !metric}) {
            auto& opened = dynamic_cast<frmHZDesign&>(open(path));
            click(openedMetric ? "Metric" : "English");
            click(metric ? "Metric" : "English");
            EXPECT_EQ(text(opened, "PASeparationText(1)"), shown);
            EXPECT_EQ(text(opened, "CATotalLengthLabel(0)"), length);
            EXPECT_FALSE(horizontal::DepthForCover(opened.design()).has_value());
            dialogs.messages.clear();
            ASSERT_TRUE(closeAnswering(opened, {}));
            EXPECT_TRUE(messageTexts().empty());
            settle();
        }
    }
}

// A depth below the least that no box corrected (a file's) is refused, naming the depth the
// correction gives; from the least on it is sized.
TEST_F(LeastDepthTest, TheRefusalNamesTheLeastTheCalculateSizes) {
    struct Case {
        bool metric;
        double depth;      // ft, in the file
        QString message;  // none: sized
    };
    const Case cases[] = {
        {false, 4.02, RefusalNaming("5.1", false)},
        {false, 4.1, RefusalNaming("5.1", false)},
        {false, kLeastDepth - 0.001, RefusalNaming("5.1", false)},
        {true, 4.1, RefusalNaming("1.6", true)},
        {false, kLeastDepth, {}},
        {true, kLeastDepth, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.depth) + (c.metric ? " metric" : " English"));
        horizontal::HorizontalDesignFile file;
        file.information = NewProjectInformation();
        file.design.pipesPerTrench = 5;
        file.design.trenchLayout[1] = c.depth;
        file.link = {"frmAvgBlock", "", "x.zon", "zones", 1};
        const fs::path path = here("Shallow.zav");
        horizontal::WriteHorizontalDesignFile(path, file);
        auto& w = dynamic_cast<frmHZDesign&>(open(path));
        click(c.metric ? "Metric" : "English");
        EXPECT_EQ(w.design().trenchLayout[1], c.depth);
        dialogs.messages.clear();
        calculate(w);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messageTextsBesideUnitCapacity().empty());
            EXPECT_TRUE(sized(w));
        } else {
            EXPECT_EQ(messageTexts(), std::vector<QString>{c.message});
            EXPECT_EQ(text(w, "CATotalLengthLabel(0)"), "");
        }
        closeAnswering(w, {platform::Answer::No, platform::Answer::No});
        settle();
    }
}

}  // namespace
}  // namespace horizontal_tests
