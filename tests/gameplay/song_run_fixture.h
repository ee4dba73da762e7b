#pragma once
// A game scene with small generated content: two flat-coloured paintings, one round splash
// shape, a silent clip and a hand-made note list played as an own song, so whole runs stay
// short under the sanitizers.

#include "core/store/custom_user_data.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/run/global_infos.h"
#include "gameplay/run/run_state_reset.h"
#include "platform/analysis/analysis_tracks.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "tests/common/game_scene_run.h"
#include "tests/common/run_referee.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace gameplay_test {

inline constexpr int kPaintingWidth = 130;
inline constexpr int kPaintingHeight = 84;

inline std::shared_ptr<engine::Sprite> FlatPainting(const std::string& name,
                                                    engine::Color32 colour) {
    auto texture = std::make_shared<engine::Texture2D>(kPaintingWidth, kPaintingHeight, colour);
    texture->name = name;
    auto sprite = engine::Sprite::Create(texture);
    sprite->name = name;
    return sprite;
}

inline SplashShape Disc(int diameter) {
    std::vector<std::uint8_t> inside;
    const float r = static_cast<float>(diameter) / 2;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - r,
                        dy = static_cast<float>(y) + 0.5f - r;
            inside.push_back(dx * dx + dy * dy <= r * r ? 1 : 0);
        }
    }
    return SplashShape::FromMask(diameter, diameter, std::move(inside));
}

// `assetsDir` is where a catalogue song's audio, note file and stored tracks would be.
inline std::shared_ptr<ContentLibrary> SmallContent(const std::filesystem::path& assetsDir = {}) {
    auto content = std::make_shared<ContentLibrary>();
    content->folder = assetsDir;
    content->paintings.sprites = {FlatPainting("Meadow", {40, 160, 60, 255}),
                                  FlatPainting("Harbor", {30, 60, 170, 255})};
    content->paintings.width = kPaintingWidth;
    content->paintings.height = kPaintingHeight;
    content->splashShapes = {Disc(16)};
    auto song = std::make_shared<SongsData>();
    song->title = "Test Song";
    song->fileName = "TestSong";
    // Lanes from the chroma track: far apart, so the paddle has to travel.
    const int notes[] = {0, 11, 5, 9, 2, 7, 0, 11};
    for (int i = 0; i < 8; ++i)
        song->chromas.push_back({static_cast<float>(i) * 0.8f, 0.8f, notes[i]});
    content->songs = SongAssets({song}, assetsDir / "data" / "songdata");
    content->noteFolder = assetsDir / "StreamingAssets";
    return content;
}

inline std::shared_ptr<engine::audio::AudioClip> Silence(double seconds) {
    auto clip = std::make_shared<engine::audio::AudioClip>();
    clip->name = "silence";
    clip->channels = 1;
    clip->frequency = 8000;
    clip->samples.assign(static_cast<size_t>(seconds * 8000), 0.0f);
    return clip;
}

// Onsets 0.6 s apart from `first`: each note a lane of its own.
inline std::vector<float> EvenNotes(int count, float first = 0.6f, float gap = 0.6f) {
    std::vector<float> times;
    for (int i = 0; i < count; ++i)
        times.push_back(first + gap * static_cast<float>(i));
    return times;
}

class SongRunTest : public ::testing::Test {
  protected:
    SongRunTest() {
        ResetRunStaticState();
        CustomUserData::ResetStaticState();
        engine::Random::InitState(3);
    }
    ~SongRunTest() override { ResetRunStaticState(); }

    // Loads the scene with the bot (if any) and prepares an own-song run of `noteTimes`, with a
    // clip of `clipSeconds` (default: 4 s past the last note).
    void Prepare(const std::vector<float>& noteTimes, std::optional<AutoplayMode> bot,
                 std::optional<double> clipSeconds = std::nullopt) {
        auto scene = LoadGameScene(engine, SmallContent(), &analytics, bot, 5);
        ASSERT_TRUE(scene.ok());
        handles = scene.value();
        auto tracks = std::make_shared<engine::analysis::AnalysisTracks>();
        for (float t : noteTimes)
            tracks->onsets.push_back({t, 1});
        GlobalInfos::playerSongRhythmData = tracks;
        GlobalInfos::playerSongClip = Silence(clipSeconds         ? *clipSeconds
                                              : noteTimes.empty() ? 4
                                                                  : noteTimes.back() + 4);
        GlobalInfos::PlayerLocalSong = true;
        handles.controller->PlayingOwnSong();
        engine.Step();
    }

    // `frameLength`: each frame's length in seconds; empty: engine.virtualFrameDelta.
    RunOutcome Drive(DeathDecision decision, std::function<double()> frameLength = {}) {
        return DriveRun(engine, handles,
                        {.decision = decision, .maxSeconds = 120, .frameLength = frameLength});
    }

    engine::ScopedTestPreferences preferences;
    engine::LogCapture log;
    engine::Engine engine;
    RecordingAnalytics analytics;
    GameSceneHandles handles;
};

}  // namespace gameplay_test
