// The text lookup the finance engine takes from its window: a resource text by id, the same
// text for the same id for the life of the process (names are recognised by comparison).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace finance {

using TextLookup = std::function<std::string(int32_t)>;

}  // namespace finance
