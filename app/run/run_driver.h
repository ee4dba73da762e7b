#pragma once
// Plays a prepared run on the engine's clock to its end, standing in for the framework's play
// state: it watches the run flags, and at a first death continues (as if the rewarded video
// was watched) or declines.

#include "app/run/song_run_setup.h"
#include "gameplay/run_analytics.h"

#include <string>
#include <vector>

namespace engine {
class Engine;
}

enum class DeathDecision { Decline, Continue };

// Keeps the run's engagement events in order (the services layer's analytics comes later).
class RecordingAnalytics : public RunAnalytics {
public:
    std::vector<std::string> events;
    void LogEvent(const std::string& eventName) override { events.push_back(eventName); }
};

struct RunOutcome {
    bool ended = false;  // finished, or the death was declined, before the time ran out
    int deaths = 0;
    int continues = 0;
};

struct RunDriverSettings {
    DeathDecision decision = DeathDecision::Decline;
    double videoSeconds = 1.0;        // the rewarded video before a continue, real time
    double endingSeconds = 5.0;       // the ending's animations after the run ends, real time
    double maxSeconds = 600;          // virtual seconds before giving up
};

RunOutcome DriveRun(engine::Engine& engine, const GameSceneHandles& scene,
                    const RunDriverSettings& settings);
