// What the tests of the design windows' files share: a file's lines as written, a file made
// from given lines or from an edit of its lines, a place in the program folder, and project
// information and design values whose every item differs from the others, so that two items that
// changed places would show.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "shell/ProjectInformation.h"
#include "platform/ProgramFolder.h"

namespace design_tests {

inline std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// Each line ends in CR LF, as the program writes them.
inline void WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::ofstream file(path, std::ios::binary);
    for (const auto& line : lines) file << line << "\r\n";
}

// The lines of the file `write` made at `path` of `value`.
template <typename Value>
std::vector<std::string> WrittenLines(const std::filesystem::path& path,
                                      void (*write)(const std::filesystem::path&, const Value&),
                                      const Value& value) {
    write(path, value);
    return Lines(path);
}

// The file at `path` rewritten with what `edit` makes of its lines.
inline void EditLines(const std::filesystem::path& path,
                      const std::function<void(std::vector<std::string>&)>& edit) {
    std::vector<std::string> lines = Lines(path);
    edit(lines);
    WriteLines(path, lines);
}

inline std::filesystem::path FilePath(const std::string& name) {
    return platform::ProgramFolder() / name;
}

// Every item in the order of the fields: names, address, contacts, comments and the two dates.
inline ProjectInformation DistinctInformation() {
    using std::chrono::day;
    using std::chrono::month;
    using std::chrono::year;
    const runtime::Date current = year{2024} / month{3} / day{5};
    const runtime::Date start = year{2025} / month{1} / day{31};
    return {"Library",     "D. Ward", "County", "1 Main St", "Suite 2",  "Millbrook",
            "OK",          "74000",   "USA",    "555-0100",  "555-0101", "d@example.com",
            "a\r\nb\r\nc", current,   start};
}

// Values 1.25 apart for the items of a design, so that two items that changed places would
// show.
class DistinctValues {
public:
    explicit DistinctValues(double start) : last_(start) {}
    double next() { return last_ += 1.25; }
    // Gives the items the next values, in their order.
    void fill(auto&... items) { ((items = next()), ...); }

private:
    double last_;
};

}  // namespace design_tests
