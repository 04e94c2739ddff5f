/*
 * Owns the one resource library object and sends each text or picture lookup to it, or to a
 * built-in fallback while there is none. CreateResourceLibrary must run first for the lookups to
 * reach a library.
 */
#include "shell/modResource.h"

#include <memory>

#include "shell/BuiltInLogo.h"
#include "platform/ComLoader.h"
#include "platform/Locale.h"
#include "resources/clsResources.h"

namespace modResource {
namespace {

std::unique_ptr<clsResources>& resourceLibrary() {
    static std::unique_ptr<clsResources> library;
    return library;
}

std::unique_ptr<clsResources> createByProgId(const std::string& progId) {
    auto object = platform::CreateObject(progId);
    auto* resources = dynamic_cast<clsResources*>(object.get());
    if (resources == nullptr) return nullptr;
    // Ownership passes on only after the cast has succeeded; an object of another type stays with
    // its first owner and is freed there.
    object.release();
    return std::unique_ptr<clsResources>(resources);
}

}  // namespace

bool CreateResourceLibrary() {
    const std::string localeHex = platform::LcidHex(platform::GetUserDefaultLCID());
    // Locale 1031 is hexadecimal 407 and asks for "ZAV6Lib407.clsResources"; 1033 is 409, the same
    // library as the fallback.
    auto library = createByProgId("ZAV6Lib" + localeHex + ".clsResources");
    if (!library) library = createByProgId("ZAV6Lib409.clsResources");
    resourceLibrary() = std::move(library);
    return resourceLibrary() != nullptr;
}

bool HasResourceLibrary() { return resourceLibrary() != nullptr; }

void ReleaseResourceLibrary() { resourceLibrary().reset(); }

std::string ResourceText(int32_t id) {
    if (!resourceLibrary()) return kNoLocalData;
    return resourceLibrary()->GetResourceString(id);
}

QString ResourceQText(int32_t id) { return QString::fromStdString(ResourceText(id)); }

QImage ResourcePicture(int32_t id) {
    if (!resourceLibrary()) return BuiltInLogo();
    return resourceLibrary()->GetResourcePicture(id);
}

}  // namespace modResource
