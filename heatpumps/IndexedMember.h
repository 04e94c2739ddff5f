// Fixed, zero-based arrays of the catalogue records, indexed as the records' members are.
//
// An index outside the declared bounds (negative, or past the last slot) raises the
// subscript-out-of-range error (9) before anything is read or stored.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "runtime/RunTimeError.h"

namespace heatpumps {

namespace detail {
inline std::size_t CheckedSlot(int index, int count) {
    if (index < 0 || index >= count) runtime::Raise(runtime::kSubscriptOutOfRange);
    return static_cast<std::size_t>(index);
}
}  // namespace detail

// Slots 0 to Slots - 1 of one index: member(i).
template <typename T, int Slots>
class IndexedMember {
public:
    T& operator()(int i) { return slots_[detail::CheckedSlot(i, Slots)]; }
    const T& operator()(int i) const { return slots_[detail::CheckedSlot(i, Slots)]; }

    bool operator==(const IndexedMember&) const = default;

private:
    std::array<T, Slots> slots_{};
};

// Slots (0 to Rows - 1, 0 to Columns - 1) of two indexes: member(i, j).
template <typename T, int Rows, int Columns>
class IndexedMember2 {
public:
    T& operator()(int i, int j) { return slots_[Slot(i, j)]; }
    const T& operator()(int i, int j) const { return slots_[Slot(i, j)]; }

    bool operator==(const IndexedMember2&) const = default;

private:
    static std::size_t Slot(int i, int j) {
        return detail::CheckedSlot(i, Rows) * Columns + detail::CheckedSlot(j, Columns);
    }
    std::array<T, Rows * Columns> slots_{};
};

// Entry `i` of a zero-based list, with error 9 outside it, as the editor's arrays behave.
template <typename T>
T& SlotOf(std::vector<T>& list, int i) {
    return list[detail::CheckedSlot(i, static_cast<int>(list.size()))];
}
template <typename T>
const T& SlotOf(const std::vector<T>& list, int i) {
    return list[detail::CheckedSlot(i, static_cast<int>(list.size()))];
}

}  // namespace heatpumps
