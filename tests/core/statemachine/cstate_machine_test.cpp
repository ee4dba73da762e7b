#include "core/statemachine/cstate_machine.h"

#include "core/statemachine/intent_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Kivomar::Framework;

// Shared by all states so that the order of hooks across different states is visible. SetUp clears
// it, and tests clear it again to leave out their preparation.
std::vector<std::string> calls;

// Records every hook as "<object name>.<hook>", with "(intent)" for an entry intent and the
// code of a resume intent.
struct Recording : CState {
    // Frames are counted here and not written to the shared list, which holds transitions alone.
    int executes = 0;
    // Runs inside Resume, so a transition made here starts before the Pop that caused it has
    // returned.
    std::function<void()> afterResume;  // a transition the state makes in turn
    void Enter(IntentPtr i) override {
        // The base class stores the entry intent, which a later test reads back through
        // IntentData.
        CState::Enter(i);
        calls.push_back(name() + ".Enter(" + (i ? "intent" : "") + ")");
    }
    void Execute() override { ++executes; }
    void Exit() override { calls.push_back(name() + ".Exit"); }
    void Pause() override { calls.push_back(name() + ".Pause"); }
    void Resume(IntentPtr result) override {
        calls.push_back(name() + ".Resume(" + (result ? std::to_string(result->Code) : "") + ")");
        if (afterResume) afterResume();
    }
};

// The inheritance sets up lookups by base class: the machine holds FakeInit and FakeSongList only
// as subclasses, while FakeAds is held both as itself and as its subclass FakePreview.
struct FakeInit : Recording {};
struct FakeHomeInit : FakeInit {};
struct FakeSongList : Recording {};
struct FakeHome : FakeSongList {};
struct FakeResult : FakeSongList {};
struct FakePlay : Recording {};
struct FakeRevive : Recording {};
struct FakeAds : Recording {};
struct FakePreview : FakeAds {};
struct FakeSetting : Recording {};
struct FakeTutorial : Recording {};
// Left out of the scene, for the cases where the machine is asked for a class it does not hold.
struct NotHeld : Recording {};

// Makes a result intent for Pop. The code shows up in the recorded Resume, so Coded(1) would be
// seen as "Resume(1)".
IntentPtr Coded(std::int32_t code) {
    auto intent = std::make_shared<StateIntentData>();
    intent->Code = code;
    return intent;
}

// Makes an entry intent. Recording notes just that one was present, not what it carries.
IntentPtr WithSong() {
    auto intent = std::make_shared<StateIntentData>();
    intent->putData(IntentKeys::SONG_DATA, "Orbix");
    return intent;
}

class StateMachineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        calls.clear();
        engine.scenes().Register("bootstrap", 0, [this](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateGameObject("Machine");
            machine = &root.AddComponent<CStateMachine>();
            // Names the start-up state by its base class, which the scene holds as FakeHomeInit.
            // Nothing is entered until Startup is called.
            machine->SetStartupState<FakeInit>();
            Add<FakeHomeInit>(root, "Init");
            // The second state added, so tests reach it as states[1]. It also comes before Result,
            // the other FakeSongList, and so wins the lookup by that base.
            Add<FakeHome>(root, "Home");
            Add<FakeResult>(root, "Result");
            Add<FakePlay>(root, "Play");
            Add<FakeRevive>(root, "Revive");
            Add<FakeAds>(root, "Ads");
            Add<FakePreview>(root, "Preview");  // after the ads state, so Push<FakeAds> finds it
            Add<FakeSetting>(root, "Setting");
            Add<FakeTutorial>(root, "Tutorial");
        });
        engine.scenes().LoadSceneAsync("bootstrap");
        engine.Step();
    }
    template <class T>
    void Add(engine::GameObject& root, const char* name) {
        // The engine owns the components, and these pointers are for looking at them. The index
        // follows the order of the Add calls.
        states.push_back(&root.CreateChild(name).AddComponent<T>());
    }
    // The names of the known states that are enabled.
    std::vector<std::string> Enabled() const {
        // Asks the states themselves, not the machine, so that a state left enabled by mistake
        // would show up next to the current one.
        std::vector<std::string> names;
        for (const Recording* state : states) {
            if (state->enabled()) names.push_back(state->name());
        }
        return names;
    }
    std::string Current() const {
        return machine->CurrentState() != nullptr ? machine->CurrentState()->name() : "none";
    }

    engine::LogCapture log;
    engine::Engine engine;
    CStateMachine* machine = nullptr;
    std::vector<Recording*> states;
};

TEST_F(StateMachineTest, TheFlowOfTheGameCallsEachStateInOrder) {
    // One transition with the hooks it must cause, in order, and the state that must be current
    // afterwards.
    struct Step {
        const char* trigger;
        // The lambdas take the machine as auto, which makes its type dependent, so their member
        // template calls need the template keyword.
        std::function<void(CStateMachine&)> act;
        std::vector<std::string> calls;
        const char* current;
    };
    // The steps run on one machine, each starting from the state the last one left, so moving or
    // removing a step changes what the later ones must expect.
    const std::vector<Step> steps = {
        {"bootstrap start-up", [](auto& m) { m.Startup(); }, {"Init.Enter()"}, "Init"},
        {"tutorial not completed",
         [](auto& m) { m.template ChangeState<FakeTutorial>(); },
         {"Init.Exit", "Tutorial.Enter()"},
         "Tutorial"},
        {"tutorial completed",
         [](auto& m) { m.template ChangeState<FakeHome>(); },
         {"Tutorial.Exit", "Home.Enter()"},
         "Home"},
        {"locked song, video ready",
         [](auto& m) { m.template Push<FakeAds>(WithSong()); },
         {"Home.Pause", "Ads.Enter(intent)"},
         "Ads"},
        {"video rewarded",
         [](auto& m) { m.Pop(Coded(ResultCodes::CODE_ADS_SUCCESS)); },
         {"Ads.Exit", "Home.Resume(1000)"},
         "Home"},
        {"claimed song starts",
         [](auto& m) { m.template ChangeState<FakePlay>(WithSong()); },
         {"Home.Exit", "Play.Enter(intent)"},
         "Play"},
        {"first death",
         [](auto& m) { m.template Push<FakeRevive>(); },
         {"Play.Pause", "Revive.Enter()"},
         "Revive"},
        {"continue chosen",
         [](auto& m) { m.Pop(Coded(ResultCodes::REVIVE_CONTINUE)); },
         {"Revive.Exit", "Play.Resume(1)"},
         "Play"},
        {"play shows the video",
         [](auto& m) { m.template Push<FakeAds>(WithSong()); },
         {"Play.Pause", "Ads.Enter(intent)"},
         "Ads"},
        {"video watched",
         [](auto& m) { m.Pop(Coded(ResultCodes::CODE_ADS_SUCCESS)); },
         {"Ads.Exit", "Play.Resume(1000)"},
         "Play"},
        {"run ends",
         [](auto& m) { m.template ChangeState<FakeResult>(WithSong()); },
         {"Play.Exit", "Result.Enter(intent)"},
         "Result"},
        {"preview control",
         [](auto& m) { m.template Push<FakePreview>(); },
         {"Result.Pause", "Preview.Enter()"},
         "Preview"},
        {"video closed",
         [](auto& m) { m.Pop(Coded(ResultCodes::CODE_ADS_FAILED)); },
         {"Preview.Exit", "Result.Resume(1001)"},
         "Result"},
        {"home control",
         [](auto& m) { m.template ChangeState<FakeHome>(); },
         {"Result.Exit", "Home.Enter()"},
         "Home"},
        {"settings control",
         [](auto& m) { m.template Push<FakeSetting>(); },
         {"Home.Pause", "Setting.Enter()"},
         "Setting"},
        {"back control", [](auto& m) { m.Pop(); }, {"Setting.Exit", "Home.Resume()"}, "Home"},
        {"home again", [](auto& m) { m.template ChangeState<FakeHome>(); }, {}, "Home"},
        {"own-song entry",
         [](auto& m) { m.template Push<FakeAds>(WithSong()); },
         {"Home.Pause", "Ads.Enter(intent)"},
         "Ads"},
        {"own song imported while the video plays",
         [](auto& m) { m.template ChangeState<FakePlay>(WithSong()); },
         {"Ads.Exit", "Home.Exit", "Play.Enter(intent)"},
         "Play"},
        {"second run, first death",
         [](auto& m) { m.template Push<FakeRevive>(); },
         {"Play.Pause", "Revive.Enter()"},
         "Revive"},
        {"continue declined",
         [](auto& m) { m.Pop(Coded(ResultCodes::REVIVE_QUIT)); },
         {"Revive.Exit", "Play.Resume(2)"},
         "Play"},
        {"third run: death, then the in-scene home button",
         [](auto& m) {
             m.template Push<FakeRevive>();
             // The change is made while Revive lies over Play. The top is exited first and then
             // the paused state beneath it, without being resumed, and only then is Home entered.
             m.template ChangeState<FakeHome>();
         },
         {"Play.Pause", "Revive.Enter()", "Revive.Exit", "Play.Exit", "Home.Enter()"},
         "Home"},
    };
    for (const Step& step : steps) {
        // Cleared before each step, so the list holds that step's hooks alone. The step that
        // changes to Home while already there expects an empty list.
        calls.clear();
        step.act(*machine);
        EXPECT_EQ(calls, step.calls) << step.trigger;
        EXPECT_EQ(Current(), step.current) << step.trigger;
        // A list of one name means that the paused states are disabled, not just that the current
        // one is enabled.
        EXPECT_EQ(Enabled(), std::vector<std::string>{step.current}) << step.trigger;
    }
}

TEST_F(StateMachineTest, GoHomeChangesToTheNamedHomeStateFromAnyState) {
    // With no home state named, the call reports false and leaves the machine without a current
    // state.
    EXPECT_FALSE(machine->GoHome()) << "no home state named yet";
    EXPECT_EQ(Current(), "none");
    machine->SetHomeState<FakeHome>();
    machine->ChangeState<FakePlay>();
    machine->Push<FakeRevive>();
    calls.clear();
    // Goes home from a pushed state: both Revive and the paused Play are exited, just as a direct
    // change would do.
    EXPECT_TRUE(machine->GoHome());
    EXPECT_EQ(Current(), "Home");
    EXPECT_EQ(calls, (std::vector<std::string>{"Revive.Exit", "Play.Exit", "Home.Enter()"}));
    // The history is emptied, so a later Pop cannot lead back into the run that was left.
    EXPECT_EQ(machine->HistorySize(), 0u);
}

TEST_F(StateMachineTest, ChangingToTheCurrentClassKeepsTheHistory) {
    machine->ChangeState<FakeHome>();
    machine->Push<FakeSetting>();
    calls.clear();
    // Setting is already current, so the call is ignored completely: no hooks run, and Home stays
    // in the history for the Pop below to resume.
    machine->ChangeState<FakeSetting>();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(machine->Pop(), states[1]);
    EXPECT_EQ(calls, (std::vector<std::string>{"Setting.Exit", "Home.Resume()"}));
}

TEST_F(StateMachineTest, AChangeAfterTwoPushesLeavesNothingToPop) {
    machine->ChangeState<FakeHome>();
    machine->Push<FakeSetting>();
    machine->Push<FakeAds>();
    // Home and Setting are waiting beneath Ads at this point, and the change drops them both.
    machine->ChangeState<FakePlay>();
    calls.clear();
    EXPECT_EQ(Current(), "Play");
    // With the history empty, Pop returns the current state unchanged, and the log reports a count
    // of 0.
    EXPECT_EQ(machine->Pop(), machine->CurrentState());
    EXPECT_EQ(Current(), "Play");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Contains("KIVO COUNT:___________  0"));
}

TEST_F(StateMachineTest, AStatePushedOverItselfIsExitedOnceByAChange) {
    machine->ChangeState<FakeHome>();
    machine->Push<FakeHome>();
    // Pushing the current class is not ignored, unlike changing to it: the same object is now both
    // current and in the history.
    EXPECT_EQ(machine->HistorySize(), 1u);
    calls.clear();
    machine->ChangeState<FakePlay>();
    // Home is found twice, once as the current state and once in the history, yet its Exit must
    // run a single time.
    EXPECT_EQ(calls, (std::vector<std::string>{"Home.Exit", "Play.Enter()"}));
}

TEST_F(StateMachineTest, LookupsByABaseClassFindTheFirstSubclassInCollectionOrder) {
    machine->Startup();  // FakeInit is held as its subclass FakeHomeInit
    EXPECT_EQ(Current(), "Init");
    // Home and Result are both FakeSongList, and Home was added first.
    machine->ChangeState<FakeSongList>();
    EXPECT_EQ(Current(), "Home");
    machine->Push<FakeAds>();
    EXPECT_EQ(Current(), "Ads");  // not its subclass, the preview state
    EXPECT_TRUE(machine->CheckStateIDIsValid<FakeSongList>());
    // Asking about a class the machine lacks is a plain false.
    EXPECT_FALSE(machine->CheckStateIDIsValid<NotHeld>());
}

TEST_F(StateMachineTest, AClassTheMachineDoesNotHoldChangesNothing) {
    machine->ChangeState<FakeHome>();
    calls.clear();
    // An unknown class must leave the current state alone: Home is neither exited by the change
    // nor paused by the push.
    machine->ChangeState<NotHeld>();
    machine->Push<NotHeld>();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Current(), "Home");
    EXPECT_EQ(machine->HistorySize(), 0u);
    EXPECT_TRUE(log.Contains("Null"));
}

TEST_F(StateMachineTest, PopWithNoHistoryReturnsTheCurrentStateAndCallsNothing) {
    // Before the first state is entered there is nothing to return, so the result is null.
    EXPECT_EQ(machine->Pop(), nullptr);
    machine->ChangeState<FakeHome>();
    calls.clear();
    // The result intent is dropped here, because no state is resumed to receive it.
    EXPECT_EQ(machine->Pop(Coded(1)), states[1]);
    EXPECT_TRUE(calls.empty());
}

TEST_F(StateMachineTest, ThePoppedIntentItselfReachesResumeAndNoSecondEnter) {
    auto entry = WithSong();
    machine->ChangeState<FakePlay>(entry);
    machine->Push<FakeRevive>();
    auto result = Coded(ResultCodes::REVIVE_QUIT);
    calls.clear();
    machine->Pop(result);
    EXPECT_EQ(calls, (std::vector<std::string>{"Revive.Exit", "Play.Resume(2)"}));
    // The result goes to Resume and does not replace the stored intent, so Play can still read
    // what it was entered with.
    EXPECT_EQ(machine->CurrentState()->IntentData(), entry);  // entry intent kept, not re-entered
}

TEST_F(StateMachineTest, OnlyTheCurrentStateExecutesOncePerFrame) {
    machine->ChangeState<FakeHome>();
    // Home is paused from here on and must not run again until it is resumed.
    machine->Push<FakeSetting>();
    engine.RunFrames(3);
    // The three frames go to Setting alone. Home shows 0 as well, since no frame ran between its
    // entry and the push.
    for (const Recording* state : states)
        EXPECT_EQ(state->executes, state->name() == "Setting" ? 3 : 0) << state->name();
}

TEST_F(StateMachineTest, AnAddedStateIsKnownDisabledAndOwnedByTheMachine) {
    machine->AddState<NotHeld>();
    ASSERT_TRUE(machine->CheckStateIDIsValid<NotHeld>());
    // The new state is a component on the machine's own object, unlike the scene's states, which
    // sit on children.
    auto* added = machine->gameObject().GetComponent<NotHeld>();
    ASSERT_NE(added, nullptr);
    // Adding a state does not enter it, so it must stay disabled until a transition picks it.
    EXPECT_FALSE(added->enabled());
    EXPECT_EQ(added->StateMachine.get(), machine);

    // The scene already holds this class on a child object, so the call warns and adds nothing.
    machine->AddState<FakeAds>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Adding state id conflicting with already existing one, skipping"));
    EXPECT_EQ(machine->gameObject().GetComponent<FakeAds>(), nullptr);  // none on its own object
}

TEST_F(StateMachineTest, EveryTransitionThatTookEffectIsRaisedInTheOrderItHappened) {
    std::vector<std::string> raised;
    machine->onTransition.Subscribe([&raised](const StateTransition& t) {
        // Indexed by the operation's numeric value, so the three names must keep the order change,
        // push, pop.
        const char* ops[] = {"change", "push", "pop"};
        // The state named is the one that is current after the transition, so a pop names the
        // state returned to. The code is appended only if there is one.
        raised.push_back(std::string(ops[static_cast<int>(t.op)]) + " " + t.state.name() +
                         (t.code ? " " + std::to_string(*t.code) : ""));
    });
    // The play state answers a declined continue with the result, from inside its Resume.
    states[3]->afterResume = [this] { machine->ChangeState<FakeResult>(); };
    machine->ChangeState<FakePlay>();
    machine->ChangeState<FakePlay>();  // already current: no transition
    machine->Push<FakeRevive>();
    // Play's Resume changes to Result while this Pop is still running. The pop must still be
    // raised before that nested change: "pop Play 2", then "change Result".
    machine->Pop(Coded(ResultCodes::REVIVE_QUIT));
    machine->Pop();  // nothing to pop
    machine->ChangeState<NotHeld>();
    machine->Push<FakeSetting>();
    // No intent is given, so the event has no code and reads just "pop Result".
    machine->Pop();
    EXPECT_EQ(raised, (std::vector<std::string>{"change Play", "push Revive", "pop Play 2",
                                                "change Result", "push Setting", "pop Result"}));
}

}  // namespace
