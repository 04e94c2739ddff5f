/*
 * Reads a file line by line, turns each line into a number and holds it to a field rule. Number
 * lets the rule change the value and records that it did, while Held and Count refuse a value the
 * rule does not hold. Count also stores its line, text and rule, so that ExpectEnd can still name
 * the count after more lines were read.
 */
#include "runtime/RuledFileLines.h"

#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

namespace runtime {

RuledFileLines::RuledFileLines(const std::filesystem::path& path)
    : file_(path), name_(path.filename().string()) {}

std::string RuledFileLines::Text() {
    text_ = file_.LineInput();
    return text_;
}

double RuledFileLines::NumberFor(const FieldRule* rule) {
    // Outside the try, so that reading past the last line keeps its own error and is not reported
    // as a bad value.
    Text();
    try {
        return Val(text_);
    } catch (const RunTimeError&) {
        Refuse(rule);  // beyond any double
    }
}

double RuledFileLines::Number() { return NumberFor(nullptr); }

double RuledFileLines::Number(const FieldRule& rule) {
    double value = NumberFor(&rule);
    if (ApplyFieldRule(rule, value)) replaced_ = true;
    return value;
}

int16_t RuledFileLines::WholeNumber(const FieldRule& rule) {
    // The cast neither rounds nor checks, so the rule must leave a whole value within 16 bits.
    return static_cast<int16_t>(Number(rule));
}

double RuledFileLines::Held(const FieldRule& rule) {
    const double value = NumberFor(&rule);
    if (!rule.Holds(value)) Refuse(&rule);
    return value;
}

int16_t RuledFileLines::Count(const FieldRule& rule) {
    const auto count = static_cast<int16_t>(Held(rule));
    countLine_ = file_.lineNumber();
    countText_ = text_;
    countRule_ = rule;
    return count;
}

void RuledFileLines::ExpectEnd() {
    if (LinesLeft() > 0) RefuseCount("does not match the lines that follow");
}

int RuledFileLines::LinesLeft() const {
    const std::vector<std::string> rest = Rest();
    int lines = static_cast<int>(rest.size());
    while (lines > 0 && rest[lines - 1].find_first_not_of(" \t") == std::string::npos) --lines;
    return lines;
}

std::vector<std::string> RuledFileLines::Rest() const {
    // Reads on in a copy, so the position of file_ stays put.
    TextFileReader ahead = file_;
    std::vector<std::string> lines;
    while (!ahead.AtEnd()) lines.push_back(ahead.LineInput());
    return lines;
}

void RuledFileLines::RefuseCount(const std::string& mismatch) const {
    // Without a name the longer message could not say which count is wrong.
    if (!countRule_.name) RaiseInvalidFileValue(name_, countLine_, countText_);
    RaiseInvalidCount(name_, countLine_, countText_, countRule_, mismatch);
}

void RuledFileLines::Refuse(const FieldRule* rule) const {
    RaiseInvalidFileValue(name_, file_.lineNumber(), text_, rule);
}

}  // namespace runtime
