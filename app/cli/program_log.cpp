#include "app/cli/program_log.h"

#include "platform/engine/data_directory.h"
#include "platform/engine/log.h"

#include <filesystem>
#include <system_error>

void StartProgramLog(const CommandLine& line) {
    const bool debug = line.verbose || engine::ProcessEnvironment("TIDEMARK_LOG") == "debug";
    engine::SetTerminalLevel(debug ? engine::LogLevel::Info : engine::LogLevel::Warning);
    // The content commands read a file and print; they leave the data directory alone.
    if (line.command != CommandLine::Command::Play) return;
    auto directory = engine::ChooseDataDirectory(line.songRun.dataDir);
    if (!directory) return;  // a run that needs it says why
    std::error_code error;
    std::filesystem::create_directories(directory.value(), error);
    if (error) return;
    if (auto started = engine::StartLogFile(directory.value() / "tidemark.log"); !started) {
        engine::LogWarning(started.error() + "; debug lines are not kept");
    }
}
