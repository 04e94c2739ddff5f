// The program's version: major.minor as the header lines of its files carry it, and the
// revision the About box adds.
#pragma once

#include <string>

namespace runtime {

struct ProgramVersion {
    int major;
    int minor;
    int revision;
};

ProgramVersion CurrentProgramVersion();
std::string ProgramVersionText();  // "6.5"

}  // namespace runtime
