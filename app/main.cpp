// tidemark: the game, its headless runs and its content commands.

#include "app/cli/command_line.h"
#include "app/cli/program_log.h"
#include "app/cli/run_command.h"
#include "app/cli/standard_output.h"

#include <iostream>

int main(int argc, char** argv) {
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
