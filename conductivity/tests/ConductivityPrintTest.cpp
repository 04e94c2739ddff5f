// The conductivity window's Print: the report preview with the four chart views, and the
// window and the clipboard left as the user had them, also when the print fails half-way.
#include <QClipboard>
#include <QGuiApplication>

#include "conductivity/tests/ConductivityWindowFixture.h"
#include "platform/Report.h"
#include "reports/tests/OpenPreviews.h"

namespace {

using reports::testing::OpenPreviews;

class ConductivityPrintTest : public ConductivityWindowTest {
protected:
    void SetUp() override {
        ConductivityWindowTest::SetUp();
        importAndCalculate();
        // The user looks at the drilling page with the power view on.
        control<QTabWidget>(QStringLiteral("TCTabs")).setCurrentIndex(2);
        check(2).setChecked(true);
        check(0).setChecked(false);
        // Print recalculates first, and Calculate shows its own view: the boxes it leaves
        // are the ones the print must give back.
        clickControl(QStringLiteral("cmdCalculate"));
        for (int box = 0; box < 4; ++box) checked[box] = check(box).isChecked();
        QGuiApplication::clipboard()->setText(QStringLiteral("the user's own text"));
    }
    void TearDown() override {
        reports::testing::CloseOpenPreviews();
        ConductivityWindowTest::TearDown();
    }

    void expectWindowAsTheUserLeftIt() {
        EXPECT_EQ(control<QTabWidget>(QStringLiteral("TCTabs")).currentIndex(), 2);
        for (int box = 0; box < 4; ++box) EXPECT_EQ(check(box).isChecked(), checked[box]) << box;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the user's own text"));
    }

    bool checked[4] = {};
};

TEST_F(ConductivityPrintTest, PrintPreviewsTheReportWithItsFourCharts) {
    clickControl(QStringLiteral("TCPrintCommand"));
    const auto previews = OpenPreviews();
    ASSERT_EQ(previews.size(), 1u);
    const platform::Report& report = previews.front()->report();
    for (const char* image : {"TandPowerGraphImage", "PowervsTimeGraphImage",
                              "FlowRatevsTimeGraphImage", "TemperaturevsLnTimeGraphImage"}) {
        EXPECT_FALSE(report.FindControl(image)->Picture().isNull()) << image;
    }
    const std::string printed = reports::testing::PrintedText(*previews.front());
    EXPECT_NE(printed.find("Thermal Conductivity Report"), std::string::npos);
    EXPECT_NE(printed.find(text(QStringLiteral("lblResultValues(0)")).toStdString()),
              std::string::npos);
    EXPECT_GE(previews.front()->pageCount(), 3);
    expectWindowAsTheUserLeftIt();
}

TEST_F(ConductivityPrintTest, APrintWhoseCalculationFailsShowsNoReport) {
    // A start after the end cannot be evaluated.
    type(QStringLiteral("txtCalculationInterval(0)"), QStringLiteral("30"));
    type(QStringLiteral("txtCalculationInterval(1)"), QStringLiteral("20"));
    dialogs.messages.clear();
    clickControl(QStringLiteral("TCPrintCommand"));
    ASSERT_EQ(dialogs.messages.size(), 1u);  // the calculation's own warning
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
    EXPECT_TRUE(OpenPreviews().empty());
    expectWindowAsTheUserLeftIt();
}

TEST_F(ConductivityPrintTest, APrintThatFailsHalfWayLeavesTheWindowAsItWas) {
    delete window().findChild<QLabel*>(QStringLiteral("picHold(2)"));
    clickControl(QStringLiteral("TCPrintCommand"));
    EXPECT_TRUE(OpenPreviews().empty());
    expectWindowAsTheUserLeftIt();
}

}  // namespace
