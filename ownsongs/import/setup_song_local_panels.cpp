/*
 * Runs the folder scan on the worker, gathers its songs on the main thread and shows them through
 * a small set of reused buttons. The songs are kept here and mirrored in GlobalInfos, from which
 * the rows are filled. The worker reaches the component only through main-thread posts that check
 * `self` first. `stop_` does two jobs: its presence marks a running scan, and its value tells the
 * scan to end.
 */
#include "ownsongs/import/setup_song_local_panels.h"

#include "gameplay/run/global_infos.h"
#include "ownsongs/import/local_songs_listener.h"
#include "ownsongs/import/own_song_places.h"
#include "ownsongs/import/song_drives.h"
#include "ownsongs/import/song_file_rules.h"
#include "ownsongs/import/song_importer_test_button.h"
#include "ownsongs/import/song_scan.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

void SetupSongLocalPanels::OnClick() {
    // A kept answer means the scan has been started, so a click just shows the list. With no root
    // to search the answer is empty, and the next click asks again.
    if (!drivesList.empty()) {
        if (auto* listener = engine().FindObjectOfType<LocalSongsListener>(true))
            listener->ShowLocalSongs();
        return;
    }
    drivesList = ownsongs::GetExternalDrives(ownsongs::SongRoots(engine()));
    drives = ownsongs::SplitDrives(drivesList);
    // Songs dropped before the first click are carried over. Starting out equal also lets AddSongs
    // append to the shared lists instead of copying them.
    GlobalInfos::songNames = songNames;
    GlobalInfos::songPaths = songPaths;
    StartScan();
    SetupPanels();
}

void SetupSongLocalPanels::StartScan() {
    // Shared with the worker, so the flag outlives this component. It must exist before
    // SetupPanels runs, or the status would not say that a search is on.
    stop_ = std::make_shared<std::atomic<bool>>(false);
    engine::MainThreadQueue& mainThread = engine().mainThread();
    const engine::Ref<SetupSongLocalPanels> self(*this);
    engine().worker().Post(
        [roots = ownsongs::SearchedDrives(drives), stop = stop_, &mainThread, self] {
            // The songs reach the list in batches: one main-thread visit per song would lay the
            // list out for each.
            std::vector<ownsongs::FoundSong> batch;
            auto post = [&mainThread, self, &batch] {
                mainThread.Post([self, songs = std::move(batch)] {
                    if (self) self->AddSongs(songs);
                });
                // A moved-from vector has no promised content; clearing it makes it surely empty
                // for the next batch.
                batch.clear();
            };
            auto found = [&batch, &post](ownsongs::FoundSong song) {
                batch.push_back(std::move(song));
                if (batch.size() == kBatch) post();
            };
            const ownsongs::ScanOutcome outcome = ownsongs::ScanForSongs(roots, found, *stop);
            // Sends what is left below a full batch: 130 songs go as 64, 64 and 2. It is posted
            // ahead of the end notice, which logs the number of songs listed.
            post();
            mainThread.Post([self, outcome] {
                if (self) self->ScanEnded(outcome.filesSeen, outcome.stoppedAtLimit);
            });
        });
}

void SetupSongLocalPanels::AddSong(const std::string& path, const std::string& fileName) {
    AddSongs({{path, fileName}});
}

void SetupSongLocalPanels::AddSongs(const std::vector<ownsongs::FoundSong>& songs) {
    const size_t before = songNames.size();
    for (const ownsongs::FoundSong& song : songs) {
        // The insert is also the duplicate test: it fails for a path that is listed already,
        // whether the scan or a drop brought it.
        if (!listed_.insert(song.path).second) continue;
        folderPaths.push_back(song.path);
        songNames.push_back(ownsongs::SongDisplayName(song.fileName));
        songPaths.push_back(song.path);
    }
    // The shared lists mirror this one: a batch adds its own rows, not a copy of the whole list
    // (50,000 songs in batches made that quadratic).
    auto mirror = [before](std::vector<std::string>& shared, const std::vector<std::string>& own) {
        // Appending is right only while the shared list matches this one as it was before the
        // batch. Length and last entry are compared, not every element, to keep the test cheap.
        // With 128 songs before and 60 new ones, entries 128 to 187 are appended; on a mismatch
        // the whole list is copied.
        if (shared.size() == before && (before == 0 || shared.back() == own[before - 1])) {
            shared.insert(shared.end(), own.begin() + static_cast<long>(before), own.end());
        } else {
            shared = own;
        }
    };
    mirror(GlobalInfos::songNames, songNames);
    mirror(GlobalInfos::songPaths, songPaths);
    SetupPanels();
}

void SetupSongLocalPanels::SetupPanels() {
    const auto& names = GlobalInfos::songNames;
    // A viewport 640 high with a pitch of 64 shows 10 rows, and the extra button covers the row
    // that is cut off while scrolling: 11 in all. A shorter list gets one button per name.
    const size_t wanted =
        viewportHeight > 0
            ? std::min(names.size(), static_cast<size_t>(std::ceil(viewportHeight / rowPitch)) + 1)
            : names.size();
    // Starts at the present count, so existing buttons are reused and a later batch adds just the
    // shortfall.
    for (size_t i = localSongPanels.size(); i < wanted && songListParent; ++i) {
        localSongPanels.emplace_back(
            engine().Instantiate(songListButton, &songListParent->transform()));
    }
    // The height covers all names, not just the buttons: 1,000 songs at 64 make 64,000, so the
    // content can scroll through the full list.
    if (songListParent) {
        if (auto* content = dynamic_cast<engine::ui::RectTransform*>(&songListParent->transform()))
            content->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical,
                                               rowPitch * static_cast<float>(names.size()));
    }
    // Forced, since a batch can change the rows in view while the first row stays the same.
    BindRows(true);
    ShowStatus();
    if (auto* listener = engine().FindObjectOfType<LocalSongsListener>(true))
        listener->ShowLocalSongs();
}

void SetupSongLocalPanels::LateUpdate() {
    BindRows(false);
}

void SetupSongLocalPanels::BindRows(bool force) {
    auto* content = songListParent
                        ? dynamic_cast<engine::ui::RectTransform*>(&songListParent->transform())
                        : nullptr;
    const auto& names = GlobalInfos::songNames;
    if (content == nullptr || localSongPanels.empty() || rowPitch <= 0) return;
    const size_t buttons = localSongPanels.size();
    // The last first row that still gives every button a song: 100 names and 11 buttons give 89,
    // and fewer names than buttons give 0.
    const size_t last = names.size() > buttons ? names.size() - buttons : 0;
    // An offset of 200 at a pitch of 64 gives 3.125, so row 3 is the first one bound. The floor at
    // 0 matters because a negative float must not be cast to size_t.
    const float scrolled = std::max(0.0f, content->anchoredPosition().y / rowPitch);
    const size_t first = std::min(static_cast<size_t>(scrolled), last);
    if (!force && first == firstBound_) return;
    firstBound_ = first;
    for (size_t slot = 0; slot < buttons; ++slot) {
        engine::GameObject* row = localSongPanels[slot].get();
        const size_t index = first + slot;
        if (row == nullptr) continue;
        row->SetActive(index < names.size());
        if (index >= names.size()) continue;
        // Rows hang down from the top of the content: row 3 at a pitch of 64 sits at -192.
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&row->transform()))
            rect->SetAnchoredPosition({0, -rowPitch * static_cast<float>(index)});
        if (auto* button = row->GetComponent<SongImporterTestButton>()) {
            if (button->txt) button->txt->text = names[index];
            button->path = GlobalInfos::songPaths[index];
        }
    }
}

void SetupSongLocalPanels::ScanEnded(size_t filesSeen, bool stoppedAtLimit) {
    // Must come before ShowStatus, which would otherwise still report a search under way.
    stop_.reset();
    stoppedAtLimit_ = stoppedAtLimit;
    engine::Log("the song search looked at " + std::to_string(filesSeen) + " files and found " +
                std::to_string(songPaths.size()) + " songs");
    ShowStatus();
}

void SetupSongLocalPanels::ShowStatus() {
    if (!statusText) return;
    const size_t count = songPaths.size();
    std::string status;
    if (scanning()) {
        status = "Searching your music... " + std::to_string(count) + " found";
    } else if (count == 0) {
        status =
            "No songs found. Put mp3, ogg, opus, flac or wav files in your music folder, "
            "or drop them onto this window.";
    } else {
        status = std::to_string(count) + (count == 1 ? " song" : " songs") +
                 (stoppedAtLimit_ ? " (the search stopped after 50,000 files)" : "");
    }
    statusText->text = status;
}

void SetupSongLocalPanels::OnDestroy() {
    if (stop_) stop_->store(true);
}
