/*
 * Lays a rect out against its parent's rect and keeps the plain Transform in step. Setters change
 * the layout values, then refresh, which writes localPosition and records both the value and the
 * reference point used. A localPosition that no longer equals the record counts as a move by other
 * code and is turned into a new anchored position. A rect with a root canvas takes its size and
 * pose from that canvas instead. World corner and screen point queries refresh the parents first,
 * because a child's position depends on theirs.
 */
#include "platform/ui/rect_transform.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"

#include <cassert>
#include <cmath>
#include <vector>

namespace engine::ui {

namespace {

int Index(Axis axis) {
    return axis == Axis::Horizontal ? 0 : 1;
}

}  // namespace

void RectTransform::SetAnchorMin(Vector2 value) {
    // Takes in an outside move as an offset from the old reference point. The offset then survives
    // the change: with offset 10, a reference point going from 0 to 50 moves the local position
    // from 10 to 60.
    anchoredPosition_ = CurrentAnchoredPosition();
    anchorMin_ = value;
    RefreshLayout();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    anchoredPosition_ = CurrentAnchoredPosition();
    anchorMax_ = value;
    RefreshLayout();
}

void RectTransform::SetPivot(Vector2 value) {
    anchoredPosition_ = CurrentAnchoredPosition();
    pivot_ = value;
    RefreshLayout();
}

Vector2 RectTransform::anchoredPosition() const {
    return CurrentAnchoredPosition();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    anchoredPosition_ = value;
    // Without this, the refresh would take an earlier outside move for a newer one and overwrite
    // the value just set.
    writtenLocal_ = Vector2(localPosition());  // the old localPosition is superseded
    RefreshLayout();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    anchoredPosition_ = CurrentAnchoredPosition();
    sizeDelta_ = value;
    RefreshLayout();
}

Vector2 RectTransform::offsetMin() const {
    // The size beyond the anchors is shared out around the pivot: sizeDelta 100 with pivot 0.5 at
    // position 0 gives offsets -50 and 50.
    return anchoredPosition() - sizeDelta_ * pivot_;
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (Vector2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // Read before sizeDelta_ changes, since it is derived from it. With offsets -50 and 50 and
    // pivot 0.5, a new minimum of -20 gives size 70 and position 15, so the maximum stays 50.
    const Vector2 keptMax = offsetMax();
    sizeDelta_ = keptMax - value;
    SetAnchoredPosition(value + sizeDelta_ * pivot_);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 keptMin = offsetMin();
    sizeDelta_ = value - keptMin;
    SetAnchoredPosition(keptMin + sizeDelta_ * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = Index(axis);
    const Rect parent = ParentRect();
    const float parentSize = i == 0 ? parent.width : parent.height;
    Vector2 delta = sizeDelta_;
    // Solves size = parent size * anchor span + delta. For 150 in a parent of 200 with anchors 0
    // and 1, delta is -50.
    delta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::FillParent() {
    // Fields are written directly so that only the last call lays out, with all values in place.
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    SetAnchoredPosition({0, 0});
}

// Worked out anew through the whole parent chain on each call, from anchors and sizes and not from
// poses.
Rect RectTransform::rect() const {
    return RectWithin(ParentRect());
}

Rect RectTransform::RectWithin(const Rect& parentRect) const {
    Vector2 size;
    Vector2 pivot = pivot_;
    // Uses the canvas size and a centred pivot directly, so the result is right even before the
    // first refresh has stored them.
    if (const Canvas* canvas = DrivingCanvas()) {
        size = canvas->rootSize();
        pivot = {0.5f, 0.5f};
    } else {
        size =
            Vector2{parentRect.width, parentRect.height} * (anchorMax_ - anchorMin_) + sizeDelta_;
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    RefreshLayoutUpward();
    const Rect r = rect();
    return {TransformPoint({r.x, r.y, 0}), TransformPoint({r.x, r.y + r.height, 0}),
            TransformPoint({r.x + r.width, r.y + r.height, 0}),
            TransformPoint({r.x + r.width, r.y, 0})};
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) {
    RefreshLayoutUpward();
    return ScreenPointToLocal(*this, screenPoint, localPoint);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPoint(screenPoint, local)) return false;
    // Points on the edges count as inside.
    const Rect r = rect();
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y &&
           local.y <= r.y + r.height;
}

void RectTransform::RefreshLayout() {
    RefreshLayoutWithin(ParentRect());
}

void RectTransform::RefreshLayoutUpward() {
    // Top-down, each rect computed once, so a deep tree costs its depth and not its square.
    std::vector<RectTransform*> chain{this};
    // The chain stops at the first parent that is not a RectTransform; what lies above it has no
    // influence on the layout.
    while (auto* above = dynamic_cast<RectTransform*>(chain.back()->parent())) {
        chain.push_back(above);
    }
    // The topmost rect has no parent rect, so its anchors span nothing and sizeDelta alone is its
    // size.
    Rect parentRect{};
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
        parentRect = (*at)->RefreshLayoutWithin(parentRect);
    }
}

Rect RectTransform::RefreshLayoutWithin(const Rect& parentRect) {
    if (const Canvas* canvas = DrivingCanvas()) {
        DriveAsRootCanvas(*canvas);
    } else {
        // Must come before the two records are replaced, as it measures against the old ones. If
        // 60 was written against reference 50 and other code moved it to 80, the offset is 30; a
        // new reference of 100 then gives 130.
        anchoredPosition_ = CurrentAnchoredPosition();
        writtenReference_ = ReferencePoint(parentRect);
        writtenLocal_ = anchoredPosition_ + writtenReference_;
        // Layout owns x and y only; z is kept.
        SetLocalPosition({writtenLocal_, localPosition().z});
    }
    return RectWithin(parentRect);
}

void RectTransform::DriveAsRootCanvas(const Canvas& canvas) {
    // A root canvas covers the screen: its world space is screen pixels.
    const Screen& screen = engine().screen();
    const float scale = canvas.scaleFactor();
    anchorMin_ = anchorMax_ = {0, 0};
    pivot_ = {0.5f, 0.5f};
    sizeDelta_ = canvas.rootSize();
    anchoredPosition_ = {0, 0};
    // Equal records mean a zero offset, with the pivot at the middle of the screen.
    writtenLocal_ = writtenReference_ = {screen.width * 0.5f, screen.height * 0.5f};
    SetLocalPosition({writtenLocal_, 0});
    SetLocalRotation({1, 0, 0, 0});
    SetLocalScale({scale, scale, scale});
}

Rect RectTransform::ParentRect() const {
    if (const auto* parentRect = dynamic_cast<const RectTransform*>(parent())) {
        return parentRect->rect();
    }
    return {};
}

Vector2 RectTransform::ReferencePoint(const Rect& parentRect) const {
    // With stretched anchors the pivot fraction picks the point between them: anchors 0 and 1 with
    // pivot 0.5 give the parent's middle.
    const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return Vector2{parentRect.x, parentRect.y} +
           Vector2{parentRect.width, parentRect.height} * anchor;
}

Vector2 RectTransform::CurrentAnchoredPosition() const {
    const Vector2 local(localPosition());
    // Someone else moved the transform since the last refresh: that move wins.
    if (local != writtenLocal_) return local - writtenReference_;
    return anchoredPosition_;
}

const Canvas* RectTransform::DrivingCanvas() const {
    const Canvas* canvas = canvas_.get();
    // A canvas that is not root drives nothing, so its rect follows its own anchors.
    return canvas != nullptr && canvas->isRootCanvas() ? canvas : nullptr;
}

bool ScreenPointToLocal(const Transform& transform, Vector2 screenPoint, Vector2& localPoint) {
    // The screen ray runs along +z; meet it with the plane.
    const Vector3 normal = transform.rotation() * Vector3{0, 0, 1};
    const Vector3 origin{screenPoint, 0};
    const Vector3 direction{0, 0, 1};
    const float facing = glm::dot(normal, direction);
    // The ray is almost parallel to the plane, and the division below would blow up; localPoint is
    // left untouched.
    if (std::abs(facing) < 1e-6f) return false;
    // Distance along the ray to the plane through the transform's position: an unrotated plane at
    // z = 5 gives t = 5.
    const float t = glm::dot(normal, transform.position() - origin) / facing;
    localPoint = Vector2(transform.InverseTransformPoint(origin + t * direction));
    return true;
}

RectTransform& RectTransformOf(const Component& component) {
    auto* rect = dynamic_cast<RectTransform*>(&component.transform());
    assert(rect != nullptr && "UI components need a RectTransform: add it to the object first");
    return *rect;
}

}  // namespace engine::ui
