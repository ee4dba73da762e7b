#pragma once
// The scan of the player's music folders and the list built from it. The first OnClick asks for
// the drives, searches them on the engine's worker and shows the list at once; the songs come
// in while the search goes on. The list holds a button (made from `songListButton` under
// `songListParent`) for each row the viewport shows, and one more: as the content scrolls, the
// buttons move to the rows in view (`rowPitch` apart) and take their songs, so a folder of any
// size costs one screen of rows. Later clicks show the list found then: a component scans once
// in its life.

#include "ownsongs/import/song_scan.h"
#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/ref.h"

#include <atomic>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine::ui {
class Text;
}

class SetupSongLocalPanels : public engine::Component {
  public:
    std::string drivesList;  // the drive query's answer; not empty once the scan has run
    std::vector<std::string> drives;
    std::vector<std::string> folderPaths;  // the songs found so far, full paths
    std::vector<std::string> songNames, songPaths;

    // Scene settings.
    engine::Prefab songListButton;  // carries a SongImporterTestButton
    engine::Ref<engine::GameObject> songListParent;
    float rowPitch = 64;
    float viewportHeight = 0;                  // of the list's viewport; 0: a button for every song
    engine::Ref<engine::ui::Text> statusText;  // "Searching...", how many were found

    std::vector<engine::Ref<engine::GameObject>> localSongPanels;

    void OnClick();
    // Builds the buttons that are missing for GlobalInfos' songs, and shows the list.
    void SetupPanels();
    void LateUpdate() override;
    // More songs in the list (found, or dropped onto the window); one listed already is not
    // listed again.
    void AddSong(const std::string& path, const std::string& fileName);
    void AddSongs(const std::vector<ownsongs::FoundSong>& songs);
    bool scanning() const { return stop_ != nullptr; }

    void OnDestroy() override;

  private:
    void StartScan();
    void ScanEnded(size_t filesSeen, bool stoppedAtLimit);
    void ShowStatus();
    // Puts the buttons on the rows in view; `force` also when the view has not moved.
    void BindRows(bool force);

    static constexpr size_t kBatch = 64;

    std::shared_ptr<std::atomic<bool>> stop_;  // while a scan runs; set when it must end
    bool stoppedAtLimit_ = false;
    std::unordered_set<std::string> listed_;  // the paths in songPaths
    size_t firstBound_ = 0;                   // the row the first button shows
};
