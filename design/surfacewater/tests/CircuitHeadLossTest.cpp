// The circuit head loss as a designer types it from a pipe chart: per 100 m in metric, per
// 100 ft in English units, the same ratio either way; the circuit loss, the total and the
// report follow what the caption says. The header boxes keep their own caption (per 30.5 m).
#include <QCheckBox>
#include <QGroupBox>

#include <filesystem>

#include "app/tests/ZoneQuestionFixture.h"
#include "design/surfacewater/frmSWDesign.h"
#include "design/tests/ReleaseBeforeHouse.h"
#include "shell/modResource.h"

namespace surfacewater {
namespace {

namespace fs = std::filesystem;
using design_tests::ReleaseBeforeFile;

}  // namespace
}  // namespace surfacewater

// Texts read in failures.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace surfacewater {
namespace {

class CircuitHeadLossTest : public app_tests::ZoneQuestionTest {
protected:
    void SetUp() override {
        ZoneQuestionTest::SetUp();
        house_ = design_tests::LayOutReleaseBeforeHouse();
    }

    frmSWDesign& newPond() { return newDesign<frmSWDesign>("NewSurfaceWater"); }

    // Types `keys` into the box key by key and leaves it with Tab.
    static void typeAndTab(frmSWDesign& w, const char* name, const char* keys) {
        box(w, name).setFocus();
        box(w, name).selectAll();
        typeKeys(w, name, QString::fromLatin1(keys));
        tabOut(w, name);
    }

    static QString frameCaption(const QWidget& w, const char* name) {
        return control<QGroupBox>(w, QString::fromLatin1(name)).title();
    }

    fs::path house_;
};

// New Surface Water, Units > Metric, linked to Average Block Loads on x.zon; 2.5 / 2.5 m of
// head per 100 m typed, Calculate: one cooling circuit of 133.4 m loses 2.5 x 133.4 / 100 = 3.3 m;
// the heating is refused (an inlet of 4.4 C over water of 4.0 C). In English units the boxes
// show 2.5 ft per 100 feet and the circuit 10.9 ft.
TEST_F(CircuitHeadLossTest, AMetricCircuitHeadLossIsPer100MetresAsItsCaptionSays) {
    QWidget& loads = loadsWindow("frmAvgBlock");
    openZones(loads, house_);
    frmSWDesign& w = newPond();
    click("Metric");
    ASSERT_TRUE(w.MetricCheck()->isChecked());
    click("mnuLink");
    ASSERT_EQ(w.LoadsHome(), dynamic_cast<LoadsWindow*>(&loads));
    activate(w);
    EXPECT_EQ(frameCaption(w, "PIHeadLossFrame"), modResource::ResourceQText(3408));
    EXPECT_EQ(frameCaption(w, "PIHeaderHeadLossFrame(0)"), modResource::ResourceQText(3422));
    typeAndTab(w, "PILoopHeadLossText(0)", "2.5");
    typeAndTab(w, "PILoopHeadLossText(1)", "2.5");
    // The ratio is the same per 100 m as per 100 ft.
    EXPECT_DOUBLE_EQ(w.design().loopHeadLossPer100[0], 2.5);
    EXPECT_DOUBLE_EQ(w.design().loopHeadLossPer100[1], 2.5);
    EXPECT_EQ(text(w, "PILoopHeadLossText(0)"), "2.5");

    dialogs.messages.clear();
    calculate(w);
    ASSERT_EQ(messageTexts().size(), 1u);  // the heating's inlet over the water
    EXPECT_TRUE(messageTexts()[0].contains(QLatin1String("4.4"))) << messageTexts()[0].toStdString();
    expectTexts(w, {{"CALoopNumberLabel(0)", "1"},
                    {"CALoopLengthLabel(0)", "133.4"},
                    {"CALoopLossLabel(0)", "3.3"},
                    {"CAHeaderLossLabel(0)", "0.0"},
                    {"CATotalLossLabel(0)", "3.3"}});

    click("English");
    ASSERT_FALSE(w.MetricCheck()->isChecked());
    EXPECT_EQ(frameCaption(w, "PIHeadLossFrame"), modResource::ResourceQText(3409));
    expectTexts(w, {{"PILoopHeadLossText(0)", "2.5"},
                    {"PILoopHeadLossText(1)", "2.5"},
                    {"CALoopLengthLabel(0)", "437.6"},
                    {"CALoopLossLabel(0)", "10.9"},
                    {"CATotalLossLabel(0)", "10.9"}});
    // Back in metric the boxes show the ratio again, with the two decimals of metric.
    click("Metric");
    expectTexts(w, {{"PILoopHeadLossText(0)", "2.50"}, {"CALoopLossLabel(0)", "3.3"}});
    closeAnswering(w, {platform::Answer::No, platform::Answer::No});
}

// The header boxes stay per 30.5 m (100 ft): 1 m typed there is 1 / 0.3048 ft per 100 ft.
TEST_F(CircuitHeadLossTest, TheHeaderHeadLossStaysPerThirtyPointFiveMetres) {
    frmSWDesign& w = newPond();
    click("Metric");
    enter(w, "PIHeaderHeadLossText(0)", "1");
    EXPECT_NEAR(w.design().headerHeadLossPer100[0], 1 / 0.3048, 1e-12);
    enter(w, "PILoopHeadLossText(0)", "1");
    EXPECT_DOUBLE_EQ(w.design().loopHeadLossPer100[0], 1);
    click("English");
    expectTexts(w, {{"PIHeaderHeadLossText(0)", "3.3"}, {"PILoopHeadLossText(0)", "1.0"}});
    closeAnswering(w, {platform::Answer::No});
}

// Typed in metric, the ratio is filed as typed: saved, opened again in either unit system, and
// asked about at a close only after a change.
TEST_F(CircuitHeadLossTest, AMetricCircuitHeadLossIsFiledAsTheRatioTyped) {
    frmSWDesign& w = newPond();
    click("Metric");
    enter(w, "PILoopHeadLossText(0)", "2.5");
    enter(w, "PILoopHeadLossText(1)", "3");
    const fs::path path = saveAs(w, "p.zav");
    const std::vector<std::string> saved = design_tests::Lines(path);
    EXPECT_EQ(saved[26], "2.5");  // the cooling circuit's head loss per 100 ft
    EXPECT_EQ(saved[39], "3");    // the heating one's
    click("English");
    click("Metric");
    EXPECT_EQ(w.design().loopHeadLossPer100, (std::array<double, 2>{2.5, 3}));
    dialogs.messages.clear();
    ASSERT_TRUE(closeAnswering(w, {}));  // unchanged since saved: nothing asked
    EXPECT_TRUE(messageTexts().empty());
    settle();

    for (const bool metric : {true, false}) {
        frmSWDesign& opened = openDesign<frmSWDesign>(path);
        click(metric ? "Metric" : "English");
        expectTexts(opened, {{"PILoopHeadLossText(0)", metric ? "2.50" : "2.5"},
                             {"PILoopHeadLossText(1)", metric ? "3.00" : "3.0"}});
        dialogs.messages.clear();
        ASSERT_TRUE(closeAnswering(opened, {}));
        EXPECT_TRUE(messageTexts().empty());
        settle();
    }
    EXPECT_EQ(design_tests::Lines(path), saved);

    // A change is asked about: Cancel keeps it, Yes files it.
    frmSWDesign& changed = openDesign<frmSWDesign>(path);
    click("Metric");
    enter(changed, "PILoopHeadLossText(0)", "2.6");
    EXPECT_FALSE(closeAnswering(changed, {platform::Answer::Cancel}));
    EXPECT_EQ(text(changed, "PILoopHeadLossText(0)"), "2.6");
    ASSERT_TRUE(closeAnswering(changed, {platform::Answer::Yes, platform::Answer::No}));
    settle();
    EXPECT_EQ(design_tests::Lines(path)[26], "2.6");
}

// A file keeps the ratio per 100 ft, as before: the ponds of the release before, and one whose
// circuit loss a metric designer typed then as 2.5 (kept as 2.5 / 0.3048), open holding what
// their files hold, shown as that ratio in either unit system.
TEST_F(CircuitHeadLossTest, PondFilesOfTheReleaseBeforeKeepTheirHeadLosses) {
    const fs::path typedThen = here("c2-typed-then.zav");
    fs::copy_file(ReleaseBeforeFile("c2.zav"), typedThen, fs::copy_options::overwrite_existing);
    std::vector<std::string> lines = design_tests::Lines(typedThen);
    for (const int line : {27, 40}) lines[line - 1] = "8.202099737532808";
    design_tests::WriteLines(typedThen, lines);
    struct Case {
        fs::path path;
        double kept;
        const char *metricShown, *englishShown;
    };
    const Case cases[] = {{ReleaseBeforeFile("c1.zav"), 0, "0.00", "0.0"},
                          {ReleaseBeforeFile("c2.zav"), 0, "0.00", "0.0"},
                          {typedThen, 8.202099737532808, "8.20", "8.2"}};
    for (const bool metric : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.path.filename().string() + (metric ? " metric" : " English"));
            const fs::path path = here("opened.zav");
            fs::copy_file(c.path, path, fs::copy_options::overwrite_existing);
            frmSWDesign& w = openDesign<frmSWDesign>(path);
            click(metric ? "Metric" : "English");
            ASSERT_EQ(w.MetricCheck()->isChecked(), metric);
            EXPECT_EQ(w.design().loopHeadLossPer100, (std::array<double, 2>{c.kept, c.kept}));
            EXPECT_EQ(text(w, "PILoopHeadLossText(0)"), metric ? c.metricShown : c.englishShown);
            EXPECT_EQ(text(w, "PILoopHeadLossText(1)"), metric ? c.metricShown : c.englishShown);
            // Closed with No to whatever it asks, its file stays as it was.
            closeAnswering(w, {platform::Answer::No, platform::Answer::No});
            dialogs.answers.clear();
            settle();
            EXPECT_EQ(design_tests::Lines(path), design_tests::Lines(c.path));
        }
    }
}

}  // namespace
}  // namespace surfacewater
