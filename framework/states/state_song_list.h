#pragma once
// The base of the two states with a song list (home and result): what starting a song leads
// to. A song that is free, already claimed or not locked is played; a locked song whose unlock
// condition is Ads first shows a rewarded video (when one is ready), and the reward, claimed
// when the video state pops back with it, starts the song; the own-song entry starts the
// own-song import 1 s of real time later, over a video. That second belongs to the screen: a
// second press of the entry waits with the first, and leaving the screen (a run, a video,
// settings) drops it.

#include "core/catalogue/song_data.h"
#include "core/statemachine/scene_base_state.h"
#include "core/statemachine/state_intent_data.h"
#include "platform/engine/routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Kivomar::Framework {

class StateSongList : public SceneBaseState {
  public:
    // Set by the own-song import; called with the intent of the own-song entry's video.
    std::function<void(IntentPtr)> yourSongChoosed;

    // Stores the song as the user data's current one and shows its video.
    virtual void Preview(SongPtr song);
    // "home" or "result": the video's screen.
    virtual std::string Screen() const = 0;
    // The user data's current song again.
    virtual void Restart();
    virtual void StartGame(const SongPtr& song);

    // A watched video's reward (code 1000) is claimed for the current song, which then starts;
    // any other result takes the screen's loading overlay down again.
    void Resume(IntentPtr result) override;
    void Pause() override;
    void Exit() override;

  protected:
    engine::Routine DelayForAds(SongPtr song);
    engine::Routine ClaimAdsAndStartGame(SongPtr song, std::string rewardName, std::int32_t amount);

  private:
    IntentPtr UnlockIntent(const SongPtr& song) const;
    void DropOwnSongVideo();

    engine::RoutineHandle ownSongVideo_;  // the entry's video on its way
};

}  // namespace Kivomar::Framework
