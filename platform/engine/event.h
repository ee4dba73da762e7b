#pragma once
// A list of handlers called in subscription order. A handler may be tied to an owner object; it
// is dropped once the owner is destroyed, so a dead component is never called back.

#include "platform/engine/ref.h"

#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    int Subscribe(Handler handler) { return Add(std::move(handler), {}, false); }
    int Subscribe(const Object& owner, Handler handler) {
        return Add(std::move(handler), owner.Lifetime(), true);
    }
    void Unsubscribe(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { handlers_.clear(); }
    size_t size() const { return handlers_.size(); }

    // Handlers added while invoking are called from the next invoke on.
    void Invoke(Args... args) {
        std::erase_if(handlers_, [](const Entry& e) { return e.owned && e.owner.expired(); });
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& entry : snapshot) {
            if (entry.owned && entry.owner.expired()) continue;
            entry.handler(args...);
        }
    }

  private:
    struct Entry {
        int id;
        Handler handler;
        std::weak_ptr<const void> owner;
        bool owned;
    };
    int Add(Handler handler, std::weak_ptr<const void> owner, bool owned) {
        handlers_.push_back({++lastId_, std::move(handler), std::move(owner), owned});
        return lastId_;
    }
    std::vector<Entry> handlers_;
    int lastId_ = 0;
};

}  // namespace engine
