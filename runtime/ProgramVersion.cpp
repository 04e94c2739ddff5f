#include "runtime/ProgramVersion.h"

namespace runtime {

std::string ProgramVersionText() {
    return std::to_string(KORVANE_VERSION_MAJOR) + "." + std::to_string(KORVANE_VERSION_MINOR);
}

}  // namespace runtime
