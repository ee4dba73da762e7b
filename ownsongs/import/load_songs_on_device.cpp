/*
 * Scans for songs on the worker thread and publishes the result from the main thread. LoadSongs
 * works out the roots before posting, so the worker uses captured values and never reads the
 * component's members. The stop flag is jointly owned by component and task, so it outlives
 * whichever ends first.
 */
#include "ownsongs/import/load_songs_on_device.h"

#include "gameplay/run/global_infos.h"
#include "ownsongs/import/own_song_places.h"
#include "ownsongs/import/setup_song_local_panels.h"
#include "ownsongs/import/song_drives.h"
#include "ownsongs/import/song_scan.h"
#include "platform/engine/engine.h"

void LoadSongsOnDevice::Start() {
    Invoke("LoadSongs", kDelay, [this] { LoadSongs(); });
}

void LoadSongsOnDevice::LoadSongs() {
    drivesList = ownsongs::GetExternalDrives(ownsongs::SongRoots(engine()));
    drives = ownsongs::SplitDrives(drivesList);
    engine::MainThreadQueue& mainThread = engine().mainThread();
    const engine::Ref<LoadSongsOnDevice> self(*this);
    engine().worker().Post(
        [roots = ownsongs::SearchedDrives(drives), stop = stop_, &mainThread, self] {
            // Only the worker fills this vector, and the main thread reads it only after the scan
            // has returned and the task is posted, so it needs no lock.
            auto found = std::make_shared<std::vector<ownsongs::FoundSong>>();
            ownsongs::ScanForSongs(
                roots, [&found](ownsongs::FoundSong song) { found->push_back(std::move(song)); },
                *stop);
            mainThread.Post([self, found] {
                if (!self) return;
                // The list on screen reads GlobalInfos: once a list scan has published its
                // songs, a late publication here would rename its rows.
                for (SetupSongLocalPanels* list :
                     self->engine().FindObjectsOfType<SetupSongLocalPanels>(true))
                    if (!list->drivesList.empty()) return;
                // Names and paths are appended in step, so one index means the same song in both
                // published lists.
                for (const ownsongs::FoundSong& song : *found) {
                    self->folderPaths.push_back(song.path);
                    self->songNames.push_back(song.fileName);
                    self->songPaths.push_back(song.path);
                }
                GlobalInfos::songNames = self->songNames;
                GlobalInfos::songPaths = self->songPaths;
            });
        });
}

void LoadSongsOnDevice::OnDestroy() {
    // Signals the scan without waiting for it. A result that still arrives is dropped by the
    // reference check in the posted task.
    stop_->store(true);
}
