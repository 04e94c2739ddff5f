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

// The project information at the head of a design file: the names, the two dates, address and
// contacts, and the comments.
void WriteProjectInformation(DesignFileWriter& file, const ProjectInformation& information);
ProjectInformation ReadProjectInformation(DesignFileReader& file);

// Line 1, the header text followed by the program version ("6.5"), and line 2, the kind of
// design ("Horizontal Design"). The reader gives the version, the number formed by the last
// three characters of line 1, and passes over the kind.
void WriteFileHeader(DesignFileWriter& file, std::string_view header, std::string_view kind);
double ReadFileHeader(DesignFileReader& file);
