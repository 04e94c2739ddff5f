// Registry reads, as the About box makes them to find the system information program.
//
// Linux has no registry: unless a reader is installed every read finds nothing, as on a system
// where the value was never written. Tests install a reader that answers from a table.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// The predefined root keys, with the registry's own numbers.
inline constexpr uint32_t HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr uint32_t HKEY_CURRENT_USER = 0x80000001u;
inline constexpr uint32_t HKEY_LOCAL_MACHINE = 0x80000002u;
inline constexpr uint32_t HKEY_USERS = 0x80000003u;

// Value types, with the registry's own numbers.
inline constexpr uint32_t REG_SZ = 1;
inline constexpr uint32_t REG_EXPAND_SZ = 2;
inline constexpr uint32_t REG_BINARY = 3;
inline constexpr uint32_t REG_DWORD = 4;

struct RegistryValue {
    uint32_t type = 0;  // 1 REG_SZ, 2 REG_EXPAND_SZ, ...
    std::string data;
};

// Answers a read of one value of one key: root key, key name, value name ("" for the key's
// default value). Nothing when the key or the value does not exist.
using RegistryReader = std::function<std::optional<RegistryValue>(
    uint32_t root, const std::string& keyName, const std::string& valueName)>;

std::optional<RegistryValue> RegQueryValue(uint32_t root, const std::string& keyName,
                                           const std::string& valueName);

// Installs `reader`; an empty function restores the empty registry.
void SetRegistryReader(RegistryReader reader);

}  // namespace platform
