// The borehole design file (".zav") and the borehole defaults file ("vtybh.ini" in the program
// folder). Both start with the header line and the kind line "Borehole Design"; each later
// item has a line of its own (design/DesignFileLines.h), in English units. Readers honour the
// version gates 2, 2.1, 5 and 5.1 of line 1 and give the items an older file lacks their
// defaults.
//
// A reader works on a copy and returns it only when the whole file was read: a missing file
// raises 53, a date it cannot take 13, a line no item can be made of 380 (naming the file),
// and the caller's state stays as it was. Every value read meets the rule of the box that
// shows it (design/borehole/BoreholeFieldRules.h): one that does not is replaced as the box
// would replace it, and the reader says so.
// A file that ends early (62) is returned with the items read before its end, marked cut
// short, so that the caller keeps them and says so. A writer raises what the file primitives
// raise and leaves the old file in place.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "design/DesignLink.h"
#include "design/SavedResults.h"
#include "shell/ProjectInformation.h"
#include "design/borehole/BoreholeDesign.h"
#include "design/borehole/BoreholeFieldRules.h"
#include "runtime/ReplacedLines.h"
#include "runtime/RunTimeError.h"

struct DesignFileLayout;

namespace borehole {

using ::DesignLink;

struct BoreholeDesignFile {
    ProjectInformation information;
    BoreholeDesign design;
    DesignLink link;
    double version = 0;     // of the file read; ignored by the writer, which writes its own
    // read: the error of a file that ended before its last item
    std::optional<runtime::RunTimeError> cutShort = std::nullopt;
    rules::Replaced replaced;  // read: values the boxes' rules replaced
    runtime::ReplacedLines replacedLines;  // read: the lines of the values replaced
    SavedResults saved;
    bool gFunctionSaid = false;  // read: the file says whether the sizing takes the g-function
    // read: the file keeps the method on a line of its own, and its results were found with the
    // method they record; a file of before recorded the box as it was saved.
    bool methodKept = false;
};

void WriteBoreholeDesignFile(const std::filesystem::path& path, const BoreholeDesignFile& file);

// Starts from the built-in defaults of a commercial design; sets seasonalCOP from the pump
// COPs and savedFixedLength from fixedLength, and, from a file written before they were kept,
// the sizing's inlets and outlets from those of the design.
BoreholeDesignFile ReadBoreholeDesignFile(const std::filesystem::path& path);

// What the reader knows of a whole design file's lines after its comments: the items and the
// blocks this program has kept after them (design/DesignFileLines.h).
const DesignFileLayout& BoreholeDesignFileLayout();

// The inputs a new design takes over from the design saved last.
struct BoreholeDefaults {
    BoreholeDesign design;
    std::string activeSeries;
    // read: the error of a file that ended before its last item
    std::optional<runtime::RunTimeError> cutShort = std::nullopt;
    bool replaced = false;  // read: values the boxes' rules replaced
};

void WriteBoreholeDefaultsFile(const std::filesystem::path& path, const BoreholeDefaults& defaults);

// Reads the items of the file over `start`; the others keep the values of `start`, except
// the soil type of a file older than 5.1, which becomes 3.
BoreholeDefaults ReadBoreholeDefaultsFile(const std::filesystem::path& path,
                                          BoreholeDefaults start);

}  // namespace borehole
