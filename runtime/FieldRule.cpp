#include "runtime/FieldRule.h"

#include "runtime/Rounding.h"

namespace runtime {

bool FieldRule::Holds(double value) const {
    return Applied(value) == value;
}

double FieldRule::Applied(double value) const {
    // NaN fails both comparisons of the range, so it takes the reset value with the rest.
    if (!(value >= low && value <= high)) return reset;
    if (value == 0 && zero) return *zero;
    if (wholeNumber) {
        const double whole = RoundHalfEven(value);
        return whole >= low && whole <= high ? whole : reset;
    }
    return value;
}

bool ApplyFieldRule(const FieldRule& rule, double& value) {
    const double applied = rule.Applied(value);
    // A NaN never equals itself, but the rule never leaves one.
    if (applied == value) return false;
    value = applied;
    return true;
}

bool ApplyFieldRule(const FieldRule& rule, int16_t& value) {
    double widened = value;
    if (!ApplyFieldRule(rule, widened)) return false;
    value = static_cast<int16_t>(widened);
    return true;
}

}  // namespace runtime
