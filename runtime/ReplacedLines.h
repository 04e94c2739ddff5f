// The lines of a file whose values the rules of their boxes replaced, for the window that opens
// the file to name them: a value the user wrote, or an earlier build kept, is never changed
// without a word.
#pragma once

#include <string>
#include <vector>

namespace runtime {

class ReplacedLines {
public:
    // Line `line`, which held `text`, is kept as `kept`, the value as its box shows it; a line
    // noted before stays as noted.
    void Note(int line, std::string text, std::string kept);
    bool empty() const { return lines_.empty(); }
    // 'The file "north.fin" held values that their boxes do not take: line 88 ("0.004") is
    // kept as 0.00.' The first few lines are named, and how many more there are.
    std::string Message(const std::string& fileName) const;

private:
    struct Line {
        int number;
        std::string text;
        std::string kept;
    };
    std::vector<Line> lines_;
};

}  // namespace runtime
