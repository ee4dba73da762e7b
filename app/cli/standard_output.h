#pragma once
// Standard output is buffered: a full disk or device shows only when it is flushed and closed.

#include <ostream>

// Flushes and closes stdout. When that fails, says so on `err` and turns a successful `code`
// into the run-failed one; another failure keeps its own code.
int FinishStandardOutput(int code, std::ostream& err);
