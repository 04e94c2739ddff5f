/*
 * Checks the registry in two forms: the one used by default here, which opens, creates and writes
 * nothing, and a memory registry that a test sets up for itself. RegQueryValue takes no registry
 * argument and asks whichever one is current. Constructing a ScopedMemoryRegistry is what lets it
 * find the values written to that object.
 */
#include <gtest/gtest.h>

#include "platform/FileVersionInfo.h"
#include "platform/Registry.h"
#include "platform/RegistryKeys.h"

namespace {

using platform::HKEY_LOCAL_MACHINE;
using platform::RegistryAccess;

const std::string kHelpKey = "Software\\Microsoft\\Windows\\HTML Help";

TEST(RegistryKeys, LinuxHasNoKeysAndWritesNothing) {
    auto& keys = platform::CurrentRegistryKeys();
    EXPECT_FALSE(keys.OpenKey(HKEY_LOCAL_MACHINE, kHelpKey, RegistryAccess::QueryValue));
    EXPECT_FALSE(keys.CreateKey(HKEY_LOCAL_MACHINE, kHelpKey));
    EXPECT_FALSE(keys.SetStringValue(HKEY_LOCAL_MACHINE, kHelpKey, "zav.chm", "/help/"));
    EXPECT_FALSE(platform::RegQueryValue(HKEY_LOCAL_MACHINE, kHelpKey, "zav.chm"));
    // Reading a file's version fails as well, even for a path that is usually there on Linux.
    EXPECT_FALSE(platform::ReadFileVersion("/bin/sh"));
}

TEST(RegistryKeys, MemoryRegistryAnswersReadsWithoutRegardToCase) {
    platform::ScopedMemoryRegistry registry;
    EXPECT_TRUE(registry.CreateKey(HKEY_LOCAL_MACHINE, kHelpKey));
    EXPECT_TRUE(registry.SetStringValue(HKEY_LOCAL_MACHINE, kHelpKey, "Zav.chm", "/help/"));
    // Key and value name are both spelt in another case than when they were written.
    const auto value = platform::RegQueryValue(
        HKEY_LOCAL_MACHINE, "SOFTWARE\\microsoft\\windows\\html help", "ZAV.CHM");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->type, platform::REG_SZ);
    EXPECT_EQ(value->data, "/help/");
    // Writing again replaces the value.
    EXPECT_TRUE(registry.SetStringValue(HKEY_LOCAL_MACHINE, kHelpKey, "zav.chm", "/other/"));
    EXPECT_EQ(platform::RegQueryValue(HKEY_LOCAL_MACHINE, kHelpKey, "zav.chm")->data, "/other/");
    EXPECT_TRUE(registry.DeleteValue(HKEY_LOCAL_MACHINE, kHelpKey, "ZAV.chm"));
    // The first delete ignored case and removed the value, so a second one reports failure.
    EXPECT_FALSE(registry.DeleteValue(HKEY_LOCAL_MACHINE, kHelpKey, "zav.chm"));
    EXPECT_FALSE(platform::RegQueryValue(HKEY_LOCAL_MACHINE, kHelpKey, "zav.chm"));
}

TEST(RegistryKeys, ReadOnlyKeyOpensOnlyForQuerying) {
    platform::ScopedMemoryRegistry registry;
    registry.AddKey(HKEY_LOCAL_MACHINE, kHelpKey);
    registry.MakeReadOnly(HKEY_LOCAL_MACHINE, kHelpKey);
    EXPECT_TRUE(registry.OpenKey(HKEY_LOCAL_MACHINE, kHelpKey, RegistryAccess::QueryValue));
    EXPECT_FALSE(registry.OpenKey(HKEY_LOCAL_MACHINE, kHelpKey, RegistryAccess::AllAccess));
    // CreateKey fails on the existing key too, so a caller that creates before it writes learns of
    // the refusal there.
    EXPECT_FALSE(registry.CreateKey(HKEY_LOCAL_MACHINE, kHelpKey));
    EXPECT_FALSE(registry.SetStringValue(HKEY_LOCAL_MACHINE, kHelpKey, "a.chm", "/"));
    // A missing key opens with no rights at all.
    EXPECT_FALSE(
        registry.OpenKey(HKEY_LOCAL_MACHINE, "Software\\None", RegistryAccess::QueryValue));
}

}  // namespace
