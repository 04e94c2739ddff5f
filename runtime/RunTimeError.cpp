/*
 * Builds the numbered errors that callers throw and the texts they carry. StandardDescription maps
 * a number to its wording and stands in wherever a description is empty. The two Raise functions
 * throw at once, while the three raisers for files first compose a sentence that names the file
 * and the line. The ones for an invalid value and an invalid count share the same opening, so
 * their messages read alike.
 */
#include "runtime/RunTimeError.h"

#include <utility>

#include "runtime/FieldRule.h"

namespace runtime {

// The base class is initialised first and the members follow in declared order, so description is
// moved from only in the last initialiser. Moving it any earlier would leave the later empty()
// test looking at a moved-from string.
RunTimeError::RunTimeError(int32_t number, std::string description)
    : std::runtime_error(description.empty() ? StandardDescription(number) : description),
      number_(number),
      description_(description.empty() ? StandardDescription(number) : std::move(description)) {}

RunTimeError::RunTimeError(int32_t number) : RunTimeError(number, StandardDescription(number)) {}

std::string RunTimeError::warningText() const {
    // Number 6 with its standard text gives "Overflow - 6".
    return description_ + " - " + std::to_string(number_);
}

std::string StandardDescription(int32_t number) {
    switch (number) {
        case kInvalidProcedureCall:
            return "Invalid procedure call or argument";
        case kOverflow:
            return "Overflow";
        case kOutOfMemory:
            return "Out of memory";
        case kSubscriptOutOfRange:
            return "Subscript out of range";
        case kDivisionByZero:
            return "Division by zero";
        case kTypeMismatch:
            return "Type mismatch";
        case kBadFileNameOrNumber:
            return "Bad file name or number";
        case kFileNotFound:
            return "File not found";
        case kFileAlreadyOpen:
            return "File already open";
        case kDeviceIoError:
            return "Device I/O error";
        case kDiskFull:
            return "Disk full";
        case kInputPastEndOfFile:
            return "Input past end of file";
        case kPermissionDenied:
            return "Permission denied";
        case kPathFileAccessError:
            return "Path/File access error";
        case kPathNotFound:
            return "Path not found";
        case kObjectNotSet:
            return "Object variable or With block variable not set";
        case kResourceNotFound:
            return "Resource not found";
        case kInvalidFileValue:
            return "Invalid property value";
        case kMemberNotFound:
            return "Object doesn't support this property or method";
        // Reached only by numbers outside ErrorNumber, since each of its values has a case above.
        default:
            return "Application-defined or object-defined error";
    }
}

void Raise(int32_t number) { throw RunTimeError(number); }

void Raise(int32_t number, std::string description) {
    throw RunTimeError(number, std::move(description));
}

namespace {

// 'The file "name" cannot be read: line 17 holds "-1"'
std::string UnreadableLine(const std::string& fileName, int line, const std::string& value) {
    // Ends without a full stop, because the callers either go on with "; the ..." or close the
    // sentence themselves.
    return "The file \"" + fileName + "\" cannot be read: line " + std::to_string(line) +
           " holds \"" + value + "\"";
}

}  // namespace

void RaiseInvalidFileValue(const std::string& fileName, int line, const std::string& value,
                           const FieldRule* field) {
    std::string description = UnreadableLine(fileName, line, value);
    if (field) {
        // A rule may have no name; the sentence then goes on as "; it takes ...".
        description += field->name ? std::string("; the ") + field->name : std::string("; it");
        description += " takes " + field->RangeText();
    }
    throw RunTimeError(kInvalidFileValue, description + ".");
}

void RaiseEndOfFile(const std::string& fileName, int lastLine) {
    // The standard wording stays in front, so the text still says which error it is before it
    // names the place.
    throw RunTimeError(kInputPastEndOfFile, StandardDescription(kInputPastEndOfFile) +
                                                ": the file \"" + fileName + "\" ends at line " +
                                                std::to_string(lastLine) +
                                                ", before its last item.");
}

void RaiseInvalidCount(const std::string& fileName, int line, const std::string& value,
                       const FieldRule& count, const std::string& mismatch) {
    // The name is joined without a null test, so the rule must have one;
    // RuledFileLines::RefuseCount checks this before it calls. The mismatch is a phrase that
    // follows the name and has no full stop of its own, such as "does not match the lines that
    // follow".
    throw RunTimeError(kInvalidFileValue, UnreadableLine(fileName, line, value) + "; the " +
                                              count.name + " " + mismatch + ".");
}

}  // namespace runtime
