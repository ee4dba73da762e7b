#pragma once
// One reusable row of a recycling list view. The view tells it which item it shows and where
// on the view's 0-1 axis it stands; the context is shared by the view and all its cells.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

#include <cstdint>
#include <memory>

namespace Kivomar::Framework {

class FancyScrollViewNullContext {};

template <class TItemData, class TContext = FancyScrollViewNullContext>
class FancyScrollViewCell : public engine::Component {
  public:
    std::int32_t Index = -1;  // the item shown; -1 until the view gives one
    std::shared_ptr<TContext> Context;

    virtual bool IsVisible() const { return gameObject().activeSelf(); }
    virtual void SetupContext(std::shared_ptr<TContext> context) { Context = std::move(context); }
    virtual void SetVisible(bool visible) { gameObject().SetActive(visible); }
    // The cell shows `itemData` from now on.
    virtual void UpdateContent(const TItemData& itemData) = 0;
    // The cell stands at `position` on the view's axis, 0 to 1.
    virtual void UpdatePosition(float position) = 0;
};

}  // namespace Kivomar::Framework
