/*
 * Passes each registry read on to one reader shared by the whole process, and finds nothing while
 * that reader is empty.
 */
#include "platform/Registry.h"

namespace platform {
namespace {

// Returned by reference so that SetRegistryReader can assign to it.
RegistryReader& currentReader() {
    static RegistryReader reader;
    return reader;
}

}  // namespace

std::optional<RegistryValue> RegQueryValue(uint32_t root, const std::string& keyName,
                                           const std::string& valueName) {
    if (!currentReader()) return std::nullopt;
    return currentReader()(root, keyName, valueName);
}

void SetRegistryReader(RegistryReader reader) { currentReader() = std::move(reader); }

}  // namespace platform
