#include "calc/BoreField.h"

#include "runtime/Rounding.h"

namespace modGFunction {

GridFileStatus BuildBoreField(BoreField& field, int16_t across, int16_t down, double spacing,
                              bool useGridFile, const std::string& gridFileName,
                              int16_t& boreCount) {
    BoreField built;
    GridFileStatus status = GridFileStatus::kAccepted;
    int16_t count = 0;
    if (useGridFile) {
        status = ReadGridFile(gridFileName, built.points, count);
        if (status != GridFileStatus::kAccepted) spacing = 0.0;  // every bore at the origin
    }
    if (!built.fromGridFile()) {
        // Raises 6 before anything changes when the product leaves the 16-bit range.
        count = runtime::Int16Mul(across, down);
        built.across = across;
        built.down = down;
        built.spacing = spacing;
    }
    field = std::move(built);
    boreCount = count;
    return status;
}

}  // namespace modGFunction
