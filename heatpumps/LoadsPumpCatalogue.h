// The catalogue members a loads window keeps: its copy of the catalogue index and the two rows
// of loaded series pumps (row 0 rates the zones' pumps, row 1 fills the selection lists).
//
// The shared catalogue readers fill these; the window owns them. Indexes outside the rows or
// the pumps raise error 9.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "heatpumps/PumpIndexRecords.h"
#include "heatpumps/PumpRecords.h"

namespace heatpumps {

struct LoadsPumpIndex {
    int16_t zavMfgCount = 0;
    std::vector<heatpumps::PumpList> zavPumpNames;  // slots 0 to zavMfgCount; the last is empty
    int16_t zavTotalSeriesCount = 0;                // 0: no catalogue
};

class LoadsPumpRows {
public:
    pump& PumpList(int slot, int index);
    const pump& PumpList(int slot, int index) const;
    // Number of valid pumps of a row.
    int16_t& Size(int slot);
    int16_t Size(int slot) const;
    // Rows 0 to `rowUpper` (always 1) by pumps 0 to `pumpUpper`, keeping the entries.
    void ReDimPreservePumpList(int rowUpper, int pumpUpper);
    int pumpUpperBound() const;  // -1 while the array is empty

private:
    std::array<std::vector<pump>, 2> rows_;
    std::array<int16_t, 2> size_{};
};

}  // namespace heatpumps
