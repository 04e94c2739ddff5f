// The number of the run-time error that code under test raises, for table-driven error tests.
#pragma once

#include <cstdint>
#include <functional>

#include "runtime/RunTimeError.h"

namespace runtime::tests {

// The error number `body` raised, or 0 when it finished normally.
inline int32_t RaisedNumber(const std::function<void()>& body) {
    try {
        body();
    } catch (const RunTimeError& error) {
        return error.number();
    }
    return 0;
}

}  // namespace runtime::tests
