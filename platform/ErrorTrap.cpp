/*
 * Runs a handler's body and turns what it throws into a warning box, a call of the caller's reset
 * step or a silent end, leaving the caller a plain true or false. Both entry points share one
 * helper that shows the error's own warning text.
 */
#include "platform/ErrorTrap.h"

#include <QString>
#include <exception>
#include <new>

#include "platform/Dialogs.h"
#include "runtime/RunTimeError.h"

namespace platform {
namespace {

void warn(const runtime::RunTimeError& error, QWidget* parent) {
    MsgBox(QString::fromStdString(error.warningText()),
           Buttons::OK, Icon::Warning, {}, parent);
}

bool isWarned(int32_t number) {
    return number == runtime::kFileNotFound || number == runtime::kInputPastEndOfFile ||
           number == runtime::kOutOfMemory || number == runtime::kInvalidFileValue;
}

}  // namespace

bool RunTrapped(const std::function<void()>& body, const std::function<void()>& onTypeMismatch,
                QWidget* parent) {
    try {
        body();
        return true;
    } catch (const runtime::RunTimeError& error) {
        if (error.number() == runtime::kTypeMismatch) {
            // The reset is optional, and it runs inside the catch block: an error it raises itself
            // goes on to the caller.
            if (onTypeMismatch) onTypeMismatch();
        } else if (isWarned(error.number())) {
            warn(error, parent);
        }
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so its clause stands before the general one;
        // after it, running out of memory would end silently.
        warn(runtime::RunTimeError(runtime::kOutOfMemory), parent);
    } catch (const std::exception&) {
        // Any other failure of a handler ends it quietly, as an untrapped-number error does.
    }
    return false;
}

bool RunReportingOutOfMemory(const std::function<void()>& body, QWidget* parent) {
    try {
        body();
        return true;
    } catch (const runtime::RunTimeError& error) {
        if (error.number() == runtime::kOutOfMemory) warn(error, parent);
    } catch (const std::bad_alloc&) {
        warn(runtime::RunTimeError(runtime::kOutOfMemory), parent);
    }
    return false;
}

}  // namespace platform
