#pragma once
// What a song run did, counted as it happens: drops launched for notes, hits, misses, and for
// every batted drop the song audio's position at the moment its flight put it on the paddle
// line, against its note's time.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <map>
#include <string>
#include <vector>

class MusicManager;
class RhytmizationManager;
class PathManager;
class MissShotCather;
class PaintDrop;

class RunStats : public engine::Component {
  public:
    int spawned = 0;
    int hits = 0;
    int misses = 0;
    double audioSeconds = 0;         // furthest song position heard
    std::vector<double> syncErrors;  // seconds, one per batted drop

    // Subscribes to the scene's events; call once the game scene is loaded.
    void Watch(RhytmizationManager& driver, PathManager& paths, MissShotCather& catcher,
               MusicManager& music);
    void LateUpdate() override;

    struct Spread {
        double median = 0, p95 = 0, max = 0;
    };
    static Spread SpreadOf(std::vector<double> values);

  private:
    void OnBatted(PaintDrop& drop);

    engine::Ref<MusicManager> music_;
    engine::Ref<RhytmizationManager> driver_;
    std::map<std::string, float> noteTimes_;  // by drop name: the note's timeAppear
};
