#include "design/borehole/HourlyLoadsFile.h"

#include <regex>
#include <string>
#include <vector>

#include "runtime/RunTimeError.h"
#include "runtime/TextFile.h"
#include "runtime/Val.h"

namespace borehole {

namespace {

constexpr int kHeaderLines = 3;
constexpr size_t kMaxFields = 9;

// A quoted label may hold commas: a quote followed by a comma ends a field before a plain comma
// does.
std::vector<std::string> SplitFields(std::string rest) {
    std::vector<std::string> fields;
    while (rest.find(',') != std::string::npos) {
        const size_t quoted = rest.find("\",");
        const size_t end = quoted != std::string::npos ? quoted : rest.find(',');
        fields.push_back(rest.substr(0, end));
        rest.erase(0, end + (quoted != std::string::npos ? 2 : 1));
        if (fields.size() >= kMaxFields) runtime::Raise(runtime::kSubscriptOutOfRange);
    }
    fields.push_back(rest);
    return fields;
}

}  // namespace

bool IsDateAndTime(std::string_view text) {
    static const std::regex pattern(
        R"(\s*(\d{1,2}/\d{1,2}/\d{2,4}|\d{4}-\d{1,2}-\d{1,2})\s+\d{1,2}:\d{2}(:\d{2})?(\s*[AaPp][Mm])?\s*)");
    return std::regex_match(text.begin(), text.end(), pattern);
}

void ReadHourlyLoadsFile(const std::filesystem::path& path, HourlyLoadTable& table) {
    for (auto& row : table) row = {0, 0};
    runtime::TextFileReader reader(path);
    for (int line = 0; line < kHeaderLines && !reader.AtEnd(); ++line) reader.LineInput();
    int row = 0;
    while (!reader.AtEnd()) {
        const std::vector<std::string> fields = SplitFields(reader.LineInput());
        if (fields.size() < 2 || !IsDateAndTime(fields[1])) runtime::Raise(runtime::kTypeMismatch);
        if (row >= kHourlyRows) runtime::Raise(runtime::kSubscriptOutOfRange);
        // A line without loads leaves its hour at 0.
        table[row][0] = fields.size() > 3 ? runtime::Val(fields[3]) : 0.0;
        table[row][1] = fields.size() > 2 ? runtime::Val(fields[2]) : 0.0;
        ++row;
    }
}

}  // namespace borehole
