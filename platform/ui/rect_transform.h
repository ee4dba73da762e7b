#pragma once
// A transform laid out against its parent's rectangle. The anchors are fractions of the parent
// rect; the pivot is a fraction of this rect; anchoredPosition is the pivot's offset from the
// anchor reference point; sizeDelta is the size beyond the anchors' span.
//
// The pose still lives in the plain Transform: localPosition is kept equal to
// anchoredPosition + reference point of the parent rect. When other code writes localPosition
// (a tween, SetParent with worldPositionStays) the next layout refresh adopts it as the new
// anchoredPosition, so the anchors follow later parent resizes from there.
//
// Under a screen-space canvas the world space is screen pixels, origin bottom-left.

#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/graphics/sprite.h"

#include <array>

namespace engine::ui {

class Canvas;

enum class Axis { Horizontal, Vertical };

class RectTransform : public Transform {
  public:
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value);  // keeps anchoredPosition, so the rect moves around the pivot
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);

    // Lower-left and upper-right corners relative to the anchorMin and anchorMax corners.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // Sets the size along one axis, whatever the anchors are.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretches to the parent's rect with zero offsets.
    void FillParent();

    // This rect in its own local space; (0, 0) is the pivot.
    Rect rect() const;

    // Bottom-left, top-left, top-right, bottom-right, in world space. Refreshes the layout of
    // this rect and its parents first.
    std::array<Vector3, 4> GetWorldCorners();
    // A screen point (pixels) in this rect's local space; false when the rect is seen edge-on.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint);
    bool ContainsScreenPoint(Vector2 screenPoint);

    // Brings localPosition (and, for a root canvas, the whole pose) up to date with the
    // parent's rect. RefreshLayout assumes the parents are up to date; RefreshLayoutUpward
    // refreshes them first.
    void RefreshLayout();
    void RefreshLayoutUpward();
    // The same given the parent's current rect, for top-down passes; returns this rect.
    Rect RefreshLayoutWithin(const Rect& parentRect);

  private:
    friend class Canvas;

    Rect ParentRect() const;
    Rect RectWithin(const Rect& parentRect) const;
    // Where anchoredPosition (0, 0) puts the pivot.
    Vector2 ReferencePoint(const Rect& parentRect) const;
    void DriveAsRootCanvas(const Canvas& canvas);
    Vector2 CurrentAnchoredPosition() const;
    const Canvas* DrivingCanvas() const;  // the root canvas on this object, if any

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100, 100};
    // What the last refresh wrote into localPosition, and against which reference point.
    Vector2 writtenLocal_{0, 0};
    Vector2 writtenReference_{0, 0};
    Ref<const Canvas> canvas_;  // set by a Canvas on this object; it drives the rect when root
};

// A screen point (pixels) in the local space of `transform`, met on its z = 0 plane as it is
// now; false when the plane is seen edge-on.
bool ScreenPointToLocal(const Transform& transform, Vector2 screenPoint, Vector2& localPoint);

// The rect transform of a component's object; asserts that there is one.
RectTransform& RectTransformOf(const Component& component);

}  // namespace engine::ui
