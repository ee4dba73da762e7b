#pragma once
// What a scroll rectangle shares with its cells: how to get the scroll size and reuse margin
// (viewport units), set when the rectangle initialises.

#include "framework/ui/scroll_rect_math.h"

#include <functional>

namespace Kivomar::Framework {

class FancyScrollRectContext {
  public:
    virtual ~FancyScrollRectContext() = default;
    std::function<ScrollSize()> CalculateScrollSize;
};

}  // namespace Kivomar::Framework
