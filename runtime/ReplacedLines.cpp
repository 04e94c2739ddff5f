#include "runtime/ReplacedLines.h"

#include <algorithm>
#include <utility>


namespace runtime {

namespace {

// More lines than these only lengthen the message: the user finds the rest beside them.
constexpr std::size_t kLinesNamed = 5;

}  // namespace

void ReplacedLines::Note(int line, std::string text, std::string kept) {
    // A line read into more than one value is one line of the file: it is named, and counted,
    // once.
    const auto same = [line](const Line& noted) { return noted.number == line; };
    if (std::any_of(lines_.begin(), lines_.end(), same)) return;
    lines_.push_back({line, std::move(text), std::move(kept)});
}

std::string ReplacedLines::Message(const std::string& fileName) const {
    std::string message = "The file \"" + fileName + "\" held values that their boxes do not take:";
    for (std::size_t k = 0; k < lines_.size() && k < kLinesNamed; ++k) {
        const Line& line = lines_[k];
        message += (k == 0 ? " line " : "; line ") + std::to_string(line.number) + " (\"" +
                   line.text + "\") is kept as " + line.kept;
    }
    if (lines_.size() > kLinesNamed) {
        message += "; and " + std::to_string(lines_.size() - kLinesNamed) + " more lines";
    }
    return message + ".";
}

}  // namespace runtime
