/*
 * Prepares a start of the game: one function loads the library and settles the bootstrap settings,
 * another gathers the own-song folders, and a third wraps play in an open preference store.
 * Failures to load, choose or open come back as exit codes.
 */
#include "app/game/game_launch.h"

#include "app/exit_codes.h"
#include "app/run/song_choice.h"
#include "platform/engine/data_directory.h"
#include "platform/engine/preferences.h"
#include "platform/sdk/sdk_services.h"

std::variant<GameLaunch, int> PrepareLaunch(const std::filesystem::path& assetsDir,
                                            const std::string& song, bool songRun,
                                            Kivomar::HarborSDK::VideoAdsMode videoAds,
                                            std::ostream& err) {
    auto library = LoadContentLibrary(assetsDir);
    if (!library) return exit_code::kRunFailed;  // the reader logged why
    GameLaunch launch{std::move(library).value(), {}};
    launch.bootstrap.videoAds = videoAds;
    // The splash's last song comes up at 2 s and its music starts fading in at 5 s.
    launch.bootstrap.splashSeconds = 6;
    // With no name and no songRun, startSong keeps its default; with songRun the empty name still
    // goes to ChooseSong.
    if (song.empty() && !songRun) return launch;
    auto chosen = ChooseSong(launch.library->catalogue, song);
    if (!chosen) {
        err << "tidemark: " << chosen.error() << '\n';
        return exit_code::kBadInput;
    }
    launch.bootstrap.startSong = chosen.value()->Id();
    return launch;
}

ownsongs::OwnSongPlaces OwnSongPlacesFor(const std::vector<std::filesystem::path>& musicDirs,
                                         const std::optional<std::filesystem::path>& dataDir) {
    ownsongs::OwnSongPlaces places{musicDirs, std::nullopt};
    // Failing to choose a directory is no error here: dataDirectory stays empty and the music
    // folders are still returned.
    if (auto directory = engine::ChooseDataDirectory(dataDir))
        places.dataDirectory = directory.value();
    return places;
}

int WithPreferenceStore(const std::optional<std::filesystem::path>& dataDir,
                        const std::function<int()>& play) {
    auto directory = engine::OpenDataDirectory(dataDir);
    if (!directory) return exit_code::kRunFailed;
    if (!engine::Preferences::Open(directory.value())) return exit_code::kRunFailed;
    engine::sdk::OpenServices(directory.value());
    const int result = play();
    // Closed before the preferences, so the store is still open while the services shut down.
    engine::sdk::CloseServices();
    // Close runs whatever play returned, but a failed play keeps its own code: bad input stays 2
    // even if the flush fails too.
    if (!engine::Preferences::Close() && result == exit_code::kSuccess)
        return exit_code::kRunFailed;
    return result;
}
