#pragma once
// The recycling core of the list views: a scroll position, counted in items, maps onto pooled
// cells placed along a normalised 0-1 axis. With cellInterval the distance between neighbouring
// cells and scrollOffset the axis position of the cell showing the item at the scroll position,
//   p = position - scrollOffset / cellInterval,
// the first pooled slot shows item ceil(p) at axis position (ceil(p) - p) * cellInterval, in
// [0, cellInterval), and slot i stands cellInterval further on than slot i - 1.

#include <cstddef>
#include <vector>

namespace Kivomar::Framework {

// i wrapped into [0, size): -1 -> size - 1, -size -> 0; 0 when size < 1.
int CircularIndex(int i, int size);

struct FirstCell {
    int firstIndex;
    float firstPosition;
};
FirstCell FirstCellFor(float position, float cellInterval, float scrollOffset);

// What one pooled slot does at a scroll position.
struct CellSlot {
    int cell;        // the pooled cell used: the same one for an item while the pool keeps its size
    int index;       // the item it shows (wrapped when looping)
    float position;  // on the 0-1 axis
    bool visible;    // false before the first item, past the last, or beyond the axis
};
std::vector<CellSlot> PlaceCells(FirstCell first, size_t poolSize, float cellInterval,
                                 int itemCount, bool loop);

}  // namespace Kivomar::Framework
