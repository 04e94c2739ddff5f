// The single-instance windows: opened once, focused afterwards, counted, and the loads
// windows' refusal without a heat-pump catalogue.
#include <QCheckBox>
#include <QScopeGuard>
#include <filesystem>

#include "app/tests/MainWindowFixture.h"
#include "calc/frmDiffusivityCalc.h"
#include "calc/frmPumpPowerCalc.h"
#include "heatpumps/editor/frmHPEdit.h"
#include "loads/frmAvgBlock.h"
#include "loads/frmZoneManage.h"
#include "loads/link/frmImport1.h"
#include "platform/ProgramFolder.h"
#include "platform/Twips.h"

namespace {

// The shipped example catalogue, in the program folder while the test runs.
class WithCatalogue {
public:
    // The folder comes first because copy_file does not create missing directories. Overwriting
    // lets a catalogue left by an earlier test be replaced; without it copy_file would throw on
    // the existing file.
    WithCatalogue() {
        std::filesystem::create_directories(folder());
        std::filesystem::copy_file(
            std::filesystem::path(KORVANE_SOURCE_DIR) / "data" / "pumps" / "PumpList.zav",
            folder() / "PumpList.zav", std::filesystem::copy_options::overwrite_existing);
    }
    // Removes the whole pumps folder, including what was there before the copy. As a local of the
    // test body it also runs when an ASSERT returns early.
    ~WithCatalogue() { std::filesystem::remove_all(folder()); }

private:
    static std::filesystem::path folder() { return platform::ProgramFolder() / "pumps"; }
};

// The windows stay open from one case to the next, so the counter grows by one per case, from 1 to
// 7, and a command that opened nothing or two windows fails at its own row.
TEST_F(MainWindowTest, EachSingleInstanceCommandOpensItsWindowOnce) {
    struct Case {
        const char* command;
        const char* formName;
        const char* caption;
    };
    const Case cases[] = {
        {"EditAdd", "frmHPEdit", "Edit/Add Heat Pumps"},
        {"mnuFinance", "frmFinance", "Finance Module"},
        {"mnuThermalConductivity", "frmConductivity", "Thermal Conductivity Calculation Project"},
        {"mnuDiffCalc", "frmDiffusivityCalc", "Diffusivity Calculator"},
        {"mnuEqvHours", "frmEqvHoursCalc", "Equivalent Hours Calculator"},
        {"mnuPumpPowerCalc", "frmPumpPowerCalc", "Pump Power Calculator"},
        {"mnuMonthlyLoadsImport", "frmImport1", "Import Loads"},
    };
    int16_t count = 0;
    for (const Case& c : cases) {
        click(c.command);
        EXPECT_EQ(activeName(), c.formName);
        EXPECT_EQ(activeCaption(), c.caption);
        // EXPECT_EQ evaluates its arguments once, so the increment in the macro is counted once
        // per case.
        EXPECT_EQ(registry().windowCounter(), ++count) << c.formName;
    }
    EXPECT_TRUE(registry().HPEditWindowExists());
    EXPECT_TRUE(registry().frmFinanceWindowExists());
    EXPECT_TRUE(registry().frmThermalConductivityWindowExists());
    EXPECT_TRUE(registry().frmImport1Exists());

    // A second command only brings the open window forward.
    click("mnuDiffCalc");
    EXPECT_EQ(activeName(), "frmDiffusivityCalc");
    EXPECT_EQ(openWindows(QStringLiteral("frmDiffusivityCalc")), 1);
    EXPECT_EQ(registry().windowCounter(), count);
}

TEST_F(MainWindowTest, FocusingAnOpenWindowLeavesItsUnitsAndCaption) {
    click("mnuDiffCalc");
    // The window is already open here, so this call fetches it, and the pointer stays valid for
    // the checks below.
    frmDiffusivityCalc* calculator = main().NewFrmDiffusivityCalc();
    // A caption the form would not set itself serves as a marker: setting the window up again on
    // the second command would overwrite it.
    calculator->setCaption(QStringLiteral("changed"));
    click("mnuFinance");
    // Chosen while the finance window is active, so the calculator behind it must keep its English
    // units.
    click("Metric");
    click("mnuDiffCalc");
    EXPECT_EQ(calculator->Caption(), "changed");
    EXPECT_FALSE(calculator->MetricCheck()->isChecked());
    // The check marks follow the calculator once it is active again.
    EXPECT_TRUE(item("English").isChecked());
}

TEST_F(MainWindowTest, ClosingASingleInstanceWindowUncountsIt) {
    click("mnuPumpPowerCalc");
    click("EditAdd");
    main().NewFrmPumpPowerCalc()->Unload();
    settle();
    EXPECT_FALSE(registry().frmPumpPowerCalcExists());
    // Two were opened and one unloaded, which leaves the heat pump editor.
    EXPECT_EQ(registry().windowCounter(), 1);
    click("mnuPumpPowerCalc");
    EXPECT_EQ(registry().windowCounter(), 2);
}

TEST_F(MainWindowTest, CalculatorsOpenNearTheRightEdge) {
    // Measured before the calculator opens, as its expected place is worked out from this size.
    const QSizeF client = main().ScaleSize();
    click("mnuDiffCalc");
    const QPoint place = main().NewFrmDiffusivityCalc()->subWindow()->pos();
    // In twips: a client area of 20000 by 10000 gives x = 20000 - 5550 - 2000 = 12450 and y = 5000
    // - 2100 - 2000 = 900.
    EXPECT_EQ(place, platform::TwipsPoint(client.width() - 5550 - 0.1 * client.width(),
                                          client.height() / 2 - 2100 - 0.2 * client.height()));
}

TEST_F(MainWindowTest, TheImporterTakesTheFileOfEachCall) {
    main().Import1_Click(QStringLiteral("office.gt1"), 2);
    frmImport1* importer = main().NewFrmImport1();
    EXPECT_EQ(importer->importFileName(), "office.gt1");
    EXPECT_EQ(importer->fileType(), 2);
    // The menu command names no file, so the window already open must drop the name and type of
    // the call before; the count of 1 below shows that it was reused.
    click("mnuMonthlyLoadsImport");
    EXPECT_EQ(importer->importFileName(), "");
    EXPECT_EQ(importer->fileType(), 0);
    EXPECT_EQ(registry().windowCounter(), 1);
}

TEST_F(MainWindowTest, LoadsWindowsWithoutACatalogueShowNothing) {
    // Tests before this one may have laid a catalogue out in the shared program folder: it is
    // put aside while this one runs.
    const std::filesystem::path pumps = platform::ProgramFolder() / "pumps";
    const std::filesystem::path aside = platform::ProgramFolder() / "pumps.aside";
    std::error_code ignored;
    // With an error code the rename does not throw when there is no pumps folder to move, which is
    // the case when no test has laid one out.
    std::filesystem::rename(pumps, aside, ignored);
    // Runs on every way out of the test, including the ASSERT below. If nothing was moved, this
    // rename fails quietly; the error code also matters because an exception leaving the guard's
    // destructor would end the process.
    const auto putBack = qScopeGuard([&] {
        std::error_code none;
        std::filesystem::rename(aside, pumps, none);
    });
    click("mnuAvgBlock");
    click("mnuZoneManage");
    settle();
    EXPECT_EQ(openWindows(QStringLiteral("frmAvgBlock")), 0);
    EXPECT_EQ(openWindows(QStringLiteral("frmZoneManage")), 0);
    EXPECT_FALSE(registry().frmAvgBlockWindowExists());
    EXPECT_FALSE(registry().frmZoneManageWindowExists());
    EXPECT_EQ(registry().windowCounter(), 0);
    // One message for each of the two commands. It is an ASSERT because the checks below index the
    // list.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    const QString path =
        QString::fromStdString((platform::ProgramFolder() / "pumps" / "PumpList.zav").string());
    EXPECT_EQ(dialogs.messages[0].text, "Pump file is missing.\r\r" + path);
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
}

TEST_F(MainWindowTest, LoadsWindowsOpenWithTheCatalogueAndCascade) {
    // Must stand before the first click, since the loads windows refuse to open without the
    // catalogue, and stays in scope until the test ends.
    WithCatalogue catalogue;
    click("mnuAvgBlock");
    ASSERT_EQ(activeName(), "frmAvgBlock");
    frmAvgBlock* block = main().NewFrmAvgBlock();
    // The 3 comes from the shipped PumpList.zav, so a change to that data file can need a change
    // here.
    EXPECT_EQ(block->zavTotalSeriesCount(), 3);
    EXPECT_EQ(block->Caption(), "Average Block Loads");
    EXPECT_EQ(block->workingZoneDirectory(), platform::ProgramFolder() / "zones");
    // n = windowCounter + 1 = 1, k = 1: 3000 + 300 and 500 + 300 twips.
    EXPECT_EQ(block->subWindow()->pos(), platform::TwipsPoint(3300, 800));
    EXPECT_EQ(block->subWindow()->size(), platform::TwipsSize(5970, 7170));

    // The rounding decides the place of this second window: 2 / 4 = 0.5 goes to the even 0 and k
    // stays 2, where rounding half up would give k = 2 - 4 = -2.
    click("mnuZoneManage");
    ASSERT_EQ(activeName(), "frmZoneManage");
    EXPECT_EQ(registry().windowCounter(), 2);
    // n = 2, k = 2 - 4 x round-half-even(0.5) = 2.
    EXPECT_EQ(main().NewFrmZoneManage()->subWindow()->pos(), platform::TwipsPoint(2500, 1100));
    EXPECT_FALSE(item("mnuFileSave").isEnabled());
}

TEST_F(MainWindowTest, TheEditorRegistersItselfAndCascades) {
    click("NewBorehole");
    click("EditAdd");
    frmHPEdit* editor = main().NewFrmHPEdit();
    EXPECT_TRUE(registry().HPEditWindowExists());
    // n = 1 - 1 = 0: k = 0.
    EXPECT_EQ(editor->subWindow()->pos(), platform::TwipsPoint(500, 500));
    // The borehole design is still open behind the editor, so an open design alone does not enable
    // Save in the menu or its toolbar counterpart.
    EXPECT_FALSE(item("mnuFileSave").isEnabled());
    EXPECT_FALSE(main().tbrMainButton(3)->isEnabled());
}

}  // namespace
