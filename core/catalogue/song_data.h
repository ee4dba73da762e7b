#pragma once
// One song of the catalogue. The records are shared: the catalogue, the user data's current
// song and the intents that carry a song hold the same object, so a star update shows in all.

#include "core/catalogue/song_enums.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kivomar::Framework {

class IEntity {
  public:
    virtual ~IEntity() = default;
    virtual const std::string& Id() const = 0;
};

class ISongData : public IEntity {
  public:
    virtual const std::string& Name() const = 0;
    virtual UnlockType UnlockCondition() const = 0;
    virtual void SetUnlockCondition(UnlockType value) = 0;
    virtual std::int32_t Level() const = 0;
    virtual void SetLevel(std::int32_t value) = 0;
    virtual SongType Type() const = 0;
    // The best stars reached on the song's level (0-3).
    virtual std::int32_t Star() const = 0;
    virtual void SetStar(std::int32_t value) = 0;
    virtual AssetDataSource DataSource() const = 0;
    virtual void SetDataSource(AssetDataSource value) = 0;
};

using SongPtr = std::shared_ptr<ISongData>;
using SongList = std::vector<SongPtr>;

class SongData : public ISongData {
  public:
    const std::string& Id() const override { return id_; }
    void SetId(std::string value) { id_ = std::move(value); }
    const std::string& Name() const override { return name_; }
    void SetName(std::string value) { name_ = std::move(value); }
    UnlockType UnlockCondition() const override { return unlockCondition_; }
    void SetUnlockCondition(UnlockType value) override { unlockCondition_ = value; }
    std::int32_t Level() const override { return level_; }
    void SetLevel(std::int32_t value) override { level_ = value; }
    SongType Type() const override { return type_; }
    void SetType(SongType value) { type_ = value; }
    std::int32_t Star() const override { return star_; }
    void SetStar(std::int32_t value) override { star_ = value; }
    AssetDataSource DataSource() const override { return dataSource_; }
    void SetDataSource(AssetDataSource value) override { dataSource_ = value; }

    // Carried from the catalogue JSON.
    std::string songLink;  // the audio path relative to the assets folder
    std::string fileName;

  private:
    std::string id_;
    std::string name_;
    std::int32_t level_ = 0;
    std::int32_t star_ = 0;
    SongType type_ = SongType::SongList;
    UnlockType unlockCondition_ = UnlockType::Default;
    AssetDataSource dataSource_ = AssetDataSource::Embedded;
};

}  // namespace Kivomar::Framework
