#pragma once
// The built-in songs' data assets: one per song of assets/data/songs.json, each filled with its
// analysis tracks from assets/data/songdata/ the first time a run of it asks. The assets are
// shared by every run of the process, so what one run stored the next one finds.

#include "content/library/songs_data.h"
#include "platform/engine/result.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class SongAssets {
  public:
    SongAssets() = default;
    // `tracksFolder` holds one "<fileName>.json" per song, written by tools/songdata.
    SongAssets(std::vector<std::shared_ptr<SongsData>> songs, std::filesystem::path tracksFolder);

    // Reads songs.json ({"songs": [{"title", "fileName"}]}); the tracks wait for the runs. A bad
    // file, or one without songs, is an error naming it (logged once).
    static engine::Result<SongAssets> Load(const std::filesystem::path& assetsDir);

    const std::vector<std::shared_ptr<SongsData>>& songs() const { return songs_; }

    // Gives `song` the tracks stored for it, reading them on its first call only. False (after
    // one warning, the first time) when its asset is missing or unreadable: the run then
    // analyses the song's audio itself. Main thread only.
    bool LoadTracks(SongsData& song);

  private:
    std::vector<std::shared_ptr<SongsData>> songs_;
    std::filesystem::path tracksFolder_;
    std::map<const SongsData*, bool> stored_;  // whether the song's asset gave tracks
};
