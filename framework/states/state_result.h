#pragma once
// The result screen after a run, with two other songs to play: home, restart, preview or start
// a suggested song.

#include "core/catalogue/song_data.h"
#include "core/statemachine/intent_keys.h"
#include "framework/states/event_binding.h"
#include "framework/states/state_song_list.h"
#include "platform/engine/ref.h"

#include <string>

class ResultScreenController;

namespace Kivomar::Framework {

class StateResult : public StateSongList {
  public:
    engine::Ref<ResultScreenController> m_controller;

    std::string Screen() const override { return IntentKeys::SCREEN_RESULT; }
    void Enter(IntentPtr i) override;
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) override;
    void Exit() override;
    // The song of the run again, whatever song a video offered since (the current song then).
    void Restart() override;

    virtual void GoHome();

    // Binds the four callbacks of the scene's result screen; binding again leaves one each.
    void BindController();

  private:
    SongPtr played_;  // the current song when the result came
    EventBinding<> homeClick_;
    EventBinding<SongPtr> previewClick_;
    EventBinding<> restart_;
    EventBinding<SongPtr> startGame_;
};

}  // namespace Kivomar::Framework
