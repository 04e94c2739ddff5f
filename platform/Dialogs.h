// Message boxes and the common file, colour, print and print-setup dialogs.
//
// No window shows these directly: every call goes through the current DialogHandler. The
// program's handler shows real Qt dialogs; a test installs one that records each request and
// answers from a script, so no test ever blocks on a modal dialog.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QPrinter;
class QWidget;

namespace platform {

// Buttons, icon and answer values keep the original numbering, because some results travel
// as these numbers (a save prompt returns 2 Cancel, 6 Yes, 7 No).
enum class Buttons {
    OK = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5
};
enum class Icon { None = 0, Critical = 16, Question = 32, Warning = 48, Information = 64 };
enum class Answer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageRequest {
    QString text;
    QString title;  // empty: the application's name
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
};

struct FileDialogRequest {
    QString title;
    // Filter in the original "Description|pattern|Description|pattern" form, e.g.
    // "Korvane Files (*.zav)|*.zav"; converted for the dialog here.
    QString filter;
    int filterIndex = 1;  // 1-based
    QString initialDirectory;
    QString fileName;  // proposed name
    QString defaultExtension;
    bool save = false;
};

// The chosen path, or nothing when the user cancelled.
using FileDialogResult = std::optional<QString>;

class DialogHandler {
public:
    virtual ~DialogHandler() = default;
    virtual Answer ShowMessage(const MessageRequest& request, QWidget* parent) = 0;
    virtual FileDialogResult ShowFileDialog(const FileDialogRequest& request, QWidget* parent) = 0;
    virtual std::optional<QColor> ShowColorDialog(const QColor& initial, QWidget* parent) = 0;
    // The print-setup dialog on ProgramPrinter(): it chooses the printer and its page set-up
    // and prints nothing; false when cancelled.
    virtual bool ShowPrintSetup(QWidget* parent) = 0;
    // The print dialog (printer, copies, pages, print to file) on `printer`, for a document of
    // `pageCount` pages; false when cancelled.
    virtual bool ShowPrintDialog(QPrinter& printer, int pageCount, QWidget* parent) = 0;
};

// Installs `handler` (not owned; nullptr restores the real dialogs) and returns the previous.
DialogHandler* SetDialogHandler(DialogHandler* handler);
DialogHandler& CurrentDialogHandler();

// The answer a message box gives when its first button is taken, as Enter takes it: Yes for the
// Yes/No boxes, Abort and Retry for theirs, OK otherwise.
Answer DefaultAnswer(Buttons buttons);

// While one lives, message boxes are not shown: each is answered with its DefaultAnswer, as a
// step that must not speak (a check that runs a command to compare what it shows) needs. The
// other dialogs go to the handler that was installed before. Nests.
class HeldMessages : public DialogHandler {
public:
    HeldMessages();
    ~HeldMessages() override;
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

    Answer ShowMessage(const MessageRequest& request, QWidget* parent) override;
    FileDialogResult ShowFileDialog(const FileDialogRequest& request, QWidget* parent) override;
    std::optional<QColor> ShowColorDialog(const QColor& initial, QWidget* parent) override;
    bool ShowPrintSetup(QWidget* parent) override;
    bool ShowPrintDialog(QPrinter& printer, int pageCount, QWidget* parent) override;

private:
    // The handler installed before, or the real dialogs when there was none.
    DialogHandler& Before() const;

    DialogHandler* previous_;
};

Answer MsgBox(const QString& text, Buttons buttons = Buttons::OK, Icon icon = Icon::None,
              const QString& title = {}, QWidget* parent = nullptr);
FileDialogResult GetOpenFileName(const FileDialogRequest& request, QWidget* parent = nullptr);
// The chosen name gets the extension of the request's chosen filter when none was typed.
FileDialogResult GetSaveFileName(FileDialogRequest request, QWidget* parent = nullptr);
std::optional<QColor> ChooseColor(const QColor& initial, QWidget* parent = nullptr);
bool ShowPrintSetup(QWidget* parent = nullptr);
// The print dialog for a document of `pageCount` pages. A page range that lies wholly outside
// the document is refused with a warning, as a cancel; one that reaches past its last page is
// cut to it. All pages leave the printer's range at 0 to 0.
bool ShowPrintDialog(QPrinter& printer, int pageCount, QWidget* parent = nullptr);
// The printer that Print Setup chooses and every later print starts from.
QPrinter& ProgramPrinter();
// Gives `to` the printer (or the file it prints to), copies, collation, duplex, colour, paper
// and orientation of `from`; a print job starts so from ProgramPrinter().
void CopyPrinterSetup(const QPrinter& from, QPrinter& to);

// Pages of a document, counted from 1, both ends included.
struct PageSpan {
    int first;
    int last;
};
// The pages that `printer` asks for out of `pageCount`: every page when its range is 0 to 0,
// else its range cut to the document; nothing when no page of the range is in the document.
std::optional<PageSpan> PagesToPrint(const QPrinter& printer, int pageCount);

// `name` with the first extension of filter number `filterIndex` (1-based) of `pipeFilter`
// added when its file name has none; a filter of every file ("*.*") adds nothing.
QString WithFilterExtension(const QString& name, const QString& pipeFilter, int filterIndex);

// "Korvane Files (*.zav)|*.zav|All Files (*.*)|*.*" -> "Korvane Files (*.zav);;All Files (*)".
QStringList QtFilters(const QString& pipeFilter);

}  // namespace platform
