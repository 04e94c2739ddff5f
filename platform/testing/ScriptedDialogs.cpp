#include "platform/testing/ScriptedDialogs.h"

#include <QPrinter>

namespace platform::testing {
namespace {

Answer defaultAnswer(Buttons buttons) {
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

}  // namespace

Answer ScriptedDialogs::ShowMessage(const MessageRequest& request, QWidget*) {
    messages.push_back(request);
    if (answers.empty()) return defaultAnswer(request.buttons);
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

FileDialogResult ScriptedDialogs::ShowFileDialog(const FileDialogRequest& request, QWidget*) {
    fileDialogs.push_back(request);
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

bool ScriptedDialogs::ShowPrintSetup(QWidget*) {
    ++printSetups;
    return printSetupAnswer;
}

bool ScriptedDialogs::ShowPrintDialog(QPrinter& printer, QWidget*) {
    ++printDialogs;
    if (printDialogAnswer && !printToFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printToFile);
    }
    return printDialogAnswer;
}

ScopedScriptedDialogs::ScopedScriptedDialogs() : previous_(SetDialogHandler(this)) {}

ScopedScriptedDialogs::~ScopedScriptedDialogs() { SetDialogHandler(previous_); }

}  // namespace platform::testing
