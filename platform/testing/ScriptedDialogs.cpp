/*
 * Answers dialog requests from a test's script instead of showing anything. Messages and file
 * dialogs are recorded, then answered by a callback if one is set, else from the front of a queue;
 * print dialogs are counted and follow preset values. ScopedScriptedDialogs makes itself the
 * dialog handler while it lives.
 */
#include "platform/testing/ScriptedDialogs.h"

#include <QPrinter>

namespace platform::testing {
Answer ScriptedDialogs::ShowMessage(const MessageRequest& request, QWidget*) {
    messages.push_back(request);
    if (answerBy) return answerBy(request);
    // A used-up queue is no error: further messages get the default answer for their buttons.
    if (answers.empty()) return DefaultAnswer(request.buttons);
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

FileDialogResult ScriptedDialogs::ShowFileDialog(const FileDialogRequest& request, QWidget*) {
    fileDialogs.push_back(request);
    if (fileAnswerBy) return fileAnswerBy(request);
    if (fileAnswers.empty()) return std::nullopt;
    FileDialogResult answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

std::optional<QColor> ScriptedDialogs::ShowColorDialog(const QColor&, QWidget*) {
    if (colorAnswers.empty()) return std::nullopt;
    auto answer = colorAnswers.front();
    colorAnswers.pop_front();
    return answer;
}

ScriptedDialogs::~ScriptedDialogs() {
    if (programPrinterBefore_) CopyPrinterSetup(*programPrinterBefore_, ProgramPrinter());
}

bool ScriptedDialogs::ShowPrintSetup(QWidget*) {
    ++printSetups;
    if (!printSetupAnswer || !printSetupChoice) return printSetupAnswer;
    // Saved before the first choice only, so that after several the destructor still brings back
    // the setup from before them all.
    if (!programPrinterBefore_) {
        programPrinterBefore_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        CopyPrinterSetup(ProgramPrinter(), *programPrinterBefore_);
    }
    printSetupChoice(ProgramPrinter());
    return true;
}

bool ScriptedDialogs::ShowPrintDialog(QPrinter& printer, int pageCount, QWidget*) {
    ++printDialogs;
    printDialogPageCount = pageCount;
    if (!printDialogAnswer) return false;
    if (!printToFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printToFile);
    }
    if (printPages.has_value()) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(printPages->first, printPages->last);
    }
    return true;
}

ScopedScriptedDialogs::ScopedScriptedDialogs() : previous_(SetDialogHandler(this)) {}

// Nested scopes must end in reverse order, or an inner one puts back a handler that is gone.
ScopedScriptedDialogs::~ScopedScriptedDialogs() { SetDialogHandler(previous_); }

}  // namespace platform::testing
