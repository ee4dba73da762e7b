#pragma once
// The state the machine starts in: loads the user's interface template, then, at the end of
// the first frame and once its splash has been shown, goes home (or to the tutorial while it
// is not completed). The scene holds one
// of the subclasses, which fetch the song catalogue first; a catalogue that cannot be read
// stops the start-up there (its error is logged) and the home state is not entered.

#include "core/statemachine/scene_base_state.h"
#include "platform/engine/routine.h"

#include <string>

namespace Kivomar::Framework {

class StateInit : public SceneBaseState {
  public:
    // Scene setting: its scene (the splash) stays at least this long, in real seconds, before
    // the start-up goes home; a press or a key cuts it short.
    float m_SplashSeconds = 0;

    void Enter(IntentPtr i) override;

  protected:
    virtual engine::Routine LazyInit();

  private:
    double enteredAt_ = 0;
};

class HomeStateInit : public StateInit {
  protected:
    engine::Routine LazyInit() override;
};

// The game's own initialisation state: it behaves as HomeStateInit, or, given a start song,
// goes from the fetched catalogue straight into that song's run (the play state with the song
// as "song_data"). A start song the catalogue does not hold is logged and the start-up goes
// home.
class CustomStateInit : public HomeStateInit {
  public:
    std::string startSong;  // a catalogue song's id; empty: home

  protected:
    engine::Routine LazyInit() override;
};

}  // namespace Kivomar::Framework
