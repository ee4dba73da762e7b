// The run controller's way home: the screen flow's home state, or its own event in a run
// without the flow.

#include "core/registry/bootstrap.h"
#include "core/statemachine/cstate_machine.h"
#include "gameplay/run/game_state_manager.h"
#include "tests/gameplay/song_run_fixture.h"

namespace gameplay_test {
namespace {

using namespace Kivomar::Framework;

// Empty states: only their types differ, which is what SetHomeState, ChangeState and the cast in
// the test go by.
struct PlayState : CState {};
struct HomeState : CState {};

class GoBackHomeTest : public SongRunTest {
  protected:
    void SetUp() override {
        Prepare(EvenNotes(6), std::nullopt);
        handles.controller->homeRequested.Subscribe([this] { ++homeRequests; });
    }
    // Builds the state machine below the registry, with the states as its children, and leaves
    // Play current. The home state is named before anything asks for it, and starting from Play
    // makes going home a real change.
    CStateMachine& AddFlow() {
        CStateMachine* machine = nullptr;
        engine.Build([&] {
            engine::GameObject& registry = engine.CreateGameObject("Bootstrap");
            registry.AddComponent<Kivomar::HarborSDK::Bootstrap>();
            engine::GameObject& holder = registry.CreateChild("StateMachine");
            machine = &holder.AddComponent<CStateMachine>();
            holder.CreateChild("Play").AddComponent<PlayState>();
            holder.CreateChild("Home").AddComponent<HomeState>();
        });
        machine->SetHomeState<HomeState>();
        engine.Step();
        machine->ChangeState<PlayState>();
        return *machine;
    }
    int homeRequests = 0;
};

TEST_F(GoBackHomeTest, TheHomeButtonChangesTheFlowToItsHomeState) {
    CStateMachine& machine = AddFlow();
    handles.controller->GoBackHome();
    EXPECT_NE(dynamic_cast<HomeState*>(machine.CurrentState()), nullptr);
    // With a flow present the controller's own event stays silent, so home is not requested twice.
    EXPECT_EQ(homeRequests, 0);
    EXPECT_FALSE(handles.controller->homeButton->activeSelf());
}

TEST_F(GoBackHomeTest, WithoutTheFlowTheControllerRaisesItsOwnEvent) {
    // AddFlow is not called here, so the controller finds no state machine and its event is the
    // only way home.
    handles.controller->GoBackHome();
    EXPECT_EQ(homeRequests, 1);
    EXPECT_TRUE(log.Contains("Tidemark: GAME HOME"));
}

}  // namespace
}  // namespace gameplay_test
