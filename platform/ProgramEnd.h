// Ends the program at once, as a fatal error of the report databases requires: no window is
// unloaded and nothing asks to save.
//
// Tests install a handler that throws, so that the call unwinds to the test instead of ending
// the test run. A handler that returns does not stop the end.
#pragma once

#include <functional>

namespace platform {

[[noreturn]] void EndProgram();

// Installs `handler` (empty restores the real end) and returns the previous one.
std::function<void()> SetProgramEndHandler(std::function<void()> handler);

}  // namespace platform
