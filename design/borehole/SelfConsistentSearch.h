// The search for the self-consistent lengths of a field: the total length whose trial gives
// back lengths that do not exceed it, the table built for each trial being the one its
// penalty is taken from. The search sees the field only through a function that runs one
// trial, so that it can be checked on excess curves chosen for it.
//
// Engine code. A trial that raises is the caller's to turn into "no result".
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "calc/GFunctionTable.h"

namespace borehole {

// Both modes' lengths and penalties for a trial governing total length: the table built for it,
// and in each mode the length that the penalty of that table makes consistent.
struct TrialLengths {
    std::array<double, 2> length{};
    std::array<double, 2> penalty{};
    // A length above 1 ft with a penalty within the limit, or beyond it where the penalty helps
    // the mode and the other mode's peak calls for no length.
    std::array<bool, 2> kept{};
    // Longer than the mode's own: the length that holds a change working against the mode to
    // the limit, where its own length would carry more.
    std::array<bool, 2> raised{};
    double total = 0;            // the trial length, ft
    double excess = 0;           // the longest kept length less the trial length, ft
    // The table the penalties were taken from: of a trial, the rows the penalties read.
    modGFunction::GFunctionTable table{};
};

// The trial at a total length, ft; nothing where no mode is kept (a gap).
using TrialAt = std::function<std::optional<TrialLengths>(double totalLength)>;

struct SearchRange {
    double shortest = 0;             // total length, ft, where the scan starts
    double longest = 0;              // and where it ends
    int steps = 16;                  // the longest step, one of this many log-spaced steps
    std::array<bool, 2> wanted{true, true};  // a root must keep one of these modes
};

// The shortest root in the range that keeps a wanted mode, solved to 1e-10 of itself: a root
// is where the excess falls from above zero to zero or below, and its trial is the one at or
// below zero when the bracket closed. The scan steps by the excess's distance from zero over
// the fastest fall of the excess it allows for, between 0.1 % of the length and the longest
// step: the lengths are taken to fall no faster than the trial grows, or twice as fast as the
// steepest change, up or down, seen between two trials within a factor of two of the trial,
// up to seven times as fast, so that a dip of the excess below zero is stepped over only where
// they fall faster. A gap beside a step is looked into, and a trial without a result inside a
// bracket narrows the search around it. Nothing when no step holds such a root.
std::optional<TrialLengths> FindSelfConsistentLengths(const TrialAt& trialAt,
                                                      const SearchRange& range);

}  // namespace borehole
