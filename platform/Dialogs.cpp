/*
 * Routes every message, file, colour and print dialog through one replaceable handler, falling
 * back to real Qt dialogs when none is installed. The free functions prepare the request, call the
 * current handler and then adjust its result, for example by adding a file extension or trimming a
 * page range. HeldMessages is a handler that answers messages by itself and passes the other
 * dialogs to whichever handler was there before it. The installed handler and the program's
 * printer are shared by the whole process.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>

namespace platform {
namespace {

QMessageBox::StandardButtons standardButtons(Buttons buttons) {
    switch (buttons) {
        case Buttons::OK:
            return QMessageBox::Ok;
        case Buttons::OKCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::AbortRetryIgnore:
            return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
        case Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Buttons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
    }
    // Reached only by a value outside the enumerators, so that the box still gets a button.
    return QMessageBox::Ok;
}

QMessageBox::Icon messageIcon(Icon icon) {
    switch (icon) {
        case Icon::None:
            return QMessageBox::NoIcon;
        case Icon::Critical:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Information:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// Has to know each button that standardButtons can show; one left out here would be reported as
// Cancel.
Answer answerOf(int button) {
    switch (button) {
        case QMessageBox::Ok:
            return Answer::OK;
        case QMessageBox::Abort:
            return Answer::Abort;
        case QMessageBox::Retry:
            return Answer::Retry;
        case QMessageBox::Ignore:
            return Answer::Ignore;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return Answer::Cancel;  // Escape or the window's close button
    }
}

class QtDialogs : public DialogHandler {
public:
    Answer ShowMessage(const MessageRequest& request, QWidget* parent) override {
        // Texts break lines with CR alone, as the original message boxes did.
        QString text = request.text;
        // The pair must be replaced before the single CR. In the other order "a\r\nb" would become
        // "a\n\nb" and show an empty line.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QMessageBox box(messageIcon(request.icon),
                        request.title.isEmpty() ? QApplication::applicationName() : request.title,
                        text, standardButtons(request.buttons), parent);
        return answerOf(box.exec());
    }

    FileDialogResult ShowFileDialog(const FileDialogRequest& request, QWidget* parent) override {
        QFileDialog dialog(parent, request.title, request.initialDirectory);
        const QStringList filters = QtFilters(request.filter);
        dialog.setNameFilters(filters);
        // The request counts filters from 1 and the list from 0. An index outside the list leaves
        // the dialog's own selection in place.
        if (request.filterIndex >= 1 && request.filterIndex <= filters.size()) {
            dialog.selectNameFilter(filters.at(request.filterIndex - 1));
        }
        dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Saving has to accept a name that does not exist yet, while opening requires an existing
        // file.
        dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (!request.defaultExtension.isEmpty()) dialog.setDefaultSuffix(request.defaultExtension);
        if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        return dialog.selectedFiles().constFirst();
    }

    std::optional<QColor> ShowColorDialog(const QColor& initial, QWidget* parent) override {
        const QColor color = QColorDialog::getColor(initial, parent);
        // Qt reports a cancelled colour dialog as an invalid colour.
        if (!color.isValid()) return std::nullopt;
        return color;
    }

    bool ShowPrintSetup(QWidget* parent) override {
        // Only the printer and its settings are chosen here; pages are chosen when printing,
        // and the button that closes the dialog confirms the choice instead of printing.
        QPrintDialog dialog(&ProgramPrinter(), parent);
        dialog.setWindowTitle(QCoreApplication::translate("platform::Dialogs", "Print Setup"));
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        // QPrintDialog has no setter for this button's text, so the button is searched for among
        // the child widgets. Where the dialog has no such child, the loop changes nothing.
        for (auto* buttons : dialog.findChildren<QDialogButtonBox*>()) {
            if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) {
                ok->setText(QCoreApplication::translate("QPlatformTheme", "OK"));
            }
        }
        return dialog.exec() == QDialog::Accepted;
    }

    bool ShowPrintDialog(QPrinter& printer, int pageCount, QWidget* parent) override {
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        // A range makes sense only when there is more than one page to choose from.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, pageCount > 1);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        // The page boxes offer only the document's pages.
        if (pageCount > 0) dialog.setMinMax(1, pageCount);
        return dialog.exec() == QDialog::Accepted;
    }
};

QString PagesOutsideText(int from, int to, int pageCount) {
    if (pageCount <= 0) {
        return QCoreApplication::translate("platform::Dialogs",
                                           "Nothing was printed: the document has no pages.");
    }
    return QCoreApplication::translate(
               "platform::Dialogs",
               "Nothing was printed: the document has pages 1 to %1, and pages %2 to %3 were "
               "asked for.")
        .arg(pageCount)
        .arg(from)
        .arg(to);
}

// The first extension of a pipe filter's patterns ("*.zav;*.txt" -> "zav"); empty for "*.*",
// "*" or a pattern with wildcards in its extension.
QString PatternExtension(const QString& patterns) {
    // Splitting an empty string still yields one empty element, so taking the first is valid even
    // without patterns.
    const QString first = patterns.split(QLatin1Char(';')).constFirst().trimmed();
    // The last dot counts, so "*.tar.gz" gives "gz".
    const qsizetype dot = first.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return {};
    const QString extension = first.mid(dot + 1);
    if (extension.isEmpty() || extension.contains(QLatin1Char('*')) ||
        extension.contains(QLatin1Char('?'))) {
        return {};
    }
    return extension;
}

DialogHandler& RealDialogs() {
    static QtDialogs qtDialogs;
    return qtDialogs;
}

// Null stands for the real Qt dialogs. The reference lets SetDialogHandler assign through it.
DialogHandler*& installedHandler() {
    static DialogHandler* handler = nullptr;
    return handler;
}

}  // namespace

// Stores the bare pointer without taking ownership, so the handler must stay alive until it is
// replaced. The returned pointer, possibly null, can be passed back later to restore the earlier
// state.
DialogHandler* SetDialogHandler(DialogHandler* handler) {
    DialogHandler* previous = installedHandler();
    installedHandler() = handler;
    return previous;
}

DialogHandler& CurrentDialogHandler() {
    return installedHandler() != nullptr ? *installedHandler() : RealDialogs();
}

// The answer given when nobody is asked. OK and OKCancel both fall to the default branch.
Answer DefaultAnswer(Buttons buttons) {
    switch (buttons) {
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
            return Answer::Yes;
        case Buttons::AbortRetryIgnore:
            return Answer::Abort;
        case Buttons::RetryCancel:
            return Answer::Retry;
        default:
            return Answer::OK;
    }
}

// Installs itself for its own lifetime. Nested objects must be destroyed in reverse order of
// creation, because each puts back the handler it found.
HeldMessages::HeldMessages() : previous_(SetDialogHandler(this)) {}

HeldMessages::~HeldMessages() { SetDialogHandler(previous_); }

Answer HeldMessages::ShowMessage(const MessageRequest& request, QWidget*) {
    return DefaultAnswer(request.buttons);
}

// Uses the remembered handler and not CurrentDialogHandler(), which would normally return this
// same object and make the forwarding calls recurse without end.
DialogHandler& HeldMessages::Before() const {
    return previous_ != nullptr ? *previous_ : RealDialogs();
}

FileDialogResult HeldMessages::ShowFileDialog(const FileDialogRequest& request, QWidget* parent) {
    return Before().ShowFileDialog(request, parent);
}

std::optional<QColor> HeldMessages::ShowColorDialog(const QColor& initial, QWidget* parent) {
    return Before().ShowColorDialog(initial, parent);
}

bool HeldMessages::ShowPrintSetup(QWidget* parent) { return Before().ShowPrintSetup(parent); }

bool HeldMessages::ShowPrintDialog(QPrinter& printer, int pageCount, QWidget* parent) {
    return Before().ShowPrintDialog(printer, pageCount, parent);
}

Answer MsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title,
              QWidget* parent) {
    return CurrentDialogHandler().ShowMessage(MessageRequest{text, title, buttons, icon}, parent);
}

FileDialogResult GetOpenFileName(const FileDialogRequest& request, QWidget* parent) {
    // The request is copied so that the flag can be forced whatever the caller had set.
    FileDialogRequest open = request;
    open.save = false;
    return CurrentDialogHandler().ShowFileDialog(open, parent);
}

FileDialogResult GetSaveFileName(FileDialogRequest request, QWidget* parent) {
    request.save = true;
    const FileDialogResult chosen = CurrentDialogHandler().ShowFileDialog(request, parent);
    // A cancelled dialog is returned as it is, since there is no name to extend.
    if (!chosen.has_value()) return chosen;
    // A name typed without an extension would be hidden by the Open dialog's own filter.
    return WithFilterExtension(*chosen, request.filter, request.filterIndex);
}

std::optional<QColor> ChooseColor(const QColor& initial, QWidget* parent) {
    return CurrentDialogHandler().ShowColorDialog(initial, parent);
}

bool ShowPrintSetup(QWidget* parent) { return CurrentDialogHandler().ShowPrintSetup(parent); }

// Combines the user's choice with the document's real length. False means either that the dialog
// was cancelled or that no chosen page exists; in the second case the user has already been told
// why.
bool ShowPrintDialog(QPrinter& printer, int pageCount, QWidget* parent) {
    if (!CurrentDialogHandler().ShowPrintDialog(printer, pageCount, parent)) return false;
    // The printer may still carry page numbers from an earlier job. Unless a range was chosen this
    // time they are reset to 0, which PagesToPrint reads as the whole document.
    if (printer.printRange() != QPrinter::PageRange) printer.setFromTo(0, 0);
    const std::optional<PageSpan> pages = PagesToPrint(printer, pageCount);
    if (!pages.has_value()) {
        MsgBox(PagesOutsideText(printer.fromPage(), printer.toPage(), pageCount), Buttons::OK,
               Icon::Warning, {}, parent);
        return false;
    }
    // Stores the trimmed range: pages 8 to 12 of a 10-page document become 8 to 10. A start of 0
    // is left alone so that it keeps meaning all pages.
    if (printer.fromPage() > 0) printer.setFromTo(pages->first, pages->last);
    return true;
}

QPrinter& ProgramPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

// QPrinter cannot be copied, so the settings are carried over one by one. The output target comes
// first, as the later settings apply to it. The page range is not carried over.
void CopyPrinterSetup(const QPrinter& from, QPrinter& to) {
    // PDF output is identified by its file name, other output by the printer's name.
    if (from.outputFormat() == QPrinter::PdfFormat) {
        to.setOutputFormat(QPrinter::PdfFormat);
        to.setOutputFileName(from.outputFileName());
    } else {
        to.setPrinterName(from.printerName());
    }
    to.setCopyCount(from.copyCount());
    to.setCollateCopies(from.collateCopies());
    to.setDuplex(from.duplex());
    to.setColorMode(from.colorMode());
    to.setPageLayout(from.pageLayout());
}

// With 10 pages, a range of 0 to 0 gives 1 to 10, 0 to 4 gives 1 to 4, and 8 to 12 gives 8 to 10.
// A range of 12 to 15 gives nothing, because the start 12 lies beyond the trimmed end 10.
std::optional<PageSpan> PagesToPrint(const QPrinter& printer, int pageCount) {
    if (pageCount <= 0) return std::nullopt;
    if (printer.fromPage() <= 0 && printer.toPage() <= 0) return PageSpan{1, pageCount};
    const int first = std::max(printer.fromPage(), 1);
    const int last = printer.toPage() > 0 ? std::min(printer.toPage(), pageCount) : pageCount;
    if (first > last) return std::nullopt;
    return PageSpan{first, last};
}

QString WithFilterExtension(const QString& name, const QString& pipeFilter, int filterIndex) {
    // Only the last path component is examined, so a dot in a folder name does not count, while
    // "run.1" is taken to have an extension already.
    if (name.isEmpty() || QFileInfo(name).fileName().contains(QLatin1Char('.'))) return name;
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    // Descriptions and patterns alternate, so filter 1 has its patterns at position 1 and filter 2
    // at position 3. Indexes below 1 are treated as 1, and widening before the doubling avoids int
    // overflow.
    const qsizetype patterns = 2 * static_cast<qsizetype>(std::max(filterIndex, 1)) - 1;
    if (patterns >= parts.size()) return name;
    const QString extension = PatternExtension(parts.at(patterns));
    return extension.isEmpty() ? name : name + QLatin1Char('.') + extension;
}

// Turns "Data|*.zav;*.txt" into "Data (*.zav *.txt)". Each pair yields one entry in the same
// order, which lets ShowFileDialog select by filterIndex.
QStringList QtFilters(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    // A last description without patterns is skipped, because the loop needs both halves of a
    // pair.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Taken literally, "*.*" would leave out names that contain no dot.
        patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        // Qt reads the patterns from the last parentheses of the description.
        description.replace(QStringLiteral("(*.*)"), QStringLiteral("(*)"));
        // A description that already has parentheses keeps them, and the patterns half is then not
        // used.
        if (!description.contains(QLatin1Char('('))) {
            description += QStringLiteral(" (") + patterns + QLatin1Char(')');
        }
        filters << description;
    }
    return filters;
}

}  // namespace platform
