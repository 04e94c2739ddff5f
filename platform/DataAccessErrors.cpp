/*
 * Gives each data access error number its text and raises the pair through the runtime. Callers
 * supply a number and optional detail, and control does not return to them.
 */
#include "platform/DataAccessErrors.h"

#include "runtime/RunTimeError.h"

namespace platform {
namespace {

std::string Description(int32_t number) {
    switch (number) {
        case kArgumentsWrong:
            return "Arguments are of the wrong type, out of range or in conflict.";
        case kNoCurrentRecord:
            return "There is no current record: the position is before the first or after the "
                   "last record, or the record was deleted.";
        case kNotSupported:
            return "The recordset does not support this operation.";
        case kItemNotFound:
            return "No field of that name.";
        case kObjectClosed:
            return "The operation is not allowed while the object is closed.";
        case kObjectOpen:
            return "The operation is not allowed while the object is open.";
        case kConnectionNotUsable:
            return "The connection is closed or cannot be used for this operation.";
        // Also serves kProviderError when it comes without detail.
        default:
            return "The database operation failed.";
    }
}

}  // namespace

void RaiseDataAccessError(int32_t number, const std::string& detail) {
    std::string description = Description(number);
    // A provider error shows the detail alone, as it is already a full message. Other numbers
    // append it: kItemNotFound with "Total" reads "No field of that name. Total".
    if (!detail.empty())
        description = number == kProviderError ? detail : description + " " + detail;
    runtime::Raise(number, description);
}

}  // namespace platform
