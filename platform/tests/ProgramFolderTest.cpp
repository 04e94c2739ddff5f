/*
 * Checks how backslash paths become native ones under the program folder, which names count as
 * plain file names, and that two spellings of one path are equal once made canonical.
 */
#include <gtest/gtest.h>

#include "platform/ProgramFolder.h"

namespace {

TEST(ProgramFolder, BackslashPathsBecomeNativeRelativePaths) {
    const std::pair<const char*, const char*> cases[] = {
        {"\\Grid Files\\field.txt", "Grid Files/field.txt"},
        {"pumps\\PumpList.zav", "pumps/PumpList.zav"},
        {"\\Monthly Data\\", "Monthly Data"},
        {"\\\\OnlineHelp\\\\zav.chm", "OnlineHelp/zav.chm"},
        {"", ""},
    };
    for (const auto& [backslash, native] : cases) {
        EXPECT_EQ(platform::NativeRelativePath(backslash), std::filesystem::path(native))
            << backslash;
    }
    // A leading backslash does not make the path absolute: it is dropped, and the rest is joined
    // to the program folder.
    EXPECT_EQ(platform::ProgramPath("\\vtybh.ini"), platform::ProgramFolder() / "vtybh.ini");
}

TEST(ProgramFolder, PlainFileNamesCannotLeaveTheirFolder) {
    // Two dots are refused even inside a name, so x..y fails though it has no separator.
    const std::pair<const char*, bool> cases[] = {
        {"Series A.hpd", true}, {"grid-1.txt", true},   {"", false},    {".", false},
        {"..", false},          {"../x", false},        {"a/b", false}, {"a\\b", false},
        {"x..y", false},        {"/etc/passwd", false},
    };
    for (const auto& [name, plain] : cases)
        EXPECT_EQ(platform::IsPlainFileName(name), plain) << name;
}

TEST(ProgramFolder, CanonicalPathsCompareOneFileEqual) {
    const auto folder = platform::ProgramFolder();
    EXPECT_EQ(platform::CanonicalPath(folder / "a" / ".." / "b.zav"),
              platform::CanonicalPath(folder / "b.zav"));
}

}  // namespace
