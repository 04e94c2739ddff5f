#include "design/surfacewater/RuledReading.h"

#include <algorithm>
#include <utility>

#include "runtime/RunTimeError.h"

namespace surfacewater {

RuledReading::RuledReading(std::filesystem::path path, std::vector<RuledField> fields)
    : path_(std::move(path)), fields_(std::move(fields)) {}

const RuledField& RuledReading::FieldOf(const void* value, const Place& place) const {
    const auto field = std::find_if(fields_.begin(), fields_.end(), [value](const RuledField& f) {
        return std::visit([value](auto* stored) -> bool { return stored == value; }, f.value);
    });
    // Every number of the layouts has a rule; one without cannot be taken on trust.
    if (field == fields_.end()) {
        runtime::RaiseInvalidFileValue(path_.filename().string(), place.line, place.text);
    }
    return *field;
}

double RuledReading::Applied(const Place& place, double read, double taken) {
    const RuledField& field = FieldOf(place.field, place);
    places_.push_back(place);
    const double kept = field.rule->Applied(taken);
    if (!(kept == read)) {
        replacedLines_.Note(place.line, place.text, field.rule->Shown(kept));
        valueReplaced_ = true;
        resultReplaced_ = resultReplaced_ || field.result;
    }
    return kept;
}

void RuledReading::Take(double& value, const std::string& text, int line, double read) {
    value = Applied({&value, line, text}, read, read);
}

void RuledReading::Take(int16_t& value, const std::string& text, int line, double read,
                        int16_t taken) {
    // Each rule's range lies within 16 bits.
    value = static_cast<int16_t>(Applied({&value, line, text}, read, taken));
}

void RuledReading::Refuse(const void* field) const {
    const auto place = std::find_if(places_.rbegin(), places_.rend(),
                                    [field](const Place& p) { return p.field == field; });
    // A field the file did not reach holds what the reader was handed, which meets its rule:
    // the value to blame is then the last one read.
    const Place blamed = place != places_.rend() ? *place
                         : places_.empty()       ? Place{field, 0, {}}
                                                 : places_.back();
    runtime::RaiseInvalidFileValue(path_.filename().string(), blamed.line, blamed.text);
}

}  // namespace surfacewater
