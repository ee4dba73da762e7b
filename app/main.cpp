// tidemark: the game, its headless runs and its content commands.

#include "app/cli/command_line.h"
#include "app/cli/program_log.h"
#include "app/cli/run_command.h"
#include "app/cli/standard_output.h"

#include <malloc.h>

#include <iostream>

// An exception that escapes is a fault to see, not one to word: terminate names it.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    // Decoded songs and pictures are megabytes each and come and go with the screens: buffers
    // this large get pages of their own, handed back when freed, instead of heap the allocator
    // would keep (its own threshold climbs to 32 MB once a big buffer is freed).
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    std::variant<CommandLine, int> read = ReadCommandLine(argc, argv, std::cout, std::cerr);
    int code = 0;
    if (const CommandLine* line = std::get_if<CommandLine>(&read)) {
        StartProgramLog(*line);
        code = RunCommand(*line, std::cout, std::cerr);
    } else {
        code = std::get<int>(read);
    }
    return FinishStandardOutput(code, std::cerr);
}
