// The monthly loads importer as a user works it: clearing, typing into cells in either unit
// system, moving down with Enter, pasting a table or a column, and switching mode and units.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "loads/link/frmImport1.h"
#include "loads/link/tests/LinkFixture.h"

namespace link_tests {
namespace {

class ImporterWindowTest : public LinkTest {
protected:
    frmImport1& open() {
        click("mnuMonthlyLoadsImport");
        frmImport1* window = main().NewFrmImport1();
        if (window == nullptr) throw std::runtime_error("no importer");
        return *window;
    }
    static QString shown(const frmImport1& w, const QString& name) {
        return w.findChild<QLabel*>(name)->text();
    }
    static bool bold(const frmImport1& w, const QString& name) {
        return w.findChild<QWidget*>(name)->font().bold();
    }
    static void press(frmImport1& w, const char* name) { w.findChild<QPushButton*>(name)->click(); }
    // Clicks a month cell and types `text` into the editor, then leaves it with Enter.
    static void type(frmImport1& w, const QString& cell, const QString& text) {
        QTest::mouseClick(w.findChild<QLabel*>(cell), Qt::LeftButton);
        auto* edit = w.findChild<QLineEdit*>("txtImport1");
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
};

TEST_F(ImporterWindowTest, AClearTableShowsZerosAndDecemberAsPeakMonth) {
    frmImport1& w = open();
    press(w, "cmdImport(0)");
    for (int month = 0; month < 12; ++month) {
        EXPECT_EQ(shown(w, QStringLiteral("lblTotal(%1)").arg(month)), "0.0");
        EXPECT_EQ(shown(w, QStringLiteral("lblPeak(%1)").arg(month)), "0.0");
        EXPECT_EQ(shown(w, QStringLiteral("lblPLF(%1)").arg(month)), "0");
    }
    EXPECT_TRUE(bold(w, "lblPLF(11)"));
    EXPECT_FALSE(bold(w, "lblPLF(10)"));
    EXPECT_EQ(shown(w, "lblHours"), "0");
    EXPECT_EQ(shown(w, "lblEqvHours(1)"), "January");
    EXPECT_EQ(main().links().import1TransferPLFm(0), 0);
    EXPECT_EQ(main().links().import1TransferPLFm(1), 0);
    EXPECT_EQ(w.shownMode(), 0);
}

TEST_F(ImporterWindowTest, TypedValuesAreStoredInEnglishUnitsAndZeroForBadText) {
    frmImport1& w = open();
    w.MetricCheck()->setChecked(false);
    type(w, "lblTotal(0)", "1200");
    QTest::keyClick(w.findChild<QLineEdit*>("txtImport1"), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(w.table().totalLoads[0][0], 1200);
    // Enter moved the editor to February of the same column.
    type(w, "lblPeak(0)", "10");
    QTest::keyClick(w.findChild<QLineEdit*>("txtImport1"), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(w.table().peakLoads[0][0], 10000);
    EXPECT_EQ(shown(w, "lblTotal(12)"), "1200.0");
    EXPECT_EQ(shown(w, "lblHours"), "120");
    // 1200 / (10 x 31 x 24)
    EXPECT_EQ(shown(w, "lblPLF(0)"), "0.16");
    EXPECT_DOUBLE_EQ(main().links().import1TransferPLFm(0), 1200 / 7440.0);

    type(w, "lblTotal(1)", "-5");
    EXPECT_EQ(w.table().totalLoads[1][0], 0);
    EXPECT_EQ(w.findChild<QLineEdit*>("txtImport1")->text(), "0.0");
    type(w, "lblTotal(0)", "abc");
    EXPECT_EQ(w.table().totalLoads[0][0], 0);
}

TEST_F(ImporterWindowTest, EnterInDecemberGoesBackToJanuary) {
    frmImport1& w = open();
    type(w, "lblTotal(11)", "5");
    auto* edit = w.findChild<QLineEdit*>("txtImport1");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), "0.0");  // January's shown value
    edit->selectAll();
    QTest::keyClicks(edit, "7");
    EXPECT_DOUBLE_EQ(w.table().totalLoads[11][0], 5);
    EXPECT_DOUBLE_EQ(w.table().totalLoads[0][0], 7);
}

// Tab goes from a month's total to its peak and on to the next month, Shift+Tab back; both
// end the cell's edit and keep the editor in the table, round either end.
TEST_F(ImporterWindowTest, TabAndShiftTabMoveAlongTheMonthsAndStayInTheTable) {
    frmImport1& w = open();
    w.MetricCheck()->setChecked(false);
    auto* edit = w.findChild<QLineEdit*>("txtImport1");
    const auto editorOn = [&](const char* cell) {
        return edit->isVisible() && edit->geometry() == w.findChild<QLabel*>(cell)->geometry();
    };
    type(w, "lblTotal(0)", "1200");
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(editorOn("lblPeak(0)"));
    EXPECT_TRUE(edit->hasFocus());
    edit->selectAll();
    QTest::keyClicks(edit, "10");
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(editorOn("lblTotal(1)"));
    EXPECT_DOUBLE_EQ(w.table().totalLoads[0][0], 1200);
    EXPECT_DOUBLE_EQ(w.table().peakLoads[0][0], 10000);
    EXPECT_EQ(shown(w, "lblHours"), "120");  // the edit ended: the figures are redrawn
    QTest::keyClick(edit, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(editorOn("lblPeak(0)"));

    type(w, "lblPeak(11)", "3");
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(editorOn("lblTotal(0)"));
    QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(editorOn("lblPeak(11)"));
    EXPECT_DOUBLE_EQ(w.table().peakLoads[11][0], 3000);
}

TEST_F(ImporterWindowTest, MetricEntryIsConvertedAndUnitSwitchChangesOnlyTheDisplay) {
    frmImport1& w = open();
    activate(w);
    click("Metric");
    ASSERT_TRUE(w.MetricCheck()->isChecked());
    type(w, "lblTotal(2)", "100");
    type(w, "lblPeak(2)", "100");
    QTest::keyClick(w.findChild<QLineEdit*>("txtImport1"), Qt::Key_Return);
    EXPECT_NEAR(w.table().totalLoads[2][0], 100 / 0.2931, 1e-9);
    EXPECT_NEAR(w.table().peakLoads[2][0], 100 * 1000 / 0.2931, 1e-6);
    EXPECT_EQ(shown(w, "lblTotal(2)"), "100.0");
    EXPECT_EQ(shown(w, "lblTitle(5)"), "(kWh)");
    const double stored = w.table().totalLoads[2][0];
    click("English");
    EXPECT_EQ(w.table().totalLoads[2][0], stored);
    EXPECT_EQ(shown(w, "lblTotal(2)"), "341.2");
    EXPECT_EQ(shown(w, "lblTitle(5)"), "(kBtu)");
}

TEST_F(ImporterWindowTest, PasteButtonFillsBothModesAndShowsCooling) {
    frmImport1& w = open();
    // Rows from Windows, Linux and old Mac programs alike.
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(QByteArray(lineEnd).toHex().toStdString());
        press(w, "cmdImport(0)");
        w.cmdCoolHeat_Click(1);
        QString text;
        for (int row = 1; row <= 12; ++row) {
            text += QStringLiteral("%1\t2\t3\t4").arg(row * 100) + QLatin1String(lineEnd);
        }
        QApplication::clipboard()->setText(text);
        press(w, "cmdImport(3)");
        EXPECT_EQ(w.shownMode(), 0);
        EXPECT_EQ(w.table().totalLoads[11][0], 1200);
        EXPECT_EQ(w.table().peakLoads[0][1], 4000);
    }
    EXPECT_EQ(shown(w, "lblTotal(11)"), "1200.0");
    EXPECT_EQ(shown(w, "lblPeak(11)"), "2.0");
    // All peaks equal and December has the largest total.
    EXPECT_TRUE(bold(w, "lblPeak(11)"));
    EXPECT_FALSE(bold(w, "lblPeak(10)"));
    w.cmdCoolHeat_Click(1);
    EXPECT_EQ(shown(w, "lblTotal(0)"), "3.0");
    EXPECT_EQ(shown(w, "lblPeak(0)"), "4.0");

    QApplication::clipboard()->setText("no line end");
    press(w, "cmdImport(3)");  // still clears
    EXPECT_EQ(w.table().totalLoads[0][0], 0);
}

// A number beyond what the table holds, as pasted or once a peak is scaled to Btu/h, is the
// overflow a typed one is: the paste ends and the table stays as it was.
TEST_F(ImporterWindowTest, APasteBeyondTheNumberRangeLeavesTheTable) {
    frmImport1& w = open();
    QApplication::clipboard()->setText("10\t2\t30\t4\n");
    press(w, "cmdImport(3)");
    const import1::MonthlyImportTable before = w.table();
    for (const char* text : {"1e999\t1\t1\t1\n5\t5\t5\t5\n", "5\t5\n1\t1e306\n"}) {
        SCOPED_TRACE(text);
        QApplication::clipboard()->setText(text);
        press(w, "cmdImport(3)");
        EXPECT_EQ(w.table().totalLoads, before.totalLoads);
        EXPECT_EQ(w.table().peakLoads, before.peakLoads);
        EXPECT_EQ(shown(w, "lblTotal(0)"), "10.0");
    }
    // A column pasted into the peaks with Ctrl+V.
    QTest::mouseClick(w.findChild<QLabel*>("lblPeak(0)"), Qt::LeftButton);
    QApplication::clipboard()->setText("7\n1e306\n");
    QTest::keyClick(w.findChild<QLineEdit*>("txtImport1"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.table().peakLoads, before.peakLoads);
}

TEST_F(ImporterWindowTest, CtrlVInTheEditorPastesAColumnFromItsMonth) {
    frmImport1& w = open();
    QTest::mouseClick(w.findChild<QLabel*>("lblPeak(9)"), Qt::LeftButton);
    QApplication::clipboard()->setText("1\n2\n3\n4\n5\n");
    QTest::keyClick(w.findChild<QLineEdit*>("txtImport1"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.table().peakLoads[9][0], 1000);
    EXPECT_EQ(w.table().peakLoads[11][0], 3000);
    EXPECT_EQ(w.table().peakLoads[8][0], 0);
    EXPECT_EQ(shown(w, "lblPeak(12)"), "3.0");
    EXPECT_TRUE(w.findChild<QLineEdit*>("txtImport1")->isHidden());
}

}  // namespace
}  // namespace link_tests

namespace link_tests {
namespace {

class ImportFileTest : public ImporterWindowTest {
protected:
    void choose(frmImport1& w, const char* file) {
        dialogs.fileAnswers.push_back(QString::fromUtf8(KORVANE_TEST_DATA_DIR "/") + file);
        press(w, "cmdImport(2)");
    }
};

TEST_F(ImportFileTest, AnExportGivesMonthsAndHoursFromTheStatedPeakMaximum) {
    frmImport1& w = open();
    choose(w, "clinic.GTH");
    EXPECT_EQ(w.fileType(), 1);
    EXPECT_EQ(w.importFileName(), "clinic.GTH");
    EXPECT_EQ(shown(w, "lblTitle(2)"), "clinic.GTH");
    EXPECT_EQ(shown(w, "lblTitle(3)"), "Trane System Analyzer");
    EXPECT_EQ(w.table().totalLoads[11][0], 1200);
    EXPECT_EQ(w.table().peakLoads[6][0], 20000);
    EXPECT_EQ(w.table().totalLoads[0][1], 50);
    EXPECT_EQ(w.table().peakLoads[11][1], 5000);
    // 7800 kBtu over the stated 25 kBtu/h; heating states 0 and has no hours.
    EXPECT_DOUBLE_EQ(w.table().eqvHours[0], 312);
    EXPECT_EQ(w.table().eqvHours[1], 0);
    EXPECT_EQ(shown(w, "lblHours"), "312");
    EXPECT_EQ(shown(w, "lblPeak(12)"), "20.0");  // the largest monthly peak, after the redraw
}

TEST_F(ImportFileTest, AShortFileOrAStrangeNameKeepsTheLoads) {
    frmImport1& w = open();
    choose(w, "clinic.GTH");
    choose(w, "short.gt3");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(" - 62"))
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(w.fileType(), 2);  // the new file's type is shown
    EXPECT_EQ(shown(w, "lblTitle(3)"), "Trane Trace 700");
    EXPECT_EQ(w.importFileName(), "clinic.GTH");
    EXPECT_EQ(w.table().totalLoads[11][0], 1200);

    choose(w, "clinic.txt");
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text, "Unrecognized loads file type.");
    EXPECT_EQ(w.fileType(), 0);
    EXPECT_EQ(shown(w, "lblTitle(3)"), " ");
    EXPECT_EQ(w.table().totalLoads[11][0], 1200);

    press(w, "cmdImport(2)");  // cancelled: nothing changes
    EXPECT_EQ(w.fileType(), 0);
    EXPECT_EQ(w.importFileName(), "clinic.GTH");
}

}  // namespace
}  // namespace link_tests
