// The lines of a file whose values the rules of their boxes replaced, for the window that opens
// the file to name them: a value the user wrote, or an earlier build kept, is never changed
// without a word.
#pragma once

#include <string>
#include <vector>

namespace runtime {

class ReplacedLines {
public:
    struct Line {
        int number;
        std::string text;  // what the file held
        std::string kept;  // the value kept, as its box shows it
    };

    // Line `line`, which held `text`, is kept as `kept`; a line noted before stays as noted.
    void Note(int line, std::string text, std::string kept);
    bool empty() const { return lines_.empty(); }
    const std::vector<Line>& lines() const { return lines_; }

private:
    std::vector<Line> lines_;
};

}  // namespace runtime
