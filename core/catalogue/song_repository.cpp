/*
 * Builds the song records from the catalogue JSON and answers lookups from the list in memory. A
 * fetch parses the text, reads the rows, gives the records their stored stars and then swaps the
 * list in. GetEntities loads on demand; GetById and Filter do not, and find nothing until a load
 * has succeeded.
 */
#include "core/catalogue/song_repository.h"

#include "core/catalogue/catalogue_file.h"
#include "core/catalogue/level_stars.h"
#include "core/catalogue/song_list_json.h"
#include "platform/engine/file_io.h"
#include "platform/engine/log.h"

#include <algorithm>

namespace Kivomar::Framework {

namespace {

SongPtr FromObject(const SongObject& object) {
    auto song = ToSongData(object);
    song->SetStar(GetLevelStars(object.level));
    return song;
}

}  // namespace

engine::Result<SongList> SongRepository::FetchSongs() {
    auto json = engine::ParseJson(songListJson, songListSource);
    auto list = json ? ReadSongList(json.value(), songListSource)
                     : engine::Result<SongListObject>(engine::Error{json.error()});
    if (!list) {
        engine::LogError(list.error());
        return engine::Error{list.error()};
    }
    SongList songs;
    for (const SongObject& object : list.value().songs)
        songs.push_back(FromObject(object));
    // The list is replaced only once all records are built, and before the event, so a handler
    // that queries the repository already sees the new songs.
    m_songList = std::move(songs);
    onRefreshSongList_.Invoke(SongList(m_songList));
    return m_songList;
}

SongList SongRepository::GetEntities() {
    // A failed load is dropped here: the caller gets an empty list, and the next call tries again.
    if (m_songList.empty()) (void)FetchSongs();
    return m_songList;
}

SongPtr SongRepository::GetById(const std::string& id) {
    auto found = std::find_if(m_songList.begin(), m_songList.end(),
                              [&](const SongPtr& song) { return song->Id() == id; });
    return found != m_songList.end() ? *found : nullptr;
}

SongList SongRepository::Filter(const std::function<bool(const ISongData&)>& predicate) {
    SongList matching;
    std::copy_if(m_songList.begin(), m_songList.end(), std::back_inserter(matching),
                 [&](const SongPtr& song) { return predicate(*song); });
    return matching;
}

void SongRepository::UpdateEntry(SongPtr entity) {
    if (!entity) return;
    auto found = std::find_if(m_songList.begin(), m_songList.end(),
                              [&](const SongPtr& song) { return song->Id() == entity->Id(); });
    // Only the pointer in this list changes; lists handed out earlier keep the record they had.
    if (found != m_songList.end()) *found = std::move(entity);
}

}  // namespace Kivomar::Framework
