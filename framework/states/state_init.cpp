#include "framework/states/state_init.h"

#include "framework/catalogue/song_repository.h"
#include "framework/statemachine/cstate_machine.h"
#include "framework/states/state_home.h"
#include "framework/states/state_services.h"
#include "framework/states/state_tutorial.h"
#include "framework/ui/skin_manager.h"
#include "platform/engine/log.h"
#include "services/registry/bootstrap.h"

namespace Kivomar::Framework {

void StateInit::Enter(IntentPtr i) {
    if (auto* skins = HarborSDK::Bootstrap::GetService<SkinManager>())
        skins->LoadTemplate(RequiredUserData().Skin());
    SceneBaseState::Enter(std::move(i));
    StartCoroutine(LazyInit());
}

engine::Routine StateInit::LazyInit() {
    co_await engine::EndOfFrame{};
    if (RequiredUserData().IsCompletedTutorial()) {
        StateMachine->ChangeState<StateHome>();
    } else {
        StateMachine->ChangeState<StateTutorial>();
    }
}

engine::Routine HomeStateInit::LazyInit() {
    engine::Log("fetch song list");
    auto* catalogue = HarborSDK::Bootstrap::GetService<ISongRepository>();
    if (catalogue == nullptr) {
        engine::LogError("no song catalogue is registered: the start-up stops");
        co_return;
    }
    if (!catalogue->FetchSongs()) co_return;
    co_await engine::NextFrame{};
    co_await StateInit::LazyInit();
}

}  // namespace Kivomar::Framework
