/*
 * Checks how coroutines owned by a component are resumed, nested and stopped as frames go by. The
 * engine tests attach a bare Host to an object, hand it a Routine or a delayed call, run frames or
 * seconds, and compare counters with the expected number of resumptions. One test drives a
 * Scheduler and its Time by hand, to reach a state without the engine's own teardown.
 */
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class Host : public Component {};

TEST(Routine, EndsWhenItsComponentIsDestroyed) {
    Engine engine;
    GameObject& object = engine.CreateGameObject("host");
    Host& host = object.AddComponent<Host>();
    int ticks = 0;
    // A coroutine lambda's captures live in the closure, not in the routine's frame, so the lambda
    // stays a named local while its routine can still be resumed.
    auto tick = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    host.StartCoroutine(tick());
    engine.RunFrames(3);
    EXPECT_EQ(ticks, 4);  // once when started, then once a frame
    engine.Destroy(object);
    engine.RunFrames(3);
    EXPECT_EQ(ticks, 5);  // the frame of the destroy still runs it
}

TEST(Routine, StopsWhenItsObjectIsDeactivatedEvenFromInsideItself) {
    Engine engine;
    GameObject& object = engine.CreateGameObject("host");
    Host& host = object.AddComponent<Host>();
    int after = 0;
    auto selfStopping = [&]() -> Routine {
        co_await NextFrame{};
        // The routine is running when it deactivates its own object, so it still reaches the next
        // co_await; it must not be resumed from there.
        object.SetActive(false);
        co_await NextFrame{};
        ++after;
    };
    host.StartCoroutine(selfStopping());
    engine.RunFrames(4);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(engine.scheduler().RunningCount(host), 0u);
}

TEST(Routine, AwaitsChildRoutinesAndAsyncOperations) {
    Engine engine;
    Host& host = engine.CreateGameObject("host").AddComponent<Host>();
    auto operation = std::make_shared<AsyncOperation>();
    std::vector<std::string> steps;
    auto child = [&]() -> Routine {
        co_await WaitForSeconds{0.1f};
        steps.push_back("child");
    };
    auto parent = [&]() -> Routine {
        co_await child();
        steps.push_back("parent");
        co_await operation;
        steps.push_back("operation");
    };
    host.StartCoroutine(parent());
    // Half a second covers the child's 0.1 s wait and lets the parent go on, which then stays
    // parked on the operation until Complete and one more step.
    engine.RunFor(0.5);
    EXPECT_EQ(steps, (std::vector<std::string>{"child", "parent"}));
    operation->Complete();
    engine.Step();
    EXPECT_EQ(steps.back(), "operation");
}

TEST(Routine, WaitUntilAndFixedStepAndEndOfFrame) {
    Engine engine;
    Host& host = engine.CreateGameObject("host").AddComponent<Host>();
    bool flag = false;
    int fixedSeen = 0;
    long endOfFrame = -1;
    auto waiter = [&]() -> Routine {
        // The predicate captures `flag` by reference, so the change made between the two runs is
        // seen by the waiting routine.
        co_await WaitUntil{[&] { return flag; }};
        co_await FixedStep{};
        fixedSeen = engine.time().inFixedTimeStep ? 1 : 0;
        co_await EndOfFrame{};
        endOfFrame = engine.time().frameCount;
    };
    host.StartCoroutine(waiter());
    engine.RunFrames(5);
    EXPECT_EQ(fixedSeen, 0);
    flag = true;
    engine.RunFrames(5);
    EXPECT_EQ(fixedSeen, 1);
    // The flag rises only after five frames, so the recorded frame must be later; -1 would mean
    // the routine never got this far.
    EXPECT_GT(endOfFrame, 5);
}

TEST(Routine, ChildStoppingAllRoutinesStopsItsParentAtItsAwait) {
    Engine engine;
    Host& host = engine.CreateGameObject("host").AddComponent<Host>();
    int pastAwait = 0;
    auto child = [&]() -> Routine {
        // This runs while the parent is in the middle of awaiting the child, so the stop must
        // reach the parent too, not just the routine making the call.
        host.StopAllCoroutines();
        co_await NextFrame{};
    };
    auto parent = [&]() -> Routine {
        co_await child();
        ++pastAwait;
        co_await NextFrame{};
        ++pastAwait;
    };
    host.StartCoroutine(parent());
    engine.RunFrames(3);
    EXPECT_EQ(pastAwait, 0);
    EXPECT_EQ(engine.scheduler().RunningCount(host), 0u);
}

// Runs `call` when the routine frame holding it is destroyed.
struct OnFrameEnd {
    std::function<void()> call;
    // Destroying a suspended coroutine destroys its locals, so this fires even though the routine
    // is never resumed.
    ~OnFrameEnd() { call(); }
};

TEST(Routine, StopAllSurvivesFramesThatStartRoutinesAsTheyEnd) {
    Engine engine;
    Host& host = engine.CreateGameObject("host").AddComponent<Host>();
    Host& other = engine.CreateGameObject("other").AddComponent<Host>();
    int ticks = 0;
    auto tick = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    auto guarded = [&]() -> Routine {
        // Stopping destroys three such frames, and each starts 16 routines on `other`, so 48 are
        // added to the scheduler while it is still busy stopping.
        OnFrameEnd startMore{[&] {
            for (int i = 0; i < 16; ++i)
                other.StartCoroutine(tick());
        }};
        co_await NextFrame{};
    };
    for (int i = 0; i < 3; ++i)
        host.StartCoroutine(guarded());
    host.StopAllCoroutines();
    EXPECT_EQ(engine.scheduler().RunningCount(host), 0u);
    EXPECT_EQ(engine.scheduler().RunningCount(other), 48u);
    engine.Step();
    // Each of the 48 ticks once when started and once in this step: 96.
    EXPECT_EQ(ticks, 96);
}

// A routine whose owner is freed without being stopped first (torn down by hand here).
TEST(Scheduler, NeverResumesARoutineWhoseOwnerIsGone) {
    Time time;
    Scheduler scheduler(time);
    auto owner = std::make_unique<Host>();
    int resumed = 0;
    auto waiter = [&]() -> Routine {
        co_await NextFrame{};
        ++resumed;
    };
    scheduler.Start(*owner, waiter());
    owner.reset();
    // Moves time past the NextFrame wait, so a count of 0 comes from the missing owner and not
    // from a wait still pending.
    time.frameCount = 1;
    scheduler.RunDue();
    EXPECT_EQ(resumed, 0);
}

TEST(DelayedCall, RunsOnceOrRepeatsUntilCancelled) {
    Engine engine;
    Host& host = engine.CreateGameObject("host").AddComponent<Host>();
    int once = 0, repeated = 0;
    host.Invoke("once", 0.25f, [&] { ++once; });
    host.InvokeRepeating("tick", 0.0f, 0.1f, [&] { ++repeated; });
    engine.RunFor(0.5);
    EXPECT_EQ(once, 1);
    // Calls fall at about 0, 0.1, 0.2 and so on up to 0.5 s; the lower bound leaves room for the
    // last one landing just outside the run.
    EXPECT_GE(repeated, 5);
    EXPECT_TRUE(host.IsInvoking("tick"));
    host.CancelInvoke("tick");
    const int before = repeated;
    engine.RunFor(0.5);
    EXPECT_EQ(repeated, before);
    EXPECT_FALSE(host.IsInvoking("tick"));
}

}  // namespace
}  // namespace engine
