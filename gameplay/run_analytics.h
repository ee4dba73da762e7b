#pragma once
// Where a song run's engagement events go. The services layer brings the real analytics; a run
// without it hands the controller a recorder, or nothing (the events then only reach the log).

#include <string>

class RunAnalytics {
  public:
    virtual ~RunAnalytics() = default;
    virtual void LogEvent(const std::string& eventName) = 0;
};
