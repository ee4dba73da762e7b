/*
 * Keeps coroutines and delayed calls in two lists and moves them on when the engine runs a pass.
 * Awaiting something stores a WaitSpec in the routine's promise; each pass walks the entries, asks
 * IsDue about that wait and hands the due ones to Resume, which runs the body to its next wait.
 * Stopping marks an entry, and Compact later drops it from the list. Routine bodies and calls may
 * start, stop or cancel others midway, so the loops that run them go by index up to a count taken
 * beforehand.
 */
#include "platform/engine/scheduler.h"

#include "platform/engine/component.h"
#include "platform/engine/log.h"

#include <algorithm>
#include <exception>

namespace engine {
namespace {

// Stamps the wait with the current frame, so that IsDue can hold it back until a later one: a wait
// set in frame 10 is due in frame 11 at the earliest. The promise must already know its scheduler,
// which Adopt sets before the first resume.
void SetWait(Routine::Handle handle, WaitSpec wait) {
    wait.afterFrame = handle.promise().scheduler->time().frameCount;
    handle.promise().wait = std::move(wait);
}

}  // namespace

// Rethrows the exception in flight to learn its type. It is logged and swallowed here, so it never
// reaches Resume; the routine then counts as finished, and a parent awaiting it goes on.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        LogError(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        LogError("routine stopped by an unknown exception");
    }
}

// The end time is absolute: 2 seconds awaited at scaled time 5 gives 7, which IsDue compares with
// the clock in each frame pass.
void WaitForSeconds::await_suspend(Routine::Handle handle) const {
    SetWait(handle,
            {WaitSpec::Kind::Scaled, handle.promise().scheduler->time().time + seconds, 0, {}});
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle handle) const {
    SetWait(handle, {WaitSpec::Kind::Realtime,
                     handle.promise().scheduler->time().unscaledTime + seconds,
                     0,
                     {}});
}
void NextFrame::await_suspend(Routine::Handle handle) const {
    SetWait(handle, {WaitSpec::Kind::NextFrame, 0, 0, {}});
}
void FixedStep::await_suspend(Routine::Handle handle) const {
    SetWait(handle, {WaitSpec::Kind::FixedStep, 0, 0, {}});
}
void EndOfFrame::await_suspend(Routine::Handle handle) const {
    SetWait(handle, {WaitSpec::Kind::EndOfFrame, 0, 0, {}});
}
void WaitUntil::await_suspend(Routine::Handle handle) const {
    SetWait(handle, {WaitSpec::Kind::Until, 0, 0, ready});
}
// The lambda holds its own share of the flag, so the parent can still read it after Compact has
// removed the child's entry.
void ChildRoutineAwaiter::await_suspend(Routine::Handle handle) const {
    SetWait(handle, {WaitSpec::Kind::Until, 0, 0, [done = childDone] { return *done; }});
}
void AsyncOperationAwaiter::await_suspend(Routine::Handle handle) const {
    SetWait(handle, {WaitSpec::Kind::Until, 0, 0, [op = operation] { return op->isDone(); }});
}

ChildRoutineAwaiter StartChildRoutine(Scheduler& scheduler, Routine child) {
    return scheduler.StartChild(std::move(child));
}

// The handles are moved out of their entries before a frame is destroyed, so locals whose
// destructors call back into the scheduler find no handle to free a second time.
Scheduler::~Scheduler() {
    std::vector<Routine::Handle> frames;
    for (auto& entry : routines_) {
        if (entry->handle) frames.push_back(std::exchange(entry->handle, {}));
    }
    FreeFrames(frames);
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    return Adopt(Ref<Component>(owner), &owner, std::move(routine), nullptr);
}

// Runs the child at once, up to its first wait, under the parent's owner, so that StopAll on that
// component reaches both. The awaiter shares the child's done flag, which Resume or MarkStopped
// sets.
ChildRoutineAwaiter Scheduler::StartChild(Routine child) {
    std::shared_ptr<bool> done;
    if (current_ == nullptr) {
        // Awaited outside a running routine: nothing owns it, so it completes immediately.
        return ChildRoutineAwaiter{std::make_shared<bool>(true)};
    }
    Entry& parent = *current_;
    Adopt(parent.owner, parent.ownerKey, std::move(child), &done);
    // The child may have stopped its parent (StopAllCoroutines, deactivation): the parent must
    // not run on past its await, so it suspends on a wait that never ends and is freed.
    if (parent.stopped) return ChildRoutineAwaiter{std::make_shared<bool>(false)};
    return ChildRoutineAwaiter{done};
}

RoutineHandle Scheduler::Adopt(Ref<Component> owner, const Component* ownerKey, Routine routine,
                               std::shared_ptr<bool>* doneOut) {
    auto entry = std::make_unique<Entry>();
    entry->id = ++lastId_;
    // The Ref tells whether the component still exists; the raw pointer is only compared, as the
    // key for StopAll and RunningCount.
    entry->owner = owner;
    entry->ownerKey = ownerKey;
    entry->handle = routine.Release();
    entry->done = std::make_shared<bool>(false);
    entry->handle.promise().scheduler = this;
    if (doneOut != nullptr) *doneOut = entry->done;
    // Stays valid while the routine runs and starts others: the list may reallocate, but it holds
    // pointers and the entry itself does not move.
    Entry& ref = *entry;
    routines_.push_back(std::move(entry));
    Resume(ref);  // runs to its first wait, as a routine does when started
    return RoutineHandle{ref.id};
}

void Scheduler::Resume(Entry& entry) {
    // Resumes nest when a routine starts a child, so the outer entry is put back afterwards and
    // StartChild again sees the right parent.
    Entry* outer = current_;
    current_ = &entry;
    entry.running = true;
    entry.handle.promise().wait = {};
    entry.handle.resume();
    entry.running = false;
    current_ = outer;
    if (entry.handle.done()) entry.stopped = true;
    // True when the body has ended or was stopped while it ran. The coroutine is suspended by now,
    // so its frame can be destroyed.
    if (entry.stopped) {
        *entry.done = true;
        entry.handle.destroy();
        entry.handle = {};
    }
}

// Setting the done flag here lets a parent waiting on a stopped child continue. The handle is
// taken out of the entry, so a second stop cannot free the frame again.
void Scheduler::MarkStopped(Entry& entry, std::vector<Routine::Handle>& framesToFree) {
    if (entry.stopped) return;
    entry.stopped = true;
    *entry.done = true;
    // A running routine is freed by Resume once it yields.
    if (!entry.running && entry.handle) framesToFree.push_back(std::exchange(entry.handle, {}));
}

void Scheduler::FreeFrames(const std::vector<Routine::Handle>& frames) {
    // Outside every loop over the routines: a frame's locals may start or stop routines as they go.
    for (Routine::Handle frame : frames)
        frame.destroy();
}

void Scheduler::Stop(RoutineHandle handle) {
    std::vector<Routine::Handle> frames;
    for (auto& entry : routines_) {
        if (entry->id == handle.id) MarkStopped(*entry, frames);
    }
    FreeFrames(frames);
}

void Scheduler::StopAll(const Component& owner) {
    std::vector<Routine::Handle> frames;
    for (auto& entry : routines_) {
        if (entry->ownerKey == &owner) MarkStopped(*entry, frames);
    }
    FreeFrames(frames);
}

size_t Scheduler::RunningCount(const Component& owner) const {
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(),
                      [&](const auto& e) { return e->ownerKey == &owner && !e->stopped; }));
}

void Scheduler::Invoke(Component& owner, std::string name, float delay, float repeatRate,
                       std::function<void()> call) {
    calls_.push_back({Ref<Component>(owner), &owner, std::move(name), time_.time + delay,
                      repeatRate, std::move(call)});
}

void Scheduler::CancelInvoke(const Component& owner) {
    for (Call& call : calls_) {
        if (call.ownerKey == &owner) call.cancelled = true;
    }
}

void Scheduler::CancelInvoke(const Component& owner, std::string_view name) {
    for (Call& call : calls_) {
        if (call.ownerKey == &owner && call.name == name) call.cancelled = true;
    }
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
        return call.ownerKey == &owner && call.name == name && !call.cancelled;
    });
}

void Scheduler::Forget(const Component& owner) {
    StopAll(owner);
    CancelInvoke(owner);
}

bool Scheduler::IsDue(const WaitSpec& wait) const {
    // Keeps a wait of zero seconds, or a condition that already holds, from resuming in the frame
    // that set it.
    const bool laterFrame = time_.frameCount > wait.afterFrame;
    switch (wait.kind) {
        case WaitSpec::Kind::NextFrame:
            return laterFrame;
        case WaitSpec::Kind::Scaled:
            return laterFrame && time_.time >= wait.until;
        case WaitSpec::Kind::Realtime:
            return laterFrame && time_.unscaledTime >= wait.until;
        case WaitSpec::Kind::Until:
            return laterFrame && wait.ready();
        case WaitSpec::Kind::FixedStep:
        // These have no frame check: RunWaits selects them by kind, so the next pass of their kind
        // resumes them, even within the same frame.
        case WaitSpec::Kind::EndOfFrame:
            return true;
        case WaitSpec::Kind::None:
            break;
    }
    return false;
}

// None stands for the frame pass, which takes every kind except fixed-step and end-of-frame waits;
// another value selects just that kind.
void Scheduler::RunWaits(WaitSpec::Kind onlyKind) {
    // Routines started during this pass wait for the next one.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *routines_[i];
        if (entry.stopped || entry.running || !entry.handle) continue;
        if (!entry.owner) {  // freed without being stopped: its frame may point into it
            std::vector<Routine::Handle> frames;
            MarkStopped(entry, frames);
            FreeFrames(frames);
            continue;
        }
        const WaitSpec& wait = entry.handle.promise().wait;
        const bool framePass = onlyKind == WaitSpec::Kind::None;
        const bool kindMatches = framePass ? (wait.kind != WaitSpec::Kind::FixedStep &&
                                              wait.kind != WaitSpec::Kind::EndOfFrame)
                                           : wait.kind == onlyKind;
        if (kindMatches && IsDue(wait)) Resume(entry);
    }
    Compact();
}

void Scheduler::RunDue() {
    RunWaits(WaitSpec::Kind::None);
    // Calls added by the routines above are included, while those added by the calls below wait
    // for the next pass, even with no delay.
    const size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled || calls_[i].due > time_.time) continue;
        if (!calls_[i].owner) {
            calls_[i].cancelled = true;
            continue;
        }
        auto call = calls_[i].call;  // the call may add calls and reallocate the list
        // The list is updated before the call runs, so a CancelInvoke made inside it sticks. The
        // due time advances by the rate and not from now: with rate 0.5, due 1.0 and a frame at
        // 2.1, the call runs once and is next due at 1.5, catching up one run per frame.
        if (calls_[i].repeatRate > 0) {
            calls_[i].due += calls_[i].repeatRate;
        } else {
            calls_[i].cancelled = true;
        }
        call();
    }
    std::erase_if(calls_, [](const Call& call) { return call.cancelled; });
}

void Scheduler::RunFixedStep() {
    RunWaits(WaitSpec::Kind::FixedStep);
}
void Scheduler::RunEndOfFrame() {
    RunWaits(WaitSpec::Kind::EndOfFrame);
}

// Frames are destroyed only after the erase, because their locals may call back and change the
// list.
void Scheduler::Compact() {
    if (current_ != nullptr) return;  // a routine is running: entries must stay where they are
    std::vector<Routine::Handle> frames;
    for (auto& entry : routines_) {
        if (!entry->owner) MarkStopped(*entry, frames);
    }
    std::erase_if(routines_, [](const auto& entry) { return entry->stopped && !entry->running; });
    FreeFrames(frames);
}

}  // namespace engine
