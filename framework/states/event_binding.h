#pragma once
// One handler of a state on one event of a screen controller or a service. Binding again first
// detaches the earlier handler, from whichever object's event it was attached to, so repeated
// binding leaves one handler, and a controller that was replaced keeps no handler of ours.

#include "platform/engine/event.h"
#include "platform/engine/ref.h"

#include <functional>
#include <memory>
#include <utility>

namespace Kivomar::Framework {

template <class... Args>
class EventBinding {
  public:
    EventBinding() = default;
    EventBinding(const EventBinding&) = delete;
    EventBinding& operator=(const EventBinding&) = delete;

    // `event` belongs to `source` and lives as long as it; the handler is dropped with
    // `listener`.
    void Bind(const engine::Object& source, engine::Event<Args...>& event,
              const engine::Object& listener, std::function<void(Args...)> handler) {
        Unbind();
        sourceLife_ = source.Lifetime();
        event_ = &event;
        id_ = event.Subscribe(listener, std::move(handler));
    }
    void Unbind() {
        if (event_ != nullptr && !sourceLife_.expired()) event_->Unsubscribe(id_);
        event_ = nullptr;
        id_ = 0;
    }
    bool bound() const { return event_ != nullptr && !sourceLife_.expired(); }

  private:
    std::weak_ptr<const void> sourceLife_;
    engine::Event<Args...>* event_ = nullptr;
    int id_ = 0;
};

}  // namespace Kivomar::Framework
