#pragma once
// Turns the engine's touches and pointer into UI pointer events, once per frame in the input
// phase (so Update code sees this frame's clicks already delivered). Per pointer:
//   press   -> PointerDown to the hit's first down handler;
//   move    -> once the pointer is dragThreshold pixels from its press, BeginDrag, then Drag on
//              every move, to the hit's first drag handler; a drag handler other than the
//              pressed object takes the press away from it (PointerUp, no click);
//   release -> PointerUp to the pressed object; Click when the release is over the same click
//              handler; EndDrag to the drag handler when dragging.
// A canceled touch ends like a release but never clicks. Scroll deltas come from the window
// through PostScroll (the engine's input has no wheel).
// Created on first use; every Canvas asks for it when it wakes.

#include "platform/engine/engine.h"
#include "platform/ui/pointer_event.h"

#include <map>
#include <vector>

namespace engine::ui {

class EventSystem : public Subsystem {
  public:
    explicit EventSystem(Engine& engine);

    float dragThreshold = 10;  // pixels

    // Whether the pointer (a touch's fingerId; 0 also stands for the mouse) is over a UI element
    // that takes raycasts.
    bool IsPointerOverGameObject(int pointerId = 0);
    // The object that takes raycasts at a screen point, or null.
    GameObject* RaycastAt(Vector2 screenPoint);

    // Queues a wheel movement at `position` for the next input phase.
    void PostScroll(Vector2 position, Vector2 delta);

    // The input phase: called by the engine's hook.
    void Process();

  private:
    struct PendingScroll {
        Vector2 position;
        Vector2 delta;
    };

    void Press(PointerEventData& data, GameObject* hit);
    void Move(PointerEventData& data, GameObject* hit);
    void Release(PointerEventData& data, GameObject* hit, bool canceled);
    void Scroll(const PendingScroll& scroll);

    Engine& engine_;
    std::map<int, PointerEventData> pointers_;  // by pointerId, while pressed
    std::vector<PendingScroll> scrolls_;
};

}  // namespace engine::ui
