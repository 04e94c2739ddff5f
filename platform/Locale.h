// The user's locale as the Windows locale number the resource library names are built from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The user's locale id (en_US 1033, de_DE 1031, ja_JP 1041, zh_TW 1028, zh_CN 2052,
// ko_KR 1042, ...); 1033 for a locale without a known number. A test override wins.
int32_t GetUserDefaultLCID();
void SetUserLocaleOverride(std::optional<int32_t> lcid);

// The locale id of a locale name such as "de_DE" or "zh-TW"; 1033 when unknown.
int32_t LcidFromLocaleName(std::string_view name);

// Upper-case hexadecimal without leading zeros: 1033 -> "409", 3082 -> "C0A".
std::string LcidHex(int32_t lcid);

}  // namespace platform
