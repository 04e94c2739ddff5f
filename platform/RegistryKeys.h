// Opening, creating and changing registry keys, which only the help wrapper's registration
// operations do; reading a value goes through Registry.h.
//
// Linux has no registry: by default no key opens and nothing can be written, as for an account
// that may not change the machine's settings. Tests install a ScopedMemoryRegistry, which
// answers the reads of Registry.h as well. Key names and value names compare without regard to
// case, as the registry's do.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Registry.h"

namespace platform {

// The rights a key is opened with; AllAccess includes the others.
enum class RegistryAccess { QueryValue, SetValue, CreateSubKey, AllAccess };

class RegistryKeys {
public:
    virtual ~RegistryKeys() = default;
    // True when the key exists and opens with `access`.
    virtual bool OpenKey(uint32_t root, const std::string& keyName, RegistryAccess access) = 0;
    // Creates the key when it is missing, or opens it for writing; false when neither works.
    virtual bool CreateKey(uint32_t root, const std::string& keyName) = 0;
    // Writes a REG_SZ value into an existing key; false when it cannot.
    virtual bool SetStringValue(uint32_t root, const std::string& keyName,
                                const std::string& valueName, const std::string& data) = 0;
    // Removes a value; false when the key or the value is missing or may not be changed.
    virtual bool DeleteValue(uint32_t root, const std::string& keyName,
                             const std::string& valueName) = 0;
};

// Installs `keys` (not owned; nullptr restores the empty stand-in) and returns the previous.
RegistryKeys* SetRegistryKeys(RegistryKeys* keys);
RegistryKeys& CurrentRegistryKeys();

// A registry held in memory.
class MemoryRegistry : public RegistryKeys {
public:
    void AddKey(uint32_t root, const std::string& keyName);
    void AddValue(uint32_t root, const std::string& keyName, const std::string& valueName,
                  RegistryValue value);
    // The key then opens only for querying; writes to it and full access fail.
    void MakeReadOnly(uint32_t root, const std::string& keyName);
    std::optional<RegistryValue> Read(uint32_t root, const std::string& keyName,
                                      const std::string& valueName) const;

    bool OpenKey(uint32_t root, const std::string& keyName, RegistryAccess access) override;
    bool CreateKey(uint32_t root, const std::string& keyName) override;
    bool SetStringValue(uint32_t root, const std::string& keyName, const std::string& valueName,
                        const std::string& data) override;
    bool DeleteValue(uint32_t root, const std::string& keyName,
                     const std::string& valueName) override;

private:
    using KeyId = std::pair<uint32_t, std::string>;  // name in lower case
    using Values = std::vector<std::pair<std::string, RegistryValue>>;
    static KeyId IdOf(uint32_t root, const std::string& keyName);

    std::map<KeyId, Values> keys_;
    std::set<KeyId> readOnly_;
};

// A MemoryRegistry installed for both reads and key operations while it lives.
class ScopedMemoryRegistry : public MemoryRegistry {
public:
    ScopedMemoryRegistry();
    ~ScopedMemoryRegistry() override;
    ScopedMemoryRegistry(const ScopedMemoryRegistry&) = delete;
    ScopedMemoryRegistry& operator=(const ScopedMemoryRegistry&) = delete;

private:
    RegistryKeys* previous_;
};

}  // namespace platform
