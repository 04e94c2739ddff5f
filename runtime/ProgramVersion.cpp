/*
 * Takes the three version numbers from the KORVANE_VERSION constants and joins the first two into
 * text, without the revision.
 */
#include "runtime/ProgramVersion.h"

namespace runtime {

ProgramVersion CurrentProgramVersion() {
    return {KORVANE_VERSION_MAJOR, KORVANE_VERSION_MINOR, KORVANE_VERSION_REVISION};
}

std::string ProgramVersionText() {
    const ProgramVersion version = CurrentProgramVersion();
    return std::to_string(version.major) + "." + std::to_string(version.minor);
}

}  // namespace runtime
