// The line conventions of the design and defaults files: every item on a line of its own.
//
// A text is written as held; a number as its shortest decimal text that reads back unchanged
// and read leniently (the leading number, 0 for none); an integer is read as a number rounded
// half to even to 16 bits (6 outside the range); a flag is written 1 or 0 and read as on for
// any number but 0; a date is written #yyyy-mm-dd# and read with or without a time of day
// (13 for anything else). Reading past the last line raises 62, as the file primitives do.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "design/ProjectInformation.h"
#include "runtime/Rounding.h"
#include "runtime/TextFile.h"

class DesignFileWriter {
public:
    // Writes through a temporary file beside `target`; nothing replaces it before Commit.
    explicit DesignFileWriter(std::filesystem::path target);

    // A line break inside a text would move every later item to another line: it is written
    // as a blank.
    void Text(std::string_view text);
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
    runtime::TextFileWriter file_;
};

class DesignFileReader {
public:
    explicit DesignFileReader(const std::filesystem::path& path);  // 53 when it cannot be read

    std::string Text();
    double Number();
    int16_t Integer();
    bool Flag();
    runtime::Date Date();
    // The count N and the N lines, joined with CR LF.
    std::string Comments();
    // The next item of a comma list, which may stand with others on its line.
    double Item();
    int16_t IntegerItem();  // rounded half to even, 6 outside the 16-bit range

private:
    runtime::TextFileReader file_;
};

// The items of a file, written once for both directions: a layout is a function template over
// an item stream, run with DesignItemsOut to write a file and with DesignItemsIn to read it
// back in the same order and of the same kinds.
struct DesignItemsOut {
    DesignFileWriter& file;
    void text(const std::string& value) { file.Text(value); }
    void number(const double& value) { file.Number(value); }
    void number(const int16_t& value) { file.Number(value); }  // an index kept as a number
    void integer(const int16_t& value) { file.Integer(value); }
    void flag(const bool& value) { file.Flag(value); }
    void date(const runtime::Date& value) { file.Date(value); }
};

struct DesignItemsIn {
    DesignFileReader& file;
    void text(std::string& value) { value = file.Text(); }
    void number(double& value) { value = file.Number(); }
    void number(int16_t& value) { value = runtime::CInt(file.Number()); }
    void integer(int16_t& value) { value = file.Integer(); }
    void flag(bool& value) { value = file.Flag(); }
    void date(runtime::Date& value) { value = file.Date(); }
};

// The project information at the head of a design file: the names, the two dates, address and
// contacts, and the comments. The reader fills `information` item by item, so a file that ends
// early leaves the items before its end read.
void WriteProjectInformation(DesignFileWriter& file, const ProjectInformation& information);
void ReadProjectInformation(DesignFileReader& file, ProjectInformation& information);
ProjectInformation ReadProjectInformation(DesignFileReader& file);

// Line 1, the header text followed by the program version ("6.5"), and line 2, the kind of
// design ("Horizontal Design"). The reader gives the version, the number formed by the last
// three characters of line 1, and passes over the kind.
void WriteFileHeader(DesignFileWriter& file, std::string_view header, std::string_view kind);
double ReadFileHeader(DesignFileReader& file);
