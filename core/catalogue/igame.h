#pragma once
// The game scene's face toward the play state: the state starts, pauses and resumes the song
// run, polls for its death and its end, and asks for its performance through this interface
// alone. Main thread only.

#include "core/catalogue/song_performance.h"
#include "core/statemachine/state_intent_data.h"

namespace Kivomar::Framework {

class IGame {
  public:
    virtual ~IGame() = default;

    // The run has ended (a finished song or a second death).
    virtual bool IsFinish() const = 0;
    // A first death is being handled: the run waits for the continue decision.
    virtual bool IsDie() const = 0;
    // Prepares a run of the intent's "song_data" song (or of the player's own song).
    virtual void Play(IntentPtr data) = 0;
    virtual void PlayTutorial() = 0;
    virtual void Pause() = 0;
    // Goes on after a watched continue video.
    virtual void Resume() = 0;
    virtual void Quit() = 0;
    virtual SongPerformance GetPerformance() = 0;
};

}  // namespace Kivomar::Framework
