/*
 * Applies one box's rules to a number typed, left or shown. Values go in and out in stored English
 * units, and only the text depends on the unit shown.
 */
#include "calc/CalculatorBoxRules.h"

#include "runtime/Format.h"

namespace calculators {

namespace {

std::string Shown(const ValueBox& box, double stored, const DisplayFormats& formats, bool metric) {
    const double value = metric ? box.conversion.ToMetric(stored) : stored;
    return runtime::Format(value, formats.For(metric));
}

}  // namespace

EntryOutcome ApplyEntry(const ValueBox& box, double typed, bool metric) {
    EntryOutcome outcome;
    outcome.stored = metric ? box.conversion.ToEnglish(typed) : typed;
    // The range is checked after conversion: a diffusivity of 100 typed in metric becomes 1076.4
    // ft2/day, above 1000, so 0.75 is stored and the box shows "0.070".
    if (!box.range.Contains(outcome.stored)) {
        outcome.stored = box.resetValue;
        outcome.rewrite = Shown(box, box.resetValue, box.resetFormats, metric);
    }
    return outcome;
}

std::optional<EntryOutcome> ApplyLeave(const ValueBox& box, double stored, bool metric) {
    if (!box.leaveValue || stored != 0.0) return std::nullopt;
    return EntryOutcome{*box.leaveValue, Shown(box, *box.leaveValue, box.leaveFormats, metric)};
}

std::string ShowValue(const ValueBox& box, double stored, bool metric) {
    return Shown(box, stored, box.shownFormats, metric);
}

}  // namespace calculators
