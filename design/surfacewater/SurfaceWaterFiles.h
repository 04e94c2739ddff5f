// The surface-water design file (".zav") and defaults file ("vtysw.ini" in the program folder).
// Both start with a header line and the kind line "Surface Water Design"; each later item has a
// line of its own (design/DesignFileLines.h), in English units. The design file's link type is
// read from version 2 on and its freeze point from 5.1 on (32 deg F before).
//
// The readers fill the object they are given item by item and raise the run-time error of the
// first item they cannot take (53 no file, 62 the file ends early, 380 a line no item can be
// made of, naming the file): what was read before it stays in the object, so that a caller that
// must not keep half a file hands in a copy. Every number meets the rule of the box that shows it
// (SurfaceWaterFieldRules.h): one the box would not keep is replaced as the box would replace
// it, the values the pages derive are derived again, and stored results of which one lies past
// its rule are dropped. The inlet and water temperatures are kept as read, whichever side of
// each other they lie: comparing them is Calculate's part. A value that no rule can mend (a
// motor efficiency too small for the pump's power, a diffusivity of the file's own that gives no
// ground temperature) stops the reading with error 380, naming the file, the line and the value. The writers go through a temporary file and
// leave the old one in place when they fail.
#pragma once

#include <filesystem>
#include <string>

#include "runtime/ReplacedLines.h"
#include "design/DesignDefaults.h"
#include "design/DesignLink.h"
#include "design/SavedResults.h"
#include "shell/ProjectInformation.h"
#include "design/surfacewater/SurfaceWaterDesign.h"

struct DesignFileLayout;

namespace surfacewater {

struct SurfaceWaterDesignFile {
    ProjectInformation information = NewProjectInformation();
    SurfaceWaterDesign design;
    DesignLink link;
    double version = 0;  // of the file read; the writer writes its own
    // Set by the reader when a rule replaced a value the file held: the design differs from its
    // file, and its stored results are not those of its inputs.
    bool valuesReplaced = false;
    runtime::ReplacedLines replacedLines;  // the lines of the values replaced
    SavedResults saved;
};

void WriteSurfaceWaterDesignFile(const std::filesystem::path& path,
                                 const SurfaceWaterDesignFile& file);

// Sets seasonalCOP from the pump COPs once the results are read.
void ReadSurfaceWaterDesignFile(const std::filesystem::path& path, SurfaceWaterDesignFile& file);

// What the reader knows of a whole design file's lines after its comments: the items and the
// blocks this program has kept after them (design/DesignFileLines.h).
const DesignFileLayout& SurfaceWaterDesignFileLayout();

using SurfaceWaterDefaults = DesignDefaults<SurfaceWaterDesign>;

void WriteSurfaceWaterDefaultsFile(const std::filesystem::path& path,
                                   const SurfaceWaterDefaults& defaults);
void ReadSurfaceWaterDefaultsFile(const std::filesystem::path& path,
                                  SurfaceWaterDefaults& defaults);

}  // namespace surfacewater
