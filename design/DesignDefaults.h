// The inputs a new design window takes over from the design saved last: the design and the
// heat-pump series. Plain data.
#pragma once

#include <string>

template <typename Design>
struct DesignDefaults {
    Design design;
    std::string activeSeries;
};
