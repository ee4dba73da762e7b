/*
 * Walks the music folders depth first and reports each file that passes the extension and size
 * rules. ScanForSongs uses one Scan for all roots, so the file limit and the set of visited
 * folders span the whole search, and a root lying inside another is not searched twice. Folder
 * drives the walk, with Read listing and sorting one folder and Consider judging one file.
 */
#include "ownsongs/import/song_scan.h"

#include "ownsongs/import/song_file_rules.h"
#include "platform/engine/log.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace ownsongs {

namespace {

// Keeps references to the callback and the stop flag, so both must outlive it.
class Scan {
  public:
    Scan(const std::function<void(FoundSong)>& found, const std::atomic<bool>& stop,
         size_t maxFiles)
        : found_(found), stop_(stop), maxFiles_(maxFiles) {}

    void Folder(const fs::path& folder) {
        if (Done() || !FirstVisit(folder)) return;
        std::vector<fs::directory_entry> files, folders;
        if (!Read(folder, files, folders)) return;
        for (const fs::directory_entry& file : files) {
            if (Done()) return;
            // Every regular file counts, song or not. With a limit of 50,000 the 50,001st file
            // sets the flag and is not considered; exactly 50,000 files end the search normally.
            if (++outcome_.filesSeen > maxFiles_) {
                outcome_.stoppedAtLimit = true;
                engine::LogWarning("the song search stopped after " + std::to_string(maxFiles_) +
                                   " files; " + folder.string() + " and what follows were not " +
                                   "searched to the end");
                return;
            }
            Consider(file);
        }
        // No check is needed in this loop: once the scan is done, each call returns at its first
        // line.
        for (const fs::directory_entry& sub : folders)
            Folder(sub.path());
    }

    ScanOutcome outcome() const {
        ScanOutcome out = outcome_;
        // The count is one too high after a stop at the limit, since the file that broke it was
        // counted.
        out.filesSeen = std::min(out.filesSeen, maxFiles_);
        return out;
    }

  private:
    bool Done() const { return outcome_.stoppedAtLimit || stop_.load(); }

    // A folder reached again through a link is not searched twice.
    bool FirstVisit(const fs::path& folder) {
        std::error_code error;
        const fs::path real = fs::canonical(folder, error);
        // Compares resolved paths, so a link and its target are one folder. A path that cannot be
        // resolved is passed over as well.
        return !error && visited_.insert(real).second;
    }

    bool Read(const fs::path& folder, std::vector<fs::directory_entry>& files,
              std::vector<fs::directory_entry>& folders) {
        std::error_code error;
        fs::directory_iterator it(folder, error);
        // The error_code forms keep an unreadable folder from throwing. An error midway drops the
        // entries read so far, as Folder gives up when this returns false.
        for (; !error && it != fs::directory_iterator(); it.increment(error)) {
            std::error_code typeError;
            // Both tests follow links. What is neither folder nor regular file, such as a dangling
            // link, is left out.
            if (it->is_directory(typeError)) {
                folders.push_back(*it);
            } else if (it->is_regular_file(typeError)) {
                files.push_back(*it);
            }
        }
        if (error) {
            engine::LogWarning(folder.string() +
                               ": cannot be searched for songs: " + error.message());
            return false;
        }
        auto byName = [](const auto& a, const auto& b) { return a.path() < b.path(); };
        // The directory iterator promises no order, so sorting is what makes the results
        // repeatable.
        std::sort(files.begin(), files.end(), byName);
        std::sort(folders.begin(), folders.end(), byName);
        return true;
    }

    void Consider(const fs::directory_entry& file) {
        if (!HasSongExtension(file.path())) return;
        std::error_code error;
        const std::uintmax_t bytes = file.file_size(error);
        if (error || !InSongSizeWindow(bytes)) return;
        const std::string path = file.path().string();
        found_({path, SongFileName(path)});
    }

    const std::function<void(FoundSong)>& found_;
    const std::atomic<bool>& stop_;
    size_t maxFiles_;
    std::set<fs::path> visited_;
    ScanOutcome outcome_;
};

}  // namespace

ScanOutcome ScanForSongs(const std::vector<std::string>& roots,
                         const std::function<void(FoundSong)>& found, const std::atomic<bool>& stop,
                         size_t maxFiles) {
    Scan scan(found, stop, maxFiles);
    for (const std::string& root : roots) {
        // Doubled separators in the drive list leave empty pieces, which name no folder.
        if (!root.empty()) scan.Folder(root);
    }
    return scan.outcome();
}

}  // namespace ownsongs
