// A dialog handler for tests: records every request and answers from queues.
//
// Install it with ScopedScriptedDialogs; an unanswered message box answers OK (or the first
// button's positive answer), an unanswered file dialog is cancelled.
#pragma once

#include <deque>
#include <vector>

#include "platform/Dialogs.h"

namespace platform::testing {

class ScriptedDialogs : public DialogHandler {
public:
    std::vector<MessageRequest> messages;
    std::vector<FileDialogRequest> fileDialogs;
    std::deque<Answer> answers;
    std::deque<FileDialogResult> fileAnswers;
    std::deque<std::optional<QColor>> colorAnswers;
    int printSetups = 0;
    bool printSetupAnswer = true;
    int printDialogs = 0;
    bool printDialogAnswer = true;
    // Where an accepted print dialog prints to, as "Print to File" (PDF); empty: the printer
    // as it came.
    QString printToFile;

    Answer ShowMessage(const MessageRequest& request, QWidget* parent) override;
    FileDialogResult ShowFileDialog(const FileDialogRequest& request, QWidget* parent) override;
    std::optional<QColor> ShowColorDialog(const QColor& initial, QWidget* parent) override;
    bool ShowPrintSetup(QWidget* parent) override;
    bool ShowPrintDialog(QPrinter& printer, QWidget* parent) override;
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
