// The horizontal design file (".zav", 89 lines and one per comment line) and the horizontal
// defaults file ("vtyhz.ini" in the program folder, 39 lines). Both start with the header line
// and the kind line "Horizontal Design"; the later lines hold one item or a comma list of a
// mode pair or a trench layout, in English units. Readers honour the version gates 5 and 5.1
// of line 1 and give the items an older file lacks their defaults.
//
// A reader works on a copy and returns it only when the whole file was read: a missing file
// raises 53, one that ends early 62, a date it cannot take 13, and the caller's state stays as
// it was. A line no item can be made of (a number beyond the double range, an index beyond 16
// bits) raises 380 naming the file, the line and what it holds. Every number read then meets
// the rule of the box that shows it (HorizontalFieldRules.h), which replaces one outside it.
// A writer writes through a temporary file, raises what the file primitives raise and leaves
// the old file in place.
#pragma once

#include <filesystem>
#include <string>

#include "design/DesignDefaults.h"
#include "design/DesignLink.h"
#include "design/SavedResults.h"
#include "shell/ProjectInformation.h"
#include "design/horizontal/HorizontalDesign.h"
#include "runtime/ReplacedLines.h"

struct DesignFileLayout;

namespace horizontal {

struct HorizontalDesignFile {
    ProjectInformation information;
    HorizontalDesign design;
    DesignLink link;
    double version = 0;  // of the file read; ignored by the writer, which writes its own
    // The reader replaced a value no box would take: the design is not the file's.
    bool replaced = false;
    runtime::ReplacedLines replacedLines;  // read: the lines of the values replaced
    SavedResults saved;
};

void WriteHorizontalDesignFile(const std::filesystem::path& path, const HorizontalDesignFile& file);

// Starts from the built-in defaults; sets seasonalCOP from the heat-pump COPs. The Peak boxes
// are not kept in the file: a design read has both clear.
HorizontalDesignFile ReadHorizontalDesignFile(const std::filesystem::path& path);

// What the reader knows of a whole design file's lines after its comments: the items and the
// blocks this program has kept after them (design/DesignFileLines.h).
const DesignFileLayout& HorizontalDesignFileLayout();

using HorizontalDefaults = DesignDefaults<HorizontalDesign>;

void WriteHorizontalDefaultsFile(const std::filesystem::path& path,
                                 const HorizontalDefaults& defaults);

// Reads the items of the file over `start`; the others keep the values of `start`, except
// the soil type of a file older than 5.1, which becomes 3.
HorizontalDefaults ReadHorizontalDefaultsFile(const std::filesystem::path& path,
                                              HorizontalDefaults start);

}  // namespace horizontal
