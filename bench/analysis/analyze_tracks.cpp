// Prints the analysis tracks of each file given, one JSON line per file, the same as
// `tidemark analyze FILE --json`; the evaluation scripts run it over the whole set.

#include <iostream>

#include "app/commands/analyze_command.h"

int main(int argc, char** argv) {
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const int code = RunAnalyzeCommand(argv[i], true, std::cout, std::cerr);
        if (code != 0) status = code;
    }
    return status;
}
