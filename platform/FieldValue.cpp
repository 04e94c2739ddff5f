/*
 * Converts a field's stored variant to text, to a number and to and from QVariant, and compares
 * two fields. Number formatting goes through one shortest round-trip helper, which the float
 * constructor also uses to widen its value.
 */
#include "platform/FieldValue.h"

#include <array>
#include <charconv>
#include <cmath>

#include "runtime/Val.h"

namespace platform {
namespace {

template <typename Number>
std::string ShortestText(Number value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

// For 13.6f the text is "13.6", which reads back as the double 13.6; a plain cast would keep the
// float's rounding error.
FieldValue::FieldValue(float value) {
    // The float's own shortest text, read back as a double, is the value the writer meant.
    const std::string text = ShortestText(value);
    double wide = 0;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    data_ = wide;
}

std::string FieldValue::Text() const {
    if (const auto* text = std::get_if<std::string>(&data_)) return *text;
    if (const auto* whole = std::get_if<int64_t>(&data_)) return std::to_string(*whole);
    if (const auto* number = std::get_if<double>(&data_)) {
        // Infinity and NaN print as nothing, like Null.
        if (!std::isfinite(*number)) return {};
        return ShortestText(*number);
    }
    return {};
}

double FieldValue::Number() const {
    if (const auto* text = std::get_if<std::string>(&data_)) return runtime::Val(*text);
    if (const auto* whole = std::get_if<int64_t>(&data_)) return static_cast<double>(*whole);
    if (const auto* number = std::get_if<double>(&data_)) return *number;
    return 0;
}

bool operator==(const FieldValue& a, const FieldValue& b) {
    if (a.IsNumber() && b.IsNumber()) {
        const auto* wholeA = std::get_if<int64_t>(&a.data_);
        const auto* wholeB = std::get_if<int64_t>(&b.data_);
        // Two whole numbers are compared as integers, since as doubles 9007199254740993 and
        // 9007199254740992 would come out equal.
        if (wholeA != nullptr && wholeB != nullptr) return *wholeA == *wholeB;
        return a.Number() == b.Number();
    }
    return a.data_ == b.data_;
}

bool RelationValuesMatch(const FieldValue& parent, const FieldValue& child) {
    // operator== finds two Nulls equal, so Null is ruled out first; otherwise a parent without a
    // key would link to children without one.
    return !parent.IsNull() && !child.IsNull() && parent == child;
}

QVariant ToQVariant(const FieldValue& value) {
    const auto& data = value.data();
    if (const auto* text = std::get_if<std::string>(&data)) return QString::fromStdString(*text);
    if (const auto* whole = std::get_if<int64_t>(&data)) return QVariant::fromValue(qint64{*whole});
    if (const auto* number = std::get_if<double>(&data)) return *number;
    return {};
}

FieldValue FromQVariant(const QVariant& value) {
    if (value.isNull() || !value.isValid()) return {};
    switch (value.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::Bool:
        case QMetaType::Short:
            return FieldValue(int64_t{value.toLongLong()});
        case QMetaType::Double:
        case QMetaType::Float:
            return FieldValue(value.toDouble());
        default:
            // Types without a case are kept as text; one that has no text form becomes an empty
            // text, not Null.
            return FieldValue(value.toString().toStdString());
    }
}

}  // namespace platform
