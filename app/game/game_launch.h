#pragma once
// What every start of the game does first, in the window and headless alike: the preference
// store opened, the content library read, the start song chosen.

#include "core/catalogue/content_library.h"
#include "ownsongs/import/own_song_places.h"
#include "scenes/boot/bootstrap_scene.h"
#include "services/ads/video_ads_mode.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

struct GameLaunch {
    std::shared_ptr<ContentLibrary> library;
    BootstrapSettings bootstrap;  // the catalogue comes from the library at the start
};

// Reads the library from `assetsDir` and names the start song: `song` (its name, id or note
// file in any letter case), or with `songRun` and no song the first one with audio; none
// otherwise. An exit code instead: 2 for a song the catalogue lacks (the message, naming it and
// the songs there are, on `err`), 1 for an assets folder that cannot be read (logged).
std::variant<GameLaunch, int> PrepareLaunch(const std::filesystem::path& assetsDir,
                                            const std::string& song, bool songRun,
                                            Kivomar::HarborSDK::VideoAdsMode videoAds,
                                            std::ostream& err);

// The music folders and the data directory (as the preference store picks it) for the
// own-song import.
ownsongs::OwnSongPlaces OwnSongPlacesFor(const std::vector<std::filesystem::path>& musicDirs,
                                         const std::optional<std::filesystem::path>& dataDir);

// Runs `play` with the preference store of the data directory open. A store that cannot be
// opened is exit code 1 (logged); so is one that cannot be flushed at the close after `play`
// succeeded: that progress is lost.
int WithPreferenceStore(const std::optional<std::filesystem::path>& dataDir,
                        const std::function<int()>& play);
