#include "platform/TypedCount.h"

#include <QLineEdit>

#include "platform/TextWhenLeft.h"
#include "runtime/Rounding.h"

namespace platform {

double TypedCount(QLineEdit& box, double number, double current, CountLimits limits) {
    // Taken on the visit's first key, before any key has changed the count.
    const double before = ValueBeforeTyping(box, current);
    const double whole = runtime::RoundHalfEven(number);
    // NaN lies within no limits.
    const bool within = whole >= limits.lowest && whole <= limits.highest;
    // Plus 0: a -0.4 rounds to -0, which would show as "-0".
    const double count = (within ? whole : before) + 0.0;
    // Shown too where the text reads as the count without showing it ("1e4", "07").
    const QString shown = QString::number(count, 'f', 0);
    if (count != number || box.text() != shown) ShowWhenLeft(box, shown);
    return count;
}

std::optional<double> TypedCount(QLineEdit& box, std::optional<double> number, double current,
                                 CountLimits limits) {
    if (!number) {
        ValueBeforeTyping(box, current);
        return std::nullopt;
    }
    return TypedCount(box, *number, current, limits);
}

}  // namespace platform
