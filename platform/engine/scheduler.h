#pragma once
// Runs the routines and delayed calls of every component. The engine drives it at fixed points
// of the frame (see engine.h). Routines are never destroyed while they run: stopping one from
// inside itself (or deactivating its object) marks it, and the frame is freed after it yields.

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/time.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;

class Scheduler {
  public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    size_t RunningCount(const Component& owner) const;

    // Delayed calls in scaled time; a repeat rate above 0 repeats until cancelled.
    void Invoke(Component& owner, std::string name, float delay, float repeatRate,
                std::function<void()> call);
    void CancelInvoke(const Component& owner);
    void CancelInvoke(const Component& owner, std::string_view name);
    bool IsInvoking(const Component& owner, std::string_view name) const;

    // Everything of a component that is going away.
    void Forget(const Component& owner);

    void RunDue();        // frame, scaled, real-time and until waits; delayed calls
    void RunFixedStep();  // waits for a fixed step
    void RunEndOfFrame();

    const Time& time() const { return time_; }
    ChildRoutineAwaiter StartChild(Routine child);

  private:
    struct Entry {
        unsigned long id;
        Ref<Component> owner;
        const Component* ownerKey;
        Routine::Handle handle;
        std::shared_ptr<bool> done;
        bool running = false;
        bool stopped = false;
    };
    struct Call {
        Ref<Component> owner;
        const Component* ownerKey;
        std::string name;
        double due;
        float repeatRate;
        std::function<void()> call;
        bool cancelled = false;
    };

    RoutineHandle Adopt(Ref<Component> owner, const Component* ownerKey, Routine routine,
                        std::shared_ptr<bool>* doneOut);
    void Resume(Entry& entry);
    // Marks `entry` stopped; a frame that is not running goes to `framesToFree`.
    void MarkStopped(Entry& entry, std::vector<Routine::Handle>& framesToFree);
    static void FreeFrames(const std::vector<Routine::Handle>& frames);
    bool IsDue(const WaitSpec& wait) const;
    void RunWaits(WaitSpec::Kind onlyKind);
    void Compact();

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> routines_;
    std::vector<Call> calls_;
    Entry* current_ = nullptr;
    unsigned long lastId_ = 0;
};

}  // namespace engine
