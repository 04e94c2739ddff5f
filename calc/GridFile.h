// Borehole grid files: bore positions of a field of any shape, in the program folder's
// "Grid Files" folder. Line 1 is the unit word ("English", "english", "ENGLISH" for feet,
// "Metric", "metric", "METRIC" for metres), then one "x,y" line per bore. A file that cannot be
// read whole is refused and leaves the caller's coordinates untouched; the status says which
// message the window shows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace modGFunction {

// A bore position in metres.
struct BorePoint {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const BorePoint&, const BorePoint&) = default;
};

enum class GridFileStatus {
    kAccepted,     // read whole (or no grid file was asked for)
    kBadUnitWord,  // line 1 is not one of the six unit words
    kRefused,      // missing, unreadable, unsafe name, no point, a line without a comma, a
                   // number out of range, or more bores than a 16-bit count holds
};

// The resource text a window shows for a status: 0 for none, 9059 for the unit word
// ("Unit designation in file must be either 'English' or 'Metric'."), 9060 otherwise
// ("Grid file verification error.").
int GridFileMessageId(GridFileStatus status);

// The file a stored grid-file name names: "Grid Files" under the program folder joined with
// the name, whose subfolders are separated by "\" (or "/"). Nothing when the file, with links
// and ".." parts followed, lies outside that folder: a name from a design file must not reach
// other files.
std::optional<std::filesystem::path> GridFilePath(const std::string& name);

// The name to store for a file the user chose: its path below the "Grid Files" folder, with
// its subfolders joined by "\". Nothing for a file that lies outside the folder.
std::optional<std::string> GridFileNameOf(const std::filesystem::path& chosen);

// Reads "Grid Files\<name>" under the program folder. Each point line gives x (the number at
// the start of the text before its first comma) and y (the number at the start of the text
// after it), in feet converted at 0.304799 m per ft or in metres; blank lines at the end are
// ignored. On success fills `coordinates` and sets `boreCount`; otherwise sets `boreCount` to
// 0 and leaves `coordinates` as they were. The name must name a file inside the folder
// (GridFilePath).
GridFileStatus ReadGridFile(const std::string& name, std::vector<BorePoint>& coordinates,
                            int16_t& boreCount);

}  // namespace modGFunction
