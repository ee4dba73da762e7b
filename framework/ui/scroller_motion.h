#pragma once
// The motion of a scroller, without input devices or objects: a position in item units that
// drags, flings, wheel steps, animated scrolls and elastic ends move, advanced frame by frame
// with the real frame time. Positions run from 0 to totalCount - 1; an elastic scroller may
// stand beyond either end while dragged or flung, and springs back once let go.
//
// While dragged the velocity follows the observed speed, smoothed by 10 × the frame time. Let
// go with inertia, it decays by decelerationRate per second and stops below 0.001; with snap on,
// once it is below the snap threshold the scroller eases to the nearest whole position.

#include "platform/tween/ease.h"

#include <functional>

namespace Kivomar::Framework {

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

struct Snap {
    bool Enable = true;
    float VelocityThreshold = 0.5f;  // items per second
    float Duration = 0.3f;           // seconds
    engine::Ease Easing = engine::Ease::InOutCubic;
};

struct ScrollerSettings {
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;      // seconds the spring back takes to close most of the distance
    float scrollSensitivity = 1;  // items per viewport length of drag
    bool inertia = true;
    float decelerationRate = 0.03f;  // share of the velocity kept after one second
    Snap snap;
};

class ScrollerMotion {
  public:
    explicit ScrollerMotion(const ScrollerSettings& settings) : settings_(settings) {}

    float Position() const { return position_; }
    float Velocity() const { return velocity_; }
    bool Dragging() const { return dragging_; }
    bool AutoScrolling() const { return autoScroll_.Enable; }
    int TotalCount() const { return totalCount_; }
    void SetTotalCount(int count) { totalCount_ = count; }

    // Moves at once and stops any animated scroll.
    void JumpTo(float position);
    // Eases to `position` over `duration` seconds; `onComplete` when it arrives.
    void ScrollTo(float position, float duration, engine::Ease easing,
                  std::function<void()> onComplete = {});

    // A press on the list stops it where it is; once let go it snaps.
    void Hold();
    void Release();
    // Pointer positions along the scroll axis, in items (later items at higher values).
    void BeginDrag(float pointer);
    void Drag(float pointer);
    void EndDrag();
    // Wheel steps in items; the position stays within the ends and snaps once the wheel rests.
    void Wheel(float delta);

    void Advance(float deltaTime);

  private:
    struct AutoScroll {
        bool Enable = false;
        bool Elastic = false;  // a spring back to EndPosition rather than an eased move
        float Duration = 0;
        engine::Ease EasingFunction = engine::Ease::OutCubic;
        float Elapsed = 0;
        float StartPosition = 0;
        float EndPosition = 0;
        std::function<void()> OnComplete;
    };

    float LastPosition() const;
    // How far back inside the ends `position` is: 0 within them.
    float Offset(float position) const;
    float Clamped(float position) const;
    float Nearest(float position) const;
    // Let go between two whole positions, with nothing else moving it.
    bool AwaitsSnap() const;
    void SnapToNearest();
    void AdvanceAutoScroll(float deltaTime);
    void AdvanceFree(float deltaTime);
    void Finish();

    const ScrollerSettings& settings_;
    float position_ = 0;
    float prevPosition_ = 0;
    float velocity_ = 0;
    int totalCount_ = 0;
    bool dragging_ = false;
    bool hold_ = false;
    bool scrolling_ = false;       // the wheel moved it and it has not snapped since
    bool wheelThisFrame_ = false;  // a wheel step since the last Advance
    bool userMoved_ = false;       // moved by the player since the last scroll it was told
    float dragStartPointer_ = 0;
    float dragStartPosition_ = 0;
    AutoScroll autoScroll_;
};

}  // namespace Kivomar::Framework
