#pragma once
// Turns drags, the mouse wheel and a scrollbar into a scroll position in item units, from 0 to
// totalCount - 1 (see scroller_motion.h for how it moves). Every change of position reports
// onValueChanged, and a change of the nearest whole position onSelectionChanged. It runs on the
// real frame time, so a list scrolls while the game is frozen.

#include "framework/ui/scroller_motion.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/tween/ease.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"

#include <functional>

namespace Kivomar::Framework {

enum class ScrollDirection { Vertical = 0, Horizontal = 1 };

class Scroller : public engine::Component,
                 public ScrollerSettings,
                 public engine::ui::IPointerDownHandler,
                 public engine::ui::IPointerUpHandler,
                 public engine::ui::IBeginDragHandler,
                 public engine::ui::IDragHandler,
                 public engine::ui::IEndDragHandler,
                 public engine::ui::IScrollHandler {
  public:
    // Scene settings (the motion's are those of ScrollerSettings).
    engine::Ref<engine::ui::RectTransform> viewport;
    ScrollDirection scrollDirection = ScrollDirection::Vertical;
    bool draggable = true;                         // also lets the wheel scroll
    engine::Ref<engine::ui::Scrollbar> scrollbar;  // optional; its value follows the position

    // The viewport's length along the scroll direction; 0 without one.
    float ViewportSize() const;

    float Position() const { return motion_.Position(); }
    // Moves there at once and reports it, also when it stood there.
    void SetPosition(float position);
    void JumpTo(int index) { SetPosition(static_cast<float>(index)); }
    void ScrollTo(float position, float duration, std::function<void()> onComplete = {});
    void ScrollTo(float position, float duration, engine::Ease easing,
                  std::function<void()> onComplete = {});
    int totalCount() const { return motion_.TotalCount(); }
    void SetTotalCount(int count) { motion_.SetTotalCount(count); }
    float Velocity() const { return motion_.Velocity(); }

    // One callback each; setting one replaces the earlier.
    void OnValueChanged(std::function<void(float)> callback) {
        onValueChanged = std::move(callback);
    }
    void OnSelectionChanged(std::function<void(int)> callback) {
        onSelectionChanged = std::move(callback);
    }

    void Start() override;
    void Update() override { Advance(time().unscaledDeltaTime); }
    // One frame of motion.
    void Advance(float deltaTime);

    void OnPointerDown(const engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(const engine::ui::PointerEventData& eventData) override;
    void OnBeginDrag(const engine::ui::PointerEventData& eventData) override;
    void OnDrag(const engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(const engine::ui::PointerEventData& eventData) override;
    void OnScroll(const engine::ui::PointerEventData& eventData) override;

  private:
    // The pointer along the scroll axis in items: later items lie up for a vertical list (its
    // content moves up to show them) and left for a horizontal one.
    bool PointerAxis(engine::Vector2 screenPoint, float& axis) const;
    // onValueChanged when the position changed, or `always`.
    void ReportMoves(bool always = false);
    void FollowScrollbar(float value);

    std::function<void(float)> onValueChanged;
    std::function<void(int)> onSelectionChanged;
    ScrollerMotion motion_{*this};
    float reportedPosition_ = 0;
    int reportedSelection_ = -1;
    bool movingScrollbar_ = false;  // the scrollbar's own change must not move the list back
};

}  // namespace Kivomar::Framework
