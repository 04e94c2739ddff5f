// The one rule of a box that holds a count, a whole number of things: the number its text reads
// as is rounded half to even, and a number past what the count holds keeps the count from before
// the typing. A count typed key by key therefore ends as the same text pasted ends ("40000" does
// not end as the 4000 it passed), and once the box is left it shows the count it keeps wherever
// its text reads as another number (a fraction, a count past its limits), so what the box shows
// is the count the design uses.
#pragma once

#include <limits>
#include <optional>

class QLineEdit;

namespace platform {

// What a count holds: 16 bits unless a box's count holds less.
struct CountLimits {
    double lowest = -32768;
    double highest = 32767;
};

// The count `box` keeps of `number`, the number its text reads as (an infinity for a number past
// any double), where `current` is the count it keeps now. Where the count differs from `number`
// the box shows it once left (ShowWhenLeft); a window's own rules (a range and its reset) apply
// to the count afterwards.
double TypedCount(QLineEdit& box, double number, double current, CountLimits limits = {});
// The same for a box whose text may be no number at all (no `number`): no count then, and the
// window's rule for such a text applies. The count from before the typing is the one before the
// first key even so: "-" on the way to -40000 is no number.
std::optional<double> TypedCount(QLineEdit& box, std::optional<double> number, double current,
                                 CountLimits limits = {});

// No lowest count: a negative count is left to the box's own rule.
inline constexpr double kNoLowestCount = -std::numeric_limits<double>::infinity();

}  // namespace platform
