// How the cell editors of the monthly grids move: Enter goes down a column to the next month,
// Tab across the row to the next cell and Shift+Tab back, going round at either end, so that
// what is typed into a grid stays in it.
#pragma once

#include <Qt>

namespace modLoads {

struct GridPlace {
    int row = 0;
    int column = 0;
};

// The move a key makes in a grid's cell editor: +1 for Tab, -1 for Shift+Tab, 0 for any other.
inline int TabStep(int key, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier) != 0)) {
        return -1;
    }
    return key == Qt::Key_Tab ? 1 : 0;
}

// The cell `step` cells on from `at` in reading order in a grid of `rows` x `columns`.
inline GridPlace StepAcross(GridPlace at, int step, int rows, int columns) {
    const int cells = rows * columns;
    const int index = ((at.row * columns + at.column + step) % cells + cells) % cells;
    return {index / columns, index % columns};
}

}  // namespace modLoads
