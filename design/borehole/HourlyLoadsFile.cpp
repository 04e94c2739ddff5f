#include "design/borehole/HourlyLoadsFile.h"

#include <cctype>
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

// Reads a date and time left to right; each step takes what it recognises and says whether it
// did.
struct TextCursor {
    std::string_view text;
    size_t at = 0;

    bool AtEnd() const { return at >= text.size(); }
    // True when at least one blank was passed.
    bool SkipBlanks() {
        const size_t from = at;
        while (!AtEnd() && (text[at] == ' ' || text[at] == '\t')) ++at;
        return at > from;
    }
    bool Take(char c) {
        if (AtEnd() || text[at] != c) return false;
        ++at;
        return true;
    }
    // A number of `minDigits` to `maxDigits` digits.
    bool Number(int minDigits, int maxDigits, int& value) {
        value = 0;
        int digits = 0;
        while (!AtEnd() && digits < maxDigits &&
               std::isdigit(static_cast<unsigned char>(text[at])) != 0) {
            value = value * 10 + (text[at++] - '0');
            ++digits;
        }
        return digits >= minDigits;
    }
};

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool IsCalendarDay(int year, int month, int day) {
    static constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) return false;
    if (month == 2 && day == 29) return year < 100 || IsLeapYear(year);  // yy: any century
    return day <= kDays[month - 1];
}

// m/d/yy or m/d/yyyy, or yyyy-mm-dd.
bool ParseDate(TextCursor& cursor) {
    int first = 0;
    int month = 0;
    int day = 0;
    const size_t from = cursor.at;
    if (cursor.Number(4, 4, first) && cursor.Take('-')) {
        return cursor.Number(1, 2, month) && cursor.Take('-') && cursor.Number(1, 2, day) &&
               IsCalendarDay(first, month, day);
    }
    cursor.at = from;
    int year = 0;
    return cursor.Number(1, 2, month) && cursor.Take('/') && cursor.Number(1, 2, day) &&
           cursor.Take('/') && cursor.Number(2, 4, year) && IsCalendarDay(year, month, day);
}

// h:mm or h:mm:ss, 0 to 23 hours, or 1 to 12 followed by AM or PM.
bool ParseTime(TextCursor& cursor) {
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!cursor.Number(1, 2, hour) || !cursor.Take(':') || !cursor.Number(2, 2, minute)) {
        return false;
    }
    if (cursor.Take(':') && !cursor.Number(2, 2, second)) return false;
    if (minute > 59 || second > 59) return false;
    cursor.SkipBlanks();
    const size_t from = cursor.at;
    const bool meridiem = (cursor.Take('A') || cursor.Take('a') || cursor.Take('P') ||
                           cursor.Take('p')) &&
                          (cursor.Take('M') || cursor.Take('m'));
    if (!meridiem) cursor.at = from;
    return meridiem ? hour >= 1 && hour <= 12 : hour <= 23;
}

}  // namespace
bool IsDateAndTime(std::string_view text) {
    TextCursor cursor{text};
    cursor.SkipBlanks();
    if (!ParseDate(cursor)) return false;
    if (!cursor.SkipBlanks()) return false;  // the time stands apart from the date
    if (!ParseTime(cursor)) return false;
    cursor.SkipBlanks();
    return cursor.AtEnd();
}


void ReadHourlyLoadsFile(const std::filesystem::path& path, HourlyLoadTable& table, int& rows) {
    for (auto& row : table) row = {0, 0};
    rows = 0;
    runtime::TextFileReader reader(path);
    for (int line = 0; line < kHeaderLines && !reader.AtEnd(); ++line) reader.LineInput();
    while (!reader.AtEnd()) {
        const std::vector<std::string> fields = SplitFields(reader.LineInput());
        if (fields.size() < 2 || !IsDateAndTime(fields[1])) runtime::Raise(runtime::kTypeMismatch);
        const int hour = rows + 1;
        if (hour >= kHourlyRows) runtime::Raise(runtime::kSubscriptOutOfRange);
        // A line without loads leaves its hour at 0.
        table[hour][0] = fields.size() > 3 ? runtime::Val(fields[3]) : 0.0;
        table[hour][1] = fields.size() > 2 ? runtime::Val(fields[2]) : 0.0;
        rows = hour;
    }
}

}  // namespace borehole
