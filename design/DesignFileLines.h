// The line conventions of the design and defaults files: every item on a line of its own.
//
// A text is written as held; a number as its shortest decimal text that reads back unchanged
// and read leniently (the leading number, 0 for none); an integer is read as a number rounded
// half to even to 16 bits; a flag is written 1 or 0 and read as on for any number but 0; a date
// is written #yyyy-mm-dd# and read with or without a time of day (13 for anything else).
// Reading past the last line raises 62, as the file primitives do, naming the file and its last
// line. A line no item can be made
// of (a number beyond the double range, an integer beyond 16 bits, a comment count that is not
// the count of the comment lines after it) raises 380 naming the file, the line and its text, and
// for an integer or the comment count, what the line takes or how the count misses its lines.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "design/SavedResults.h"
#include "shell/DesignKind.h"
#include "shell/ProjectInformation.h"
#include "runtime/CommentCount.h"
#include "runtime/FieldRule.h"
#include "runtime/ReplacedLines.h"
#include "runtime/Rounding.h"
#include "runtime/RunTimeError.h"
#include "runtime/TextFile.h"

class DesignFileWriter {
public:
    // Writes through a temporary file beside `target`; nothing replaces it before Commit.
    explicit DesignFileWriter(std::filesystem::path target);
    // Writes nothing: keeps the kind of each line that would have been written.
    explicit DesignFileWriter(std::vector<runtime::ItemLine>& itemLines);

    // A line break inside a text would move every later item to another line: it is written
    // as a blank.
    void Text(std::string_view text);
    // A text of a form of its own (runtime/CommentCount.h).
    void Formed(std::string_view text, runtime::ItemLine form);
    void Number(double value);  // 6 for inf or NaN, which could not be read back
    void Integer(int16_t value);
    void Flag(bool value);
    void Date(const runtime::Date& value);
    // Comments take one line per line of their text (N, then the N lines); line breaks are
    // CR LF, CR or LF.
    void Comments(std::string_view comments);
    // Several items on one line, as a comma list.
    void List(const std::vector<runtime::ListItem>& items);

    void Commit();

private:
    void WriteLine(std::string_view line, runtime::ItemLine kind);

    std::optional<runtime::TextFileWriter> file_;
    std::vector<runtime::ItemLine>* itemLines_ = nullptr;
};

class DesignFileReader {
public:
    explicit DesignFileReader(const std::filesystem::path& path);  // 53 when it cannot be read

    // Stops the reading at the line read last: 380 naming the file, the line and `text`.
    [[noreturn]] void RaiseInvalid(const std::string& text) const;

    std::string Text();
    double Number();
    int16_t Integer();
    // What Number and Integer make of `line`, the line read last.
    double NumberOf(const std::string& line) const;
    int16_t IntegerOf(const std::string& line) const;
    int lineNumber() const { return file_.lineNumber(); }  // of the line read last
    bool AtEnd() const { return file_.AtEnd(); }           // no line left to read
    // The kept block that follows the items of the layout after the comments read, as an index
    // into the kept layouts Comments was given, or runtime::kItemsAlone.
    int keptLayout() const { return keptLayout_; }
    std::string lineText() const { return file_.lineText(); }  // the line read last
    // The line read last ends the file without a line end.
    bool LastLineUnended() const { return file_.AtEnd() && !file_.endsInLineBreak(); }
    // 62 naming the file and the line read last, as for a file that ended before its items.
    [[noreturn]] void RaiseCutShort() const;
    bool Flag();
    runtime::Date Date();
    // The count N and the N lines, joined with CR LF. N is a whole number from 1 (as the writer
    // writes it) and the file holds N lines after it; anything else would shift every later
    // item, so it raises 380. Given `itemsAfter`, the item lines a whole file holds after its
    // comments, a count that takes items for comments or comments for items raises 380 as well
    // (runtime/CommentCount.h), and a file that lacks lines is taken as cut short.
    // `keptAfter`: the kept blocks this program's files have held after those, which older
    // readers pass over. The file is read by the layout its lines hold: a count fits where the
    // items alone or with one of the blocks, each kind of line in its place, stand after the
    // comments.
    std::string Comments(std::span<const runtime::ItemLine> itemsAfter = {},
                         std::span<const std::vector<runtime::ItemLine>> keptAfter = {});
    // The next item of a comma list, which may stand with others on its line. An item beyond
    // the double range, or beyond 16 bits for an integer, raises 380 with the whole line.
    double Item();
    // The same, none for an empty item (a value never set).
    std::optional<double> ItemIfSet();
    int16_t IntegerItem();  // rounded half to even

private:
    std::vector<std::string> LinesLeft() const;  // after the line read last
    // Runs `read`, which reads on from the line read last; the end of the file raises 62
    // naming the file and its last line.
    template <typename Read>
    auto BeforeTheEnd(Read read) const;
    // `read` reads an item of the current line; 380 for one no number can be made of, naming
    // what `rule` takes where it is given.
    template <typename Read>
    auto ItemOfLine(Read read, const runtime::FieldRule* rule = nullptr);

    runtime::TextFileReader file_;
    std::string fileName_;
    int keptLayout_ = runtime::kItemsAlone;
};

// The items of a file, written once for both directions: a layout is a function template over
// an item stream, run with DesignItemsOut to write a file and with DesignItemsIn to read it
// back in the same order and of the same kinds. Each call takes one or more items, each on a
// line of its own.
struct DesignItemsOut {
    DesignFileWriter& file;
    void text(const auto&... values) { (file.Text(values), ...); }
    void formed(const std::string& value, runtime::ItemLine form) { file.Formed(value, form); }
    // An int16_t is an index kept as a number.
    void number(const auto&... values) { (file.Number(values), ...); }
    void integer(const auto&... values) { (file.Integer(values), ...); }
    void flag(const auto&... values) { (file.Flag(values), ...); }
    void date(const auto&... values) { (file.Date(values), ...); }
};

// The rule of the box that shows a number a reading fills. Where the box's rule depends on other
// inputs as well (`dependent`), the number is replaced wherever it changed.
struct FieldOfRule {
    const void* field;
    const runtime::FieldRule* rule;
    bool dependent = false;
};

// The numbers a reading took and the lines they stand on, so that the lines whose values the
// boxes' rules replace after the reading can be named.
class ReadNumbers {
public:
    void Note(const double& value, int line, std::string text);
    void Note(const int16_t& value, int line, std::string text);
    // The lines whose numbers the rules of `fields` replaced, each value as its box shows it. A
    // number its rule holds, recomputed or not, and one the design derives from others (no rule
    // in `fields`) is no replaced one.
    runtime::ReplacedLines Replaced(std::span<const FieldOfRule> fields) const;

private:
    struct Read {
        std::variant<const double*, const int16_t*> value;
        double read;
        int line;
        std::string text;
    };
    std::vector<Read> reads_;
};

struct DesignItemsIn {
    DesignFileReader& file;
    ReadNumbers* numbers = nullptr;  // where given, notes each number read
    void text(auto&... values) { ((values = file.Text()), ...); }
    // The reading found the line of its form where it stands.
    void formed(std::string& value, runtime::ItemLine) { value = file.Text(); }
    void number(auto&... values) { (readNumber(values), ...); }
    void integer(auto&... values) { (readNumber(values), ...); }
    void flag(auto&... values) { ((values = file.Flag()), ...); }
    void date(auto&... values) { ((values = file.Date()), ...); }

private:
    void readNumber(double& value) {
        const std::string text = file.Text();
        value = file.NumberOf(text);
        if (numbers != nullptr) numbers->Note(value, file.lineNumber(), text);
    }
    void readNumber(int16_t& value) {
        const std::string text = file.Text();
        value = file.IntegerOf(text);
        if (numbers != nullptr) numbers->Note(value, file.lineNumber(), text);
    }
};

// The project information at the head of a design file: the names, the two dates, address and
// contacts, and the comments. The reader fills `information` item by item, so a file that ends
// early leaves the items before its end read.
void WriteProjectInformation(DesignFileWriter& file, const ProjectInformation& information);
void ReadProjectInformation(DesignFileReader& file, ProjectInformation& information,
                            std::span<const runtime::ItemLine> itemsAfterComments = {},
                            std::span<const std::vector<runtime::ItemLine>> keptAfter = {});
ProjectInformation ReadProjectInformation(DesignFileReader& file);

// Line 1, the file's header text followed by the program version ("6.5"), and line 2, the
// kind of design ("Horizontal Design"). The reader gives the version, the number formed by the
// last three characters of line 1, and passes over the kind.
enum class DesignFileType { Design, Defaults };
void WriteFileHeader(DesignFileWriter& file, DesignFileType type, DesignKind kind);
double ReadFileHeader(DesignFileReader& file);

// Writes a file through a temporary one: the header, the project information of a design file,
// then what `items` writes through an item stream of type Io; the old file stays in place when
// anything fails. The readers read a file the same way round.
template <typename Io = DesignItemsOut, typename Items>
void WriteDefaultsFileItems(const std::filesystem::path& path, DesignKind kind, Items items) {
    DesignFileWriter writer(path);
    WriteFileHeader(writer, DesignFileType::Defaults, kind);
    Io out{writer};
    items(out);
    writer.Commit();
}

template <typename Io = DesignItemsOut, typename Items>
void WriteDesignFileItems(const std::filesystem::path& path, DesignKind kind,
                          const ProjectInformation& information, Items items) {
    DesignFileWriter writer(path);
    WriteFileHeader(writer, DesignFileType::Design, kind);
    WriteProjectInformation(writer, information);
    Io out{writer};
    items(out);
    writer.Commit();
}

// `items` reads the rest of the file knowing the version of line 1.
template <typename Io = DesignItemsIn, typename Items>
void ReadDefaultsFileItems(const std::filesystem::path& path, Items items) {
    DesignFileReader reader(path);
    const double version = ReadFileHeader(reader);
    Io in{reader};
    items(in, version);
}

// The item lines that `items` writes through an item stream of type Io.
template <typename Io = DesignItemsOut, typename Items>
std::vector<runtime::ItemLine> ItemLinesOf(Items items) {
    std::vector<runtime::ItemLine> lines;
    DesignFileWriter recorder(lines);
    Io out{recorder};
    items(out);
    return lines;
}

// The item lines of each kept block, in the order of kKeptBlocks, that `kept(out, block)` writes
// through an item stream of type Io.
template <typename Io = DesignItemsOut, typename Kept>
std::vector<std::vector<runtime::ItemLine>> KeptLayoutsOf(Kept kept) {
    std::vector<std::vector<runtime::ItemLine>> layouts;
    for (const KeptBlock block : kKeptBlocks) {
        layouts.push_back(ItemLinesOf<Io>([&](Io& out) { kept(out, block); }));
    }
    return layouts;
}

// The kept block that follows the items of the file `reader` reads.
inline KeptBlock KeptBlockOf(const DesignFileReader& reader) {
    return static_cast<KeptBlock>(reader.keptLayout());
}

// The lines after the kept blocks of a file that holds them whole: the inputs the results were
// found at into `saved`, every other line to `other`, which passes over a line it does not know
// (a later program's). Each value found at is held to the rule of its box in `foundAtRules`: one
// outside it, or missing, is kept as the box would keep it, and its line noted in `replaced`;
// a kind without such rules passes the line over. The lines there are written whole: a last
// one without its line end was cut inside, and raises 62 as a file that ends early.
void ReadLinesAfterBlocks(DesignFileReader& reader, SavedResults& saved,
                          std::span<const runtime::FieldRule> foundAtRules = {},
                          runtime::ReplacedLines* replaced = nullptr,
                          const std::function<void(const std::string&)>& other = {});

// The results kept after the last item of the layout, and after them the inputs they were
// found at where the kind names them.
template <typename Io>
void WriteKeptResults(Io& out, const SavedResults& saved) {
    SavedResults written = AsWritten(saved);
    SavedResultsItems(out, written, KeptBlock::kMarkedAfter);
    if (!saved.foundAt.empty()) out.text(FoundAtLine(saved.foundAt));
}

// What a design file's reader knows of its layout to check the comment count: from version
// `since` on, a whole file holds `itemsAfterComments` after its comments.
struct DesignFileLayout {
    double since = 0;
    std::vector<runtime::ItemLine> itemsAfterComments;
    // The blocks this program has written after them, where older readers stop, in the order
    // of kKeptBlocks.
    std::vector<std::vector<runtime::ItemLine>> keptAfter;
};

// `version` and `information` are filled as the file gives them, so that a file that ends early
// leaves what was read before its end.
template <typename Io = DesignItemsIn, typename Items>
void ReadDesignFileItems(const std::filesystem::path& path, double& version,
                         ProjectInformation& information, const DesignFileLayout& layout,
                         Items items) {
    DesignFileReader reader(path);
    version = ReadFileHeader(reader);
    // An older file's lines after the comments are not counted: it reads as it always did.
    using Lines = std::span<const runtime::ItemLine>;
    using Blocks = std::span<const std::vector<runtime::ItemLine>>;
    const bool counted = version >= layout.since;
    ReadProjectInformation(reader, information,
                           counted ? Lines(layout.itemsAfterComments) : Lines(),
                           counted ? Blocks(layout.keptAfter) : Blocks());
    Io in{reader};
    items(in);
}

// Runs `read`, which reads a file item by item. The error (62, naming the file and its last
// line) when the file ended before its last item: the items read before its end stay read. Any
// other error goes on to the caller.
std::optional<runtime::RunTimeError> ReadEndedEarly(const std::function<void()>& read);
