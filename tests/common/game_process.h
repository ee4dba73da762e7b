#pragma once
// For tests that start the whole game more than once in one process: what a new process would
// have, the single instances and static state of the last game put back, and a headless flow
// run as such a process.

#include "app/run/headless_run.h"
#include "services/ads/video_ads_mode.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace test_common {

void ResetGameProcess();

// Runs the flow `steps` on `options` with every video ending in `ads`, as a new process: the
// report, with the exit code in `code` and stderr on `err`. Steps that do not parse give the
// parse error on `err` and a null report.
nlohmann::json RunFlow(HeadlessRunOptions options, const std::string& steps,
                       Kivomar::HarborSDK::VideoAdsMode ads, int& code, std::ostream& err);

// The report's transitions from the `from`th on, as "change StatePlay", "pop StateHome 1001", ...
std::vector<std::string> Transitions(const nlohmann::json& report, std::size_t from = 0);

}  // namespace test_common
