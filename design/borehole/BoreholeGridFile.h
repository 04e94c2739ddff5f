// The borehole window's check of a grid file in the program folder's "Grid Files" folder or a
// subfolder of it: line
// 1 one of the six unit words, then one "x,y" line per borehole, with no empty line anywhere.
// Stricter than the sizing's own reader, so that a file the window accepts is one the sizing
// reads the same way.
//
// Nothing is raised: a missing or unreadable file, a name that leads outside the folder, a file
// with no point, a line without a comma after its first character, a number out of range or
// more points than a 16-bit count holds all give kFailed, and no points.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace borehole {

enum class GridFileCheck {
    kRead,         // every point read
    kBadUnitWord,  // line 1 is not one of the six unit words
    kFailed,
};

struct GridFileRead {
    GridFileCheck check = GridFileCheck::kFailed;
    // Borehole positions in metres (x, y); English files are converted at 0.304799 m per ft.
    std::vector<std::array<double, 2>> points;
};

GridFileRead ReadBoreholeGridFile(const std::string& gridFileName);

}  // namespace borehole
