#include "runtime/TextFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <system_error>

#include "runtime/Rounding.h"
#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

namespace runtime {

// ---------------------------------------------------------------------------------------------
// Writing

namespace {

// Shortest round-trip text: a double and a float each in their own shortest form (0.1f is
// "0.1", not "0.100000001490116").
template <typename Number>
std::string NumberText(Number value) {
    if (!std::isfinite(value)) Raise(kOverflow);  // would read back as 0: refuse to write it
    if (value == 0) return "0";                   // no "-0"
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string QuotedText(const std::string& value) {
    // The list format has no escape for a double quote; a single quote keeps the text readable.
    // The reader joins the lines of a quoted string with LF, and a CR before a line end would
    // be taken as part of it: every line break goes out as LF, which reads back as written.
    std::string text = "\"";
    for (char c : WithLineBreaks(value, "\n")) text += c == '"' ? '\'' : c;
    return text + '"';
}

std::string DateText(const Date& date) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "#%04d-%02u-%02u#", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return buffer;
}

struct ItemTextVisitor {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(double value) const { return NumberText(value); }
    std::string operator()(float value) const { return NumberText(value); }
    std::string operator()(int64_t value) const { return std::to_string(value); }
    std::string operator()(const std::string& value) const { return QuotedText(value); }
    std::string operator()(const Date& value) const { return DateText(value); }
    std::string operator()(bool value) const { return value ? "#TRUE#" : "#FALSE#"; }
};

// A name beside the target that no other writer uses: "." + name + random part + ".tmp".
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    const unsigned unique = seed ^ (counter.fetch_add(1) * 2654435761u);
    // Cut so that a name near the file-system limit still leaves room for the suffix.
    const std::string base = target.filename().string().substr(0, 200);
    std::ostringstream name;
    name << '.' << base << '.' << std::hex << unique << ".tmp";
    return target.parent_path() / name.str();
}

bool IsDiskFull(int error) { return error == ENOSPC || error == EDQUOT; }

// The error of a write that failed with the system's `error`, naming the file and why:
// 'Path/File access error: the file "h.zon" cannot be written (Is a directory).'
[[noreturn]] void RaiseNotWritten(const std::filesystem::path& target, int error) {
    const int32_t number = IsDiskFull(error) ? kDiskFull : kPathFileAccessError;
    std::string description = StandardDescription(number) + ": the file \"" +
                              target.filename().string() + "\" cannot be written";
    if (error != 0) description += " (" + std::generic_category().message(error) + ")";
    throw RunTimeError(number, description + ".");
}

}  // namespace

std::string ListItemText(const ListItem& item) { return std::visit(ItemTextVisitor{}, item); }

std::vector<std::string_view> SplitAtLineBreaks(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t pos = 0; pos < text.size(); ++pos) {
        if (text[pos] != '\r' && text[pos] != '\n') continue;
        lines.push_back(text.substr(start, pos - start));
        if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
        start = pos + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::string WithLineBreaks(std::string_view text, std::string_view lineBreak) {
    const std::vector<std::string_view> lines = SplitAtLineBreaks(text);
    std::string joined(lines.front());
    for (size_t line = 1; line < lines.size(); ++line) {
        joined += lineBreak;
        joined += lines[line];
    }
    return joined;
}

TextFileWriter::TextFileWriter(std::filesystem::path target) : target_(std::move(target)) {
    // Exclusive creation: a name that exists already is someone else's; try another.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate = TemporaryNameBeside(target_);
        if (std::FILE* file = std::fopen(candidate.c_str(), "wbx")) {
            std::fclose(file);
            temporary_ = candidate;
            return;
        }
        if (errno != EEXIST) break;
    }
    RaiseNotWritten(target_, errno);
}

TextFileWriter::~TextFileWriter() {
    if (!committed_ && !temporary_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
    }
}

void TextLines::WriteLine(std::string_view text) {
    for (char c : text) text_ += c == '\r' || c == '\n' ? ' ' : c;
    text_ += '\n';
}

void TextLines::WriteList(const std::vector<ListItem>& items) {
    std::string line;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) line += ',';
        line += ListItemText(items[i]);
    }
    // Not through WriteLine: a quoted string keeps its line breaks, which the reader joins.
    text_ += line;
    text_ += '\n';
}

void TextFileWriter::WriteLine(std::string_view text) {
    TextLines line;
    line.WriteLine(text);
    WriteLines(line);
}

void TextFileWriter::WriteList(const std::vector<ListItem>& items) {
    TextLines line;
    line.WriteList(items);
    WriteLines(line);
}

void TextFileWriter::WriteLines(const TextLines& lines) {
    if (committed_) Raise(kBadFileNameOrNumber);
    buffer_ += lines.text();
}

void TextFileWriter::Commit() {
    if (committed_ || temporary_.empty()) Raise(kBadFileNameOrNumber);
    int error = 0;
    if (std::FILE* file = std::fopen(temporary_.c_str(), "wb")) {
        if (std::fwrite(buffer_.data(), 1, buffer_.size(), file) != buffer_.size() ||
            std::fflush(file) != 0) {
            error = errno;
        }
        if (std::fclose(file) != 0 && error == 0) error = errno;
        if (error == 0) {
            std::error_code renameError;
            std::filesystem::rename(temporary_, target_, renameError);
            if (!renameError) {
                committed_ = true;
                return;
            }
            error = renameError.value();
        }
    } else {
        error = errno;
    }
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
    temporary_.clear();
    RaiseNotWritten(target_, error);
}

// ---------------------------------------------------------------------------------------------
// Decoding

namespace {

// Length of the valid UTF-8 sequence at `pos`, or 0 when it is not one (overlong forms,
// surrogates and code points above U+10FFFF included).
size_t Utf8SequenceLength(std::string_view bytes, size_t pos) {
    const auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(pos);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (pos + length > bytes.size()) return 0;
    if (at(pos + 1) < low || at(pos + 1) > high) return 0;
    for (size_t i = 2; i < length; ++i) {
        if (at(pos + i) < 0x80 || at(pos + i) > 0xBF) return 0;
    }
    return length;
}

bool IsValidUtf8(std::string_view bytes) {
    for (size_t pos = 0; pos < bytes.size();) {
        const size_t length = Utf8SequenceLength(bytes, pos);
        if (length == 0) return false;
        pos += length;
    }
    return true;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Windows-1252 differs from Latin-1 only in 0x80-0x9F. The five bytes it leaves undefined keep
// their C1 code point, as Windows itself converts them.
constexpr char32_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

std::string FromWindows1252(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        AppendUtf8(text, byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : byte);
    }
    return text;
}

}  // namespace

std::string DecodeFileText(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    if (IsValidUtf8(bytes)) return std::string(bytes);
    return FromWindows1252(bytes);
}

// ---------------------------------------------------------------------------------------------
// Reading

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

bool IsFieldBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsFieldBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsFieldBlank(text.back())) text.remove_suffix(1);
    return text;
}

// "yyyy-mm-dd" (month and day may have one digit); false when it is not a valid date.
bool ParseDate(std::string_view text, Date& date) {
    int parts[3] = {0, 0, 0};
    size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (pos >= text.size() || text[pos] != '-') return false;
            ++pos;
        }
        const size_t maxDigits = i == 0 ? 4 : 2;
        const auto result = std::from_chars(
            text.data() + pos, text.data() + std::min(text.size(), pos + maxDigits), parts[i]);
        if (result.ec != std::errc() || result.ptr == text.data() + pos) return false;
        pos = static_cast<size_t>(result.ptr - text.data());
    }
    if (pos != text.size()) return false;
    date = std::chrono::year{parts[0]} / std::chrono::month{static_cast<unsigned>(parts[1])} /
           std::chrono::day{static_cast<unsigned>(parts[2])};
    return date.ok();
}

}  // namespace

TextFileReader::TextFileReader(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) Raise(kFileNotFound);
    std::ifstream file(path, std::ios::binary);
    if (!file) Raise(kFileNotFound);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) Raise(kFileNotFound);
    const std::string text = DecodeFileText(bytes);
    lines_ = SplitLines(text);
    endsInLineBreak_ = text.empty() || text.back() == '\n';
}

TextFileReader TextFileReader::FromText(std::string_view text) {
    TextFileReader reader;
    const std::string decoded = DecodeFileText(text);
    reader.lines_ = SplitLines(decoded);
    reader.endsInLineBreak_ = decoded.empty() || decoded.back() == '\n';
    return reader;
}

bool TextFileReader::AtEnd() const { return !inLine_ && line_ >= lines_.size(); }

int TextFileReader::lineNumber() const { return static_cast<int>(line_); }

std::string TextFileReader::lineText() const { return line_ == 0 ? "" : lines_[line_ - 1]; }

std::string TextFileReader::LineInput() {
    inLine_ = false;  // the rest of a partly read line is dropped
    if (line_ >= lines_.size()) Raise(kInputPastEndOfFile);
    return lines_[line_++];
}

TextFileReader::Field TextFileReader::NextField() {
    if (!inLine_) {
        if (line_ >= lines_.size()) Raise(kInputPastEndOfFile);
        ++line_;
        column_ = 0;
        inLine_ = true;
    }
    const std::string& line = lines_[line_ - 1];
    while (column_ < line.size() && IsFieldBlank(line[column_])) ++column_;

    Field field;
    if (column_ < line.size() && line[column_] == '"') {
        field.kind = FieldKind::kQuoted;
        field.text = QuotedFieldText();
    } else {
        const size_t end = std::min(line.find(',', column_), line.size());
        field.text = std::string(Trimmed(std::string_view(line).substr(column_, end - column_)));
        column_ = end;
        if (field.text.size() >= 2 && field.text.front() == '#' && field.text.back() == '#') {
            field.kind = FieldKind::kHash;
        }
    }
    SkipPastFieldEnd();
    return field;
}

// The text between the quotes starting at column_. A string that the line ends inside goes on
// with the next line, as a line break inside quotes belongs to the string.
std::string TextFileReader::QuotedFieldText() {
    std::string text;
    ++column_;  // opening quote
    for (;;) {
        const std::string& line = lines_[line_ - 1];
        const size_t close = line.find('"', column_);
        if (close != std::string::npos) {
            text += line.substr(column_, close - column_);
            column_ = close + 1;
            return text;
        }
        text += line.substr(column_);
        if (line_ >= lines_.size()) {  // unclosed at the end of the file: take what is there
            column_ = line.size();
            return text;
        }
        text += '\n';
        ++line_;
        column_ = 0;
    }
}

// Moves past the "," that ends the field, skipping anything before it (text after a closing
// quote); at the line end the next field starts on the next line.
void TextFileReader::SkipPastFieldEnd() {
    const std::string& line = lines_[line_ - 1];
    const size_t comma = line.find(',', column_);
    if (comma == std::string::npos) {
        inLine_ = false;
        column_ = 0;
    } else {
        column_ = comma + 1;
    }
}

double TextFileReader::InputDouble() { return FieldNumber(NextField()); }

double TextFileReader::FieldNumber(const Field& field) {
    if (field.kind == FieldKind::kHash) {
        if (field.text == "#TRUE#") return -1;  // True is -1 as a number
        if (field.text == "#FALSE#" || field.text == "#NULL#") return 0;
        Raise(kTypeMismatch);
    }
    return Val(field.text);
}

int16_t TextFileReader::InputInt16() { return CInt(InputDouble()); }

int32_t TextFileReader::InputInt32() { return CLng(InputDouble()); }

std::string TextFileReader::InputString() {
    const Field field = NextField();
    if (field.kind == FieldKind::kHash && field.text == "#NULL#") return {};
    return WithLineBreaks(field.text, "\n");
}

Date TextFileReader::InputDate() {
    const Field field = NextField();
    Date date;
    if (field.kind != FieldKind::kHash ||
        !ParseDate(std::string_view(field.text).substr(1, field.text.size() - 2), date)) {
        Raise(kTypeMismatch);
    }
    return date;
}

bool TextFileReader::InputBool() {
    const Field field = NextField();
    if (field.kind == FieldKind::kHash) {
        if (field.text == "#TRUE#") return true;
        if (field.text == "#FALSE#" || field.text == "#NULL#") return false;
        Raise(kTypeMismatch);
    }
    return Val(field.text) != 0;
}

double FileVersion(std::string_view headerLine) {
    // Three characters, not bytes: step back over UTF-8 continuation bytes.
    size_t start = headerLine.size();
    for (int characters = 0; characters < 3 && start > 0; ++characters) {
        --start;
        while (start > 0 && (static_cast<unsigned char>(headerLine[start]) & 0xC0) == 0x80) --start;
    }
    return Val(headerLine.substr(start));
}

}  // namespace runtime
