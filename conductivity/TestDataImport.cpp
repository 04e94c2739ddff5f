/*
 * Turns a comma-separated log file into a TestLog. The reader takes one line at a time, splits it,
 * parses the date and time through a forward-only cursor and converts the other fields into the
 * next record slot. Elapsed times are measured from slot 0, so that slot must be filled before the
 * others. Failures are raised as run-time errors, and the log stays local until the end, so a
 * caller never receives half of one.
 */
#include "conductivity/TestDataImport.h"

#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <optional>

#include "runtime/CheckedMath.h"
#include "runtime/Rounding.h"
#include "runtime/RunTimeError.h"
#include "runtime/TextFile.h"
#include "runtime/Val.h"

namespace conductivity {
namespace {

constexpr size_t kMaxFields = 9;
constexpr size_t kPressureFormatFields = 8;

// Cursor over a date-time text: numbers and separators in sequence.
class DateTimeText {
public:
    explicit DateTimeText(std::string_view text) : text_(text) {}

    void SkipBlanks() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    // Skips blanks, then reads one to four digits; the cap keeps std::stoi within the range of
    // int. No digits, or more than four, gives nullopt, which the callers turn into a type
    // mismatch.
    std::optional<int> Number() {
        SkipBlanks();
        size_t start = at_;
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
        if (at_ == start || at_ - start > 4) return std::nullopt;
        return std::stoi(std::string(text_.substr(start, at_ - start)));
    }
    // Moves on only when the separator matches and skips no blanks first, so "1 /2/2024" fails
    // while "1/ 2/2024" parses.
    bool Take(char separator) {
        if (at_ < text_.size() && text_[at_] == separator) {
            ++at_;
            return true;
        }
        return false;
    }
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    std::string Rest() {
        SkipBlanks();
        std::string rest(text_.substr(at_));
        at_ = text_.size();
        for (char& c : rest) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) {
            rest.pop_back();
        }
        return rest;
    }

private:
    std::string_view text_;
    size_t at_ = 0;
};

// 29 becomes 2029 and 30 becomes 1930; a year of three or more digits is kept.
int TwoDigitYear(int year, size_t digits) {
    if (digits > 2) return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

std::chrono::sys_days ParseDatePart(DateTimeText& text) {
    const auto first = text.Number();
    if (!first) runtime::Raise(runtime::kTypeMismatch);
    int year = 0;
    int month = 0;
    int day = 0;
    if (text.Take('-')) {  // yyyy-mm-dd
        const auto m = text.Number();
        if (!m || !text.Take('-')) runtime::Raise(runtime::kTypeMismatch);
        const auto d = text.Number();
        if (!d) runtime::Raise(runtime::kTypeMismatch);
        year = *first;
        month = *m;
        day = *d;
    } else if (text.Take('/')) {  // m/d/yyyy, the user's short date form
        const auto d = text.Number();
        if (!d || !text.Take('/')) runtime::Raise(runtime::kTypeMismatch);
        const auto y = text.Number();
        if (!y) runtime::Raise(runtime::kTypeMismatch);
        month = *first;
        day = *d;
        // The digits are counted on the parsed number, so leading zeros do not count: 0024 becomes
        // 2024.
        year = TwoDigitYear(*y, std::to_string(*y).size());
    } else {
        runtime::Raise(runtime::kTypeMismatch);
    }
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // Catches days that the month does not have, such as 2/30/2024, before the conversion to a day
    // count.
    if (!date.ok()) runtime::Raise(runtime::kTypeMismatch);
    return std::chrono::sys_days(date);
}

int64_t ParseTimePart(DateTimeText& text) {
    text.SkipBlanks();
    // A date with no time after it means midnight.
    if (text.Peek() == '\0') return 0;
    const auto hours = text.Number();
    if (!hours || !text.Take(':')) runtime::Raise(runtime::kTypeMismatch);
    const auto minutes = text.Number();
    if (!minutes) runtime::Raise(runtime::kTypeMismatch);
    int seconds = 0;
    if (text.Take(':')) {
        const auto s = text.Number();
        if (!s) runtime::Raise(runtime::kTypeMismatch);
        seconds = *s;
    }
    int hour = *hours;
    const std::string suffix = text.Rest();
    if (suffix == "PM" || suffix == "AM") {
        if (hour < 1 || hour > 12) runtime::Raise(runtime::kTypeMismatch);
        // The remainder turns 12 into 0 first, so 12 AM is hour 0, 12 PM is 12 and 1 PM is 13.
        hour = hour % 12 + (suffix == "PM" ? 12 : 0);
    } else if (!suffix.empty()) {
        runtime::Raise(runtime::kTypeMismatch);
    }
    if (hour > 23 || *minutes > 59 || seconds > 59) runtime::Raise(runtime::kTypeMismatch);
    return hour * 3600LL + *minutes * 60LL + seconds;
}

bool IsBlank(std::string_view line) {
    for (char c : line) {
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

double FieldValue(const std::array<std::string, kMaxFields>& fields, size_t index) {
    return runtime::Val(fields[index]);
}

}  // namespace

std::vector<std::string> SplitTestDataLine(std::string_view line) {
    std::vector<std::string> fields;
    size_t comma = line.find(',');
    if (comma == std::string_view::npos) {
        fields.emplace_back(line);
        return fields;
    }
    // Each comma closes one field, so "a,b,c" gives a and b. The limit is tested before adding, so
    // nine fields pass and the tenth raises.
    while (comma != std::string_view::npos) {
        if (fields.size() == kMaxFields) runtime::Raise(runtime::kSubscriptOutOfRange);
        fields.emplace_back(line.substr(0, comma));
        line.remove_prefix(comma + 1);
        comma = line.find(',');
    }
    return fields;
}

int64_t ParseRecordTime(std::string_view text) {
    DateTimeText cursor(text);
    const std::chrono::sys_days date = ParseDatePart(cursor);
    const int64_t timeOfDay = ParseTimePart(cursor);
    // Days times 86400 plus the seconds of the day, with no time zone applied: 1/2/1970 1:00 gives
    // 86400 + 3600 = 90000.
    return date.time_since_epoch().count() * 86400LL + timeOfDay;
}

TestLog ReadTestDataFile(const std::filesystem::path& path, double groundTemperature) {
    runtime::TextFileReader file(path);
    file.LineInput();
    file.LineInput();

    TestLog log;
    // A short line keeps the fields of the line before, as the log format has always been read.
    std::array<std::string, kMaxFields> fields;
    // k is the slot of the next record and advances only after a complete one, so blank lines
    // leave no gaps.
    int k = 0;
    do {
        const std::string line = file.LineInput();
        // Blank lines (such as one at the end of the file) are no records.
        if (IsBlank(line)) {
            if (k == 0 && file.AtEnd()) runtime::Raise(runtime::kInputPastEndOfFile);
            // In a do-while loop, continue goes to the end-of-file test, so a trailing blank line
            // ends the loop normally once records exist.
            continue;
        }
        const std::vector<std::string> lineFields = SplitTestDataLine(line);
        for (size_t i = 0; i < lineFields.size(); ++i) fields[i] = lineFields[i];
        // The eight are comma-terminated fields, so the second pressure needs a comma after it to
        // be counted.
        log.pressureFormat = lineFields.size() == kPressureFormatFields;
        if (k > kLastRecordSlot) runtime::Raise(runtime::kSubscriptOutOfRange);

        TestRecord& record = log.records[k];
        record.recordNumber = runtime::CInt(std::floor(FieldValue(fields, 0)));
        record.recordTime = ParseRecordTime(fields[1]);
        // On the first record this subtracts the time just stored and gives 0, which is why its
        // logarithm is set to 0 below instead of being computed.
        const int64_t elapsed = record.recordTime - log.records[0].recordTime;
        record.elapsedSeconds = runtime::CLng(static_cast<double>(elapsed));
        record.elapsedHours = record.elapsedSeconds / 3600.0;
        record.lnElapsedHours = k == 0 ? 0.0 : runtime::Log(record.elapsedHours);
        record.powerReading1 = FieldValue(fields, 2);
        // The unit logs zero power once it has switched off; early zero readings are start-up.
        if (record.powerReading1 == 0 && FieldValue(fields, 0) > 10) {
            // Together with the k - 1 after the loop, this also drops the record before the stop:
            // a stop in slot 20 gives k = 19 and recordCount 18. The dropped slots still hold
            // readings, so only recordCount marks the end.
            --k;
            break;
        }
        record.powerReading2 = FieldValue(fields, 3);
        record.fluidTemps[0] = FieldValue(fields, 4);
        record.fluidTemps[1] = FieldValue(fields, 5);
        record.fluidTemps[2] = (record.fluidTemps[0] + record.fluidTemps[1]) / 2;
        record.fluidTemps[3] = record.fluidTemps[2] - groundTemperature;
        if (log.pressureFormat) {
            record.pressures = {FieldValue(fields, 6), FieldValue(fields, 7)};
        }
        ++k;
    } while (!file.AtEnd());
    log.recordCount = k - 1;
    // A stop on the first or second data line leaves no record to analyse.
    if (log.recordCount < 0) runtime::Raise(runtime::kInputPastEndOfFile, "No usable records");
    return log;
}

}  // namespace conductivity
