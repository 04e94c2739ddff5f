#include "runtime/FieldRule.h"

#include <cmath>

#include "runtime/Rounding.h"
#include "runtime/RunTimeError.h"
#include "runtime/Format.h"

namespace runtime {

double FieldRule::Meaningful(double value) const {
    // A hair below the least value: a conversion's last bit never pulls a value that a display
    // shows at the half of its last place (0.05 hp) below it.
    return std::abs(value) < least * (1 - 1e-12) ? 0 : value;
}

bool FieldRule::Holds(double value) const {
    return Applied(value) == value;
}

double FieldRule::Applied(double value) const {
    value = Meaningful(value);
    // NaN fails both comparisons of the range, so it takes the reset value with the rest.
    if (!(value >= low && value <= high)) return reset;
    if (value == 0 && zero) return *zero;
    if (wholeNumber) {
        const double whole = RoundHalfEven(value);
        return whole >= low && whole <= high ? whole : reset;
    }
    return value;
}

std::string FieldRule::Shown(double value) const {
    if (shown.places < 0 || !std::isfinite(value)) return GeneralNumber(value);
    const std::string decimals(static_cast<size_t>(shown.places), '0');
    return Format(value * shown.perStored, decimals.empty() ? "###0" : "###0." + decimals);
}

std::string FieldRule::RangeText() const {
    std::string text = std::string(wholeNumber ? "a whole number" : "a number") + " from " +
                       GeneralNumber(low) + " to " + GeneralNumber(high);
    if (least > 0) text += " (0 or at least " + GeneralNumber(least) + ")";
    return text;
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

void CheckShowable(const FieldRule& rule, double value, const std::string& name) {
    if (rule.Holds(value)) return;
    const std::string shown = std::isfinite(value) ? GeneralNumber(value) : "no number";
    Raise(kOverflow, StandardDescription(kOverflow) + ": the " + name + " comes to " + shown +
                         ", and its box shows " + rule.RangeText());
}

}  // namespace runtime
