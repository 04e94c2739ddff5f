/*
 * Checks how the place of a zone file is split into a name and a folder, joined again, and used
 * for the names and folders that dialogs propose. LocateZoneFile turns a chosen path into a
 * WorkingZoneFile and StoredZoneFilePath goes back from that record to a path, so the two are
 * tested as a round trip. No test here creates a file; they compare paths and names.
 */
#include <gtest/gtest.h>

#include "LoadsTestSupport.h"
#include "loads/WorkingZoneFile.h"
#include "platform/ProgramFolder.h"

namespace {

using namespace ModLoadsIO;
using std::filesystem::path;

TEST(WorkingZoneFileTest, TheFolderIsKeptRelativeInsideTheProgramFolderAndAbsoluteOutside) {
    // The cases start from the canonical folder, so links or dots in its spelling cannot make two
    // equal places compare as different.
    const path program = platform::CanonicalPath(platform::ProgramFolder());
    // A sibling whose name starts like the program folder's is still outside it.
    const path sibling = program.parent_path() / (program.filename().string() + "2");
    struct Case {
        path chosen;
        path directory;
    };
    // Steps up are resolved before the folder is kept: zones/../Office.zon lies directly in the
    // program folder, so its folder is empty.
    const Case cases[] = {
        {program / "zones" / "Office.zon", "zones"},
        {program / "Office.zon", ""},
        {program / "zones" / "2024" / "east" / "Office.zon", path("zones") / "2024" / "east"},
        {program / "zones" / ".." / "Office.zon", ""},
        {"/srv/projects/Office.zon", "/srv/projects"},
        {sibling / "Office.zon", sibling},
    };
    for (const Case& c : cases) {
        const WorkingZoneFile working = LocateZoneFile(c.chosen);
        EXPECT_TRUE(working.workingFileCheck);
        EXPECT_EQ(working.workingZoneFile, "Office.zon") << c.chosen;
        EXPECT_EQ(working.workingZoneDirectory, c.directory) << c.chosen;
    }
}

TEST(WorkingZoneFileTest, AStoredFileReopensFromWhereItWasSaved) {
    const path outside = "/srv/projects/Office.zon";
    EXPECT_EQ(StoredZoneFilePath(LocateZoneFile(outside)), outside);
    const path inside = platform::ProgramFolder() / "zones" / "Office.zon";
    // Both sides are made canonical, so the check holds even if ProgramFolder() is spelled with
    // links or dots.
    EXPECT_EQ(platform::CanonicalPath(StoredZoneFilePath(LocateZoneFile(inside))),
              platform::CanonicalPath(inside));
    // Folders written by the Windows program use backslashes.
    EXPECT_EQ(StoredZoneFilePath({true, "Office.zon", "zones\\2024"}),
              platform::ProgramFolder() / "zones" / "2024" / "Office.zon");
    EXPECT_EQ(StoredZoneFilePath({true, "Office.zon", ""}),
              platform::ProgramFolder() / "Office.zon");
}

TEST(WorkingZoneFileTest, AStoredNameThatIsNotAPlainFileNameIsRefused) {
    // A stored name may not carry a folder part, be empty or be a step up. Joined to the zones
    // folder, the first of these would land in the program folder instead.
    for (const char* name : {"../vtybh.ini", "sub/Office.zon", "", ".."}) {
        EXPECT_EQ(loads_tests::RaisedNumber([&] {
                      StoredZoneFilePath({true, name, "zones"});
                  }),
                  runtime::kBadFileNameOrNumber)
            << name;
    }
}

TEST(WorkingZoneFileTest, DialogsStartInTheWorkingFolderOrInZones) {
    EXPECT_EQ(ZoneDialogFolder({}), platform::ProgramFolder() / "zones");
    EXPECT_EQ(ZoneDialogFolder({true, "Office.zon", "zones/east"}),
              platform::ProgramFolder() / "zones" / "east");
    EXPECT_EQ(ZoneDialogFolder({true, "Office.zon", "/srv/projects"}), path("/srv/projects"));
}

TEST(WorkingZoneFileTest, ProposedNamesComeFromTheWorkingFileOrTheProject) {
    const WorkingZoneFile none;
    const WorkingZoneFile untitled{false, "Untitled.zon", ""};
    const WorkingZoneFile saved{true, "Office.zon", "zones"};
    // The project name is cut at its first point before .zon is added; a cut at the last one would
    // give Office.old.zon.
    EXPECT_EQ(ProposedSaveName(none, "Office.old.zav", "Untitled"), "Office.zon");
    EXPECT_EQ(ProposedSaveName(none, "", "Untitled"), "Untitled.zon");
    EXPECT_EQ(ProposedSaveName(none, "Office", "Untitled"), "Office.zon");
    // Once there is a working file, its name wins over the project's.
    EXPECT_EQ(ProposedSaveName(saved, "Other.zav", "Untitled"), "Office.zon");
    EXPECT_EQ(ProposedOpenName(none), "");
    EXPECT_EQ(ProposedOpenName(saved), "Office.zon");
    // The prompt names the working file even before it was saved.
    EXPECT_EQ(PromptZoneFileName(untitled, "Office.zav", "Untitled"), "Untitled.zon");
    EXPECT_EQ(PromptZoneFileName(none, "Office.zav", "Untitled"), "Office.zon");
    EXPECT_EQ(PromptZoneFileName(none, "", "Untitled"), "Untitled.zon");
}

}  // namespace
