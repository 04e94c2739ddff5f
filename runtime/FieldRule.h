// The rule of a box that shows one stored number, kept apart from the box so that the box's
// handler and the readers of every file that holds the value apply the same rule: a value
// read from a file can never reach a calculation that the box would have refused.
//
// A rule gives the box's range, the value it stores for a number outside the range, the
// value it stores for a 0 (or an empty box) once the user leaves it, and whether it holds
// whole numbers only. NaN and the infinities lie outside every range. A physical quantity has
// a least value besides: a number nearer 0 than that means nothing the quantity can be (a
// specific heat of 1e-308 shows as 0.000 and would divide a result out of all scale), so the
// box takes it as the 0 it shows, and the rule for 0 applies to it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "runtime/LeastValues.h"

namespace runtime {

struct FieldRule {
    double low;
    double high;
    double reset;                      // stored for a value outside low..high
    std::optional<double> zero = {};   // stored for 0 on leaving the box; none keeps the 0
    bool wholeNumber = false;          // checked against the range, then rounded half to even
    double least = 0;                  // a value nearer 0 than this is a 0
    const char* name = nullptr;        // what the messages call the field, if anything
    least::Display shown{-1};          // the box's English display, where a ShownTo gives it

    // The same rule with a least value, or with a name.
    constexpr FieldRule Least(double value) const {
        FieldRule rule = *this;
        rule.least = value;
        return rule;
    }
    // The same rule for a box that shows the value to `places` decimal places, and in its other
    // unit system `otherPlaces` places of the value times `otherPerStored`; or with the displays
    // given one by one. A value acts as 0 only where every display shows it as 0 (see
    // least::Shown). The first display is the English one.
    constexpr FieldRule ShownTo(int places) const { return ShownTo({{places}}); }
    constexpr FieldRule ShownTo(int places, int otherPlaces, double otherPerStored) const {
        return ShownTo({{places}, {otherPlaces, otherPerStored}});
    }
    constexpr FieldRule ShownTo(std::initializer_list<runtime::least::Display> displays) const {
        FieldRule rule = AtLeast(runtime::least::Shown(displays));
        rule.shown = *displays.begin();
        return rule;
    }
    constexpr FieldRule Named(const char* text) const {
        FieldRule rule = *this;
        rule.name = text;
        return rule;
    }

    // `value`, or 0 where it lies nearer 0 than the least value.
    double Meaningful(double value) const;
    // Finite, within low..high, not a 0 that the box replaces, whole where it must be, and
    // not nearer 0 than the least value.
    bool Holds(double value) const;
    // What the box would keep of `value` once the user left it.
    double Applied(double value) const;
    // `value` as the box shows it in English units: to its places where known, else in full.
    std::string Shown(double value) const;
    // What the box takes, for messages: "a whole number from 1 to 32767", "a number from 0
    // to 1000 (0 or at least 0.01)".
    std::string RangeText() const;

private:
    constexpr FieldRule AtLeast(double value) const { return Least(least > value ? least : value); }
};

// Applies `rule` to a value read from a file; true when the value changed, so that the
// caller can mark its design changed.
bool ApplyFieldRule(const FieldRule& rule, double& value);
// For a 16-bit field the rule's range lies inside -32768..32767.
bool ApplyFieldRule(const FieldRule& rule, int16_t& value);

// For a calculated `value` that its box shows: unless `rule` holds it, raises overflow (6)
// naming the result (`name`), its value and what the box shows.
void CheckShowable(const FieldRule& rule, double value, const std::string& name);

}  // namespace runtime
