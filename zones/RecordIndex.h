// Bounds checks shared by the loads records: an index outside an array's declared bounds is
// the subscript-out-of-range error (9), raised before anything is stored.
#pragma once

#include "runtime/RunTimeError.h"

namespace loads_records {

// Returns `index` when 0 <= index < size; raises 9 otherwise.
inline int CheckedIndex(int index, int size) {
    if (index < 0 || index >= size) runtime::Raise(runtime::kSubscriptOutOfRange);
    return index;
}

}  // namespace loads_records
