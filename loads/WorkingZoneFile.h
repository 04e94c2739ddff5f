// Which zone file a loads window works on, and the names and folders its zone-file dialogs
// start from. The folder is kept relative to the program folder when the file lies inside it
// and absolute otherwise, so that a design reopens the very file it was saved with.
#pragma once

#include <filesystem>
#include <string>

namespace ModLoadsIO {

// The window members of the same names.
struct WorkingZoneFile {
    bool workingFileCheck = false;  // the zones have a zone file (opened or saved)
    std::string workingZoneFile;    // its name without the folder
    // Its folder: relative to the program folder ("" for the program folder itself, "zones",
    // a sub-folder) or absolute for a folder outside the program folder.
    std::filesystem::path workingZoneDirectory;

    bool operator==(const WorkingZoneFile&) const = default;
};

inline constexpr int kUntitledText = 1204;  // "Untitled"

// The zone dialogs' filter; they start on its third entry, zone files.
inline constexpr char kZoneFileFilter[] =
    "All Files (*.*)|*.*|Text Files(*.txt)|*.txt|Zone Files (*.zon)|*.zon";
inline constexpr int kZoneFileFilterIndex = 3;

// The folder the zone dialogs open in: the working folder, or "zones" in the program folder
// while the zones have no file.
std::filesystem::path ZoneDialogFolder(const WorkingZoneFile& working);

// `FileName` up to its first "." (the whole name when it has none) followed by ".zon", or
// `untitled` + ".zon" for a window without a project file name.
std::string ProjectZoneFileName(const std::string& projectFileName, const std::string& untitled);

// The name the save dialog proposes: the working file, or one made from the project's name.
std::string ProposedSaveName(const WorkingZoneFile& working, const std::string& projectFileName,
                             const std::string& untitled);
// The name the open dialog proposes: the working file, else none.
std::string ProposedOpenName(const WorkingZoneFile& working);

// The name the save prompt shows: the working file's, else one made from the project's name.
std::string PromptZoneFileName(const WorkingZoneFile& working, const std::string& projectFileName,
                               const std::string& untitled);

// The file that a design being opened names: the stored folder and name. A name that is not a
// plain file name (it comes from the design file) raises 52 (bad file name).
std::filesystem::path StoredZoneFilePath(const WorkingZoneFile& working);

// The working file after `chosen` was saved or read.
WorkingZoneFile LocateZoneFile(const std::filesystem::path& chosen);

}  // namespace ModLoadsIO
