#pragma once
// A scroll rectangle over the recycling core: rows of a fixed size and spacing between head and
// tail padding, moved by the Scroller on the same object. It converts between the scroller's
// position (0 to n - 1) and the core's (see scroll_rect_math.h). It takes its items once: later
// UpdateContents calls leave the shown items as they are. Looping is not supported.

#include "framework/ui/fancy_scroll_rect_context.h"
#include "framework/ui/fancy_scroll_view.h"
#include "framework/ui/scroll_rect_math.h"
#include "framework/ui/scroller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/tween/ease.h"
#include "platform/ui/focus_navigator.h"

#include <cassert>
#include <cmath>
#include <functional>
#include <vector>

namespace Kivomar::Framework {

template <class TItemData, class TContext = FancyScrollRectContext>
class FancyScrollRect : public FancyScrollView<TItemData, TContext>,
                        public engine::ui::IFocusScroller {
    using Core = FancyScrollView<TItemData, TContext>;

  public:
    // The keys' focus at the edge of the view: the list glides a position on.
    bool ScrollToward(engine::Vector2 direction) override {
        constexpr float kKeyScrollSeconds = 0.15f;
        Scroller& scroller = GetScroller();
        const float along =
            scroller.scrollDirection == ScrollDirection::Vertical ? -direction.y : direction.x;
        if (!Scrollable() || along == 0) return false;
        const float target = std::round(scroller.Position()) + (along > 0 ? 1.0f : -1.0f);
        if (target < 0 || target > static_cast<float>(scroller.totalCount() - 1)) return false;
        scroller.ScrollTo(target, kKeyScrollSeconds);
        return true;
    }

    // Scene settings, in the viewport's length unit but the margin (in cells).
    float reuseCellMarginCount = 0;  // cells kept beyond each end of the viewport
    float paddingHead = 0;
    float paddingTail = 0;
    float spacing = 0;

    virtual bool Scrollable() const { return Lengths().Scrollable(); }
    // The Scroller on the same object.
    Scroller& GetScroller() const;
    ScrollRectLengths Lengths() const;

    void UpdatePosition(float position) override { UpdatePosition(position, Alignment::Center); }
    // Puts item `position` at the head, centre or tail of the viewport at once.
    virtual void UpdatePosition(float position, Alignment alignment) {
        GetScroller().SetPosition(ToScrollerPosition(position, alignment));
    }
    void ScrollTo(int index, float duration, Alignment alignment = Alignment::Center,
                  std::function<void()> onComplete = {}) {
        GetScroller().ScrollTo(ToScrollerPosition(static_cast<float>(index), alignment), duration,
                               std::move(onComplete));
    }
    void ScrollTo(int index, float duration, engine::Ease easing,
                  Alignment alignment = Alignment::Center, std::function<void()> onComplete = {}) {
        GetScroller().ScrollTo(ToScrollerPosition(static_cast<float>(index), alignment), duration,
                               easing, std::move(onComplete));
    }

    float ToFancyScrollViewPosition(float position) const {
        return Lengths().ToFancyScrollViewPosition(position);
    }
    float ToScrollerPosition(float position) const {
        return Lengths().ToScrollerPosition(position);
    }
    float ToScrollerPosition(float position, Alignment alignment) const {
        return Lengths().ToScrollerPosition(position, alignment);
    }

    // After a setting was changed in code: the axis follows the cell size, and looping is off.
    void OnValidate();

  protected:
    // The cell's length along the scroll direction.
    virtual float CellSize() const = 0;

    void Initialize() override;
    void Refresh() override;
    void RefreshScroller();
    void UpdateContents(std::vector<TItemData> items) override;
    void UpdateScrollbarSize(float viewportLength);
    void AdjustCellIntervalAndScrollOffset();

  private:
    void OnScrollerValueChanged(float position);

    mutable Scroller* cachedScroller = nullptr;
};

template <class TItemData, class TContext>
Scroller& FancyScrollRect<TItemData, TContext>::GetScroller() const {
    if (cachedScroller == nullptr) cachedScroller = this->template GetComponent<Scroller>();
    assert(cachedScroller != nullptr && "a scroll rectangle needs a Scroller on its object");
    return *cachedScroller;
}

template <class TItemData, class TContext>
ScrollRectLengths FancyScrollRect<TItemData, TContext>::Lengths() const {
    ScrollRectLengths lengths;
    lengths.cellSize = CellSize();
    lengths.spacing = spacing;
    lengths.paddingHead = paddingHead;
    lengths.paddingTail = paddingTail;
    lengths.reuseCellMarginCount = reuseCellMarginCount;
    lengths.cellInterval = this->cellInterval;
    lengths.itemCount = static_cast<std::int32_t>(this->ItemsSource().size());
    return lengths;
}

template <class TItemData, class TContext>
void FancyScrollRect<TItemData, TContext>::AdjustCellIntervalAndScrollOffset() {
    const CellIntervalAndOffset axis = Kivomar::Framework::AdjustCellIntervalAndScrollOffset(
        CellSize() + spacing, GetScroller().ViewportSize(), reuseCellMarginCount);
    this->cellInterval = axis.cellInterval;
    this->scrollOffset = axis.scrollOffset;
}

template <class TItemData, class TContext>
void FancyScrollRect<TItemData, TContext>::Initialize() {
    Core::Initialize();
    this->Context->CalculateScrollSize = [this] {
        return CalculateScrollSize(GetScroller().ViewportSize(), CellSize() + spacing,
                                   reuseCellMarginCount);
    };
    AdjustCellIntervalAndScrollOffset();
    GetScroller().OnValueChanged([this](float position) { OnScrollerValueChanged(position); });
}

template <class TItemData, class TContext>
void FancyScrollRect<TItemData, TContext>::Refresh() {
    AdjustCellIntervalAndScrollOffset();
    RefreshScroller();
    Core::Refresh();
}

template <class TItemData, class TContext>
void FancyScrollRect<TItemData, TContext>::RefreshScroller() {
    Scroller& scroller = GetScroller();
    const ScrollRectLengths lengths = Lengths();
    scroller.draggable = lengths.Scrollable();
    scroller.scrollSensitivity = lengths.ScrollSensitivity();
    scroller.SetPosition(lengths.ToScrollerPosition(this->currentPosition));
    if (scroller.scrollbar) {
        scroller.scrollbar->gameObject().SetActive(lengths.Scrollable());
        UpdateScrollbarSize(lengths.ViewportLength());
    }
}

template <class TItemData, class TContext>
void FancyScrollRect<TItemData, TContext>::UpdateContents(std::vector<TItemData> items) {
    if (this->Context->CalculateScrollSize) return;
    AdjustCellIntervalAndScrollOffset();
    Core::UpdateContents(std::move(items));
    GetScroller().SetTotalCount(static_cast<int>(this->ItemsSource().size()));
    RefreshScroller();
}

template <class TItemData, class TContext>
void FancyScrollRect<TItemData, TContext>::UpdateScrollbarSize(float viewportLength) {
    if (Scroller& scroller = GetScroller(); scroller.scrollbar)
        scroller.scrollbar->SetSize(Lengths().ScrollbarSize(viewportLength));
}

template <class TItemData, class TContext>
void FancyScrollRect<TItemData, TContext>::OnScrollerValueChanged(float position) {
    const ScrollRectLengths lengths = Lengths();
    Core::UpdatePosition(lengths.CorePosition(position));
    if (Scroller& scroller = GetScroller(); scroller.scrollbar)
        scroller.scrollbar->SetSize(lengths.ScrollbarSizeAt(position));
}

template <class TItemData, class TContext>
void FancyScrollRect<TItemData, TContext>::OnValidate() {
    AdjustCellIntervalAndScrollOffset();
    if (this->loop) {
        this->loop = false;
        engine::LogError("Loop is currently not supported in FancyScrollRect.");
    }
}

}  // namespace Kivomar::Framework
