// Fixed-size arrays of the finance records and model, indexed from 0.
//
// An index outside the slots raises run-time error 9 (subscript out of range) and leaves the
// array unchanged. `RecordSlots` holds records that exist only once created; reaching an empty
// slot raises 91 (object not set), as a table of object references did.
#pragma once

#include <array>
#include <memory>

#include "runtime/RunTimeError.h"

namespace finance {

template <typename T, int N>
class Slots {
public:
    static constexpr int kCount = N;

    T& operator[](int index) { return values_[Checked(index)]; }
    const T& operator[](int index) const { return values_[Checked(index)]; }

private:
    static size_t Checked(int index) {
        if (index < 0 || index >= N) runtime::Raise(runtime::kSubscriptOutOfRange);
        return static_cast<size_t>(index);
    }

    std::array<T, N> values_{};
};

// Per-mode members: 0 cooling, 1 heating, 2 cleared with them and otherwise unused.
template <typename T>
using PerMode = Slots<T, 3>;

// One value per fuel slot of a cost catalogue entry.
template <typename T>
using FuelSlots = Slots<T, 11>;

template <typename T, int N>
class RecordSlots {
public:
    static constexpr int kCount = N;

    T& operator[](int index) { return *Existing(index); }
    const T& operator[](int index) const { return *Existing(index); }

    // Creates the record of the slot anew with every member 0 or empty.
    T& Create(int index) {
        auto& slot = records_[Checked(index)];
        slot = std::make_unique<T>();
        return *slot;
    }
    bool Exists(int index) const { return index >= 0 && index < N && records_[index]; }

private:
    static size_t Checked(int index) {
        if (index < 0 || index >= N) runtime::Raise(runtime::kSubscriptOutOfRange);
        return static_cast<size_t>(index);
    }
    T* Existing(int index) const {
        T* record = records_[Checked(index)].get();
        if (!record) runtime::Raise(runtime::kObjectNotSet);
        return record;
    }

    std::array<std::unique_ptr<T>, N> records_;
};

}  // namespace finance
