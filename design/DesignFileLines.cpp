/*
 * Writes design files line by line and reads them back, turning low-level read errors into errors
 * that name the file and the line. The writer has two modes: it writes to a file, or it records
 * just the kind of each line. Such kinds let the reader check a comment count against the lines
 * that follow it. Reading depends on order, as nothing in the plain lines says which item they
 * hold. Numbers noted while reading can later be compared with what the rules made of them, to
 * list the replaced ones.
 */
#include "design/DesignFileLines.h"

#include <algorithm>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/FieldRule.h"
#include "runtime/ProgramVersion.h"
#include "runtime/Rounding.h"
#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

DesignFileWriter::DesignFileWriter(std::filesystem::path target) : file_(std::move(target)) {}

// Records line kinds in the caller's vector, which must outlive the writer. No file is opened, so
// the same writing code can run just to learn its layout.
DesignFileWriter::DesignFileWriter(std::vector<runtime::ItemLine>& itemLines)
    : itemLines_(&itemLines) {}

namespace {

constexpr runtime::ItemLine kTextLine{0};
constexpr runtime::ItemLine kNumberLine{1};

// A list of numbers, a value never set among them, or a text where any item is not a number.
runtime::ItemLine ListLine(const std::vector<runtime::ListItem>& items) {
    for (const runtime::ListItem& item : items) {
        if (std::holds_alternative<std::string>(item) ||
            std::holds_alternative<runtime::Date>(item)) {
            return kTextLine;
        }
    }
    // The number of items on the line: 7.5, 2 and an unset value give 3. One text or date among
    // them makes the whole line count as text, 0.
    return {static_cast<int>(items.size())};
}

}  // namespace

// The single-line writers end here, so the choice between recording and writing is made once for
// them. List chooses for itself, because its items share one line.
void DesignFileWriter::WriteLine(std::string_view line, runtime::ItemLine kind) {
    if (itemLines_ != nullptr) {
        itemLines_->push_back(kind);
    } else {
        file_->WriteLine(line);
    }
}

void DesignFileWriter::Text(std::string_view text) { WriteLine(text, kTextLine); }

void DesignFileWriter::Formed(std::string_view text, runtime::ItemLine form) {
    WriteLine(text, form);
}

void DesignFileWriter::Number(double value) {
    WriteLine(runtime::ListItemText(value), kNumberLine);
}

void DesignFileWriter::Integer(int16_t value) { WriteLine(std::to_string(value), kNumberLine); }

void DesignFileWriter::Flag(bool value) { WriteLine(value ? "1" : "0", kNumberLine); }

void DesignFileWriter::Date(const runtime::Date& value) {
    WriteLine(runtime::ListItemText(value), kTextLine);
}

// The count goes first, since the comment lines carry no end mark: two lines of comments are
// written as 2 and then the two lines. DesignFileReader::Comments depends on this order.
void DesignFileWriter::Comments(std::string_view comments) {
    const auto lines = runtime::SplitAtLineBreaks(comments);
    WriteLine(std::to_string(lines.size()), kNumberLine);
    for (const std::string_view line : lines) WriteLine(line, kTextLine);
}

void DesignFileWriter::List(const std::vector<runtime::ListItem>& items) {
    if (itemLines_ != nullptr) {
        itemLines_->push_back(ListLine(items));
    } else {
        file_->WriteList(items);
    }
}

void DesignFileWriter::Commit() {
    // A writer that records kinds has no file, and committing it does nothing.
    if (file_) file_->Commit();
}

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

// Runs one read and gives an end-of-file error the file's name and line. Other errors pass
// unchanged, so that callers can still tell an overflow by its number.
template <typename Read>
auto DesignFileReader::BeforeTheEnd(Read read) const {
    try {
        return read();
    } catch (const runtime::RunTimeError& error) {
        if (error.number() != runtime::kInputPastEndOfFile) throw;
        runtime::RaiseEndOfFile(fileName_, file_.lineNumber());
    }
}

void DesignFileReader::RaiseCutShort() const {
    runtime::RaiseEndOfFile(fileName_, file_.lineNumber());
}

std::string DesignFileReader::Text() {
    return BeforeTheEnd([this] { return file_.LineInput(); });
}

// Keeps the address of the field beside the value read, because Replaced looks at the field again
// later. The field must therefore stay where it is, neither moved nor destroyed, until then.
void ReadNumbers::Note(const double& value, int line, std::string text) {
    reads_.push_back({&value, value, line, std::move(text)});
}

void ReadNumbers::Note(const int16_t& value, int line, std::string text) {
    reads_.push_back({&value, static_cast<double>(value), line, std::move(text)});
}

runtime::ReplacedLines ReadNumbers::Replaced(std::span<const FieldOfRule> fields) const {
    runtime::ReplacedLines replaced;
    for (const Read& read : reads_) {
        // Fields of both types are compared as plain addresses, which is how a noted number finds
        // its rule. Numbers without a rule in the list are left out.
        const void* field = std::visit([](const auto* value) -> const void* { return value; },
                                       read.value);
        const auto ruled = std::find_if(fields.begin(), fields.end(),
                                        [field](const FieldOfRule& f) { return f.field == field; });
        if (ruled == fields.end()) continue;
        const double now = std::visit([](const auto* value) { return double(*value); }, read.value);
        // NaN is never read: the reader raises for a number beyond the double range.
        const bool byRule = ruled->dependent ? now != read.read : !ruled->rule->Holds(read.read);
        if (byRule) replaced.Note(read.line, read.text, ruled->rule->Shown(now));
    }
    return replaced;
}

double DesignFileReader::Number() { return NumberOf(Text()); }

int16_t DesignFileReader::Integer() { return IntegerOf(Text()); }

// Works on text already read, so the line named in the error is the one read last. Call it before
// reading on.
double DesignFileReader::NumberOf(const std::string& line) const {
    try {
        return runtime::Val(line);
    } catch (const runtime::RunTimeError& error) {
        if (error.number() != runtime::kOverflow) throw;
        RaiseInvalid(line);
    }
}

// Reading the number and narrowing it to 16 bits can both overflow. Either way the error carries
// the range, so 40000 is reported against -32768 to 32767.
int16_t DesignFileReader::IntegerOf(const std::string& line) const {
    try {
        return runtime::CInt(runtime::Val(line));
    } catch (const runtime::RunTimeError& error) {
        if (error.number() != runtime::kOverflow) throw;
        runtime::RaiseInvalidFileValue(fileName_, file_.lineNumber(), line, &kSixteenBits);
    }
}

// A number other than 0 counts as true, not just the 1 the writer puts there.
bool DesignFileReader::Flag() { return Number() != 0; }

runtime::Date DesignFileReader::Date() {
    const std::string text = Text();
    // The cut is made on a copy, so that an error still quotes the line as it stands in the file.
    std::string line = text;
    // A time of day after the date is dropped: the members hold dates only.
    const size_t blank = line.find(' ', 1);
    // With D for the day, "#D 14:30#" becomes "#D#". The search for the blank starts after the
    // opening mark, and a line without both marks is left as it is.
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

std::string DesignFileReader::Comments(std::span<const runtime::ItemLine> itemsAfter,
                                       std::span<const std::vector<runtime::ItemLine>> keptAfter) {
    const std::string countLine = Text();
    // Kept for the errors below, which must name the line of the count.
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
    // Text that is no number, a 0 and a 40000 all stop here, before the count is narrowed to int.
    if (!count || !kCommentCount.Holds(*count)) {
        runtime::RaiseInvalidFileValue(fileName_, countLineNumber, countLine, &kCommentCount);
    }
    // Looks ahead without moving the reader, which must still stand at the first comment line for
    // the loop below.
    const std::vector<std::string> rest = LinesLeft();
    const int lines = static_cast<int>(*count);
    // An older file's lines after its comments are not known: there only a count beyond the
    // lines left shows.
    using runtime::CountMiss;
    runtime::CommentCountFit fit{
        lines > static_cast<int>(rest.size()) ? CountMiss::kAbove : CountMiss::kNone};
    // With the kinds of the following items known, this verdict replaces the first one and can
    // also find a count that is too small. Without them, a count of 5 before 3 remaining lines is
    // caught, but a count of 2 passes.
    if (!itemsAfter.empty()) fit = runtime::FitCommentCount(rest, lines, itemsAfter, keptAfter);
    if (fit.miss != CountMiss::kNone) {
        runtime::RaiseInvalidCount(fileName_, countLineNumber, countLine, kCommentCount,
                                   fit.miss == CountMiss::kAbove
                                       ? "is more than the comment lines that follow"
                                       : "is less than the comment lines that follow");
    }
    keptLayout_ = fit.keptLayout;
    std::string comments;
    // Line breaks go between the lines and not after the last, so the text splits into the same
    // number of lines when it is written again.
    for (int line = 0; line < *count; ++line) {
        if (line > 0) comments += "\r\n";
        comments += Text();
    }
    return comments;
}

std::vector<std::string> DesignFileReader::LinesLeft() const {
    // Reads on through a copy of the reader; file_ keeps its position.
    runtime::TextFileReader ahead = file_;
    std::vector<std::string> lines;
    while (!ahead.AtEnd()) lines.push_back(ahead.LineInput());
    return lines;
}

// For items that share a line with others: an overflow is reported with the whole line, as the
// single item is not at hand. The rule, where given, adds the allowed range.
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
    return ItemOfLine([this] { return BeforeTheEnd([this] { return file_.InputDouble(); }); });
}

std::optional<double> DesignFileReader::ItemIfSet() {
    const std::string text = BeforeTheEnd([this] { return file_.InputString(); });
    // An empty item means a value that was never set, which must stay distinct from a stored 0.
    if (text.empty()) return std::nullopt;
    return ItemOfLine([&text] { return runtime::Val(text); });
}

int16_t DesignFileReader::IntegerItem() {
    return ItemOfLine([this] { return BeforeTheEnd([this] { return file_.InputInt16(); }); },
                      &kSixteenBits);
}

namespace {

// One layout serves both directions, so writing and reading cannot drift apart. Its order is the
// file's order: moving an item here changes how existing files are read.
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
                            std::span<const runtime::ItemLine> itemsAfterComments,
                            std::span<const std::vector<runtime::ItemLine>> keptAfter) {
    // The comments come last because their count is checked against the items that follow the
    // project information.
    DesignItemsIn in{file};
    InformationItems(in, info);
    info.comments = file.Comments(itemsAfterComments, keptAfter);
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

void ReadLinesAfterBlocks(DesignFileReader& reader, SavedResults& saved,
                          std::span<const runtime::FieldRule> foundAtRules,
                          runtime::ReplacedLines* replaced,
                          const std::function<void(const std::string&)>& other) {
    // Other files have no marked lines at this place, and the reader is left where it stands.
    if (KeptBlockOf(reader) != KeptBlock::kMarkedAfter) return;
    while (!reader.AtEnd()) {
        const std::string line = reader.Text();
        // Checked before the line is used, since a last line without its line end may hold only
        // part of its text.
        if (reader.LastLineUnended()) reader.RaiseCutShort();
        const auto foundAt = FoundAtOfLine(line);
        if (!foundAt || foundAtRules.empty()) {
            if (other) other(line);
            continue;
        }
        // Starts afresh, so a later line of this kind replaces an earlier one.
        saved.foundAt.clear();
        bool kept = foundAt->size() == foundAtRules.size();
        // Goes by the rules and not by the line, so the result has one value per rule. With three
        // rules and a line of two values, the third takes its reset; values beyond the rules are
        // dropped. Either mismatch in number, or a value outside its rule, marks the line as
        // replaced.
        for (size_t k = 0; k < foundAtRules.size(); ++k) {
            const runtime::FieldRule& rule = foundAtRules[k];
            const std::optional<int64_t> value =
                k < foundAt->size() ? (*foundAt)[k] : std::optional<int64_t>();
            const bool holds = value && rule.Holds(static_cast<double>(*value));
            kept = kept && holds;
            saved.foundAt.push_back(
                static_cast<int16_t>(holds ? static_cast<double>(*value) : rule.reset));
        }
        // Without a list to note them in, the resets still take effect, but unreported.
        if (!kept && replaced != nullptr) {
            replaced->Note(reader.lineNumber(), line, FoundAtLine(saved.foundAt));
        }
    }
}

// Hands back the end-of-file error instead of throwing it, and nothing when the read finished.
// What the read stored before the end stays stored, and other errors go on to the caller.
std::optional<runtime::RunTimeError> ReadEndedEarly(const std::function<void()>& read) {
    try {
        read();
    } catch (const runtime::RunTimeError& error) {
        if (error.number() != runtime::kInputPastEndOfFile) throw;
        return error;
    }
    return std::nullopt;
}
