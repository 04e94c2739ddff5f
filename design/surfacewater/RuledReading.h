// A reading of a design or defaults file in which every number goes through the rule of the
// field it fills (SurfaceWaterFieldRules.h): a value the field's box would not keep is replaced
// as the box would replace it. It keeps the line and the text of every number, so that a value
// no rule can mend is reported where it stands.
//
// RuledItemsIn is the item stream of the file layouts (design/DesignFileLines.h) over such a
// reading; the layouts read through it as they read through DesignItemsIn, and a line no item
// can be made of stops the reading as it does there.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "design/DesignFileLines.h"
#include "design/surfacewater/SurfaceWaterFieldRules.h"
#include "runtime/ReplacedLines.h"

namespace surfacewater {

class RuledReading {
public:
    RuledReading(std::filesystem::path path, std::vector<RuledField> fields);

    // The number `read` of line `line`, which holds `text`, into `value` by its field's rule;
    // a 16-bit field takes `read` as the whole number `taken`.
    void Take(double& value, const std::string& text, int line, double read);
    void Take(int16_t& value, const std::string& text, int line, double read, int16_t taken);

    // Stops the reading with error 380, naming the line that filled `field` and its text.
    [[noreturn]] void Refuse(const void* field) const;

    bool valueReplaced() const { return valueReplaced_; }
    // The lines whose numbers their fields' rules replaced.
    const runtime::ReplacedLines& replacedLines() const { return replacedLines_; }
    bool resultReplaced() const { return resultReplaced_; }

private:
    struct Place {
        const void* field;
        int line;
        std::string text;
    };
    // The rule of the field; a number without one stops the reading.
    const RuledField& FieldOf(const void* value, const Place& place) const;
    // What the rule keeps of the number `read`, which the field takes as `taken`; a kept value
    // other than the one read is a replaced one.
    double Applied(const Place& place, double read, double taken);

    std::filesystem::path path_;
    std::vector<RuledField> fields_;
    std::vector<Place> places_;
    bool valueReplaced_ = false;
    bool resultReplaced_ = false;
    runtime::ReplacedLines replacedLines_;
};

struct RuledItemsIn {
    DesignFileReader& file;
    RuledReading* reading = nullptr;  // set before the first item

    void text(auto&... values) { ((values = file.Text()), ...); }
    void formed(std::string& value, runtime::ItemLine) { value = file.Text(); }
    void number(auto&... values) { (take(values), ...); }
    void integer(auto&... values) { (take(values), ...); }
    void flag(auto&... values) { ((values = file.Flag()), ...); }

private:
    void take(double& value) {
        const std::string text = file.Text();
        reading->Take(value, text, file.lineNumber(), file.NumberOf(text));
    }
    void take(int16_t& value) {
        const std::string text = file.Text();
        reading->Take(value, text, file.lineNumber(), file.NumberOf(text), file.IntegerOf(text));
    }
};

}  // namespace surfacewater
