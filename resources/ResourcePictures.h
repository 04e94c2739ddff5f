// The library's pictures, drawn on first request: simple drawings of a ground loop in the
// sizes the program lays out for them.
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>

namespace resources {

// The picture with that id, or nothing when the library holds none.
std::optional<QImage> ResourcePicture(int32_t id);

}  // namespace resources
