/*
 * Builds the missing-file and file-error messages as data, and joins their text only when a caller
 * supplies the lookup.
 */
#include "heatpumps/CatalogueMessage.h"

#include "platform/ProgramFolder.h"

namespace heatpumps {

std::string CatalogueMessage::Text(const TextLookup& lookup) const {
    // The lookup is called only for a nonzero textId; a file error, built with 0, shows its detail
    // alone.
    return (textId != 0 ? lookup(textId) : std::string()) + detail;
}

CatalogueMessage PumpFileMissingMessage(const std::filesystem::path& path) {
    return {kPumpFileMissingText, "\r\r" + platform::PathText(path), MessageIcon::Exclamation, 0,
            path};
}

CatalogueMessage FileErrorMessage(const runtime::RunTimeError& error,
                                  const std::filesystem::path& path, int line) {
    std::string detail = error.warningText() + "\r\r";
    detail.append(platform::PathText(path));
    if (line > 0) detail.append(":").append(std::to_string(line));
    return {0, detail, MessageIcon::Exclamation, 0, path};
}

}  // namespace heatpumps
