// A state made of callbacks behaves as its callbacks say, and as nothing without them; the
// machine knows its owner.

#include "core/statemachine/basic_cstate.h"

#include "core/statemachine/cstate_machine.h"
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Kivomar::Framework;

// A plain state to move to, so that the state under test can be exited or paused.
struct Other : CState {};

class BasicCStateTest : public ::testing::Test {
  protected:
    BasicCStateTest() {
        engine.Build([this] {
            engine::GameObject& root = engine.CreateGameObject("Machine");
            // The machine is added before its state children exist, so it cannot have gathered its
            // states at the moment it was added.
            machine = &root.AddComponent<CStateMachine>();
            basic = &root.CreateChild("Basic").AddComponent<BasicCState>();
            root.CreateChild("Other").AddComponent<Other>();
        });
    }
    engine::Engine engine;
    CStateMachine* machine = nullptr;
    BasicCState* basic = nullptr;
};

TEST_F(BasicCStateTest, ItsCallbacksRunForEnterEachFrameAndExit) {
    std::vector<std::string> calls;
    IntentPtr entered;
    // Keeps the intent so that it can be compared with the one passed in. The comparison is by
    // pointer: the callback gets the same object, not a copy.
    basic->enterDelegate = [&](const IntentPtr& i) {
        entered = i;
        calls.push_back("enter");
    };
    basic->executeDelegate = [&] { calls.push_back("execute"); };
    basic->exitDelegate = [&] { calls.push_back("exit"); };
    auto intent = std::make_shared<StateIntentData>();
    machine->ChangeState<BasicCState>(intent);
    engine.RunFrames(2);
    // The change comes after two frames, which gives two execute calls. The exit follows at once,
    // and the further frame adds no third execute.
    machine->ChangeState<Other>();
    engine.RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter", "execute", "execute", "exit"}));
    EXPECT_EQ(entered, intent);
    EXPECT_EQ(basic->IntentData(), nullptr) << "it keeps no intent of its own";
}

TEST_F(BasicCStateTest, WithoutCallbacksItIsAStateThatDoesNothing) {
    // The delegates are left empty here, and entering and executing must cope with that.
    machine->ChangeState<BasicCState>(std::make_shared<StateIntentData>());
    engine.RunFrames(2);
    // Pushing and popping takes the state through pause and resume, for which the other test sets
    // no callbacks.
    machine->Push<Other>();
    machine->Pop();
    EXPECT_EQ(machine->CurrentState(), basic);
    EXPECT_EQ(basic->IntentData(), nullptr);
}

TEST_F(BasicCStateTest, TheOwnerIsTheMachinesObjectUntilConfiguredOtherwise) {
    // Without a call to Configure, the owner is the object that carries the machine.
    EXPECT_EQ(machine->owner.get(), &machine->gameObject());
    engine::GameObject* elsewhere = nullptr;
    engine.Build([&] { elsewhere = &engine.CreateGameObject("Elsewhere"); });
    machine->Configure(*elsewhere, 7);
    EXPECT_EQ(machine->owner.get(), elsewhere);
}

}  // namespace
