// Steps of opening and saving a design file that every design window takes the same way: the
// existence test, the warning for a file that could not be read or written, and re-opening
// the loads window with the zone file an opened design names.
#pragma once

#include <filesystem>

class DesignWindow;
class Korvane;
class QWidget;
namespace runtime {
class RunTimeError;
}

// True when the file opens for reading.
bool DesignFileExists(const std::filesystem::path& path);

// The error's description, " - " and its number, with the warning icon.
void ReportFileError(const runtime::RunTimeError& error, QWidget* parent);

// Re-links an opened design whose working zone file is set: opens (or focuses) its loads
// window, names it after the design, hands it the design's link id and has it read the zone
// file. A zone file that no longer exists, or a loads window that did not stay open, leaves
// the design unlinked (the first with text 2876). True when the design is linked.
bool RestoreDesignLink(DesignWindow& window, Korvane& main);
