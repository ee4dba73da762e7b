#pragma once
// The reusable cells of a list view. It grows to the number of cells that cover the 0-1 axis
// from the first cell's position and never shrinks; cells leaving the axis are hidden, not
// destroyed. Cells are made only when the pool is too small for the axis.

#include "framework/ui/scroll_view_math.h"
#include "platform/engine/log.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace Kivomar::Framework {

template <class Cell>
class CellPool {
  public:
    size_t size() const { return cells_.size(); }
    Cell& operator[](size_t slot) { return cells_.at(slot); }

    bool CoversAxis(float firstPosition, float cellInterval) const {
        return firstPosition + static_cast<float>(size()) * cellInterval >= 1;
    }

    // Makes the missing cells, each with `make`, when the pool does not cover the axis.
    void ResizeFor(float firstPosition, float cellInterval, const std::function<Cell()>& make) {
        if (CoversAxis(firstPosition, cellInterval)) return;
        engine::Log("FIRSTPOSITION: " + std::to_string(firstPosition));
        const auto needed = static_cast<size_t>(std::ceil((1 - firstPosition) / cellInterval));
        while (cells_.size() < needed)
            cells_.push_back(make());
    }

  private:
    std::vector<Cell> cells_;
};

}  // namespace Kivomar::Framework
