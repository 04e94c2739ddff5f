// The value of one recordset field: Null, a whole number, a floating number or a text.
//
// Writers store display texts and whole numbers; the report engine prints Text() of a value
// unchanged. A float is taken at its shortest decimal text, so 13.6f is stored as 13.6 and not
// as 13.600000381469727. Converting a value never fails: Null reads as "" and as 0.
#pragma once

#include <QVariant>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class FieldValue {
public:
    using Storage = std::variant<std::monostate, int64_t, double, std::string>;

    FieldValue() = default;  // Null
    FieldValue(int16_t value) : data_(int64_t{value}) {}
    FieldValue(int32_t value) : data_(int64_t{value}) {}
    FieldValue(int64_t value) : data_(value) {}
    FieldValue(double value) : data_(value) {}
    FieldValue(float value);
    FieldValue(const char* text) : data_(std::string(text)) {}
    FieldValue(std::string text) : data_(std::move(text)) {}
    FieldValue(std::string_view text) : data_(std::string(text)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool IsText() const { return std::holds_alternative<std::string>(data_); }
    bool IsNumber() const { return !IsNull() && !IsText(); }
    const Storage& data() const { return data_; }

    // What a bound text box prints: the text unchanged, a whole number in digits, a floating
    // number in its shortest round-trip form ("13.648", "1000"), Null as "".
    std::string Text() const;
    // A number as it is, a text read leniently (Val), Null as 0.
    double Number() const;

    // Same kind and same content; a whole and a floating number compare by value.
    friend bool operator==(const FieldValue& a, const FieldValue& b);

private:
    Storage data_;
};

// True when two values link a parent row to a child row: equal and neither is Null.
bool RelationValuesMatch(const FieldValue& parent, const FieldValue& child);

QVariant ToQVariant(const FieldValue& value);
FieldValue FromQVariant(const QVariant& value);

}  // namespace platform
