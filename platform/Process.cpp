/*
 * Starts a program through the installed starter or, when that is empty, through Qt's detached
 * start. An installed starter gets the whole request and its answer is returned as it is, without
 * the check that the program exists.
 */
#include "platform/Process.h"

#include <QProcess>
#include <QStringList>

namespace platform {
namespace {

bool startDetached(const StartRequest& request) {
    if (!std::filesystem::exists(request.program)) return false;
    QStringList arguments;
    // Each argument stays a separate list item, so spaces in one need no quoting.
    for (const auto& argument : request.arguments) arguments << QString::fromStdString(argument);
    // Window state is the started program's own business on this desktop.
    return QProcess::startDetached(QString::fromStdString(request.program.string()), arguments);
}

ProgramStarter& currentStarter() {
    static ProgramStarter starter;
    return starter;
}

}  // namespace

bool StartProgram(const StartRequest& request) {
    if (currentStarter()) return currentStarter()(request);
    return startDetached(request);
}

void SetProgramStarter(ProgramStarter starter) { currentStarter() = std::move(starter); }

}  // namespace platform
