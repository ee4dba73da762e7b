/*
 * Feeds touches and queued scrolls to UI handlers once per input phase. Process keeps one
 * PointerEventData per pressed finger in pointers_ and passes it through Press, any number of Move
 * calls and Release, after which the entry is erased. Hits come from raycasting a freshly built
 * draw list, and the template helpers climb from the hit to the first object with an active
 * handler of the wanted kind. The press and drag targets found at the press are remembered, so
 * later events go to them even when the pointer has left them. Scrolls carry no state between
 * frames.
 */
#include "platform/ui/event_system.h"

#include "platform/ui/draw_list.h"
#include "platform/ui/graphic.h"

#include <algorithm>

namespace engine::ui {

namespace {

// Gathers the handlers before any is called, so a handler that adds components does not disturb
// the iteration. The cast goes sideways from Component to an interface, and inactive or disabled
// components are left out.
template <class Handler>
std::vector<Handler*> HandlersOn(const GameObject& object) {
    std::vector<Handler*> handlers;
    for (const auto& component : object.components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler != nullptr && component->isActiveAndEnabled()) handlers.push_back(handler);
    }
    return handlers;
}

// The hit itself or its first parent that handles the event.
template <class Handler>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* at = start; at != nullptr; at = at->parent()) {
        if (!HandlersOn<Handler>(*at).empty()) return at;
    }
    return nullptr;
}

template <class Handler, class Call>
void ExecuteOn(GameObject* target, const PointerEventData& data, Call call) {
    if (target == nullptr) return;
    for (Handler* handler : HandlersOn<Handler>(*target))
        (handler->*call)(data);
}

// Only the nearest handling object gets the event; parents above it are not told. Returns that
// object, or null when nothing handles it.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* start, const PointerEventData& data, Call call) {
    GameObject* target = FindHandler<Handler>(start);
    ExecuteOn<Handler>(target, data, call);
    return target;
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    // The hook captures this, so the event system must outlive the hook's calls.
    engine.AddHook(FramePhase::Input, [this] { Process(); });
}

GameObject* EventSystem::RaycastAt(Vector2 screenPoint) {
    // The whole list is rebuilt for each query, which costs a full walk but lets a raycast see UI
    // changes made by handlers earlier in the same frame.
    Graphic* hit = RaycastTop(CollectDrawItems(engine_), screenPoint);
    return hit != nullptr ? &hit->gameObject() : nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    const Input& input = engine_.input();
    for (const Touch& touch : input.touches()) {
        if (touch.fingerId == pointerId) return RaycastAt(touch.position) != nullptr;
    }
    // Reached only when no touch has this id, so a touch with fingerId 0 wins over the mouse.
    if (pointerId == 0) return RaycastAt(input.mousePosition()) != nullptr;
    return false;
}

void EventSystem::PostScroll(Vector2 position, Vector2 delta) {
    scrolls_.push_back({position, delta});
}

void EventSystem::Process() {
    // A copy: handlers may push input or start other work while we walk.
    const std::vector<Touch> touches = engine_.input().touches();
    for (const Touch& touch : touches) {
        auto known = pointers_.find(touch.fingerId);
        if (touch.phase == TouchPhase::Began) {
            // The same finger began again without an end: the old press is closed as canceled
            // first, so its handlers get their PointerUp and no click.
            if (known != pointers_.end()) {
                Release(known->second, RaycastAt(touch.position), true);
                pointers_.erase(known);
            }
            PointerEventData data;
            data.pointerId = touch.fingerId;
            data.position = data.pressPosition = touch.position;
            Press(data, RaycastAt(touch.position));
            pointers_[touch.fingerId] = data;
            continue;
        }
        if (known == pointers_.end()) continue;  // pressed before the event system existed
        PointerEventData& data = known->second;
        // Updated before dispatch so handlers see this frame's values. A phase that is neither a
        // move nor an end changes only these and raises nothing.
        data.position = touch.position;
        data.delta = touch.deltaPosition;
        if (touch.phase == TouchPhase::Moved) {
            Move(data, RaycastAt(touch.position));
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Release(data, RaycastAt(touch.position), touch.phase == TouchPhase::Canceled);
            pointers_.erase(known);
        }
    }
    // A touch that vanished without an end is canceled.
    for (auto entry = pointers_.begin(); entry != pointers_.end();) {
        const bool present = std::any_of(touches.begin(), touches.end(), [&](const Touch& t) {
            return t.fingerId == entry->first;
        });
        if (present) {
            ++entry;
            continue;
        }
        // There is no position left to raycast, so the hit is null. The pressed object still gets
        // PointerUp, and a running drag its EndDrag.
        Release(entry->second, nullptr, true);
        entry = pointers_.erase(entry);
    }

    std::vector<PendingScroll> scrolls;
    // Emptying the queue before dispatch means a scroll posted by a handler waits for the next
    // input phase.
    scrolls.swap(scrolls_);
    for (const PendingScroll& scroll : scrolls)
        Scroll(scroll);
}

void EventSystem::Press(PointerEventData& data, GameObject* hit) {
    data.pointerCurrentRaycast = hit;
    data.rawPointerPress = hit;
    data.eligibleForClick = true;
    data.dragging = false;
    GameObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(hit, data, &IPointerDownHandler::OnPointerDown);
    // Without a down handler the click handler still takes the press, so it can be clicked.
    if (pressed == nullptr) pressed = FindHandler<IPointerClickHandler>(hit);
    data.pointerPress = pressed;
    // Found at the press and kept, so a drag stays with this object wherever the pointer goes.
    data.pointerDrag = FindHandler<IDragHandler>(hit);
}

void EventSystem::Move(PointerEventData& data, GameObject* hit) {
    data.pointerCurrentRaycast = hit;
    GameObject* drag = data.pointerDrag.get();
    if (drag == nullptr) return;
    // Measured from the press point, not from the last move: with a threshold of 10, two moves of
    // 6 pixels in one direction start the drag on the second. Once dragging is set, coming back
    // nearer does not end it.
    if (!data.dragging && glm::distance(data.position, data.pressPosition) >= dragThreshold) {
        data.dragging = true;
        ExecuteOn<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
        // A drag taken by another object (a list under a button) is no click on the button.
        if (GameObject* pressed = data.pointerPress.get(); pressed != drag) {
            // PointerUp goes out here, and clearing pointerPress below keeps Release from sending
            // it a second time.
            ExecuteOn<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
    }
    // Not an else: the move that starts a drag also delivers its first OnDrag, right after
    // OnBeginDrag.
    if (data.dragging && data.delta != Vector2{0, 0}) {
        ExecuteOn<IDragHandler>(drag, data, &IDragHandler::OnDrag);
    }
}

void EventSystem::Release(PointerEventData& data, GameObject* hit, bool canceled) {
    data.pointerCurrentRaycast = hit;
    GameObject* pressed = data.pointerPress.get();
    ExecuteOn<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);
    // The object that took the press must also be the first click handler at or above the release
    // hit, so sliding off a button before letting go gives no click. PointerUp has already been
    // sent by then, and EndDrag follows the click.
    if (!canceled && pressed != nullptr && data.eligibleForClick &&
        pressed == FindHandler<IPointerClickHandler>(hit)) {
        ExecuteOn<IPointerClickHandler>(pressed, data, &IPointerClickHandler::OnPointerClick);
    }
    if (data.dragging) {
        ExecuteOn<IEndDragHandler>(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
    }
    data.dragging = false;
    data.eligibleForClick = false;
}

// Uses a throwaway event without a press, so scrolling does not affect a pointer that is held
// down.
void EventSystem::Scroll(const PendingScroll& scroll) {
    PointerEventData data;
    data.position = scroll.position;
    data.scrollDelta = scroll.delta;
    GameObject* hit = RaycastAt(scroll.position);
    data.pointerCurrentRaycast = hit;
    ExecuteHierarchy<IScrollHandler>(hit, data, &IScrollHandler::OnScroll);
}

}  // namespace engine::ui
