#pragma once
// A subscription an ad unit keeps while its network's events matter, and drops by calling what
// this returns.

#include "platform/engine/event.h"

#include <functional>

namespace Kivomar::HarborSDK {

template <class... Args, class Handler>
std::function<void()> Watch(engine::Event<Args...>& event, const engine::Object& owner,
                            Handler handler) {
    const int id = event.Subscribe(owner, std::move(handler));
    return [&event, id] { event.Unsubscribe(id); };
}

}  // namespace Kivomar::HarborSDK
