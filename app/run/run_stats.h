#pragma once
// What a song run did, counted as it happens: drops launched for notes, hits, misses, and for
// every batted drop the song audio's position at the moment the drop reached the paddle line,
// against its note's time. That moment is taken from where the drop was seen frame by frame,
// not from the flight time it was given, so a drop that flies late shows late. The song clock
// tells the audio's position then, also for a drop that arrives after the audio has ended. It
// also samples how far the painting was revealed at fixed points of the song.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

#include <map>
#include <string>
#include <vector>

class MusicManager;
class RhytmizationManager;
class PathManager;
class MissShotCather;
class PaintDrop;
class PaintOnCanvas;

class RunStats : public engine::Component {
  public:
    int spawned = 0;
    int hits = 0;
    int misses = 0;
    double audioSeconds = 0;         // furthest song position heard
    std::vector<double> syncErrors;  // seconds, one per batted drop
    // Seconds past its note each batted drop was launched: drops launch at physics steps, so a
    // drop that flies exactly its flight time is late by this much and no more.
    std::vector<double> launchDelays;
    // The share of the canvas its splashes had washed off when the song reached 25, 50, 70 and
    // 90 % of its notes (the note's meeting with the paddle), by percentage; a checkpoint the
    // run never reached is absent.
    std::map<int, float> revealed;
    static constexpr int kRevealCheckpoints[] = {25, 50, 70, 90};

    // Subscribes to the scene's events; call once the game scene is loaded.
    void Watch(RhytmizationManager& driver, PathManager& paths, MissShotCather& catcher,
               MusicManager& music);
    void LateUpdate() override;

    struct Spread {
        double median = 0, p95 = 0, max = 0;
    };
    static Spread SpreadOf(std::vector<double> values);

  private:
    void SampleReveal();

    engine::Ref<PaintOnCanvas> canvas_;
    // A drop on its way to the paddle line, with its last two sightings before it.
    struct Flight {
        engine::Ref<engine::Transform> drop;
        float noteTime = 0;  // the note's timeAppear
        double launchDelay = 0;
        double earlierAt = -1, lastAt = -1;  // engine time
        float earlierZ = 0, lastZ = 0;
    };
    void OnBatted(PaintDrop& drop);
    double ArrivalAtTheLine(const Flight& flight) const;

    engine::Ref<MusicManager> music_;  // its song clock places the arrivals on the audio
    engine::Ref<engine::Transform> paddleLine_;
    std::map<std::string, Flight> flights_;  // by drop name (unique in the scene)
};
