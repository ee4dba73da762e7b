#pragma once
// The catalogue service: the built-in songs, read from the catalogue JSON when fetched and kept
// in memory for the life of the process. Only the best stars change at run time; they persist
// per level in the preference store (level_stars.h). Every operation completes at once, on the
// main thread.

#include "core/catalogue/song_data.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/result.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kivomar::Framework {

template <class T>
class IRepository {
  public:
    virtual ~IRepository() = default;
    // The first entity with the id (exact comparison), or null.
    virtual std::shared_ptr<T> GetById(const std::string& id) = 0;
    virtual std::vector<std::shared_ptr<T>> GetEntities() = 0;
    virtual std::vector<std::shared_ptr<T>> Filter(
        const std::function<bool(const T&)>& predicate) = 0;
    // Replaces the first entity with the same id; nothing when there is none.
    virtual void UpdateEntry(std::shared_ptr<T> entity) = 0;
};

class ISongRepository : public IRepository<ISongData> {
  public:
    // Raised after every load, with a copy of the new list.
    virtual engine::Event<const SongList&>& OnRefreshSongList() = 0;
    // Loads the catalogue, replacing the records of an earlier load; the value is the list.
    // A bad catalogue text is an error (logged, naming its source) and changes nothing.
    virtual engine::Result<SongList> FetchSongs() = 0;
};

class SongRepository : public engine::Component, public ISongRepository {
  public:
    // Scene settings: the catalogue JSON, and the name its errors go by.
    std::string songListJson;
    std::string songListSource = "songlist.json";

    engine::Event<const SongList&>& OnRefreshSongList() override { return onRefreshSongList_; }
    engine::Result<SongList> FetchSongs() override;
    // Fetches first while the catalogue is empty. A new list each time, of the same records.
    SongList GetEntities() override;
    SongPtr GetById(const std::string& id) override;
    // The songs for which `predicate` holds, in catalogue order.
    SongList Filter(const std::function<bool(const ISongData&)>& predicate) override;
    void UpdateEntry(SongPtr entity) override;

  private:
    SongList m_songList;
    engine::Event<const SongList&> onRefreshSongList_;
};

}  // namespace Kivomar::Framework
