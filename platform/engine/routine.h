#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the engine's scheduler.
//
//   engine::Routine Blink(Light& light) {
//       co_await engine::WaitForSeconds{0.5f};        // scaled time: stands still at time scale 0
//       co_await engine::WaitForSecondsRealtime{1};   // real time: goes on while frozen
//       co_await engine::NextFrame{};
//       co_await engine::FixedStep{};                 // after the next fixed step's trigger pass
//       co_await engine::EndOfFrame{};                // after rendering, this frame
//       co_await engine::WaitUntil{[&] { return light.on; }};
//       co_await OtherRoutine();                      // runs as a child; resumes when it ends
//       co_await someAsyncOperation;                  // a std::shared_ptr<AsyncOperation>
//   }
//   component.StartCoroutine(Blink(light));
//
// A routine runs to its first wait inside StartCoroutine. It ends when it returns, when it is
// stopped, when its component is destroyed, or when its object is deactivated; a routine whose
// child stopped it ends at its await of that child. Every wait but EndOfFrame resumes in a
// later frame than the one it started in, at the earliest.

#include "platform/engine/async_operation.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Scheduler;

struct WaitSpec {
    enum class Kind { None, NextFrame, Scaled, Realtime, FixedStep, EndOfFrame, Until };
    Kind kind = Kind::None;
    double until = 0;             // Scaled, Realtime
    long afterFrame = 0;          // resume only in a frame after this one
    std::function<bool()> ready;  // Until
};

class Routine {
  public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        WaitSpec wait;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        template <class Awaitable>
        requires(!std::is_same_v<std::remove_cvref_t<Awaitable>, Routine> &&
                 !std::is_convertible_v<Awaitable, AsyncOperationPtr>) Awaitable &&
            await_transform(Awaitable&& awaitable) {
            return std::forward<Awaitable>(awaitable);
        }
        auto await_transform(Routine child);
        auto await_transform(const AsyncOperationPtr& operation);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// The awaiters. Each one records what the routine waits for; the scheduler decides when.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};
struct FixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> ready;
    bool await_ready() const { return ready(); }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Identifies one started routine, for StopCoroutine. Zero means none.
struct RoutineHandle {
    unsigned long id = 0;
    explicit operator bool() const { return id != 0; }
};

// Awaiting a child routine: the child starts at once under the same owner.
struct ChildRoutineAwaiter {
    std::shared_ptr<const bool> childDone;
    bool await_ready() const noexcept { return *childDone; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

struct AsyncOperationAwaiter {
    AsyncOperationPtr operation;
    bool await_ready() const noexcept { return operation->isDone(); }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

}  // namespace engine

namespace engine {

// Defined with the scheduler: starts `child` under the routine being resumed.
ChildRoutineAwaiter StartChildRoutine(Scheduler& scheduler, Routine child);

inline auto Routine::promise_type::await_transform(Routine child) {
    return StartChildRoutine(*scheduler, std::move(child));
}
inline auto Routine::promise_type::await_transform(const AsyncOperationPtr& operation) {
    return AsyncOperationAwaiter{operation};
}

}  // namespace engine
