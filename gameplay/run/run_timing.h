#pragma once
// How early or late the player batted the run's drops: each batted drop's contact against the
// moment its flight meets the paddle (its note, heard), on the song clock. The result screen
// shows the median.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The result screen's line for a median in ms: "Timing: 12 ms late", "Timing: 3 ms early",
// "Timing: on time" (under half a millisecond either way); empty without a median.
std::string TimingSummary(std::optional<double> medianMs);

class RhytmizationManager;
class PathManager;
class PaintDrop;

class RunTiming : public engine::Component {
  public:
    // Subscribes to the scene's launches and bats; call once when the scene is built.
    void Watch(RhytmizationManager& driver, PathManager& paths);

    // Milliseconds, negative early, one per batted drop of this run in order.
    const std::vector<double>& offsetsMs() const { return offsetsMs_; }
    // The median of offsetsMs; none before a drop was batted.
    std::optional<double> MedianMs() const;
    // TimingSummary of MedianMs.
    std::string Summary() const;

  private:
    void Launched(int note, PaintDrop& drop);
    void Batted(PaintDrop& drop);

    std::map<std::string, double> meetings_;  // drop name -> scaled time it meets the paddle
    std::vector<double> offsetsMs_;
};
