/*
 * Tests message boxes, file dialogs and print dialogs, mostly with a scripted handler in the
 * user's place. A test queues answers or sets a choice, calls the platform function, then checks
 * both its result and the requests the handler recorded. Where the real print dialogs matter,
 * WithRealDialog takes the handler out and works the modal dialog from a timer, because the call
 * that shows it blocks until it closes. The program printer outlives a single test, so a test that
 * changes it has to see that it is set back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform/Dialogs.h"
#include "platform/testing/ScriptedDialogs.h"

namespace {

TEST(Dialogs, PipeFiltersBecomeQtFilters) {
    // The input alternates description and pattern. Qt wants the patterns in brackets after the
    // description, parted by blanks: "Text|*.txt;*.csv" gets them added, while a description that
    // already shows its pattern does not get it twice. "*.*" becomes "*", which also matches names
    // without a dot.
    EXPECT_EQ(platform::QtFilters("Korvane Files (*.zav)|*.zav"),
              QStringList{"Korvane Files (*.zav)"});
    EXPECT_EQ(platform::QtFilters("Trane Files (*.gt*)|*.gt*|All Files (*.*)|*.*"),
              (QStringList{"Trane Files (*.gt*)", "All Files (*)"}));
    EXPECT_EQ(platform::QtFilters("Text|*.txt;*.csv"), QStringList{"Text (*.txt *.csv)"});
    EXPECT_TRUE(platform::QtFilters("").isEmpty());
}

TEST(Dialogs, ScriptedHandlerRecordsAndAnswers) {
    platform::testing::ScopedScriptedDialogs dialogs;
    // Only one answer is queued, so the first box takes No and the second falls back to the
    // default.
    dialogs.answers = {platform::Answer::No};
    EXPECT_EQ(platform::MsgBox("Save?", platform::Buttons::YesNoCancel, platform::Icon::Question,
                               "Save Dialog"),
              platform::Answer::No);
    // Unscripted: the first positive button.
    EXPECT_EQ(platform::MsgBox("Done"), platform::Answer::OK);
    // An ASSERT, because the lines below index into the vector and must not run when it is
    // shorter.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].title, "Save Dialog");
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Question);

    // Save and Open draw on the same queue. Save takes the one entry, and Open finds the queue
    // empty, which counts as a cancelled dialog.
    dialogs.fileAnswers = {QStringLiteral("/tmp/a.zav")};
    platform::FileDialogRequest request;
    request.filter = "Korvane Files (*.zav)|*.zav";
    EXPECT_EQ(platform::GetSaveFileName(request), QStringLiteral("/tmp/a.zav"));
    EXPECT_EQ(platform::GetOpenFileName(request), std::nullopt);  // cancelled
    ASSERT_EQ(dialogs.fileDialogs.size(), 2u);
    // The test never sets this flag: the two functions set it themselves, though both are given
    // the same request.
    EXPECT_TRUE(dialogs.fileDialogs[0].save);
    EXPECT_FALSE(dialogs.fileDialogs[1].save);
}

TEST(Dialogs, SavedNamesGetTheirFiltersExtensionWhenNoneIsTyped) {
    // filterIndex counts from 1. With the two Finance filters, index 1 turns "/w/Plan" into
    // "/w/Plan.fin", while index 2 selects "*.*" and adds nothing. Of several patterns the first
    // gives the extension, and a dot in a folder name, as in "site.v2", does not count as a typed
    // one.
    const struct {
        const char* filter;
        int filterIndex;
        const char* chosen;
        const char* saved;
    } cases[] = {
        {"Korvane Files (*.zav)|*.zav", 1, "/w/SmallOffice BH", "/w/SmallOffice BH.zav"},
        {"Zone Files (*.zon)|*.zon", 1, "/w/Office", "/w/Office.zon"},
        {"Finance Files (*.fin)|*.fin|All Files (*.*)|*.*", 1, "/w/Plan", "/w/Plan.fin"},
        {"Text|*.txt;*.csv", 1, "/w/data", "/w/data.txt"},
        {"Conductivity (*.vtc)|*.vtc", 1, "/w/site.v2/Test 1", "/w/site.v2/Test 1.vtc"},
        // A typed extension, and the filter of every file, are kept as they are.
        {"Korvane Files (*.zav)|*.zav", 1, "/w/Office.txt", "/w/Office.txt"},
        {"Finance Files (*.fin)|*.fin|All Files (*.*)|*.*", 2, "/w/Plan", "/w/Plan"},
        {"", 1, "/w/Plan", "/w/Plan"},
    };
    platform::testing::ScopedScriptedDialogs dialogs;
    for (const auto& c : cases) {
        // Replaces the queue on each round, so every case gets exactly its own name from the one
        // shared handler.
        dialogs.fileAnswers = {QString::fromUtf8(c.chosen)};
        platform::FileDialogRequest request;
        request.filter = QString::fromUtf8(c.filter);
        request.filterIndex = c.filterIndex;
        EXPECT_EQ(platform::GetSaveFileName(request), QString::fromUtf8(c.saved)) << c.chosen;
    }
    // Open takes the name as chosen.
    dialogs.fileAnswers = {QStringLiteral("/w/Office")};
    platform::FileDialogRequest request;
    request.filter = QStringLiteral("Korvane Files (*.zav)|*.zav");
    EXPECT_EQ(platform::GetOpenFileName(request), QStringLiteral("/w/Office"));
}

TEST(Dialogs, ThePrintDialogsPagesAreBoundedToTheDocument) {
    const struct {
        int pageCount;
        std::optional<platform::PageSpan> asked;  // none: all pages
        bool prints;
        int from, to;  // the printer's range afterwards; 0 to 0 is every page
    } cases[] = {
        {2, std::nullopt, true, 0, 0},
        {2, platform::PageSpan{1, 2}, true, 1, 2},
        {2, platform::PageSpan{2, 2}, true, 2, 2},
        {1, platform::PageSpan{1, 1}, true, 1, 1},
        // A range reaching past the last page is cut to it.
        {2, platform::PageSpan{2, 5}, true, 2, 2},
        // Wholly outside, or a document without pages: nothing, and a warning.
        {2, platform::PageSpan{5, 6}, false, 5, 6},
        {2, platform::PageSpan{3, 3}, false, 3, 3},
        {0, std::nullopt, false, 0, 0},
        {0, platform::PageSpan{1, 1}, false, 1, 1},
    };
    for (const auto& c : cases) {
        // A new handler and a new printer for each case, so that the message count and the page
        // range hold nothing from the case before.
        platform::testing::ScopedScriptedDialogs dialogs;
        dialogs.printPages = c.asked;
        QPrinter printer;
        EXPECT_EQ(platform::ShowPrintDialog(printer, c.pageCount), c.prints) << c.pageCount;
        // The dialog is shown even for a document without pages; the refusal comes after it is
        // accepted.
        EXPECT_EQ(dialogs.printDialogPageCount, c.pageCount);
        // For 2 pages, a choice of 2 to 5 leaves 2 to 2 in the printer. A refused choice such as 5
        // to 6 is left there uncut, so callers have to go by the returned bool and not by the
        // range.
        EXPECT_EQ(printer.fromPage(), c.from) << c.pageCount;
        EXPECT_EQ(printer.toPage(), c.to) << c.pageCount;
        ASSERT_EQ(dialogs.messages.size(), c.prints ? 0u : 1u) << c.pageCount;
        if (!c.prints) {
            EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
        }
    }
    // A cancelled dialog says nothing.
    platform::testing::ScopedScriptedDialogs dialogs;
    // Zero pages bring a warning when the dialog is accepted, as in the table, so this shows that
    // a cancel is dealt with before the pages are checked.
    dialogs.printDialogAnswer = false;
    QPrinter printer;
    EXPECT_FALSE(platform::ShowPrintDialog(printer, 0));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(Dialogs, APrintJobStartsFromThePrinterPrintSetupChose) {
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("chosen.pdf"));
    {
        platform::testing::ScopedScriptedDialogs dialogs;
        // Runs on the program printer, not on the job. The ".pdf" name also switches the printer
        // to PDF output, which the job's format is checked for below.
        dialogs.printSetupChoice = [&](QPrinter& printer) {
            printer.setOutputFileName(chosen);
            printer.setCopyCount(2);
            printer.setPageSize(QPageSize(QPageSize::A5));
            printer.setPageOrientation(QPageLayout::Landscape);
        };
        EXPECT_TRUE(platform::ShowPrintSetup());
        EXPECT_EQ(dialogs.printSetups, 1);
        // The job starts with settings of its own; CopyPrinterSetup takes the source first and the
        // target second.
        QPrinter job(QPrinter::HighResolution);
        platform::CopyPrinterSetup(platform::ProgramPrinter(), job);
        EXPECT_EQ(job.outputFormat(), QPrinter::PdfFormat);
        EXPECT_EQ(job.outputFileName(), chosen);
        EXPECT_EQ(job.copyCount(), 2);
        EXPECT_EQ(job.pageLayout().pageSize().id(), QPageSize::A5);
        EXPECT_EQ(job.pageLayout().orientation(), QPageLayout::Landscape);
        // Choosing is all Print Setup does.
        EXPECT_FALSE(QFile::exists(chosen));
    }
    // The test's choice goes with its dialogs.
    EXPECT_NE(platform::ProgramPrinter().outputFileName(), chosen);
}

// Runs `act` on the modal dialog that `show` opens, and returns what `show` returned.
bool WithRealDialog(const std::function<bool()>& show, const std::function<void(QDialog&)>& act) {
    // With no handler installed the platform shows its real dialogs. The previous handler is kept
    // to be put back after the call.
    platform::DialogHandler* previous = platform::SetDialogHandler(nullptr);
    bool acted = false;
    // Has to be set up before show(), which does not return while the dialog is open. The timer
    // fires in the dialog's own event loop, when the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Leaves acted false, so a call that opened no dialog fails the check at the end.
        if (dialog == nullptr) return;
        acted = true;
        // The action has to accept or reject the dialog, or show() never returns.
        act(*dialog);
    });
    const bool result = show();
    platform::SetDialogHandler(previous);
    EXPECT_TRUE(acted);
    return result;
}

QStringList ButtonTexts(const QDialog& dialog) {
    QStringList texts;
    for (const auto* buttons : dialog.findChildren<QDialogButtonBox*>()) {
        for (const QAbstractButton* button : buttons->buttons()) {
            // A button counts as visible only while its dialog is shown, so this must be called
            // from inside the action. The "&" that marks a shortcut letter is taken out of a copy;
            // the button keeps its text.
            if (button->isVisible()) texts << button->text().remove(QLatin1Char('&'));
        }
    }
    return texts;
}

TEST(Dialogs, PrintSetupChoosesWithoutAPrintButtonAndPrintsNothing) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("setup.pdf"));
    QPrinter before(QPrinter::HighResolution);
    // Keeps the program printer's setup, which the last line of the test copies back.
    platform::CopyPrinterSetup(platform::ProgramPrinter(), before);
    // With a file as its output, anything printed by mistake would show up as that file.
    platform::ProgramPrinter().setOutputFileName(file);
    QStringList buttons;
    QString title;
    const bool accepted = WithRealDialog([] { return platform::ShowPrintSetup(); },
                                         [&](QDialog& dialog) {
                                             // Read before accept(), which hides the dialog and
                                             // its buttons with it.
                                             buttons = ButtonTexts(dialog);
                                             title = dialog.windowTitle();
                                             dialog.accept();
                                         });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(title, QStringLiteral("Print Setup"));
    EXPECT_TRUE(buttons.contains(QStringLiteral("OK"))) << buttons.join(", ").toStdString();
    for (const QString& text : buttons) EXPECT_FALSE(text.contains(QStringLiteral("Print")));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(platform::ProgramPrinter().outputFileName(), file);
    // Cancel changes nothing either.
    EXPECT_FALSE(WithRealDialog([] { return platform::ShowPrintSetup(); },
                                [](QDialog& dialog) { dialog.reject(); }));
    platform::CopyPrinterSetup(before, platform::ProgramPrinter());
}

TEST(Dialogs, ThePrintDialogsPageBoxesOfferOnlyTheDocumentsPages) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setFromTo(1, 3);
    std::vector<int> maxima;
    WithRealDialog([&] { return platform::ShowPrintDialog(printer, 3); },
                   [&](QDialog& dialog) {
                       for (const QSpinBox* box : dialog.findChildren<QSpinBox*>()) {
                           // Picks out the two page boxes by their object names inside Qt's
                           // dialog, so that other number boxes are not counted.
                           if (box->objectName() == QStringLiteral("from") ||
                               box->objectName() == QStringLiteral("to")) {
                               maxima.push_back(box->maximum());
                           }
                       }
                       dialog.reject();
                   });
    // Two entries are expected, so the test also fails when a box is not found under its name.
    EXPECT_EQ(maxima, (std::vector<int>{3, 3}));
}

TEST(Dialogs, AnswersKeepTheirNumbers) {
    // Save prompts hand these numbers on: 2 Cancel, 6 Yes, 7 No.
    EXPECT_EQ(static_cast<int>(platform::Answer::Cancel), 2);
    EXPECT_EQ(static_cast<int>(platform::Answer::Yes), 6);
    EXPECT_EQ(static_cast<int>(platform::Answer::No), 7);
}

}  // namespace
