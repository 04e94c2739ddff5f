// The loads windows' Print command as a user meets it: the options dialog, then a preview of
// the chosen zone report, or nothing when the dialog is cancelled or closed, or a message when
// the report cannot be made.
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "loads/tests/AvgBlockWindowFixture.h"
#include "loads/tests/ZoneManagerWindowFixture.h"
#include "platform/ProgramEnd.h"
#include "platform/ReportPreview.h"
#include "platform/testing/PdfText.h"
#include "reports/ModDEGlobal.h"
#include "reports/deZAV.h"
#include "reports/tests/ZoneReportSamples.h"

namespace reports {
namespace {

// A fresh report database for each test, and no preview left open after it.
class ReportState {
public:
    ReportState() { Reset(); }
    // Previews() returns a list of its own, so deleting the widgets does not disturb the loop. The
    // previews go before Reset() takes the report data away.
    ~ReportState() {
        for (platform::ReportPreview* preview : Previews()) delete preview;
        Reset();
    }

    // Only visible previews count, so one that was closed but not yet deleted does not appear.
    static std::vector<platform::ReportPreview*> Previews() {
        std::vector<platform::ReportPreview*> previews;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* preview = qobject_cast<platform::ReportPreview*>(widget);
            if (preview != nullptr && preview->isVisible()) previews.push_back(preview);
        }
        return previews;
    }

    // What the newest preview shows, its pages joined.
    std::string PreviewText() {
        const auto previews = Previews();
        // With no preview the text is empty, so a search for an expected word fails instead of
        // reading a missing window.
        if (previews.empty()) return {};
        const QString file = folder_.filePath(QStringLiteral("preview.pdf"));
        // Goes through a PDF export, so the text checked is what the finished pages carry and not
        // the data behind them. Each call writes the same file again.
        previews.back()->exportPdf(file);
        std::string text;
        for (const std::string& page : platform::testing::PdfPages(file.toStdString())) {
            text += page;
        }
        return text;
    }

    // Answers the options dialog once it shows.
    static void WhenOptionsShow(std::function<void(QDialog&)> answer) {
        // The dialog is modal and holds up the click that opens it, so the answer has to be queued
        // beforehand; the timer then fires inside the dialog's own event loop. The lambda keeps a
        // copy of the answer because this function has returned by then.
        QTimer::singleShot(0, [answer] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // A failed ASSERT leaves only this lambda, not the test, so the checks after the click
            // still run.
            ASSERT_NE(dialog, nullptr) << "no options dialog";
            ASSERT_EQ(dialog->objectName(), QStringLiteral("frmZNOptions"));
            answer(*dialog);
        });
    }
    // The option is the radio button's index, counted from 0, while the window's LOPrintOption()
    // reports one more: Choose(4) leaves 5 there.
    static std::function<void(QDialog&)> Choose(int option) {
        return [option](QDialog& dialog) {
            dialog.findChild<QRadioButton*>(QStringLiteral("LOPrintOption(%1)").arg(option))
                ->click();
            dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        };
    }

private:
    // The data environment and the remembered sources are let go before the Data folder is
    // removed. The error code overload keeps a failed removal from throwing, which matters because
    // the destructor calls this too.
    static void Reset() {
        ReleaseDataEnvironment();
        ModDEGlobal::ForgetSources();
        std::error_code error;
        std::filesystem::remove_all(platform::ProgramFolder() / "Data", error);
    }

    QTemporaryDir folder_;
};

// ReportState is the second base, so it is constructed after the window fixture and destroyed
// before it. Its destructor can therefore still look through the application's widgets for
// previews.
class ZoneManagerPrint : public loads_tests::ZoneManagerWindowTest, public ReportState {
protected:
    // The two zones opened with the window are replaced by the samples, so the tests know which
    // names and pumps a report must show.
    void SetUp() override {
        ZoneManagerWindowTest::SetUp();
        openWithZones(2);
        window().loadsPanel().zones().ZoneList = {testing::FrontOffice(), testing::Shop()};
    }
    // The order matters: the answer is queued first, then the click opens the dialog, and settle()
    // comes last so that pending events are handled before a test looks for previews.
    void print(std::function<void(QDialog&)> answer) {
        WhenOptionsShow(std::move(answer));
        click("LOPrintCommand");
        settle();
    }
};

TEST_F(ZoneManagerPrint, OffersEveryFormAndPreviewsTheChosenOne) {
    print([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zone Report Options Dialog"));
        // isVisibleTo() asks whether the button would show along with the dialog, so a form that
        // is hidden on purpose is told apart from one whose dialog is not on screen.
        for (int option = 0; option < 5; ++option) {
            auto* button =
                dialog.findChild<QRadioButton*>(QStringLiteral("LOPrintOption(%1)").arg(option));
            EXPECT_TRUE(button->isVisibleTo(&dialog)) << option;
            EXPECT_EQ(button->isChecked(), option == 0) << option;
        }
        Choose(4)(dialog);
    });
    // The value is the radio index plus one, 4 giving 5, which leaves 0 free to mean that nothing
    // was chosen.
    EXPECT_EQ(window().LOPrintOption(), 5);
    ASSERT_EQ(Previews().size(), 1u);
    EXPECT_EQ(Previews()[0]->report().Tag(), "Zone Report - Names");
    const std::string text = PreviewText();
    for (const char* shown : {"Reference Label", "Front office", "WA-036"}) {
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    }
}

// The first print leaves one preview and option 2 behind on purpose. If cancelling or closing
// repeated the last report, a second preview would appear or the 2 would remain.
TEST_F(ZoneManagerPrint, CancelAndTheCloseBoxPrintNothing) {
    print(Choose(1));
    ASSERT_EQ(Previews().size(), 1u);
    EXPECT_EQ(window().LOPrintOption(), 2);
    // The close box no longer repeats the last report.
    print([](QDialog& dialog) { dialog.close(); });
    EXPECT_EQ(Previews().size(), 1u);
    EXPECT_EQ(window().LOPrintOption(), 0);
    print([](QDialog& dialog) {
        // Each request starts from the first form again.
        EXPECT_TRUE(
            dialog.findChild<QRadioButton*>(QStringLiteral("LOPrintOption(0)"))->isChecked());
        dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    EXPECT_EQ(Previews().size(), 1u);
    EXPECT_EQ(window().LOPrintOption(), 0);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ZoneManagerPrint, AReportThatCannotBeMadeShowsWhyAndNoPreview) {
    // This print succeeds and leaves a database file with a Pump Table in it, which the trigger
    // below needs.
    print(Choose(0));
    ASSERT_EQ(Previews().size(), 1u);
    {
        // A connection under its own name plants the trigger in the file, where it outlasts the
        // connection. The block ends before removeDatabase() because Qt wants no QSqlDatabase
        // object still using a connection when it is removed.
        QSqlDatabase database =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("refusing"));
        database.setDatabaseName(
            QString::fromStdString((platform::ProgramFolder() / "Data" / "zav.db").string()));
        ASSERT_TRUE(database.open());
        ASSERT_TRUE(QSqlQuery(database).exec(
            QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON \"Pump Table\" BEGIN SELECT "
                           "RAISE(ABORT, 'the disk is full'); END")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("refusing"));
    print(Choose(2));
    // The one preview is the first report's; the failed one added none.
    EXPECT_EQ(Previews().size(), 1u);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The text given to RAISE must reach the user, so the message has to carry the database's own
    // reason and not just say that printing failed.
    EXPECT_NE(dialogs.messages[0].text.indexOf(QStringLiteral("the disk is full")), -1)
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
}

TEST_F(ZoneManagerPrint, ADatabaseThatCannotBeOpenedIsShownOnceAndTheProgramGoesOn) {
    // A folder stands where the database file belongs, so SQLite cannot open it or create a file
    // in its place.
    std::filesystem::create_directories(platform::ProgramFolder() / "Data" / "zav.db");
    print(Choose(4));
    EXPECT_TRUE(Previews().empty());
    // Exactly one message: a failed open must not be reported again by the steps that come after
    // it.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(window().isVisible());
}

class AvgBlockPrint : public loads_tests::AvgBlockWindowTest, public ReportState {};

TEST_F(AvgBlockPrint, OffersTheShortLongAndLoadsFormsAndPrintsWhatTheWindowShows) {
    openWithZone();
    Zone office = testing::FrontOffice();
    // Gives the office a total that can be recognised, so the window and the printed report can be
    // compared on something other than zero.
    office.setTotalLoads(0, 0, 12345);
    window().loadsPanel().zones().ZoneList = {office};
    whenDialogShows([](QDialog& dialog) {
        // Indexes 0, 1 and 3 are offered here; 2 and 4 exist as buttons but stay hidden, so
        // findChild() still finds them.
        for (const char* name : {"LOPrintOption(0)", "LOPrintOption(1)", "LOPrintOption(3)"}) {
            EXPECT_TRUE(dialog.findChild<QRadioButton*>(name)->isVisibleTo(&dialog)) << name;
        }
        for (const char* name : {"LOPrintOption(2)", "LOPrintOption(4)"}) {
            EXPECT_FALSE(dialog.findChild<QRadioButton*>(name)->isVisibleTo(&dialog)) << name;
        }
        Choose(1)(dialog);
    });
    click("LOPrintCommand");
    settle();
    EXPECT_EQ(window().LOPrintOption(), 2);
    ASSERT_EQ(Previews().size(), 1u);
    const std::string printed = PreviewText();
    // The year total the Print command has just shown, and the design inlet temperature.
    const std::string yearTotal = text("lblTotal(12)").toStdString();
    // A total of "0" would be found in almost any printed page and make the search below prove
    // nothing.
    EXPECT_NE(yearTotal, "0");
    for (const std::string& shown : {yearTotal, text("LOInletTempText(0)").toStdString(),
                                     std::string("Monthly Loads Data"), std::string("WA-036")}) {
        EXPECT_NE(printed.find(shown), std::string::npos) << shown << "\n" << printed;
    }
}

}  // namespace
}  // namespace reports
