// The rule of a box that shows one stored number, kept apart from the box so that the box's
// handler and the readers of every file that holds the value apply the same rule: a value
// read from a file can never reach a calculation that the box would have refused.
//
// A rule gives the box's range, the value it stores for a number outside the range, the
// value it stores for a 0 (or an empty box) once the user leaves it, and whether it holds
// whole numbers only. NaN and the infinities lie outside every range.
#pragma once

#include <cstdint>
#include <optional>

namespace runtime {

struct FieldRule {
    double low;
    double high;
    double reset;                      // stored for a value outside low..high
    std::optional<double> zero = {};   // stored for 0 on leaving the box; none keeps the 0
    bool wholeNumber = false;          // checked against the range, then rounded half to even

    // Finite, within low..high, not a 0 that the box replaces, whole where it must be.
    bool Holds(double value) const;
    // What the box would keep of `value` once the user left it.
    double Applied(double value) const;
};

// Applies `rule` to a value read from a file; true when the value changed, so that the
// caller can mark its design changed.
bool ApplyFieldRule(const FieldRule& rule, double& value);
// For a 16-bit field the rule's range lies inside -32768..32767.
bool ApplyFieldRule(const FieldRule& rule, int16_t& value);

}  // namespace runtime
