#pragma once
// The program's log: every line goes to tidemark.log in the data directory (rotated, so it
// stays a few MB); the terminal gets warnings and errors, and the debug lines too with
// --verbose or TIDEMARK_LOG=debug. A log file that cannot be opened or written costs the
// player nothing but the debug lines.

#include "app/cli/command_line.h"

void StartProgramLog(const CommandLine& line);
