// The modeless report preview, used as a user uses it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>

#include "platform/ReportPreview.h"
#include "platform/Twips.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/tests/ReportTestLayouts.h"
#include "runtime/testing/RaisedError.h"

namespace platform {
namespace {

// Visible windows are the ones that count, since a closed preview can remain a top-level widget
// until its deletion event is delivered. Qt promises no order for topLevelWidgets, so a test with
// two previews has to tell them apart by their report, not by position.
std::vector<ReportPreview*> OpenPreviews() {
    std::vector<ReportPreview*> previews;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* preview = qobject_cast<ReportPreview*>(window);
        if (preview != nullptr && preview->isVisible()) previews.push_back(preview);
    }
    return previews;
}

void CloseAll() {
    for (ReportPreview* preview : OpenPreviews()) preview->close();
    // Closing merely posts the deletion. No event loop runs in these tests, so the posted
    // DeferredDelete events are delivered by hand; otherwise a preview would live on into the next
    // test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ReportPreviewTest : public ::testing::Test {
protected:
    // A destructor's body runs before the fixture's members are destroyed, so previews left open,
    // even by a failed ASSERT, close while the scripted dialogs, database and source still exist.
    ~ReportPreviewTest() override { CloseAll(); }

    // Exports the preview through its toolbar, answering the save dialog with a file.
    std::vector<std::vector<std::string>> Exported(ReportPreview& preview) {
        // Each call writes to the same name, so a second export replaces the first. The pages are
        // therefore read back before returning.
        const auto file = std::filesystem::path(folder.path().toStdString()) / "export.pdf";
        // The answer has to be queued before the trigger, because the dialog is answered while
        // trigger() runs.
        dialogs.fileAnswers.push_back(QString::fromStdString(file.string()));
        // Toolbar actions are found by object name. Renaming one in the preview makes findChild
        // return null, and the call through it crashes the test instead of failing it.
        preview.findChild<QAction*>(QStringLiteral("actExport"))->trigger();
        std::vector<std::vector<std::string>> pages;
        for (const std::string& page : testing::PdfPages(file))
            pages.push_back(testing::Lines(page));
        return pages;
    }

    testing::ScopedScriptedDialogs dialogs;
    QTemporaryDir folder;
    testing::TestDatabase database;
    // Declared after the database because its initializer reads from it; members are built in
    // order of declaration and destroyed in reverse.
    std::shared_ptr<testing::RoomsSource> source = std::make_shared<testing::RoomsSource>(database);
};

TEST_F(ReportPreviewTest, ShowOpensAModelessPreviewOfTheReportsSizeAndReturns) {
    // A weak pointer observes the report without prolonging its life, so it can show who still
    // owns it once the block's own pointer is gone.
    std::weak_ptr<Report> held;
    {
        auto report = BuildReport(testing::kRoomReport, source);
        report->SetWidth(13500);
        report->SetHeight(7400);
        report->SetTag("Rooms Report");
        report->Show();
        held = report;
    }
    auto previews = OpenPreviews();
    ASSERT_EQ(previews.size(), 1u);
    ReportPreview& preview = *previews[0];
    EXPECT_FALSE(preview.isModal());
    // The title comes from the layout's caption, not from the tag set above, which is just carried
    // along.
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Rooms and Lamps"));
    // The report's size, at the windows' scale, within the screen.
    EXPECT_EQ(preview.size(),
              TwipsSize(13500, 7400).boundedTo(preview.screen()->availableGeometry().size()));
    EXPECT_EQ(preview.pageCount(), 1);
    // The preview alone keeps the report alive, until it is closed.
    ASSERT_FALSE(held.expired());
    EXPECT_EQ(held.lock()->Tag(), "Rooms Report");
    preview.findChild<QAction*>(QStringLiteral("actClose"))->trigger();
    // The close action leaves the deletion posted. Without this delivery the preview would still
    // hold its report and the last expectation would fail.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(OpenPreviews().empty());
    EXPECT_TRUE(held.expired());
}

TEST_F(ReportPreviewTest, EveryRequestOpensItsOwnPreviewWithTheRowsOfItsTime) {
    auto first = BuildReport(testing::kRoomReport, source);
    first->Show();
    // Rows rewritten for a later report leave the open preview as it was.
    database.Execute("UPDATE \"Room Table\" SET Name = 'Library' WHERE \"Room ID\" = 20");
    // RoomsSource hands out its recordset again for as long as it is open. Closing it forces the
    // second report to get a newly opened one that sees the changed row.
    source->recordset->Close();
    auto second = BuildReport(testing::kRoomReport, source);
    second->Show();
    const auto previews = OpenPreviews();
    ASSERT_EQ(previews.size(), 2u);
    // The report's address identifies the preview. Both reports come from the same layout, so
    // their titles could not tell them apart.
    ReportPreview* older = &previews[0]->report() == first.get() ? previews[0] : previews[1];
    ReportPreview* newer = older == previews[0] ? previews[1] : previews[0];
    // Both exports happen after the update, so finding the old name in the first shows that
    // exporting does not fetch the rows again.
    const auto olderPages = Exported(*older);
    const auto newerPages = Exported(*newer);
    ASSERT_EQ(olderPages.size(), 1u);
    ASSERT_EQ(newerPages.size(), 1u);
    // Index 12 is the line with the name of room 20. With at(), a page that came out shorter
    // throws instead of being read past its end.
    EXPECT_EQ(olderPages[0].at(12), "Study");
    EXPECT_EQ(newerPages[0].at(12), "Library");
    ASSERT_EQ(dialogs.fileDialogs.size(), 2u);
    EXPECT_TRUE(dialogs.fileDialogs[0].save);
    EXPECT_EQ(dialogs.fileDialogs[0].fileName, QStringLiteral("Rooms and Lamps.pdf"));
}

TEST_F(ReportPreviewTest, PagesArePagedThroughFromTheToolbar) {
    auto report = BuildReport(testing::kRoomReport, source);
    // Raising the lamp band from 300 to 4000 twips spreads the same rows over two pages instead of
    // one. It has to happen before Show, which lays out the pages.
    report->Sections().Item("Lamps_Detail").SetHeight(4000);
    report->Show();
    ReportPreview& preview = *OpenPreviews().at(0);
    ASSERT_EQ(preview.pageCount(), 2);
    EXPECT_EQ(preview.currentPage(), 1);
    preview.findChild<QAction*>(QStringLiteral("actNextPage"))->trigger();
    EXPECT_EQ(preview.currentPage(), 2);
    preview.findChild<QAction*>(QStringLiteral("actFirstPage"))->trigger();
    EXPECT_EQ(preview.currentPage(), 1);
    preview.findChild<QAction*>(QStringLiteral("actLastPage"))->trigger();
    EXPECT_EQ(preview.currentPage(), 2);
}

TEST_F(ReportPreviewTest, AReportThatCannotBePrintedOpensNoPreview) {
    constexpr ReportControlSpec kWrong[] = {{.name = "txtColour",
                                             .kind = ReportControlKind::TextBox,
                                             .width = 900,
                                             .height = 240,
                                             .dataMember = "Rooms",
                                             .dataField = "Colour"}};
    const ReportSectionSpec sections[] = {
        {.name = "Rooms_Header", .kind = ReportSectionKind::GroupHeader, .controls = kWrong},
        {.name = "Rooms_Footer", .kind = ReportSectionKind::GroupFooter}};
    auto report =
        BuildReport({.name = "rptWrong", .dataMember = "Projects", .sections = sections}, source);
    // The error leaves Show itself, so the caller can handle it, and no half-built window stays
    // visible behind it.
    EXPECT_EQ(runtime::tests::RaisedNumber([&] { report->Show(); }),
              runtime::kInvalidProcedureCall);
    EXPECT_TRUE(OpenPreviews().empty());
}

TEST_F(ReportPreviewTest, AnExportThatCannotBeWrittenIsReported) {
    BuildReport(testing::kRoomReport, source)->Show();
    ReportPreview& preview = *OpenPreviews().at(0);
    dialogs.fileAnswers.push_back(QStringLiteral("/nonexistent-folder/report.pdf"));
    preview.findChild<QAction*>(QStringLiteral("actExport"))->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Warning);
    // Just the end of the text is compared, which leaves the wording before it free to change.
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(QStringLiteral(" - 75")));
    // A cancelled dialog writes nothing and says nothing.
    preview.findChild<QAction*>(QStringLiteral("actExport"))->trigger();
    // No second answer was queued, which the scripted dialog treats as a cancel. The count staying
    // at 1 means no message was added to the earlier one.
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(ReportPreviewTest, APreviewTallerThanTheScreenFitsIt) {
    auto report = BuildReport(testing::kRoomReport, source);
    // At 1440 twips to the inch, 100000 is over 69 inches each way, more than an ordinary screen
    // offers, so the limit applies to both width and height.
    report->SetWidth(100000);
    report->SetHeight(100000);
    report->Show();
    const ReportPreview& preview = *OpenPreviews().at(0);
    const QSize available = preview.screen()->availableGeometry().size();
    EXPECT_LE(preview.height(), available.height());
    EXPECT_LE(preview.width(), available.width());
}

TEST_F(ReportPreviewTest, PrintAsksForThePrinterAndPrintsTheChosenPages) {
    auto report = BuildReport(testing::kRoomReport, source);
    report->Sections().Item("Lamps_Detail").SetHeight(4000);
    report->Show();
    ReportPreview& preview = *OpenPreviews().at(0);
    QAction& print = *preview.findChild<QAction*>(QStringLiteral("actPrint"));
    const QString file = folder.filePath(QStringLiteral("printed.pdf"));
    // Sends the print job to a file, so that its pages can be read back as text.
    dialogs.printToFile = file;

    // Cancelled: nothing printed, nothing said.
    dialogs.printDialogAnswer = false;
    print.trigger();
    EXPECT_EQ(dialogs.printDialogs, 1);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(dialogs.messages.empty());

    dialogs.printDialogAnswer = true;
    print.trigger();
    const auto all = testing::PdfPages(file.toStdString());
    EXPECT_EQ(all.size(), 2u);
    EXPECT_TRUE(dialogs.messages.empty());

    // Pages chosen in the dialog: only the second.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("second.pdf")));
    // Full page and the report's own paper size make this printer's pages comparable with those
    // printed through the dialog.
    printer.setFullPage(true);
    printer.setPageSize(report->PaperSize());
    // Pages count from 1 and both ends are included, so 2 to 2 is exactly one page.
    printer.setFromTo(2, 2);
    preview.print(printer);
    const auto second = testing::PdfPages(folder.filePath(QStringLiteral("second.pdf")).toStdString());
    ASSERT_EQ(second.size(), 1u);
    // The earlier check of this size is an EXPECT, which lets the test go on. This one stops it
    // before all[1] is read from a shorter list.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(second[0], all[1]);
}

TEST_F(ReportPreviewTest, PrintGoesToThePrinterPrintSetupChose) {
    auto report = BuildReport(testing::kRoomReport, source);
    report->Sections().Item("Lamps_Detail").SetHeight(4000);
    report->Show();
    ReportPreview& preview = *OpenPreviews().at(0);
    const QString chosen = folder.filePath(QStringLiteral("chosen.pdf"));
    // Stands in for the user's choice in the setup dialog. printToFile stays unset here, so the
    // file name can come from the printer chosen in setup alone.
    dialogs.printSetupChoice = [&](QPrinter& printer) { printer.setOutputFileName(chosen); };
    ASSERT_TRUE(ShowPrintSetup());
    // Choosing a printer prints nothing; the file appears after the print action below.
    EXPECT_FALSE(QFile::exists(chosen));

    // The print dialog offers the preview's pages and leaves the printer as it came.
    preview.findChild<QAction*>(QStringLiteral("actPrint"))->trigger();
    EXPECT_EQ(dialogs.printDialogPageCount, 2);
    EXPECT_EQ(testing::PdfPages(chosen.toStdString()).size(), 2u);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ReportPreviewTest, ARangeOutsideTheReportPrintsNothingAndSaysSo) {
    auto report = BuildReport(testing::kRoomReport, source);
    report->Sections().Item("Lamps_Detail").SetHeight(4000);
    report->Show();
    ReportPreview& preview = *OpenPreviews().at(0);
    QAction& print = *preview.findChild<QAction*>(QStringLiteral("actPrint"));
    const QString file = folder.filePath(QStringLiteral("printed.pdf"));
    dialogs.printToFile = file;
    // The report has two pages, so 5 to 6 shares none with it.
    dialogs.printPages = PageSpan{5, 6};
    print.trigger();
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Warning);

    // One reaching past the end prints what there is of it.
    dialogs.printPages = PageSpan{2, 6};
    print.trigger();
    EXPECT_EQ(testing::PdfPages(file.toStdString()).size(), 1u);
    EXPECT_EQ(dialogs.messages.size(), 1u);

    // Asked for directly, a range outside opens no printer.
    QPrinter printer(QPrinter::HighResolution);
    const QString direct = folder.filePath(QStringLiteral("direct.pdf"));
    // No output format is set, as Qt picks PDF from the file name's suffix.
    printer.setOutputFileName(direct);
    printer.setFromTo(3, 4);
    preview.print(printer);
    EXPECT_FALSE(QFile::exists(direct));
}

TEST_F(ReportPreviewTest, APrinterThatCannotStartIsReported) {
    BuildReport(testing::kRoomReport, source)->Show();
    ReportPreview& preview = *OpenPreviews().at(0);
    // The folder does not exist, so the printer cannot open its output and the job fails at its
    // start, before any page is drawn.
    dialogs.printToFile = QStringLiteral("/nonexistent-folder/printed.pdf");
    preview.findChild<QAction*>(QStringLiteral("actPrint"))->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Warning);
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(QStringLiteral(" - 57")));
}

}  // namespace
}  // namespace platform
