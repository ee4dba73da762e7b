#pragma once
// `tidemark analyze FILE [--json]`: decodes an audio file and prints its analysis tracks, as JSON
// or as a short summary. Returns an exit code of app/exit_codes.h: 0, or 2 when the file cannot be
// decoded (the reason goes to `err`).

#include <ostream>
#include <string>

int RunAnalyzeCommand(const std::string& file, bool json, std::ostream& out, std::ostream& err);
