// The libFuzzer entry of one target's executable; KORVANE_FUZZ_TARGET_NAME names the target
// among those its source file holds.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Target target = fuzz::Targets().at(KORVANE_FUZZ_TARGET_NAME);
    fuzz::RunTarget(target, {reinterpret_cast<const char*>(data), size});
    return 0;
}
