#pragma once
// The report of a flow: "transitions" in order ({"op", "state", "code"}), the "state" current at
// the end, the engagement "events" in order, every preference ("prefs") and one report per song
// run ("runs").

#include "app/flow/run_report.h"

class FlowRecorder;

ReportJson FlowReport(const FlowRecorder& recorder);
