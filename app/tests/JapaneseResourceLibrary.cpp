// A stand-in localised library for tests: locale 0x411 with its own locale marker.
#include <string>

#include "resources/clsResources.h"
#include "runtime/RunTimeError.h"

namespace {

// Answers two string indices; each other index, and each picture, raises kResourceNotFound, so a
// caller that asks for more must handle that error.
class JapaneseResources final : public clsResources {
public:
    std::string GetResourceString(int32_t ResourceIndex) override {
        if (ResourceIndex == 1101) return "_JP.";
        if (ResourceIndex == 1001) return "\xE3\x83\x90\xE3\x83\xB3\xE3\x83\x88\xE3\x83\xAA";
        runtime::Raise(runtime::kResourceNotFound);
    }
    QImage GetResourcePicture(int32_t) override { runtime::Raise(runtime::kResourceNotFound); }
};

}  // namespace

// C linkage keeps the symbol name unmangled and default visibility exports it, so a loader can
// look it up by name.
extern "C" __attribute__((visibility("default"))) platform::ComObject* CreateObject(
    const char* className) {
    if (std::string(className) != "clsResources") return nullptr;
    return new JapaneseResources;
}
