/*
 * Checks how a typed request picks a song from a small catalogue and what error comes back when it
 * can't. Both tests search the same three songs, of which two have an audio link.
 */
#include "app/run/song_choice.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<Kivomar::Framework::SongData> Song(const char* name, const char* id,
                                                   const char* fileName, const char* songLink) {
    auto song = std::make_shared<Kivomar::Framework::SongData>();
    song->SetName(name);
    song->SetId(id);
    song->fileName = fileName;
    song->songLink = songLink;
    return song;
}

// The song without audio stands first, so an empty request has to pass over it to reach Orbix.
SongDataList Catalogue() {
    return {
        Song("Your Songs", "your_songs", "YourSong", ""),
        Song("Orbix", "song_orbix", "Orbix", "songs/Orbix.ogg"),
        Song("Harbor Lights", "song_harbor_lights", "HarborLights", "songs/Harbor.ogg"),
    };
}

TEST(ChooseSong, FindsAPlayableSongByNameIdOrFileInAnyCase) {
    struct Case {
        const char* asked;
        const char* found;
    };
    const Case cases[] = {
        {"", "Orbix"},  // the first song with audio
        {"Harbor Lights", "Harbor Lights"},
        {"harbor lights", "Harbor Lights"},
        {"SONG_ORBIX", "Orbix"},
        {"harborlights", "Harbor Lights"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        auto song = ChooseSong(Catalogue(), c.asked);
        ASSERT_TRUE(song.ok()) << song.error();
        EXPECT_EQ(song.value()->Name(), c.found);
    }
}

TEST(ChooseSong, AnUnknownOrSilentSongListsTheSongsThereAre) {
    // "Orbixx" shows that a near miss isn't accepted; "your songs" does match a name, ignoring
    // case, but that song has no audio. Both get the same message, which lists just the playable
    // songs in catalogue order.
    for (const char* asked : {"Orbixx", "your songs"}) {
        auto song = ChooseSong(Catalogue(), asked);
        ASSERT_FALSE(song.ok()) << asked;
        EXPECT_EQ(song.error(), "--song \"" + std::string(asked) +
                                    "\": expected a song's name or id (in any case): Orbix, "
                                    "Harbor Lights");
    }
}

}  // namespace
