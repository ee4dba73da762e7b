#pragma once
// Music under the menu: one unlocked built-in song after another, picked at random, with 0.5 s
// of silence between them, for as long as the scene lives. Nothing plays when no song is
// unlocked or the player turned the music off. A song's audio is decoded only when it is
// picked: a whole list decoded up front would hold minutes of audio nobody hears.

#include "content/library/songs_data.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class MenuMusicManager : public engine::Component {
  public:
    static constexpr float kGap = 0.5f;  // real seconds of silence before each song

    std::vector<std::shared_ptr<SongsData>> clipsData;
    // Scene setting: where a song's audio file is.
    std::function<std::filesystem::path(const SongsData&)> audioFileOf;
    std::unique_ptr<engine::audio::AudioSource> source;  // made in Awake
    std::vector<std::shared_ptr<SongsData>> unlockedClips;

    void Awake() override;
    void Start() override;

  private:
    engine::Routine PlayMusic();
};
