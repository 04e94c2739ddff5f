// A dialog handler for tests: records every request and answers from queues.
//
// Install it with ScopedScriptedDialogs; an unanswered message box answers OK (or the first
// button's positive answer), an unanswered file dialog is cancelled. What a scripted Print
// Setup chooses goes to the program printer, as the real dialog's choice does; the program
// printer is set back when the handler goes.
#pragma once

#include <QPrinter>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Dialogs.h"

namespace platform::testing {

class ScriptedDialogs : public DialogHandler {
public:
    ScriptedDialogs() = default;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;
    ~ScriptedDialogs() override;

    std::vector<MessageRequest> messages;
    std::vector<FileDialogRequest> fileDialogs;
    std::deque<Answer> answers;
    std::deque<FileDialogResult> fileAnswers;
    // Where set, answers each message box in place of the queues: a test that answers by what
    // is asked.
    std::function<Answer(const MessageRequest&)> answerBy;
    std::function<FileDialogResult(const FileDialogRequest&)> fileAnswerBy;
    std::deque<std::optional<QColor>> colorAnswers;
    int printSetups = 0;
    bool printSetupAnswer = true;
    // What an accepted Print Setup chooses, done to the program printer.
    std::function<void(QPrinter&)> printSetupChoice;
    int printDialogs = 0;
    bool printDialogAnswer = true;
    // The page count the last print dialog was shown for.
    int printDialogPageCount = 0;
    // Where an accepted print dialog prints to, as "Print to File" (PDF); empty: the printer
    // as it came.
    QString printToFile;
    // The page range an accepted print dialog chooses; none: all pages.
    std::optional<PageSpan> printPages;

    Answer ShowMessage(const MessageRequest& request, QWidget* parent) override;
    FileDialogResult ShowFileDialog(const FileDialogRequest& request, QWidget* parent) override;
    std::optional<QColor> ShowColorDialog(const QColor& initial, QWidget* parent) override;
    bool ShowPrintSetup(QWidget* parent) override;
    bool ShowPrintDialog(QPrinter& printer, int pageCount, QWidget* parent) override;

private:
    std::unique_ptr<QPrinter> programPrinterBefore_;
};

// Installs a ScriptedDialogs for the lifetime of the object.
class ScopedScriptedDialogs : public ScriptedDialogs {
public:
    ScopedScriptedDialogs();
    ~ScopedScriptedDialogs() override;

private:
    DialogHandler* previous_;
};

}  // namespace platform::testing
