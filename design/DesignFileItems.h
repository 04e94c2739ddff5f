// The items of a design or defaults file, written once for both directions: a layout is a
// function template over an item stream, run with DesignItemsOut to write a file and with
// DesignItemsIn to read it back in the same order and of the same kinds
// (design/DesignFileLines.h gives the line conventions).
#pragma once

#include <cstdint>
#include <string>

#include "design/DesignFileLines.h"
#include "runtime/ProgramVersion.h"
#include "runtime/Rounding.h"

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

// The project information at the head of every design file, before its comments: names, the
// two dates, then the address and contacts.
template <typename Io, typename Information>
void ProjectInformationItems(Io& io, Information& info) {
    io.text(info.projectName);
    io.text(info.designerName);
    io.date(info.currentDate);
    io.date(info.projectStartDate);
    io.text(info.clientName);
    io.text(info.addressLine1);
    io.text(info.addressLine2);
    io.text(info.city);
    io.text(info.state);
    io.text(info.zip);
    io.text(info.country);
    io.text(info.phone);
    io.text(info.fax);
    io.text(info.email);
}

// Line 1, the header with the program's version, and line 2, the kind of design.
inline void WriteDesignFileHeader(DesignFileWriter& file, const std::string& header,
                                  const std::string& kind) {
    file.Text(header + runtime::ProgramVersionText());
    file.Text(kind);
}

// The version of line 1; line 2, the kind, is skipped.
inline double ReadDesignFileHeader(DesignFileReader& file) {
    const double version = runtime::FileVersion(file.Text());
    file.Text();
    return version;
}
