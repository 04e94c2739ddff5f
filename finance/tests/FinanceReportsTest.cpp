// The finance window's Print: the options dialog, then each report's preview as a user reads
// it, for a project compared with two conventional systems.
#include <QRadioButton>
#include <algorithm>

#include "finance/FinanceDisplay.h"
#include "finance/tests/FinanceWindowFixture.h"
#include "reports/deZAV.h"
#include "reports/tests/OpenPreviews.h"

namespace {

using reports::testing::OpenPreviews;
using reports::testing::PrintedText;

constexpr int kCancel = -1;
constexpr int kCloseBox = -2;

class FinanceReportsTest : public FinanceWindowTest {
protected:
    void SetUp() override {
        FinanceWindowTest::SetUp();
        open();
        finance::FinanceModel& m = model();
        m.projectName = "Pine School";
        finance::SystemDetails& geo = m.geoSystem;
        for (int i = 0; i < 2; ++i) {
            geo.eqvFullLoadHours[i] = static_cast<int16_t>(1000 + 500 * i);
            geo.installedCapacity[i] = 120;
            geo.unitEfficiency[i] = 4.0;
            geo.installationArea[i] = 300;
        }
        // Two conventional systems in use, the first and the third.
        for (int index : {0, 2}) {
            finance::SystemDetails& alt = m.alternateSystem[index];
            alt.fuelType[1] = "Natural Gas";
            for (int i = 0; i < 2; ++i) {
                alt.eqvFullLoadHours[i] = static_cast<int16_t>(1000 + 500 * i);
                alt.installedCapacity[i] = 150 + 30 * index;
                alt.unitEfficiency[i] = i == 0 ? 2.8 : 0.8;
                alt.installationArea[i] = 250;
            }
        }
        m.alternateSystem[2].equipmentName[0] = "Unitary Air Conditioner";
    }
    void TearDown() override {
        reports::testing::CloseOpenPreviews();
        FinanceWindowTest::TearDown();
    }

    // Print, then in the options dialog: a form 0..3, Cancel or the close box.
    void print(int form) {
        whenDialogShows([form](QDialog& dialog) {
            if (form == kCloseBox) {
                dialog.close();
                return;
            }
            if (form >= 0) {
                dialog.findChild<QRadioButton*>(QStringLiteral("FIPrintOption(%1)").arg(form))
                    ->click();
            }
            dialog
                .findChild<QPushButton*>(form >= 0 ? QStringLiteral("cmdOK")
                                                   : QStringLiteral("cmdCancel"))
                ->click();
        });
        clickControl(QStringLiteral("FIPrintCommand"));
    }
    // Prints a form and reads the preview it opened.
    std::string printed(int form) {
        const auto before = OpenPreviews();
        print(form);
        const auto after = OpenPreviews();
        if (after.size() != before.size() + 1) return "no preview";
        for (platform::ReportPreview* preview : after) {
            if (std::find(before.begin(), before.end(), preview) == before.end()) {
                return PrintedText(*preview);
            }
        }
        return "no preview";
    }
    // A conventional system's life-cycle total as the Results tab shows it for that system.
    std::string lifecycleTotal(int alternate) {
        return finance::MoneyText(model().altLifecycleCosts[alternate].Total);
    }
    static bool has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(FinanceReportsTest, EachFormShowsTheProjectWithTheWindowsResults) {
    const std::string shortForm = printed(0);
    const std::string geoTotal = text(QStringLiteral("lblGeothermalCosts(11)")).toStdString();
    EXPECT_TRUE(has(shortForm, "Finance Module Report")) << shortForm;
    EXPECT_TRUE(has(shortForm, "Pine School"));
    EXPECT_TRUE(has(shortForm, geoTotal)) << geoTotal;
    EXPECT_FALSE(has(shortForm, "Alternate System"));

    const std::string longForm = printed(1);
    EXPECT_TRUE(has(longForm, geoTotal));
    EXPECT_TRUE(has(longForm, "Alternate System 1"));
    EXPECT_TRUE(has(longForm, "Alternate System 3"));
    EXPECT_FALSE(has(longForm, "Alternate System 2"));
    EXPECT_TRUE(has(longForm, "Air-cooled Chiller"));
    EXPECT_TRUE(has(longForm, "Unitary Air Conditioner"));
    // Each conventional system's life-cycle total as the window's results show it.
    EXPECT_EQ(text(QStringLiteral("lblAlternateCosts(11)")).toStdString(), lifecycleTotal(0));
    EXPECT_TRUE(has(longForm, lifecycleTotal(0))) << lifecycleTotal(0);
    EXPECT_TRUE(has(longForm, lifecycleTotal(2))) << lifecycleTotal(2);

    const std::string conciseInputs = printed(2);
    EXPECT_TRUE(has(conciseInputs, "Financial Module Inputs Report"));
    EXPECT_TRUE(has(conciseInputs, "Geothermal System Inputs"));
    EXPECT_FALSE(has(conciseInputs, "Alternate System Inputs"));

    const std::string detailedInputs = printed(3);
    EXPECT_TRUE(has(detailedInputs, "Alternate System Inputs"));
    EXPECT_TRUE(has(detailedInputs, "Alternate System 3"));
    EXPECT_TRUE(has(detailedInputs, "Unitary Air Conditioner"));
    // Every request opened a preview of its own.
    EXPECT_EQ(OpenPreviews().size(), 4u);
}

TEST_F(FinanceReportsTest, ASecondLongFormWithOneSystemLeavesNoTraceOfTheFirst) {
    ASSERT_TRUE(has(printed(1), "Unitary Air Conditioner"));
    const auto first = OpenPreviews();
    model().alternateSystem[2].unitEfficiency[1] = 0;
    const std::string second = printed(1);
    EXPECT_TRUE(has(second, "Alternate System 1"));
    EXPECT_FALSE(has(second, "Alternate System 3"));
    EXPECT_FALSE(has(second, "Unitary Air Conditioner"));
    // The first preview keeps what it showed.
    EXPECT_TRUE(has(PrintedText(*first.front()), "Unitary Air Conditioner"));
}

TEST_F(FinanceReportsTest, CancelAndTheCloseBoxPrintNothing) {
    // The report database is not even opened.
    ReleaseDataEnvironment();
    std::filesystem::remove(platform::ProgramPath("\\Data\\zav3.db"));
    EXPECT_EQ(printed(kCancel), "no preview");
    EXPECT_EQ(finance().FIPrintOption(), 0);
    EXPECT_FALSE(std::filesystem::exists(platform::ProgramPath("\\Data\\zav3.db")));
    // After a choice, the close box is a Cancel too, not that choice again.
    printed(0);
    EXPECT_EQ(finance().FIPrintOption(), 1);
    EXPECT_EQ(printed(kCloseBox), "no preview");
    EXPECT_EQ(finance().FIPrintOption(), 0);
}

}  // namespace
