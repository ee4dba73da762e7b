#pragma once
// The song run. Once its scene has loaded it finds the game (the IGame under the object named
// "Game") and starts the run with the entry intent; then it watches the game every frame: a
// death pauses the game and pushes the continue offer, the end changes to the result. The
// continue offer and the video pop back here with their codes.

#include "core/catalogue/igame.h"
#include "core/catalogue/song_data.h"
#include "core/statemachine/intent_keys.h"
#include "core/statemachine/scene_base_state.h"
#include "framework/states/event_binding.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace Kivomar::Framework {

class StatePlay : public SceneBaseState {
  public:
    static constexpr const char* SONG_DATA = IntentKeys::SONG_DATA;
    static constexpr const char* SONG_PERF = IntentKeys::SONG_PERF;
    static constexpr const char* kGameObjectName = "Game";

    // The running game, or null (before its scene loaded, without a "Game", after the exit).
    IGame* game() const;
    const IntentPtr& intent() const { return intent_; }
    const SongPtr& songData() const { return songData_; }

    void Enter(IntentPtr i) override;
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) override;
    void Execute() override;
    void Resume(IntentPtr result) override;
    void Exit() override;

    // Records the run's stars (only a better result is kept) and changes to the result state
    // with the run's performance.
    virtual void ChangeResultState();
    // The song again from its start, from the pause panel.
    void Restart();

  private:
    void OnDie();
    void RecordStars(const SongPtr& song, std::int32_t stars);

    EventBinding<> restart_;
    engine::Ref<engine::Component> game_;  // the component that implements IGame
    IntentPtr intent_;
    SongPtr songData_;
};

}  // namespace Kivomar::Framework
