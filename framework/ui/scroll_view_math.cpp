/*
 * Lays a fixed pool of cells along the axis for a scroll position. FirstCellFor finds the first
 * item and its place, and PlaceCells continues from there with one slot per pooled cell.
 * cellInterval must not be 0.
 */
#include "framework/ui/scroll_view_math.h"

#include <cmath>

namespace Kivomar::Framework {

int CircularIndex(int i, int size) {
    if (size < 1) return 0;
    // A negative remainder is never above 0, hence the shift by one: for size 5, -1 gives 4, -5
    // gives 0 and -6 gives 4.
    if (i < 0) return size - 1 + (i + 1) % size;
    return i % size;
}

FirstCell FirstCellFor(float position, float cellInterval, float scrollOffset) {
    const float p = position - scrollOffset / cellInterval;
    const float first = std::ceil(p);
    return {static_cast<int>(first), (first - p) * cellInterval};
}

std::vector<CellSlot> PlaceCells(FirstCell first, size_t poolSize, float cellInterval,
                                 int itemCount, bool loop) {
    std::vector<CellSlot> slots;
    const int size = static_cast<int>(poolSize);
    for (int i = 0; i < size; ++i) {
        int index = first.firstIndex + i;
        const float position = first.firstPosition + static_cast<float>(i) * cellInterval;
        // Taken before looping wraps the index, so neighbouring slots never share a cell: in a
        // pool of 4, items 3 to 6 use cells 3, 0, 1, 2.
        const int cell = CircularIndex(index, size);
        if (loop) index = CircularIndex(index, itemCount);
        const bool visible = index >= 0 && index < itemCount && position <= 1;
        slots.push_back({cell, index, position, visible});
    }
    return slots;
}

}  // namespace Kivomar::Framework
