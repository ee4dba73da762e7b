#pragma once
// A second scanner that builds no list: 0.35 s after the scene starts it searches the music
// folders as SetupSongLocalPanels does, names each song by its whole file name (extension
// included) and publishes the songs to GlobalInfos when the search is done, unless the song
// list has scanned and published its own by then.

#include "platform/engine/component.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class LoadSongsOnDevice : public engine::Component {
  public:
    static constexpr float kDelay = 0.35f;

    std::vector<std::string> songNames, songPaths, folderPaths;
    std::string drivesList;
    std::vector<std::string> drives;

    void Start() override;
    void LoadSongs();
    void OnDestroy() override;

  private:
    std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
};
