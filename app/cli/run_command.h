#pragma once
// Runs what the command line asks for: a content command, a window, or a headless run.

#include "app/cli/command_line.h"

#include <ostream>

// Reports and --json output go to `out`; messages for the player to `err`. Returns an exit code
// of app/exit_codes.h.
int RunCommand(const CommandLine& line, std::ostream& out, std::ostream& err);
