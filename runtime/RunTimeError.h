// The run-time error that engine code raises and window handlers trap.
//
// Every failure that the program's error policy reacts to carries a number (6 overflow,
// 7 out of memory, 13 type mismatch, 53 file not found, 62 input past end of file, ...) and a
// description. Calculations trap nothing: they throw, and the calling window decides.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace runtime {

struct FieldRule;

// The error numbers the program tests or raises.
enum ErrorNumber : int32_t {
    kInvalidProcedureCall = 5,
    kOverflow = 6,
    kOutOfMemory = 7,
    kSubscriptOutOfRange = 9,
    kDivisionByZero = 11,
    kTypeMismatch = 13,
    kBadFileNameOrNumber = 52,
    kFileNotFound = 53,
    kFileAlreadyOpen = 55,
    kDeviceIoError = 57,
    kDiskFull = 61,
    kInputPastEndOfFile = 62,
    kPermissionDenied = 70,
    kPathFileAccessError = 75,
    kPathNotFound = 76,
    kObjectNotSet = 91,
    kResourceNotFound = 326,
    // A file holds a value that no box of the program would accept (a count that disagrees
    // with the rows after it, a field that cannot be read): the reading stops and says where.
    kInvalidFileValue = 380,
    kMemberNotFound = 438,
};

// what() is the description.
class RunTimeError : public std::runtime_error {
public:
    RunTimeError(int32_t number, std::string description);  // empty: the standard one
    explicit RunTimeError(int32_t number);  // with the standard description of the number

    int32_t number() const { return number_; }
    const std::string& description() const { return description_; }
    // The warning text the program shows for it: description, " - " and the number.
    std::string warningText() const;

private:
    int32_t number_;
    std::string description_;
};

// The standard description of an error number ("Overflow", "File not found", ...);
// "Application-defined or object-defined error" for numbers without one.
std::string StandardDescription(int32_t number);

[[noreturn]] void Raise(int32_t number);
[[noreturn]] void Raise(int32_t number, std::string description);

// Raises kInvalidFileValue with a description that names the file, the line and the value:
// 'The file "name" cannot be read: line 17 holds "-1".' Given the rule of the field the line
// fills, it names the field and what it takes as well: '... holds "-1"; the comment count
// takes a whole number from 1 to 32767.'
[[noreturn]] void RaiseInvalidFileValue(const std::string& fileName, int line,
                                        const std::string& value,
                                        const FieldRule* field = nullptr);
// Raises kInputPastEndOfFile naming the file and the last line it holds: 'Input past end of
// file: the file "name" ends at line 120, before its last item.'
[[noreturn]] void RaiseEndOfFile(const std::string& fileName, int lastLine);
// The same for a count that its rule holds but that the lines after it are not: the count
// and how it misses them are named instead ('... line 17 holds "2"; the comment count is more
// than the comment lines that follow.'). `count` has a name.
[[noreturn]] void RaiseInvalidCount(const std::string& fileName, int line,
                                    const std::string& value, const FieldRule& count,
                                    const std::string& mismatch);

}  // namespace runtime
