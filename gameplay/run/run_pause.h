#pragma once
// The player's pause of a running song: Esc or the window losing its focus (or being
// minimised) freezes the run as the touch hint does (time scale 0, the audio held) and shows the
// pause panel. Resume hands the frozen run to the touch hint, whose press plays on, as after a
// continue; restart and home leave through the screens. Only a run that plays pauses: not under
// the hint, the continue screen, a video or the ending, which are frozen already; there Esc is
// left to their screens (the keys' way back), and never reaches the window.

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

class MusicManager;
class TutManager;
namespace Kivomar::Framework {
class GameStateManager;
}

class RunPause : public engine::Component {
  public:
    engine::Ref<Kivomar::Framework::GameStateManager> gameStateManager;
    engine::Ref<MusicManager> musicManager;
    engine::Ref<TutManager> tutManager;
    engine::Ref<engine::GameObject> panel;  // the pause panel, shown while paused
    engine::Event<> restartRequested;       // the play state restarts the song

    bool paused() const { return paused_; }
    bool CanPause() const;
    // Both do nothing where they do not apply.
    void Pause();
    void Resume();
    void Restart();
    void Home();

    void Update() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

  private:
    bool RunUnderway() const;
    void HidePanel();

    bool paused_ = false;
};
