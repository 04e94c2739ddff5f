/*
 * Turns numbers into box text and typed text back into numbers, and brings stored values back
 * inside a box's limits. The functions keep no state: the resets change the caller's value in
 * place and report it by their result.
 */
#include "design/DesignBoxes.h"

#include <string>

#include "runtime/Format.h"
#include "runtime/RunTimeError.h"
#include "runtime/ShownPlaces.h"
#include "runtime/Val.h"

namespace design_boxes {

QString Shown(double value, const char* pattern) {
    return QString::fromStdString(runtime::Format(value, pattern));
}

ShownPair ShownApart(double value, double reference) {
    const runtime::ApartPlaces places = runtime::PlacesApart(value, reference, 1);
    const auto atPlaces = [](double shown, int decimals) {
        return QString::fromStdString(
            runtime::Format(shown, "###0." + std::string(static_cast<size_t>(decimals), '0')));
    };
    return {atPlaces(value, places.value), atPlaces(reference, places.reference)};
}

double Strict(const QString& text) {
    const auto value = runtime::ParseNumber(text.toStdString());
    if (!value) runtime::Raise(runtime::kTypeMismatch);
    return *value;
}

double Lenient(const QString& text) { return runtime::Val(text.toStdString()); }

// The result tells of the reset alone: a value that became 0 here and lies in range gives false,
// though it changed.
bool ResetOutOfRange(double& value, const runtime::FieldRule& rule) {
    // A value too small to mean anything is held as the 0 it shows, for the box's leaving.
    value = rule.Meaningful(value);
    return ResetOutOfRange(value, rule.low, rule.high, rule.reset);
}

bool ReplaceZero(double& value, const runtime::FieldRule& rule) {
    if (value != 0 || !rule.zero) return false;
    value = *rule.zero;
    return true;
}

bool ResetOutOfRange(double& value, double low, double high, double fallback) {
    // The limits themselves pass, and so does NaN, since both comparisons are false for it.
    if (!(value < low || value > high)) return false;
    value = fallback;
    return true;
}

}  // namespace design_boxes
