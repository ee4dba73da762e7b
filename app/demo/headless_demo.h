#pragma once
// The headless demo: a small scene of components, routines and delayed calls that runs for a
// few seconds of virtual time and reports what happened, one line per event.

#include <ostream>

namespace tidemark {

// Runs the demo for `seconds` of virtual time; returns the process exit code.
int RunHeadlessDemo(double seconds, std::ostream& out);

}  // namespace tidemark
