// The zone-file and import procedures of a loads window: save and open zone files through the
// file dialogs, and import an outside load program's export into the first selected zone.
// Each takes the calling window through the loads-window interface.
//
// A cancelled dialog changes nothing and says nothing. A failed read or write changes nothing
// (the zones, the working file, the Save button) and shows what failed. While the main window
// reopens a design's zone file (openCall) no dialog is shown and a failure goes back to the
// caller as the run-time error.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

class LoadsWindow;
class QWidget;
namespace modLoads {
struct ZoneSet;
}

namespace ModLoadsIO {

// Shows the save dialog at the set's working file (or a name made from `projectFileName`),
// writes the set's zones and design conditions and records the file as the set's working
// file, with nothing unsaved. True when the file was written. A caller's
// mayWrite, asked with the chosen file before anything is written, may refuse it: nothing is
// written. A set without zones is never written: a zone file of no zones holds nothing.
bool SaveZoneSet(modLoads::ZoneSet& set, const std::string& projectFileName, QWidget* parent,
                 const std::function<bool(const std::filesystem::path&)>& mayWrite = {});

// Shows the open dialog (or, while openCall is set, takes the file stored with the design),
// replaces the zones and design conditions by the file's and records the working file. True
// when a file was read. Values that the boxes' rules replaced on reading leave the zones unsaved.
// The window tells that its zones are filed once its own steps after the read are done.
bool OpenZoneFile(LoadsWindow& window);

// Lets the user choose an export and imports it into the first selected zone and the monthly
// buffers, then hands the file to the monthly loads importer. True when a file was imported.
bool ImportLoadProgramFile(LoadsWindow& window);

}  // namespace ModLoadsIO
