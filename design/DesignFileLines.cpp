#include "design/DesignFileLines.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/CommentCount.h"
#include "runtime/FieldRule.h"
#include "runtime/ProgramVersion.h"
#include "runtime/Rounding.h"
#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

DesignFileWriter::DesignFileWriter(std::filesystem::path target) : file_(std::move(target)) {}

void DesignFileWriter::Text(std::string_view text) { file_.WriteLine(text); }

void DesignFileWriter::Number(double value) { file_.WriteLine(runtime::ListItemText(value)); }

void DesignFileWriter::Integer(int16_t value) { file_.WriteLine(std::to_string(value)); }

void DesignFileWriter::Flag(bool value) { file_.WriteLine(value ? "1" : "0"); }

void DesignFileWriter::Date(const runtime::Date& value) {
    file_.WriteLine(runtime::ListItemText(value));
}

void DesignFileWriter::Comments(std::string_view comments) {
    const auto lines = runtime::SplitAtLineBreaks(comments);
    file_.WriteLine(std::to_string(lines.size()));
    for (const std::string_view line : lines) file_.WriteLine(line);
}

void DesignFileWriter::List(const std::vector<runtime::ListItem>& items) { file_.WriteList(items); }

void DesignFileWriter::Commit() { file_.Commit(); }

namespace {

// The comment count as the writer writes it: the lines of the comments, at least one.
constexpr runtime::FieldRule kCommentCount =
    runtime::FieldRule{1, 32767, 1, {}, true}.Named("comment count");
// What an integer item holds.
constexpr runtime::FieldRule kSixteenBits{-32768, 32767, 0, {}, true};

}  // namespace

DesignFileReader::DesignFileReader(const std::filesystem::path& path)
    : file_(path), fileName_(path.filename().string()) {}

void DesignFileReader::RaiseInvalid(const std::string& text) const {
    runtime::RaiseInvalidFileValue(fileName_, file_.lineNumber(), text);
}

std::string DesignFileReader::Text() { return file_.LineInput(); }

void ReadNumbers::Note(const double& value, int line, std::string text) {
    reads_.push_back({&value, value, line, std::move(text)});
}

void ReadNumbers::Note(const int16_t& value, int line, std::string text) {
    reads_.push_back({&value, static_cast<double>(value), line, std::move(text)});
}

runtime::ReplacedLines ReadNumbers::Replaced() const {
    runtime::ReplacedLines replaced;
    for (const Read& read : reads_) {
        const double now = std::visit([](const auto* value) { return double(*value); }, read.value);
        // NaN is never read: the reader raises for a number beyond the double range.
        if (now != read.read) replaced.Note(read.line, read.text, now);
    }
    return replaced;
}

double DesignFileReader::Number() { return NumberOf(file_.LineInput()); }

int16_t DesignFileReader::Integer() { return IntegerOf(file_.LineInput()); }

double DesignFileReader::NumberOf(const std::string& line) const {
    try {
        return runtime::Val(line);
    } catch (const runtime::RunTimeError& error) {
        if (error.number() != runtime::kOverflow) throw;
        RaiseInvalid(line);
    }
}

int16_t DesignFileReader::IntegerOf(const std::string& line) const {
    try {
        return runtime::CInt(runtime::Val(line));
    } catch (const runtime::RunTimeError& error) {
        if (error.number() != runtime::kOverflow) throw;
        runtime::RaiseInvalidFileValue(fileName_, file_.lineNumber(), line, &kSixteenBits);
    }
}

bool DesignFileReader::Flag() { return Number() != 0; }

runtime::Date DesignFileReader::Date() {
    const std::string text = file_.LineInput();
    std::string line = text;
    // A time of day after the date is dropped: the members hold dates only.
    const size_t blank = line.find(' ', 1);
    if (line.size() > 2 && line.front() == '#' && line.back() == '#' &&
        blank != std::string::npos) {
        line = line.substr(0, blank) + '#';
    }
    try {
        return runtime::TextFileReader::FromText(line).InputDate();
    } catch (const runtime::RunTimeError& error) {
        // The line alone is read: its end is not the file's.
        if (error.number() != runtime::kTypeMismatch &&
            error.number() != runtime::kInputPastEndOfFile) {
            throw;
        }
        RaiseInvalid(text);
    }
}

std::string DesignFileReader::Comments(std::optional<int> linesAfter) {
    const std::string countLine = file_.LineInput();
    const int countLineNumber = file_.lineNumber();
    // A line end of CR LF left on the line, or blanks after the count, still give the count.
    std::string_view countText = countLine;
    while (!countText.empty() && (countText.back() == '\r' || countText.back() == ' ')) {
        countText.remove_suffix(1);
    }
    std::optional<double> count;
    try {
        count = runtime::ParseNumber(countText);
    } catch (const runtime::RunTimeError&) {
        // beyond the double range: no count either
    }
    if (!count || !kCommentCount.Holds(*count)) {
        runtime::RaiseInvalidFileValue(fileName_, countLineNumber, countLine, &kCommentCount);
    }
    const std::vector<std::string> rest = LinesLeft();
    const int lines = static_cast<int>(*count);
    // An older file's lines after its comments are not known: there only a count beyond the
    // lines left shows.
    using runtime::CountMiss;
    CountMiss miss = lines > static_cast<int>(rest.size()) ? CountMiss::kAbove : CountMiss::kNone;
    if (linesAfter) miss = runtime::CommentCountMiss(rest, lines, *linesAfter, 0);
    if (miss != CountMiss::kNone) {
        runtime::RaiseInvalidCount(fileName_, countLineNumber, countLine, kCommentCount,
                                   miss == CountMiss::kAbove
                                       ? "is more than the comment lines that follow"
                                       : "is less than the comment lines that follow");
    }
    std::string comments;
    for (int line = 0; line < *count; ++line) {
        if (line > 0) comments += "\r\n";
        comments += file_.LineInput();
    }
    return comments;
}

std::vector<std::string> DesignFileReader::LinesLeft() const {
    runtime::TextFileReader ahead = file_;
    std::vector<std::string> lines;
    while (!ahead.AtEnd()) lines.push_back(ahead.LineInput());
    return lines;
}

template <typename Read>
auto DesignFileReader::ItemOfLine(Read read, const runtime::FieldRule* rule) {
    try {
        return read();
    } catch (const runtime::RunTimeError& error) {
        if (error.number() != runtime::kOverflow) throw;
        runtime::RaiseInvalidFileValue(fileName_, file_.lineNumber(), file_.lineText(), rule);
    }
}

double DesignFileReader::Item() {
    return ItemOfLine([this] { return file_.InputDouble(); });
}

std::optional<double> DesignFileReader::ItemIfSet() {
    const std::string text = file_.InputString();
    if (text.empty()) return std::nullopt;
    return ItemOfLine([&text] { return runtime::Val(text); });
}

int16_t DesignFileReader::IntegerItem() {
    return ItemOfLine([this] { return file_.InputInt16(); }, &kSixteenBits);
}

namespace {

template <typename Io, typename Information>
void InformationItems(Io& io, Information& info) {
    io.text(info.projectName, info.designerName);
    io.date(info.currentDate, info.projectStartDate);
    io.text(info.clientName, info.addressLine1, info.addressLine2, info.city, info.state, info.zip,
            info.country, info.phone, info.fax, info.email);
}

}  // namespace

void WriteProjectInformation(DesignFileWriter& file, const ProjectInformation& info) {
    DesignItemsOut out{file};
    InformationItems(out, info);
    file.Comments(info.comments);
}

void ReadProjectInformation(DesignFileReader& file, ProjectInformation& info,
                            std::optional<int> linesAfterComments) {
    DesignItemsIn in{file};
    InformationItems(in, info);
    info.comments = file.Comments(linesAfterComments);
}

ProjectInformation ReadProjectInformation(DesignFileReader& file) {
    ProjectInformation info = NewProjectInformation();
    ReadProjectInformation(file, info);
    return info;
}

void WriteFileHeader(DesignFileWriter& file, DesignFileType type, DesignKind kind) {
    const std::string_view header = type == DesignFileType::Design
                                        ? "Vantry Data File Version "
                                        : "Vantry Initialization File Version ";
    file.Text(std::string(header) + runtime::ProgramVersionText());
    file.Text(Info(kind).fileKindLine);
}

double ReadFileHeader(DesignFileReader& file) {
    const double version = runtime::FileVersion(file.Text());
    file.Text();
    return version;
}

bool ReadEndedEarly(const std::function<void()>& read) {
    try {
        read();
    } catch (const runtime::RunTimeError& error) {
        if (error.number() != runtime::kInputPastEndOfFile) throw;
        return true;
    }
    return false;
}
