// A message box the catalogue procedures ask their window to show, kept as data so that the
// engine shows nothing itself and tests can read what would be shown.
//
// The text is the resource text `textId` (none when 0) followed by `detail`; the window fetches
// texts through its text lookup.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "runtime/RunTimeError.h"

namespace heatpumps {

using TextLookup = std::function<std::string(int)>;

enum class MessageIcon { None, Exclamation };

struct CatalogueMessage {
    int textId = 0;      // resource text opening the message; 0 for none
    std::string detail;  // text after it
    MessageIcon icon = MessageIcon::Exclamation;
    int titleId = 0;  // resource text of the title; 0 for the program's title
    std::filesystem::path file{};  // the catalogue file whose fault it tells; empty for none

    std::string Text(const TextLookup& lookup) const;

    bool operator==(const CatalogueMessage&) const = default;
};

inline constexpr int kPumpFileMissingText = 2455;  // "Pump file is missing."

// Text 2455, two carriage returns and the path.
CatalogueMessage PumpFileMissingMessage(const std::filesystem::path& path);

// A failed read or write: the error's description, " - " and its number, then two carriage
// returns and the file, with ":" and the line where the read stopped when `line` > 0.
CatalogueMessage FileErrorMessage(const runtime::RunTimeError& error,
                                  const std::filesystem::path& path, int line = 0);

}  // namespace heatpumps
