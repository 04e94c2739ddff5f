// Number texts of the design windows' boxes: values in display patterns and the two readings
// of a typed number.
#pragma once

#include <QString>

#include "runtime/FieldRule.h"

namespace design_boxes {

// `value` in a display pattern such as "###0.0".
QString Shown(double value, const char* pattern);

// `value` and `reference` in tenths, or with the places more that show `value` on its own side
// of `reference` (runtime::PlacesApart): a message that says one passes the other never shows
// them alike ("20.04" beyond "20.0").
struct ShownPair {
    QString value;
    QString reference;
};
ShownPair ShownApart(double value, double reference);

// The strict reading: the whole text a number, else run-time error 13 (type mismatch).
double Strict(const QString& text);
// The lenient reading: the number the text begins with, 0 for none.
double Lenient(const QString& text);

// A stored value outside `low` to `high` takes `fallback`; true when it did.
bool ResetOutOfRange(double& value, double low, double high, double fallback);
// The same with the range and the reset of a box's rule, after a value nearer 0 than the rule's
// least value became 0; the rule's 0 is left to the box's leaving.
bool ResetOutOfRange(double& value, const runtime::FieldRule& rule);
// A box left at 0 takes the rule's value for 0; true when it did.
bool ReplaceZero(double& value, const runtime::FieldRule& rule);

}  // namespace design_boxes
