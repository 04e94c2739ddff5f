// The Loading Information commands of the average block loads window (Transfer above all), its
// Custom Pump box and Print.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "AvgBlockWindowFixture.h"
#include "calc/frmEqvHoursCalc.h"
#include "platform/Twips.h"

namespace {

using loads_tests::AvgBlockWindowTest;

// Clicks the Loading Information buttons, the Custom Pump box and Print, then checks the zone, its
// boxes and the unsaved flag. The transfer tests give the window a zone first, then open the
// calculator, the importer, both or neither, which decides the dialogs that come. A dialog's
// answers are registered before transfer() is called, because the click returns only once the
// dialog has closed. The chosen option stays in links() from one transfer to the next. The last
// index of gains and hours is 0 for cooling and 1 for heating.
class TransferTest : public AvgBlockWindowTest {
protected:
    // The calculator with a full load of 100 kBtu/h, 876 hours and a part-load factor of 0.5.
    void openCalculator() {
        // The menu command comes first so that there is a calculator to fill; the numbers set
        // afterwards are the ones a transfer reads.
        main().mnuEqvHours_Click();
        frmEqvHoursCalc* calculator = main().NewFrmEqvHoursCalc();
        calculator->setFullLoad(100);
        calculator->setEqvHours(876);
        main().links().setTransferPLFm(0, 0.5);
    }
    void openImporter() { main().Import1_Click(QStringLiteral("office.gt1"), 2); }
    void transfer() { click("LOEqvHoursCommand(1)"); }

    // Both dialogs name their option buttons optMode(0) and optMode(1), so one helper serves both
    // and the tests tell the dialogs apart by the option texts. The result is dereferenced
    // unchecked: the dialog must hold the button.
    static QRadioButton& Option(QDialog& dialog, int index) {
        return *dialog.findChild<QRadioButton*>(QStringLiteral("optMode(%1)").arg(index));
    }
    static void Press(QDialog& dialog, const char* name) {
        dialog.findChild<QPushButton*>(QString::fromLatin1(name))->click();
    }
    // Closes a dialog that should not have shown, and says so.
    static std::shared_ptr<int> countUnexpectedDialogs() {
        // The count is shared because the timer's lambda can run after this function has returned.
        // The timer also fires inside a modal dialog's own event loop, so an unexpected dialog is
        // closed instead of hanging the test. A caller must let the 50 ms pass before it reads the
        // count.
        auto count = std::make_shared<int>(0);
        QTimer::singleShot(50, [count] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++*count;
                dialog->close();
            }
        });
        return count;
    }

    // Looks at the heating column alone, its four periods and its hours; tests that also care
    // about cooling check gains(1, 0) or hours(0) themselves.
    bool heatingUntouched() {
        for (int period = 0; period < 4; ++period) {
            if (zone().gains(period, 1) != 0) return false;
        }
        return zone().hours(1) == 0;
    }
};

TEST_F(TransferTest, WithTheCalculatorAloneTheModeDialogChoosesWhereTheLoadsGo) {
    openWithZone();
    openCalculator();
    // A new zone already counts as unsaved, so the flag is cleared here; otherwise the last check
    // would pass without the transfer marking anything.
    window().setZonesEdit({false, 0});
    whenDialogShows([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Transfer Control");
        EXPECT_EQ(dialog.findChild<QLabel*>("lblTransferSelect(0)")->text(),
                  "Transfer to which loads?");
        EXPECT_EQ(Option(dialog, 0).text(), "Cooling");
        EXPECT_EQ(Option(dialog, 1).text(), "Heating");
        EXPECT_TRUE(Option(dialog, 0).font().bold());
        // Moved 500 twips to the right of their place, 1500 twips wide.
        EXPECT_EQ(Option(dialog, 0).x(),
                  platform::TwipsToPixels(360) + platform::TwipsToPixels(500));
        EXPECT_EQ(Option(dialog, 1).width(), platform::TwipsToPixels(1500));
        Option(dialog, 1).setChecked(true);
        Press(dialog, "cmdSelect");
    });
    transfer();
    EXPECT_EQ(main().links().TransferOption(), 1);
    // Heating peaks from 8 a.m. to noon; the rest of the day at a factor of 0.5.
    EXPECT_EQ(zone().gains(0, 1), 100);
    // At a factor of 0.5 the day's load is 100 * 24 * 0.5 = 1200. The four peak hours take 4 * 100
    // = 400 of it, and the remaining 800 over 20 hours gives 40 for each of the other periods.
    for (int period : {1, 2, 3}) EXPECT_EQ(zone().gains(period, 1), (100 * 24 * 0.5 - 400) / 20);
    EXPECT_EQ(zone().hours(1), 876);
    EXPECT_EQ(zone().days(), 7);
    // The boxes number cooling periods 0 to 3 and heating from 4 on, so box 4 shows gains(0, 1).
    EXPECT_EQ(text("LOGainsText(4)"), "100.0");
    EXPECT_EQ(zone().gains(1, 0), 0);
    EXPECT_TRUE(unsaved());
}

TEST_F(TransferTest, WithBothSourcesTheSourceDialogComesFirstAndCancelStopsIt) {
    openWithZone();
    openCalculator();
    openImporter();
    whenDialogShows([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLabel*>("lblTransferSelect(0)")->text(), "Select:");
        EXPECT_EQ(Option(dialog, 0).text(), "Equivalent Hours Calculator");
        EXPECT_EQ(Option(dialog, 1).text(), "Import Loads");
        EXPECT_FALSE(Option(dialog, 0).font().bold());
        Press(dialog, "cmdCancel");
    });
    transfer();
    // A dismissed dialog leaves 100 as the option, which is neither 0 (cooling) nor 1 (heating).
    EXPECT_EQ(main().links().TransferOption(), 100);
    EXPECT_TRUE(heatingUntouched());
    EXPECT_EQ(zone().gains(1, 0), 0);

    // The calculator chosen, then Cancel in the mode dialog: nothing either.
    whenDialogShows([](QDialog& dialog) {
        Option(dialog, 0).setChecked(true);
        // The mode dialog opens only after the source dialog is answered, so its handler is
        // registered from inside the first one, and before Select is pressed. Registered outside,
        // it could meet the source dialog instead.
        whenDialogShows([](QDialog& mode) {
            EXPECT_EQ(Option(mode, 0).text(), "Cooling");
            Press(mode, "cmdCancel");
        });
        Press(dialog, "cmdSelect");
    });
    transfer();
    EXPECT_EQ(zone().gains(1, 0), 0);
    EXPECT_EQ(zone().hours(0), 0);
}

// The close box, Esc and Cancel all dismiss a dialog: the last choice must not act instead.
TEST_F(TransferTest, DismissingEitherDialogTransfersNothing) {
    openWithZone();
    openCalculator();
    openImporter();
    const std::vector<std::pair<const char*, std::function<void(QDialog&)>>> dismissals = {
        {"close box", [](QDialog& dialog) { dialog.close(); }},
        {"Esc",
         [](QDialog& dialog) {
             // The key goes straight to the dialog, so the test does not depend on which widget
             // has the keyboard focus; QDialog itself turns Esc into a rejection.
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&dialog, &escape);
         }},
        {"Cancel", [](QDialog& dialog) { Press(dialog, "cmdCancel"); }},
    };
    // Each way of dismissing runs against both dialogs. The option is set back to 0 before each
    // transfer because the dismissal before it left 100 there.
    for (const auto& dismissal : dismissals) {
        SCOPED_TRACE(dismissal.first);
        const std::function<void(QDialog&)> dismiss = dismissal.second;
        // Last time: the calculator, into cooling. The source dialog dismissed.
        main().links().setTransferOption(0);
        whenDialogShows([dismiss](QDialog& dialog) {
            // The stored 0 preselects the calculator. If a dismissal were taken as a choice, loads
            // would go into cooling, and the zero checks on gains(1, 0) and hours(0) would catch
            // it.
            EXPECT_TRUE(Option(dialog, 0).isChecked());
            dismiss(dialog);
        });
        transfer();
        EXPECT_EQ(main().links().TransferOption(), 100);
        EXPECT_EQ(zone().gains(1, 0), 0);
        EXPECT_EQ(zone().hours(0), 0);

        // The calculator chosen, then the mode dialog dismissed.
        main().links().setTransferOption(0);
        whenDialogShows([dismiss](QDialog& dialog) {
            whenDialogShows([dismiss](QDialog& mode) { dismiss(mode); });
            Press(dialog, "cmdSelect");
        });
        transfer();
        EXPECT_EQ(main().links().TransferOption(), 100);
        EXPECT_EQ(zone().gains(1, 0), 0);
        EXPECT_EQ(zone().hours(0), 0);
        EXPECT_TRUE(heatingUntouched());
    }
}

TEST_F(TransferTest, WithTheImporterAloneNoDialogShows) {
    openWithZone();
    openImporter();
    const auto unexpected = countUnexpectedDialogs();
    transfer();
    // Outlasts the 50 ms timer; read earlier, the count would be 0 whether or not a dialog had
    // come up.
    wait(100);
    EXPECT_EQ(*unexpected, 0);
    EXPECT_TRUE(heatingUntouched());
}

TEST_F(TransferTest, WithoutASourceNothingHappens) {
    openWithZone();
    // Cleared so that a flag found set at the end could only come from the transfer.
    window().setZonesEdit({false, 0});
    transfer();
    EXPECT_FALSE(unsaved());
    EXPECT_TRUE(heatingUntouched());
}

TEST_F(AvgBlockWindowTest, TheCheckedCustomPumpBoxStaysChecked) {
    openWithZone();
    // The box must start checked. From an unchecked state the click would check it in the ordinary
    // way and the test would prove nothing.
    ASSERT_TRUE(control<QCheckBox>("LOCustomPumpCheck").isChecked());
    window().setZonesEdit({false, 0});
    // A click on a checked box unchecks it by Qt's own rule, so the window has to check it again.
    // The click still counts as an edit: the pump is custom and the zone unsaved.
    click("LOCustomPumpCheck");
    EXPECT_TRUE(control<QCheckBox>("LOCustomPumpCheck").isChecked());
    EXPECT_EQ(pump().customPump(), 1);
    EXPECT_TRUE(unsaved());
}

TEST_F(AvgBlockWindowTest, PrintWorksOutTheYearTotalsOfTheGridAsEdited) {
    openWithZone();
    click("LOEqvHoursCommand(2)");
    type("txtImport1", "4321");
    // The report options dialog that follows is dismissed: the totals come before it.
    QTimer::singleShot(0, [] {
        // A zero timer runs as soon as an event loop does, here the one of the options dialog that
        // Print opens. It is therefore started before the click, which would otherwise wait for an
        // answer.
        if (auto* options = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            options->reject();
        }
    });
    click("LOPrintCommand");
    // One month alone was filled in, so the year's total equals that entry, both in the window's
    // stored total and in its label.
    EXPECT_EQ(window().yearTotal(0), 4321);
    EXPECT_EQ(text("lblTotal(12)"), "4321");
}

TEST_F(AvgBlockWindowTest, CalculateHoursOpensTheCalculator) {
    openWithZone();
    click("LOEqvHoursCommand(0)");
    EXPECT_TRUE(registry().frmEqvHoursCalcExists());
    EXPECT_NE(main().NewFrmEqvHoursCalc(), nullptr);
}

}  // namespace
