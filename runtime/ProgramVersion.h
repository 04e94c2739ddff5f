// The program's version as the header lines of its files carry it: major "." minor.
#pragma once

#include <string>

namespace runtime {

std::string ProgramVersionText();  // "6.5"

}  // namespace runtime
