/*
 * Answers each song click with the loading overlay or a notice, and records unlocks paid for by a
 * video. A click on a locked song leaves it in awaitingClaim_ when a video is ready.
 * RecordClaimedUnlock then polls the user data until the claim appears, while VideoUnrewarded
 * gives up the wait.
 */
#include "framework/ui/custom_event_listener.h"

#include "framework/ui/check_internet_connection.h"

#include "core/catalogue/user_data.h"
#include "core/registry/bootstrap.h"
#include "core/store/custom_user_data.h"
#include "framework/ui/home_ui.h"
#include "framework/ui/result_screen_controller.h"
#include "gameplay/run/global_infos.h"

using Kivomar::Framework::SongPtr;

void CustomEventListener::Start() {
    ShowLoadingScreen(false);
    if (CustomUserData::TutorialCompleted() == 0) ShowLoadingScreen(true);
    if (noInternetAnimation) noInternetAnimation->SetEnabled(false);
    auto listen = [this](const SongPtr& song) { SongItemClickListener(song); };
    if (homeUI) homeUI->OnSongItemClick.Subscribe(*this, listen);
    if (resultScreenController) resultScreenController->OnStartGame.Subscribe(*this, listen);
}

void CustomEventListener::EnableLoadingScreen() {
    ShowLoadingScreen(true);
}

void CustomEventListener::LocalSongsClosed() {
    ShowLoadingScreen(false);
}

void CustomEventListener::HideMenu() {
    if (homeUI) homeUI->gameObject().SetActive(false);
}

void CustomEventListener::SongItemClickListener(const SongPtr& song) {
    if (!song) return;
    if (!CustomUserData::CheckIfTheSongIsLocked(song->Name())) {
        if (song->Level() != 0) {
            ShowLoadingScreen(true);
            return;
        }
        // An unlocked song at level 0 gets no overlay, and the notice only when no video is ready.
        if (GlobalInfos::adsAreReady) return;
        PlayNoInternetAnimation();
        return;
    }
    if (!GlobalInfos::adsAreReady) {
        PlayNoInternetAnimation();
        return;
    }
    ShowLoadingScreen(true);
    // Replaces a song still waiting, so only the latest locked click is recorded.
    awaitingClaim_ = song;
}

void CustomEventListener::VideoUnrewarded() {
    awaitingClaim_.reset();
    ShowLoadingScreen(false);
}

// Run from OnDestroy as well as Update, since a claim can be followed at once by a state change.
// Without a claim the song stays waiting; once saved it is dropped, so it is written once.
void CustomEventListener::RecordClaimedUnlock() {
    if (!awaitingClaim_) return;
    auto* userData = Kivomar::HarborSDK::Bootstrap::GetService<Kivomar::Framework::IUserData>();
    if (userData == nullptr || !userData->GetClaim(awaitingClaim_->Id())) return;
    CustomUserData::SaveSongUnlocked(awaitingClaim_->Name());
    awaitingClaim_.reset();
}

void CustomEventListener::ShowLoadingScreen(bool shown) {
    if (loadingScreen) loadingScreen->SetActive(shown);
}

void CustomEventListener::CheckInternetConnection(std::function<void(bool)> callback) {
    // Without the leading :: the name would mean this member, not the free routine.
    StartCoroutine(::CheckInternetConnection(std::move(callback)));
}

void CustomEventListener::PlayNoInternetAnimation() {
    if (!noInternetAnimation) return;
    // The answer comes a frame later, when this object or its animator may be gone; the callback
    // tests both first.
    const engine::Ref<CustomEventListener> self(*this);
    CheckInternetConnection([self](bool connected) {
        if (self && self->noInternetAnimation)
            PlayNoVideoNotice(*self->noInternetAnimation, connected);
    });
}
