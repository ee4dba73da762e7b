#pragma once
// How long the screens have offered a player no way on: no control to press, no gallery or list
// to drag, no run to play. Ten seconds of that on settled screens is a dead end. Time is the
// flow's clock (virtual in a headless run).

#include <optional>

class StuckClock {
  public:
    static constexpr double kLimit = 10;  // seconds

    // Looks at the screens at `now`: whether they offer a way on. True once they have offered
    // none since kLimit seconds or more.
    bool Stuck(double now, bool wayOn);
    // A change of screen (a state change, a scene load) starts the count again.
    void Restart() { since_.reset(); }

  private:
    std::optional<double> since_;  // the first look that found no way on
};
