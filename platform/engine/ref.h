#pragma once
// Weak handles between scene objects. A Ref reads as empty once its target is destroyed, so the
// many cross references of scene code never dangle. Targets derive from engine::Object.

#include <cassert>
#include <memory>
#include <type_traits>

namespace engine {

// Base of everything a Ref can point to: game objects and components.
class Object {
  public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Shared with every Ref to this object; expires in the destructor.
    std::weak_ptr<const void> Lifetime() const { return alive_; }

  private:
    std::shared_ptr<const void> alive_ = std::make_shared<char>(0);
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target != nullptr) life_ = target->Lifetime();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : life_(other.life_), target_(other.target_) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const {
        T* target = get();
        assert(target != nullptr && "Ref used after its target was destroyed: test it first");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    // The same target seen as a subclass; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

  private:
    template <class U>
    friend class Ref;
    std::weak_ptr<const void> life_;
    T* target_ = nullptr;
};

}  // namespace engine
