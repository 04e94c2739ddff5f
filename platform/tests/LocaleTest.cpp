/*
 * Checks how locale names become Windows locale numbers, how these print in hexadecimal, and how
 * an override replaces the user's number.
 */
#include <gtest/gtest.h>

#include "platform/Locale.h"

namespace {

TEST(Locale, NamesMapToWindowsLocaleNumbers) {
    const std::pair<const char*, int32_t> cases[] = {
        {"en_US", 1033}, {"de_DE", 1031}, {"ja_JP", 1041}, {"zh_TW", 1028},
        {"zh_CN", 2052}, {"ko_KR", 1042}, {"zh-HK", 3076}, {"de_DE.UTF-8", 1031},
        {"C", 1033},     {"xx_YY", 1033}, {"", 1033},
    };
    for (const auto& [name, lcid] : cases)
        EXPECT_EQ(platform::LcidFromLocaleName(name), lcid) << name;
}

TEST(Locale, HexIsUpperCaseWithoutLeadingZeros) {
    EXPECT_EQ(platform::LcidHex(1033), "409");
    EXPECT_EQ(platform::LcidHex(2052), "804");
    EXPECT_EQ(platform::LcidHex(3082), "C0A");
}

TEST(Locale, OverrideWins) {
    platform::SetUserLocaleOverride(1041);
    EXPECT_EQ(platform::GetUserDefaultLCID(), 1041);
    // The override outlives the call, so it is cleared before another test asks for the user's
    // locale.
    platform::SetUserLocaleOverride(std::nullopt);
}

}  // namespace
