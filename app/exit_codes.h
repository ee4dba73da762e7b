#pragma once
// The program's exit codes, one table for every command and mode. Scripts and tests read them,
// so a code keeps its meaning; `--help` and the README print the same table.

namespace exit_code {

inline constexpr int kSuccess = 0;
inline constexpr int kRunFailed = 1;              // the run, or saving what it changed, failed
inline constexpr int kBadInput = 2;               // a bad file or value was given
inline constexpr int kFlowExpectationFailed = 3;  // a flow expectation was not met

// The table as `--help` prints it.
inline constexpr const char* kTable =
    "Exit codes:\n"
    "  0  success\n"
    "  1  the run or a save failed (also a report or output that could not be written)\n"
    "  2  bad input: a file or a value on the command line\n"
    "  3  a flow expectation failed\n";

}  // namespace exit_code
