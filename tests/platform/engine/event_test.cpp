/*
 * Pins down what happens when handlers change the subscriptions of the event that is calling them:
 * a removal counts at once, an addition from the next invoke.
 */
#include "platform/engine/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Event, AHandlerUnsubscribedDuringAnInvokeIsNotCalledByIt) {
    Event<> event;
    std::vector<std::string> calls;
    // Captured by reference, because the id exists only after the second Subscribe below.
    int second = 0;
    event.Subscribe([&] {
        calls.push_back("first");
        event.Unsubscribe(second);
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    event.Subscribe([&] { calls.push_back("third"); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(event.size(), 2u);
}

TEST(Event, AHandlerAddedDuringAnInvokeIsCalledFromTheNextOne) {
    Event<int> event;
    int added = 0;
    event.Subscribe([&](int) { event.Subscribe([&](int value) { added += value; }); });
    event.Invoke(1);
    EXPECT_EQ(added, 0);
    event.Invoke(5);
    // The second invoke also adds another inner handler, but does not call it yet, so the sum is 5
    // and not 10.
    EXPECT_EQ(added, 5);
}

}  // namespace
}  // namespace engine
