// What a design window keeps of its link in its design file, taken from the window and given
// back to it; and the names a window opened from a file takes.
#pragma once

#include <cstdint>
#include <filesystem>

#include "design/DesignLink.h"

class DesignWindow;

DesignLink StoredLinkOf(const DesignWindow& window);

// The link of a design read from its file. The zones come with the loads window's zone file;
// until they are taken the window's copy holds none.
void TakeStoredLink(DesignWindow& window, const DesignLink& link);

// The file name, its folder (the one File Open left) and the caption: the text of
// `captionTextId`, " - " and the file name up to its first ".".
void NameAfterOpenedFile(DesignWindow& window, const std::filesystem::path& path,
                         const std::filesystem::path& folder, int32_t captionTextId);
