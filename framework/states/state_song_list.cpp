/*
 * Decides what a song click leads to: a run, a rewarded video or nothing. StartGame stores the
 * song as the user data's current one before it pushes a video, and Resume reads it back from
 * there, so the order matters. A paid video goes from Resume to ClaimAdsAndStartGame, which calls
 * StartGame again; the claim now stored makes the song playable. The delayed own-song entry is a
 * coroutine whose handle, ownSongVideo_, both blocks a second start and lets Pause and Exit cancel
 * it.
 */
#include "framework/states/state_song_list.h"

#include "core/catalogue/user_data.h"
#include "core/statemachine/cstate_machine.h"
#include "core/statemachine/intent_keys.h"
#include "core/store/custom_user_data.h"
#include "framework/states/state_ads.h"
#include "framework/states/state_play.h"
#include "framework/states/state_preview.h"
#include "framework/states/state_services.h"
#include "framework/ui/custom_event_listener.h"
#include "gameplay/run/global_infos.h"
#include "platform/engine/log.h"

namespace Kivomar::Framework {

namespace {

constexpr float kOwnSongDelay = 1;  // real seconds

// Any one of the three is enough, so a song whose condition is Ads plays without a video once it
// has a claim or is no longer locked under its name.
bool Playable(const ISongData& song, IUserData& userData) {
    return userData.GetClaim(song.Id()).has_value() ||
           song.UnlockCondition() == UnlockType::Default ||
           !CustomUserData::CheckIfTheSongIsLocked(song.Name());
}

}  // namespace

void StateSongList::Preview(SongPtr song) {
    RequiredUserData().SetCurrentSong(std::move(song));
    StateMachine->Push<StatePreview>();
}

void StateSongList::Restart() {
    if (const SongPtr song = RequiredUserData().CurrentSong()) StartGame(song);
}

void StateSongList::StartGame(const SongPtr& song) {
    if (!song) return;
    IUserData& userData = RequiredUserData();
    userData.SetCurrentSong(song);
    engine::Log(std::string("UNLOCK TYPE: ") + UnlockTypeName(song->UnlockCondition()));
    // Tested before Playable, so this entry never reaches StatePlay from here, even with a claim.
    if (song->UnlockCondition() == UnlockType::YourSong) {
        engine::Log("YOUR SONG CLICKED");
        if (GlobalInfos::adsAreReady && !ownSongVideo_)
            ownSongVideo_ = StartCoroutine(DelayForAds(song));
        return;
    }
    if (Playable(*song, userData)) {
        auto intent = std::make_shared<StateIntentData>();
        intent->putData(IntentKeys::SONG_DATA, song);
        StateMachine->ChangeState<StatePlay>(intent);
        return;
    }
    // Left here are locked, unclaimed songs; of these only the Ads condition has a way to unlock.
    if (song->UnlockCondition() != UnlockType::Ads) {
        engine::LogError("Unsupported");
        return;
    }
    engine::Log(std::string("ADS AVAILABLE: ") + (GlobalInfos::adsAreReady ? "True" : "False"));
    if (!GlobalInfos::adsAreReady) return;
    StateMachine->Push<StateAds>(UnlockIntent(song));
}

IntentPtr StateSongList::UnlockIntent(const SongPtr& song) const {
    auto intent = std::make_shared<StateIntentData>();
    intent->putData(IntentKeys::SONG_DATA, song);
    intent->putData(IntentKeys::CONTEXT_SCREEN, Screen());
    intent->putData(IntentKeys::CONTEXT_TYPE, IntentKeys::TYPE_UNLOCK_SONG);
    return intent;
}

engine::Routine StateSongList::DelayForAds(SongPtr song) {
    co_await engine::WaitForSecondsRealtime{kOwnSongDelay};
    // Cleared before the push: the Pause that follows calls DropOwnSongVideo, which would
    // otherwise stop this very routine.
    ownSongVideo_ = {};
    IntentPtr intent = UnlockIntent(song);
    // Called on every pass, video or not; only the push below is limited to once.
    if (yourSongChoosed) yourSongChoosed(intent);
    // The video gates the entry once per run of the game.
    if (GlobalInfos::ownSongVideoShown) co_return;
    GlobalInfos::ownSongVideoShown = true;
    StateMachine->Push<StateAds>(intent);
}

void StateSongList::Pause() {
    DropOwnSongVideo();
    SceneBaseState::Pause();
}

void StateSongList::Exit() {
    DropOwnSongVideo();
    SceneBaseState::Exit();
}

void StateSongList::DropOwnSongVideo() {
    if (!ownSongVideo_) return;
    StopCoroutine(ownSongVideo_);
    ownSongVideo_ = {};
}

void StateSongList::Resume(IntentPtr result) {
    engine::Log("OnResume ...SongList");
    if (result && result->Code == ResultCodes::CODE_ADS_SUCCESS) {
        if (SongPtr song = RequiredUserData().CurrentSong()) {
            StartCoroutine(ClaimAdsAndStartGame(
                std::move(song), result->getString(IntentKeys::REWARD_NAME).value_or(""),
                result->getInt(IntentKeys::REWARD_AMOUNT).value_or(0)));
        }
    } else if (m_scene != nullptr) {
        // A null result comes here too.
        if (auto* listener = m_scene->FindObjectOfType<CustomEventListener>())
            listener->VideoUnrewarded();
    }
    engine::Log("OnResume");
}

// Takes the song by value so the routine still holds it after the wait.
engine::Routine StateSongList::ClaimAdsAndStartGame(SongPtr song, std::string rewardName,
                                                    std::int32_t amount) {
    IUserData& userData = RequiredUserData();
    co_await userData.ClaimSongAdsReward(song, std::move(rewardName), amount);
    // The own-song entry's run is the import's to start: starting the entry again would only
    // show another video.
    if (song->UnlockCondition() == UnlockType::YourSong) co_return;
    // Without a stored claim a locked Ads song would go through StartGame to another video, so a
    // failed claim ends here.
    if (userData.GetClaim(song->Id())) StartGame(song);
}

}  // namespace Kivomar::Framework
