/*
 * Takes the machine from its first state to the home screen, the tutorial or a given song's run.
 * Enter loads the interface template, notes the time and starts LazyInit as a coroutine. The
 * subclasses override that step to fetch the catalogue, then hand over to the base version for the
 * splash wait and the choice of the next state.
 */
#include "framework/states/state_init.h"

#include "core/catalogue/song_repository.h"
#include "core/registry/bootstrap.h"
#include "core/statemachine/cstate_machine.h"
#include "framework/states/state_home.h"
#include "framework/states/state_play.h"
#include "framework/states/state_services.h"
#include "framework/states/state_tutorial.h"
#include "framework/ui/skin_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"

namespace Kivomar::Framework {

void StateInit::Enter(IntentPtr i) {
    if (auto* skins = HarborSDK::Bootstrap::GetService<SkinManager>())
        skins->LoadTemplate(RequiredUserData().Skin());
    // Unscaled, so the time scale cannot stretch the splash, and taken before the base Enter, so
    // time spent there counts towards it.
    enteredAt_ = time().unscaledTime;
    SceneBaseState::Enter(std::move(i));
    StartCoroutine(LazyInit());
}

engine::Routine StateInit::LazyInit() {
    co_await engine::EndOfFrame{};
    // Entered at 0.5 with a splash of 2 seconds, the wait ends at 2.5 or at an earlier key press;
    // with the default 0 the time condition holds at once.
    co_await engine::WaitUntil{[this] {
        return time().unscaledTime - enteredAt_ >= m_SplashSeconds || engine().input().anyKeyDown();
    }};
    if (RequiredUserData().IsCompletedTutorial()) {
        StateMachine->ChangeState<StateHome>();
    } else {
        StateMachine->ChangeState<StateTutorial>();
    }
}

namespace {

// The registered catalogue, fetched; null (logged) when there is none or it cannot be read.
ISongRepository* FetchedCatalogue() {
    engine::Log("fetch song list");
    auto* catalogue = HarborSDK::Bootstrap::GetService<ISongRepository>();
    if (catalogue == nullptr) {
        engine::LogError("no song catalogue is registered: the start-up stops");
        return nullptr;
    }
    return catalogue->FetchSongs() ? catalogue : nullptr;
}

}  // namespace

engine::Routine HomeStateInit::LazyInit() {
    if (FetchedCatalogue() == nullptr) co_return;
    co_await engine::NextFrame{};
    co_await StateInit::LazyInit();
}

engine::Routine CustomStateInit::LazyInit() {
    if (startSong.empty()) {
        co_await HomeStateInit::LazyInit();
        co_return;
    }
    ISongRepository* catalogue = FetchedCatalogue();
    if (catalogue == nullptr) co_return;
    co_await engine::NextFrame{};
    SongPtr song = catalogue->GetById(startSong);
    if (!song) {
        engine::LogError("the catalogue has no song \"" + startSong + "\" to start with");
        // Home without fetching the catalogue again.
        co_await StateInit::LazyInit();  // NOLINT(bugprone-parent-virtual-call)
        co_return;
    }
    // This path skips the splash wait and the tutorial check. StatePlay::Enter reads the song back
    // under the same key.
    auto intent = std::make_shared<StateIntentData>();
    intent->putData(StatePlay::SONG_DATA, song);
    StateMachine->ChangeState<StatePlay>(intent);
}

}  // namespace Kivomar::Framework
