// Waits that keep the program alive: the time passes while the pending events of every window
// run (paints, timers, other windows' clicks). A window's activation holds the user's input
// meanwhile: clicks and keys that arrive during its waits stay queued, in their order, and reach
// their windows once the activation has ended, so that no command runs on what the activation
// has yet to bring in.
#pragma once

namespace platform {

// Lets pending events run for `milliseconds`, measured on a monotonic clock; while a
// HeldUserInput lives, the user's input waits for its end. While a SkippedWaits lives it
// returns at once.
void LetEventsRun(int milliseconds);

// Runs the events pending now, once, under the same rules: none while a SkippedWaits lives,
// and the user's input left queued while a HeldUserInput lives. For work that shows its
// progress step by step.
void LetPendingEventsRun();

// While one lives, LetEventsRun waits for nothing and runs no event: for work done out of the
// user's sight, whose pauses only let the user see it. Nests.
class SkippedWaits {
public:
    SkippedWaits();
    ~SkippedWaits();
    SkippedWaits(const SkippedWaits&) = delete;
    SkippedWaits& operator=(const SkippedWaits&) = delete;
};

// While one lives, LetEventsRun keeps the user's input queued. Nests.
class HeldUserInput {
public:
    HeldUserInput();
    ~HeldUserInput();
    HeldUserInput(const HeldUserInput&) = delete;
    HeldUserInput& operator=(const HeldUserInput&) = delete;
};

}  // namespace platform
