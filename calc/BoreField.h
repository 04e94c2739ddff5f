// The bores of a field: a rectangle of rows at one spacing, or the points of a grid file.
// A rectangle is kept by its rows and spacing rather than by its points, since its pair
// distances repeat and can be counted instead of listed. Building a field raises 6 when the
// rows' product leaves the 16-bit bore count.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/GridFile.h"

namespace modGFunction {

struct BoreField {
    // Rectangle: bore i + across x j at (i x spacing, j x spacing) m. A refused grid file is a
    // rectangle of spacing 0 (every bore at the origin, so no pair interacts).
    int16_t across = 0;
    int16_t down = 0;
    double spacing = 0.0;  // m
    // Grid file: the bores in metres, in the order of the file's lines. Empty for a rectangle.
    std::vector<BorePoint> points;

    bool fromGridFile() const { return !points.empty(); }
    friend bool operator==(const BoreField&, const BoreField&) = default;
};

// Builds the rectangle a x b at spacing `spacing` (m), or reads the grid file when
// `useGridFile` is set; sets `boreCount` to the field's bores. A refused file gives a x b bores
// at the origin and its status, so that the window can say why.
GridFileStatus BuildBoreField(BoreField& field, int16_t across, int16_t down, double spacing,
                              bool useGridFile, const std::string& gridFileName,
                              int16_t& boreCount);

}  // namespace modGFunction
