// The library's one creatable class and its exported factory.
#include <string>

#include "resources/ResourcePictures.h"
#include "resources/StringTable.h"
#include "resources/clsResources.h"
#include "runtime/RunTimeError.h"

namespace {

// Being noreturn, it lets both lookups go on to use their result straight after the check.
[[noreturn]] void resourceNotFound(int32_t id) {
    runtime::Raise(runtime::kResourceNotFound,
                   "Resource with identifier '" + std::to_string(id) + "' not found");
}

class ResourceLibrary final : public clsResources {
public:
    std::string GetResourceString(int32_t ResourceIndex) override {
        const auto& table = resources::CompiledStringTable();
        const auto entry = table.find(ResourceIndex);
        // Only an absent id raises; an entry whose text is empty is found and returned as such.
        if (entry == table.end()) resourceNotFound(ResourceIndex);
        return entry->second;
    }

    QImage GetResourcePicture(int32_t ResourceIndex) override {
        auto picture = resources::ResourcePicture(ResourceIndex);
        if (!picture) resourceNotFound(ResourceIndex);
        return *picture;
    }
};

}  // namespace

// C linkage keeps the exported name plain, so it can be looked up by name at run time. A null or
// unknown class name gives nullptr; otherwise the caller receives a new object to own.
extern "C" __attribute__((visibility("default"))) platform::ComObject* CreateObject(
    const char* className) {
    if (className == nullptr || std::string(className) != "clsResources") return nullptr;
    return new ResourceLibrary;
}
