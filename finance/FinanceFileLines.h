// The two sides of the finance files' lines, one value a line: LineWriter collects the lines a
// file holds, LineReader reads them back. Both take the same calls in the same order (the
// block templates of FinanceFileBlocks.h and each file's body), so writer and reader agree
// field by field, and every number is read with the rule of the box that shows it.
//
// The reader reads numbers leniently (the number at the start of a line, else 0) and applies
// the field's rule, replacing a value as the field's box would. It stops with run-time error 380,
// naming the file, the line and its text, where the file cannot be what its counts say: a count
// outside its rule, the alternates' count written again with another value, lines left after
// the last value, a number beyond the range of a double, or a flag line that is no flag. A
// file that ends early raises 62. Where a count within its rule does not fit the lines after
// it, every later line is read a few lines off and the failure shows far from its cause:
// ReadFileLines then names the count instead.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/FieldRule.h"
#include "runtime/ReplacedLines.h"
#include "runtime/RunTimeError.h"
#include "runtime/TextFile.h"

namespace finance {

class LineWriter {
public:
    // A line break inside a text would end its line early: each one goes out as a blank.
    void Text(const std::string& value);
    void Header(const std::string& value) { Text(value); }
    void Number(double value, const runtime::FieldRule&);
    void Integer(int16_t value, const runtime::FieldRule&);
    void Flag(bool value) { lines_.push_back(value ? "True" : "False"); }
    void Count(int16_t value, const runtime::FieldRule&) {
        lines_.push_back(std::to_string(value));
    }
    void SameCount(int16_t value) { lines_.push_back(std::to_string(value)); }
    void End() {}

    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

// Writes the lines through a temporary file that replaces `path` only when complete.
void WriteFileLines(const std::vector<std::string>& lines, const std::filesystem::path& path);

class LineReader {
public:
    // `fileName` names the file in the messages.
    LineReader(runtime::TextFileReader& file, std::string fileName)
        : file_(file), fileName_(std::move(fileName)) {}

    void Text(std::string& value) { value = file_.LineInput(); }
    void Header(const std::string&) { file_.LineInput(); }  // any text reads the same way
    void Number(double& value, const runtime::FieldRule& rule);
    void Integer(int16_t& value, const runtime::FieldRule& rule);
    // "True" or "False" in any letter case, or a number, true unless 0, as the other files'
    // flags read; any other line is no flag.
    void Flag(bool& value);
    void Count(int16_t& value, const runtime::FieldRule& rule);
    void SameCount(int16_t count);
    // Only blank lines may follow the last value.
    void End();

    // The lines whose values the rules replaced.
    const runtime::ReplacedLines& replaced() const { return replaced_; }

    // After a read that failed on a line (380) or at the end of the file (62): 380 naming the
    // first count read whose other value would make `read` read the whole file from `start`,
    // every number on its line as the writer writes it; such a count does not fit the lines
    // after it. Returns when there is none.
    void RefuseMisfitCount(const runtime::TextFileReader& start,
                           const std::function<void(LineReader&)>& read) const;

private:
    // A count as read: its line, the line's text, its rule and its value.
    struct CountLine {
        int line;
        std::string text;
        runtime::FieldRule rule;
        int16_t value;
    };

    // `rule`, where given, is named in a refusal.
    double NextNumber(std::string& text, const runtime::FieldRule* rule = nullptr);
    [[noreturn]] void Refuse(const std::string& text,
                             const runtime::FieldRule* rule = nullptr) const;

    runtime::TextFileReader& file_;
    std::string fileName_;
    std::vector<CountLine> counts_;
    // For a trial read: numbers only as the writer writes them, and one count taken otherwise.
    bool strict_ = false;
    std::optional<std::pair<int, int16_t>> countTaken_;  // line, value
    runtime::ReplacedLines replaced_;
};

// Reads `values` from `file` with `body`, which calls a LineReader as the file's layout does,
// and returns the lines whose values the rules replaced. A failure that a count within its
// rule causes by not fitting its lines names that count.
template <typename Values, typename Body>
runtime::ReplacedLines ReadFileLines(runtime::TextFileReader& file, const std::string& fileName,
                                     Values& values, const Body& body) {
    const runtime::TextFileReader start = file;
    const Values before = values;
    LineReader lines(file, fileName);
    try {
        body(lines, values);
        return lines.replaced();
    } catch (const runtime::RunTimeError& error) {
        if (error.number() == runtime::kInvalidFileValue ||
            error.number() == runtime::kInputPastEndOfFile) {
            lines.RefuseMisfitCount(start, [&before, &body](LineReader& trial) {
                Values scratch = before;
                body(trial, scratch);
            });
        }
        throw;
    }
}

}  // namespace finance
