// The surface-water design file (".zav") and defaults file ("vtysw.ini" in the program folder).
// Both start with a header line and the kind line "Surface Water Design"; each later item has a
// line of its own (design/DesignFileLines.h), in English units. The design file's link type is
// read from version 2 on and its freeze point from 5.1 on (32 deg F before).
//
// The readers fill the object they are given item by item and raise the run-time error of the
// first item they cannot take (53 no file, 62 the file ends early, 6 a count beyond 16 bits,
// 13 a date they cannot read): what was read before it stays in the object, so a caller that
// must not keep half a file hands in a copy. A flow or fluid property outside the fluid page's
// limits takes the page's reset value, as a typed one would. The writers go through a temporary file and leave
// the old one in place when they fail.
#pragma once

#include <filesystem>
#include <string>

#include "design/DesignDefaults.h"
#include "design/DesignLink.h"
#include "shell/ProjectInformation.h"
#include "design/surfacewater/SurfaceWaterDesign.h"

namespace surfacewater {

struct SurfaceWaterDesignFile {
    ProjectInformation information = NewProjectInformation();
    SurfaceWaterDesign design;
    DesignLink link;
    double version = 0;  // of the file read; the writer writes its own
};

void WriteSurfaceWaterDesignFile(const std::filesystem::path& path,
                                 const SurfaceWaterDesignFile& file);

// Sets seasonalCOP from the pump COPs once the results are read.
void ReadSurfaceWaterDesignFile(const std::filesystem::path& path, SurfaceWaterDesignFile& file);

using SurfaceWaterDefaults = DesignDefaults<SurfaceWaterDesign>;

void WriteSurfaceWaterDefaultsFile(const std::filesystem::path& path,
                                   const SurfaceWaterDefaults& defaults);
void ReadSurfaceWaterDefaultsFile(const std::filesystem::path& path,
                                  SurfaceWaterDefaults& defaults);

}  // namespace surfacewater
