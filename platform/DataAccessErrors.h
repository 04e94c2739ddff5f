// The error numbers of the data access layer, raised as runtime::RunTimeError.
//
// A failure of the database engine itself (a file that cannot be opened, a statement SQLite
// refuses) carries the provider's general failure number with the engine's own message.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

inline constexpr int32_t kProviderError = -2147467259;  // the provider's general failure
inline constexpr int32_t kArgumentsWrong = 3001;
inline constexpr int32_t kNoCurrentRecord = 3021;
inline constexpr int32_t kNotSupported = 3251;
inline constexpr int32_t kItemNotFound = 3265;
inline constexpr int32_t kObjectClosed = 3704;
inline constexpr int32_t kObjectOpen = 3705;
inline constexpr int32_t kConnectionNotUsable = 3709;

[[noreturn]] void RaiseDataAccessError(int32_t number, const std::string& detail = {});

}  // namespace platform
