// The program's side of the resource library: texts and pictures by id.
//
// CreateResourceLibrary creates the library object once at start-up, by ProgID "ZAV6Lib" + the
// user's locale id in hexadecimal + ".clsResources", falling back to the 0x409 library. Without
// any library every text reads "Error : No Local Data" and every picture is the splash window's
// built-in logo. An id the library does not hold raises runtime::RunTimeError 326, which the
// asking procedure's own trap handles.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <string>

namespace modResource {

inline constexpr char kNoLocalData[] = "Error : No Local Data";

// True when a library object was created; false leaves the lookups on their fallbacks.
bool CreateResourceLibrary();

// True when a library object exists.
bool HasResourceLibrary();

// Drops the library object, so tests can start over (the program never calls it).
void ReleaseResourceLibrary();

std::string ResourceText(int32_t id);
// The same text as a QString, for captions.
QString ResourceQText(int32_t id);
QImage ResourcePicture(int32_t id);

}  // namespace modResource
