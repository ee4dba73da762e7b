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
    EXPECT_GT(endOfFrame, 5);
}

TEST(DelayedCall, RunsOnceOrRepeatsUntilCancelled) {
    Engine engine;
    Host& host = engine.CreateGameObject("host").AddComponent<Host>();
    int once = 0, repeated = 0;
    host.Invoke("once", 0.25f, [&] { ++once; });
    host.InvokeRepeating("tick", 0.0f, 0.1f, [&] { ++repeated; });
    engine.RunFor(0.5);
    EXPECT_EQ(once, 1);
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
