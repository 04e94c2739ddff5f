// Base of every object a run-time-loaded library hands out by ProgID.
#pragma once

namespace platform {

class ComObject {
public:
    virtual ~ComObject() = default;
};

}  // namespace platform
