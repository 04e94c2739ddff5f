#include "finance/FinanceFileLines.h"

#include <algorithm>

#include "runtime/FlagText.h"
#include "runtime/Rounding.h"
#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

namespace finance {

void LineWriter::Text(const std::string& value) {
    std::string line = value;
    std::ranges::replace_if(
        line, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    lines_.push_back(std::move(line));
}

void LineWriter::Number(double value, const runtime::FieldRule&) {
    lines_.push_back(runtime::ListItemText(value));
}

void LineWriter::Integer(int16_t value, const runtime::FieldRule&) {
    lines_.push_back(std::to_string(value));
}

void WriteFileLines(const std::vector<std::string>& lines, const std::filesystem::path& path) {
    runtime::TextFileWriter file(path);
    for (const std::string& line : lines) file.WriteLine(line);
    file.Commit();
}

double LineReader::NextNumber(std::string& text, const runtime::FieldRule* rule) {
    text = file_.LineInput();
    try {
        if (strict_ && !runtime::ParseNumber(text)) Refuse(text, rule);
        return runtime::Val(text);
    } catch (const runtime::RunTimeError& error) {
        if (error.number() != runtime::kOverflow) throw;
        Refuse(text, rule);  // beyond the range of a double
    }
}

void LineReader::Flag(bool& value) {
    const std::string text = file_.LineInput();
    const std::optional<bool> flag = runtime::ParseFlag(text);
    if (!flag) Refuse(text);
    value = *flag;
}

void LineReader::Refuse(const std::string& text, const runtime::FieldRule* rule) const {
    runtime::RaiseInvalidFileValue(fileName_, file_.lineNumber(), text, rule);
}

void LineReader::Number(double& value, const runtime::FieldRule& rule) {
    std::string text;
    value = NextNumber(text, &rule);
    if (runtime::ApplyFieldRule(rule, value)) {
        replaced_.Note(file_.lineNumber(), text, rule.Shown(value));
    }
}

void LineReader::Integer(int16_t& value, const runtime::FieldRule& rule) {
    // Rounded first, as the box rounds what it is given; the rule then applies before the
    // 16-bit conversion, since its range lies inside 16 bits.
    std::string text;
    double number = runtime::RoundHalfEven(NextNumber(text, &rule));
    if (runtime::ApplyFieldRule(rule, number)) {
        replaced_.Note(file_.lineNumber(), text, rule.Shown(number));
    }
    value = static_cast<int16_t>(number);
}

void LineReader::Count(int16_t& value, const runtime::FieldRule& rule) {
    std::string text;
    const double whole = runtime::RoundHalfEven(NextNumber(text, &rule));
    if (!rule.Holds(whole)) Refuse(text, &rule);
    value = static_cast<int16_t>(whole);
    const int line = file_.lineNumber();
    if (countTaken_ && countTaken_->first == line) value = countTaken_->second;
    counts_.push_back({line, text, rule, value});
}

void LineReader::SameCount(int16_t count) {
    std::string text;
    if (runtime::RoundHalfEven(NextNumber(text)) != count) Refuse(text);
}

void LineReader::End() {
    while (!file_.AtEnd()) {
        const std::string text = file_.LineInput();
        if (text.find_first_not_of(" \t") != std::string::npos) Refuse(text);
    }
}

void LineReader::RefuseMisfitCount(const runtime::TextFileReader& start,
                                   const std::function<void(LineReader&)>& read) const {
    // A count read a line off is no count to try: only those read before the failure, in
    // their order, each with every other value of its rule. Strict numbers keep a file cut
    // short from reading whole with a lower count: its lines would stand a few places off,
    // and a text would fall where a number belongs.
    for (const CountLine& count : counts_) {
        for (double other = count.rule.low; other <= count.rule.high; ++other) {
            if (other == count.value) continue;
            runtime::TextFileReader copy = start;
            LineReader trial(copy, fileName_);
            trial.strict_ = true;
            trial.countTaken_.emplace(count.line, static_cast<int16_t>(other));
            try {
                read(trial);
            } catch (const runtime::RunTimeError&) {
                continue;
            }
            runtime::RaiseInvalidCount(fileName_, count.line, count.text, count.rule,
                                       "does not match the lines that follow");
        }
    }
}

}  // namespace finance
