#pragma once
// `tidemark notes FILE [--tab NAME] [--json]`: decodes a note file and prints the tab's note
// timeline, as JSON or as a table. Returns an exit code of app/exit_codes.h: 0, or 2 when the file
// cannot be read or decoded or the tab name is unknown (the reason goes to `err`).

#include <ostream>
#include <string>

int RunNotesCommand(const std::string& file, const std::string& tab, bool json, std::ostream& out,
                    std::ostream& err);
