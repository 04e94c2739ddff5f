/*
 * Keeps two rows of pumps that are resized together, with a count for each row stored apart from
 * its length.
 */
#include "heatpumps/LoadsPumpCatalogue.h"

#include "runtime/RunTimeError.h"

namespace heatpumps {

pump& LoadsPumpRows::PumpList(int slot, int index) {
    return SlotOf(rows_[detail::CheckedSlot(slot, 2)], index);
}

const pump& LoadsPumpRows::PumpList(int slot, int index) const {
    return SlotOf(rows_[detail::CheckedSlot(slot, 2)], index);
}

int16_t& LoadsPumpRows::Size(int slot) { return size_[detail::CheckedSlot(slot, 2)]; }

int16_t LoadsPumpRows::Size(int slot) const { return size_[detail::CheckedSlot(slot, 2)]; }

void LoadsPumpRows::ReDimPreservePumpList(int rowUpper, int pumpUpper) {
    // Only the last dimension of a kept array can change.
    if (rowUpper != 1 || pumpUpper < -1) runtime::Raise(runtime::kSubscriptOutOfRange);
    // An upper bound of 9 gives both rows ten entries and -1 empties them; a smaller bound drops
    // the entries past it, and the counts behind Size stay unchanged.
    for (auto& row : rows_) row.resize(static_cast<std::size_t>(pumpUpper + 1));
}

int LoadsPumpRows::pumpUpperBound() const { return static_cast<int>(rows_[0].size()) - 1; }

}  // namespace heatpumps
