#include "framework/ui/result_screen_controller.h"

#include "framework/catalogue/song_performance.h"
#include "framework/catalogue/song_repository.h"
#include "framework/statemachine/cstate_machine.h"
#include "framework/statemachine/intent_keys.h"
#include "framework/ui/screen_engagement.h"
#include "framework/ui/song_list.h"
#include "framework/ui/star_list.h"
#include "gameplay/ending_info.h"
#include "gameplay/game_state_manager.h"
#include "gameplay/global_infos.h"
#include "platform/engine/engine.h"
#include "progression/store/custom_user_data.h"
#include "services/registry/bootstrap.h"

#include <string>

using Kivomar::Framework::CStateMachine;
using Kivomar::Framework::ISongData;
using Kivomar::Framework::ISongRepository;
using Kivomar::Framework::SongPerformance;
using Kivomar::Framework::SongPtr;
using Kivomar::HarborSDK::Bootstrap;

namespace {

// The result state's intent: the machine's current state's.
Kivomar::Framework::IntentPtr CurrentIntent() {
    CStateMachine* machine = Bootstrap::GetService<CStateMachine>();
    if (machine == nullptr || machine->CurrentState() == nullptr) return nullptr;
    return machine->CurrentState()->IntentData();
}

}  // namespace

void ResultScreenController::Start() {
    endingControll = engine().FindObjectOfType<EndingAnimationCanvasController>();
    GlobalInfos::screenType = GlobalEnumInfos::ScreenType::result_game;
    if (auto* analytics = screen_engagement::Engagement())
        analytics->UpdateContext(Kivomar::Framework::SongSource::Suggestion);
    m_UserData = Bootstrap::GetService<Kivomar::Framework::IUserData>();
    stateIntentData = CurrentIntent();
    std::shared_ptr<SongPerformance> found =
        stateIntentData
            ? stateIntentData->getObject<SongPerformance>(Kivomar::Framework::IntentKeys::SONG_PERF)
            : nullptr;
    const SongPerformance perf = found ? *found : SongPerformance{};
    ShowOutcome(perf);
    const SongPtr current = m_UserData != nullptr ? m_UserData->CurrentSong() : nullptr;
    if (current && m_songTitleText) m_songTitleText->text = current->Name();
    if (auto* run = engine().FindObjectOfType<Kivomar::Framework::GameStateManager>();
        run != nullptr && !run->endReason.empty() && m_headingText) {
        m_headingText->text = run->endReason;
    }
    ShowSuggestions(current);
    if (endingControll)
        endingControll->UpdateInfo(perf.Score, perf.Stars, current ? current->Name() : "");
}

// The gold comes with the score text: a screen without one shows no score and adds none.
void ResultScreenController::ShowOutcome(const SongPerformance& perf) {
    if (m_starList) m_starList->SetStar(perf.Stars);
    if (!m_ScoreText) return;
    m_ScoreText->text = "+" + std::to_string(perf.Score);
    CustomUserData::AddGoldNumber(perf.Score);
}

// Songs to play next: never the one just played, and not the own-song entry, whose import
// lives on the home screen.
void ResultScreenController::ShowSuggestions(const SongPtr& played) {
    ISongRepository* catalogue = Bootstrap::GetService<ISongRepository>();
    SongList* list = m_SongList.get();
    if (catalogue == nullptr || list == nullptr) return;
    Kivomar::Framework::SongList others = catalogue->Filter([&](const ISongData& song) {
        return song.UnlockCondition() != Kivomar::Framework::UnlockType::YourSong &&
               (played == nullptr || song.Id() != played->Id());
    });
    const engine::Ref<ResultScreenController> self(this);
    list->onPlayClick = [self](SongPtr song) {
        if (self) self->StartGame(std::move(song));
    };
    list->onPreviewClick = [self](SongPtr song) {
        if (self) self->OnItemPreviewClick(std::move(song));
    };
    list->ShowSong(std::move(others));
}

void ResultScreenController::OnItemPreviewClick(SongPtr song) {
    if (auto* analytics = screen_engagement::EngagementFor(song)) analytics->LogEventSongPreview();
    OnPreviewClick.Invoke(std::move(song));
}

void ResultScreenController::StartGame(SongPtr song) {
    if (auto* analytics = screen_engagement::EngagementFor(song)) {
        analytics->LogEventSongSuggestClick();
        analytics->UpdateContext(*song).LogEventSongClick();
    }
    OnStartGame.Invoke(std::move(song));
}

void ResultScreenController::Home() {
    OnHomeClick.Invoke();
}

void ResultScreenController::Restart() {
    if (GlobalInfos::PlayerLocalSong) return;
    GlobalInfos::itemSource = GlobalEnumInfos::ItemSource::Replay;
    if (auto* run = engine().FindObjectOfType<Kivomar::Framework::GameStateManager>())
        run->OnRestart();
    OnRestart.Invoke();
}
