#include "app/run/song_choice.h"

#include "app/cli/bad_value.h"

namespace {

// The player's own songs have no audio of their own: a run cannot play the entry.
bool Playable(const CatalogueSong& song) {
    return !song.SongLink.empty();
}

std::string PlayableNames(const std::vector<CatalogueSong>& catalogue) {
    std::string names;
    for (const CatalogueSong& song : catalogue) {
        if (Playable(song)) names += (names.empty() ? "" : ", ") + song.Name;
    }
    return names;
}

}  // namespace

engine::Result<CatalogueSong> ChooseSong(const std::vector<CatalogueSong>& catalogue,
                                         const std::string& asked) {
    if (asked.empty()) {
        for (const CatalogueSong& song : catalogue) {
            if (Playable(song)) return song;
        }
        return engine::Error{"the catalogue has no song with audio"};
    }
    const CatalogueSong* song = FindCatalogueSong(catalogue, asked);
    if (song == nullptr || !Playable(*song)) {
        return engine::Error{cli::BadValue(
            "--song", asked,
            "expected a song's name or id (in any case): " + PlayableNames(catalogue))};
    }
    return *song;
}
