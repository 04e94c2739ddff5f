// The lines of a file whose every number meets the rule of the box that shows it: a number the
// rule would change is kept as the rule keeps it, and the reader remembers that it changed one.
// A number beyond any double, or a line that the caller finds to be no value at all, stops the
// reading with 380 naming the file, the line, its text, and where a rule is given, the field
// and what it takes. A count is read as it stands: a count that its rule would change is no
// count; and once the last item is read, only blank lines may follow, since anything else was
// meant for items that the count did not announce.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/FieldRule.h"
#include "runtime/TextFile.h"

namespace runtime {

class RuledFileLines {
public:
    explicit RuledFileLines(const std::filesystem::path& path);  // 53 when it cannot be read

    std::string Text();
    // The line read leniently (0 for no number), as it stands.
    double Number();
    // The line read leniently, kept as `rule` keeps it.
    double Number(const FieldRule& rule);
    int16_t WholeNumber(const FieldRule& rule);
    // The line read leniently and kept as it stands; refused when `rule` would change it.
    double Held(const FieldRule& rule);
    // The same for a count of the rows that follow; ExpectEnd names its line.
    int16_t Count(const FieldRule& rule);
    // 380 unless only blank lines are left, naming the line of the count read last and saying
    // that it does not match the lines that follow.
    void ExpectEnd();
    // The lines after the line read last, up to the last one that is not blank.
    int LinesLeft() const;
    // The lines after the line read last, as they stand.
    std::vector<std::string> Rest() const;
    // 380 naming the count read last, its line, and how it misses the lines after it
    // ("is more than the zones the file holds"). The count's rule has a name.
    [[noreturn]] void RefuseCount(const std::string& mismatch) const;

    // 380 naming the line read last and its text, and the field of `rule` when given.
    [[noreturn]] void Refuse(const FieldRule* rule = nullptr) const;
    // For a value whose box keeps it by a rule of its own.
    void MarkReplaced() { replaced_ = true; }
    // True when a value was kept otherwise than the file held it.
    bool replaced() const { return replaced_; }

private:
    double NumberFor(const FieldRule* rule);

    TextFileReader file_;
    std::string name_;
    std::string text_;  // the line read last
    int countLine_ = 0;
    std::string countText_;
    FieldRule countRule_{0, 0, 0};
    bool replaced_ = false;
};

}  // namespace runtime
