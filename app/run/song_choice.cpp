/*
 * Resolves a requested name to a catalogue song, falling back to the first playable one when
 * nothing is asked. One songLink test serves the default, the match and the names listed in the
 * error.
 */
#include "app/run/song_choice.h"

#include "app/cli/bad_value.h"

namespace {

// The player's own songs have no audio of their own: a run cannot play the entry.
bool Playable(const Kivomar::Framework::SongData& song) {
    return !song.songLink.empty();
}

std::string PlayableNames(const SongDataList& catalogue) {
    std::string names;
    for (const auto& song : catalogue) {
        if (Playable(*song)) names += (names.empty() ? "" : ", ") + song->Name();
    }
    return names;
}

}  // namespace

engine::Result<std::shared_ptr<Kivomar::Framework::SongData>> ChooseSong(
    const SongDataList& catalogue, const std::string& asked) {
    if (asked.empty()) {
        for (const auto& song : catalogue) {
            if (Playable(*song)) return song;
        }
        return engine::Error{"the catalogue has no song with audio"};
    }
    auto song = FindSong(catalogue, asked);
    // A song that is found but not playable gets the same error as an unknown one. The null test
    // must come first, since Playable takes the dereferenced pointer.
    if (song == nullptr || !Playable(*song)) {
        return engine::Error{cli::BadValue(
            "--song", asked,
            "expected a song's name or id (in any case): " + PlayableNames(catalogue))};
    }
    return song;
}
