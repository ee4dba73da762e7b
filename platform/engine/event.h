#pragma once
// A list of handlers called in subscription order. A handler may be tied to an owner object; it
// is dropped once the owner is destroyed, so a dead component is never called back.

#include "platform/engine/ref.h"

#include <functional>
#include <memory>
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
        for (const EntryPtr& entry : handlers_) {
            if (entry->id == id) entry->removed = true;
        }
        std::erase_if(handlers_, [](const EntryPtr& e) { return e->removed; });
    }
    void Clear() {
        for (const EntryPtr& entry : handlers_)
            entry->removed = true;
        handlers_.clear();
    }
    size_t size() const { return handlers_.size(); }

    // Handlers added while invoking are called from the next invoke on; one unsubscribed while
    // invoking (by an earlier handler) is not called.
    void Invoke(Args... args) {
        std::erase_if(handlers_, [](const EntryPtr& e) { return e->owned && e->owner.expired(); });
        const std::vector<EntryPtr> snapshot = handlers_;
        for (const EntryPtr& entry : snapshot) {
            if (entry->removed || (entry->owned && entry->owner.expired())) continue;
            entry->handler(args...);
        }
    }

  private:
    struct Entry {
        int id;
        Handler handler;
        std::weak_ptr<const void> owner;
        bool owned;
        bool removed = false;
    };
    // Shared with the snapshot of a running invoke, which must see removals.
    using EntryPtr = std::shared_ptr<Entry>;

    int Add(Handler handler, std::weak_ptr<const void> owner, bool owned) {
        handlers_.push_back(
            std::make_shared<Entry>(Entry{++lastId_, std::move(handler), std::move(owner), owned}));
        return lastId_;
    }
    std::vector<EntryPtr> handlers_;
    int lastId_ = 0;
};

}  // namespace engine
