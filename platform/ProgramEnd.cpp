#include "platform/ProgramEnd.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

std::function<void()>& installedHandler() {
    static std::function<void()> handler;
    return handler;
}

}  // namespace

void EndProgram() {
    if (installedHandler()) installedHandler()();
    std::fflush(nullptr);
    // No destructor runs: the windows still exist and must not be unloaded.
    std::quick_exit(0);
}

std::function<void()> SetProgramEndHandler(std::function<void()> handler) {
    std::function<void()> previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

}  // namespace platform
