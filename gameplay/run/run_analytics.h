#pragma once
// A watcher of a song run's game-side analytics events, by the name they are sent under
// ("song_start", ...): the flow's run report and the tests. The events themselves go to the
// analytics SDK through AnaliticsManager whether or not a watcher is set.

#include <string>

class RunAnalytics {
  public:
    virtual ~RunAnalytics() = default;
    virtual void LogEvent(const std::string& eventName) = 0;
};
