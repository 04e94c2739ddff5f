// Starting an outside program without waiting for it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class WindowState { Normal, Minimized };

struct StartRequest {
    std::filesystem::path program;
    std::vector<std::string> arguments;
    WindowState state = WindowState::Normal;
};

// Starts the program detached; false when it is missing or does not start.
bool StartProgram(const StartRequest& request);

// Tests replace the starter to record what would have been started. An empty function
// restores the real one.
using ProgramStarter = std::function<bool(const StartRequest&)>;
void SetProgramStarter(ProgramStarter starter);

}  // namespace platform
