#pragma once
// The last played song's title, and its music faded in: 3 s of real time after the object is
// enabled the song starts at volume 0 and rises to full over 5 s, on real time so it also runs
// while the game is frozen. Without a last song the tutorial song's title shows and nothing
// plays.

#include "content/library/songs_data.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace engine::ui {
class Text;
}

class TitleUpdate : public engine::Component {
  public:
    static constexpr const char* kLastSongKey = "LastSong";
    static constexpr const char* kTutorialTitle = "Orbix";
    static constexpr float kMusicDelay = 3;  // real seconds
    static constexpr float kFadeIn = 5;      // real seconds

    engine::Ref<engine::ui::Text> title;  // on the same object unless the scene sets it
    std::unique_ptr<engine::audio::AudioSource> audio;  // made in Awake
    std::vector<std::shared_ptr<SongsData>> songsData;
    // Scene setting: where a song's audio file is.
    std::function<std::filesystem::path(const SongsData&)> audioFileOf;

    void Awake() override;
    void OnEnable() override;
    void StartMusicInMenu();
    engine::Routine StartMusicDelayed();

  private:
    std::string storedTitle_;
};
