/*
 * Lets Qt events run while time passes, with two depth counters deciding how: a positive
 * skippedDepth makes both waits return at once, a positive heldDepth keeps user input queued.
 * Guard objects raise a counter when made and lower it when destroyed, so nested guards add up.
 */
#include "platform/EventWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

namespace platform {

namespace {

// The user-interface thread alone waits and activates windows.
int heldDepth = 0;
int skippedDepth = 0;

QEventLoop::ProcessEventsFlags AllowedEvents() {
    return heldDepth > 0 ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents;
}

}  // namespace

void LetEventsRun(int milliseconds) {
    if (skippedDepth > 0) return;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) QCoreApplication::processEvents(AllowedEvents(), 10);
}

void LetPendingEventsRun() {
    if (skippedDepth > 0) return;
    QCoreApplication::processEvents(AllowedEvents());
}

HeldUserInput::HeldUserInput() { ++heldDepth; }

HeldUserInput::~HeldUserInput() { --heldDepth; }

SkippedWaits::SkippedWaits() { ++skippedDepth; }

SkippedWaits::~SkippedWaits() { --skippedDepth; }

}  // namespace platform
