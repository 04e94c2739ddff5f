// The line-oriented primitives of the program's own text files.
//
// A file is written with two primitives: a plain line (the text as it is, a line break in it
// written as a blank) and a comma list (numbers bare with "." as decimal separator, strings in
// double quotes, dates as #yyyy-mm-dd#, flags as #TRUE#/#FALSE#, an unset value as nothing
// between its commas).
// Files are written as UTF-8 with LF line ends, through a temporary file that replaces the
// target only when everything was written.
//
// The reader takes LF or CRLF files in UTF-8, or Windows-1252 where the bytes are not valid
// UTF-8. It reads plain lines (`LineInput`) or comma-list items one at a time (`Input...`),
// the items flowing across line ends as the original reader's did. Reading past the end
// raises 62; a file that cannot be opened raises 53.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace runtime {

using Date = std::chrono::year_month_day;

// One comma-list item. monostate is the unset value, written as nothing. A string literal
// selects std::string, an int or int16_t selects int64_t.
using ListItem = std::variant<std::monostate, double, float, int64_t, std::string, Date, bool>;

// Lines as the writer puts them into a file, kept in memory: what a file would hold, to write
// or to compare with what a file holds now.
class TextLines {
public:
    // A plain line: a CR or LF inside the text would end the line early and read back as
    // another text, so each one is written as a blank.
    void WriteLine(std::string_view text);
    void WriteList(const std::vector<ListItem>& items);  // a comma list, one line
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

class TextFileWriter {
public:
    // Opens a temporary file beside `target`; raises 75 (61 for a full disk) when it cannot be
    // created. The errors of the writer name the target's file name and the system's reason.
    explicit TextFileWriter(std::filesystem::path target);
    ~TextFileWriter();  // without Commit the temporary file is removed and the target kept
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // The lines are kept in memory until Commit; writing after Commit raises 52.
    void WriteLine(std::string_view text);
    void WriteList(const std::vector<ListItem>& items);
    void WriteLines(const TextLines& lines);

    // Writes the lines to the temporary file and renames it over the target; raises 75 (or 61
    // for a full disk) on failure, leaving the old target untouched and no temporary file.
    void Commit();

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::string buffer_;  // the lines written so far
    bool committed_ = false;
};

// The text of one comma-list item as the writer puts it in the line: numbers in their shortest
// round-trip form ("0.1", "-2", "1e+20"), a '"' inside a string as a single quote (the format
// cannot hold it), each line break inside a string as LF (the form the reader gives it). An
// infinite or NaN number raises 6 rather than write what reads back as 0.
std::string ListItemText(const ListItem& item);

// The lines of a text, split at each line break: CR LF, a lone CR or a lone LF. An empty text
// is one empty line.
std::vector<std::string_view> SplitAtLineBreaks(std::string_view text);

// The text with each of its line breaks (as SplitAtLineBreaks finds them) as `lineBreak`.
std::string WithLineBreaks(std::string_view text, std::string_view lineBreak);

class TextFileReader {
public:
    // Reads the whole file; raises 53 when it does not exist or cannot be read.
    explicit TextFileReader(const std::filesystem::path& path);
    // Reads from text already in memory (for tests and clipboard data).
    static TextFileReader FromText(std::string_view text);

    bool AtEnd() const;      // no further line or item to read
    // Whether the text ends in a line break (an empty text too): a last line without one may
    // have been cut inside.
    bool endsInLineBreak() const { return endsInLineBreak_; }
    int lineNumber() const;  // 1-based number of the line last read (0 before any)
    // The text of that line, whole even while its items are read one by one ("" before any).
    std::string lineText() const;

    // The next whole line, without its line end. After some items of a line were read, the
    // rest of that line is dropped and the next line is returned.
    std::string LineInput();

    // The next comma-list item. A field ends at "," or at the line end; after the last field
    // of a line the next one starts on the next line, and an empty line is one empty field.
    // A quoted field runs to its closing quote (commas and line breaks inside are kept) and
    // anything after that quote up to the next "," is skipped.
    // A number item is read leniently (Val of its text; an empty item is 0; #TRUE# is -1); a
    // string item is the text between its quotes, or the bare text trimmed, with each line
    // break in it as LF (a lone CR included, as the writer writes it); a date item must
    // be a #yyyy-mm-dd# literal (else 13); a flag item is #TRUE#/#FALSE# or a number (non-zero
    // is true). #NULL# is the unset value: "", 0 or false. Any other #...# item raises 13 where
    // a number or flag is wanted.
    double InputDouble();
    int16_t InputInt16();  // rounded half to even, 6 outside the 16-bit range
    int32_t InputInt32();
    std::string InputString();
    Date InputDate();
    bool InputBool();

private:
    enum class FieldKind { kBare, kQuoted, kHash };
    struct Field {
        FieldKind kind = FieldKind::kBare;
        std::string text;  // without quotes; a #...# field with its "#"s
    };

    TextFileReader() = default;
    Field NextField();
    std::string QuotedFieldText();
    void SkipPastFieldEnd();
    static double FieldNumber(const Field& field);

    std::vector<std::string> lines_;
    size_t line_ = 0;    // index of the next line to start
    size_t column_ = 0;  // position inside lines_[line_ - 1] while items remain on it
    bool inLine_ = false;
    bool endsInLineBreak_ = true;
};

// The file version of a header line: the number formed by its last three characters
// ("Vantry Data File Version 6.5" gives 6.5). A shorter line reads as Val of the whole line.
double FileVersion(std::string_view headerLine);

// Decodes file bytes: UTF-8 (a leading BOM dropped) when valid, Windows-1252 otherwise (the
// bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D that it leaves undefined keep their C1 code point).
std::string DecodeFileText(std::string_view bytes);

}  // namespace runtime
