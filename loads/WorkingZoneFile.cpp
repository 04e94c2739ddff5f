/*
 * Turns a stored zone file name and folder into dialog folders, proposed names and full paths, and
 * a chosen path back into the stored form. LocateZoneFile splits a path and StoredZoneFilePath
 * joins the parts again, resolving a relative folder through WorkingFolder. The dialogs choose
 * between stored values and defaults by workingFileCheck.
 */
#include "loads/WorkingZoneFile.h"

#include "platform/ProgramFolder.h"
#include "runtime/RunTimeError.h"

namespace ModLoadsIO {

namespace {

constexpr char kZoneExtension[] = ".zon";

// A stored folder as a path: absolute as it is, relative under the program folder (folders
// written on Windows carry backslashes).
std::filesystem::path WorkingFolder(const std::filesystem::path& directory) {
    if (directory.is_absolute()) return directory;
    return platform::ProgramPath(platform::PathText(directory));
}

}  // namespace

std::filesystem::path ZoneDialogFolder(const WorkingZoneFile& working) {
    if (working.workingFileCheck) return WorkingFolder(working.workingZoneDirectory);
    return platform::ProgramPath("\\zones");
}

std::string ProjectZoneFileName(const std::string& projectFileName, const std::string& untitled) {
    if (projectFileName.empty()) return untitled + kZoneExtension;
    // The first dot cuts, not the last: "school.v2.abc" becomes "school.zon".
    return projectFileName.substr(0, projectFileName.find('.')) + kZoneExtension;
}

std::string ProposedSaveName(const WorkingZoneFile& working, const std::string& projectFileName,
                             const std::string& untitled) {
    if (working.workingFileCheck) return working.workingZoneFile;
    return ProjectZoneFileName(projectFileName, untitled);
}

std::string ProposedOpenName(const WorkingZoneFile& working) {
    return working.workingFileCheck ? working.workingZoneFile : std::string();
}

std::string PromptZoneFileName(const WorkingZoneFile& working, const std::string& projectFileName,
                               const std::string& untitled) {
    // This goes by the name and not by workingFileCheck, so a stored name is shown even while the
    // flag is off.
    if (!working.workingZoneFile.empty()) return working.workingZoneFile;
    return ProjectZoneFileName(projectFileName, untitled);
}

std::filesystem::path StoredZoneFilePath(const WorkingZoneFile& working) {
    // Checked before the join, because an absolute name would replace the folder in the path.
    if (!platform::IsPlainFileName(working.workingZoneFile)) {
        runtime::Raise(runtime::kBadFileNameOrNumber);
    }
    return WorkingFolder(working.workingZoneDirectory) / working.workingZoneFile;
}

WorkingZoneFile LocateZoneFile(const std::filesystem::path& chosen) {
    WorkingZoneFile working;
    working.workingFileCheck = true;
    // Both sides are made canonical first, since lexically_relative compares the paths as text and
    // does not look at the disk.
    const std::filesystem::path file = platform::CanonicalPath(chosen);
    working.workingZoneFile = platform::PathText(file.filename());

    const std::filesystem::path folder = file.parent_path();
    const std::filesystem::path relative =
        folder.lexically_relative(platform::CanonicalPath(platform::ProgramFolder()));
    // An empty result (no relative path, as between two drives) or a leading ".." means the folder
    // lies outside.
    const bool inside = !relative.empty() && *relative.begin() != "..";
    if (!inside) {
        working.workingZoneDirectory = folder;
    } else if (relative != ".") {
        // The result "." is the program folder itself, for which the directory stays empty.
        working.workingZoneDirectory = relative;
    }
    return working;
}

}  // namespace ModLoadsIO
