// The error policy of the program's event handlers.
//
// A handler that traps errors runs its body through RunTrapped: a type mismatch (13) runs the
// handler's reset; file not found (53), input past end of file (62), out of memory (7) and a
// file value that cannot be read (380) show a warning box with the description, " - " and the
// number; every other error ends the handler quietly. A std::bad_alloc counts as 7.
#pragma once

#include <functional>

class QWidget;

namespace platform {

// Returns true when the body finished without an error.
bool RunTrapped(const std::function<void()>& body, const std::function<void()>& onTypeMismatch = {},
                QWidget* parent = nullptr);

// The window-opening commands report only out of memory (7), the same way, and end quietly
// otherwise.
bool RunReportingOutOfMemory(const std::function<void()>& body, QWidget* parent = nullptr);

}  // namespace platform
