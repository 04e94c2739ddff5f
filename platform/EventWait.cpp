#include "platform/EventWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

namespace platform {

namespace {

// The user-interface thread alone waits and activates windows.
int heldDepth = 0;
int skippedDepth = 0;

bool UserInputHeld() { return heldDepth > 0; }

}  // namespace

void LetEventsRun(int milliseconds) {
    if (skippedDepth > 0) return;
    const QEventLoop::ProcessEventsFlags flags =
        UserInputHeld() ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) QCoreApplication::processEvents(flags, 10);
}

HeldUserInput::HeldUserInput() { ++heldDepth; }

HeldUserInput::~HeldUserInput() { --heldDepth; }

SkippedWaits::SkippedWaits() { ++skippedDepth; }

SkippedWaits::~SkippedWaits() { --skippedDepth; }

}  // namespace platform
