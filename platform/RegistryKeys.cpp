/*
 * Directs key operations to the installed RegistryKeys object, or to a fallback that refuses them
 * all, and implements a registry held in memory. MemoryRegistry stores key names in lower case,
 * while value names keep their spelling and are folded at each comparison. Its SetStringValue and
 * DeleteValue first go through OpenKey, which is where missing and read-only keys are turned away.
 * ScopedMemoryRegistry hooks one such object into both the key operations and the reads of
 * Registry.h.
 */
#include "platform/RegistryKeys.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// What the program finds on Linux: no key at all.
class NoRegistryKeys : public RegistryKeys {
public:
    bool OpenKey(uint32_t, const std::string&, RegistryAccess) override { return false; }
    bool CreateKey(uint32_t, const std::string&) override { return false; }
    bool SetStringValue(uint32_t, const std::string&, const std::string&,
                        const std::string&) override {
        return false;
    }
    bool DeleteValue(uint32_t, const std::string&, const std::string&) override { return false; }
};

// A reference to the pointer, so that SetRegistryKeys can assign through it; null means that
// nothing is installed.
RegistryKeys*& installedKeys() {
    static RegistryKeys* keys = nullptr;
    return keys;
}

}  // namespace

RegistryKeys* SetRegistryKeys(RegistryKeys* keys) {
    RegistryKeys* previous = installedKeys();
    installedKeys() = keys;
    return previous;
}

RegistryKeys& CurrentRegistryKeys() {
    static NoRegistryKeys none;
    return installedKeys() != nullptr ? *installedKeys() : none;
}

MemoryRegistry::KeyId MemoryRegistry::IdOf(uint32_t root, const std::string& keyName) {
    return {root, Lower(keyName)};
}

// try_emplace leaves the values of a key that already exists untouched.
void MemoryRegistry::AddKey(uint32_t root, const std::string& keyName) {
    keys_.try_emplace(IdOf(root, keyName));
}

// Creates the key when it is missing and ignores the read-only mark, so a test can fill a key
// before or after MakeReadOnly.
void MemoryRegistry::AddValue(uint32_t root, const std::string& keyName,
                              const std::string& valueName, RegistryValue value) {
    keys_[IdOf(root, keyName)].emplace_back(valueName, std::move(value));
}

// The mark is kept apart from `keys_` and creates no key: a marked name that was never added still
// does not open, and CreateKey refuses it.
void MemoryRegistry::MakeReadOnly(uint32_t root, const std::string& keyName) {
    readOnly_.insert(IdOf(root, keyName));
}

std::optional<RegistryValue> MemoryRegistry::Read(uint32_t root, const std::string& keyName,
                                                  const std::string& valueName) const {
    const auto key = keys_.find(IdOf(root, keyName));
    if (key == keys_.end()) return std::nullopt;
    for (const auto& [name, value] : key->second) {
        if (Lower(name) == Lower(valueName)) return value;
    }
    return std::nullopt;
}

bool MemoryRegistry::OpenKey(uint32_t root, const std::string& keyName, RegistryAccess access) {
    const KeyId id = IdOf(root, keyName);
    if (!keys_.contains(id)) return false;
    // Querying works on any existing key; the other three kinds of access need a key without the
    // read-only mark.
    return access == RegistryAccess::QueryValue || !readOnly_.contains(id);
}

// False for a read-only key even when it exists, since success means that the key can be written
// to. Only the named key is added, not its parent keys.
bool MemoryRegistry::CreateKey(uint32_t root, const std::string& keyName) {
    if (readOnly_.contains(IdOf(root, keyName))) return false;
    AddKey(root, keyName);
    return true;
}

bool MemoryRegistry::SetStringValue(uint32_t root, const std::string& keyName,
                                    const std::string& valueName, const std::string& data) {
    if (!OpenKey(root, keyName, RegistryAccess::SetValue)) return false;
    Values& values = keys_[IdOf(root, keyName)];
    // The old entry goes whatever its spelling, so writing `PATH` over `Path` leaves one value,
    // spelled `PATH`. OpenKey has shown that the key exists, so the lookup above adds none.
    std::erase_if(values,
                  [&](const auto& entry) { return Lower(entry.first) == Lower(valueName); });
    values.emplace_back(valueName, RegistryValue{REG_SZ, data});
    return true;
}

bool MemoryRegistry::DeleteValue(uint32_t root, const std::string& keyName,
                                 const std::string& valueName) {
    if (!OpenKey(root, keyName, RegistryAccess::SetValue)) return false;
    // erase_if returns how many entries it removed; zero means that the value was missing, which
    // counts as failure.
    return std::erase_if(keys_[IdOf(root, keyName)], [&](const auto& entry) {
               return Lower(entry.first) == Lower(valueName);
           }) > 0;
}

// The reader captures `this`, so the object must stay at its address while installed; copying is
// deleted for that reason.
ScopedMemoryRegistry::ScopedMemoryRegistry() : previous_(SetRegistryKeys(this)) {
    SetRegistryReader(
        [this](uint32_t root, const std::string& keyName, const std::string& valueName) {
            return Read(root, keyName, valueName);
        });
}

ScopedMemoryRegistry::~ScopedMemoryRegistry() {
    // The reader must go before the object does, as it would otherwise call into a destroyed
    // registry.
    SetRegistryReader({});
    SetRegistryKeys(previous_);
}

}  // namespace platform
