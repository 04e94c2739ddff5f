// A row of a table test of the inputs an engine refuses: what is wrong, how an input that works
// is spoilt, and the run-time error the engine raises for it.
#pragma once

#include <cstdint>

namespace design_test {

template <typename Input>
struct SpoiltInput {
    const char* what;
    void (*spoil)(Input&);
    int32_t error;
};

}  // namespace design_test
