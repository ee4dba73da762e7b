#pragma once
// Listens to the song clicks of the home and result screens, beside the song list states: a
// click that will lead somewhere shows the loading overlay; one that cannot (no rewarded video
// for a song that needs one) plays the no-internet animation instead, once the connectivity
// check has said whether the connection or only the video is missing.
//
// A locked song becomes unlocked for good only once its video has paid: the listener keeps the
// song clicked while a video was ready and records it when the user data holds its claim (the
// song list state claims it after the reward). A closed or failed video unlocks nothing.

#include "core/catalogue/song_data.h"
#include "core/registry/singleton.h"
#include "platform/anim/animator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

#include <functional>

class HomeUI;
class ResultScreenController;

class CustomEventListener : public Singleton<CustomEventListener> {
  public:
    static constexpr const char* kNoInternetState = "NoInternetAnimation";

    // Scene references; each may be missing.
    engine::Ref<HomeUI> homeUI;
    engine::Ref<ResultScreenController> resultScreenController;
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::anim::Animator> noInternetAnimation;

    void Start() override;
    void Update() override { RecordClaimedUnlock(); }
    void OnDestroy() override { RecordClaimedUnlock(); }

    void EnableLoadingScreen();
    void LocalSongsClosed();  // the own-song list was closed
    void HideMenu();
    void SongItemClickListener(const Kivomar::Framework::SongPtr& song);
    // A video ended without its reward (closed, failed, not to be had): the click leads nowhere,
    // so the overlay comes down and the list is the player's again.
    void VideoUnrewarded();
    // Starts the connectivity check (check_internet_connection.h); `callback` gets its answer.
    void CheckInternetConnection(std::function<void(bool)> callback);

  private:
    void ShowLoadingScreen(bool shown);
    void PlayNoInternetAnimation();
    void RecordClaimedUnlock();

    Kivomar::Framework::SongPtr awaitingClaim_;  // a locked song whose video was offered
};
